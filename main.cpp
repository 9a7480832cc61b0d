#include "windows/frm_main.h"
#include "windows/rt/runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::InitRuntime(app);
    const int status = rt::RunProgram([] { frm_main.Load(); });
    rt::DiscardAllForms();
    return status;
}
