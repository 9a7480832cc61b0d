#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>

// Leaves the event loop once the first window has been painted: the first
// paint event is let through, and the quit is queued behind it, so the
// window is drawn and flushed before the program goes on to end. The size
// of that window goes to standard output as "painted WIDTH HEIGHT".
class QuitAtFirstPaint : public QObject {
public:
    QuitAtFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_ && watched->isWidgetType()) {
            quitting_ = true;
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            std::printf("painted %d %d\n", window->width(), window->height());
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};
