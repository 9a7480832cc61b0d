/*
 * Watches the events of the whole application through a filter on qApp; a window shown twice is
 * listed twice.
 */
#include "support/shown_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ShownWindows::ShownWindows() { qApp->installEventFilter(this); }

ShownWindows::~ShownWindows() { qApp->removeEventFilter(this); }

bool ShownWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow())
            shown << QString::fromLatin1(widget->metaObject()->className());
    }
    // Lets the event go on to its receiver.
    return false;
}
