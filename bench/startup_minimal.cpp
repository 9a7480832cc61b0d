// The yardstick for the start-up: a minimal Qt Widgets program that shows
// one empty window and ends once it has been painted.
//
//   bench_startup_minimal [WIDTH HEIGHT] [--text]
//
// WIDTH and HEIGHT give the window's size (Qt's default otherwise);
// --text puts one line of text in it, so that the font system is started
// as in any window that shows text.

#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool text = args.removeAll(QStringLiteral("--text")) > 0;

    QuitAtFirstPaint quit;
    QWidget window;
    if (args.size() >= 2)
        window.resize(args.at(0).toInt(), args.at(1).toInt());
    if (text)
        (new QLabel(QStringLiteral("Qt Widgets"), &window))->move(10, 10);
    window.show();
    return QApplication::exec();
}
