// The question window as the pupil sees it: every control's place, size,
// text, font and picture, the window's title, size, menu and keyboard, the
// design before the first question arrives, and the pictures it carries.

#include "support/layout_check.h"
#include "support/started_test.h"

#include "windows/frm_main.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const layout::Window& questionWindow()
{
    static const layout::Window table = [] {
        using layout::Control;
        const QString sans = QStringLiteral("MS Sans Serif");
        layout::Window window;
        window.name = QStringLiteral("frm_main");
        window.title = QStringLiteral("Ловирана");
        window.clientTwips = QSize(14220, 10830);
        window.menus = {
            {"mnu_spravka", QStringLiteral("Справка"), {{"mnu_o_programme", QStringLiteral("О программе")}}}};
        window.tabOrder =
            QStringList{"cmb_Next", "cmb_Previos", "Option4", "Option3", "Option2", "Option1", "cmb_OK", "cmb_Cancel"};
        window.controls = {
            Control("Frame1", "rt::Frame", QRect(360, 120, 12735, 3255))
                .caption(QStringLiteral("Вопрос № 1 из 10"))
                .designCaption(QStringLiteral("Вопрос"))
                .font(sans, 18),
            Control("Img_Question", "rt::ImageBox", QRect(120, 480, 12495, 630)).in("Frame1").sizedByPicture(),
            Control("Frame2", "rt::Frame", QRect(360, 3600, 9495, 6975))
                .caption(QStringLiteral("Варианты ответов"))
                .font(sans, 18),
        };
        const int optionTops[4] = {960, 2400, 3960, 5640};
        const QString letters[4] = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")};
        for (int i = 0; i < 4; ++i) {
            window.controls.push_back(
                Control(QStringLiteral("Option%1").arg(i + 1), "rt::OptionButton", QRect(360, optionTops[i], 615, 615))
                    .in("Frame2")
                    .caption(letters[i])
                    .font(sans, 18));
        }
        const int imageTops[4] = {840, 2280, 3840, 5400};
        for (int i = 0; i < 4; ++i) {
            window.controls.push_back(
                Control(QStringLiteral("Img_var_%1").arg(i + 1), "rt::ImageBox", QRect(1560, imageTops[i], 7455, 975))
                    .in("Frame2")
                    .sizedByPicture());
        }
        window.controls.insert(window.controls.end(),
                               {
                                   Control("cmb_Next", "rt::PictureButton", QRect(13200, 360, 855, 1455))
                                       .caption(QString())
                                       .tip(QStringLiteral("Следующий вопрос"))
                                       .showing(":/assets/arrow_up.bmp"),
                                   Control("cmb_Previos", "rt::PictureButton", QRect(13200, 1920, 855, 1455))
                                       .caption(QString())
                                       .tip(QStringLiteral("Предыдущий вопрос"))
                                       .showing(":/assets/arrow_down.bmp"),
                                   Control("cmb_OK", "rt::PictureButton", QRect(10080, 3840, 1815, 1575))
                                       .caption(QString())
                                       .tip(QStringLiteral("Принять ответ"))
                                       .showing(":/assets/tick.bmp"),
                                   Control("cmb_Cancel", "rt::PictureButton", QRect(12000, 3840, 1815, 1575))
                                       .caption(QString())
                                       .tip(QStringLiteral("Закончить тест"))
                                       .showing(":/assets/cross.bmp"),
                                   Control("Image1", "rt::ImageBox", QRect(10080, 5640, 3735, 4905))
                                       .stretched()
                                       .showing(":/assets/axes.bmp"),
                               });
        return window;
    }();
    return table;
}

QImage asset(const char* name) { return QImage(QStringLiteral(":/assets/") + QLatin1String(name)); }

// Bits per pixel of a BMP file, from its header.
int bmpBitCount(const char* name)
{
    QFile file(QStringLiteral(":/assets/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    return quint8(head[28]) | quint8(head[29]) << 8;
}

struct Run {
    int first;
    int last;
    int length() const { return last - first + 1; }
    double centre() const { return (first + last) / 2.0; }
};

// The runs of pixels of one colour along a row or a column.
QList<Run> runs(const QImage& image, QRgb colour, int index, bool alongRow)
{
    QList<Run> found;
    const int count = alongRow ? image.width() : image.height();
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = alongRow ? image.pixel(i, index) : image.pixel(index, i);
        if ((pixel & 0xffffff) != (colour & 0xffffff))
            continue;
        if (!found.isEmpty() && found.back().last == i - 1)
            found.back().last = i;
        else
            found.append({i, i});
    }
    return found;
}

QList<Run> rowRuns(const QImage& image, QRgb colour, int y) { return runs(image, colour, y, true); }
QList<Run> columnRuns(const QImage& image, QRgb colour, int x) { return runs(image, colour, x, false); }

// The smallest rectangle holding every pixel of the colour.
QRect extent(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool is(const QImage& image, int x, int y, QRgb colour)
{
    return (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
}

// Whether a pixel of the colour lies within `reach` pixels of x,y.
bool near(const QImage& image, int x, int y, QRgb colour, int reach = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.rect().contains(x + dx, y + dy) && is(image, x + dx, y + dy, colour))
                return true;
    return false;
}

// A straight line fitted through the centres of a stroke's runs: y = a + b x.
struct Fit {
    double a;
    double b;
    double at(double x) const { return a + b * x; }
};

Fit fit(const QList<QPointF>& points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF& p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    const double n = points.size();
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {(sy - b * sx) / n, b};
}

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kPureGreen = qRgb(0, 255, 0);
const QRgb kDarkGreen = qRgb(0, 128, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

} // namespace

class TestQuestionWindow : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void designTime();
    void window();
    void buttonFaces_data();
    void buttonFaces();
    void cross();
    void tick();
    void arrows();
    void arrowsCentred();
    void axes();
};

void TestQuestionWindow::controls_data() { layout::addControlRows(questionWindow()); }

// Each control once the start button has brought the window up with
// question 1; the five test boxes have the size of their pictures by then.
void TestQuestionWindow::controls()
{
    QFETCH(int, row);
    StartedTest test;
    QVERIFY(frm_main->Visible());
    const QStringList faults =
        layout::checkControl(&*frm_main, questionWindow(), questionWindow().controls[size_t(row)]);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The window as its design builds it, before Load puts question 1 into it:
// the design caption of the question frame, the five test boxes empty at
// their design sizes.
void TestQuestionWindow::designTime()
{
    ProgramHarness program;
    FrmMain design;
    const QStringList faults = layout::checkControls(&design, questionWindow(), layout::Stage::Design);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(program.picturesLoaded.isEmpty());
}

void TestQuestionWindow::window()
{
    StartedTest test;
    const QStringList faults = layout::checkWindow(&*frm_main, questionWindow());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(test.program.messages.empty());
}

void TestQuestionWindow::buttonFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("tick") << "tick.bmp";
    QTest::newRow("cross") << "cross.bmp";
}

// The tick and the cross: 24-bit, 121 x 106, a light beige field with a thin
// raised edge drawn into the picture.
void TestQuestionWindow::buttonFaces()
{
    QFETCH(QString, name);
    const QByteArray file = name.toLatin1();
    QCOMPARE(bmpBitCount(file.constData()), 24);
    const QImage face = asset(file.constData());
    QCOMPARE(face.size(), QSize(121, 106));

    const QColor field(236, 233, 216), pale(241, 239, 226), grey(172, 168, 153), darkGrey(113, 111, 100);
    QCOMPARE(face.pixelColor(10, 60), field);
    // White outermost along the top and the left, pale inside it.
    for (int x : {5, 60, 115}) {
        QCOMPARE(face.pixelColor(x, 0), QColor(Qt::white));
        QCOMPARE(face.pixelColor(x, 1), pale);
    }
    for (int y : {5, 50, 100}) {
        QCOMPARE(face.pixelColor(0, y), QColor(Qt::white));
        QCOMPARE(face.pixelColor(1, y), pale);
    }
    // Grey along the right and the bottom, dark grey below the bottom one.
    for (int y : {5, 50, 100})
        QCOMPARE(face.pixelColor(120, y), grey);
    for (int x : {5, 60, 115}) {
        QCOMPARE(face.pixelColor(x, 104), grey);
        QCOMPARE(face.pixelColor(x, 105), darkGrey);
    }
}

// A red X of two strokes about 10 pixels thick, filling about columns 24 to
// 110 and rows 7 to 96.
void TestQuestionWindow::cross()
{
    const QImage cross = asset("cross.bmp");
    const QRect red = extent(cross, kRed);
    QVERIFY2(qAbs(red.left() - 24) <= 2 && qAbs(red.right() - 110) <= 2 && qAbs(red.top() - 7) <= 2
                 && qAbs(red.bottom() - 96) <= 2,
             qPrintable(QStringLiteral("red from %1,%2 to %3,%4")
                            .arg(red.left())
                            .arg(red.top())
                            .arg(red.right())
                            .arg(red.bottom())));
    // The strokes cross in the middle and leave the middle of each side free.
    const QPoint middle = red.center();
    QVERIFY(is(cross, middle.x(), middle.y(), kRed));
    QVERIFY(!is(cross, red.left() + 4, middle.y(), kRed));
    QVERIFY(!is(cross, red.right() - 4, middle.y(), kRed));
    QVERIFY(!is(cross, middle.x(), red.top() + 4, kRed));
    QVERIFY(!is(cross, middle.x(), red.bottom() - 4, kRed));
    // One stroke runs from near the top-left corner to near the bottom-right,
    // the other from near the top-right to near the bottom-left.
    const QList<Run> top = rowRuns(cross, kRed, red.top()), bottom = rowRuns(cross, kRed, red.bottom());
    QCOMPARE(top.size(), 2);
    QCOMPARE(bottom.size(), 2);
    QVERIFY(top[0].first <= red.left() + 2 && top[1].last >= red.right() - 2);
    QVERIFY(bottom[0].first <= red.left() + 2 && bottom[1].last >= red.right() - 2);
    const QList<Run> upper = rowRuns(cross, kRed, red.top() + 15);
    QCOMPARE(upper.size(), 2);
    QVERIFY(upper[0].first > top[0].first); // the left stroke moves right going down
    QVERIFY(upper[1].last < top[1].last); // the right one moves left

    // Thickness across a stroke: its run along a row times the cosine of its
    // slant.
    const double dx = red.width() - top[0].length(), dy = red.height();
    const double across = upper[0].length() * dy / std::hypot(dx, dy);
    QVERIFY2(across >= 8 && across <= 12, qPrintable(QString::number(across)));
}

// A green check mark: a short stroke from about 36,42 down to the point at
// about 61,97 and a long one from there up to about 100,5, about 10 pixels
// thick.
void TestQuestionWindow::tick()
{
    const QImage tick = asset("tick.bmp");
    for (const QPoint& point : {QPoint(36, 42), QPoint(61, 97), QPoint(100, 5), QPoint(48, 70), QPoint(80, 51)})
        QVERIFY2(near(tick, point.x(), point.y(), kPureGreen, 2),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
    const QRect green = extent(tick, kPureGreen);
    QVERIFY2(qAbs(green.top() - 5) <= 2 && qAbs(green.bottom() - 97) <= 2,
             qPrintable(QStringLiteral("rows %1 to %2").arg(green.top()).arg(green.bottom())));
    // The point at the bottom, the long stroke's end at the top right.
    const QList<Run> lowest = rowRuns(tick, kPureGreen, green.bottom());
    QCOMPARE(lowest.size(), 1);
    QVERIFY(qAbs(lowest[0].centre() - 61) <= 2);
    const QList<Run> highest = rowRuns(tick, kPureGreen, green.top());
    QCOMPARE(highest.size(), 1);
    QVERIFY(qAbs(highest[0].centre() - 100) <= 2);
    // Free of green: left of the point, right of the point, between the arms.
    for (const QPoint& point : {QPoint(36, 90), QPoint(100, 90), QPoint(50, 20)})
        QVERIFY2(!is(tick, point.x(), point.y(), kPureGreen),
                 qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));

    // Thickness across each stroke, from a row that crosses it alone.
    struct Stroke {
        int row;
        int index; // which run of that row
        double dx, dy;
    } strokes[] = {{60, 0, 61 - 36, 97 - 42}, {30, 0, 100 - 61, 97 - 5}};
    for (const Stroke& stroke : strokes) {
        const QList<Run> row = rowRuns(tick, kPureGreen, stroke.row);
        QVERIFY(row.size() > stroke.index);
        const double across = row[stroke.index].length() * stroke.dy / std::hypot(stroke.dx, stroke.dy);
        QVERIFY2(across >= 8 && across <= 12, qPrintable(QStringLiteral("row %1: %2").arg(stroke.row).arg(across)));
    }
}

// Two equal red arrowheads on a white 16 x 16 square, 7 rows each: 3 wide
// over the two tip rows, then 5, then 7 over two rows, then 9 over two; the
// figure fills rows 1 to 14 and is 9 pixels wide. The downward arrow is the
// upward one upside down.
void TestQuestionWindow::arrows()
{
    const QImage up = asset("arrow_up.bmp");
    const QImage down = asset("arrow_down.bmp");
    QCOMPARE(bmpBitCount("arrow_up.bmp"), 24);
    QCOMPARE(bmpBitCount("arrow_down.bmp"), 24);
    QCOMPARE(up.size(), QSize(16, 16));
    QCOMPARE(down.size(), QSize(16, 16));

    const int head[7] = {3, 3, 5, 7, 7, 9, 9};
    QList<int> widths, expected;
    QList<double> centres;
    for (int y = 0; y < 16; ++y) {
        const QList<Run> red = rowRuns(up, kRed, y);
        QVERIFY2(red.size() <= 1, qPrintable(QStringLiteral("row %1").arg(y)));
        widths << (red.isEmpty() ? 0 : red[0].length());
        if (!red.isEmpty())
            centres << red[0].centre();
        expected << (y >= 1 && y <= 14 ? head[(y - 1) % 7] : 0);
        // Nothing but white and red.
        for (int x = 0; x < 16; ++x)
            QVERIFY(is(up, x, y, kRed) || is(up, x, y, kWhite));
    }
    QCOMPARE(widths, expected);
    for (double centre : centres)
        QCOMPARE(centre, centres.front()); // one axis: each row centred on it
    QCOMPARE(extent(up, kRed).width(), 9);

    QCOMPARE(down.convertToFormat(QImage::Format_RGB32),
             up.mirrored(false, true).convertToFormat(QImage::Format_RGB32));
}

// Each arrow sits in the middle of its button's face.
void TestQuestionWindow::arrowsCentred()
{
    StartedTest test;
    for (QPushButton* button :
         {static_cast<QPushButton*>(frm_main->cmb_Next), static_cast<QPushButton*>(frm_main->cmb_Previos)}) {
        const QImage face = button->grab().toImage();
        const QRect red = extent(face, kRed);
        QVERIFY2(red.size() == QSize(9, 14), qPrintable(button->objectName()));
        const QPointF offset = QRectF(red).center() - QRectF(face.rect()).center();
        QVERIFY2(
            qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
            qPrintable(QStringLiteral("%1 off by %2,%3").arg(button->objectName()).arg(offset.x()).arg(offset.y())));
    }
}

// Two black axes one pixel thick crossing at 200,100, each ending in a filled
// arrowhead with its letter; a red line about 3 pixels thick through the
// crossing from about 27,176 to 373,22; a green one about 4 pixels thick from
// about 113,177 to 230,22, cutting the vertical axis above the crossing and
// the horizontal one left of it, meeting the red line below and left of it.
void TestQuestionWindow::axes()
{
    QCOMPARE(bmpBitCount("axes.bmp"), 24);
    const QImage axes = asset("axes.bmp");
    QCOMPARE(axes.size(), QSize(400, 199));
    QVERIFY(is(axes, 5, 5, kWhite));

    // The horizontal axis: row 100, one pixel thick, from column 13.
    QVERIFY(!is(axes, 12, 100, kBlack));
    for (int x : {13, 50, 120, 250, 350}) {
        QVERIFY2(is(axes, x, 100, kBlack), qPrintable(QString::number(x)));
        QVERIFY(!is(axes, x, 99, kBlack) && !is(axes, x, 101, kBlack));
    }
    // The vertical axis: column 200, from row 190 up.
    QVERIFY(!is(axes, 200, 191, kBlack));
    for (int y : {190, 150, 120, 80, 40}) {
        QVERIFY2(is(axes, 200, y, kBlack), qPrintable(QString::number(y)));
        QVERIFY(!is(axes, 199, y, kBlack) && !is(axes, 201, y, kBlack));
    }
    // Filled arrowheads, widening back from their tips.
    const QList<Run> row100 = rowRuns(axes, kBlack, 100);
    const int xTip = row100.back().last;
    QVERIFY(xTip > 380);
    QCOMPARE(columnRuns(axes, kBlack, xTip).size(), 1);
    QVERIFY(columnRuns(axes, kBlack, xTip).front().length() <= 2);
    const QList<Run> xBase = columnRuns(axes, kBlack, xTip - 8);
    QVERIFY(!xBase.isEmpty());
    QVERIFY(std::any_of(xBase.begin(), xBase.end(), [](const Run& run) { return run.first <= 97 && run.last >= 103; }));
    const int yTip = columnRuns(axes, kBlack, 200).front().first;
    QVERIFY(yTip < 20);
    QVERIFY(rowRuns(axes, kBlack, yTip).front().length() <= 2);
    const QList<Run> yBase = rowRuns(axes, kBlack, yTip + 8);
    QVERIFY(
        std::any_of(yBase.begin(), yBase.end(), [](const Run& run) { return run.first <= 197 && run.last >= 203; }));
    // The letters: X above the horizontal arrowhead, Y right of the vertical.
    QVERIFY(!extent(axes.copy(xTip - 15, 70, 16, 25), kBlack).isEmpty());
    QVERIFY(!extent(axes.copy(205, 0, 20, 25), kBlack).isEmpty());

    // The red line: thickness and course, fitted through the centres of its
    // runs down columns clear of the other lines.
    QList<QPointF> red;
    for (int x = 35; x <= 365; x += 10) {
        if (x > 135 && x < 185)
            continue; // where the green line crosses it
        const QList<Run> column = columnRuns(axes, kRed, x);
        QVERIFY2(column.size() == 1, qPrintable(QString::number(x)));
        red << QPointF(x, column[0].centre());
        if (x == 300) {
            const double across = column[0].length() * std::cos(std::atan(154.0 / 346.0));
            QVERIFY2(across >= 2 && across <= 4, qPrintable(QString::number(across)));
        }
    }
    const Fit redLine = fit(red);
    QVERIFY2(qAbs(redLine.at(200) - 100) <= 1, qPrintable(QString::number(redLine.at(200))));
    QVERIFY2(qAbs(redLine.at(27) - 176) <= 2, qPrintable(QString::number(redLine.at(27))));
    QVERIFY2(qAbs(redLine.at(373) - 22) <= 2, qPrintable(QString::number(redLine.at(373))));
    QVERIFY(near(axes, 27, 176, kRed, 2) && near(axes, 373, 22, kRed, 2));

    // The green line, fitted as x over y: it is steep.
    QList<QPointF> green;
    for (int y = 30; y <= 170; y += 10) {
        if (y > 100 && y < 135)
            continue; // where the red line crosses it
        const QList<Run> row = rowRuns(axes, kDarkGreen, y);
        QVERIFY2(row.size() == 1, qPrintable(QString::number(y)));
        green << QPointF(y, row[0].centre());
        if (y == 40) {
            const double across = row[0].length() * std::sin(std::atan2(155.0, 117.0));
            QVERIFY2(across >= 3 && across <= 5, qPrintable(QString::number(across)));
        }
    }
    const Fit greenLine = fit(green); // x = a + b y
    QVERIFY2(qAbs(greenLine.at(177) - 113) <= 2, qPrintable(QString::number(greenLine.at(177))));
    QVERIFY2(qAbs(greenLine.at(22) - 230) <= 2, qPrintable(QString::number(greenLine.at(22))));
    QVERIFY(near(axes, 113, 177, kDarkGreen, 2) && near(axes, 230, 22, kDarkGreen, 2));
    // Where it cuts the axes, and where it meets the red line.
    QVERIFY(greenLine.at(100) < 200);
    const double cutsVertical = (200 - greenLine.a) / greenLine.b;
    QVERIFY2(cutsVertical < 100, qPrintable(QString::number(cutsVertical)));
    // Red: y = a + b x; green: x = c + d y.
    const double y = (redLine.a + redLine.b * greenLine.a) / (1 - redLine.b * greenLine.b);
    const double x = greenLine.at(y);
    QVERIFY2(x < 200 && y > 100, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

QTEST_MAIN(TestQuestionWindow)
#include "test_question_window.moc"
