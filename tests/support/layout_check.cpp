#include "support/layout_check.h"

#include "windows/rt/controls.h"
#include "windows/rt/form.h"
#include "windows/rt/line_control.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <cmath>
#include <utility>

namespace layout {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString rgb(const QColor& colour)
{
    return QStringLiteral("RGB %1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString placeText(const QPoint& point) { return QStringLiteral("%1,%2").arg(point.x()).arg(point.y()); }

QString sizeText(const QSize& size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// Collects the differences of one window or control.
class Faults {
public:
    explicit Faults(QString subject) : subject_(std::move(subject)) { }

    void add(const QString& property, const QString& is, const QString& should)
    {
        list_ << QStringLiteral("%1 %2: is %3, should be %4").arg(subject_, property, is, should);
    }
    void note(const QString& text) { list_ << subject_ + QLatin1Char(' ') + text; }

    void compareText(const QString& property, const QString& is, const QString& should)
    {
        if (is != should)
            add(property, quoted(is), quoted(should));
    }
    void compareColour(const QString& property, const QColor& is, const QColor& should)
    {
        if (is.rgb() != should.rgb())
            add(property, rgb(is), rgb(should));
    }
    void compareFlag(const QString& property, bool is, bool should)
    {
        if (is != should)
            add(property, is ? QStringLiteral("true") : QStringLiteral("false"),
                should ? QStringLiteral("true") : QStringLiteral("false"));
    }

    QStringList list() const { return list_; }

private:
    QString subject_;
    QStringList list_;
};

// The text a control shows: a label's text, a button's caption, a frame's
// caption.
QString textOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return QString();
}

// The picture a control carries: an image box's picture, a button's icon at
// the size it is shown, a label's pixmap.
QImage pictureOf(const QWidget* control)
{
    QPixmap pixmap;
    if (auto* box = qobject_cast<const rt::ImageBox*>(control))
        pixmap = box->Picture();
    else if (auto* button = qobject_cast<const QAbstractButton*>(control))
        pixmap = button->icon().isNull() ? QPixmap() : button->icon().pixmap(button->iconSize());
    else if (auto* label = qobject_cast<const QLabel*>(control))
        pixmap = label->pixmap();
    return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colour that shows behind a control: a push button's face, or the
// background of the control or of the nearest container that fills its own.
QColor backColorOf(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control))
        return control->palette().color(QPalette::Button);
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().color(widget->backgroundRole());
    }
    return QColor();
}

QColor defaultBackColor(const QWidget* control)
{
    const QPalette palette = QApplication::palette(control);
    return qobject_cast<const QPushButton*>(control) ? palette.color(QPalette::Button)
                                                     : palette.color(QPalette::Window);
}

// Whether the program gives the colour of the role to the control, to one
// of its containers or to the window, rather than leaving it to the
// platform.
bool colourIsSet(const QWidget* control, QPalette::ColorRole role)
{
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (widget->palette().isBrushSet(QPalette::Active, role))
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

// A colour of the table (set by the program, of that value) or, without
// one, the platform's colour, left to the platform.
void checkColour(Faults& faults, const QString& property, const QWidget* control, QPalette::ColorRole role,
                 const QColor& actual, const QColor& platform, const std::optional<QColor>& expected)
{
    const bool set = colourIsSet(control, role);
    if (expected) {
        if (!set || actual.rgb() != expected->rgb())
            faults.add(property, (set ? QString() : QStringLiteral("the platform's ")) + rgb(actual),
                       rgb(*expected) + QStringLiteral(", set by the window"));
    } else if (set || actual.rgb() != platform.rgb()) {
        faults.add(property, (set ? QStringLiteral("set to ") : QString()) + rgb(actual),
                   QStringLiteral("the platform's ") + rgb(platform));
    }
}

QString fontText(const QFont& font)
{
    const QFontInfo info(font);
    return QStringLiteral("%1 %2 px, weight %3").arg(info.family()).arg(info.pixelSize()).arg(font.weight());
}

void checkFont(Faults& faults, const QWidget* control, const std::optional<Font>& font)
{
    const QFont actual = control->font();
    if (!font) {
        const QFont platform = QApplication::font(control);
        if (actual != platform)
            faults.add(QStringLiteral("font"), fontText(actual),
                       QStringLiteral("the platform's own, ") + fontText(platform));
        return;
    }
    const QFontInfo info(actual);
    const QString standIn = rt::standInFamily(font->family);
    if (info.family() != standIn)
        faults.add(QStringLiteral("font family"),
                   info.family() + QStringLiteral(" (asked for ") + actual.family() + QLatin1Char(')'),
                   standIn + QStringLiteral(", standing in for ") + font->family);
    else if (!QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic))
        faults.note(QStringLiteral("font family: ") + info.family() + QStringLiteral(" has no Cyrillic letters"));
    const int pixels = pixelSize(font->points);
    if (info.pixelSize() != pixels)
        faults.add(QStringLiteral("font size"), QStringLiteral("%1 px").arg(info.pixelSize()),
                   QStringLiteral("%1 px (%2 points)").arg(pixels).arg(font->points));
    if (actual.weight() != QFont::Normal)
        faults.add(QStringLiteral("font weight"), QString::number(actual.weight()), QString::number(QFont::Normal));
    faults.compareFlag(QStringLiteral("font italic"), actual.italic(), false);
    faults.compareFlag(QStringLiteral("font underline"), actual.underline(), false);
    faults.compareFlag(QStringLiteral("font strikeout"), actual.strikeOut(), false);
}

QString alignmentText(const Qt::Alignment& alignment)
{
    QStringList parts;
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    parts << (horizontal == Qt::AlignLeft          ? QStringLiteral("left")
                  : horizontal == Qt::AlignHCenter ? QStringLiteral("centred")
                  : horizontal == Qt::AlignRight   ? QStringLiteral("right")
                                                   : QStringLiteral("horizontal 0x%1").arg(int(horizontal), 0, 16));
    const Qt::Alignment vertical = alignment & Qt::AlignVertical_Mask;
    parts << (vertical == Qt::AlignTop ? QStringLiteral("top")
                                       : QStringLiteral("vertical 0x%1").arg(int(vertical), 0, 16));
    return parts.join(QLatin1Char(' '));
}

QWidget* findControl(const rt::Form* window, const Control& row)
{
    if (row.line) {
        // The lines of an array are made in the order of their indexes, so
        // each one's index is its place among them from the back.
        const QWidget* container =
            row.container.isEmpty() ? window->client() : window->findChild<QWidget*>(row.container);
        QList<rt::LineControl*> lines;
        for (QObject* child : container ? container->children() : QObjectList()) {
            if (auto* line = qobject_cast<rt::LineControl*>(child); line && line->objectName() == row.name)
                lines << line;
        }
        return row.line->index < lines.size() ? lines[row.line->index] : nullptr;
    }
    const QList<QWidget*> found = window->findChildren<QWidget*>(row.name);
    return found.size() == 1 ? found.front() : nullptr;
}

// Expected pixel geometry of a line: from X1 to X2 at Y, BorderWidth thick.
QRect linePixels(const Control& row)
{
    const int left = rt::tw(row.twips.left());
    const int right = rt::tw(row.twips.left() + row.twips.width());
    return QRect(left, rt::tw(row.twips.top()), right - left, row.line->width);
}

void checkGeometry(Faults& faults, const QWidget* control, const Control& row, Stage stage)
{
    QRect expected = row.line ? linePixels(row) : pixels(row.twips);
    const QString twips = QStringLiteral(" (%1,%2 %3 x %4 twips)")
                              .arg(row.twips.left())
                              .arg(row.twips.top())
                              .arg(row.twips.width())
                              .arg(row.twips.height());
    QString sizeReason = twips;
    if (row.takesPictureSize && stage == Stage::Shown) {
        const QImage picture = pictureOf(control);
        if (picture.isNull()) {
            faults.note(QStringLiteral("picture: none, should show the question's picture"));
        } else {
            expected.setSize(picture.size());
            sizeReason = QStringLiteral(" (the size of its picture)");
        }
    }
    const QRect actual = control->geometry();
    if (actual.topLeft() != expected.topLeft())
        faults.add(QStringLiteral("place"), placeText(actual.topLeft()) + QStringLiteral(" px"),
                   placeText(expected.topLeft()) + QStringLiteral(" px") + twips);
    if (actual.size() != expected.size())
        faults.add(QStringLiteral("size"), sizeText(actual.size()) + QStringLiteral(" px"),
                   sizeText(expected.size()) + QStringLiteral(" px") + sizeReason);
}

void checkPicture(Faults& faults, const QWidget* control, const Control& row, Stage stage)
{
    if (row.line || (row.takesPictureSize && stage == Stage::Shown))
        return;
    const QImage actual = pictureOf(control);
    if (row.picture.isEmpty()) {
        if (!actual.isNull())
            faults.add(QStringLiteral("picture"), sizeText(actual.size()) + QStringLiteral(" px"),
                       QStringLiteral("none"));
        return;
    }
    const QImage expected = QImage(row.picture).convertToFormat(QImage::Format_ARGB32);
    if (actual != expected)
        faults.add(QStringLiteral("picture"),
                   actual.isNull() ? QStringLiteral("none") : sizeText(actual.size()) + QStringLiteral(" px"),
                   row.picture + QStringLiteral(" (") + sizeText(expected.size()) + QStringLiteral(" px)"));
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->iconSize() != expected.size())
            faults.add(QStringLiteral("picture size on the button"), sizeText(button->iconSize()),
                       sizeText(expected.size()));
    }
}

} // namespace

Control Control::makeLine(const QString& name, int index, int x1, int x2, int y, const QColor& color, int width)
{
    Control row(name, QStringLiteral("rt::LineControl"), QRect(x1, y, x2 - x1, 0));
    row.line = Line{index, color, width};
    return row;
}

QRect pixels(const QRect& twips)
{
    return QRect(rt::tw(twips.left()), rt::tw(twips.top()), rt::tw(twips.width()), rt::tw(twips.height()));
}

int pixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

QString rowName(const Control& row)
{
    return row.line ? QStringLiteral("%1(%2)").arg(row.name).arg(row.line->index) : row.name;
}

void addControlRows(const Window& table)
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < table.controls.size(); ++i)
        QTest::newRow(qPrintable(rowName(table.controls[i]))) << int(i);
}

QStringList checkControl(const rt::Form* window, const Window& table, const Control& row, Stage stage)
{
    Faults faults(table.name + QLatin1Char('.') + rowName(row));
    const QWidget* control = findControl(window, row);
    if (!control) {
        faults.note(QStringLiteral("is missing (or not the only control of that name)"));
        return faults.list();
    }

    if (!control->inherits(row.kind.toLatin1().constData()))
        faults.add(QStringLiteral("kind"), QLatin1String(control->metaObject()->className()), row.kind);
    const QWidget* container = row.container.isEmpty() ? window->client() : window->findChild<QWidget*>(row.container);
    if (control->parentWidget() != container)
        faults.add(QStringLiteral("container"),
                   control->parentWidget() ? control->parentWidget()->objectName() : QStringLiteral("none"),
                   row.container.isEmpty() ? QStringLiteral("the window's client area") : row.container);
    checkGeometry(faults, control, row, stage);
    faults.compareFlag(QStringLiteral("Enabled"), control->isEnabled(), true);
    faults.compareFlag(QStringLiteral("Visible"), !control->isHidden(), true);
    faults.compareText(QStringLiteral("tool tip"), control->toolTip(), row.toolTip);

    if (row.line) {
        // The colour it draws itself in; its BorderWidth is its height.
        const QImage drawn = const_cast<QWidget*>(control)->grab().toImage();
        if (drawn.isNull())
            faults.note(QStringLiteral("BorderColor: draws nothing"));
        else
            faults.compareColour(QStringLiteral("BorderColor"), drawn.pixelColor(0, 0), row.line->color);
        return faults.list();
    }

    const std::optional<QString> text = stage == Stage::Design && row.designText ? row.designText : row.text;
    if (text) {
        faults.compareText(QStringLiteral("caption"), textOf(control), *text);
        checkFont(faults, control, row.designFont);
    }

    if (!qobject_cast<const rt::ImageBox*>(control)) {
        const QPalette::ColorRole backRole =
            qobject_cast<const QPushButton*>(control) ? QPalette::Button : control->backgroundRole();
        checkColour(faults, QStringLiteral("BackColor"), control, backRole, backColorOf(control),
                    defaultBackColor(control), row.backColor);
        const QPalette::ColorRole foreRole = control->foregroundRole();
        checkColour(faults, QStringLiteral("ForeColor"), control, foreRole, control->palette().color(foreRole),
                    QApplication::palette(control).color(foreRole), row.foreColor);
    }

    if (auto* frame = qobject_cast<const QFrame*>(control)) {
        const bool sunken =
            frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0 && frame->frameShadow() == QFrame::Sunken;
        const bool none = frame->frameShape() == QFrame::NoFrame || frame->frameWidth() == 0;
        if (row.border == Border::None && !none)
            faults.add(QStringLiteral("border"), QStringLiteral("%1 px").arg(frame->frameWidth()),
                       QStringLiteral("none"));
        if (row.border == Border::Sunken && !sunken)
            faults.add(QStringLiteral("border"), none ? QStringLiteral("none") : QStringLiteral("not sunken"),
                       QStringLiteral("sunken"));
    }

    if (auto* label = qobject_cast<const QLabel*>(control); label && text) {
        const Qt::Alignment alignment = row.alignment | Qt::AlignTop;
        if (label->alignment() != alignment)
            faults.add(QStringLiteral("alignment"), alignmentText(label->alignment()), alignmentText(alignment));
        faults.compareFlag(QStringLiteral("word wrap"), label->wordWrap(), true);
        if (row.oneLine) {
            const qreal width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
            const int room = label->contentsRect().width();
            if (width > room)
                faults.add(QStringLiteral("text width"), QStringLiteral("%1 px").arg(width),
                           QStringLiteral("at most %1 px, on one line in its box").arg(room));
        }
    }

    if (auto* box = qobject_cast<const rt::ImageBox*>(control))
        faults.compareFlag(QStringLiteral("Stretch"), box->Stretch(), row.stretch);
    if (auto* option = qobject_cast<const rt::OptionButton*>(control))
        faults.compareFlag(QStringLiteral("Value"), option->Value(), false);
    checkPicture(faults, control, row, stage);
    return faults.list();
}

QStringList checkControls(const rt::Form* window, const Window& table, Stage stage)
{
    QStringList faults;
    for (const Control& row : table.controls)
        faults << checkControl(window, table, row, stage);
    return faults;
}

namespace {

void checkMenus(Faults& faults, const rt::Form* window, const std::vector<Menu>& menus)
{
    const QMenuBar* bar = window->findChild<QMenuBar*>();
    const QList<QAction*> tops = bar ? bar->actions() : QList<QAction*>();
    if (int(tops.size()) != int(menus.size())) {
        faults.add(QStringLiteral("menus"), QString::number(tops.size()), QString::number(menus.size()));
        return;
    }
    for (size_t i = 0; i < menus.size(); ++i) {
        const Menu& menu = menus[i];
        QAction* top = tops[int(i)];
        const QMenu* list = top->menu();
        const QString name = list ? list->objectName() : QStringLiteral("(no list)");
        if (name != menu.name)
            faults.add(QStringLiteral("menu %1").arg(i + 1), name, menu.name);
        QList<QAction*> entries{top};
        std::vector<MenuItem> expected{{menu.name, menu.caption}};
        if (list) {
            const QList<QAction*> items = list->actions();
            if (items.size() != int(menu.items.size()))
                faults.add(menu.name + QStringLiteral(" items"), QString::number(items.size()),
                           QString::number(menu.items.size()));
            for (int k = 0; k < items.size() && k < int(menu.items.size()); ++k) {
                entries << items[k];
                expected.push_back(menu.items[size_t(k)]);
            }
        }
        for (int k = 0; k < entries.size(); ++k) {
            QAction* action = entries[k];
            const MenuItem& item = expected[size_t(k)];
            const QString label = k == 0 ? item.name : action->objectName();
            if (k > 0 && action->objectName() != item.name)
                faults.add(menu.name + QStringLiteral(" item %1").arg(k), action->objectName(), item.name);
            faults.compareText(label + QStringLiteral(" caption"), action->text(), item.caption);
            if (!action->shortcut().isEmpty())
                faults.add(label + QStringLiteral(" shortcut"), action->shortcut().toString(), QStringLiteral("none"));
            faults.compareFlag(label + QStringLiteral(" Checked"), action->isCheckable() && action->isChecked(), false);
            faults.compareFlag(label + QStringLiteral(" Enabled"), action->isEnabled(), true);
            faults.compareFlag(label + QStringLiteral(" Visible"), action->isVisible(), true);
        }
    }
}

bool takesFocus(const rt::Form* window, QWidget* widget)
{
    return widget != window && window->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)
        && widget->isEnabled() && widget->isVisibleTo(window);
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

// The control that has the focus when the window opens: the one given it,
// or else the first along the focus chain, as the window system picks it.
QWidget* firstFocus(const rt::Form* window)
{
    QWidget* focus = window->focusWidget();
    if (focus && takesFocus(window, focus))
        return focus;
    QWidget* widget = window->nextInFocusChain();
    for (int guard = 0; widget && widget != window && guard < 10000; ++guard) {
        if (takesFocus(window, widget))
            return widget;
        widget = widget->nextInFocusChain();
    }
    return nullptr;
}

// The names of the buttons that one press of the key clicks.
QStringList pressedBy(rt::Form* window, QWidget* target, Qt::Key key)
{
    QStringList pressed;
    QObject context;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QObject::connect(button, &QAbstractButton::clicked, &context,
                         [&pressed, button] { pressed << nameOf(button); });
    }
    QTest::keyClick(target, key);
    return pressed;
}

} // namespace

QStringList checkWindow(rt::Form* window, const Window& table)
{
    Faults faults(table.name);
    faults.compareText(QStringLiteral("name"), window->objectName(), table.name);
    faults.compareText(QStringLiteral("title"), window->windowTitle(), table.title);
    const QSize client = pixels(QRect(QPoint(), table.clientTwips)).size();
    if (window->client()->size() != client)
        faults.add(QStringLiteral("client size"), sizeText(window->client()->size()) + QStringLiteral(" px"),
                   sizeText(client) + QStringLiteral(" px (") + sizeText(table.clientTwips)
                       + QStringLiteral(" twips)"));
    const QColor platform = QApplication::palette(window).color(QPalette::Window);
    checkColour(faults, QStringLiteral("BackColor"), window, QPalette::Window,
                window->palette().color(QPalette::Window), platform, table.background);
    faults.compareColour(QStringLiteral("client area's colour"), backColorOf(window->client()),
                         table.background.value_or(platform));
    checkMenus(faults, window, table.menus);

    // Every control of the window is in the table.
    QSet<QString> names;
    for (const Control& row : table.controls)
        names.insert(row.name);
    for (const QWidget* widget : window->client()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.startsWith(QLatin1String("qt_")) && !names.contains(name))
            faults.note(QStringLiteral("holds a control the table lacks: ") + nameOf(widget));
    }

    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        faults.compareFlag(nameOf(button) + QStringLiteral(" Default"), button->isDefault(),
                           button->objectName() == table.defaultButton);
        faults.compareFlag(nameOf(button) + QStringLiteral(" default when focused"), button->autoDefault(), false);
    }

    QStringList order;
    QWidget* first = firstFocus(window);
    if (first) {
        QWidget* widget = first;
        int guard = 0;
        do {
            if (takesFocus(window, widget))
                order << nameOf(widget);
            widget = widget->nextInFocusChain();
        } while (widget && widget != first && ++guard < 10000);
    }
    if (order != table.tabOrder)
        faults.add(QStringLiteral("tab order"), order.join(QStringLiteral(", ")),
                   table.tabOrder.join(QStringLiteral(", ")));

    if (first) {
        const struct {
            Qt::Key key;
            const char* name;
            QString button;
        } keys[] = {{Qt::Key_Return, "Enter", table.defaultButton}, {Qt::Key_Escape, "Esc", table.cancelButton}};
        for (const auto& key : keys) {
            const QStringList pressed = pressedBy(window, first, key.key);
            const QStringList expected = key.button.isEmpty() ? QStringList() : QStringList{key.button};
            if (pressed != expected)
                faults.add(QStringLiteral("button pressed by ") + QLatin1String(key.name),
                           pressed.isEmpty() ? QStringLiteral("none") : pressed.join(QStringLiteral(", ")),
                           expected.isEmpty() ? QStringLiteral("none") : key.button);
        }
    }
    return faults.list();
}

} // namespace layout
