#pragma once

#include "windows/rt/runtime.h"

#include <QString>
#include <QStringList>

#include <vector>

// Runs the program inside a test: each harness is a run of its own, set up
// as main() sets up the program; message boxes are recorded instead of
// shown, the end of the program is recorded instead of leaving the process,
// and the current directory is the given folder. On destruction every window
// is removed and the test state is back at its start values.
class ProgramHarness {
public:
    explicit ProgramHarness(const QString& folder = QString());
    ~ProgramHarness();
    ProgramHarness(const ProgramHarness&) = delete;
    ProgramHarness& operator=(const ProgramHarness&) = delete;

    // Runs the real start-up: loads the start-up window as main() does.
    void start();

    std::vector<rt::MessageBoxRequest> messages;
    std::vector<int> endings;
    QStringList picturesLoaded;

    bool ended() const { return !endings.empty(); }
    int exitCode() const { return endings.empty() ? -1 : endings.front(); }

    // Deletes windows whose deletion is pending after an unload.
    static void flushDeletes();

private:
    QString previousDir_;
};

// Puts the test state back to its values at process start.
void resetTestState();
