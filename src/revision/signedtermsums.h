#pragma once

#include "revision/revisionsum.h"

#include <QStringList>

namespace tq {

class Random;

// The practice sums of the signed-terms revision page: products of two signed terms in
// neighbouring letters ("7a  x  (-5b)") and quotients of a two-letter term by a
// one-letter term ("35ab ÷ (-5b)").  The ranges widen by the page's own ladder on the
// number of the sum being set and the success ratio (0 to 1) the checker last left; a
// question equal to one already set in the same half is drawn again.  Every draw comes
// from `rng`.
class SignedTermSums {
public:
    static RevisionSum multiplication(Random& rng, int count, double ratio,
                                      const QStringList& earlier);
    static RevisionSum division(Random& rng, int count, double ratio,
                                const QStringList& earlier);

    // The ladder's rung (1 to 5) for the number of the sum being set and the ratio.
    static int rung(int count, double ratio);
};

} // namespace tq
