// Where the four windows open on the screen, and how a minimised window comes
// back when the pupil asks for it again.

#include "support/program_harness.h"
#include "support/pupil.h"
#include "support/started_test.h"

#include "about/frm_about.h"
#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/frm_statistika.h"
#include "windows/frm_vhod.h"
#include "windows/rt/controls.h"
#include "windows/rt/form.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

namespace {

// Brings up the named window the way the pupil does and returns it.
rt::Form* open(const QString& window)
{
    if (window == "entry")
        return &*frm_vhod;
    if (window == "question")
        return &*frm_main;
    if (window == "results") {
        cross();
        return &*frm_Statistika;
    }
    chooseAbout();
    return &*frmAbout;
}

QPoint screenPlace(const QWidget* widget) { return widget->mapToGlobal(QPoint(0, 0)); }

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void clientAreaAtStoredPlace_data();
    void clientAreaAtStoredPlace();
    void minimisedWindowShownAgain_data();
    void minimisedWindowShownAgain();
};

void TestWindowPlacement::clientAreaAtStoredPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("twips"); // the client area: left, top, width, height

    QTest::newRow("entry") << "entry" << QRect(1680, 2340, 16035, 10080);
    QTest::newRow("question") << "question" << QRect(2490, 2100, 14220, 10830);
    QTest::newRow("results") << "results" << QRect(5880, 4755, 9225, 6645);
    QTest::newRow("about") << "about" << QRect(6540, 4605, 5835, 2610);
}

// The stored place is that of the client area, not of the window's frame:
// the offscreen platform draws a frame around every window, so a window
// placed by its frame shows its client area off by the frame's width.
void TestWindowPlacement::clientAreaAtStoredPlace()
{
    QFETCH(QString, window);
    QFETCH(QRect, twips);

    StartedTest test(window != "entry");
    rt::Form* form = open(window);
    QVERIFY(form->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(form));

    const QRect place(rt::tw(twips.x()), rt::tw(twips.y()), rt::tw(twips.width()), rt::tw(twips.height()));
    QTRY_COMPARE(screenPlace(form->client()), place.topLeft());
    QCOMPARE(form->client()->size(), place.size());
    if (window == "question") {
        // The menu bar sits on top of the client area, inside the window.
        QMenuBar* bar = frm_main->menuBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() > 0);
        QCOMPARE(screenPlace(bar), place.topLeft() - QPoint(0, bar->height()));
        QCOMPARE(screenPlace(form), screenPlace(bar));
    } else {
        QCOMPARE(screenPlace(form), place.topLeft());
    }
    QVERIFY(test.program.messages.empty());
}

void TestWindowPlacement::minimisedWindowShownAgain_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowStates>("before"); // the state it was minimised from

    QTest::newRow("results, normal") << "results" << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("results, maximised") << "results" << Qt::WindowStates(Qt::WindowMaximized);
    // The About window has no maximise button.
    QTest::newRow("about") << "about" << Qt::WindowStates(Qt::WindowNoState);
}

// The pupil minimises the window, goes on in the question window and asks
// for the window again: it comes back as it was before it was minimised,
// in front, the same window with the texts of the moment.
void TestWindowPlacement::minimisedWindowShownAgain()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowStates, before);

    StartedTest test;
    rt::Form* form = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QRect normal = form->geometry();
    form->setWindowState(before);
    if (before & Qt::WindowMaximized)
        QTRY_VERIFY(form->width() > normal.width());
    const QRect shownGeometry = form->geometry();

    form->setWindowState(form->windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(form->isMinimized());
    frm_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&*frm_main));
    answer(2); // to question 1: right

    QCOMPARE(open(window), form);
    QCOMPARE(rt::loadedFormCount(), 3);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowState(), before);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));
    QTRY_COMPARE(form->geometry(), shownGeometry);
    if (window == "results")
        QCOMPARE(frm_Statistika->lbl_Pravilno->Caption(), QStringLiteral("1"));
    QCOMPARE(Modul1::RightCount, rt::Integer(1));
    QVERIFY(test.program.messages.empty());
}

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
