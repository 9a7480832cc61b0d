#pragma once

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace rt {

// Window geometry is designed in twips; 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int tw(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Places a control at left,top within its container with the given size, all
// in twips.
void placeTwips(QWidget* control, int left, int top, int width, int height);

// The installed font that stands in for a family the windows were designed
// with (the same metrics): Liberation Sans for MS Sans Serif, Liberation Mono
// for Courier New. Any other family is its own stand-in.
QString standInFamily(const QString& designFamily);

// A font of the given design family (asked for by its stand-in's name, which
// spares the font system a search for a family that is not installed) and
// size in points, regular weight. Sizes are turned into pixels at 96 dots per
// inch, the resolution the windows were laid out for.
QFont designFont(const QString& family, double points);

// An option button. Option buttons in one container exclude each other: a
// click, or setValue(true), selects one and clears the others;
// setValue(false) clears that one alone and selects no other.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* container);

    bool Value() const { return isChecked(); }
    void setValue(bool value);

protected:
    void nextCheckState() override;

private:
    void clearOthers();
};

// An image box. With Stretch off it takes the size of the picture it is
// given and keeps its top-left corner; with Stretch on the picture is scaled
// to fill the box.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* container) : QWidget(container) { }

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    const QPixmap& Picture() const;
    void setPicture(const QPixmap& picture);
    // The same for a picture compiled into the program (a resource path),
    // read only when the box is painted or its picture asked for: a window
    // that is built hidden does not decode it. A box with Stretch off needs
    // the picture's size and reads it at once.
    void setResourcePicture(const QString& path);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QPixmap picture_;
    mutable QString pendingPicture_;
    bool stretch_ = false;
    bool pressed_ = false;
};

// A frame: a bordered box with its caption on the border.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* container) : QGroupBox(caption, container) { }
    QString Caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

// A plain label: no border, no automatic sizing; its caption is shown as it
// is written, never read as markup.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* container);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

// A command button that shows a picture alone, centred on its face.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap& picture, QWidget* container);
};

// Gives a control (or a menu, or a menu item) the name it is found by and
// hands it back.
template <class Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Names a control and places it within its container (twips); with a font,
// sets that too. Hands the control back.
template <class Control>
Control* placed(Control* control, const char* name, int left, int top, int width, int height)
{
    placeTwips(named(control, name), left, top, width, height);
    return control;
}
template <class Control>
Control* placed(Control* control, const char* name, int left, int top, int width, int height, const QFont& font)
{
    placed(control, name, left, top, width, height)->setFont(font);
    return control;
}

// A label named and placed within its container (twips), with the given
// font or the one it inherits.
Label* makeLabel(const char* name, const QString& caption, QWidget* container, int left, int top, int width,
                 int height);
Label* makeLabel(const char* name, const QString& caption, QWidget* container, int left, int top, int width, int height,
                 const QFont& font);

} // namespace rt
