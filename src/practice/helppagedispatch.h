#pragma once

#include <QString>
#include <functional>

namespace tq {

// Which tutorial page the practice window's Teach Me / Help Me button opens, and the
// openers of the pages that exist.  A lesson page code (Module1.w) names one lesson page;
// code 0 names the first revision page of the topic instead.  A page opens through an
// opener registered under its name (tests watch the button so), else through the page
// engine from its data file; a page with neither opens nothing, just as a code with no
// page does.
class HelpPageDispatch {
public:
    using Opener = std::function<void()>;

    // The page that code `w` names under topic index `topic` ("" for none): "Revision",
    // "Revision11", "Revision21" for code 0, otherwise "HelpWindow" and the code, with
    // the exceptions 21..23 -> "HelpWindow1A".."HelpWindow1C", 25 -> "HelpWindow2a",
    // 45 -> "HelpWindow4a" and 112 -> "helpWindow112".
    static QString pageName(int w, int topic);

    // Opens the page of (w, topic).  Returns the name of the page opened, or "" when none
    // was (no page for the code, or no such page yet).
    static QString open(int w, int topic);

    // Installs (or, with an empty opener, removes) the opener of a page.
    static void registerPage(const QString& name, Opener opener);

    // Told every dispatch before it opens anything: the code, the topic and the page
    // name it resolved to (tests watch the button through this).
    using Observer = std::function<void(int w, int topic, const QString& page)>;
    static void setObserver(Observer observer);
};

} // namespace tq
