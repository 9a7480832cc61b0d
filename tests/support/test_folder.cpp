/*
 * Writes the files of a test into a temporary folder that goes away with the object. The key, the
 * pictures and the programs all get their place from filePath(), and a failed open, picture save
 * or permission change aborts the run through qFatal().
 */
#include "support/test_folder.h"

#include "testing/modul1.h"

#include <QDir>
#include <QFile>
#include <QImage>

const QByteArray TestFolder::kStandardKey = "2\n4\n1\n3\n3\n1\n2\n4\n4\n2\n";

TestFolder::TestFolder() { Q_ASSERT(dir_.isValid()); }

QString TestFolder::filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }

void TestFolder::writeKey(const QByteArray& content) { writeFile(QStringLiteral("v1.txt"), content); }

void TestFolder::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file.fileName()));
    file.write(content);
}

// Question 3 gives 330 x 43 and its answer 2 gives 232 x 32. For questions 1 to 10 and answers 1
// to 4 no two sizes are equal.
QSize TestFolder::pictureSize(int questionNo, int answerNo)
{
    if (answerNo == 0)
        return QSize(300 + questionNo * 10, 40 + questionNo);
    return QSize(200 + questionNo * 10 + answerNo, 30 + answerNo);
}

void TestFolder::writePicture(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The colour follows from the width, and the remainder keeps the hue within 0 to 359: width
    // 232 gives 1624 % 360 = 184.
    image.fill(QColor::fromHsv((size.width() * 7) % 360, 128, 230));
    if (!image.save(filePath(name), "JPG"))
        qFatal("cannot write %s", qPrintable(name));
}

void TestFolder::writeAllPictures()
{
    // The letter here is Cyrillic, unlike the Latin one in v1.txt.
    const QString prefix = QStringLiteral("в1");
    for (int n = 1; n <= 10; ++n) {
        writePicture(Modul1::questionPictureName(prefix, n), pictureSize(n, 0));
        for (int k = 1; k <= 4; ++k)
            writePicture(Modul1::answerPictureName(prefix, n, k), pictureSize(n, k));
    }
}

void TestFolder::writeStandardTest()
{
    writeKey(kStandardKey);
    writeAllPictures();
}

void TestFolder::writeProgram(const QString& name, const QByteArray& content)
{
    writeFile(name, content);
    // The file must exist before its permissions can be set, so this follows the write.
    if (!QFile::setPermissions(filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qFatal("cannot make %s executable", qPrintable(name));
}

void TestFolder::remove(const QString& name) { QFile::remove(filePath(name)); }
