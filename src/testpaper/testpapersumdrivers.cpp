#include "testpaper/testpapersumdrivers.h"

#include "testpaper/testwindow.h"

namespace tq {

// The fraction and index generators of the test paper join here; until they do, the
// editor reports that sums of these topics cannot be added.
bool DrawTestPaperFractionSum(TestWindow& window) {
    Q_UNUSED(window);
    return false;
}

bool DrawTestPaperIndexSum(TestWindow& window) {
    Q_UNUSED(window);
    return false;
}

} // namespace tq
