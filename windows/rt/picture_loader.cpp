#include "windows/rt/picture_loader.h"

#include "windows/rt/file_names.h"
#include "windows/rt/runtime_error.h"

#include <QImage>
#include <QImageReader>

#include <limits>

namespace rt {

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> callback;
    return callback;
}

// The most memory a decoder may take for one picture, in megabytes.
constexpr int kDecoderAllocationLimitMB = int(kMaxPicturePixels * 8 / (1024 * 1024));
static_assert(kDecoderAllocationLimitMB * 1024LL * 1024 == kMaxPicturePixels * 8);

} // namespace

void setPictureLoadObserver(std::function<void(const QString&)> callback) { observer() = std::move(callback); }

QPixmap LoadPicture(const QString& fileName)
{
    if (observer())
        observer()(fileName);

    // Qt's decoders refuse a picture whose pixels take more memory than
    // their allocation limit (128 MB unless set). Set here, where it is
    // used, to hold exactly the pictures within the loader's own limit at
    // the deepest format a decoder gives (16 bits a channel, 8 bytes a
    // pixel), so that none of them is refused as unreadable.
    QImageReader::setAllocationLimit(kDecoderAllocationLimitMB);

    QImageReader reader(existingFilePath(fileName));
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        throw RuntimeError(RuntimeError::kInvalidPicture, QStringLiteral("файл не является рисунком"),
                           reportedFileName(fileName));

    const auto tooLarge = [](QSize size) {
        return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
            || qint64(size.width()) * size.height() > kMaxPicturePixels;
    };
    const auto tooLargeError = [&fileName](QSize size) {
        return RuntimeError(RuntimeError::kInvalidPicture,
                            QStringLiteral("рисунок слишком велик (%1 x %2 точек; допускается не более %3 точек по "
                                           "стороне и не более %4 точек всего)")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(kMaxPictureSide)
                                .arg(kMaxPicturePixels),
                            reportedFileName(fileName));
    };

    // The size the file declares, where the reader can tell it before
    // decoding: a huge picture is refused before any memory is taken for
    // it. A bitmap stored top-down declares a negative height.
    QSize declared = reader.size();
    if (declared.width() >= 0 && declared.height() < 0 && declared.height() > std::numeric_limits<int>::min())
        declared.setHeight(-declared.height());
    if (declared.isValid() && tooLarge(declared))
        throw tooLargeError(declared);

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw RuntimeError(RuntimeError::kInvalidPicture,
                           QStringLiteral("рисунок не читается (%1)").arg(reader.errorString()),
                           reportedFileName(fileName));
    }
    // The declared size is not always the decoded one (an icon holding a
    // PNG picture declares at most 256 x 256): the limits hold for the
    // decoded picture as well.
    if (tooLarge(image.size()))
        throw tooLargeError(image.size());
    return QPixmap::fromImage(std::move(image));
}

} // namespace rt
