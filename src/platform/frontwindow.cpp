#include "platform/frontwindow.h"

#include "platform/modalwatch.h"

#include <QApplication>
#include <QWidget>

namespace tq {

namespace {

void restoreIfMinimized(QWidget* w) {
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

bool onScreenWindow(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

} // namespace

void FrontWindow::Raise() {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // The windows under the dialog come back from the dock, and only the dialog is
        // lifted: raising one of them would hide the dialog that holds the program.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (onScreenWindow(w))
                restoreIfMinimized(w);
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    // A dialog that is no window of the program's (the desktop's own file dialog) is
    // open: none of the program's windows may be lifted over it.
    if (ModalWatch::DialogCalled())
        return;
    QWidget* work = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!onScreenWindow(w))
            continue;
        restoreIfMinimized(w);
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
