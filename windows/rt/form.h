#pragma once

#include <QWidget>

class QMenuBar;

namespace rt {

class FormInstanceBase;

// A window of the program. Its layout is built by the constructor of the
// derived class ("design time"); Form_Load runs when the window is loaded
// through its global instance, Form_Unload when it is unloaded.
class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Loads (if needed), shows and brings the window to the front; modeless.
    void Show();
    // The window goes out of view and stays loaded.
    void Hide() { hide(); }
    bool Visible() const { return isVisible(); }

    // The client area that holds the controls.
    QWidget* client() const { return client_; }

    // The window's menu bar, above the client area; made by the first call.
    QMenuBar* menuBar();

protected:
    virtual void Form_Load() { }
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    // Client-area size and the screen position of its top-left corner, in twips.
    void setClientGeometryTwips(int left, int top, int width, int height);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FormInstanceBase;
    int menuHeight() const;
    void placeChildren();

    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    FormInstanceBase* instance_ = nullptr;
    bool unloading_ = false;
};

// The one global instance of a window: the first reference creates and loads
// it, Unload removes it, and the next reference builds it afresh.
class FormInstanceBase {
public:
    FormInstanceBase();
    virtual ~FormInstanceBase();
    FormInstanceBase(const FormInstanceBase&) = delete;
    FormInstanceBase& operator=(const FormInstanceBase&) = delete;

    bool isLoaded() const { return form_ != nullptr; }
    // Loads the window without showing it.
    void Load() { get(); }
    // Runs the window's Unload event and removes it. Does nothing when the
    // window is not loaded or its Unload event is already running.
    void Unload();
    void Show() { get()->Show(); }

    // Removes the window without running any of its events (program exit,
    // tests).
    void discard();

protected:
    Form* get();
    virtual Form* create() = 0;

private:
    Form* form_ = nullptr;
};

template <class T>
class FormInstance : public FormInstanceBase {
public:
    T* operator->() { return static_cast<T*>(get()); }
    T& operator*() { return *static_cast<T*>(get()); }

protected:
    Form* create() override { return new T; }
};

// Number of windows loaded at the moment; the program ends when it drops to 0.
int loadedFormCount();
// Removes every loaded window without running its events.
void discardAllForms();

} // namespace rt
