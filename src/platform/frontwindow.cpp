#include "platform/frontwindow.h"

#include <QApplication>
#include <QWidget>

namespace tq {

void FrontWindow::Raise() {
    QWidget* work = QApplication::activeModalWidget();
    if (!work)
        work = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
        if (!work)
            work = w;
    }
    if (work) {
        work->raise();
        work->activateWindow();
    }
}

} // namespace tq
