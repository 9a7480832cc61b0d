// The program's start-up as main() runs it (the question window loaded with
// question 1, the entry window shown), ending at the entry window's first
// paint. Run it in a folder that holds a test, such as sample/.

#include "first_paint.h"

#include "about/program_start.h"
#include "about/sysinfo_lookup.h"
#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::initRuntime(app);
    sysinfo::setProgramStart(sysinfo::startProgramDetached);
    ExitAtFirstPaint exitAtFirstPaint;
    const int status = rt::runProgram([] { frm_main.Load(); });
    // Only a start-up that failed gets here.
    rt::discardAllForms();
    return status == 0 ? 1 : status;
}
