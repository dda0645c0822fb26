#pragma once

#include <QApplication>

namespace tq {

// The program's QApplication: an exception that escapes an event handler stops here, in
// the framework's handler of unhandled exceptions, instead of unwinding through Qt.
class RuntimeApplication : public QApplication {
    Q_OBJECT

public:
    RuntimeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tq
