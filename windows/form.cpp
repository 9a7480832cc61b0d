#include "windows/form.h"

#include "windows/controls.h"
#include "windows/runtime.h"

#include <QCloseEvent>

#include <algorithm>
#include <vector>

namespace rt {

namespace {

std::vector<FormInstanceBase*>& instances()
{
    static std::vector<FormInstanceBase*> list;
    return list;
}

int g_loaded = 0;

} // namespace

Form::Form()
    : client_(new QWidget(this))
{
    setCentralWidget(client_);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::Show()
{
    show();
    raise();
    activateWindow();
}

void Form::setClientGeometryTwips(int left, int top, int width, int height)
{
    client_->setMinimumSize(0, 0);
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize size(Tw(width), Tw(height) + menuHeight);
    resize(size);
    move(Tw(left), std::max(0, Tw(top) - menuHeight));
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window like Unload does; the window hides
    // itself once its Unload event has run.
    event->ignore();
    if (instance_ && !unloading_) {
        FormInstanceBase* instance = instance_;
        RunEvent([instance] { instance->Unload(); });
    }
}

void Form::showEvent(QShowEvent* event)
{
    everShown_ = true;
    QMainWindow::showEvent(event);
}

FormInstanceBase::FormInstanceBase() { instances().push_back(this); }

FormInstanceBase::~FormInstanceBase()
{
    auto& list = instances();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Form* FormInstanceBase::get()
{
    if (!form_) {
        form_ = create();
        form_->instance_ = this;
        ++g_loaded;
        // While Load runs the window already counts as loaded: references
        // made from inside it reach this same window.
        form_->Form_Load();
    }
    return form_;
}

void FormInstanceBase::Unload()
{
    Form* form = form_;
    if (!form || form->unloading_)
        return;
    form->unloading_ = true;
    int cancel = 0;
    try {
        form->Form_Unload(cancel);
    } catch (...) {
        form->unloading_ = false;
        throw;
    }
    if (cancel) {
        form->unloading_ = false;
        return;
    }
    form_ = nullptr;
    form->instance_ = nullptr;
    form->hide();
    // The window object stays valid until the event that unloaded it returns.
    form->deleteLater();
    if (--g_loaded == 0)
        EndProgram(0);
}

void FormInstanceBase::Discard()
{
    if (!form_)
        return;
    Form* form = form_;
    form_ = nullptr;
    form->instance_ = nullptr;
    --g_loaded;
    delete form;
}

int LoadedFormCount() { return g_loaded; }

void DiscardAllForms()
{
    for (FormInstanceBase* instance : instances())
        instance->Discard();
}

} // namespace rt
