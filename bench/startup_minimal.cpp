// The first yardstick for the start-up: a minimal Qt Widgets program that
// shows one empty window and ends at its first paint.
//
//   bench_startup_minimal [WIDTH HEIGHT]
//
// WIDTH and HEIGHT give the window's size (Qt's default otherwise).

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();

    ExitAtFirstPaint exitAtFirstPaint;
    QWidget window;
    if (args.size() >= 3)
        window.resize(args.at(1).toInt(), args.at(2).toInt());
    window.show();
    QApplication::exec();
    return 1;
}
