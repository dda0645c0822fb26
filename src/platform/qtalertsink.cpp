#include "platform/qtalertsink.h"

#include <QApplication>
#include <QMessageBox>

namespace tq {

void QtAlertSink::msgBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtAlertSink::beep() {
    QApplication::beep();
}

} // namespace tq
