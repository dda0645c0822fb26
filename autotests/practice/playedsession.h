#pragma once

// Shared by the report suites that print whole sessions: practice sums drawn by the
// generators and answered through the OK press, as a pupil plays them, and the two
// players of a two-player report dealt the sums of such a session by turns.

#include "generators/practicesums.h"
#include "platform/fontmapper.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "practice/answercheck.h"
#include "practice/practicereport.h"
#include "practice/practicesession.h"
#include "practice/twoplayerreport.h"
#include "state/module1.h"
#include "state/topic.h"
#include "support/scopedrandomsource.h"
#include "support/seededrandomsource.h"
#include "typeset/qdisplaypieces.h"

#include <QTest>

namespace tq::playedsession {

// A wrong answer the notation checks let through, when there is an obvious one.
inline QString wrongAnswer(Topic topic, const QString& right) {
    switch (topic) {
    case Topic::Expressions:
        return right + QStringLiteral("+1");
    case Topic::Fractions:
        return QStringLiteral("/1/7");
    default:
        return QStringLiteral("a^-2b^3");
    }
}

// Plays `sums` sums of a topic as a pupil would: most right, every fourth wrong, every
// seventh after Help.
inline void play(Module1& m, Topic topic, int level, quint32 seed, int sums) {
    SeededRandomSource source(seed);
    ScopedRandomSource scope(source);
    Random r(source);
    m = Module1();
    PracticeSession::startClean(m);
    const FontMapper::MarkGlyphs marks = FontMapper::markGlyphs();
    m.Fon = marks.font;
    m.Tik = marks.tick;
    m.Cros = marks.cross;
    m.Level = level;
    m.MaxNo = PracticeSession::MaxSums;
    Graphics measurer(nullptr);
    for (int i = 1; i <= sums; ++i) {
        ++m.N;
        m.slot(m.N).Qn = m.N;
        PracticeOptions options;
        options.measurer = &measurer;
        if (topic == Topic::Expressions)
            options.displayPieces = [&measurer](Module1& mod, int slot) {
                QDisplayPieces(mod.slot(slot), measurer,
                               QDisplayPiecesSettings::QuestionCanvas());
            };
        QVERIFY(drawPracticeSum(m, r, topic, options));
        m.slot(m.N).Topic = topicCode(topic);
        const QString right = practiceAnswers(m, topic).first();
        m.HelpUse = i % 7 == 0 ? 1 : 0;
        m.s1 = 15 + (i * 7) % 50;
        OkPressInput input;
        input.topic = topic;
        input.dateText = QStringLiteral("3/4/2025");
        input.answerText = i % 4 == 0 ? wrongAnswer(topic, right) : right;
        if (AnswerCheck::OKButton_Action(m, input, r).verdict == OkVerdict::Refused) {
            input.answerText = right;
            QVERIFY(AnswerCheck::OKButton_Action(m, input, r).verdict != OkVerdict::Refused);
        }
    }
}

inline PracticeReportForm formFor(Topic topic) {
    PracticeReportForm f;
    f.topic = topic;
    f.name = QStringLiteral("Ann Lee");
    f.date = QStringLiteral("3/4/2025");
    f.className = QStringLiteral("2B");
    return f;
}

// The sums of a played session dealt to two players by turns, odd sums to the first,
// with their scores, marks and percentages as the two-player window keeps them.
inline void dealToTwoPlayers(Module1& m, TwoPlayerPlayer& ann, TwoPlayerPlayer& bob) {
    ann.name = QStringLiteral("Ann Lee");
    ann.className = QStringLiteral("2B");
    bob.name = QStringLiteral("Bob Ray");
    for (int i = 1; i <= m.N; ++i) {
        TwoPlayerPlayer& p = i % 2 ? ann : bob;
        p.slot[std::size_t(++p.sumsGiven)] = i;
        if (m.slot(i).RorW.startsWith(QStringLiteral("correct"), Qt::CaseInsensitive))
            ++p.score;
    }
    for (TwoPlayerPlayer* p : {&ann, &bob}) {
        p->board = p->score * 10;
        p->percent = Round(p->score * 1000.0 / p->sumsGiven) / 10;
    }
    m.DateS = QStringLiteral("3/4/2025");
}

} // namespace tq::playedsession
