/*
 * Finds a control by name in creation order; the pointer returned points into the page's own list.
 */
#include "lessons/pagedata.h"

namespace tq {

const ControlSettings* PageData::control(const QString& controlName) const {
    for (const ControlSettings& c : controls)
        if (c.Name == controlName)
            return &c;
    return nullptr;
}

} // namespace tq
