#pragma once

#include <QPixmap>
#include <QString>

#include <functional>

namespace rt {

// Reads a picture file at once. A missing file raises "file not found"; a
// file that is no picture the loader can read (or one too large to hold)
// raises "invalid picture". The name is relative to the current directory.
QPixmap LoadPicture(const QString& fileName);

// The largest picture accepted, in pixels per side and in all (8192 x 4096
// or 16384 x 2048). Every picture within both is shown at its own size;
// every one beyond either is refused as too large. The limit is set by
// memory: a question shows five pictures at once, and one at the limit holds
// 128 MiB once loaded and up to three times that while it is decoded.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = 32LL * 1024 * 1024;

// Observer called with every name just before it is loaded (for tests).
void setPictureLoadObserver(std::function<void(const QString&)> observer);

} // namespace rt
