#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Set-up shared by the fuzz targets: a headless application with the
// program's run-time settings, message boxes recorded instead of shown, and
// the current directory a fresh temporary folder.
namespace fuzz {

// Starts the application once; later calls do nothing.
void startApplication();

// Writes `size` bytes to `name` in the current directory, replacing it.
void writeFile(const QString& name, const std::uint8_t* data, std::size_t size);
void writeFile(const QString& name, const QByteArray& content);

// Stops the fuzzer with a message: a broken promise of the code under test.
[[noreturn]] void fail(const char* what, const QString& detail = QString());

} // namespace fuzz
