#include "support/started_test.h"

#include "windows/frm_vhod.h"

#include <QTest>
#include <QWidget>

void clickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

namespace {
QString prepared(TestFolder& folder)
{
    folder.WriteKey(TestFolder::kStandardKey);
    folder.WriteAllPictures();
    return folder.path();
}
} // namespace

StartedTest::StartedTest(bool pressStart)
    : program(prepared(folder))
{
    program.Start();
    if (pressStart)
        clickCentre(frm_vhod->Command1);
}
