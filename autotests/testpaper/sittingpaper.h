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

#include <QFile>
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
