#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// What the help window's text frames and labels say, tab by tab.  Each text is its lines
// joined with carriage returns; the lines are broken by hand so that none is wider than
// its label, and the runs of empty lines leave the room for the controls that stand
// inside a text frame.
class MainHelpTexts {
public:
    static QString join(const QStringList& lines);

    // Tab 1, "Tutorial": the text frame and the list of contents inside it.
    static QString tutorial();
    static QString tutorialContents();
    // Tab 2, "Practice": the text frame around the selector.
    static QString practice();
    // Tab 3, "Help".
    static QString help();
    // Tab 4, "Answers": introduction, the two columns, the note on powers.
    static QString answersIntro();
    static QString standardAnswers();
    static QString alternativeAnswers();
    static QString powersNote();
    // Tabs 5 and 6: introductions and the note of tab 5.
    static QString fractionsIntro();
    static QString fractionsNote();
    static QString indicesIntro();
    // Tabs 7, 8 and 9: the test activities.
    static QString setTest();
    static QString testTime();
    static QString checkScripts();
    // Tab 10, "Awards": heading and the four rules.
    static QString awardsIntro();
    static QString awardRules();
    // Tab 11, "Support".
    static QString support();
};

} // namespace tq
