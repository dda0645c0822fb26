#pragma once

#include "platform/application.h"

namespace tq {

// Puts another end in place of the end of the event loop that Application::Quit brings,
// so that a test records the exit code instead of leaving its own loop.
class LoopEndHook {
public:
    // `end` from now on; an empty one restores QCoreApplication::exit.
    static void set(Application::LoopEnd end) { Application::instance().m_loopEnd = std::move(end); }
};

} // namespace tq
