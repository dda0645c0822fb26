#include "platform/urlopener.h"

#include "platform/desktopurlopener.h"

#include <QUrl>

namespace tq {

namespace {

UrlOpener*& current() {
    static UrlOpener* opener = nullptr;
    return opener;
}

} // namespace

UrlOpener& urlOpener() {
    static DesktopUrlOpener real;
    UrlOpener* opener = current();
    return opener ? *opener : real;
}

ScopedUrlOpener::ScopedUrlOpener(UrlOpener& opener) : m_previous(current()) {
    current() = &opener;
}

ScopedUrlOpener::~ScopedUrlOpener() {
    current() = m_previous;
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
