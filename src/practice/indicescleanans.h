#pragma once

#include <QString>

namespace tq {

// `CanonicalIndexForm`: the one spelling of a product of powers that index answers are
// compared in.  The coefficient first (left out when it is 1 and there are letters),
// then each letter with "^" and its index, "^1" included, in alphabetical order of the
// letters: "3b^2a" -> "3a^1b^2".  The index sum generators write their model answers
// with it, and practice and the test sitting bring typed answers into it.
//
// Never fails and never changes a product into a different one: a text it cannot read
// as a product of powers either comes out in a form no model answer has, or comes back
// as typed.
QString IndicesCleanAns(const QString& typedWithoutBlanks);

} // namespace tq
