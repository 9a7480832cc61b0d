/*
 * Drives the question window with simulated mouse clicks and reads back its options. The actions
 * go through clickCentre() or a click at a menu entry's position, so they take the same event path
 * as a real click. They use the global frm_main, which must be loaded first.
 */
#include "support/pupil.h"

#include "windows/frm_main.h"

#include <QMenuBar>
#include <QTest>
#include <QWidget>

void clickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

bool clickControl(const QString& name)
{
    QWidget* widget = frm_main->findChild<QWidget*>(name);
    if (!widget)
        return false;
    clickCentre(widget);
    return true;
}

void answer(int k)
{
    // k counts from 1, the array from 0: answer 4 is pictures[3].
    rt::ImageBox* pictures[4] = {frm_main->Img_var_1, frm_main->Img_var_2, frm_main->Img_var_3, frm_main->Img_var_4};
    clickCentre(pictures[k - 1]);
    clickCentre(frm_main->cmb_OK);
}

void cross() { clickCentre(frm_main->cmb_Cancel); }

void chooseAbout()
{
    QMenuBar* bar = frm_main->menuBar();
    // A menu entry is an action, not a widget, so its place comes from actionGeometry().
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(frm_main->mnu_spravka->menuAction()).center());
    QMenu* menu = frm_main->mnu_spravka;
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(frm_main->mnu_o_programme).center());
    QTRY_VERIFY(!menu->isVisible());
}

QList<bool> optionValues()
{
    return {frm_main->Option1->Value(), frm_main->Option2->Value(), frm_main->Option3->Value(),
            frm_main->Option4->Value()};
}
