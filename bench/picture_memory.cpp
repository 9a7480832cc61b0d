// Peak memory of questions made of large pictures: the real start-up (the
// question window loaded with question 1), the question window on screen as
// after the start button, then the next-question arrow, so that question 2's
// five pictures replace question 1's one by one. Run it in a folder that
// holds such a test (bench/picture_memory.sh makes them); it prints its own
// peak resident memory as "peak KB kB".

#include "windows/frm_main.h"
#include "windows/frm_vhod.h"
#include "windows/rt/form.h"
#include "windows/rt/runtime.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rt::initRuntime(app);
    rt::setMessageBoxHandler([](const rt::MessageBoxRequest& request) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(request.text));
        std::exit(2);
    });

    rt::runEvent([] { frm_main.Load(); });
    if (rt::programEnded())
        return 2;
    frm_vhod->Command1->click();
    frm_main->repaint();
    frm_main->cmb_Next->click();
    frm_main->repaint();
    if (frm_main->Frame1->Caption() != QStringLiteral("Вопрос № 2 из 10"))
        return 2;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak %ld kB\n", usage.ru_maxrss);
    rt::discardAllForms();
    return 0;
}
