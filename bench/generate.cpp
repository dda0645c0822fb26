// Generates practice sums through the practice driver and prints them, one line per sum:
// the question, every accepted answer and the lesson page code, tab separated.  The last
// line, starting with "#", gives the time per sum.
//
//   generate <topic> <level> <easy 0|1> <seed> <count> [score]
//
// topic: 0 or "expressions", 1 or "fractions", 2 or "indices", 3 or "negative-indices".
// Sums are drawn in sessions of up to 200, as a pupil would meet them.  The running
// percentage is `score` for every sum when given, otherwise it wanders from sum to sum
// (from a second source seeded from `seed`) so that every rung of the ladders is reached.

#include "generators/practicesums.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "platform/text.h"
#include "state/module1.h"
#include "typeset/storedtextwidths.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

using namespace tq;

namespace {

std::optional<Topic> topicFromArgument(const QString& a) {
    static const QStringList names = {"expressions", "fractions", "indices", "negative-indices"};
    bool isNumber = false;
    const int n = a.toInt(&isNumber);
    const int index = isNumber ? n : int(names.indexOf(a.toLower()));
    if (index < 0 || index > 3)
        return std::nullopt;
    return Topic(index);
}

// One output line: the question, then each accepted answer, then the lesson code.
QByteArray sumLine(const Module1& m, Topic topic) {
    // A fraction sum keeps its operator in Q and the whole question in Q1.
    QStringList fields{topic == Topic::Fractions ? m.slot(m.N).Q1 : m.slot(m.N).Q};
    fields += practiceAnswers(m, topic);
    fields << Str(m.w);
    return fields.join(u'\t').toUtf8() + '\n';
}

int usage() {
    std::fputs("usage: generate <topic> <level> <easy 0|1> <seed> <count> [score]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 7)
        return usage();
    const std::optional<Topic> topic = topicFromArgument(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    bool part = false;
    const int level = QByteArray(argv[2]).toInt(&part);
    ok = ok && part;
    const bool easy = QByteArray(argv[3]).toInt(&part) != 0;
    ok = ok && part;
    const quint32 seed = QByteArray(argv[4]).toUInt(&part);
    ok = ok && part;
    const qint64 count = QByteArray(argv[5]).toLongLong(&part);
    ok = ok && part && count >= 0;
    std::optional<double> fixedScore;
    if (argc == 7) {
        fixedScore = QByteArray(argv[6]).toDouble(&part);
        ok = ok && part;
    }
    if (!topic || !ok)
        return usage();

    SeededRandomSource source(seed);
    Random r(source);
    SeededRandomSource scoreSource(seed ^ 0x5bd1e995u);
    PracticeOptions options;
    options.easy = easy;
    options.measurer = &StoredTextWidths::measurer();

    QByteArray out;
    out.reserve(1 << 20);
    qint64 made = 0;
    qint64 drawNanos = 0;
    QElapsedTimer total;
    total.start();
    QElapsedTimer draw;
    auto m = std::make_unique<Module1>();
    while (made < count) {
        if (m->N >= Module1::MaxSlot) {
            m = std::make_unique<Module1>();
        }
        m->Level = level;
        m->N += 1;
        m->slot(m->N).Qn = m->N;
        m->score1 = fixedScore ? *fixedScore : Round(scoreSource.rnd() * 1000.0) / 10.0;
        draw.start();
        const bool drawn = drawPracticeSum(*m, r, *topic, options);
        drawNanos += draw.nsecsElapsed();
        if (!drawn) {
            std::fprintf(stderr, "no sum drawn at sum %d of a session (topic %d, level %d)\n", m->N,
                         int(*topic), level);
            return 1;
        }
        out += sumLine(*m, *topic);
        ++made;
        if (out.size() > (1 << 20)) {
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            out.clear();
        }
    }
    const double perSum = made ? double(drawNanos) / 1000.0 / double(made) : 0.0;
    out += QStringLiteral("# %1 sums, %2 us per sum drawn, %3 s in all\n")
               .arg(made)
               .arg(perSum, 0, 'f', 2)
               .arg(double(total.nsecsElapsed()) / 1e9, 0, 'f', 3)
               .toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}
