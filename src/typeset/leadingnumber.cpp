#include "typeset/leadingnumber.h"

namespace tq {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits from `at` on, and where they end.
QString digitsFrom(const QString& s, qsizetype& at) {
    const qsizetype start = at;
    while (at < s.size() && isDigit(s[at]))
        ++at;
    return s.mid(start, at - start);
}

// The characters at the start of `s` that a number could take, blanks not skipped.
QString typedPrefix(const QString& s) {
    qsizetype at = 0;
    if (at < s.size() && (s[at] == u'-' || s[at] == u'+'))
        ++at;
    digitsFrom(s, at);
    if (at < s.size() && s[at] == u'.') {
        ++at;
        digitsFrom(s, at);
    }
    return s.left(at);
}

} // namespace

LeadingNumber LeadingNumber::read(const QString& field) {
    LeadingNumber n;
    n.typed = typedPrefix(field);

    qsizetype at = 0;
    while (at < field.size() && isBlank(field[at]))
        ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == u'-' || field[at] == u'+')) {
        negative = field[at] == u'-';
        ++at;
    }
    QString whole = digitsFrom(field, at);
    QString fraction;
    if (at < field.size() && field[at] == u'.') {
        ++at;
        fraction = digitsFrom(field, at);
    }

    // Leading zeros of the whole part and trailing zeros of the fraction write nothing;
    // a number with no digit left is 0, and 0 has no sign.
    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    whole.remove(0, zeros);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    const QString sign = negative ? QStringLiteral("-") : QString();

    n.whole = whole.isEmpty() ? QStringLiteral("0") : sign + whole;
    if (whole.isEmpty() && fraction.isEmpty())
        n.written = QStringLiteral("0");
    else
        n.written = sign + (whole.isEmpty() ? QStringLiteral("0") : whole) +
                    (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction);
    return n;
}

} // namespace tq
