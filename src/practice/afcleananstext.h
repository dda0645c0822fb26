#pragma once

#include <QString>

namespace tq {

class Module1;

// Brings a typed algebraic-fraction answer (blanks removed, notation checked) into the
// spelling the fraction generators store their accepted answers in: no leading "+", no
// brackets round a whole two-term numerator or denominator, a "/" or "-/" in front
// folded in, a number term written after the letter term with its sign ("3+x" -> "x+3",
// "-3+x" -> "x-3"), no unit
// coefficient before one of the sum's letters, the sum's letters in their order.  It
// neither reduces nor expands, and it never changes the value of what was typed: a part
// it has no rule for is left as it stands.
//
// `vr1` to `vr3` are the sum's letters (one letter each, or empty).
QString AFcleanAnsText(const QString& answer, const QString& vr1, const QString& vr2,
                       const QString& vr3);

// The state module's spelling: rewrites Module1::Y2 in place with the letters of slot
// Module1::N.
void AFcleanAnsText(Module1& m);

} // namespace tq
