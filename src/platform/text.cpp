/*
 * Bridges the program's 1-based text positions and QString's 0-based ones, and turns numbers into
 * text and back. Nothing here keeps state or changes its arguments. Trim runs RTrim and then
 * LTrim, and both share their idea of a blank with CDbl. Str writes a plain point, which CDbl
 * reads back, while Format writes the decimal separator of the locale.
 */
#include "platform/text.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace tq {

int Len(const QString& s) { return int(s.size()); }

QString Mid(const QString& s, int start, int count) {
    if (start < 1)
        start = 1;
    if (start > s.size())
        return {};
    if (count < 0)
        return s.mid(start - 1);
    return s.mid(start - 1, count);
}

QString Left(const QString& s, int count) { return count <= 0 ? QString() : s.left(count); }

QString Right(const QString& s, int count) { return count <= 0 ? QString() : s.right(count); }

int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }

int InStr(int start, const QString& s, const QString& find) {
    if (find.isEmpty())
        return 0;
    if (start < 1)
        start = 1;
    // Looking for "b" in "abcabc" from position 3 starts at index 2, finds index 4 and returns 5.
    // The + 1 leaves 0 free to mean absent.
    const qsizetype at = s.indexOf(find, start - 1);
    return at < 0 ? 0 : int(at) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& replacement) {
    if (find.isEmpty())
        return s;
    const qsizetype at = s.indexOf(find);
    if (at < 0)
        return s;
    QString out = s;
    out.replace(at, find.size(), replacement);
    return out;
}

QString ReplaceAll(const QString& s, const QString& find, const QString& replacement) {
    // An empty `find` would match without moving `from` on, and the loop below would never end.
    if (find.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = s.indexOf(find, from);
        if (at < 0)
            break;
        out += QStringView(s).mid(from, at - from);
        out += replacement;
        // The search resumes behind the match in `s`, not in `out`, so a replacement may hold
        // `find`: "a" to "aa" turns "aba" into "aabaa".
        from = at + find.size();
    }
    out += QStringView(s).mid(from);
    return out;
}

QString NthField(const QString& s, const QString& separator, int k) {
    if (k < 1)
        return {};
    if (separator.isEmpty())
        return k == 1 ? s : QString();
    qsizetype from = 0;
    for (int field = 1;; ++field) {
        // For "a;b;c" and k = 2 the first cut is index 1, `from` becomes 2, the next cut is 3, and
        // mid(2, 1) is "b". With no cut left, the rest of the text is the last field.
        const qsizetype at = s.indexOf(separator, from);
        if (field == k)
            return at < 0 ? s.mid(from) : s.mid(from, at - from);
        if (at < 0)
            return {};
        from = at + separator.size();
    }
}

int CountFields(const QString& s, const QString& separator) {
    if (separator.isEmpty())
        return 1;
    return int(s.count(separator)) + 1;
}

// Line breaks are not blanks, so the trims and CDbl stop at them.
static bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString Chr(int code) {
    if (code < 0 || code > 0x10FFFF)
        return {};
    // A code above 0xFFFF becomes two UTF-16 units, so Len gives 2 for that one character.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
}

bool TextEq(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int StrComp(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString EndOfLine() { return QStringLiteral("\n"); }

QString dropLeadingPlus(const QString& s) { return s.startsWith(u'+') ? s.mid(1) : s; }

QString Str(int value) { return QString::number(value); }
QString Str(qint64 value) { return QString::number(value); }

static QString stripFraction(QString s) {
    // Without a point the zeros belong to the number: "100" must stay, while "2.500" becomes "2.5"
    // and "3.000" becomes "3".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s;
}

QString Str(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Round to 15 significant digits first, so values a hair off a whole number
    // (63.99999999999999) are written as that whole number.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    // Zero has no finite logarithm, so it must leave before log10; negative zero goes out as "0"
    // here too.
    if (rounded == 0.0)
        return QStringLiteral("0");
    // Decimals that keep 15 significant digits: 1234.5 has magnitude 3 and gets 11, 0.05 has
    // magnitude -2 and gets 16, and from 1e14 up there are none.
    const int magnitude = int(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::max(0, 14 - magnitude);
    return stripFraction(QString::number(rounded, 'f', decimals));
}

// Collects just the leading number and converts that, so what follows cannot spoil the result: "
// 12.5e3x" gives 12.5.
double CDbl(const QString& s) {
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    QString number;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            number += u'-';
        ++i;
    }
    bool digits = false;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        number += s[i++];
        digits = true;
    }
    if (i < n && s[i] == u'.') {
        number += u'.';
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            number += s[i++];
            digits = true;
        }
    }
    // A lone sign or point has no digit and gives 0, while ".5" passes through the second loop.
    if (!digits)
        return 0.0;
    return number.toDouble();
}

QString Format(double value, const QString& mask) {
    // A mask is an optional leading "-" (sign shown only when negative, which is the
    // default anyway), integer places ("0" forces a digit, "#" an optional one) and an
    // optional "." with decimal places.  The decimal separator is the locale's.
    QString m = mask;
    if (m.startsWith(u'-') || m.startsWith(u'+'))
        m.remove(0, 1);
    const qsizetype point = m.indexOf(u'.');
    const QString intPart = point < 0 ? m : m.left(point);
    const QString decPart = point < 0 ? QString() : m.mid(point + 1);
    const int decimals = int(decPart.size());
    const int minDecimals = int(decPart.count(u'0'));
    const int minIntDigits = int(intPart.count(u'0'));

    const bool negative = value < 0;
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = digits;
    QString frac;
    if (decimals > 0) {
        const qsizetype p = digits.indexOf(u'.');
        whole = digits.left(p);
        frac = digits.mid(p + 1);
        while (frac.size() > minDecimals && frac.endsWith(u'0'))
            frac.chop(1);
    }
    if (whole == QStringLiteral("0") && minIntDigits == 0)
        whole.clear();
    while (whole.size() < minIntDigits)
        whole.prepend(u'0');
    QString out = whole;
    // A mask with a point always shows the separator, even with no decimals to follow
    // ("8" through "-#.#" is "8."), which is how the separator of this machine is found.
    if (decimals > 0)
        out += QLocale().decimalPoint() + frac;
    // The sign goes by the rounded digits, not by the value: -0.04 through "0.0" shows no minus.
    // Joining the parts without the point is enough for a test against zero.
    if (negative && (!whole.isEmpty() || !frac.isEmpty()) && QString(whole + frac).toDouble() != 0.0)
        out.prepend(u'-');
    return out;
}

int ToInteger(double value) {
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    // The bounds are tested before the cast, since converting a double outside the int range is
    // undefined in C++. 3e9 gives the largest int, -2.7 gives -2.
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(t);
}

double Round(double value) { return std::round(value); }
int Abs(int value) { return value < 0 ? -value : value; }

} // namespace tq
