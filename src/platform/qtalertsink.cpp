#include "platform/qtalertsink.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace tq {

namespace {

// A platform that shows nothing to anyone (a headless run, as the tests' real programs
// are): no one could press OK in a box there.
bool seenByNoOne() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

void QtAlertSink::msgBox(const QString& text) {
    if (seenByNoOne()) {
        // Written where it can be read, instead of a box that would wait for ever.
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtAlertSink::beep() {
    QApplication::beep();
}

} // namespace tq
