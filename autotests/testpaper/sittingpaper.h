#pragma once

// Test papers for the sitting: real sums of every topic and level, drawn by the practice
// generators, stored as a test paper stores them, and written to a document file.

#include "generators/practicesums.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedrandomsource.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "state/topic.h"
#include "typeset/qdisplaypieces.h"
#include "typeset/storedtextwidths.h"
#include "support/documentbytes.h"
#include "testpaper/longindexrows.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace tq::sitting {

struct DrawnSum {
    Topic topic;
    int level;
};

// The topics and levels a paper is drawn over: each practice topic at each level.
inline QList<DrawnSum> everyTopicAndLevel() {
    QList<DrawnSum> all;
    for (Topic t : {Topic::Expressions, Topic::Fractions, Topic::IndicesPositive,
                    Topic::IndicesNegative})
        for (int level = 1; level <= 3; ++level)
            all.append({t, level});
    return all;
}

// Draws the next sum into slot N + 1 and turns it into a test sum: its topic code,
// marks, row height and accepted answers where the paper keeps them.  Returns the
// accepted answers.  False when the generator gave up.
inline bool addSum(Module1& m, Topic topic, int level, double marks, QStringList* accepted) {
    m.N += 1;
    SumSlot& s = m.slot(m.N);
    s.Qn = m.N;
    m.Level = level;
    PracticeOptions options;
    // Stored as a test paper stores them: measured in the fonts' own widths, the
    // expression's display pieces cut for the paper's size.
    Graphics& measurer = StoredTextWidths::measurer();
    options.measurer = &measurer;
    if (topic == Topic::Expressions)
        options.displayPieces = [&measurer](Module1& mod, int slot) {
            QDisplayPieces(mod.slot(slot), measurer, QDisplayPiecesSettings::TestPaper());
        };
    // Drawn as the paper editor draws: from the program's source.
    Random r(randomSource());
    if (!drawPracticeSum(m, r, topic, options))
        return false;
    const QStringList answers = practiceAnswers(m, topic);
    s.Topic = topicCode(topic);
    s.Marks = marks;
    s.MarksIndi = QStringLiteral("[%1]").arg(marks);
    s.QHeight1 = 22;
    s.QHeight2 = 0;
    if (topic == Topic::Expressions) {
        s.Ans10 = answers.value(0);
        s.Ans20 = answers.value(1);
    } else if (isIndicesTopic(topic)) {
        s.Ans10 = s.An1;
        s.An1.clear();
    }
    if (accepted)
        *accepted = answers;
    return true;
}

// A paper of `perTopicLevel` sums of every topic and level, drawn from `seed`.
inline QList<QStringList> makePaper(Module1& m, quint32 seed, int perTopicLevel = 1) {
    m = Module1();
    m.TQVerNo = 500;
    SeededRandomSource source(seed);
    ScopedRandomSource scoped(source);
    QList<QStringList> accepted{QStringList()};
    int k = 0;
    for (const DrawnSum& d : everyTopicAndLevel()) {
        for (int j = 0; j < perTopicLevel; ++j) {
            QStringList a;
            // Marks of every kind: whole, and with a half.
            if (addSum(m, d.topic, d.level, (k++ % 2) ? 2.5 : 2.0, &a))
                accepted.append(a);
            else
                m.N -= 1;
        }
    }
    m.School = QStringLiteral("Hill School");
    m.WSTitle = QStringLiteral("Algebra Test");
    m.Instructions = QStringLiteral("Answer all the questions.");
    m.FileStatus = PaperStatus::ReadyTest;
    return accepted;
}

// The most characters a candidate can type into the answer field.
constexpr int AnswerFieldLength = 50;

// Answers as long as the answer field takes, in the notation of each topic: with blanks
// between terms and without (variant 0 and 1); a fraction whose numerator is the wider
// part and one led by a whole number over a wider denominator.
inline QString longAnswer(Topic topic, int variant) {
    switch (topic) {
    case Topic::Expressions:
        return variant ? QStringLiteral("12x^2y^3-14xy+7x-3y+25-9x^3+16y^2-8xy+4x^2-5y^2+10")
                       : QStringLiteral("12x^2y^3 - 14xy + 7x - 3y + 25 - 9x^3 + 16y^2 - 8x");
    case Topic::Fractions:
        return variant ? QStringLiteral("12345/mnopqrstuvwxyz/abcdefghijklmnopqrstuvwxyzabc")
                       : QStringLiteral("-/123456789abcdefghijklmnopq/987654321zyxwvutsrqpo");
    case Topic::IndicesPositive:
        return variant ? QStringLiteral("6a^5b^3 x 4a^2b^7 x 12a^11b^13c^17 x 5m^9n^8p^6q^4")
                       : QStringLiteral("144a^12b^15c^18d^21m^24n^27p^30q^33r^36s^39t^42w^4");
    default:
        return variant ? QStringLiteral("a^-2b^-3 \u00f7 4c^-5d^-6 x 7e^-8f^-9 \u00f7 10g^-11h^-2k^-1")
                       : QStringLiteral("-12p^-24q^-36r^-48s^-51t^-63u^-75v^-87w^-99x^-10yz");
    }
}

// Into a paper of makePaper with two sums of each topic and level (the sums in any
// order within a topic), answers as long as the answer field takes: the level-2 sums of
// each topic get the two long answers of their topic.  The index sums with positive
// indices come before those with negative ones.
inline void giveLongAnswers(Module1& m) {
    QMap<int, int> seen;
    for (int i = 1; i <= m.N; ++i) {
        SumSlot& s = m.slot(i);
        const int k = ++seen[s.Topic];
        Topic topic = s.Topic == ExpressionsTopicCode ? Topic::Expressions
                      : s.Topic == FractionsTopicCode ? Topic::Fractions
                      : k <= 6                        ? Topic::IndicesPositive
                                                      : Topic::IndicesNegative;
        if ((k - 1) % 6 == 2 || (k - 1) % 6 == 3)
            s.YA = longAnswer(topic, k % 2);
    }
}

// Into every answered expression and index sum but the last, in turn, answers whose
// indices run to many digits, up to the answer field's full length.
inline void giveLongIndexAnswers(Module1& m) {
    const QList<longindex::LongAnswer> answers = longindex::longAnswers();
    int k = 0;
    for (int i = 1; i < m.N; ++i) {
        SumSlot& s = m.slot(i);
        if (s.Topic != FractionsTopicCode && !s.YA.isEmpty())
            s.YA = answers.at(k++ % answers.size()).typed;
    }
}

// Into every answered sum but the last, an answer of the answer field's full length in
// its widest letter, with no blank to break at: in the fraction topic a stacked fraction
// of two such parts, signed or whole-number led by turns.
inline void giveWidestAnswers(Module1& m) {
    const QString w(AnswerFieldLength, u'W');
    for (int i = 1; i < m.N; ++i) {
        SumSlot& s = m.slot(i);
        if (s.Topic != FractionsTopicCode)
            s.YA = w;
        else if (i % 2)
            s.YA = w.left(24) + u'/' + w.left(24) + u'/';
        else
            s.YA = QStringLiteral("-/") + w.left(24) + u'/' + w.left(24);
        s.YA.truncate(AnswerFieldLength);
    }
}

inline bool writePaper(const Module1& m, const QString& path) {
    const std::optional<QByteArray> bytes = documentBytes(TestPaperDocument::FromPaper(m));
    if (!bytes)
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(*bytes) == bytes->size();
}

inline bool readPaper(Module1& m, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const TestPaperDocument::ReadResult r = readDocument(f.readAll());
    if (!readOk(r))
        return false;
    r.document.LoadInto(m);
    return true;
}

} // namespace tq::sitting
