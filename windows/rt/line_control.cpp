/*
 * Turns twip coordinates into the geometry of a child widget and fills that whole widget with one
 * colour.
 */
#include "windows/rt/line_control.h"

#include "windows/rt/controls.h"

#include <QPainter>

#include <algorithm>

namespace rt {

LineControl::LineControl(QWidget* container, int x1, int x2, int y, const QColor& borderColor, int borderWidth)
    : QWidget(container), color_(borderColor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = tw(std::min(x1, x2));
    const int right = tw(std::max(x1, x2));
    // Equal end points give width 0; a borderWidth of 0 still gives height 1.
    setGeometry(left, tw(y), std::max(0, right - left), std::max(1, borderWidth));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

} // namespace rt
