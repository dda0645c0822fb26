/*
 * Measures back from a row's right end to place the answer and its leader. Both positions share
 * one tail of dots and marks label, so the answer starts over the first dot: rightEnd 550 and a
 * tail 150 wide give 400.
 */
#include "testpaper/paperrowlayout.h"

#include "platform/graphics.h"
#include "platform/text.h"

namespace tq {

QString PaperRowLayout::dots(Topic topic) {
    return QString(topic == Topic::Expressions ? 27 : 40, u'.') + QStringLiteral("  ");
}

PaperRowLayout::AnswerPlaces PaperRowLayout::place(Graphics& g, Topic topic,
                                                   const QString& answer,
                                                   const QString& marks, int markRoom,
                                                   int rightEnd) {
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Italic = false;
    g.Bold = false;
    g.Underline = false;
    AnswerPlaces p;
    const QString tail = dots(topic) + marks;
    p.answerX = ToInteger(rightEnd - g.StringWidth(tail));
    p.leader = QStringLiteral("Ans: ") + tail;
    p.leaderX = ToInteger(rightEnd - g.StringWidth(p.leader));
    // Trimmed, because the two blanks before the marks label are not dots the answer may stand on.
    const int room = ToInteger(g.StringWidth(dots(topic).trimmed()));
    p.moved = PaperAnswerLines::movedLines(g, topic, answer, room, markRoom, rightEnd);
    return p;
}

} // namespace tq
