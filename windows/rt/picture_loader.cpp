#include "windows/rt/picture_loader.h"

#include "windows/rt/file_names.h"
#include "windows/rt/runtime_error.h"

#include <QImage>
#include <QImageReader>

namespace rt {

namespace {
std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> callback;
    return callback;
}
} // namespace

void SetPictureLoadObserver(std::function<void(const QString&)> callback) { observer() = std::move(callback); }

QPixmap LoadPicture(const QString& fileName)
{
    if (observer())
        observer()(fileName);

    QImageReader reader(ExistingFilePath(fileName));
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        throw RuntimeError::InvalidPicture(ReportedFileName(fileName), QStringLiteral("файл не является рисунком"));

    const auto tooLarge = [](QSize size) {
        return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
            || qint64(size.width()) * size.height() > kMaxPicturePixels;
    };
    const auto tooLargeError = [&fileName](QSize size) {
        return RuntimeError::InvalidPicture(
            ReportedFileName(fileName),
            QStringLiteral("рисунок слишком велик (%1 x %2 точек)").arg(size.width()).arg(size.height()));
    };

    // The size the file declares, where the reader can tell it before
    // decoding: a huge picture is refused before any memory is taken for it.
    const QSize declared = reader.size();
    if (declared.isValid() && tooLarge(declared))
        throw tooLargeError(declared);

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        throw RuntimeError::InvalidPicture(ReportedFileName(fileName),
                                           QStringLiteral("рисунок не читается (%1)").arg(reader.errorString()));
    }
    // Some files declare no usable size (a bitmap stored top-down gives a
    // negative height): the limits hold for the decoded picture as well.
    if (tooLarge(image.size()))
        throw tooLargeError(image.size());
    return QPixmap::fromImage(std::move(image));
}

} // namespace rt
