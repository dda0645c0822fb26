#pragma once

#include <QString>

namespace tq {

// Which tutorial page the practice window's Teach Me / Help Me button opens.  A lesson
// page code (Module1.w) names one lesson page; code 0 names the first revision page of
// the topic instead.  A page opens through the page engine from its data file; a page
// without one opens nothing, just as a code with no page does.
class HelpPageDispatch {
public:
    // The page that code `w` names under topic index `topic` ("" for none): "Revision",
    // "Revision11", "Revision21" for code 0, otherwise "HelpWindow" and the code, with
    // the exceptions 21..23 -> "HelpWindow1A".."HelpWindow1C", 25 -> "HelpWindow2a",
    // 45 -> "HelpWindow4a" and 112 -> "helpWindow112".
    static QString pageName(int w, int topic);

    // Opens the page of (w, topic).  Returns the name of the page opened, or "" when none
    // was (no page for the code, or no such page yet).
    static QString open(int w, int topic);
};

} // namespace tq
