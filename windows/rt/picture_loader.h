#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

namespace rt {

// Reads a picture file at once. A missing file raises "file not found"; a
// file that is no picture the loader can read (or one too large to hold)
// raises "invalid picture". The name is relative to the current directory.
QPixmap LoadPicture(const QString& fileName);

// The largest picture accepted, in pixels per side and in all.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

// Observer called with every name just before it is loaded (for tests).
void SetPictureLoadObserver(std::function<void(const QString&)> observer);

} // namespace rt
