#include "platform/modalwatch.h"

#include <QApplication>
#include <QWidget>

namespace tq {

namespace {

// The entry points in the call to their dialog: more than one when a dialog's own
// handling opens another.
int& scopesHeld() {
    static int held = 0;
    return held;
}

} // namespace

ModalWatch::Scope::Scope() {
    ++scopesHeld();
}

ModalWatch::Scope::~Scope() {
    if (--scopesHeld() == 0) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QCoreApplication::postEvent(app, new QEvent(EndedEventType()));
    }
}

bool ModalWatch::Open() {
    if (DialogCalled())
        return true;
    // Without the widgets' application (a run with no windows at all) nothing is on screen.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QApplication::activeModalWidget();
}

bool ModalWatch::DialogCalled() {
    return scopesHeld() > 0;
}

QEvent::Type ModalWatch::EndedEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace tq
