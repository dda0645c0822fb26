#include "practice/afcleananstext.h"

#include "platform/text.h"
#include "practice/answerspellingtable.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString slash = QStringLiteral("/");

bool holdsSign(const QString& s) { return s.contains(u'+') || s.contains(u'-'); }

// A whole number in the int range written as the program writes it: "3", "-12";
// not "03", "+3", "3x", "2.5" or "".
bool isWholeNumberText(const QString& t) { return Str(ToInteger(Val(t))) == t; }

// "3+x" -> "x+3", "-3+x" -> "x-3": a number term first and a letter term second change
// places, the number taking its own sign along (never "x+-3", which no accepted answer
// spells).  Only a text with exactly one "+" and two non-empty terms is touched; with a
// second "+" the terms are not two, and moving them would lose or misplace one.
QString termSwap(const QString& t) {
    if (t.count(u'+') != 1)
        return t;
    const QString first = NthField(t, QStringLiteral("+"), 1);
    const QString second = NthField(t, QStringLiteral("+"), 2);
    if (first.isEmpty() || second.isEmpty())
        return t;
    if (isWholeNumberText(first) && !isWholeNumberText(second))
        return first.startsWith(u'-') ? second + first : second + u'+' + first;
    return t;
}

// factor "(" first "+" second ")", nothing after the ")", no other bracket, one "+":
// "2(3+x)" -> "2(x+3)", "-(3+x)" -> "-(x+3)".  Any other shape is left as it is, since
// the swap is only sure to keep the value when the bracket is the whole of what follows
// the factor.
QString swapInBracket(const QString& t) {
    if (t.count(u'(') != 1 || t.count(u')') != 1 || t.count(u'+') != 1 || !t.endsWith(u')'))
        return t;
    const qsizetype open = t.indexOf(u'(');
    const QString factor = t.left(open);
    const QString inside = t.mid(open + 1, t.size() - open - 2);
    const QString swapped = termSwap(inside);
    if (swapped == inside)
        return t;
    return factor + u'(' + swapped + u')';
}

// factor "(" first ")(" second ")": each bracket's content gets the term swap.
bool isProductOfTwoBrackets(const QString& t) {
    if (t.count(u'(') != 2 || t.count(u')') != 2 || !t.endsWith(u')'))
        return false;
    const qsizetype open1 = t.indexOf(u'(');
    const qsizetype close1 = t.indexOf(u')');
    return close1 > open1 && t.mid(close1, 2) == u")(";
}

QString swapInProduct(const QString& t) {
    const qsizetype open1 = t.indexOf(u'(');
    const qsizetype close1 = t.indexOf(u')');
    const QString factor = t.left(open1);
    const QString first = t.mid(open1 + 1, close1 - open1 - 1);
    const QString second = t.mid(close1 + 2, t.size() - close1 - 3);
    return factor + u'(' + termSwap(first) + QStringLiteral(")(") + termSwap(second) + u')';
}

// "(x+3)" -> "x+3": brackets round a whole two-term part say nothing the fraction bar
// does not already say.
QString withoutOuterBrackets(const QString& t) {
    if (t.count(u'(') == 1 && t.count(u')') == 1 && t.startsWith(u'(') && t.endsWith(u')') &&
        holdsSign(t))
        return t.mid(1, t.size() - 2);
    return t;
}

// A "+" or "-" outside every bracket, after the first character: the part is a sum of
// terms, so a minus in front of the fraction has to take all of it.
bool hasTermSignOutsideBrackets(const QString& t) {
    int depth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && i > 0 && (c == u'+' || c == u'-'))
            return true;
    }
    return false;
}

QString denominatorRule(const QString& d, qsizetype openBefore) {
    const bool onePlus = d.count(u'+') == 1;
    if (openBefore == 0 && onePlus)
        return termSwap(d);
    if (openBefore == 1 && onePlus)
        return d.contains(u'(') ? swapInBracket(d) : termSwap(d);
    if (openBefore == 2 && isProductOfTwoBrackets(d))
        return swapInProduct(d);
    return d;
}

QString numeratorRule(const QString& n) {
    if (!n.contains(u'('))
        return termSwap(n);
    if (isProductOfTwoBrackets(n))
        return swapInProduct(n);
    return swapInBracket(n);
}

QString normaliseFractionNotation(const QString& answer) {
    const qsizetype slashes = answer.count(u'/');
    if (slashes > 2)
        return answer;

    // Split; a "+" in front of the first field is dropped.
    QString whole, numerator, denominator;
    if (slashes == 1) {
        numerator = dropLeadingPlus(NthField(answer, slash, 1));
        denominator = NthField(answer, slash, 2);
    } else if (slashes == 2) {
        whole = dropLeadingPlus(NthField(answer, slash, 1));
        numerator = NthField(answer, slash, 2);
        denominator = NthField(answer, slash, 3);
        // "/+3x/4" is "+3x/4" with the bar in front: the test window keeps a one-bar
        // answer in that form and gives it back to be marked again.
        if (whole.isEmpty() || whole == u"-")
            numerator = dropLeadingPlus(numerator);
    }

    numerator = withoutOuterBrackets(numerator);
    const qsizetype denominatorOpenBefore = denominator.count(u'(');
    denominator = withoutOuterBrackets(denominator);

    QString joined = answer;
    if (slashes == 1) {
        joined = numerator + slash + denominator;
    } else if (slashes == 2) {
        if (whole == u"-") {
            const bool wrap = (holdsSign(numerator) && !numerator.contains(u'(')) ||
                              hasTermSignOutsideBrackets(numerator);
            joined = wrap ? QStringLiteral("-(") + numerator + QStringLiteral(")/") + denominator
                          : u'-' + numerator + slash + denominator;
        } else if (whole.isEmpty()) {
            joined = numerator + slash + denominator;
        } else {
            joined = whole + slash + numerator + slash + denominator;
        }
    }

    // Split again, keeping every "+".
    const qsizetype now = joined.count(u'/');
    if (now == 0) {
        numerator = joined;
        denominator.clear();
    } else if (now == 1) {
        numerator = NthField(joined, slash, 1);
        denominator = NthField(joined, slash, 2);
    } else {
        whole = NthField(joined, slash, 1);
        numerator = NthField(joined, slash, 2);
        denominator = NthField(joined, slash, 3);
    }

    denominator = denominatorRule(denominator, denominatorOpenBefore);
    numerator = numeratorRule(numerator);

    if (now == 0)
        return numerator;
    if (now == 1)
        return numerator + slash + denominator;
    return whole + slash + numerator + slash + denominator;
}

} // namespace

QString AFcleanAnsText(const QString& answer, const QString& vr1, const QString& vr2,
                       const QString& vr3) {
    QString y = normaliseFractionNotation(answer);
    const QString letters[] = {vr1, vr2, vr3};

    // A coefficient 1 at the start.
    for (const QString& v : letters)
        if (!v.isEmpty() && Left(y, 1 + Len(v)) == u'1' + v)
            y = Mid(y, 2);
    // A coefficient 1 after a bracket, a sign or the bar; not after "^", where the sign
    // belongs to an index ("x^-1a" is not "x^-a").
    for (const QString& v : letters) {
        if (v.isEmpty())
            continue;
        for (const QChar before : {QChar(u'('), QChar(u'+'), QChar(u'-'), QChar(u'/')})
            y = AnswerSpellingTable::replaceOutsideIndices(y, QString(before) + u'1' + v,
                                                           QString(before) + v, false);
    }
    // The sum's letters in their order, where no index stands on either of the pair.
    auto order = [&y](const QString& a, const QString& b) {
        if (!a.isEmpty() && !b.isEmpty())
            y = AnswerSpellingTable::replaceOutsideIndices(y, b + a, a + b, true);
    };
    order(vr1, vr2);
    order(vr2, vr3);
    order(vr1, vr3);
    return y;
}

void AFcleanAnsText(Module1& m) {
    const SumSlot& s = m.slot(m.N);
    m.Y2 = AFcleanAnsText(m.Y2, s.Vr1, s.Vr2, s.Vr3);
}

} // namespace tq
