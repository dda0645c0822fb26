// Measures the program's start-up beside an empty window of the same size, offscreen,
// each from exec until its first window has painted and the event loop is idle.
//
//   startup [runs] [--no-instructions]
//
// Each side runs as a child process of this one (this program started again with
// "--child program", "--child empty" or "--child text"):
//   program  the real start-up path: the runtime application, then Startup::run with the
//            practice window;
//   empty    the same runtime application and a window of the practice window's size
//            and settings, built by the same builder from a table with no controls and
//            no backdrop;
//   text     that empty window with one line of text in a mapped font: the least any
//            window that shows text pays, reading the system's font configuration
//            above all.
// A child stops (without tearing anything down) the first time the loop is about to
// wait after its window painted, and prints its peak memory.  Time (wall clock, from
// starting the child until it has gone) and memory are the medians of `runs` plain runs
// (5 unless given); instructions come from one run under valgrind's instruction counter,
// from the first instruction to that stop, when valgrind is installed and
// --no-instructions is not given.
//
// "startup --child program --grab shot.png" runs one side on the display at hand and saves
// its window as it first shows, to compare what start-up draws before and after a change.
//
// Output, one line per side, then the program over the empty window and over the window
// with one line of text:
//   empty      instructions 19928243 peak-rss-kb 25036 ms 50.23
//   text       instructions 65151845 peak-rss-kb 28428 ms 70.10
//   program    instructions 122264784 peak-rss-kb 34548 ms 103.26
//   ratio      instructions 6.14 peak-rss 1.38 extra-rss-kb 9512 ms 2.06
//   ratio-text instructions 1.88 peak-rss 1.22 extra-rss-kb 6120 ms 1.47
// An instruction count that was not taken reads "-".

#include "app/startup.h"
#include "platform/controlsettings.h"
#include "platform/runtimeapplication.h"
#include "platform/window.h"
#include "platform/windowregistry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace tq;

namespace {

constexpr int PracticeWidth = 733;
constexpr int PracticeHeight = 550;

// ---- the child side --------------------------------------------------------------

qint64 statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Waits for the first paint of any widget, then for the loop to run out of work; there it
// reports and leaves at once, so nothing after start-up is counted.
// When `grabFile` is given, the shown window is saved there first, as it is on the screen.
class IdleAfterPaint : public QObject {
public:
    explicit IdleAfterPaint(QString grabFile) : m_grabFile(std::move(grabFile)) {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                this, &IdleAfterPaint::loopIdle);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    void loopIdle() {
        if (!m_painted)
            return;
        if (!m_grabFile.isEmpty()) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && !w->grab().save(m_grabFile))
                    std::fprintf(stderr, "startup: cannot save %s\n", qPrintable(m_grabFile));
            }
        }
        std::printf("peak-rss-kb %lld rss-kb %lld\n", qint64(statusKb("VmHWM")),
                    qint64(statusKb("VmRSS")));
        std::fflush(stdout);
        ::_exit(0);
    }

    QString m_grabFile;
    bool m_painted = false;
};

// The practice window's own settings, with nothing in it.
class EmptyWindow : public Window {
protected:
    WindowLayout windowLayout() const override {
        return emptyLayout();
    }

    static WindowLayout emptyLayout() {
        WindowLayout l;
        l.window.title(QStringLiteral("TermoQuill"))
            .frame(FrameKind::Document)
            .size(PracticeWidth, PracticeHeight)
            .resizable(false)
            .closeButton(true)
            .placement(1)
            .back(Qt::white)
            .menuBar(false)
            .visible(true);
        return l;
    }
};

// The empty window with one line of text in a mapped font: what any window that shows
// text pays before the program adds anything, the system's font configuration above all.
class OneLineWindow : public EmptyWindow {
protected:
    WindowLayout windowLayout() const override {
        WindowLayout l = emptyLayout();
        l.controls.push_back(ctl::StaticText(QStringLiteral("StaticText1"), 42, 83, 188, 21)
                                 .text(QStringLiteral("SELECT TOPIC AND TYPE:"))
                                 .font(QStringLiteral("Helvetica"), 12));
        return l;
    }
};

int runChild(const QByteArray& side, const QString& grabFile, int argc, char** argv) {
    RuntimeApplication runtime(argc, argv);
    RuntimeApplication::setApplicationName(QStringLiteral("TermoQuill"));
    RuntimeApplication::setOrganizationName(QStringLiteral("TermoQuill"));
    IdleAfterPaint stop(grabFile);
    if (side == "empty") {
        windowInstance<EmptyWindow>();
        return QCoreApplication::exec();
    }
    if (side == "text") {
        windowInstance<OneLineWindow>();
        return QCoreApplication::exec();
    }
    Startup program;
    return program.run([] { return QCoreApplication::exec(); });
}

// ---- the measuring side ----------------------------------------------------------

struct Figures {
    std::optional<qint64> instructions;
    qint64 peakKb = 0;
    double ms = 0;
};

QProcessEnvironment childEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// One child run to its end; false (and why on stderr) when it failed.
bool runToEnd(QProcess& p, const QString& program, const QStringList& args) {
    p.setProcessEnvironment(childEnvironment());
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "startup: %s %s failed: %s\n", qPrintable(program),
                     qPrintable(args.join(u' ')), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

template <class T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::optional<Figures> measure(const QString& self, const QString& side, int runs,
                               bool instructions) {
    Figures f;
    std::vector<qint64> peaks;
    std::vector<double> times;
    static const QRegularExpression line(
        QStringLiteral("^peak-rss-kb (\\d+) rss-kb (\\d+)$"),
        QRegularExpression::MultilineOption);
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer wall;
        wall.start();
        if (!runToEnd(p, self, {QStringLiteral("--child"), side}))
            return std::nullopt;
        times.push_back(double(wall.nsecsElapsed()) / 1e6);
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(p.readAllStandardOutput()));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "startup: the %s child printed no figures\n", qPrintable(side));
            return std::nullopt;
        }
        peaks.push_back(m.captured(1).toLongLong());
    }
    f.peakKb = median(peaks);
    f.ms = median(times);
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (instructions && !valgrind.isEmpty()) {
        QProcess p;
        if (!runToEnd(p, valgrind,
                   {QStringLiteral("--tool=cachegrind"), QStringLiteral("--cache-sim=no"),
                    QStringLiteral("--cachegrind-out-file=/dev/null"), self,
                    QStringLiteral("--child"), side}))
            return std::nullopt;
        static const QRegularExpression refs(QStringLiteral("I\\s+refs:\\s+([0-9,]+)"));
        const QRegularExpressionMatch m = refs.match(QString::fromUtf8(p.readAllStandardError()));
        if (m.hasMatch())
            f.instructions = m.captured(1).remove(u',').toLongLong();
    }
    return f;
}

QByteArray count(const std::optional<qint64>& n) {
    return n ? QByteArray::number(*n) : QByteArrayLiteral("-");
}

void printSide(const char* name, const Figures& f) {
    std::printf("%-10s instructions %s peak-rss-kb %lld ms %.2f\n", name,
                count(f.instructions).constData(), qint64(f.peakKb), f.ms);
}

// The first side over the second.
void printRatio(const char* name, const Figures& a, const Figures& b) {
    const QByteArray instructionRatio =
        a.instructions && b.instructions && *b.instructions > 0
            ? QByteArray::number(double(*a.instructions) / double(*b.instructions), 'f', 2)
            : QByteArrayLiteral("-");
    std::printf("%-10s instructions %s peak-rss %.2f extra-rss-kb %lld ms %.2f\n", name,
                instructionRatio.constData(), b.peakKb > 0 ? double(a.peakKb) / double(b.peakKb) : 0.0,
                qint64(a.peakKb - b.peakKb), b.ms > 0 ? a.ms / b.ms : 0.0);
}

int usage() {
    std::fputs("usage: startup [runs] [--no-instructions]\n"
               "       startup --child program|empty|text [--grab picture.png]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 5) && QByteArray(argv[1]) == "--child") {
        const QByteArray side = argv[2];
        if (side != "program" && side != "empty" && side != "text")
            return usage();
        if (argc == 5 && QByteArray(argv[3]) != "--grab")
            return usage();
        const QString grabFile = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
        int childArgc = 1;
        return runChild(side, grabFile, childArgc, argv);
    }
    int runs = 5;
    bool instructions = true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        bool isNumber = false;
        const int n = a.toInt(&isNumber);
        if (a == "--no-instructions")
            instructions = false;
        else if (isNumber && n > 0)
            runs = n;
        else
            return usage();
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const std::optional<Figures> empty =
        measure(self, QStringLiteral("empty"), runs, instructions);
    const std::optional<Figures> text = measure(self, QStringLiteral("text"), runs, instructions);
    const std::optional<Figures> program =
        measure(self, QStringLiteral("program"), runs, instructions);
    if (!empty || !text || !program)
        return 1;
    printSide("empty", *empty);
    printSide("text", *text);
    printSide("program", *program);
    printRatio("ratio", *program, *empty);
    printRatio("ratio-text", *program, *text);
    return 0;
}
