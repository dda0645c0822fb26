#pragma once

// The drivers that fill slot Module1.N of a test paper with a fraction sum or an index
// sum of the type Module1.Level, drawn again until it differs from the earlier sums of
// the paper.  They leave N, Topic, QHeight1 and the marks alone.  False when no sum was
// drawn (the slot is then left for the caller to clear).

namespace tq {

class TestWindow;

bool DrawTestPaperFractionSum(TestWindow& window);
bool DrawTestPaperIndexSum(TestWindow& window);

} // namespace tq
