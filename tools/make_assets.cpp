// make_assets: draws the pictures that the windows carry (the question
// window and the About window) and writes them into the directory given as
// the first argument:
//
//   tick.bmp, cross.bmp        121 x 106, 24-bit: the tick and cross buttons
//   arrow_up.bmp, arrow_down.bmp 16 x 16, 24-bit: the red double arrows
//   axes.bmp                   400 x 199, 24-bit: two straight lines on axes
//   about_icon.ico             32 x 32, 16 colours (4 bpp) with an AND mask
//
// Everything is set pixel by pixel, without antialiasing, so that the output
// does not depend on fonts, on the paint engine or on the Qt version. The
// 24-bit BMP files and the ICO file are written byte by byte here as well.
//
// The program is not run by the build; the generated files are committed in
// assets/. Regenerate them with:  make_assets <repo>/assets

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// --- Writing files ---------------------------------------------------------

void putU16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void putU32(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    if (f.write(data) != data.size()) {
        std::fprintf(stderr, "make_assets: short write on %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// An uncompressed 24-bit BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, rows
// bottom-up, each padded to a multiple of four bytes). 2835 pixels per metre
// is 72 dots per inch.
QByteArray bmp24(const QImage& img)
{
    const int w = img.width();
    const int h = img.height();
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(h);
    const quint32 offset = 14 + 40;

    QByteArray out;
    out.reserve(int(offset + pixelBytes));
    // BITMAPFILEHEADER
    out.append("BM", 2);
    putU32(out, offset + pixelBytes); // bfSize
    putU16(out, 0); // bfReserved1
    putU16(out, 0); // bfReserved2
    putU32(out, offset); // bfOffBits
    // BITMAPINFOHEADER
    putU32(out, 40); // biSize
    putU32(out, quint32(w)); // biWidth
    putU32(out, quint32(h)); // biHeight (positive: bottom-up)
    putU16(out, 1); // biPlanes
    putU16(out, 24); // biBitCount
    putU32(out, 0); // biCompression = BI_RGB
    putU32(out, pixelBytes); // biSizeImage
    putU32(out, 2835); // biXPelsPerMeter
    putU32(out, 2835); // biYPelsPerMeter
    putU32(out, 0); // biClrUsed
    putU32(out, 0); // biClrImportant
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad)
            out.append('\0');
    }
    return out;
}

// --- Drawing helpers ---------------------------------------------------------

QImage canvas(int w, int h, QRgb fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void setPx(QImage& img, int x, int y, QRgb c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c);
}

void hLine(QImage& img, int x0, int x1, int y, QRgb c)
{
    for (int x = x0; x <= x1; ++x)
        setPx(img, x, y, c);
}

void vLine(QImage& img, int x, int y0, int y1, QRgb c)
{
    for (int y = y0; y <= y1; ++y)
        setPx(img, x, y, c);
}

// A straight stroke of the given thickness from a to b with flat ends: every
// pixel whose centre lies within thickness/2 of the segment (measured across
// it) and between the two ends (measured along it).
void thickLine(QImage& img, QPointF a, QPointF b, double thickness, QRgb c)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    const double ux = dx / len;
    const double uy = dy / len;
    const double half = thickness / 2.0;
    const int x0 = int(std::floor(std::min(a.x(), b.x()) - half - 1));
    const int x1 = int(std::ceil(std::max(a.x(), b.x()) + half + 1));
    const int y0 = int(std::floor(std::min(a.y(), b.y()) - half - 1));
    const int y1 = int(std::ceil(std::max(a.y(), b.y()) + half + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double px = x - a.x();
            const double py = y - a.y();
            const double along = px * ux + py * uy;
            const double across = std::abs(-px * uy + py * ux);
            if (along >= 0.0 && along <= len && across <= half)
                setPx(img, x, y, c);
        }
    }
}

// Fill of a polygon (pixel-centre rule, even-odd), no antialiasing. The
// vertices are in pixel coordinates; pixel (x, y) has its centre at x, y.
void fillPolygon(QImage& img, const std::vector<QPointF>& poly, QRgb c)
{
    double minY = poly[0].y(), maxY = poly[0].y();
    for (const QPointF& p : poly) {
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        std::vector<double> xs;
        for (size_t i = 0; i < poly.size(); ++i) {
            const QPointF p = poly[i];
            const QPointF q = poly[(i + 1) % poly.size()];
            if ((p.y() <= y && q.y() > y) || (q.y() <= y && p.y() > y))
                xs.push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int xa = int(std::ceil(xs[i] - 1e-9));
            const int xb = int(std::floor(xs[i + 1] + 1e-9));
            hLine(img, xa, xb, y, c);
        }
    }
}

// A one-pixel line from a to b (Bresenham), both ends included.
void line1(QImage& img, int x0, int y0, int x1, int y1, QRgb c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        setPx(img, x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void outlinePolygon(QImage& img, const std::vector<QPoint>& poly, QRgb c)
{
    for (size_t i = 0; i < poly.size(); ++i) {
        const QPoint p = poly[i];
        const QPoint q = poly[(i + 1) % poly.size()];
        line1(img, p.x(), p.y(), q.x(), q.y(), c);
    }
}

// A filled and outlined polygon with integer vertices.
void shape(QImage& img, const std::vector<QPoint>& poly, QRgb fill, QRgb outline)
{
    std::vector<QPointF> f;
    for (const QPoint& p : poly)
        f.emplace_back(p);
    fillPolygon(img, f, fill);
    outlinePolygon(img, poly, outline);
}

// A glyph given as rows of '#' (set) and '.' (clear), top-left at x, y.
template <size_t N>
void glyph(QImage& img, int x, int y, const std::array<const char*, N>& rows, QRgb c)
{
    for (size_t r = 0; r < N; ++r)
        for (int i = 0; rows[r][i] != '\0'; ++i)
            if (rows[r][i] == '#')
                setPx(img, x + i, y + int(r), c);
}

// --- The button face of the tick and the cross ---------------------------------

constexpr int kFaceW = 121;
constexpr int kFaceH = 106;

const QRgb kField = qRgb(236, 233, 216);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPale = qRgb(241, 239, 226);
const QRgb kGrey = qRgb(172, 168, 153);
const QRgb kDarkGrey = qRgb(113, 111, 100);

// The beige field with its thin raised edge: white outermost and pale inside
// it along the top and the left; grey along the right and the bottom, and a
// dark grey line below the bottom grey one (the last row).
QImage buttonFace()
{
    QImage img = canvas(kFaceW, kFaceH, kField);
    const int right = kFaceW - 1; // 120: the grey right line
    const int bottom = kFaceH - 1; // 105: the dark grey line
    const int grey = bottom - 1; // 104: the grey bottom line
    hLine(img, 0, right - 1, 0, kWhite);
    vLine(img, 0, 0, grey - 1, kWhite);
    hLine(img, 1, right - 2, 1, kPale);
    vLine(img, 1, 1, grey - 2, kPale);
    vLine(img, right, 0, grey, kGrey);
    hLine(img, 0, right, grey, kGrey);
    hLine(img, 0, right, bottom, kDarkGrey);
    return img;
}

// The red X: two strokes with flat (horizontal) ends, about 10 pixels thick,
// together filling columns 24 to 110 and rows 7 to 96. Each stroke covers 13
// pixels of every row it crosses; at its slope that is about 10 pixels across.
QImage drawCross()
{
    QImage img = buttonFace();
    const QRgb red = qRgb(255, 0, 0);
    const int top = 7, bottom = 96, left = 24, right = 110, width = 13;
    const int travel = (right - left + 1) - width; // 74 columns over 89 rows
    for (int y = top; y <= bottom; ++y) {
        const int offset = int(std::lround(double(travel) * (y - top) / (bottom - top)));
        const int a = left + offset; // stroke from top-left to bottom-right
        hLine(img, a, a + width - 1, y, red);
        const int b = right - offset; // stroke from top-right to bottom-left
        hLine(img, b - width + 1, b, y, red);
    }
    return img;
}

// The green tick: a short stroke from about 36,42 down to the point at about
// 61,97 and a long stroke from there up to about 100,5. Each stroke covers 11
// pixels of every row it crosses (about 10 across at its slope), centred on
// its centre line, with flat ends; the point is flat along row 97.
QImage drawTick()
{
    QImage img = buttonFace();
    const QRgb green = qRgb(0, 255, 0);
    const int half = 5; // 11 pixels per row
    auto band = [&](double xTop, int yTop, double xBottom, int yBottom) {
        for (int y = yTop; y <= yBottom; ++y) {
            const double t = double(y - yTop) / double(yBottom - yTop);
            const int cx = int(std::lround(xTop + (xBottom - xTop) * t));
            hLine(img, cx - half, cx + half, y, green);
        }
    };
    band(36, 42, 61, 97); // short stroke
    band(100, 5, 61, 97); // long stroke
    return img;
}

// --- The double arrows ----------------------------------------------------------

// Upward double arrow: on white, two equal red arrowheads, tips up, each 7
// rows tall (3, 3, 5, 7, 7, 9, 9 pixels wide), filling rows 1 to 14, 9 pixels
// wide in columns 3 to 11 (centre column 7).
QImage drawArrow(bool up)
{
    QImage img = canvas(16, 16, kWhite);
    const QRgb red = qRgb(255, 0, 0);
    const int widths[7] = {3, 3, 5, 7, 7, 9, 9};
    const int centre = 7;
    for (int head = 0; head < 2; ++head) {
        for (int r = 0; r < 7; ++r) {
            const int rowUp = 1 + 7 * head + r;
            const int y = up ? rowUp : 15 - rowUp;
            const int half = widths[r] / 2;
            hLine(img, centre - half, centre + half, y, red);
        }
    }
    return img;
}

// --- The drawing of two straight lines on X and Y axes -------------------------

QImage drawAxes()
{
    QImage img = canvas(400, 199, kWhite);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 128, 0);
    const int ox = 200, oy = 100; // the crossing of the axes

    // Horizontal axis: column 13 to the tip of its arrowhead at column 392.
    const int xTip = 392;
    hLine(img, 13, xTip, oy, black);
    // Filled arrowhead pointing right: 10 columns long, 1,1,3,3,...,9,9 high.
    for (int i = 0; i < 10; ++i)
        vLine(img, xTip - i, oy - i / 2, oy + i / 2, black);

    // Vertical axis: row 190 up to the tip of its arrowhead at row 7.
    const int yTip = 7;
    vLine(img, ox, yTip, 190, black);
    for (int i = 0; i < 10; ++i)
        hLine(img, ox - i / 2, ox + i / 2, yTip + i, black);

    // Small letters: X above the horizontal arrowhead, Y right of the vertical.
    // clang-format off: the letters as they are drawn, a row a line
    const std::array<const char*, 9> letterX = {
        "#.....#", "#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#", "#.....#",
    };
    const std::array<const char*, 9> letterY = {
        "#.....#", "#.....#", ".#...#.", "..#.#..", "...#...", "...#...", "...#...", "...#...", "...#...",
    };
    // clang-format on
    glyph(img, xTip - 8, oy - 16, letterX, black);
    glyph(img, ox + 9, yTip, letterY, black);

    // The red line, about 3 pixels thick, through the crossing: from about
    // 27,176 to about 373,22 (the centre line passes within half a pixel of
    // 200,100).
    thickLine(img, QPointF(27, 176), QPointF(373, 22), 3.0, red);
    // The green line, about 4 pixels thick, from about 113,177 to 230,22.
    thickLine(img, QPointF(113, 177), QPointF(230, 22), 4.0, green);
    return img;
}

// --- The About icon -------------------------------------------------------------

// The standard 16-colour palette, in the order of the Windows 16-colour icons.
const std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A white box (light grey on its right side) seen slightly from above and
// the right, its yellow lid hinged on the left edge of the opening and flipped
// open to the left, a green block rising above the box out of its opening, a
// magenta block standing in front of it at the lower left, and a dark grey
// shadow at its lower right. Drawn back to front with black outlines; the
// key colour (not in the palette) marks the transparent pixels.
const QRgb kClear = qRgb(1, 2, 3);

QImage drawIconPixels()
{
    QImage img = canvas(32, 32, kClear);
    const QRgb black = kPalette[0];
    const QRgb darkGreen = kPalette[2];
    const QRgb darkYellow = kPalette[3];
    const QRgb darkMagenta = kPalette[5];
    const QRgb lightGrey = kPalette[7];
    const QRgb darkGrey = kPalette[8];
    const QRgb green = kPalette[10];
    const QRgb yellow = kPalette[11];
    const QRgb magenta = kPalette[13];
    const QRgb white = kPalette[15];

    // Box geometry: front face 9..22 x 15..28, depth offset (+6, -4).
    // Shadow: the box's silhouette moved 3 right and 3 down.
    shape(img, {{12, 18}, {18, 14}, {31, 14}, {31, 27}, {27, 31}, {12, 31}}, darkGrey, darkGrey);

    // Inside of the box, seen through its opening.
    shape(img, {{9, 15}, {15, 11}, {28, 11}, {22, 15}}, darkGrey, black);

    // Green block above the box, rising out of its opening.
    shape(img, {{13, 6}, {20, 6}, {20, 13}, {13, 13}}, green, black); // front
    shape(img, {{13, 6}, {16, 3}, {23, 3}, {20, 6}}, green, black); // top
    shape(img, {{20, 6}, {23, 3}, {23, 10}, {20, 13}}, darkGreen, black); // side

    // The box: front face white, right side light grey.
    shape(img, {{9, 15}, {22, 15}, {22, 28}, {9, 28}}, white, black);
    shape(img, {{22, 15}, {28, 11}, {28, 24}, {22, 28}}, lightGrey, black);

    // The lid, hinged on the left edge of the opening and flipped open to the
    // left, its yellow inside towards the viewer and its rim in dark yellow.
    shape(img, {{9, 15}, {15, 11}, {8, 4}, {2, 8}}, yellow, black);
    line1(img, 3, 9, 9, 15, darkYellow);
    line1(img, 3, 8, 8, 5, darkYellow);

    // Magenta block standing in front of the box, at its lower left.
    shape(img, {{4, 23}, {7, 20}, {14, 20}, {11, 23}}, magenta, black); // top
    shape(img, {{11, 23}, {14, 20}, {14, 27}, {11, 30}}, darkMagenta, black); // side
    shape(img, {{4, 23}, {11, 23}, {11, 30}, {4, 30}}, magenta, black); // front
    return img;
}

int paletteIndex(QRgb c)
{
    for (int i = 0; i < 16; ++i)
        if ((kPalette[i] & 0xffffff) == (c & 0xffffff))
            return i;
    return -1;
}

// A one-image ICO file: ICONDIR, one ICONDIRENTRY, then the image as a
// BITMAPINFOHEADER (height doubled for the XOR and AND parts), the 16-entry
// palette, the 4-bit XOR bitmap and the 1-bit AND mask, both bottom-up.
// Transparent pixels have AND bit 1 and XOR colour 0 (black).
bool iconBytes(const QImage& img, QByteArray& out)
{
    const int w = 32, h = 32;
    const int xorRow = ((w * 4 + 31) / 32) * 4; // 16 bytes
    const int andRow = ((w * 1 + 31) / 32) * 4; // 4 bytes
    const quint32 xorBytes = quint32(xorRow * h);
    const quint32 andBytes = quint32(andRow * h);
    const quint32 imageBytes = 40 + 16 * 4 + xorBytes + andBytes; // 744

    out.clear();
    // ICONDIR
    putU16(out, 0); // reserved
    putU16(out, 1); // type: icon
    putU16(out, 1); // one image
    // ICONDIRENTRY
    out.append(char(w));
    out.append(char(h));
    out.append(char(16)); // colours
    out.append(char(0)); // reserved
    putU16(out, 1); // planes
    putU16(out, 4); // bits per pixel
    putU32(out, imageBytes);
    putU32(out, 6 + 16); // offset of the image
    // BITMAPINFOHEADER
    putU32(out, 40);
    putU32(out, quint32(w));
    putU32(out, quint32(2 * h));
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0); // BI_RGB
    putU32(out, xorBytes + andBytes);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    // Palette (blue, green, red, reserved)
    for (QRgb c : kPalette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    // XOR bitmap, 4 bits per pixel, high nibble first.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; x += 2) {
            int nib[2];
            for (int k = 0; k < 2; ++k) {
                const QRgb c = img.pixel(x + k, y);
                if ((c & 0xffffff) == (kClear & 0xffffff)) {
                    nib[k] = 0;
                } else {
                    nib[k] = paletteIndex(c);
                    if (nib[k] < 0) {
                        std::fprintf(stderr, "make_assets: icon pixel %d,%d not in the palette\n", x + k, y);
                        return false;
                    }
                }
            }
            out.append(char((nib[0] << 4) | nib[1]));
        }
    }
    // AND mask, 1 bit per pixel, most significant bit first; 1 = transparent.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; x += 8) {
            int byte = 0;
            for (int k = 0; k < 8; ++k)
                if ((img.pixel(x + k, y) & 0xffffff) == (kClear & 0xffffff))
                    byte |= 0x80 >> k;
            out.append(char(byte));
        }
    }
    return out.size() == int(6 + 16 + imageBytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    ok &= writeFile(dir.filePath("tick.bmp"), bmp24(drawTick()));
    ok &= writeFile(dir.filePath("cross.bmp"), bmp24(drawCross()));
    ok &= writeFile(dir.filePath("arrow_up.bmp"), bmp24(drawArrow(true)));
    ok &= writeFile(dir.filePath("arrow_down.bmp"), bmp24(drawArrow(false)));
    ok &= writeFile(dir.filePath("axes.bmp"), bmp24(drawAxes()));
    QByteArray ico;
    if (iconBytes(drawIconPixels(), ico))
        ok &= writeFile(dir.filePath("about_icon.ico"), ico);
    else
        ok = false;
    return ok ? 0 : 1;
}
