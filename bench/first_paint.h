#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <time.h>
#include <unistd.h>

// The environment variable through which the launcher hands its child the
// moment it started it: CLOCK_MONOTONIC in nanoseconds.
inline constexpr char kStartTimeVariable[] = "BENCH_START_NS";

inline long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Microseconds since the process was started: since the moment the launcher
// gave in kStartTimeVariable, or else since the start time the kernel keeps
// for the process (in clock ticks, 10 ms here; good for a run by hand only).
inline long long microsecondsSinceStart()
{
    if (const char* start = std::getenv(kStartTimeVariable))
        return (monotonicNs() - std::atoll(start)) / 1000;

    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses; the start
    // time is field 22 of the line, the 20th after the name.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    const char* field = line.c_str() + close + 1;
    for (int i = 0; i < 19 && field; ++i)
        field = std::strchr(field + 1, ' ');
    if (!field)
        return -1;
    const long long ticks = std::atoll(field + 1);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const long long nowUs = boot.tv_sec * 1000000LL + boot.tv_nsec / 1000;
    return nowUs - ticks * 1000000LL / sysconf(_SC_CLK_TCK);
}

// Ends the program at the first window's first paint. The first paint event
// is let through and a call is queued behind it, which runs once the window
// has been drawn and flushed: it writes
//   painted WIDTH HEIGHT MICROSECONDS
// (the window's size and the time since the process was started) to
// standard output and ends the process on the spot, so that what comes after
// the first paint (the rest of the event loop, the teardown of the windows
// and of QApplication) is not counted.
class ExitAtFirstPaint : public QObject {
public:
    ExitAtFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()) {
            painted_ = true;
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            const int width = window->width();
            const int height = window->height();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [width, height] {
                    const long long us = microsecondsSinceStart();
                    std::printf("painted %d %d %lld\n", width, height, us);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};
