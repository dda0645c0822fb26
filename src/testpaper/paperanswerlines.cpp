/*
 * Decides whether a candidate's answer fits on the dots of its row and, if not, cuts it into lines
 * to stand below. The cutting is one greedy routine steered by two tests: one measures a piece
 * with width, the other says where a cut is permitted for the kind of answer. Measuring changes
 * the font of the Graphics it is given, so the measuring functions put it back to upright Times 12
 * before they return.
 */
#include "testpaper/paperanswerlines.h"

#include "platform/graphics.h"
#include "platform/text.h"
#include "testpaper/paperrowlayout.h"
#include "typeset/fractiontypesetter.h"
#include "typeset/indextypesetter.h"

#include <algorithm>
#include <functional>

namespace tq {

namespace {

void times12(Graphics& g) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Italic = false;
    g.Bold = false;
    g.Underline = false;
}

// Whether a line may end at `cut` (after the character before it): not between "^" and
// the signed number it raises, nor just before a "^".
bool breaksIndex(const QString& text, int cut) {
    if (cut < text.size() && text[cut] == u'^')
        return true;
    // Walks back over digits and minus signs. In "a^-12" a cut at 4 passes "1" and "-", meets "^"
    // and is refused; another character met first ends the walk and permits the cut.
    for (int k = cut - 1; k >= 0; --k) {
        if (text[k] == u'^')
            return true;
        if (!text[k].isDigit() && text[k] != u'-')
            return false;
    }
    return false;
}

// Greedy lines of `text`, each as long as `fits` allows: ending at a blank when one
// serves, else at the last place `allowed` gives; at least one character a line.
QStringList breakLines(const QString& text, const std::function<bool(const QString&)>& fits,
                       const std::function<bool(const QString&, int)>& allowed) {
    QStringList lines;
    QString rest = text.trimmed();
    while (!rest.isEmpty()) {
        if (fits(rest)) {
            lines << rest;
            break;
        }
        // Cuts start at 1, so 0 stands for none found.
        int atBlank = 0, anywhere = 0, first = 0;
        for (int cut = 1; cut < rest.size(); ++cut) {
            if (!allowed(rest, cut))
                continue;
            // The first permitted cut is kept even when its head is too wide. It is the way out
            // when nothing fits: the line overruns, but the text still gets shorter and the loop
            // ends.
            if (first == 0)
                first = cut;
            const QString head = rest.left(cut).trimmed();
            if (head.isEmpty() || !fits(head))
                continue;
            // Later cuts overwrite earlier ones, so the longest head that fits is left at the end.
            anywhere = cut;
            if (rest[cut] == u' ')
                atBlank = cut;
        }
        // A blank wins over a longer cut inside a word. With room for 8 characters, "12a + 345b"
        // could be cut at 8, but the blank at 5 gives "12a +" and then "345b".
        const int cut = atBlank ? atBlank : anywhere ? anywhere : first ? first : rest.size();
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    return lines;
}

} // namespace

int PaperAnswerLines::markRoom(Graphics& g, const QString& font, const QString& glyph) {
    if (glyph.isEmpty())
        return 0;
    g.TextFont = font;
    g.TextSize = 12;
    // The 0.999 keeps a fractional glyph width from being cut short when it becomes a whole
    // number.
    const int room = MarkGap + ToInteger(g.StringWidth(glyph) + 0.999);
    times12(g);
    return room;
}

int PaperAnswerLines::width(Graphics& g, Topic topic, const Line& line) {
    const QString& text = line.text;
    if (!line.plain && topic == Topic::Fractions && text.contains(u'/')) {
        const QString bar = QStringLiteral("/");
        const QString lead = NthField(text, bar, 1);
        const QString den = NthField(text, bar, 3);
        const FractionPlacement f = FractionTypesetter::setFraction(
            g, lead, NthField(text, bar, 2), den, FractionLayout::PaperAnswer(0, 0),
            TypesetMode::Measure);
        times12(g);
        g.TextSize = 9;
        // The parts as drawn, small, and the ends after which the screen and the print
        // place the mark: past the numerator, or past the wider part as measured.
        const double parts = std::max(g.StringWidth(f.numerator), f.offset + g.StringWidth(den));
        const double end = g.StringWidth(lead) + g.StringWidth(f.numerator);
        times12(g);
        // The furthest of the three ends counts, so a mark placed after the answer clears the
        // stack whichever part is wider.
        return ToInteger(std::max({f.stackX + parts, end, double(f.stackEnd())}) + 0.999);
    }
    if (!line.plain && topic != Topic::Fractions && text.contains(u'^')) {
        const int pen =
            IndexTypesetter::setTerm(g, text, IndexLayout::PaperAnswer(0, 0), TypesetMode::Measure);
        times12(g);
        return pen;
    }
    times12(g);
    return ToInteger(g.StringWidth(text) + 0.999);
}

QList<PaperAnswerLines::Line> PaperAnswerLines::movedLines(Graphics& g, Topic topic,
                                                           const QString& answer, int room,
                                                           int markRoom, int rightEnd) {
    QList<Line> out;
    // An empty list tells the caller that the answer stays on the dots. With room 100 and markRoom
    // 12, an answer 88 wide stays and one 89 wide moves.
    if (answer.isEmpty() || width(g, topic, Line{answer}) + markRoom <= room)
        return out;
    const int across = rightEnd - PaperRowLayout::QuestionX - markRoom;
    // The returned test copies plain, which ceases to exist when fitsAs returns; a reference to it
    // would dangle.
    const auto fitsAs = [&](bool plain) {
        return [&g, topic, across, plain](const QString& text) {
            return width(g, topic, Line{text, plain}) <= across;
        };
    };
    const auto anywhere = [](const QString&, int) { return true; };
    const auto keepIndices = [](const QString& text, int cut) { return !breaksIndex(text, cut); };

    if (topic == Topic::Fractions && answer.contains(u'/')) {
        // The lead may break; the stacked part from the first "/" on stays whole.
        const QString bar = QStringLiteral("/");
        // Measures the stack with no lead: for "2a/3/4" that is "/3/4". If it fits on a line by
        // itself, cutting the lead is enough.
        if (width(g, topic, Line{answer.mid(answer.indexOf(u'/'))}) <= across) {
            // For "2a/3/4" cuts 1 and 2 are permitted; cut 2 sends the whole stack to the next
            // line.
            const auto inLead = [](const QString& text, int cut) {
                return cut <= text.indexOf(u'/');
            };
            for (const QString& text : breakLines(answer, fitsAs(false), inLead))
                out << Line{text};
            return out;
        }
        // The stack is too wide for a line, so "2a/3/4" becomes "2a 3/4". The lines are flagged
        // plain so that the slash is not read as a stack again.
        const QString lead = NthField(answer, bar, 1);
        const QString written = (lead.isEmpty() ? QString() : lead + u' ') +
                                NthField(answer, bar, 2) + bar + NthField(answer, bar, 3);
        for (const QString& text : breakLines(written, fitsAs(true), anywhere))
            out << Line{text, true};
        return out;
    }
    const std::function<bool(const QString&, int)> allowed =
        topic == Topic::Fractions ? std::function<bool(const QString&, int)>(anywhere)
                                    : keepIndices;
    for (const QString& text : breakLines(answer, fitsAs(false), allowed))
        out << Line{text};
    return out;
}

} // namespace tq
