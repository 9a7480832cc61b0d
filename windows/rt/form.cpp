#include "windows/rt/form.h"

#include "windows/rt/controls.h"
#include "windows/rt/runtime.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QResizeEvent>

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

Form::Form() : client_(new QWidget(this)) { }

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        placeChildren();
    }
    return menuBar_;
}

int Form::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

// The menu bar runs across the top; the client area fills the rest.
void Form::placeChildren()
{
    const int bar = menuHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), bar);
    client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void Form::resizeEvent(QResizeEvent* event)
{
    placeChildren();
    QWidget::resizeEvent(event);
}

Form::~Form() = default;

void Form::Show()
{
    // A minimised window comes back in the state it had before, normal or
    // maximised.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form::setClientGeometryTwips(int left, int top, int width, int height)
{
    const int bar = menuHeight();
    // setGeometry places the window without its frame, so the client area
    // lands where it was stored; the menu bar sits just above it.
    setGeometry(tw(left), std::max(0, tw(top) - bar), tw(width), tw(height) + bar);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window like Unload does; the window hides
    // itself once its Unload event has run.
    event->ignore();
    if (instance_ && !unloading_) {
        FormInstanceBase* instance = instance_;
        runEvent([instance] { instance->Unload(); });
    }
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
        endProgram(0);
}

void FormInstanceBase::discard()
{
    if (!form_)
        return;
    Form* form = form_;
    form_ = nullptr;
    form->instance_ = nullptr;
    --g_loaded;
    delete form;
}

int loadedFormCount() { return g_loaded; }

void discardAllForms()
{
    for (FormInstanceBase* instance : instances())
        instance->discard();
}

} // namespace rt
