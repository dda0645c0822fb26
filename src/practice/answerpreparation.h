#pragma once

#include "state/topic.h"

#include <QString>

namespace tq {

// What the preparation learns about a typed answer for the notation checks and the
// feedback.  Each finding is gathered only for the topics that read it; elsewhere it
// keeps its starting value.
struct AnswerFindings {
    // Expressions and indices (for expressions taken before the "^1" pieces are cut).
    int caretCount = 0;
    bool bareIndexSign = false;   // some "^" is not followed by a digit 1 to 9
    QString afterBareIndexSign;   // the character after the first such "^" ("" at the end)
    bool plainFirstIndex = false; // the text after the first "^" (up to the next) is a number
    bool indexAfterIndex = false; // some "^" stands straight after a plain index
    // Every topic.
    bool capitalLetter = false;
    // Fractions.
    int slashCount = 0;
    QString numeratorPart;
    QString denominatorPart;
    bool bracketMismatch = false;
    // Indices.
    bool digitAfterLetter = false;
    // Expressions: at least one "^1" was cut out of Y1.
    bool indexOneDropped = false;
};

// The answer after preparation.  `Y1` and `Y2` are what the handler stores in
// Module1::Y1 and Module1::Y2 (their meaning differs by topic); `answerFieldText` is what
// the answer field should show afterwards (the respaced answer for expressions, the text
// as typed otherwise); `typedWithoutBlanks` is the typed text with its blanks removed,
// which most notation checks read.
struct PreparedAnswer {
    QString Y1;
    QString Y2;
    QString answerFieldText;
    QString typedWithoutBlanks;
    AnswerFindings findings;
};

// The first stage of an OK press: reads the typed answer, rewrites it into the forms the
// later stages need and gathers the findings.  It rejects nothing.
class AnswerPreparation {
public:
    static PreparedAnswer prepare(const QString& typed, Topic topic);

    // The building blocks, shared with the test window's and the two-player window's
    // own checks.
    static QString withoutBlanks(const QString& s);
    // A blank on each side of every "+" and "-", none inside "^-" / "^+", none in front
    // of a leading sign: "3a+2b" -> "3a + 2b", "-a^-2" -> "-a^-2".
    static QString respaceExpression(const QString& blankFree);
    // The fraction form: "/" in front of a one-"/" answer, blanks round the signs but not
    // inside "/-" and "/+", none in front of a leading sign.
    static QString respaceFraction(const QString& blankFree);
    // True when `t` is a nonzero number written exactly as the program writes numbers.
    static bool isPlainIndex(const QString& t);
    static bool plainFirstIndex(const QString& s);
    static bool indexAfterIndex(const QString& s);
    static void scanIndexSigns(const QString& s, AnswerFindings& f);
    static bool digitAfterLetter(const QString& s);
    static bool capitalLetter(const QString& s);
    // Cuts out every "^1" whose "1" ends the index; `dropped` tells whether any was cut.
    static QString cutIndexOnes(const QString& s, bool* dropped = nullptr);
    // Fraction parts: numerator and denominator of a typed fraction (see the findings).
    static void fractionParts(const QString& s, int slashCount, QString& numerator,
                              QString& denominator);
    static bool bracketMismatch(const QString& numerator, const QString& denominator);
};

} // namespace tq
