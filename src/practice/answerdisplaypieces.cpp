#include "practice/answerdisplaypieces.h"

#include "platform/text.h"
#include "state/module1.h"
#include "typeset/leadingnumber.h"

namespace tq {

namespace {

// The index at the start of the text after a "^", written as the program writes
// numbers but with every digit typed; empty when the text begins with no number (or
// with 0).  Where that writing is not what the field holds ("02", ".5") the characters
// typed are the piece, so that the blanks put in its place cover exactly those
// characters and nothing after them.
QString indexPiece(const QString& field) {
    const LeadingNumber number = LeadingNumber::read(field);
    if (number.written == u"0")
        return {};
    if (field.startsWith(number.written))
        return number.written;
    return number.typed;
}

// The "^" and its index turned into blanks: one for the "^", one per index character.
QString blankedPower(const QString& index, const QString& field) {
    return QString(Len(index) + 1, u' ') + Mid(field, Len(index) + 1);
}

} // namespace

AnswerDisplayPieces AnswerDisplayPieces::CutAnswerPieces(const QString& spaced) {
    AnswerDisplayPieces p;
    const int carets = int(spaced.count(u'^'));
    if (carets == 0) {
        p.display = spaced;
        return p;
    }
    const QString f1 = NthField(spaced, QStringLiteral("^"), 1);
    const QString f2 = NthField(spaced, QStringLiteral("^"), 2);
    p.before1 = f1;
    p.index1 = indexPiece(f2);
    if (carets == 1) {
        p.display = f1 + blankedPower(p.index1, f2);
        return p;
    }
    // Two powers are cut; a third or later one (only a model answer could have it) stays
    // as written at the end of the display text, so nothing of the answer goes missing.
    const QString f3 = Mid(spaced, Len(f1) + 1 + Len(f2) + 1 + 1);
    p.before2 = f1 + blankedPower(p.index1, f2);
    p.index2 = indexPiece(f3);
    p.display = p.before2 + blankedPower(p.index2, f3);
    return p;
}

QString AnswerDisplayPieces::spaceModelAnswer(const QString& ans1) {
    QString s = ReplaceAll(ans1, QStringLiteral("+"), QStringLiteral(" + "));
    s = ReplaceAll(s, QStringLiteral("-"), QStringLiteral(" - "));
    if (Left(s, 2) == u" -")
        s = QStringLiteral("-") + Mid(s, 4);
    return s;
}

void AnswerDisplayPieces::store(Module1& m, Topic topic) {
    SumSlot& s = m.slot(m.N);
    if (topic != Topic::Expressions) {
        s.YA = m.Y1;
        return;
    }
    m.Ans1 = spaceModelAnswer(m.Ans1);
    CutAnswerPieces(m.Ans1).storeAsModel(s);
    CutAnswerPieces(m.Y2).storeAsTyped(s);
}

void AnswerDisplayPieces::storeAsModel(SumSlot& s) const {
    s.An1 = display;
    s.sd1 = before1;
    s.APow1 = index1;
    s.sd2 = before2;
    s.APow2 = index2;
}

void AnswerDisplayPieces::storeAsTyped(SumSlot& s) const {
    s.YA = display;
    s.yd1 = before1;
    s.YAPow1 = index1;
    s.yd2 = before2;
    s.YAPow2 = index2;
}

} // namespace tq
