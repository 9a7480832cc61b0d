// make_sample: writes the bundled sample test (variant 1) into a directory.
//
//   make_sample <output-directory>
//
// Produces the 50 pictures of variant 1, named as the program looks them up,
// and the answer-key file v1.txt:
//   в1_1.jpg .. в1_10.jpg                 question pictures (at most 830 x 180 px)
//   в1_n_а.jpg, в1_n_б.jpg, в1_n_в.jpg, в1_n_г.jpg
//                                         answer pictures (at most 497 x 65 px)
//   v1.txt                                ten right answer numbers, one a line
//
// The prefix letter в and the suffix letters а б в г are Cyrillic (U+0432,
// U+0430..U+0433); the key file's name has the Latin v.
//
// The content is a seventh-grade algebra test. Text between '$' signs is a
// formula: Latin letters are set in italic serif, everything else in upright
// serif, and "^x" or "^{...}" makes a superscript in a smaller, raised font.
// Text outside '$' is set in a sans-serif font.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// Size limits (pixels): Img_Question sits at 120,480 twips in the 12735 x 3255
// twips question frame, the answer boxes are 7455 x 975 twips; 15 twips = 1 px.
constexpr int kQuestionMaxWidth = 830;
constexpr int kQuestionMaxHeight = 180;
constexpr int kAnswerMaxWidth = 497;
constexpr int kAnswerMaxHeight = 65;

// Every answer picture has the same size, so the four clickable areas line up.
constexpr int kAnswerWidth = 460;
constexpr int kAnswerHeight = 58;

constexpr int kQuestionWidth = kQuestionMaxWidth;
constexpr int kPadX = 14;
constexpr int kPadY = 10;

constexpr int kQuestionPixelSize = 26;
constexpr qreal kQuestionMathScale = 1.12;
constexpr int kAnswerPixelSize = 30;
constexpr int kJpegQuality = 90;

const QColor kInk(0x1a, 0x1a, 0x2e);

struct Question {
    QStringList lines; // lines of the question text (rich markup)
    QStringList system; // equations of a system, drawn under a brace
    QString answers[4]; // answers А, Б, В, Г in display order
    int right; // number (1..4) of the right answer
};

// The test. The right answer of every question was checked by hand and with
// a computer algebra system; every wrong answer differs from the right one.
const std::vector<Question>& questions()
{
    // clang-format off: two answers a line
    static const std::vector<Question> q = {
        // 7x − 3y − 2x + 5y = 5x + 2y
        {{QStringLiteral(u"1. Приведите подобные слагаемые: $7x − 3y − 2x + 5y$")},
         {},
         {QStringLiteral(u"$5x − 2y$"), QStringLiteral(u"$9x + 2y$"), QStringLiteral(u"$5x + 2y$"),
          QStringLiteral(u"$5x − 8y$")},
         3},
        // (2a³)² · a⁴ = 4a⁶ · a⁴ = 4a¹⁰
        {{QStringLiteral(u"2. Упростите выражение: $(2a^3)^2 · a^4$")},
         {},
         {QStringLiteral(u"$4a^{10}$"), QStringLiteral(u"$2a^{10}$"), QStringLiteral(u"$4a^9$"),
          QStringLiteral(u"$4a^{24}$")},
         1},
        // (2x − 1)(x + 4) = 2x² + 8x − x − 4 = 2x² + 7x − 4
        {{QStringLiteral(u"3. Выполните умножение многочленов: $(2x − 1)(x + 4)$")},
         {},
         {QStringLiteral(u"$2x^2 − 4$"), QStringLiteral(u"$2x^2 + 9x − 4$"), QStringLiteral(u"$2x^2 + 7x + 4$"),
          QStringLiteral(u"$2x^2 + 7x − 4$")},
         4},
        // (2a − 3b)² = 4a² − 12ab + 9b²
        {{QStringLiteral(u"4. Преобразуйте в многочлен: $(2a − 3b)^2$")},
         {},
         {QStringLiteral(u"$4a^2 − 9b^2$"), QStringLiteral(u"$4a^2 − 12ab + 9b^2$"),
          QStringLiteral(u"$4a^2 − 6ab + 9b^2$"), QStringLiteral(u"$4a^2 + 9b^2$")},
         2},
        // 5x − 10 = 3x + 4, 2x = 14, x = 7
        {{QStringLiteral(u"5. Решите уравнение: $5(x − 2) = 3x + 4$")},
         {},
         {QStringLiteral(u"$x = 7$"), QStringLiteral(u"$x = 3$"), QStringLiteral(u"$x = −7$"),
          QStringLiteral(u"$x = 1,75$")},
         1},
        // b = y(0) = −2, k = (4 − (−2)) / (3 − 0) = 2
        {{QStringLiteral(u"6. График линейной функции $y = kx + b$ проходит через точки"),
          QStringLiteral(u"$A(0; −2)$ и $B(3; 4)$. Задайте эту функцию формулой.")},
         {},
         {QStringLiteral(u"$y = −2x − 2$"), QStringLiteral(u"$y = 0,5x − 2$"), QStringLiteral(u"$y = 2x + 4$"),
          QStringLiteral(u"$y = 2x − 2$")},
         4},
        // ax − ay + 5x − 5y = a(x − y) + 5(x − y) = (x − y)(a + 5)
        {{QStringLiteral(u"7. Разложите на множители: $ax − ay + 5x − 5y$")},
         {},
         {QStringLiteral(u"$(x + y)(a − 5)$"), QStringLiteral(u"$(x − y)(a + 5)$"), QStringLiteral(u"$(x − y)(a − 5)$"),
          QStringLiteral(u"$(a − y)(x + 5)$")},
         2},
        // y = 3x − 7, 2x + 9x − 21 = 1, x = 2, y = −1
        {{QStringLiteral(u"8. Решите систему уравнений:")},
         {QStringLiteral(u"$3x − y = 7,$"), QStringLiteral(u"$2x + 3y = 1.$")},
         {QStringLiteral(u"$(−1; 2)$"), QStringLiteral(u"$(2; 1)$"), QStringLiteral(u"$(2; −1)$"),
          QStringLiteral(u"$(3; 2)$")},
         3},
        // x³ − 9x = x(x² − 9) = x(x − 3)(x + 3)
        {{QStringLiteral(u"9. Разложите на множители: $x^3 − 9x$")},
         {},
         {QStringLiteral(u"$x(x − 3)^2$"), QStringLiteral(u"$x^2(x − 9)$"), QStringLiteral(u"$x(x − 9)(x + 9)$"),
          QStringLiteral(u"$x(x − 3)(x + 3)$")},
         4},
        // (a + 4)² − a(a + 8) = a² + 8a + 16 − a² − 8a = 16 for every a
        {{QStringLiteral(u"10. Найдите значение выражения $(a + 4)^2 − a(a + 8)$"), QStringLiteral(u"при $a = −3,7.$")},
         {},
         {QStringLiteral(u"$16$"), QStringLiteral(u"$45,6$"), QStringLiteral(u"$−13,6$"), QStringLiteral(u"$13,69$")},
         1},
    };
    // clang-format on
    return q;
}

// ---------------------------------------------------------------------------
// A tiny formula setter.

struct Run {
    QString text;
    QFont font;
    qreal rise = 0; // upward shift of the baseline, pixels
    qreal gapBefore = 0;
};

QFont makeFont(const QString& family, int pixelSize, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

bool isLatinLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Splits one line of markup into runs of one font each.
// Formulas are set mathScale times larger than the sans-serif text, as the
// serif face looks smaller than the sans-serif one at the same size.
std::vector<Run> layoutRuns(const QString& markup, int textPixelSize, qreal mathScale)
{
    const QFont sans = makeFont(QStringLiteral("Liberation Sans"), textPixelSize, false);
    const int pixelSize = qRound(textPixelSize * mathScale);
    const int supSize = qRound(pixelSize * 0.62);
    const qreal supRise = pixelSize * 0.42;

    std::vector<Run> runs;
    auto append = [&runs, pixelSize](QChar c, const QFont& font, qreal rise) {
        if (!runs.empty() && runs.back().font == font && runs.back().rise == rise) {
            runs.back().text += c;
            return;
        }
        Run r;
        r.text = c;
        r.font = font;
        r.rise = rise;
        // Leave a little room between an italic letter and a superscript
        // or a closing bracket, so that the slanted glyph does not touch it.
        if (!runs.empty() && runs.back().font.italic() && !font.italic())
            r.gapBefore = pixelSize * 0.06;
        // Likewise between a superscript and what follows it on the baseline.
        if (!runs.empty() && runs.back().rise > 0 && rise == 0)
            r.gapBefore = pixelSize * 0.05;
        runs.push_back(r);
    };
    auto mathChar = [&](QChar c, int size, qreal rise) {
        const bool italic = isLatinLetter(c);
        append(c, makeFont(QStringLiteral("Liberation Serif"), size, italic), rise);
    };

    bool math = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if (c == u'$') {
            math = !math;
            continue;
        }
        if (!math) {
            append(c, sans, 0);
            continue;
        }
        if (c == u'^') {
            ++i;
            if (i < markup.size() && markup.at(i) == u'{') {
                for (++i; i < markup.size() && markup.at(i) != u'}'; ++i)
                    mathChar(markup.at(i), supSize, supRise);
            } else if (i < markup.size()) {
                mathChar(markup.at(i), supSize, supRise);
            }
            continue;
        }
        mathChar(c, pixelSize, 0);
    }
    if (math)
        qFatal("unbalanced '$' in: %s", qPrintable(markup));
    return runs;
}

qreal runsWidth(const std::vector<Run>& runs)
{
    qreal w = 0;
    for (const Run& r : runs)
        w += r.gapBefore + QFontMetricsF(r.font).horizontalAdvance(r.text);
    return w;
}

// Draws the runs with their common baseline at (x, baseline); returns the width.
qreal drawRuns(QPainter& p, const std::vector<Run>& runs, qreal x, qreal baseline)
{
    const qreal x0 = x;
    for (const Run& r : runs) {
        x += r.gapBefore;
        p.setFont(r.font);
        p.drawText(QPointF(x, baseline - r.rise), r.text);
        x += QFontMetricsF(r.font).horizontalAdvance(r.text);
    }
    return x - x0;
}

// A left curly brace spanning top..bottom, its tip pointing left at x.
void drawBrace(QPainter& p, qreal x, qreal top, qreal bottom, qreal width)
{
    const qreal mid = (top + bottom) / 2;
    const qreal xr = x + width; // the two ends
    const qreal xm = x + width / 2; // the vertical strokes
    QPainterPath path;
    path.moveTo(xr, top);
    path.quadTo(xm, top, xm, top + width);
    path.lineTo(xm, mid - width / 2);
    path.quadTo(xm, mid, x, mid);
    path.quadTo(xm, mid, xm, mid + width / 2);
    path.lineTo(xm, bottom - width);
    path.quadTo(xm, bottom, xr, bottom);
    QPen pen(kInk, 2.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void preparePainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(kInk);
}

QImage renderQuestion(const Question& q, int number)
{
    const int px = kQuestionPixelSize;
    const qreal lineStep = px * 1.45;
    const QFontMetricsF sansMetrics(makeFont(QStringLiteral("Liberation Sans"), px, false));

    std::vector<std::vector<Run>> lines;
    for (const QString& l : q.lines)
        lines.push_back(layoutRuns(l, px, kQuestionMathScale));
    std::vector<std::vector<Run>> system;
    for (const QString& l : q.system)
        system.push_back(layoutRuns(l, px, kQuestionMathScale));

    const qreal braceWidth = px * 0.45;
    const qreal systemIndent = px * 1.6;
    const qreal systemGap = px * 0.35; // brace to equations

    // Height: the text lines, then the system's lines.
    qreal height = kPadY + sansMetrics.ascent();
    height += lineStep * (lines.size() - 1);
    if (!system.empty())
        height += px * 0.35 + lineStep * system.size();
    height += sansMetrics.descent() + kPadY;
    const int h = qMax(56, qCeil(height));
    if (h > kQuestionMaxHeight)
        qFatal("question %d: picture %d px high, more than %d", number, h, kQuestionMaxHeight);

    QImage img(kQuestionWidth, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    preparePainter(p);

    // Centre the block vertically in the picture.
    qreal baseline = (h - (height - 2 * kPadY)) / 2 + sansMetrics.ascent();
    for (const auto& runs : lines) {
        const qreal w = runsWidth(runs);
        if (kPadX + w > kQuestionWidth - kPadX)
            qFatal("question %d: line %.0f px wide does not fit", number, w);
        p.setPen(kInk);
        drawRuns(p, runs, kPadX, baseline);
        baseline += lineStep;
    }
    if (!system.empty()) {
        baseline += px * 0.35 - lineStep;
        const qreal top = baseline + lineStep - sansMetrics.ascent() * 0.95;
        for (const auto& runs : system) {
            baseline += lineStep;
            p.setPen(kInk);
            drawRuns(p, runs, kPadX + systemIndent + braceWidth + systemGap, baseline);
        }
        const qreal bottom = baseline + sansMetrics.descent() * 0.9;
        drawBrace(p, kPadX + systemIndent, top, bottom, braceWidth);
    }
    p.end();
    return img;
}

QImage renderAnswer(const QString& markup, int number, int answer)
{
    const int px = kAnswerPixelSize;
    const std::vector<Run> runs = layoutRuns(markup, px, 1.0);
    const QFontMetricsF serif(makeFont(QStringLiteral("Liberation Serif"), px, false));
    const qreal w = runsWidth(runs);
    if (kPadX + w > kAnswerWidth - kPadX)
        qFatal("question %d, answer %d: %.0f px wide does not fit", number, answer, w);

    QImage img(kAnswerWidth, kAnswerHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    preparePainter(p);
    // Centre the digits' height (cap height) vertically.
    const qreal baseline = (kAnswerHeight + serif.capHeight()) / 2;
    drawRuns(p, runs, kPadX, baseline);
    p.end();
    return img;
}

bool saveJpeg(const QImage& img, const QString& path)
{
    if (!img.save(path, "JPG", kJpegQuality)) {
        std::fprintf(stderr, "make_sample: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void checkFonts()
{
    for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
        const QFontInfo info(makeFont(QString::fromLatin1(family), 20, false));
        if (info.family() != QLatin1String(family))
            std::fprintf(stderr, "make_sample: warning: font \"%s\" not found, using \"%s\"\n", family,
                         qPrintable(info.family()));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed: render with the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_sample <output-directory>\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_sample: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    checkFonts();

    // Picture names: prefix "в1", "_", n, [answer suffix], ".jpg".
    const QString prefix = QString(QChar(0x0432)) + QLatin1Char('1');
    const QChar suffixLetters[4] = {QChar(0x0430), QChar(0x0431), QChar(0x0432), QChar(0x0433)};

    const auto& qs = questions();
    if (qs.size() != 10)
        qFatal("the test must have ten questions");

    QString key;
    bool ok = true;
    for (int n = 1; n <= 10; ++n) {
        const Question& q = qs[n - 1];
        if (q.right < 1 || q.right > 4)
            qFatal("question %d: right answer %d out of range", n, q.right);
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (q.answers[i] == q.answers[j])
                    qFatal("question %d: answers %d and %d are the same", n, i + 1, j + 1);

        const QString base = prefix + QLatin1Char('_') + QString::number(n);
        const QImage qi = renderQuestion(q, n);
        ok = saveJpeg(qi, out.filePath(base + QStringLiteral(".jpg"))) && ok;
        for (int k = 0; k < 4; ++k) {
            const QImage ai = renderAnswer(q.answers[k], n, k + 1);
            if (ai.width() > kAnswerMaxWidth || ai.height() > kAnswerMaxHeight)
                qFatal("answer picture too large");
            const QString name = base + QLatin1Char('_') + suffixLetters[k] + QStringLiteral(".jpg");
            ok = saveJpeg(ai, out.filePath(name)) && ok;
        }
        key += QString::number(q.right) + QLatin1Char('\n');
    }

    // Answer-key file: Latin v, ten numbers, one a line.
    QFile keyFile(out.filePath(QStringLiteral("v1.txt")));
    if (!keyFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || keyFile.write(key.toLatin1()) != key.size()) {
        std::fprintf(stderr, "make_sample: cannot write %s\n", qPrintable(keyFile.fileName()));
        ok = false;
    }
    keyFile.close();

    return ok ? 0 : 1;
}
