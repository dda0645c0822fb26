/*
 * Registers the revision pages' behaviours with the page engine, so that a page file can name
 * them; a further behaviour needs its own line in install(), which has to run before a page naming
 * it opens.
 */
#include "revision/revisionpages.h"

#include "lessons/pageengine.h"
#include "revision/bracketpractice.h"
#include "revision/countinghop.h"
#include "revision/signedtermpractice.h"
#include "revision/strokecancelling.h"
#include "revision/tilecancelling.h"
#include "revision/tilecounting.h"

namespace tq {

void RevisionPages::install() {
    // The table of behaviours the revision page files may name.
    PageEngine::addBehaviour(SignedTermPractice::kind());
    PageEngine::addBehaviour(BracketPractice::kind());
    PageEngine::addBehaviour(TileCancelling::kind());
    PageEngine::addBehaviour(CountingHop::kind());
    PageEngine::addBehaviour(StrokeCancelling::kind());
    PageEngine::addBehaviour(TileCounting::kind());
}

} // namespace tq
