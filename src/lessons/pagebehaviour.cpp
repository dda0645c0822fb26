/*
 * Searches a behaviour kind's handler table by exact name, in table order, so the first of two
 * equal names counts.
 */
#include "lessons/pagebehaviour.h"

namespace tq {

bool PageBehaviourKind::has(const QString& handlerName) const {
    for (const auto& h : handlers)
        if (h.first == handlerName)
            return true;
    return false;
}

std::size_t PageBehaviourKind::shapeOf(const QString& handlerName) const {
    for (const auto& h : handlers)
        if (h.first == handlerName)
            return h.second;
    // Not a marker for "not found", as an index may be 0 too; ask has() first.
    return 0;
}

} // namespace tq
