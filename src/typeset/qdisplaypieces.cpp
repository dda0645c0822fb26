#include "typeset/qdisplaypieces.h"

#include "platform/text.h"
#include "typeset/leadingnumber.h"

namespace tq {

namespace {

const QString Caret = QStringLiteral("^");
const QString Marker = QStringLiteral("*");
const QString TwoBlanks = QStringLiteral("  ");

// The index a power's field begins with, as text (its number as CStr writes it, every
// digit kept), and how many characters of the field it stands for.  An index that reads
// as zero shows nothing but still takes the one character after the "^".
struct PowerIndex {
    QString text;
    int length = 0;
};

PowerIndex readIndex(const QString& field) {
    PowerIndex p;
    p.text = LeadingNumber::read(field).written;
    p.length = Len(p.text);
    if (p.text == QStringLiteral("0"))
        p.text.clear();
    return p;
}

// The gap a power leaves in the display line: a blank for each character of its index
// and one for the "^".
QString gapFor(const PowerIndex& p) { return QString(Len(p.text) + 1, u' '); }

// The text in front of the first marker of `line` (all of it when there is none); the
// marker then turns into two blanks.
QString cutAtMarker(QString& line) {
    const int at = InStr(line, Marker);
    if (at == 0)
        return line;
    const QString before = Left(line, at - 1);
    line = Replace(line, Marker, TwoBlanks);
    return before;
}

} // namespace

void QDisplayPieces(SumSlot& s, Graphics& g, const QDisplayPiecesSettings& settings) {
    const int powers = int(s.Q1.count(Caret));
    if (powers == 2) {
        const QString p1 = NthField(s.Q1, Caret, 1);
        const QString p2 = NthField(s.Q1, Caret, 2);
        const QString p3 = NthField(s.Q1, Caret, 3);
        s.sdist1 = ReplaceAll(p1, Marker, TwoBlanks);
        const PowerIndex i1 = readIndex(p2);
        s.QPow1 = i1.text;
        const QString t = p1 + gapFor(i1) + Mid(p2, i1.length + 1);
        s.sdist2 = ReplaceAll(t, Marker, TwoBlanks);
        const PowerIndex i2 = readIndex(p3);
        s.QPow2 = i2.text;
        s.Q1 = t + gapFor(i2) + Mid(p3, i2.length + 1);
    } else if (powers > 0) {
        // One power, or more than two: only the first is set; the text from a second
        // "^" on is dropped.
        const QString p1 = NthField(s.Q1, Caret, 1);
        const QString p2 = NthField(s.Q1, Caret, 2);
        s.sdist1 = ReplaceAll(p1, Marker, TwoBlanks);
        s.sdist2.clear();
        const PowerIndex i1 = readIndex(p2);
        s.QPow1 = i1.text;
        s.QPow2.clear();
        s.Q1 = p1 + gapFor(i1) + Mid(p2, i1.length + 1);
    }

    const int markers = int(s.Q1.count(Marker));
    if (markers < 1)
        return;
    s.tq1 = cutAtMarker(s.Q1);
    s.tq2 = cutAtMarker(s.Q1);
    s.tq3 = cutAtMarker(s.Q1);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = settings.size;
    g.Italic = true;
    if (settings.setBold)
        g.Bold = true;
    s.dist1 = ToInteger(g.StringWidth(s.tq1) + settings.addend);
    s.dist2 = ToInteger(g.StringWidth(s.tq2) + settings.addend);
    s.dist3 = ToInteger(g.StringWidth(s.tq3) + settings.addend);
    g.TextSize = 10;
    g.Bold = false;
    const QString sign = QStringLiteral("x");
    s.xsign1 = sign;
    s.xsign2 = markers >= 2 ? sign : QString();
    s.xsign3 = markers >= 3 ? sign : QString();
}

} // namespace tq
