#pragma once

#include <QString>

namespace tq {

// What the help window's working copy of the topic and type selector says about each
// type of sums (level 1 to 3) in each topic (the topic list's index 0 to 3).
class SelectorNotes {
public:
    static constexpr int Levels = 3;
    static constexpr int Topics = 4;

    // The notes box before any type is chosen.
    static QString none() { return QStringLiteral("(No option has been selected.)"); }
    // The notes box for a chosen type: its note, and for "Algebraic Expressions" a line
    // pointing to the practice window's easy-sums box.  "" outside the table.
    static QString of(int level, int topic);
    // The note alone.
    static QString note(int level, int topic);
    static QString easySumsLine();
};

} // namespace tq
