#include "platform/urlopener.h"

#include "platform/desktopurlopener.h"

#include <QUrl>

namespace tq {

UrlOpener*& installedUrlOpener() {
    static UrlOpener* opener = nullptr;
    return opener;
}

UrlOpener& urlOpener() {
    static DesktopUrlOpener real;
    UrlOpener* opener = installedUrlOpener();
    return opener ? *opener : real;
}

void ShowURL(const QString& address) {
    // The address may come from a settings file; the browser launcher would open any
    // scheme it is given, so only web pages go through.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    urlOpener().open(url.toString(QUrl::FullyEncoded));
}

} // namespace tq
