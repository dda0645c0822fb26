/*
 * Sets SIGXFSZ to be ignored, and does nothing where the platform lacks it.
 */
#include "platform/filesizesignal.h"

#include <csignal>

namespace tq {

void FileSizeSignal::ignore() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace tq
