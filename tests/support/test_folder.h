#pragma once

#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A temporary folder holding a small test: an answer key and the pictures of
// variant 1, each picture a plain coloured JPEG whose size tells it apart;
// or any other files a test needs.
class TestFolder {
public:
    TestFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const;

    // Writes v1.txt with exactly this content.
    void writeKey(const QByteArray& content);
    // Writes all 50 pictures.
    void writeAllPictures();
    // Writes the standard test: kStandardKey and all 50 pictures.
    void writeStandardTest();
    // Writes one picture of the given size.
    void writePicture(const QString& name, QSize size);
    void writeFile(const QString& name, const QByteArray& content);
    // Writes a file that its owner may run, such as a shell script.
    void writeProgram(const QString& name, const QByteArray& content);
    void remove(const QString& name);

    // The size given to the picture of question n, answer k (0: the question).
    static QSize pictureSize(int questionNo, int answerNo);

    // A complete test with the key 2 4 1 3 3 1 2 4 4 2, one number a line.
    static const QByteArray kStandardKey;

private:
    QTemporaryDir dir_;
};
