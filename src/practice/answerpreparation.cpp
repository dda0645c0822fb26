#include "practice/answerpreparation.h"

#include "platform/text.h"
#include "practice/indicescleanans.h"

#include <QList>

namespace tq {

namespace {

bool isLowerLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A text that begins with a blank after the respacing: its leading sign had no blank in
// front when typed, so the three characters " - " / " + " go back to the bare sign.
QString dropBlanksRoundLeadingSign(const QString& s, const QString& sign) {
    if (Left(s, 2) == u' ' + sign)
        return sign + Mid(s, 4);
    return s;
}

} // namespace

QString AnswerPreparation::withoutBlanks(const QString& s) {
    return ReplaceAll(s, QStringLiteral(" "), QString());
}

QString AnswerPreparation::respaceExpression(const QString& blankFree) {
    QString s = ReplaceAll(blankFree, QStringLiteral("+"), QStringLiteral(" + "));
    s = ReplaceAll(s, QStringLiteral("-"), QStringLiteral(" - "));
    s = ReplaceAll(s, QStringLiteral("^ - "), QStringLiteral("^-"));
    s = ReplaceAll(s, QStringLiteral("^ + "), QStringLiteral("^+"));
    if (Left(s, 2) == u" -")
        return dropBlanksRoundLeadingSign(s, QStringLiteral("-"));
    return dropBlanksRoundLeadingSign(s, QStringLiteral("+"));
}

QString AnswerPreparation::respaceFraction(const QString& blankFree) {
    QString s = blankFree;
    if (s.count(u'/') == 1)
        s = u'/' + s;
    s = ReplaceAll(s, QStringLiteral("+"), QStringLiteral(" + "));
    s = ReplaceAll(s, QStringLiteral("-"), QStringLiteral(" - "));
    s = ReplaceAll(s, QStringLiteral("/ - "), QStringLiteral("/-"));
    s = ReplaceAll(s, QStringLiteral("/ + "), QStringLiteral("/+"));
    if (Left(s, 3) == u" - ")
        return QStringLiteral("-") + Mid(s, 4);
    if (Left(s, 3) == u" + ")
        return QStringLiteral("+") + Mid(s, 4);
    return s;
}

bool AnswerPreparation::isPlainIndex(const QString& t) {
    const double value = CDbl(t);
    return value != 0.0 && CStr(value) == t;
}

bool AnswerPreparation::plainFirstIndex(const QString& s) {
    if (InStr(s, QStringLiteral("^")) == 0)
        return false;
    return isPlainIndex(NthField(s, QStringLiteral("^"), 2));
}

bool AnswerPreparation::indexAfterIndex(const QString& s) {
    // A "^" straight after an index ("a^2^3") puts an index on an index; every field
    // between two "^" that is nothing but a number is such a case, however many "^"
    // the answer has.
    const int fields = CountFields(s, QStringLiteral("^"));
    for (int k = 2; k < fields; ++k)
        if (isPlainIndex(NthField(s, QStringLiteral("^"), k)))
            return true;
    return false;
}

void AnswerPreparation::scanIndexSigns(const QString& s, AnswerFindings& f) {
    f.caretCount = 0;
    f.bareIndexSign = false;
    f.afterBareIndexSign.clear();
    for (int i = 1; i <= Len(s); ++i) {
        if (Mid(s, i, 1) != u"^")
            continue;
        ++f.caretCount;
        if (f.bareIndexSign)
            continue;
        const QString next = Mid(s, i + 1, 1);
        if (CDbl(next) == 0.0) {
            f.bareIndexSign = true;
            f.afterBareIndexSign = next;
        }
    }
}

bool AnswerPreparation::digitAfterLetter(const QString& s) {
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (isLowerLetter(s[i]) && isDigit(s[i + 1]))
            return true;
    return false;
}

bool AnswerPreparation::capitalLetter(const QString& s) {
    // The notation's letters are a to z: a capital, or any other letter however much it
    // looks like one of them (the Kelvin sign, the long s), is refused alike.
    for (const char32_t c : s.toUcs4())
        if (QChar::isLetter(c) && !(c >= U'a' && c <= U'z'))
            return true;
    return false;
}

QString AnswerPreparation::cutIndexOnes(const QString& s, bool* dropped) {
    QString y = s;
    bool any = false;
    // The position runs up to the length the text has at each step; a cut shortens the
    // text and the position still moves on by one, so the loop ends.
    for (int p = 1; p <= Len(y); ++p) {
        if (Mid(y, p, 2) != u"^1")
            continue;
        // "^12" and "^1.5" are other indices, not an index 1.
        const QString after = Mid(y, p + 2, 1);
        if (CDbl(Mid(y, p + 1, 2)) != 1.0 || after == u".")
            continue;
        y = Left(y, p - 1) + Mid(y, p + 2);
        any = true;
    }
    if (dropped)
        *dropped = any;
    return y;
}

void AnswerPreparation::fractionParts(const QString& s, int slashCount, QString& numerator,
                                      QString& denominator) {
    if (slashCount == 1) {
        numerator = NthField(s, QStringLiteral("/"), 1);
        denominator = NthField(s, QStringLiteral("/"), 2);
    } else if (slashCount == 2) {
        numerator = NthField(s, QStringLiteral("/"), 2);
        denominator = NthField(s, QStringLiteral("/"), 3);
    } else {
        numerator = s;
        denominator.clear();
    }
}

bool AnswerPreparation::bracketMismatch(const QString& numerator, const QString& denominator) {
    qsizetype open = numerator.count(u'(');
    qsizetype close = numerator.count(u')');
    if (open == close) {
        open = denominator.count(u'(');
        close = denominator.count(u')');
    }
    return open != close;
}

PreparedAnswer AnswerPreparation::prepare(const QString& typed, Topic topic) {
    PreparedAnswer a;
    a.typedWithoutBlanks = withoutBlanks(typed);
    a.Y1 = a.typedWithoutBlanks;
    a.answerFieldText = typed;
    AnswerFindings& f = a.findings;

    switch (topic) {
    case Topic::Expressions: {
        f.plainFirstIndex = plainFirstIndex(a.Y1);
        f.indexAfterIndex = indexAfterIndex(a.Y1);
        a.Y2 = respaceExpression(a.Y1);
        a.answerFieldText = a.Y2;
        scanIndexSigns(a.Y1, f);
        if (f.caretCount > 0)
            a.Y1 = cutIndexOnes(a.Y1, &f.indexOneDropped);
        break;
    }
    case Topic::Fractions:
        a.Y2 = a.Y1;
        f.slashCount = int(a.Y1.count(u'/'));
        fractionParts(a.Y1, f.slashCount, f.numeratorPart, f.denominatorPart);
        f.bracketMismatch = bracketMismatch(f.numeratorPart, f.denominatorPart);
        a.Y1 = respaceFraction(a.Y1);
        break;
    case Topic::IndicesPositive:
    case Topic::IndicesNegative:
        f.plainFirstIndex = plainFirstIndex(a.Y1);
        f.indexAfterIndex = indexAfterIndex(a.Y1);
        scanIndexSigns(a.Y1, f);
        f.digitAfterLetter = digitAfterLetter(a.Y1);
        // Made for every answer, also one the checks will refuse; then it is not used.
        a.Y2 = IndicesCleanAns(a.Y1);
        break;
    }
    f.capitalLetter = capitalLetter(a.Y1);
    return a;
}

} // namespace tq
