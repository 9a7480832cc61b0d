// The start-up and closing of the program as a pupil sees them: the entry
// window, the start button, the question window and its answer pictures.

#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/shown_windows.h"
#include "support/started_test.h"
#include "support/test_folder.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_vhod.h"
#include "windows/rt/form.h"

#include <QDir>
#include <QtTest>

// Runs the whole program against a folder of test pictures and follows it from the entry window
// through the start button to the question window and the closing. StartedTest test(false) leaves
// the program at the entry window, and clicking Command1 there moves on to the questions. The
// checks read the global form instances together with what the harness has recorded: messages,
// pictures loaded and exit statuses. The test for a missing picture sets up folder and harness
// itself, because there the start has to fail.
class TestStartupWindows : public QObject {
    Q_OBJECT
private slots:
    void startShowsEntryWindowOnly();
    void missingFirstQuestionPicture_data();
    void missingFirstQuestionPicture();
    void startButton();
    void pictureClicksSelectOptions_data();
    void pictureClicksSelectOptions();
    void closing_data();
    void closing();
};

void TestStartupWindows::startShowsEntryWindowOnly()
{
    // Created before the program starts, so that it is already watching when the first window
    // appears.
    ShownWindows windows;
    StartedTest test(false);

    QVERIFY(test.program.messages.empty());
    QCOMPARE(windows.shown, QStringList{"FrmVhod"});
    QVERIFY(frm_vhod->Visible());
    QCOMPARE(frm_vhod->windowTitle(), QStringLiteral("Тест Ловирана"));
    QCOMPARE(frm_vhod->Command1->text(), QStringLiteral("Начать тестирование"));
    // The question window is loaded with question 1, out of view.
    QVERIFY(frm_main.isLoaded());
    // Asked after isLoaded(), because using -> on a form instance loads the form if it is not
    // there yet.
    QVERIFY(!frm_main->Visible());
    QCOMPARE(frm_main->Frame1->Caption(), QStringLiteral("Вопрос № 1 из 10"));
    // The hidden question window counts as loaded, so the two are the entry window and the
    // question window.
    QCOMPARE(rt::loadedFormCount(), 2);
}

void TestStartupWindows::missingFirstQuestionPicture_data()
{
    QTest::addColumn<QString>("name");
    // The question's own picture and the last of its answers stand at the two ends of the set, so
    // a start that checked just the first file would fail the second row.
    QTest::newRow("the question") << QStringLiteral("в1_1.jpg");
    QTest::newRow("the last answer") << QStringLiteral("в1_1_г.jpg");
}

// Without the pictures of question 1 the program never gets on screen: it
// names the missing file and ends with a non-zero status.
void TestStartupWindows::missingFirstQuestionPicture()
{
    QFETCH(QString, name);
    TestFolder folder;
    // The complete set is written first and a single file taken out, so the error can be about
    // that file alone.
    folder.writeStandardTest();
    folder.remove(name);

    ShownWindows windows;
    ProgramHarness program(folder.path());
    program.start();
    // Lets pending events run, so that a window or a second message that comes late is still
    // noticed.
    QTest::qWait(20);

    QVERIFY2(windows.shown.isEmpty(), qPrintable(windows.shown.join(' ')));
    QCOMPARE(program.messages.size(), size_t(1));
    QVERIFY(program.messages.front().text.startsWith(QStringLiteral("Ошибка выполнения '53'")));
    // The message shows the path in the platform's own notation, so the expected path is converted
    // the same way.
    QVERIFY(program.messages.front().text.contains(QDir::toNativeSeparators(folder.filePath(name))));
    QCOMPARE(program.endings, std::vector<int>{1});
}

void TestStartupWindows::startButton()
{
    StartedTest test(false);
    // Copied before the click; the list has to be the same afterwards, which shows that the
    // pictures of question 1 were read during the start.
    const QStringList loadedAtStart = test.program.picturesLoaded;
    clickCentre(frm_vhod->Command1);

    QVERIFY(frm_main->Visible());
    QCOMPARE(test.program.picturesLoaded, loadedAtStart); // nothing read again
    QVERIFY(!frm_vhod->Visible());
    QVERIFY(frm_vhod.isLoaded()); // hidden, not unloaded
    QVERIFY(!test.program.ended());
    QCOMPARE(Modul1::QuestionNo, rt::Integer(1));
    // No answer is chosen in advance when the question window appears.
    QCOMPARE(optionValues(), QList<bool>({false, false, false, false}));
}

void TestStartupWindows::pictureClicksSelectOptions_data()
{
    // Names of controls, clicked from left to right; the second column holds the four option
    // values after the last click.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<bool>>("options");

    QTest::newRow("answer а") << QStringList{"Img_var_1"} << QList<bool>{true, false, false, false};
    QTest::newRow("answer г") << QStringList{"Img_var_4"} << QList<bool>{false, false, false, true};
    // The second click moves the choice: Img_var_2 selects the second option, then Img_var_3
    // clears it and selects the third.
    QTest::newRow("б then в") << QStringList{"Img_var_2", "Img_var_3"} << QList<bool>{false, false, true, false};
    QTest::newRow("same picture twice") << QStringList{"Img_var_2", "Img_var_2"}
                                        << QList<bool>{false, true, false, false};
    QTest::newRow("option button then picture")
        << QStringList{"Option1", "Img_var_4"} << QList<bool>{false, false, false, true};
    QTest::newRow("the question picture") << QStringList{"Img_Question"} << QList<bool>{false, false, false, false};
    // The question picture belongs to no answer, so clicking it must neither select an option nor
    // clear the one chosen before.
    QTest::newRow("question picture keeps a choice")
        << QStringList{"Img_var_3", "Img_Question"} << QList<bool>{false, false, true, false};
}

void TestStartupWindows::pictureClicksSelectOptions()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<bool>, options);

    StartedTest test(false);
    clickCentre(frm_vhod->Command1);
    // A click that fails stops the row with the control's name, instead of surfacing later as a
    // wrong option value.
    for (const QString& name : clicks)
        QVERIFY2(clickControl(name), qPrintable(name));
    QCOMPARE(optionValues(), options);
    QVERIFY(test.program.messages.empty());
}

void TestStartupWindows::closing_data()
{
    QTest::addColumn<bool>("started");
    // Selects the branch in closing(); a text other than the two window names leads to the Unload
    // call.
    QTest::addColumn<QString>("closed");

    QTest::newRow("entry window before the start") << false << "frm_vhod";
    QTest::newRow("question window after the start") << true << "frm_main";
    QTest::newRow("question window by Unload") << true << "Unload frm_main";
}

// Closing either window removes both, and the program ends normally once
// none is loaded, hidden ones included.
void TestStartupWindows::closing()
{
    QFETCH(bool, started);
    QFETCH(QString, closed);

    StartedTest test(false);
    if (started)
        clickCentre(frm_vhod->Command1);

    // Makes sure that the ending found at the end of the test comes from the closing and not from
    // the start.
    QVERIFY(test.program.endings.empty());
    if (closed == "frm_vhod")
        frm_vhod->close(); // as the close box does
    else if (closed == "frm_main")
        frm_main->close();
    else
        rt::runEvent([] { frm_main.Unload(); });
    ProgramHarness::flushDeletes();

    QVERIFY(!frm_main.isLoaded());
    QVERIFY(!frm_vhod.isLoaded());
    QCOMPARE(rt::loadedFormCount(), 0);
    // Two windows go away, but the program may end just once, with status 0.
    QCOMPARE(test.program.endings, std::vector<int>{0});
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestStartupWindows)
#include "test_startup_windows.moc"
