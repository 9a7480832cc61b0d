#pragma once

#include "support/program_harness.h"
#include "support/test_folder.h"

// The standard test (TestFolder::kStandardKey and every picture) in a
// temporary folder, started with the entry window on screen. With
// `pressStart` the entry window's start button is clicked as well, so the
// question window shows question 1.
struct StartedTest {
    TestFolder folder;
    ProgramHarness program;
    explicit StartedTest(bool pressStart = true);
};
