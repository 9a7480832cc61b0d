/*
 * Runs the process under an offscreen QApplication inside its own temporary folder, where the
 * relative names given to writeFile end up. startApplication has to come before the first
 * writeFile, which otherwise writes to whatever directory is current.
 */
#include "fuzz_support.h"

#include "windows/rt/runtime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {
QTemporaryDir* g_folder = nullptr;

void removeFolder()
{
    // Steps out first, since some systems refuse to remove a directory that is still the current
    // one.
    QDir::setCurrent(QDir::tempPath());
    delete g_folder;
    g_folder = nullptr;
}
} // namespace

void startApplication()
{
    if (QCoreApplication::instance())
        return;
    // The platform plugin is chosen while QApplication is constructed, so this has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps a reference to the count: both live for the whole process.
    static int argc = 1;
    static char name[] = "lovirana_fuzz";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    rt::initRuntime(*app);
    rt::setMessageBoxHandler([](const rt::MessageBoxRequest&) {});
    rt::setEndHandler([](int) {});

    g_folder = new QTemporaryDir;
    if (!g_folder->isValid() || !QDir::setCurrent(g_folder->path()))
        fail("cannot make a temporary folder");
    std::atexit(removeFolder);
}

void writeFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    // fromRawData wraps the bytes without copying them, so data must stay valid until this call
    // returns.
    writeFile(name, QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
}

void writeFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        fail("cannot write", name);
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "fuzz: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

} // namespace fuzz
