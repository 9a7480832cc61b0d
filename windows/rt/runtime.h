#pragma once

#include "windows/rt/runtime_error.h"

#include <QObject>
#include <QString>

#include <functional>
#include <new>
#include <type_traits>

class QApplication;

namespace rt {

// Message-box style codes. The type holds any code, not only the two named.
enum MsgBoxStyle : int { vbOKOnly = 0, vbCritical = 16 };

struct MessageBoxRequest {
    QString text;
    MsgBoxStyle style = vbOKOnly;
    QString title; // always filled: the default title when none was given
};

// Shows a modal message box and returns when the user has closed it. With a
// null title the application title is used.
void MsgBox(const QString& text, MsgBoxStyle style = vbOKOnly, const QString& title = QString());

// Seams: tests replace how a message box is shown and how the program ends,
// so that neither blocks nor leaves the test process. An empty function
// restores the default (a real message box; leaving the event loop).
using MessageBoxHandler = std::function<void(const MessageBoxRequest&)>;
using EndHandler = std::function<void(int exitCode)>;
void setMessageBoxHandler(MessageBoxHandler handler);
void setEndHandler(EndHandler handler);

// Ends the program with the given exit status. After this no further event
// procedure runs.
void endProgram(int exitCode);
bool programEnded();
int programExitCode();

// Reports an error that no procedure handled (a critical message box, and a
// line on stderr) and ends the program with a non-zero status.
void reportUnhandled(const RuntimeError& error);

// Runs one event procedure to completion. No exception leaves it: whatever
// the procedure raises is reported and ends the program.
template <class F>
void runEvent(F&& procedure) noexcept
{
    if (programEnded())
        return;
    try {
        procedure();
    } catch (const RuntimeError& e) {
        reportUnhandled(e);
    } catch (const std::bad_alloc&) {
        reportUnhandled(RuntimeError(RuntimeError::kOutOfMemory));
    } catch (const std::exception& e) {
        reportUnhandled(RuntimeError::withDescription(RuntimeError::kInternal, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        reportUnhandled(RuntimeError(RuntimeError::kInternal));
    }
}

// Connects a control's signal to an event procedure: every emission runs the
// procedure through runEvent while the receiver exists. The procedure is a
// member of the receiver taking no arguments, or any function taking none.
template <class Sender, class Signal, class Receiver, class Procedure>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, Receiver* receiver, Procedure procedure)
{
    return QObject::connect(sender, signal, receiver, [=] {
        runEvent([=] {
            if constexpr (std::is_member_function_pointer_v<Procedure>)
                (receiver->*procedure)();
            else
                procedure();
        });
    });
}

// Sets up the application for a run of the program: widget style, fonts and
// the rule that the process ends when no window is loaded (not when the last
// one is hidden). The run starts with no end yet.
void initRuntime(QApplication& app);

// Runs the start-up procedure (which loads the start-up window), then the
// event loop while any window is loaded. Returns the exit status.
int runProgram(const std::function<void()>& startup);

} // namespace rt
