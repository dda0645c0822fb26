#pragma once

#include <QString>

namespace tq {

// Where ShowURL sends a web address.  The program hands it to the system's web browser;
// a test installs a recorder so that no browser starts.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& address) = 0;
};

// The opener in force (never null).
UrlOpener& urlOpener();
// The opener installed in place of the system's browser (not owned); null: none.
UrlOpener*& installedUrlOpener();

// Whether `address` names a web page: an http or https address with a host
// ("www.example.com" read as http), blanks at either end aside, and no control or
// other unprintable character anywhere.  A local file, another program's scheme or an
// address without a host is none.
bool IsWebAddress(const QString& address);

// Opens a web page in the system's browser.  Only web addresses (IsWebAddress) are passed
// on: anything else is not opened.  Whether the browser manages to show the page is not
// reported.
void ShowURL(const QString& address);

} // namespace tq
