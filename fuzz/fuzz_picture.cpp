// Loading a picture through the run-time layer from a file of fuzzed bytes.
// No input may crash, hang or leak; a file is either refused with "invalid
// picture" or gives a picture within the loader's size limits.

#include "fuzz_support.h"

#include "windows/rt/picture_loader.h"
#include "windows/rt/runtime_error.h"

#include <QPixmap>

namespace {
const QString kPicture = QStringLiteral("в1_1.jpg");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::writeFile(kPicture, data, size);
    try {
        const QPixmap picture = rt::LoadPicture(kPicture);
        if (picture.isNull())
            fuzz::fail("LoadPicture gave no picture and raised no error");
        if (picture.width() > rt::kMaxPictureSide || picture.height() > rt::kMaxPictureSide
            || qint64(picture.width()) * picture.height() > rt::kMaxPicturePixels)
            fuzz::fail("LoadPicture gave a picture beyond its limits");
    } catch (const rt::RuntimeError& e) {
        if (e.number() != rt::RuntimeError::kInvalidPicture)
            fuzz::fail("unexpected error from LoadPicture", e.reportText());
        if (!e.reportText().contains(kPicture))
            fuzz::fail("the report does not name the file", e.reportText());
    }
    return 0;
}
