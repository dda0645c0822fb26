#pragma once

#include "state/topic.h"

#include <QString>

namespace tq {

// Keeps characters that the answer notation never uses out of the answer field while the
// pupil types.  Square and curly brackets and the en dash (which looks like a minus but
// would never match a stored answer) are kept out everywhere; round brackets only in the
// expressions topic, whose answers are written without them.  The answer fields read a
// typed or pasted en dash as "-" before it comes here, so there it is a minus sign.
class AnswerKeyFilter {
public:
    // `key` is the text of the key typed (one character, or empty for keys that type
    // nothing).  True swallows the key.
    static bool KeyDown(Topic topic, const QString& key);
    // The answer box of a test sitting, by the sum's topic code: the same brackets and
    // dash everywhere, and the signs the sum's notation never uses ("(", ")" and "/" for
    // expressions, "/" for indices, "^" for fractions).
    static bool SittingKeyDown(int topicCode, const QString& key);
};

} // namespace tq
