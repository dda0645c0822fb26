/*
 * Parses the address in strict mode and passes it to the desktop's URL handler.
 */
#include "platform/desktopurlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tq {

void DesktopUrlOpener::open(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace tq
