#pragma once

namespace tq {

// The behaviours of the revision pages (their practice panels and animations), handed to
// the page engine by name.  Called by whoever opens pages before the first one opens;
// calling it again changes nothing.
class RevisionPages {
public:
    static void install();
};

} // namespace tq
