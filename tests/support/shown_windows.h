#pragma once

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QWidget>

// Records the class name of every top-level window that comes on screen
// while it exists.
class ShownWindows : public QObject {
public:
    ShownWindows();
    ~ShownWindows() override;

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The number of windows of the class Window on screen.
template <class Window>
int windowsOnScreen()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}
