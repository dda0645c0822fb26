#pragma once

namespace tq {

// The signal the system sends a process that writes past its file-size limit (as set
// with "ulimit -f"): its default action ends the program at once, unsaved answers and
// all.  Ignored, the write fails with an error instead, as on a full disk, and the
// program's message and recovery for a failed write run.
class FileSizeSignal {
public:
    // For the whole process, from start-up on.
    static void ignore();
};

} // namespace tq
