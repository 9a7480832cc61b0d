#include "support/started_test.h"

#include "support/pupil.h"
#include "windows/frm_vhod.h"

namespace {
QString prepared(TestFolder& folder)
{
    folder.WriteStandardTest();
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
