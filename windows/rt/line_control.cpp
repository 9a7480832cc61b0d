#include "windows/rt/line_control.h"

#include "windows/rt/controls.h"

#include <QPainter>

#include <algorithm>

LineControl::LineControl(QWidget* container, int x1, int x2, int y, const QColor& borderColor, int borderWidth)
    : QWidget(container)
    , color_(borderColor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = rt::Tw(std::min(x1, x2));
    const int right = rt::Tw(std::max(x1, x2));
    setGeometry(left, rt::Tw(y), std::max(0, right - left), std::max(1, borderWidth));
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}
