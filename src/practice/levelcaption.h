#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// The names the topic and type selector shows, shared by the practice window and the
// help window's working copy of it.
class LevelCaption {
public:
    // The type of sums (level 1 to 3) as the chosen topic (its list index) calls it:
    // for the indices topics the second type is multiplication alone.  "" for no level.
    static QString of(int level, int topic);
    // The topics, in the order of the topic list.
    static QStringList topics();
};

} // namespace tq
