#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace rt {
class Form;
}

// A window's layout written down as a table, and the checks that hold a live
// window against it. Each check gives one line per property that differs,
// naming the window, the control and the property, with what it is and what
// it should be; an empty list means the window matches its table.
namespace layout {

// A font as the windows were designed with it: its family and its size in
// points, regular weight, upright, neither underlined nor struck out.
struct Font {
    QString family;
    double points;
};

// One line of a Line control array; its index is also its place among the
// lines of the array from the back, as the array is made in index order.
struct Line {
    int index;
    QColor color; // BorderColor
    int width; // BorderWidth, in pixels
};

enum class Border { None, Sunken };

// One control. Places and sizes are in twips, left,top within the container
// and width x height; for a line, X1,Y as left,top and X2 - X1 as width.
// Made as Control(name, kind, twips) and completed with the setters below.
struct Control {
    Control(QString name, QString kind, QRect twips) : name(std::move(name)), kind(std::move(kind)), twips(twips) { }
    // A line of a Line control array, from X1 to X2 at Y.
    static Control makeLine(const QString& name, int index, int x1, int x2, int y, const QColor& color, int width);

    Control& in(const QString& name)
    {
        container = name;
        return *this;
    }
    Control& caption(const QString& shown)
    {
        text = shown;
        return *this;
    }
    Control& designCaption(const QString& design)
    {
        designText = design;
        return *this;
    }
    Control& tip(const QString& text)
    {
        toolTip = text;
        return *this;
    }
    Control& font(const QString& family, double points)
    {
        designFont = Font{family, points};
        return *this;
    }
    Control& back(const QColor& colour)
    {
        backColor = colour;
        return *this;
    }
    Control& fore(const QColor& colour)
    {
        foreColor = colour;
        return *this;
    }
    Control& centred()
    {
        alignment = Qt::AlignHCenter;
        return *this;
    }
    Control& sunken()
    {
        border = Border::Sunken;
        return *this;
    }
    Control& onOneLine()
    {
        oneLine = true;
        return *this;
    }
    Control& stretched()
    {
        stretch = true;
        return *this;
    }
    Control& sizedByPicture()
    {
        takesPictureSize = true;
        return *this;
    }
    Control& showing(const QString& resource)
    {
        picture = resource;
        return *this;
    }

    QString name;
    // The control's class, as its meta-object names it ("rt::Label").
    QString kind;
    QRect twips;
    // objectName of the container; empty for the window's client area.
    QString container;
    // The caption or text the window shows; nullopt for a control that shows
    // none (image boxes, lines, the icon box).
    std::optional<QString> text;
    // The caption before the window's Load replaces it, where it does.
    std::optional<QString> designText;
    QString toolTip;
    // nullopt: the font the control inherits from the platform, none of its
    // own.
    std::optional<Font> designFont;
    // BackColor and ForeColor; nullopt: the platform's colours.
    std::optional<QColor> backColor;
    std::optional<QColor> foreColor;
    // Labels: how the text is set within the box, always from the top.
    Qt::Alignment alignment = Qt::AlignLeft;
    // Labels and the icon box.
    Border border = Border::None;
    // Labels whose text must stand on one line in their box.
    bool oneLine = false;
    // Image boxes.
    bool stretch = false;
    // An image box with Stretch off that takes the size of the picture it is
    // given (keeping its top-left corner); its design size holds only until
    // then.
    bool takesPictureSize = false;
    // The picture carried with the window (a resource path); empty for none.
    // Not checked for boxes that take the size of their picture once the
    // window shows them.
    QString picture;
    std::optional<Line> line;
};

struct MenuItem {
    QString name;
    QString caption;
};

struct Menu {
    QString name;
    QString caption;
    std::vector<MenuItem> items;
};

struct Window {
    QString name;
    QString title;
    QSize clientTwips;
    // The window's own BackColor; nullopt: the platform's.
    std::optional<QColor> background;
    std::vector<Menu> menus;
    // The buttons that Enter and Esc press; empty: none.
    QString defaultButton;
    QString cancelButton;
    // The controls that take the keyboard focus, in tab order, from the one
    // that has it when the window opens.
    QStringList tabOrder;
    std::vector<Control> controls;
};

// The window as the pupil sees it, or as its design builds it before Load
// runs (a window constructed directly, not through its global instance).
enum class Stage { Shown, Design };

// The control of the given row, its place, size, texts, font, colours and
// settings.
QStringList checkControl(const rt::Form* window, const Window& table, const Control& row, Stage stage = Stage::Shown);

// Every control of the table, one after another.
QStringList checkControls(const rt::Form* window, const Window& table, Stage stage = Stage::Shown);

// The window itself: title, client size, background, menu, no control that
// the table lacks, default and cancel buttons, and the focus with its tab
// order. Enter and Esc are pressed last, on the control that has the focus
// when the window opens: a window whose default or cancel button closes it
// is closed by this check.
QStringList checkWindow(rt::Form* window, const Window& table);

// A Qt Test data column "row" with one row per control of the table, named
// after the control.
void addControlRows(const Window& table);

// The name of a table row: the control's name, with its index for a line.
QString rowName(const Control& row);

// Pixels for twips, as the windows place their controls.
QRect pixels(const QRect& twips);

// Pixels for a font size in points, at the 96 dots per inch the windows
// were laid out for.
int pixelSize(double points);

} // namespace layout
