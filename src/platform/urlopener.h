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

// Opens a web page in the system's browser.  Only web addresses are passed on (http or
// https, "www.example.com" read as http): anything else, a local file or another
// program's scheme, is not opened.  Whether the browser manages to show the page is not
// reported.
void ShowURL(const QString& address);

} // namespace tq
