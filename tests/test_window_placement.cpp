// How a minimised window comes back when the pupil asks for it again.

#include "support/program_harness.h"
#include "support/started_test.h"

#include "about/frm_about.h"
#include "testing/modul1.h"
#include "windows/rt/form.h"
#include "windows/frm_main.h"
#include "windows/frm_statistika.h"

#include <QApplication>
#include <QMenuBar>
#include <QtTest>

namespace {

// Справка, then О программе, with the mouse.
void chooseAbout()
{
    QMenuBar* bar = frm_main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(frm_main->mnu_spravka->menuAction()).center());
    QMenu* menu = frm_main->mnu_spravka;
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(frm_main->mnu_o_programme).center());
    QTRY_VERIFY(!menu->isVisible());
}

void cross() { clickCentre(frm_main->cmb_Cancel); }

// Brings up the named window the way the pupil does and returns it.
rt::Form* open(const QString& window)
{
    if (window == "results") {
        cross();
        return &*frm_Statistika;
    }
    chooseAbout();
    return &*frmAbout;
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void minimisedWindowShownAgain_data();
    void minimisedWindowShownAgain();
};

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
    clickCentre(frm_main->Img_var_2);
    clickCentre(frm_main->cmb_OK); // answer 2 to question 1: right

    QCOMPARE(open(window), form);
    QCOMPARE(rt::LoadedFormCount(), 3);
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
