// The results window: its texts and layout, one window reused while it is
// open, a fresh one after it was closed, and the end of the program.

#include "support/program_harness.h"
#include "support/started_test.h"

#include "testing/modul1.h"
#include "windows/rt/form.h"
#include "windows/frm_main.h"
#include "windows/frm_statistika.h"
#include "windows/frm_vhod.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

// Accepts the answer of the given number to the question on screen.
void answer(int k)
{
    rt::ImageBox* pictures[4] = {frm_main->Img_var_1, frm_main->Img_var_2, frm_main->Img_var_3, frm_main->Img_var_4};
    clickCentre(pictures[k - 1]);
    clickCentre(frm_main->cmb_OK);
}

void cross() { clickCentre(frm_main->cmb_Cancel); }

QStringList shownCounts()
{
    return {frm_Statistika->lbl_Pravilno->Caption(), frm_Statistika->lbl_NePravilno->Caption(),
            frm_Statistika->lbl_Neotv->Caption()};
}

int resultWindowsOnScreen()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<FrmStatistika*>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

void closeResults(const QString& how)
{
    if (how == "OK button")
        clickCentre(frm_Statistika->cmb_OK);
    else
        frm_Statistika->close(); // the close box; the window unloads itself
    ProgramHarness::FlushDeletes();
}

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void window();
    void reusedWhileOpen();
    void freshAfterClose_data();
    void freshAfterClose();
    void outlivesQuestionWindow_data();
    void outlivesQuestionWindow();
};

void TestResultsWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << QRect(360, 720, 6375, 615) << "Было предложено вопросов:";
    QTest::newRow("lbl_Voprosov_Vsego") << "lbl_Voprosov_Vsego" << QRect(6840, 720, 2055, 615) << "10";
    QTest::newRow("Label2") << "Label2" << QRect(1680, 2280, 4695, 615) << "Правильных ответов:";
    QTest::newRow("lbl_Pravilno") << "lbl_Pravilno" << QRect(6840, 2280, 1695, 615) << "0";
    QTest::newRow("Label3") << "Label3" << QRect(1680, 3480, 5055, 615) << "Неправильных ответов:";
    QTest::newRow("lbl_NePravilno") << "lbl_NePravilno" << QRect(6840, 3480, 1695, 615) << "0";
    QTest::newRow("Label4") << "Label4" << QRect(1680, 4680, 4935, 615) << "Не отвечено вопросов:";
    QTest::newRow("lbl_Neotv") << "lbl_Neotv" << QRect(6840, 4680, 1815, 615) << "10";
    QTest::newRow("cmb_OK") << "cmb_OK" << QRect(6840, 5640, 2055, 735) << "OK";
}

void TestResultsWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);

    StartedTest test;
    cross();

    QWidget* control = frm_Statistika->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget(), frm_Statistika->client());
    QCOMPARE(control->geometry(), QRect(rt::Tw(twips.x()), rt::Tw(twips.y()), rt::Tw(twips.width()),
                                        rt::Tw(twips.height())));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->alignment() & Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The whole caption on one line inside its box.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(),
                 qPrintable(QString::number(QFontMetrics(label->font()).horizontalAdvance(text))));
    } else {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }
    // MS Sans Serif, drawn in its stand-in.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    // 24 points at 96 dots per inch; a caption too wide for its box in the
    // stand-in font may come down a few pixels, never below four fifths.
    QVERIFY2(control->font().pixelSize() <= 32 && control->font().pixelSize() > 32 * 4 / 5,
             qPrintable(QString::number(control->font().pixelSize())));
    QCOMPARE(control->font().weight(), QFont::Normal);
}

// A window of its own, not owned by the question window and not blocking it.
void TestResultsWindow::window()
{
    StartedTest test;
    QVERIFY(!frm_Statistika.IsLoaded());
    cross();

    QVERIFY(frm_Statistika.IsLoaded());
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(frm_Statistika->windowTitle(), QStringLiteral("Результат теста"));
    QCOMPARE(frm_Statistika->objectName(), QStringLiteral("frm_Statistika"));
    QCOMPARE(frm_Statistika->client()->size(), QSize(rt::Tw(9225), rt::Tw(6645)));
    QVERIFY(frm_Statistika->isWindow());
    QVERIFY(!frm_Statistika->parentWidget());
    QCOMPARE(frm_Statistika->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(rt::LoadedFormCount(), 3);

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
    QCOMPARE(resultWindowsOnScreen(), 1);
    QCOMPARE(rt::LoadedFormCount(), 3);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(first.data()));
}

void TestResultsWindow::freshAfterClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "OK button";
    QTest::newRow("close box") << "close box";
}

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
    QVERIFY(!frm_Statistika.IsLoaded());
    QVERIFY(!first); // removed, not just hidden
    QCOMPARE(rt::LoadedFormCount(), 2);
    QVERIFY(test.program.endings.empty());
    QVERIFY(frm_main->Visible());

    answer(1); // wrong
    QVERIFY(!frm_Statistika.IsLoaded());
    cross();
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(shownCounts(), QStringList({"1", "1", "8"}));
    QCOMPARE(resultWindowsOnScreen(), 1);
    QCOMPARE(Modul1::QuestionNo, rt::Integer(3));
    QVERIFY(test.program.messages.empty());
}

void TestResultsWindow::outlivesQuestionWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "OK button";
    QTest::newRow("close box") << "close box";
}

// An open results window keeps the program alive after the question window
// is closed; the program ends when it is closed too.
void TestResultsWindow::outlivesQuestionWindow()
{
    QFETCH(QString, how);

    StartedTest test;
    answer(2);
    cross();

    frm_main->close();
    ProgramHarness::FlushDeletes();
    QVERIFY(!frm_main.IsLoaded());
    QVERIFY(!frm_vhod.IsLoaded());
    QVERIFY(frm_Statistika.IsLoaded());
    QVERIFY(frm_Statistika->Visible());
    QCOMPARE(shownCounts(), QStringList({"1", "0", "9"}));
    QCOMPARE(rt::LoadedFormCount(), 1);
    QVERIFY(test.program.endings.empty());

    closeResults(how);
    QVERIFY(!frm_Statistika.IsLoaded());
    QCOMPARE(rt::LoadedFormCount(), 0);
    QCOMPARE(test.program.endings, std::vector<int>{0});
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
