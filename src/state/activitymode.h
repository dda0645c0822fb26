#pragma once

namespace tq {

// What the test window is being used for.  The window decides it from which of its
// labels are showing and hands it to the document routines; None is a test window that
// no activity has set up yet.
enum class ActivityMode { None, PrepareTest, SitTest, CheckAScripts };

} // namespace tq
