#pragma once

#include <QColor>
#include <QWidget>

// A horizontal line drawn on its container, as a Line control draws it: from
// X1 to X2 at Y (twips), BorderWidth pixels thick downwards from Y, the end
// point itself left out. It takes no clicks and no focus; a line made later
// lies in front of one made earlier.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(int index, QWidget* container, int x1, int x2, int y, const QColor& borderColor,
                int borderWidth);

    // The place of the line in its control array.
    int Index() const { return index_; }
    QColor BorderColor() const { return color_; }
    int BorderWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QColor color_;
    int width_;
};
