// The results window: its texts and layout, one window reused while it is
// open, a fresh one after it was closed, and the end of the program.

#include "support/layout_check.h"
#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/shown_windows.h"
#include "support/started_test.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_statistika.h"
#include "windows/frm_vhod.h"
#include "windows/rt/form.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

QStringList shownCounts()
{
    return {frm_Statistika->lbl_Pravilno->Caption(), frm_Statistika->lbl_NePravilno->Caption(),
            frm_Statistika->lbl_Neotv->Caption()};
}

// The window as the cross first shows it, nothing answered yet.
const layout::Window& resultsWindow()
{
    static const layout::Window table = [] {
        using layout::Control;
        const QString sans = QStringLiteral("MS Sans Serif");
        auto label = [&](const char* name, const QRect& twips, const QString& text) {
            return Control(name, "rt::Label", twips).caption(text).font(sans, 24).onOneLine();
        };
        layout::Window window;
        window.name = QStringLiteral("frm_Statistika");
        window.title = QStringLiteral("Результат теста");
        window.clientTwips = QSize(9225, 6645);
        window.tabOrder = QStringList{"cmb_OK"};
        window.controls = {
            label("Label1", QRect(360, 720, 6375, 615), QStringLiteral("Было предложено вопросов:")),
            label("lbl_Voprosov_Vsego", QRect(6840, 720, 2055, 615), QStringLiteral("10")),
            label("Label2", QRect(1680, 2280, 4695, 615), QStringLiteral("Правильных ответов:")),
            label("lbl_Pravilno", QRect(6840, 2280, 1695, 615), QStringLiteral("0")),
            label("Label3", QRect(1680, 3480, 5055, 615), QStringLiteral("Неправильных ответов:")),
            label("lbl_NePravilno", QRect(6840, 3480, 1695, 615), QStringLiteral("0")),
            label("Label4", QRect(1680, 4680, 4935, 615), QStringLiteral("Не отвечено вопросов:")),
            label("lbl_Neotv", QRect(6840, 4680, 1815, 615), QStringLiteral("10")),
            Control("cmb_OK", "QPushButton", QRect(6840, 5640, 2055, 735)).caption(QStringLiteral("OK")).font(sans, 24),
        };
        return window;
    }();
    return table;
}

// The two ways the pupil closes the window.
void addClosingRows()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "OK button";
    QTest::newRow("close box") << "close box";
}

void closeResults(const QString& how)
{
    if (how == "OK button")
        clickCentre(frm_Statistika->cmb_OK);
    else
        frm_Statistika->close(); // the close box; the window unloads itself
    ProgramHarness::flushDeletes();
}

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void windowLayout();
    void window();
    void reusedWhileOpen();
    void freshAfterClose_data();
    void freshAfterClose();
    void outlivesQuestionWindow_data();
    void outlivesQuestionWindow();
};

void TestResultsWindow::layout_data() { layout::addControlRows(resultsWindow()); }

// Every text in the design font at 24 points, the captions each on one line
// in its box.
void TestResultsWindow::layout()
{
    QFETCH(int, row);
    StartedTest test;
    cross();
    const QStringList faults =
        layout::checkControl(&*frm_Statistika, resultsWindow(), resultsWindow().controls[size_t(row)]);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Title, size, no menu, no default or cancel button, the button alone
// taking the focus.
void TestResultsWindow::windowLayout()
{
    StartedTest test;
    cross();
    const QStringList faults = layout::checkWindow(&*frm_Statistika, resultsWindow());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(frm_Statistika->Visible());
}

// A window of its own, not owned by the question window and not blocking it.
void TestResultsWindow::window()
{
    StartedTest test;
    QVERIFY(!frm_Statistika.isLoaded());
    cross();

    QVERIFY(frm_Statistika.isLoaded());
    QVERIFY(frm_Statistika->Visible());
    QVERIFY(frm_Statistika->isWindow());
    QVERIFY(!frm_Statistika->parentWidget());
    QCOMPARE(frm_Statistika->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(rt::loadedFormCount(), 3);

    // The test goes on while the window is open.
    answer(2);
    QCOMPARE(Modul1::QuestionNo, rt::Integer(2));
    QCOMPARE(Modul1::RightCount, rt::Integer(1));
    QVERIFY(test.program.messages.empty());
}

// The cross on an open window updates its numbers in place: still one
// window, brought to the front.
void TestResultsWindow::reusedWhileOpen()
{
    StartedTest test;
    answer(2); // right
    cross();
    QPointer<FrmStatistika> first = &*frm_Statistika;
    QCOMPARE(shownCounts(), QStringList({"1", "0", "9"}));

    // Answers accepted meanwhile change nothing on screen until the next cross.
    answer(1); // wrong
    answer(1); // right
    QCOMPARE(shownCounts(), QStringList({"1", "0", "9"}));

    frm_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&*frm_main));
    cross();

    QVERIFY(first);
    QCOMPARE(&*frm_Statistika, first.data());
    QCOMPARE(shownCounts(), QStringList({"2", "1", "7"}));
    QCOMPARE(windowsOnScreen<FrmStatistika>(), 1);
    QCOMPARE(rt::loadedFormCount(), 3);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first.data()));
}

void TestResultsWindow::freshAfterClose_data() { addClosingRows(); }

// Closing unloads the window; the next cross builds a new one that shows
// the counts so far.
void TestResultsWindow::freshAfterClose()
{
    QFETCH(QString, how);

    StartedTest test;
    answer(2); // right
    cross();
    QPointer<FrmStatistika> first = &*frm_Statistika;

    closeResults(how);
    QVERIFY(!frm_Statistika.isLoaded());
    QVERIFY(!first); // removed, not just hidden
    QCOMPARE(rt::loadedFormCount(), 2);
    QVERIFY(test.program.endings.empty());
    QVERIFY(frm_main->Visible());

    answer(1); // wrong
    QVERIFY(!frm_Statistika.isLoaded());
    cross();
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(shownCounts(), QStringList({"1", "1", "8"}));
    QCOMPARE(windowsOnScreen<FrmStatistika>(), 1);
    QCOMPARE(Modul1::QuestionNo, rt::Integer(3));
    QVERIFY(test.program.messages.empty());
}

void TestResultsWindow::outlivesQuestionWindow_data() { addClosingRows(); }

// An open results window keeps the program alive after the question window
// is closed; the program ends when it is closed too.
void TestResultsWindow::outlivesQuestionWindow()
{
    QFETCH(QString, how);

    StartedTest test;
    answer(2);
    cross();

    frm_main->close();
    ProgramHarness::flushDeletes();
    QVERIFY(!frm_main.isLoaded());
    QVERIFY(!frm_vhod.isLoaded());
    QVERIFY(frm_Statistika.isLoaded());
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(shownCounts(), QStringList({"1", "0", "9"}));
    QCOMPARE(rt::loadedFormCount(), 1);
    QVERIFY(test.program.endings.empty());

    closeResults(how);
    QVERIFY(!frm_Statistika.isLoaded());
    QCOMPARE(rt::loadedFormCount(), 0);
    QCOMPARE(test.program.endings, std::vector<int>{0});
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
