#pragma once

namespace tq {

// Makes the lesson and revision pages ready to open: the revision pages' behaviours, and
// the practice window's easy-sums box as the "EasyCkBox" condition of page links.
// Idempotent; the help button calls it before it opens a page, tests before theirs.
class TutorialPages {
public:
    static void install();
};

} // namespace tq
