#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

namespace tq {

// The about box: the program's icon, name and version, and a link to the maker's web
// page that turns red under the pointer and opens the page in the system's browser.
class AboutBox : public Window {
    Q_OBJECT

public:
    AboutBox() = default;
    static AboutBox* instance() { return windowInstance<AboutBox>(); }

    // The address of the maker's web page: the link's text and the page it opens.  The
    // setting "WebPageAddress" of the program's settings replaces the default when it is
    // a web address (IsWebAddress); any other value is ignored.
    static QString WebPageAddress();
    static QString DefaultWebPageAddress() { return QStringLiteral("www.termoquill.com"); }
    static QString VersionText() { return QStringLiteral("Version 5.0"); }

    void PushButton1_Action();
    void StaticText2_MouseExit();
    void StaticText2_MouseEnter();
    void StaticText2_MouseUp(int x, int y);
    bool StaticText2_MouseDown(int x, int y);

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
