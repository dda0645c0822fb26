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

namespace {

// The page `address` names; an empty QUrl when it names none.  The address may come from
// a settings file; the browser launcher would open any scheme it is given, so only web
// pages go through.
QUrl webUrl(const QString& address) {
    const QString text = address.trimmed();
    for (const char32_t c : text.toUcs4()) {
        if (!QChar::isPrint(c))
            return {};
    }
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

} // namespace

bool IsWebAddress(const QString& address) { return !webUrl(address).isEmpty(); }

void ShowURL(const QString& address) {
    const QUrl url = webUrl(address);
    if (url.isEmpty())
        return;
    urlOpener().open(url.toString(QUrl::FullyEncoded));
}

} // namespace tq
