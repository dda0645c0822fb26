#pragma once

#include "revision/revisionsum.h"

#include <QStringList>

namespace tq {

class Random;

// The practice sums of the removing-brackets revision page: like terms added
// ('7x + (-3x)'), like terms subtracted ('-7x - 3x') and a bracket after a minus sign
// ('7x - (-5y) - 4(-3x)'), 50, 40 and 10 in a hundred.  answer1 puts the x part first,
// answer2 the y part.  The x sizes widen by the page's ladder on the number of the sum
// being set and the success ratio the checker last left; a question already set on the
// page is drawn again.  Every draw comes from `rng`.
class BracketSums {
public:
    static RevisionSum draw(Random& rng, int count, double ratio, const QStringList& earlier);
    static int rung(int count, double ratio);
};

} // namespace tq
