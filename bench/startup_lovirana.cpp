// The program's start-up as main() runs it (the question window loaded with
// question 1, the entry window shown), ending once the entry window has been
// painted. Run it in a folder that holds a test, such as sample/.

#include "first_paint.h"

#include "about/program_start.h"
#include "about/sysinfo_lookup.h"
#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::InitRuntime(app);
    sysinfo::SetProgramStart(sysinfo::StartProgramDetached);
    QuitAtFirstPaint quit;
    const int status = rt::RunProgram([] { frm_main.Load(); });
    rt::DiscardAllForms();
    return status;
}
