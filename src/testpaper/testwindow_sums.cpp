// The test window's share of adding sums: the per-topic drivers of the fraction and
// index sums, over the test-paper generators of the generators layer.

#include "testpaper/testwindow.h"

#include "generators/getsums910.h"
#include "generators/indices/getsums8.h"
#include "platform/randomsource.h"
#include "state/module1.h"
#include "typeset/storedtextwidths.h"

namespace tq {

bool TestWindow::GetSums910() {
    // Stored texts are padded in the fonts' own widths, not on the paper canvas, so a
    // paper is stored the same whether or not a display shows it.
    Random r(randomSource());
    return tq::GetSums910(module1(), StoredTextWidths::measurer(), r);
}

bool TestWindow::GetSums8() {
    Random r(randomSource());
    return tq::GetSums8(module1(), r);
}

} // namespace tq
