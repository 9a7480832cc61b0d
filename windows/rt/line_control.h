#pragma once

#include <QColor>
#include <QWidget>

namespace rt {

// A horizontal line drawn on its container, as a Line control draws it: from
// x1 to x2 at y (twips), borderWidth pixels thick downwards from y, the end
// point itself left out. It takes no clicks and no focus; a line made later
// lies in front of one made earlier.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* container, int x1, int x2, int y, const QColor& borderColor, int borderWidth);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace rt
