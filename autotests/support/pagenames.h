#pragma once

#include <QStringList>

namespace tq {

// The name of every page file in the resources folder's "pages" folder, sorted; none
// while there is no resources folder.
QStringList pageNames();

} // namespace tq
