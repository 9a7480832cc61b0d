#pragma once

#include <QObject>
#include <QStringList>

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
