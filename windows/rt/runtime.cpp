/*
 * Keeps the state of one program run, an ended flag and an exit code, and drives the run to its
 * end. runProgram passes the start-up procedure through runEvent and enters the event loop if a
 * form is loaded afterwards. An error that escapes a procedure reaches reportUnhandled, which
 * shows it through MsgBox and then calls endProgram. initRuntime clears the state, so it has to
 * come before runProgram.
 */
#include "windows/rt/runtime.h"

#include "windows/rt/app_object.h"
#include "windows/rt/controls.h"
#include "windows/rt/form.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QStyleFactory>

#include <cstdio>

namespace rt {

namespace {

MessageBoxHandler& messageBoxHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

EndHandler& endHandler()
{
    static EndHandler handler;
    return handler;
}

bool g_ended = false;
int g_exitCode = 0;

void showRealMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(request.style == vbCritical ? QMessageBox::Critical : QMessageBox::NoIcon, request.title,
                    request.text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void setMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler() = std::move(handler); }
void setEndHandler(EndHandler handler) { endHandler() = std::move(handler); }

void MsgBox(const QString& text, MsgBoxStyle style, const QString& title)
{
    // Only a null title is replaced; one that is empty but not null is kept.
    MessageBoxRequest request{text, style, title.isNull() ? App::Title() : title};
    if (messageBoxHandler())
        messageBoxHandler()(request);
    else
        showRealMessageBox(request);
}

void endProgram(int exitCode)
{
    // The first end wins: after endProgram(1), endProgram(0) leaves the code at 1 and calls no
    // handler.
    if (g_ended)
        return;
    g_ended = true;
    g_exitCode = exitCode;
    if (endHandler())
        endHandler()(exitCode);
    else if (QCoreApplication::instance())
        QCoreApplication::exit(exitCode);
}

bool programEnded() { return g_ended; }
int programExitCode() { return g_exitCode; }

void reportUnhandled(const RuntimeError& error)
{
    if (g_ended)
        return;
    const QString text = error.reportText();
    QString oneLine = text;
    // The double break goes first; otherwise the blank line after the number would become "; ; ".
    oneLine.replace(QStringLiteral("\n\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QStringLiteral("; "));
    std::fprintf(stderr, "lovirana: %s\n", oneLine.toLocal8Bit().constData());
    std::fflush(stderr);
    MsgBox(text, vbCritical);
    endProgram(1);
}

void initRuntime(QApplication& app)
{
    g_ended = false;
    g_exitCode = 0;

    // Classic look, where a frame's caption sits on its border.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);

    // Stand-ins for the fonts the windows were designed with.
    for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Courier New")})
        QFont::insertSubstitution(family, standInFamily(family));
    QFont appFont(standInFamily(QStringLiteral("MS Sans Serif")));
    appFont.setPixelSize(11);
    app.setFont(appFont);

    // The program lives while any window is loaded, hidden ones included.
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationName(QStringLiteral("lovirana"));
}

int runProgram(const std::function<void()>& startup)
{
    runEvent(startup);
    // An exit requested before exec() would not stop the loop, so a start-up that already ended
    // the program must skip it.
    if (!programEnded() && loadedFormCount() > 0)
        QApplication::exec();
    if (!programEnded())
        endProgram(0);
    return programExitCode();
}

} // namespace rt
