/*
 * Decides whether a prepared answer is written in a notation that can be marked. The check reads
 * the texts and findings that AnswerPreparation::prepare has filled in, so prepare must have run
 * with the same topic. The first refusal returns at once, so a later test may rely on the earlier
 * ones having passed. Outside practice the chain argument switches off three tests: the two limits
 * on "^" signs and the one for a negative index.
 */
#include "practice/answernotationcheck.h"

#include "platform/text.h"

namespace tq {

namespace {

bool holdsSign(const QString& s) { return s.contains(u'+') || s.contains(u'-'); }
bool holdsBracket(const QString& s) { return s.contains(u'(') || s.contains(u')'); }

} // namespace

const QString& AnswerNotationCheck::answerAsChecked(const PreparedAnswer& a, Topic topic) {
    return topic == Topic::Expressions ? a.Y1 : a.typedWithoutBlanks;
}

bool AnswerNotationCheck::noAnswer(const PreparedAnswer& a, Topic topic) {
    return answerAsChecked(a, topic).isEmpty();
}

bool AnswerNotationCheck::nothingBeforeCaret(const PreparedAnswer& a, Topic topic) {
    return Left(answerAsChecked(a, topic), 1) == u"^";
}

NotationResult AnswerNotationCheck::check(const PreparedAnswer& a, Topic topic,
                                          NotationChain chain) {
    const AnswerFindings& f = a.findings;
    const QString& answer = a.typedWithoutBlanks;
    const bool expressions = topic == Topic::Expressions;
    const bool fractions = topic == Topic::Fractions;
    const bool indices = isIndicesTopic(topic);
    const bool powers = expressions || indices;
    const bool practice = chain == NotationChain::Practice;

    // Measured on the field's text, not the blank-free one: an expression typed as "3a+2b" is
    // respaced to "3a + 2b", which gives 7.
    const int end = Len(a.answerFieldText);
    auto refuse = [end](int test, const QString& message) {
        return NotationResult{false, test, message, test <= 2 ? -1 : end};
    };

    if (noAnswer(a, topic))
        return refuse(1, NotationMessage::NoAnswer);
    if (f.capitalLetter)
        return refuse(2, NotationMessage::CapitalLetter);
    // Carets are counted before the "^1" pieces are cut, so "a^1+b^1+c^1" counts three and is
    // refused.
    if (practice && expressions && f.caretCount > 2)
        return refuse(3, NotationMessage::TooManyCarets);
    if (practice && indices && f.caretCount > 3)
        return refuse(4, NotationMessage::TooManyCarets);
    if (powers && f.bareIndexSign && f.afterBareIndexSign == u"0")
        return refuse(5, NotationMessage::ZeroAfterCaret);
    if (practice && (expressions || topic == Topic::IndicesPositive) && f.bareIndexSign &&
        f.afterBareIndexSign == u"-")
        return refuse(6, NotationMessage::NegativeIndex);
    // Stands before test 8, which would otherwise refuse "^a" for what follows the sign instead of
    // for the missing base.
    if (powers && nothingBeforeCaret(a, topic))
        return refuse(7, NotationMessage::NothingBeforeCaret);
    if (powers && f.bareIndexSign && f.afterBareIndexSign != u"-")
        return refuse(8, NotationMessage::NothingAfterCaret);
    if (powers && f.indexAfterIndex)
        return refuse(9, NotationMessage::DoubleIndices);
    if (fractions) {
        if (f.slashCount > 2)
            return refuse(10, NotationMessage::TooManySlashes);
        if (f.slashCount == 1 && Left(answer, 2) == u"-/")
            return refuse(11, NotationMessage::NothingBeforeSlash);
        // Only a sole slash may not lead: "/3/4" has two, and its parts are read as 3 and 4.
        if (f.slashCount == 1 && Left(answer, 1) == u"/")
            return refuse(12, NotationMessage::NothingBeforeSlash);
        if (answer.contains(QStringLiteral("//")))
            return refuse(13, NotationMessage::NothingBetweenSlashes);
        if (Right(answer, 1) == u"/")
            return refuse(14, NotationMessage::NothingAfterSlash);
        // Test 14 has refused an answer ending in "/", so an empty denominator here means no slash
        // at all. "(3a)/4" is refused, "(a+1)/4" passes this test.
        if (!holdsSign(f.numeratorPart) && holdsBracket(f.numeratorPart))
            return refuse(15, f.denominatorPart.isEmpty() ? NotationMessage::BracketsInAnswer
                                                          : NotationMessage::BracketsInNumerator);
        if (!holdsSign(f.denominatorPart) && holdsBracket(f.denominatorPart))
            return refuse(16, NotationMessage::BracketsInDenominator);
        if (f.bracketMismatch)
            return refuse(17, NotationMessage::BracketsInPairs);
    }
    if (indices) {
        if (f.digitAfterLetter)
            return refuse(18, NotationMessage::NumberAfterVariable);
        // The length test lets a plain "0" through, while "05" is refused.
        if (Left(answer, 1) == u"0" && Len(answer) >= 2)
            return refuse(19, NotationMessage::LeadingZero);
        if (Left(answer, 1) == u"+")
            return refuse(20, NotationMessage::LeadingPlus);
    }
    return {};
}

} // namespace tq
