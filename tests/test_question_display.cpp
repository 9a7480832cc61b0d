// Showing a question: the five picture names and their order, the caption
// and the right answer, and what stays on screen when a picture cannot be
// read.

#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/test_folder.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"

#include <QDir>
#include <QtTest>

namespace {

const QString kA = QStringLiteral("а"), kB = QStringLiteral("б"), kV = QStringLiteral("в"), kG = QStringLiteral("г");

// Shows question n as the procedures of the test do.
void showQuestion(int n)
{
    Modul1::QuestionNo = rt::Integer(n);
    rt::runEvent([] { Modul1::ShowQuestion(); });
}

rt::ImageBox* box(int k)
{
    rt::ImageBox* boxes[5] = {frm_main->Img_Question, frm_main->Img_var_1, frm_main->Img_var_2, frm_main->Img_var_3,
                              frm_main->Img_var_4};
    return boxes[k];
}

} // namespace

class TestQuestionDisplay : public QObject {
    Q_OBJECT
private slots:
    void namesAndOrder_data();
    void namesAndOrder();
    void reloadsEveryTime();
    void keepsCornerTakesSize();
    void badPicture_data();
    void badPicture();
    void partialStateWhenAnAnswerIsMissing();
};

void TestQuestionDisplay::namesAndOrder_data()
{
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("correct");

    QTest::newRow("question 1") << 1
                                << QStringList{"в1_1.jpg", "в1_1_" + kA + ".jpg", "в1_1_" + kB + ".jpg",
                                               "в1_1_" + kV + ".jpg", "в1_1_" + kG + ".jpg"}
                                << 2;
    QTest::newRow("question 10") << 10
                                 << QStringList{"в1_10.jpg", "в1_10_" + kA + ".jpg", "в1_10_" + kB + ".jpg",
                                                "в1_10_" + kV + ".jpg", "в1_10_" + kG + ".jpg"}
                                 << 2;
    QTest::newRow("question 4") << 4 << QStringList{"в1_4.jpg", "в1_4_а.jpg", "в1_4_б.jpg", "в1_4_в.jpg", "в1_4_г.jpg"}
                                << 3;
}

void TestQuestionDisplay::namesAndOrder()
{
    QFETCH(int, questionNo);
    QFETCH(QStringList, names);
    QFETCH(int, correct);

    TestFolder folder;
    folder.writeStandardTest();
    ProgramHarness program(folder.path());
    program.start();
    program.picturesLoaded.clear();

    frm_main->Option2->setValue(true);
    showQuestion(questionNo);

    QVERIFY(program.messages.empty());
    QCOMPARE(program.picturesLoaded, names);
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № %1 из 10").arg(questionNo));
    QCOMPARE(Modul1::CorrectAnswer, rt::Integer(correct));
    QCOMPARE(optionValues(), QList<bool>({false, false, false, false}));
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(box(k)->Picture().size(), TestFolder::pictureSize(questionNo, k));
}

// Nothing is kept from one showing to the next: the same question shown
// again reads its five files again, and a file changed on disk in between
// is shown as it is now.
void TestQuestionDisplay::reloadsEveryTime()
{
    TestFolder folder;
    folder.writeStandardTest();
    ProgramHarness program(folder.path());
    program.start();
    QCOMPARE(program.picturesLoaded.size(), 5);

    folder.writePicture(QStringLiteral("в1_1_в.jpg"), QSize(123, 45));
    showQuestion(1);
    QCOMPARE(program.picturesLoaded.size(), 10);
    QCOMPARE(program.picturesLoaded.mid(5), program.picturesLoaded.mid(0, 5));
    QCOMPARE(frm_main->Img_var_3->Picture().size(), QSize(123, 45));
}

// With Stretch off a box takes the size of its picture and keeps its
// top-left corner.
void TestQuestionDisplay::keepsCornerTakesSize()
{
    TestFolder folder;
    folder.writeStandardTest();
    folder.writePicture(QStringLiteral("в1_2.jpg"), QSize(50, 20));
    folder.writePicture(QStringLiteral("в1_2_б.jpg"), QSize(480, 60));
    ProgramHarness program(folder.path());
    program.start();

    QPoint corners[5];
    for (int k = 0; k <= 4; ++k) {
        QVERIFY(!box(k)->Stretch());
        QCOMPARE(box(k)->size(), TestFolder::pictureSize(1, k));
        corners[k] = box(k)->pos();
    }
    showQuestion(2);
    QCOMPARE(box(0)->geometry(), QRect(corners[0], QSize(50, 20)));
    QCOMPARE(box(2)->geometry(), QRect(corners[2], QSize(480, 60)));
    QCOMPARE(box(4)->geometry(), QRect(corners[4], TestFolder::pictureSize(2, 4)));
}

void TestQuestionDisplay::badPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("errorNumber");

    QTest::newRow("missing") << "missing" << 53;
    QTest::newRow("Latin a in the name") << "latin" << 53;
    QTest::newRow("text file") << "text" << 481;
    QTest::newRow("zero bytes") << "empty" << 481;
    QTest::newRow("a folder") << "folder" << 75;
}

// A picture that is missing and one that cannot be read are told apart;
// either stops the program with a report that names the file.
void TestQuestionDisplay::badPicture()
{
    QFETCH(QString, kind);
    QFETCH(int, errorNumber);

    TestFolder folder;
    folder.writeStandardTest();
    const QString name = QStringLiteral("в1_3_а.jpg");
    folder.remove(name);
    if (kind == "latin")
        folder.writePicture(QStringLiteral("в1_3_a.jpg"), QSize(20, 20));
    else if (kind == "text")
        folder.writeFile(name, "this is a text, not a picture\n");
    else if (kind == "empty")
        folder.writeFile(name, QByteArray());
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir(name));

    ProgramHarness program(folder.path());
    program.start();
    QVERIFY(program.messages.empty());
    showQuestion(3);

    QCOMPARE(program.messages.size(), size_t(1));
    const QString text = program.messages.front().text;
    QVERIFY2(text.startsWith(QStringLiteral("Ошибка выполнения '%1'").arg(errorNumber)), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(folder.filePath(name))), qPrintable(text));
    QCOMPARE(program.messages.front().style, int(rt::vbCritical));
    QCOMPARE(program.endings, std::vector<int>{1});
}

// When the third answer's picture is missing, what was loaded before it is
// on screen, the rest still shows the previous question, and neither the
// caption nor the right answer has moved on.
void TestQuestionDisplay::partialStateWhenAnAnswerIsMissing()
{
    TestFolder folder;
    folder.writeStandardTest();
    folder.remove(QStringLiteral("в1_2_в.jpg"));
    ProgramHarness program(folder.path());
    program.start();
    frm_main->Option4->setValue(true);
    program.picturesLoaded.clear();

    showQuestion(2);

    QCOMPARE(program.picturesLoaded, QStringList({"в1_2.jpg", "в1_2_а.jpg", "в1_2_б.jpg", "в1_2_в.jpg"}));
    QCOMPARE(program.messages.size(), size_t(1));
    QVERIFY(program.messages.front().text.startsWith(QStringLiteral("Ошибка выполнения '53'")));
    QVERIFY(program.messages.front().text.contains(QStringLiteral("в1_2_в.jpg")));
    QCOMPARE(box(0)->Picture().size(), TestFolder::pictureSize(2, 0));
    QCOMPARE(box(1)->Picture().size(), TestFolder::pictureSize(2, 1));
    QCOMPARE(box(2)->Picture().size(), TestFolder::pictureSize(2, 2));
    QCOMPARE(box(3)->Picture().size(), TestFolder::pictureSize(1, 3));
    QCOMPARE(box(4)->Picture().size(), TestFolder::pictureSize(1, 4));
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № 1 из 10"));
    QCOMPARE(Modul1::CorrectAnswer, rt::Integer(2));
    QCOMPARE(optionValues(), QList<bool>({false, false, false, false}));
    QCOMPARE(program.endings, std::vector<int>{1});
}

QTEST_MAIN(TestQuestionDisplay)
#include "test_question_display.moc"
