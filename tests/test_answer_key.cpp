// Reading the answer key at start-up: the free-format numbers, and the
// errors that stop the program before any window is shown.

#include "support/program_harness.h"
#include "support/shown_windows.h"
#include "support/test_folder.h"

#include "testing/modul1.h"
#include "windows/frm_vhod.h"
#include "windows/rt/form.h"

#include <QDir>
#include <QtTest>

using Key = std::array<rt::Integer, 10>;
// Lets QTest keep a Key in a data column and QFETCH take it out again. The alias matters here: the
// macro takes one argument, and the comma inside std::array<rt::Integer, 10> would split it in
// two.
Q_DECLARE_METATYPE(Key)

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// The text as UTF-16, with its byte-order mark first.
QByteArray utf16(const QByteArray& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Puts a zero byte beside each byte, so this holds for ASCII text only: '2' (0x32) becomes 00
    // 32 in big-endian order and 32 00 in little-endian order.
    for (const char c : text)
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}

} // namespace

// QTest runs each test slot once for every row of the slot with the same name plus "_data". Every
// run writes its own folder and starts the program anew.
class TestAnswerKey : public QObject {
    Q_OBJECT
private slots:
    void readsKey_data();
    void readsKey();
    void refusesKey_data();
    void refusesKey();
    void missingKeyFile();
};

void TestAnswerKey::readsKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Key>("expected");

    // Each row must stream its values in the order of the columns above.
    QTest::newRow("ten lines") << TestFolder::kStandardKey << Key{2, 4, 1, 3, 3, 1, 2, 4, 4, 2};
    QTest::newRow("one comma line, CRLF") << QByteArray("3,1,4,2,1,4,2,3,4,1\r\n") << Key{3, 1, 4, 2, 1, 4, 2, 3, 4, 1};
    // Any run of blanks, tabs and line breaks parts two numbers, and a blank before a comma does
    // not make an empty item.
    QTest::newRow("blanks, tabs and no final line break")
        << QByteArray("  1 2\t3 ,4\n\n1   2 3 4 1 2") << Key{1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    // Reading ends with the tenth number, so neither the surplus 7 and 9 nor the words after them
    // raise an error.
    QTest::newRow("twelve numbers and trailing text")
        << QByteArray("4 3 2 1 4 3 2 1 4 3 7 9 not read at all\n") << Key{4, 3, 2, 1, 4, 3, 2, 1, 4, 3};
    QTest::newRow("signs and leading zeros")
        << QByteArray("+1 02 3 4 1 2 3 4 1 0004") << Key{1, 2, 3, 4, 1, 2, 3, 4, 1, 4};
    QTest::newRow("UTF-8 with a byte-order mark") << kUtf8Mark + "3\r\n1\r\n4\r\n2\r\n1\r\n4\r\n2\r\n3\r\n4\r\n1\r\n"
                                                  << Key{3, 1, 4, 2, 1, 4, 2, 3, 4, 1};
}

void TestAnswerKey::readsKey()
{
    QFETCH(QByteArray, content);
    QFETCH(Key, expected);

    TestFolder folder;
    folder.writeKey(content);
    folder.writeAllPictures();
    ProgramHarness program(folder.path());
    program.start();

    // The message argument tests empty() again because front() is undefined on an empty list, and
    // the argument may be evaluated even when the check holds.
    QVERIFY2(program.messages.empty(), program.messages.empty() ? "" : qPrintable(program.messages.front().text));
    QVERIFY(!program.ended());
    QCOMPARE(Modul1::AnswerKey, expected);
    QCOMPARE(Modul1::VariantNo, rt::Integer(1));
    QCOMPARE(Modul1::QuestionNo, rt::Integer(1));
    // Start-up also sets the answer to question 1, which is entry 0 of the array: 2 for the "ten
    // lines" row.
    QCOMPARE(Modul1::CorrectAnswer, expected[0]);
    QVERIFY(frm_vhod->Visible());
}

void TestAnswerKey::refusesKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("detail");

    QTest::newRow("nine numbers") << QByteArray("1 2 3 4 1 2 3 4 1\n") << 62 << QString();
    // Running out of numbers before the tenth gives 62, whether nine were found or none.
    QTest::newRow("empty file") << QByteArray() << 62 << QString();
    // The item number in the detail counts from 1. A row with an empty detail has only its error
    // number and file name checked.
    QTest::newRow("a word") << QByteArray("1\n2\nthree\n4\n1\n2\n3\n4\n1\n2\n") << 13
                            << QStringLiteral("элемент № 3 не является целым числом");
    QTest::newRow("a fraction") << QByteArray("1 2 3 4 1.5 2 3 4 1 2") << 13 << QString();
    // Unlike a run of blanks, a second comma leaves an empty item, which is not a whole number.
    QTest::newRow("two commas in a row") << QByteArray("1,,2,3,4,1,2,3,4,1,2") << 13 << QString();
    // Whole numbers outside -32768..32767 give 6, not the 380 of a number that fits but is no
    // answer from 1 to 4.
    QTest::newRow("40000") << QByteArray("1 2 3 40000 1 2 3 4 1 2") << 6 << QString();
    QTest::newRow("-32769") << QByteArray("1 2 3 4 1 2 3 4 1 -32769") << 6 << QString();
    QTest::newRow("entry 0") << QByteArray("1 2 0 4 1 2 3 4 1 2") << 380
                             << QStringLiteral("число № 3 равно 0, а номер ответа должен быть от 1 до 4");
    QTest::newRow("entry 5") << QByteArray("1 2 3 4 1 2 3 4 1 5") << 380 << QStringLiteral("число № 10 равно 5");
    QTest::newRow("entry -1") << QByteArray("-1 2 3 4 1 2 3 4 1 2") << 380 << QStringLiteral("число № 1 равно -1");
    QTest::newRow("byte-order mark before the second number") << "1\n" + kUtf8Mark
            + "2\n3\n4\n1\n2\n3\n4\n1\n2\n" << 13 << QStringLiteral("элемент № 2 не является целым числом");
    // Just one mark is dropped at the very start; the second becomes part of item 1 and spoils it.
    QTest::newRow("two byte-order marks") << kUtf8Mark + kUtf8Mark + "1 2 3 4 1 2 3 4 1 2" << 13
                                          << QStringLiteral("элемент № 1 не является целым числом");
    QTest::newRow("byte-order mark alone") << kUtf8Mark << 62 << QString();
    const QString utf16Detail =
        QStringLiteral("файл записан в кодировке UTF-16; сохраните его как обычный текст (ANSI) или в кодировке UTF-8");
    QTest::newRow("UTF-16, little-endian") << utf16(TestFolder::kStandardKey, false) << 13 << utf16Detail;
    QTest::newRow("UTF-16, big-endian") << utf16(TestFolder::kStandardKey, true) << 13 << utf16Detail;
}

// A key that cannot be used stops the program at start-up: one critical
// report that names the key file, a non-zero end, no picture read and no
// window on screen.
void TestAnswerKey::refusesKey()
{
    QFETCH(QByteArray, content);
    QFETCH(int, errorNumber);
    QFETCH(QString, detail);

    TestFolder folder;
    folder.writeKey(content);
    folder.writeAllPictures();
    ShownWindows windows;
    ProgramHarness program(folder.path());
    program.start();

    QCOMPARE(program.messages.size(), size_t(1));
    const rt::MessageBoxRequest& report = program.messages.front();
    QCOMPARE(report.style, int(rt::vbCritical));
    // The quotes around the number keep error 6 from matching a report of error 62.
    QVERIFY2(report.text.startsWith(QStringLiteral("Ошибка выполнения '%1'").arg(errorNumber)),
             qPrintable(report.text));
    QVERIFY2(report.text.contains(QDir::toNativeSeparators(folder.filePath(QStringLiteral("v1.txt")))),
             qPrintable(report.text));
    if (!detail.isEmpty())
        QVERIFY2(report.text.contains(detail), qPrintable(report.text));
    QCOMPARE(program.endings, std::vector<int>{1});
    QVERIFY(program.picturesLoaded.isEmpty());
    QVERIFY2(windows.shown.isEmpty(), qPrintable(windows.shown.join(' ')));
    // A refused key is not kept.
    QCOMPARE(Modul1::AnswerKey, Key{});
}

void TestAnswerKey::missingKeyFile()
{
    TestFolder folder;
    // With the pictures in place, the key is the one file of the test that is absent, so error 53
    // must name v1.txt.
    folder.writeAllPictures();
    ShownWindows windows;
    ProgramHarness program(folder.path());
    program.start();

    QCOMPARE(program.messages.size(), size_t(1));
    QVERIFY(program.messages.front().text.startsWith(QStringLiteral("Ошибка выполнения '53'")));
    QVERIFY(program.messages.front().text.contains(QStringLiteral("v1.txt")));
    QCOMPARE(program.endings, std::vector<int>{1});
    QVERIFY(windows.shown.isEmpty());
}

QTEST_MAIN(TestAnswerKey)
#include "test_answer_key.moc"
