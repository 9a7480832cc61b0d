#include "about/program_start.h"
#include "about/sysinfo_lookup.h"
#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::initRuntime(app);
    // The About window's system-information launcher starts the program it
    // finds through Qt.
    sysinfo::setProgramStart(sysinfo::startProgramDetached);
    const int status = rt::runProgram([] { frm_main.Load(); });
    rt::discardAllForms();
    return status;
}
