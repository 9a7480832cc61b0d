/*
 * Diverts message boxes, the end of the program and picture loads into the harness's lists for as
 * long as it lives. The constructor sets this up before start() loads the first window, and the
 * destructor undoes it. The test state is global, so it is reset at both ends to keep one run from
 * reaching the next.
 */
#include "support/program_harness.h"

#include "testing/modul1.h"
#include "windows/frm_main.h"
#include "windows/rt/form.h"
#include "windows/rt/picture_loader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>

ProgramHarness::ProgramHarness(const QString& folder) : previousDir_(QDir::currentPath())
{
    // A run of its own, with the look and fonts of the real program.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        rt::initRuntime(*app);
    resetTestState();
    rt::setMessageBoxHandler([this](const rt::MessageBoxRequest& request) { messages.push_back(request); });
    rt::setEndHandler([this](int code) { endings.push_back(code); });
    rt::setPictureLoadObserver([this](const QString& name) { picturesLoaded << name; });
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
}

ProgramHarness::~ProgramHarness()
{
    // Windows go first, while the handlers are still in place. The handlers capture this, so they
    // must be removed before the members they fill are destroyed.
    rt::discardAllForms();
    flushDeletes();
    rt::setMessageBoxHandler({});
    rt::setEndHandler({});
    rt::setPictureLoadObserver({});
    resetTestState();
    QDir::setCurrent(previousDir_);
}

void ProgramHarness::start()
{
    rt::runEvent([] { frm_main.Load(); });
}

// Delivers the pending DeferredDelete events at once, without waiting for control to return to the
// event loop.
void ProgramHarness::flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void resetTestState()
{
    Modul1::VariantNo = 0;
    Modul1::ImagePrefix.clear();
    Modul1::QuestionNo = 0;
    Modul1::CorrectAnswer = 0;
    Modul1::AnswerKey.fill(0);
    Modul1::RightCount = 0;
    Modul1::WrongCount = 0;
    Modul1::Outcomes.fill(Modul1::Outcome::None);
}
