#include "practice/tutorialpages.h"

#include "lessons/pageengine.h"
#include "platform/controls.h"
#include "practice/window1.h"
#include "revision/revisionpages.h"

namespace tq {

void TutorialPages::install() {
    RevisionPages::install();
    // Read at the moment a link asks, through the practice window's accessor.
    PageEngine::setCondition(QStringLiteral("EasyCkBox"), [] {
        return Window1::instance()->checkBox(QStringLiteral("EasyCkBox")).Value();
    });
}

} // namespace tq
