#pragma once

namespace tq {

// A lesson page chooses its mode when it is built (tutorial while no sum is set, help
// otherwise); a revision page shows its buttons as built, whoever opened it.
enum class PageKind { Lesson, Revision };

} // namespace tq
