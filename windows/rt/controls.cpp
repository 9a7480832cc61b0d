/*
 * Implements the controls the windows are built from, along with the conversion of design units to
 * pixels. Positions come in twips and font sizes in points, and both end up as whole pixels.
 * Option buttons clear their siblings through the toggled signal, and image boxes may hold just a
 * resource path until Picture() is called, which painting does too.
 */
#include "windows/rt/controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace rt {

void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    // tw adds 7 before dividing by 15, which rounds to the nearest pixel: 100 twips give 107 / 15
    // = 7, and 97 give 104 / 15 = 6.
    control->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

QString standInFamily(const QString& designFamily)
{
    if (designFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (designFamily.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return designFamily;
}

QFont designFont(const QString& family, double points)
{
    QFont font(standInFamily(family));
    // 18 points become 18 * 96 / 72 = 24 pixels, whatever the screen's resolution. fitCaption
    // relies on pixelSize(), which is -1 for a font sized in points.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

OptionButton::OptionButton(const QString& caption, QWidget* container) : QRadioButton(caption, container)
{
    // Qt's own exclusivity refuses to clear a checked button; ours does not.
    setAutoExclusive(false);
    // Listening to toggled rather than clicked makes setValue(true) clear the siblings too. A
    // sibling being cleared emits toggled(false), which is ignored here, so the calls do not go
    // round in circles.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            clearOthers();
    });
}

void OptionButton::setValue(bool value) { setChecked(value); }

void OptionButton::nextCheckState()
{
    // A click selects; it never clears a selected option button.
    setChecked(true);
}

void OptionButton::clearOthers()
{
    QWidget* container = parentWidget();
    if (!container)
        return;
    // The search stops at direct children, so option buttons inside a nested frame form a group of
    // their own.
    const auto siblings = container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    for (OptionButton* other : siblings) {
        if (other != this)
            other->setChecked(false);
    }
}

void ImageBox::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

const QPixmap& ImageBox::Picture() const
{
    if (!pendingPicture_.isNull()) {
        picture_ = QPixmap(pendingPicture_);
        // The path is cleared even if loading failed, so a bad path is tried once and not again at
        // every repaint.
        pendingPicture_.clear();
    }
    return picture_;
}

void ImageBox::setResourcePicture(const QString& path)
{
    if (!stretch_) {
        setPicture(QPixmap(path));
        return;
    }
    picture_ = QPixmap();
    pendingPicture_ = path;
    update();
}

void ImageBox::setPicture(const QPixmap& picture)
{
    // A path still waiting from setResourcePicture would otherwise be loaded by the next Picture()
    // call and replace this picture.
    pendingPicture_.clear();
    picture_ = picture;
    // The box is sized in logical pixels: a 200 by 100 picture with a pixel ratio of 2 makes it
    // 100 by 50. A null picture leaves the size alone.
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size() / picture_.devicePixelRatio());
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    const QPixmap& picture = Picture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    } else {
        painter.drawPixmap(0, 0, picture);
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is reset before clicked is emitted, so a handler finds the box ready for a new
    // press. Qt sends the release here even when the pointer has left the box, hence the rect()
    // test below.
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Label::Label(const QString& caption, QWidget* container) : QLabel(caption, container)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(true);
}

Label* makeLabel(const char* name, const QString& caption, QWidget* container, int left, int top, int width, int height)
{
    return placed(new Label(caption, container), name, left, top, width, height);
}

Label* makeLabel(const char* name, const QString& caption, QWidget* container, int left, int top, int width, int height,
                 const QFont& font)
{
    return placed(new Label(caption, container), name, left, top, width, height, font);
}

PictureButton::PictureButton(const QPixmap& picture, QWidget* container) : QPushButton(container)
{
    setIcon(QIcon(picture));
    // Without this the style's default icon size would apply and could shrink the picture.
    setIconSize(picture.size());
}

} // namespace rt
