#include "practice/indicescleanans.h"

#include "platform/text.h"

#include <map>
#include <optional>

namespace tq {

namespace {

const QString caret = QStringLiteral("^");

// The number at the start of a text as a whole number, and its decimal text.
int leadingWhole(const QString& s) { return ToInteger(CDbl(s)); }

QString pieceWithoutIndex(const QString& letters) {
    return Mid(letters, 1, 1) + QStringLiteral("^1") + Mid(letters, 2);
}

// Exchanges two pieces when the first one's letter comes strictly after the second's, so
// that pieces of one letter keep the order they were typed in.
void orderPair(QString& a, QString& b) {
    if (StrComp(Left(a, 1), Left(b, 1)) > 0)
        std::swap(a, b);
}

// The reading that every index answer goes through: a coefficient, then at most three
// letter pieces, whatever follows the third carried along inside it.
QString readAsPowers(const QString& y) {
    // 1. The coefficient.
    const int k = leadingWhole(y);
    QString c = Str(k);
    if (k == 0 && Left(y, 1) != u"0")
        c.clear();
    // 2. The rest, after as many characters as the coefficient's text has.
    QString r = Mid(y, Len(c) + 1);
    // 3. A coefficient 1 is left out when there is more than the "1".
    if (k == 1 && Len(y) > 1)
        c.clear();

    const QString g = NthField(r, caret, 1);
    QString p1, p2, p3;
    if (Len(g) >= 3) {
        p1 = Mid(g, 1, 1) + QStringLiteral("^1");
        p2 = Mid(g, 2, 1) + QStringLiteral("^1");
        r = Mid(r, Len(g) + 1);
        if (InStr(r, caret) == 0)
            p3 = Mid(g, 3, 1) + QStringLiteral("^1") + Mid(g, 4);
        else
            p3 = Mid(g, 3, 1) + caret + NthField(r, caret, 2);
    } else if (Len(g) == 2) {
        p1 = Mid(g, 1, 1) + QStringLiteral("^1");
        const QString x = Mid(r, 3, 1);
        if (x == caret)
            r = Mid(r, 4);
        const int e = leadingWhole(r);
        const QString h = e == 0 ? QString() : caret + Str(e);
        if (x == caret) {
            p2 = Mid(g, 2, 1) + h;
            r = Mid(r, Len(Str(e)) + 1);
        } else {
            p2 = Mid(g, 2, 1) + QStringLiteral("^1");
            r = Mid(r, 3);
        }
        if (!r.isEmpty())
            p3 = InStr(r, caret) == 0 ? pieceWithoutIndex(r) : r;
    } else {
        r = Mid(r, 3);
        int e = leadingWhole(r);
        const QString h = e == 0 ? QString() : caret + Str(e);
        if (InStr(y, caret) == 0 && !g.isEmpty())
            p1 = g + QStringLiteral("^1");
        else
            p1 = g + h;
        r = Mid(r, Len(Str(e)) + 1);
        const QString g2 = NthField(r, caret, 1);
        if (Len(g2) >= 2) {
            p2 = Mid(g2, 1, 1) + QStringLiteral("^1");
            r = Mid(r, 2);
            if (InStr(r, caret) == 0)
                p3 = Mid(g2, 2, 1) + QStringLiteral("^1") + Mid(g2, 3);
            else
                p3 = r;
        } else {
            r = Mid(r, 3);
            e = leadingWhole(r);
            if (!g2.isEmpty())
                p2 = e == 0 ? g2 + QStringLiteral("^1") : g2 + caret + Str(e);
            r = Mid(r, Len(Str(e)) + 1);
            if (!r.isEmpty())
                p3 = InStr(r, caret) == 0 ? pieceWithoutIndex(r) : r;
        }
    }

    if (!p2.isEmpty() && !p3.isEmpty()) {
        orderPair(p1, p2);
        orderPair(p2, p3);
        orderPair(p1, p2);
        return c + p1 + p2 + p3;
    }
    if (!p2.isEmpty()) {
        orderPair(p1, p2);
        return c + p1 + p2;
    }
    return c + p1;
}

// A strict reader of a product of powers, independent of the reading above: an optional
// "-", optional digits, then letters each with an optional "^" and a whole index.  It
// says what product a text stands for, or nothing when the text is not such a product.
struct Product {
    qint64 coefficient = 1;
    std::map<QChar, qint64> indices; // letter -> index, zero indices left out

    bool operator==(const Product&) const = default;
};

bool readDigits(const QString& s, qsizetype& i, qint64& value) {
    const qsizetype start = i;
    value = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        if (i - start >= 15)
            return false; // far beyond any sum's numbers; not worth reading exactly
        value = value * 10 + (s[i].unicode() - u'0');
        ++i;
    }
    return i > start;
}

std::optional<Product> readProduct(const QString& s) {
    Product p;
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == u'-') {
        negative = true;
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    if (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        if (!readDigits(s, i, value))
            return std::nullopt;
        p.coefficient = value;
        any = true;
    }
    while (i < s.size()) {
        const QChar letter = s[i];
        if (letter < u'a' || letter > u'z')
            return std::nullopt;
        ++i;
        qint64 index = 1;
        if (i < s.size() && s[i] == u'^') {
            ++i;
            bool negativeIndex = false;
            if (i < s.size() && s[i] == u'-') {
                negativeIndex = true;
                ++i;
            }
            if (!readDigits(s, i, index))
                return std::nullopt;
            if (negativeIndex)
                index = -index;
        }
        p.indices[letter] += index;
        any = true;
    }
    if (!any)
        return std::nullopt;
    if (negative)
        p.coefficient = -p.coefficient;
    if (p.coefficient == 0)
        p.indices.clear();
    std::erase_if(p.indices, [](const auto& entry) { return entry.second == 0; });
    return p;
}

} // namespace

QString IndicesCleanAns(const QString& typedWithoutBlanks) {
    const QString read = readAsPowers(typedWithoutBlanks);
    // Model answers are always products of powers.  A reading that is no such product
    // can never match one, so it is given out as it is.  A reading that is one must
    // stand for what was typed: the reading looks at three pieces only, and on a text
    // such as "a^2^3b^4" it would keep "a^2" and lose the rest.
    const std::optional<Product> readProductValue = readProduct(read);
    if (!readProductValue)
        return read;
    const std::optional<Product> typedValue = readProduct(typedWithoutBlanks);
    if (typedValue && *typedValue == *readProductValue)
        return read;
    return typedWithoutBlanks;
}

} // namespace tq
