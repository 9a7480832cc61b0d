/*
 * Fills the folder, starts the program in it and optionally clicks past the entry window.
 */
#include "support/started_test.h"

#include "support/pupil.h"
#include "windows/frm_vhod.h"

namespace {
QString prepared(TestFolder& folder)
{
    folder.writeStandardTest();
    return folder.path();
}
} // namespace

// Needs folder declared before program.
StartedTest::StartedTest(bool pressStart) : program(prepared(folder))
{
    program.start();
    if (pressStart)
        clickCentre(frm_vhod->Command1);
}
