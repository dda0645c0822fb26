// Handlers and tests reach a window's controls by name (pushButton("OKButton")); a name
// missing from the window's table throws only when that line runs.  This test builds
// every window of the program from its table and checks every control name that the
// sources and the tests look up, so a misspelt or removed name fails here instead.

#include "platform/alertsink.h"
#include "platform/control.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "practice/infobox.h"
#include "practice/quitdialogbox.h"
#include "practice/quitdialogbox2.h"
#include "practice/window1.h"
#include "practice/window2.h"
#include "help/aboutbox.h"
#include "help/mainhelp.h"
#include "testpaper/printbeforeswitch.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/testwindow.h"
#include "state/module1.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace tq;

namespace {

// One window of the program: its class name and how to build it.
struct ProgramWindow {
    QString className;
    std::function<Window*()> open;
};

template <class W> ProgramWindow programWindow() {
    QString name = QString::fromLatin1(W::staticMetaObject.className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    return {name, [] { return static_cast<Window*>(W::instance()); }};
}

// Every window of the program.  A new window joins the check by a row here; its handlers
// are found in the source files named after its class (window1.cpp, window1_*.cpp).
const QList<ProgramWindow>& programWindows() {
    static const QList<ProgramWindow> all = {
        programWindow<Window1>(),
        programWindow<Window2>(),
        programWindow<InfoBox>(),
        programWindow<QuitDialogBox>(),
        programWindow<QuitDialogBox2>(),
        programWindow<QuitDialogBox3>(),
        programWindow<PrintBeforeSwitch>(),
        programWindow<TestWindow>(),
        programWindow<MainHelp>(),
        programWindow<AboutBox>(),
    };
    return all;
}

// A control looked up by a literal name.
struct Lookup {
    QString file;
    int line = 0;
    QString window; // the class of the window asked; empty when it cannot be told
    QString receiver;
    QString name;
};

struct SourceFile {
    QString path; // relative to the source tree
    QString text;
};

int lineAt(const QString& text, qsizetype position) {
    return int(QStringView(text).left(position).count(QLatin1Char('\n'))) + 1;
}

// The window class a receiver expression stands for, from what the sources say of it:
// `Window1::instance()`, a function returning a window (`Window1* open()`), or a variable
// or parameter declared as one (`QuitDialogBox* box = ...`, nearest declaration above).
class ReceiverReader {
public:
    ReceiverReader(const QList<SourceFile>& files, const QStringList& classes)
        : m_classes(classes) {
        const QString anyClass = classes.join(QLatin1Char('|'));
        const QRegularExpression function(
            QStringLiteral("\\b(%1)\\s*\\*\\s*(\\w+)\\s*\\(\\s*\\)\\s*(?:const\\s*)?\\{")
                .arg(anyClass));
        for (const SourceFile& f : files) {
            auto it = function.globalMatch(f.text);
            while (it.hasNext()) {
                const auto m = it.next();
                m_functions.insert(m.captured(2), m.captured(1));
            }
        }
    }

    // Empty when the receiver is of no window class this check knows; "?" when it cannot
    // be told.
    QString classOf(const QString& receiver, const SourceFile& file, qsizetype position) const {
        static const QRegularExpression instance(QStringLiteral("^(\\w+)::instance\\(\\)$"));
        if (const auto m = instance.match(receiver); m.hasMatch())
            return known(m.captured(1));
        if (receiver.endsWith(QLatin1String("()"))) {
            const QString function = receiver.chopped(2);
            return m_functions.contains(function) ? m_functions.value(function)
                                                  : QStringLiteral("?");
        }
        const QRegularExpression declaration(
            QStringLiteral("\\b(\\w+)\\s*[*&]\\s*%1\\s*[=,)]|\\bauto\\s*[*&]?\\s*%1\\s*=\\s*"
                           "(\\w+)::instance\\(\\)")
                .arg(QRegularExpression::escape(receiver)));
        QString type;
        auto it = declaration.globalMatch(QStringView(file.text).left(position));
        while (it.hasNext()) {
            const auto m = it.next();
            type = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        }
        return type.isEmpty() ? QStringLiteral("?") : known(type);
    }

private:
    QString known(const QString& type) const {
        return m_classes.contains(type) ? type : QString();
    }

    QStringList m_classes;
    QHash<QString, QString> m_functions;
};

// Every lookup by a literal name in `files`.  A lookup with no receiver belongs to the
// window whose own file it is in; one on a receiver belongs to the receiver's window.
// Lookups on windows of other classes (the test windows of the platform layer's own tests)
// are left out; one whose window cannot be told is kept with window "?".
QList<Lookup> lookupsIn(const QList<SourceFile>& files, const QStringList& classes) {
    static const QRegularExpression call(
        QStringLiteral("\\b(?:control|findControl|controlAs<\\w+>|pushButton|textField|"
                       "textArea|staticText|checkBox|radioButton|popupMenu|canvas|imageWell|"
                       "scrollBar|upDownArrows|tabPanel|timer|rectangle|line)\\(\\s*"
                       "(?:QStringLiteral\\(\\s*)?\"([^\"]*)\""));
    static const QRegularExpression receiverBefore(
        QStringLiteral("((?:\\w+::)*\\w+(?:\\(\\))?)\\s*(?:->|\\.)\\s*$"));
    const ReceiverReader receivers(files, classes);
    QList<Lookup> found;
    for (const SourceFile& f : files) {
        const QString base = f.path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        QString own;
        for (const QString& c : classes) {
            const QString lower = c.toLower();
            if (f.path.startsWith(QLatin1String("src/")) &&
                (base == lower || base.startsWith(lower + QLatin1Char('_'))))
                own = c;
        }
        bool mentionsAWindow = false;
        for (const QString& c : classes)
            mentionsAWindow = mentionsAWindow || f.text.contains(QRegularExpression(
                                                     QStringLiteral("\\b%1\\b").arg(c)));
        auto it = call.globalMatch(f.text);
        while (it.hasNext()) {
            const auto m = it.next();
            const qsizetype start = m.capturedStart();
            const qsizetype lineStart = f.text.lastIndexOf(QLatin1Char('\n'), start) + 1;
            const QString before = f.text.mid(lineStart, start - lineStart);
            if (m.captured(1).contains(QLatin1Char('%')))
                continue; // a name made with arg(): its members are named in the table
            Lookup l{f.path, lineAt(f.text, start), {}, {}, m.captured(1)};
            if (const auto r = receiverBefore.match(before); r.hasMatch()) {
                l.receiver = r.captured(1);
                l.window = l.receiver == QLatin1String("this")
                               ? own
                               : receivers.classOf(l.receiver, f, start);
                if (l.window == QLatin1String("?") && !mentionsAWindow)
                    continue;
            } else {
                const QString trimmed = before.trimmed();
                if (trimmed.endsWith(QLatin1String("::")) || trimmed.endsWith(QLatin1Char('.')))
                    continue;
                l.window = own;
            }
            if (!l.window.isEmpty())
                found << l;
        }
    }
    return found;
}

QList<SourceFile> readSources() {
    QList<SourceFile> files;
    const QString root = QStringLiteral(TQ_SOURCE_DIR);
    for (const char* folder : {"src", "autotests"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/tst_controlnames.cpp")))
                continue; // its own fixtures name controls that are not there on purpose
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files << SourceFile{path.mid(root.size() + 1), QString::fromUtf8(file.readAll())};
        }
    }
    return files;
}

QStringList windowClasses() {
    QStringList classes;
    for (const ProgramWindow& w : programWindows())
        classes << w.className;
    return classes;
}

} // namespace

class TestControlNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(m_alerts);
        m_sources = readSources();
        QVERIFY(!m_sources.isEmpty());
        // Every window builds: its table names each control once and every handler it
        // binds names a control of the table (the builder throws otherwise).
        for (const ProgramWindow& w : programWindows()) {
            try {
                Window* window = w.open();
                QSet<QString> names;
                for (const Control* c : window->controls())
                    names.insert(c->Name());
                m_tables.insert(w.className, names);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(w.className + QStringLiteral(" does not build: ") +
                                 QString::fromUtf8(e.what())));
            }
            WindowRegistry::discardAll();
        }
    }

    void cleanupTestCase() {
        WindowRegistry::discardAll();
        m_alertScope.reset();
    }

    // The reader of the sources finds lookups on every kind of receiver the sources use.
    void readerFindsLookups_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // window/name of each lookup found
        QTest::newRow("own handler file, no receiver")
            << "src/practice/window1_extra.cpp"
            << "void Window1::f() { pushButton(\"OKButton\").Push(); }"
            << QStringList{"Window1/OKButton"};
        QTest::newRow("accessor call")
            << "autotests/x/tst_x.cpp"
            << "InfoBox::instance()->staticText(QStringLiteral(\"StaticText2\"));"
            << QStringList{"InfoBox/StaticText2"};
        QTest::newRow("variable, nearest declaration above")
            << "autotests/x/tst_x.cpp"
            << "QuitDialogBox* box = QuitDialogBox::instance();\nbox->pushButton(\"A\");\n"
               "QuitDialogBox2* box = QuitDialogBox2::instance();\nbox->pushButton(\"B\");"
            << QStringList{"QuitDialogBox/A", "QuitDialogBox2/B"};
        QTest::newRow("function returning a window")
            << "autotests/x/tst_x.cpp"
            << "Window1* open() { return Window1::instance(); }\n"
               "void t() { open()->controlAs<TextField>(\"Answer1\"); }"
            << QStringList{"Window1/Answer1"};
        QTest::newRow("parameter")
            << "src/x/y.cpp" << "void f(Window1& w, int n) { w.canvas(\"Canvas9\"); }"
            << QStringList{"Window1/Canvas9"};
        QTest::newRow("a test window of another class is left out")
            << "autotests/x/tst_x.cpp"
            << "FormWindow* w = FormWindow::instance();\nw->pushButton(\"Nope\");"
            << QStringList{};
        QTest::newRow("an unknown receiver beside a program window")
            << "autotests/x/tst_x.cpp"
            << "Window1::instance();\nmystery->pushButton(\"Nope\");"
            << QStringList{"?/Nope"};
    }
    void readerFindsLookups() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const Lookup& l : lookupsIn({SourceFile{path, text}}, windowClasses()))
            got << l.window + QLatin1Char('/') + l.name;
        QCOMPARE(got, expected);
    }

    // Every name a handler or a test looks up is in the table of the window it asks.
    void everyLookedUpNameIsInItsWindow_data() {
        QTest::addColumn<QString>("window");
        for (const ProgramWindow& w : programWindows())
            QTest::newRow(qPrintable(w.className)) << w.className;
        QTest::newRow("?") << QStringLiteral("?");
    }
    void everyLookedUpNameIsInItsWindow() {
        QFETCH(QString, window);
        const QList<Lookup> lookups = lookupsIn(m_sources, windowClasses());
        QStringList missing;
        int checked = 0;
        for (const Lookup& l : lookups) {
            if (l.window != window)
                continue;
            ++checked;
            if (window == QLatin1String("?"))
                missing << QStringLiteral("%1:%2: %3 on '%4', a window this test cannot tell")
                               .arg(l.file)
                               .arg(l.line)
                               .arg(l.name, l.receiver);
            else if (!m_tables.value(window).contains(l.name))
                missing << QStringLiteral("%1:%2: %3 is not a control of %4")
                               .arg(l.file)
                               .arg(l.line)
                               .arg(l.name, window);
        }
        if (!missing.isEmpty())
            QFAIL(qPrintable(missing.join(QLatin1Char('\n'))));
        if (window == QLatin1String("Window1"))
            QVERIFY2(checked > 50, "the practice window's handlers look up many controls");
        qInfo("%s: %d lookups checked", qPrintable(window), checked);
    }

private:
    RecordingAlertSink m_alerts;
    std::unique_ptr<ScopedAlertSink> m_alertScope;
    QList<SourceFile> m_sources;
    QHash<QString, QSet<QString>> m_tables;
};

QTEST_MAIN(TestControlNames)
#include "tst_controlnames.moc"
