#pragma once

namespace tq {

// Where the program goes once the print-before-switching prompt has been answered
// (Module1::Flag3): the command that left a practice session with unprinted results.
enum class SwitchTarget {
    None = 0,             // nothing waits (the prompt has acted, or none was shown)
    PrepareTest = 1,      // Activity > "Prepare Test Paper"
    SitTest = 2,          // Activity > "Sit for Test"
    CheckAScripts = 3,    // Activity > "Check Answer Scripts"
    ReceivedDocument = 4, // a document handed over by the file manager
};

} // namespace tq
