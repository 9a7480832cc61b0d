// The second yardstick for the start-up: a minimal Qt Widgets program that
// does the work the program's start-up cannot do without, and nothing else,
// ending at its shown window's first paint:
//   - the five pictures of question 1 decoded from their JPEG files;
//   - a hidden window with a menu bar (Справка / О программе), holding the
//     five pictures and the question window's frame caption, laid out in
//     Liberation Sans at 24 px;
//   - a shown window with the entry window's texts in the entry window's
//     fonts: Liberation Mono at 133, 87 and 80 px, Liberation Sans at 39 and
//     11 px (Qt's font system started for both families, the glyphs drawn).
//
//   bench_startup_work [WIDTH HEIGHT]
//
// Run it in the folder of a test (sample/); WIDTH and HEIGHT give the shown
// window's size.

#include "first_paint.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {

QFont makeFont(const char* family, int pixels)
{
    QFont font(QLatin1String{family});
    font.setPixelSize(pixels);
    return font;
}

QLabel* addText(const QString& text, const QFont& font, QWidget* window, int top)
{
    auto* label = new QLabel(text, window);
    label->setFont(font);
    label->move(8, top);
    return label;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(makeFont("Liberation Sans", 11));
    const QStringList args = QCoreApplication::arguments();
    ExitAtFirstPaint exitAtFirstPaint;

    QWidget hidden;
    auto* menuBar = new QMenuBar(&hidden);
    menuBar->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    menuBar->resize(menuBar->sizeHint());
    const QString pictures[5] = {QStringLiteral("в1_1.jpg"), QStringLiteral("в1_1_а.jpg"), QStringLiteral("в1_1_б.jpg"),
                                 QStringLiteral("в1_1_в.jpg"), QStringLiteral("в1_1_г.jpg")};
    int top = menuBar->height();
    for (const QString& name : pictures) {
        QImageReader reader(name);
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(name), qPrintable(reader.errorString()));
            return 2;
        }
        auto* label = new QLabel(&hidden);
        label->setPixmap(QPixmap::fromImage(image));
        label->move(0, top);
        top += image.height();
    }
    // Laid out, as a window lays out the captions it holds; this loads the
    // font at that size.
    addText(QStringLiteral("Вопрос № 1 из 10"), makeFont("Liberation Sans", 24), &hidden, top)->adjustSize();

    QWidget window;
    if (args.size() >= 3)
        window.resize(args.at(1).toInt(), args.at(2).toInt());
    addText(QStringLiteral("Муниципальное общеобразовательное учреждение \"Средняя общеобразовательная школа № 94, "
                           "г. Дальмирск Тарвенской области"),
            makeFont("Liberation Sans", 11), &window, 8);
    addText(QStringLiteral("Тест"), makeFont("Liberation Mono", 133), &window, 40);
    addText(QStringLiteral("по алгебре"), makeFont("Liberation Mono", 87), &window, 200);
    addText(QStringLiteral(" Ловирана"), makeFont("Liberation Mono", 80), &window, 300);
    addText(QStringLiteral(" 7 класс"), makeFont("Liberation Mono", 87), &window, 400);
    addText(QStringLiteral("Начать тестирование"), makeFont("Liberation Sans", 39), &window, 560);
    window.show();
    QApplication::exec();
    return 1;
}
