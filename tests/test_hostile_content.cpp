// Content that could hurt the program: every bad answer key or picture
// stops the start-up quickly with a report that names the file and a
// non-zero status, never a crash or a hang; a picture cut short is shown as
// far as it decodes and the test goes on.

#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/shown_windows.h"
#include "support/test_folder.h"

#include "windows/frm_main.h"
#include "windows/frm_vhod.h"
#include "windows/rt/picture_loader.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

namespace {

// The start-up of a hostile test must end within this time.
constexpr qint64 kMaxStartupMs = 5000;

constexpr qint64 kHundredMegabytes = 100LL * 1024 * 1024;

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90))
        qFatal("cannot encode a JPEG");
    return bytes;
}

// A picture with detail in every row: horizontal bands of colour.
QImage bands(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 8)
        painter.fillRect(0, y, size.width(), 8, QColor::fromHsv((y * 5) % 360, 200, 220));
    return image;
}

// A small JPEG whose frame header claims the given size.
QByteArray jpegClaimingSize(int width, int height)
{
    QByteArray bytes = jpeg(bands(QSize(16, 16)));
    // Start of frame: FF C0..C2, length (2), precision (1), height (2), width (2).
    for (int i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2) {
            bytes[i + 5] = char(height >> 8);
            bytes[i + 6] = char(height & 0xFF);
            bytes[i + 7] = char(width >> 8);
            bytes[i + 8] = char(width & 0xFF);
            return bytes;
        }
    }
    qFatal("no frame header in the JPEG");
    return {};
}

// A bitmap whose header says it is stored top-down (a negative height), so
// that its size is known only once it is decoded.
QByteArray topDownBitmap(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bands(QSize(4, 3)).save(&buffer, "BMP"))
        qFatal("cannot encode a bitmap");
    // Info header at 14: size (4), width (4), height (4), little-endian.
    const qint32 fields[2] = {width, -height};
    for (int f = 0; f < 2; ++f) {
        for (int b = 0; b < 4; ++b)
            bytes[18 + 4 * f + b] = char((quint32(fields[f]) >> (8 * b)) & 0xFF);
    }
    return bytes;
}

// Pictures at the size limit and just beyond it, each of one colour (black)
// so that they are cheap to write and quick to decode.

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray body = QByteArray(type, 4) + data;
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(body), crc.data());
    return chunk + body + crc;
}

// A PNG of one colour: the first row holds `pixel` in every place, every
// row after it repeats the row above (filter "up" with nothing to add).
QByteArray uniformPng(QSize size, int bitDepth, int colourType, const QByteArray& pixel)
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    const qsizetype rowBytes = 1 + qsizetype(size.width()) * pixel.size();
    QByteArray rows(rowBytes * size.height(), '\0');
    for (int x = 0; x < size.width(); ++x)
        std::copy(pixel.begin(), pixel.end(), rows.begin() + 1 + x * pixel.size());
    for (int y = 1; y < size.height(); ++y)
        rows[y * rowBytes] = 2;
    // qCompress puts the length before a zlib stream, which is what PNG holds.
    const QByteArray stream = qCompress(rows, 1).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", stream)
        + pngChunk("IEND", {});
}

// Opaque black at 16 bits a channel (grey and alpha): Qt decodes it to 8
// bytes a pixel, the most memory any of its decoders takes for a pixel.
QByteArray deepPng(QSize size) { return uniformPng(size, 16, 4, QByteArray("\0\0\xff\xff", 4)); }

// A black bitmap of one bit a pixel, stored top-down, every row written.
QByteArray topDownMonoBitmap(QSize size)
{
    const qsizetype stride = (qsizetype(size.width()) + 31) / 32 * 4;
    constexpr int kHeaders = 14 + 40 + 8; // file header, info header, two colours
    QByteArray bytes(kHeaders + stride * size.height(), '\0');
    char* p = bytes.data();
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian(quint32(bytes.size()), p + 2);
    qToLittleEndian(quint32(kHeaders), p + 10);
    qToLittleEndian(quint32(40), p + 14);
    qToLittleEndian(qint32(size.width()), p + 18);
    qToLittleEndian(qint32(-size.height()), p + 22);
    qToLittleEndian(quint16(1), p + 26); // planes
    qToLittleEndian(quint16(1), p + 28); // bits a pixel
    qToLittleEndian(quint32(2), p + 46); // colours used
    // Colour 0 black, colour 1 white.
    p[58] = p[59] = p[60] = char(0xFF);
    return bytes;
}

// An icon file holding one PNG picture. Its directory entry can only say
// 256 x 256, so the picture's size shows only once it is decoded.
QByteArray iconHoldingPng(const QByteArray& png)
{
    QByteArray bytes(6 + 16, '\0');
    char* p = bytes.data();
    qToLittleEndian(quint16(1), p + 2); // an icon
    qToLittleEndian(quint16(1), p + 4); // one picture
    qToLittleEndian(quint16(1), p + 6 + 4); // planes
    qToLittleEndian(quint16(32), p + 6 + 6); // bits a pixel
    qToLittleEndian(quint32(png.size()), p + 6 + 8);
    qToLittleEndian(quint32(bytes.size()), p + 6 + 12);
    return bytes + png;
}

QByteArray largePicture(const QString& kind, QSize size)
{
    if (kind == "PNG")
        return deepPng(size);
    if (kind == "bitmap")
        return topDownMonoBitmap(size);
    if (kind == "colour bitmap header")
        return topDownBitmap(size.width(), size.height());
    if (kind == "icon")
        return iconHoldingPng(uniformPng(size, 8, 0, QByteArray(1, '\0')));
    qFatal("unknown kind %s", qPrintable(kind));
    return {};
}

QString tooLargeDetail(QSize size)
{
    return QStringLiteral("рисунок слишком велик (%1 x %2 точек; допускается не более 16384 точек по стороне "
                          "и не более 33554432 точек всего)")
        .arg(size.width())
        .arg(size.height());
}

QByteArray binaryBytes()
{
    // The start of a PNG file followed by every byte value from 255 down.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int i = 255; i >= 0; --i)
        bytes.append(char(i));
    return bytes;
}

// Fills `name` in the folder with hostile content of the given kind.
void writeHostile(TestFolder& folder, const QString& name, const QString& kind)
{
    folder.remove(name);
    const QString path = folder.filePath(name);
    if (kind == "zero bytes") {
        folder.writeFile(name, QByteArray());
    } else if (kind == "text") {
        folder.writeFile(name, "This is not a picture.\nЭто не рисунок.\n");
    } else if (kind == "60000 x 60000") {
        folder.writeFile(name, jpegClaimingSize(60000, 60000));
    } else if (kind == "top-down 4 x 20000") {
        folder.writeFile(name, topDownBitmap(4, 20000));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir(name));
    } else if (kind == "binary") {
        folder.writeFile(name, binaryBytes());
    } else if (kind == "100 MB of zero bytes") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kHundredMegabytes)); // sparse: nothing is written
    } else if (kind == "100 MB of digits") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray chunk(1024 * 1024, '7');
        for (qint64 written = 0; written < kHundredMegabytes; written += chunk.size())
            QCOMPARE(file.write(chunk), qint64(chunk.size()));
    } else {
        QFAIL(qPrintable("unknown kind " + kind));
    }
}

} // namespace

class TestHostileContent : public QObject {
    Q_OBJECT
private slots:
    void stopsWithReport_data();
    void stopsWithReport();
    void truncatedPicture();
    void sizeLimit_data();
    void sizeLimit();
};

void TestHostileContent::stopsWithReport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("detail");

    QTest::newRow("zero-byte picture") << "в1_1.jpg"
                                       << "zero bytes" << 481 << "файл не является рисунком";
    QTest::newRow("text file named .jpg") << "в1_1_а.jpg"
                                          << "text" << 481 << "файл не является рисунком";
    QTest::newRow("JPEG header of 60000 x 60000") << "в1_1_б.jpg"
                                                  << "60000 x 60000" << 481 << "рисунок слишком велик (60000 x 60000";
    QTest::newRow("bitmap of 4 x 20000 stored top-down")
        << "в1_1_в.jpg"
        << "top-down 4 x 20000" << 481 << "рисунок слишком велик (4 x 20000";
    QTest::newRow("folder in place of a picture") << "в1_1_г.jpg"
                                                  << "folder" << 75 << "это папка, а не файл";
    QTest::newRow("key of binary bytes") << "v1.txt"
                                         << "binary" << 13 << "элемент № 1 не является целым числом";
    QTest::newRow("key of 100 MB of zero bytes")
        << "v1.txt"
        << "100 MB of zero bytes" << 13 << "элемент № 1 не является целым числом";
    QTest::newRow("key of 100 MB of digits") << "v1.txt"
                                             << "100 MB of digits" << 13 << "элемент № 1 не является целым числом";
    QTest::newRow("key that is a folder") << "v1.txt"
                                          << "folder" << 75 << "это папка, а не файл";
}

void TestHostileContent::stopsWithReport()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, errorNumber);
    QFETCH(QString, detail);

    TestFolder folder;
    folder.writeStandardTest();
    writeHostile(folder, name, kind);
    if (QTest::currentTestFailed())
        return;

    ShownWindows windows;
    ProgramHarness program(folder.path());
    QElapsedTimer timer;
    timer.start();
    program.start();
    const qint64 elapsed = timer.elapsed();

    QVERIFY2(elapsed < kMaxStartupMs, qPrintable(QStringLiteral("start-up took %1 ms").arg(elapsed)));
    QCOMPARE(program.endings, std::vector<int>{1});
    QCOMPARE(program.messages.size(), size_t(1));
    const rt::MessageBoxRequest& report = program.messages.front();
    QCOMPARE(report.style, int(rt::vbCritical));
    QVERIFY2(report.text.startsWith(QStringLiteral("Ошибка выполнения '%1'").arg(errorNumber)),
             qPrintable(report.text));
    QVERIFY2(report.text.contains(detail), qPrintable(report.text));
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(folder.filePath(name))), qPrintable(report.text));
    QVERIFY2(windows.shown.isEmpty(), qPrintable(windows.shown.join(' ')));
}

// A question picture cut in half: its first rows are shown at the picture's
// full size, nothing is reported, and the test goes on.
void TestHostileContent::truncatedPicture()
{
    const QSize size(400, 120);
    const QImage whole = bands(size);
    const QByteArray bytes = jpeg(whole);

    TestFolder folder;
    folder.writeStandardTest();
    folder.writeFile(QStringLiteral("в1_1.jpg"), bytes.left(bytes.size() / 2));

    ProgramHarness program(folder.path());
    QElapsedTimer timer;
    timer.start();
    program.start();
    QVERIFY(timer.elapsed() < kMaxStartupMs);

    QVERIFY(program.messages.empty());
    QVERIFY(!program.ended());
    QVERIFY(frm_vhod->Visible());
    const QImage shown = frm_main->Img_Question->Picture().toImage();
    QCOMPARE(shown.size(), size);
    QCOMPARE(frm_main->Img_Question->size(), size);
    // The top band decodes as it was written.
    const QColor top = shown.pixelColor(size.width() / 2, 2);
    const QColor expected = whole.pixelColor(size.width() / 2, 2);
    QVERIFY2(qAbs(top.red() - expected.red()) < 24 && qAbs(top.green() - expected.green()) < 24
                 && qAbs(top.blue() - expected.blue()) < 24,
             qPrintable(top.name() + " instead of " + expected.name()));

    clickCentre(frm_vhod->Command1);
    QVERIFY(frm_main->Visible());
    clickCentre(frm_main->cmb_Next);
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № 2 из 10"));
    clickCentre(frm_main->cmb_Previos);
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № 1 из 10"));
    QCOMPARE(frm_main->Img_Question->Picture().size(), size);
    QVERIFY(program.messages.empty());
    QVERIFY(!program.ended());
}

void TestHostileContent::sizeLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("within");

    // The size declared by the file, checked before decoding.
    QTest::newRow("PNG of 16384 x 2048, 16 bits a channel") << "PNG" << QSize(16384, 2048) << true;
    QTest::newRow("PNG of 8192 x 4097, 16 bits a channel") << "PNG" << QSize(8192, 4097) << false;
    QTest::newRow("PNG of 16385 x 1") << "PNG" << QSize(16385, 1) << false;
    QTest::newRow("bitmap of 16384 x 2048 stored top-down") << "bitmap" << QSize(16384, 2048) << true;
    QTest::newRow("bitmap of 8192 x 4097 stored top-down") << "bitmap" << QSize(8192, 4097) << false;
    QTest::newRow("colour bitmap header of 9000 x 8000 stored top-down")
        << "colour bitmap header" << QSize(9000, 8000) << false;
    // The size found only on decoding.
    QTest::newRow("icon holding a PNG of 16384 x 2048") << "icon" << QSize(16384, 2048) << true;
    QTest::newRow("icon holding a PNG of 8192 x 4097") << "icon" << QSize(8192, 4097) << false;
    QTest::newRow("icon holding a PNG of 1 x 16385") << "icon" << QSize(1, 16385) << false;
}

// A picture within the size limit is shown at its own size whatever its
// format; one beyond it is refused with a report of its size and the limit.
void TestHostileContent::sizeLimit()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, within);
    QCOMPARE(qint64(size.width()) * size.height() <= rt::kMaxPicturePixels && size.width() <= rt::kMaxPictureSide
                 && size.height() <= rt::kMaxPictureSide,
             within);

    const QString name = QStringLiteral("в1_1.jpg");
    TestFolder folder;
    folder.writeStandardTest();
    folder.writeFile(name, largePicture(kind, size));

    ShownWindows windows;
    ProgramHarness program(folder.path());
    program.start();

    if (within) {
        QVERIFY2(program.messages.empty(), program.messages.empty() ? "" : qPrintable(program.messages.front().text));
        QVERIFY(!program.ended());
        const QPixmap& shown = frm_main->Img_Question->Picture();
        QCOMPARE(shown.size(), size);
        QCOMPARE(frm_main->Img_Question->size(), size);
        // Decoded to the last pixel.
        const QImage corner = shown.copy(size.width() - 1, size.height() - 1, 1, 1).toImage();
        QCOMPARE(corner.pixelColor(0, 0), QColor(Qt::black));
        QVERIFY(frm_vhod->Visible());
    } else {
        QCOMPARE(program.endings, std::vector<int>{1});
        QCOMPARE(program.messages.size(), size_t(1));
        const QString& text = program.messages.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Ошибка выполнения '481'")), qPrintable(text));
        QVERIFY2(text.contains(tooLargeDetail(size)), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder.filePath(name))), qPrintable(text));
        QVERIFY2(windows.shown.isEmpty(), qPrintable(windows.shown.join(' ')));
    }
}

QTEST_MAIN(TestHostileContent)
#include "test_hostile_content.moc"
