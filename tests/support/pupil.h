#pragma once

#include <QList>
#include <QString>

class QWidget;

// What the pupil does with the mouse, and what the question window shows.

// A left click in the middle of a widget, as a user clicks it.
void clickCentre(QWidget* widget);

// Clicks the question window's control of that name; false when it has
// none.
bool clickControl(const QString& name);

// Accepts answer k (1..4) to the question on screen: its picture, then the
// tick.
void answer(int k);

// The cross: the results window with the counts so far.
void cross();

// Справка, then О программе, with the mouse.
void chooseAbout();

// Whether Option1..Option4 of the question window are selected.
QList<bool> optionValues();
