/*
 * Works the help window as a reader would, choosing tabs, topics and sum types, and compares its
 * texts, layout and pictures with fixed expectations. Most tests fetch the one live window through
 * w() and read labels by name; chooseTopic, click, enter and leave change the selector, and
 * label() and notes() read back the two texts that answer to it. The topic, the chosen type and
 * the pointer's crossings are state of the window, so the order of those calls decides what is
 * shown. All windows are discarded after each test and data row, so each starts from the initial
 * state.
 */
#include "helpsupport.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"

#include "help/mainhelp.h"
#include "help/mainhelptexts.h"
#include "pictures/pictures.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "platform/windowregistry.h"
#include "practice/awardwells.h"

#include <QFontMetricsF>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace tq;

namespace {

// Ends the notes of topic 0 and of no other topic; noteOfEachType joins it on with EndOfLine().
const QString EasyLine =
    QStringLiteral("[Check the 'Easy Sums' checkbox for sums that will be suitable for beginners.]");

// Labels break their lines with a carriage return. Empty lines are kept and count in the indexes:
// "a\r\rb" gives three entries with b at index 2, and a text that ends in a break gives an empty
// last entry.
QStringList linesOf(const QString& text) { return text.split(QLatin1Char('\r')); }

} // namespace

// The program's help window: its eleven tabs and their texts, the working copy of the
// practice selector on the Practice tab, and closing.
class TestMainHelp : public QObject {
    Q_OBJECT

    MainHelp* w() { return MainHelp::instance(); }
    QString text(const char* name) { return w()->staticText(QString::fromLatin1(name)).Text(); }
    // The caption below the selector. It names the type under the pointer and, once the pointer
    // leaves, the chosen type, or nothing if none is chosen.
    QString label() { return text("StaticText3"); }
    // The note on the chosen type. It follows clicks and topic changes, not the pointer.
    QString notes() { return text("StaticText4"); }

    // The tests read the notes and buttons straight after this call, so setting the index has to
    // run the window's own handling of a topic change.
    void chooseTopic(int topic) { w()->popupMenu("PopupMenu1").SetListIndex(topic); }
    // Sends a real mouse click to the widget and checks that the button took it. A failing QVERIFY
    // leaves only this helper: the failure is recorded, but the calling test runs on.
    void click(int level) {
        RadioButton& b = w()->radioButton(QStringLiteral("RadioButton%1").arg(level));
        QTest::mouseClick(b.widget(), Qt::LeftButton, {}, b.widget()->rect().center());
        QVERIFY(b.Value());
    }
    // Raises the event on the control itself, with no pointer moved. A click does not imply it, so
    // tests that depend on the caption call both.
    void enter(int level) {
        w()->radioButton(QStringLiteral("RadioButton%1").arg(level)).raise(ControlEvent::MouseEnter);
    }
    void leave(int level) {
        w()->radioButton(QStringLiteral("RadioButton%1").arg(level)).raise(ControlEvent::MouseExit);
    }
    // Describes a window nobody has touched. It is used for the first window and again after a
    // close, where it shows that no earlier choice survives. The two buttons are enabled here
    // because topic 0 is selected; other topics disable them.
    void verifyInitialState() {
        QCOMPARE(w()->controlAs<TabPanel>("TabPanel1").Value(), 0);
        QCOMPARE(w()->popupMenu("PopupMenu1").ListIndex(), 0);
        for (int level = 1; level <= 3; ++level)
            QVERIFY(!w()->radioButton(QStringLiteral("RadioButton%1").arg(level)).Value());
        QCOMPARE(label(), QString());
        QCOMPARE(notes(), QStringLiteral("(No option has been selected.)"));
        QVERIFY(w()->pushButton("PushButton3").Enabled());
        QVERIFY(w()->pushButton("StartButton").Enabled());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { WindowRegistry::discardAll(); }

    void windowAndTabs() {
        MainHelp* h = w();
        QCOMPARE(h->Title(), QStringLiteral("TermoQuill Help"));
        QCOMPARE(h->surface()->width(), 718);
        QCOMPARE(h->surface()->height(), 520);
        QVERIFY(h->Visible());
        QVERIFY(!StateProbe::settings(*h).Resizable);
        QCOMPARE(h->Frame(), FrameKind::Rounded);
        // This button answers Escape but not Return, because the window's Default button is
        // StartButton on the Practice tab.
        PushButton& close = h->pushButton("PushButton1");
        QCOMPARE(close.Caption(), QStringLiteral("Close"));
        QVERIFY(close.Cancel());
        QVERIFY(!close.Default());
        QCOMPARE(close.widget()->geometry(), QRect(626, 487, 69, 20));
        TabPanel& tabs = h->controlAs<TabPanel>("TabPanel1");
        // Checked before the loop, so that an extra tab cannot go unnoticed behind the eleven
        // captions compared below.
        QCOMPARE(tabsOf(tabs)->count(), 11);
        const QStringList captions{"Tutorial", "Practice",      "Help",   "Answers",
                                   "Ans 2",    "Ans 3",         "Set Test", "Test Time",
                                   "Check Scripts", "Awards",   "Support"};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(tabsOf(tabs)->tabText(i), captions[i]);
        verifyInitialState();
    }

    // Each label shows while its tab is in front, and only then.
    void controlsShowOnTheirTabOnly() {
        MainHelp* h = w();
        TabPanel& tabs = h->controlAs<TabPanel>("TabPanel1");
        // One label to stand for each tab, in tab order: entry 3, StaticText56, belongs to the tab
        // with index 3, "Answers".
        const QStringList firstOfTab{"StaticText2", "StaticText1", "StaticText11", "StaticText56",
                                     "StaticText7", "StaticText46", "StaticText81", "StaticText82",
                                     "StaticText94", "StaticText52", "StaticText12"};
        for (int front = 0; front < 11; ++front) {
            tabsOf(tabs)->setCurrentIndex(front);
            // Every tab is checked against every front tab, 11 times 11 cases, so a label that
            // stays visible on a foreign tab is caught as well as one that fails to appear.
            for (int tab = 0; tab < 11; ++tab)
                QCOMPARE(h->control(firstOfTab[tab]).isShownInWindow(), tab == front);
        }
    }

    // ---- the texts ----------------------------------------------------------------------

    // The labels whose every character is given: the answer examples of tabs 4 to 6.
    void exactTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The label's name serves twice, as the row's tag in the test output and as the name to
        // look up, so a failure points straight at the label.
        auto row = [](const char* name, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << text;
        };
        // Tab 4: the two columns, the note on powers and the drawn fraction.
        row("StaticText61", "Standard Answers\r\r4x + 3\r\r2y - 5xy\r\rp\r\r6c + d\r\r3a^3b");
        row("StaticText63",
            "Alternative Correct Answers\r\r3 + 4x  or  +3 + 4x  or  +4x + 3\r\r"
            "2y - 5yx  or  -5xy + 2y  or  -5yx + 2y  or  +2y - 5xy  or  +2y - 5yx\r\r"
            "+p  or  +1p  or 1p\r\rd + 6c  or  1d + 6c  or  +1d + 6c  or  +6c + d  or  +6c + 1d"
            "\r\r3ba^3  or  +3a^3b  or  +3ba^3");
        row("StaticText64", "Note: a^3 is used to key in a  . Once this is done TermoQuill will "
                            "convert it to display in the proper format.");
        row("StaticText6", "3");
        // The blanks belong to the expected text. This numerator is underlined, and the line runs
        // under the blanks too, which makes the fraction bar long enough for a denominator such as
        // "(a - 8)".
        row("StaticText10", "   -3   ");
        row("StaticText13", "(a - 8)");
        row("StaticText16", "-");
        row("StaticText14", "    3    ");
        row("StaticText15", "(a - 8)");
        row("StaticText23", "or");
        row("StaticText24", "  -3  ");
        row("StaticText25", "a - 8");
        row("StaticText17", "or");
        row("StaticText18", "    3    ");
        row("StaticText19", "(8 - a)");
        row("StaticText20", "or");
        row("StaticText21", "   3   ");
        row("StaticText22", "8 - a");
        // Tab 5.
        row("StaticText7", "When doing sums on Algebraic Fractions, follow these guidelines when "
                           "entering answers. \r(Alternative correct answers are accepted.)");
        row("StaticText8", "Standard Answers");
        row("StaticText9", "How to Enter in the Answers");
        row("StaticText45", "5x - 6");
        row("StaticText38", "5x - 6");
        // The next three labels are drawn as one mixed number: -3 with a small 1 over a small 2.
        // Its keyed form, -3/1/2, puts slashes between the same three parts.
        row("StaticText39", "-3");
        row("StaticText36", "1");
        row("StaticText37", "2");
        row("StaticText43", "-3/1/2");
        row("StaticText26", "12a");
        row("StaticText27", "5");
        // A plain fraction may be keyed with or without the leading slash, and the label gives
        // both forms.
        row("StaticText28", "/12a/5 or 12a/5");
        row("StaticText31", "-");
        row("StaticText29", "32");
        row("StaticText30", "3x");
        row("StaticText32", "-/32/3x");
        row("StaticText33", "    3(4m-3)   ");
        row("StaticText34", "5(n-3)(2n+7)");
        row("StaticText35", "/3(4m-3)/5(n-3)(2n+7) or 3(4m-3)/5(n-3)(2n+7)");
        row("StaticText40", "3p+4");
        row("StaticText41", "4pq");
        row("StaticText42", "/3p+4/4pq or 3p+4/4pq");
        row("StaticText44", "Note: Expressions such as -3m - 5 must be simplified to -(3m + 5).\r"
                            "          Expressions such as -2x + 3y must be rearranged as 3y - 2x.");
        // Tab 6.
        row("StaticText46", "When doing sums on Indices, follow these guidelines when entering "
                            "answers. \r(Alternative correct answers are accepted.)");
        row("StaticText47", "Standard Answers");
        row("StaticText48", "How to Enter in the Answers");
        // From here each drawn term is made of a base label and small index labels, followed by
        // the form to key in: "a" with "2" becomes a^2.
        row("StaticText57", "a");
        row("StaticText49", "2");
        row("StaticText51", "a^2");
        row("StaticText54", "5a");
        row("StaticText50", "2");
        row("StaticText55", "5a^2");
        // The blanks inside the base leave room for the index, which is a label of its own: "3a
        // b" with "2" in the gap reads as 3a^2b. Changing their number would move the b away from
        // its index.
        row("StaticText59", "3a   b");
        row("StaticText58", "2");
        row("StaticText60", "3a^2b");
        row("StaticText65", "20a   b");
        row("StaticText62", "3");
        row("StaticText67", "-5");
        row("StaticText66", "20a^3b^-5");
        // Two index labels go into one base here: 3 after the a and -5 after the b.
        row("StaticText69", "12a    b    c");
        row("StaticText68", "10");
        row("StaticText71", "-6");
        row("StaticText72", "8");
        row("StaticText70", "12a^10b^-6c^8");
        row("StaticText74", "ab    c");
        row("StaticText73", "23");
        row("StaticText76", "12");
        row("StaticText75", "ab^23c^12");
        row("StaticText78", "a  bc");
        row("StaticText77", "2");
        row("StaticText80", "9");
        row("StaticText79", "a^2bc^9");
        // The Practice tab's selector heading.
        row("StaticText5", "SELECT TOPIC AND TYPE:");
    }
    void exactTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(w()->staticText(name).Text(), text);
    }

    // Numerators are underlined (their underline is the fraction bar), the small figures
    // of the mixed number and the indices are smaller than their neighbours, and every
    // label of tabs 5 and 6 lies on its own tab.
    void figureStyles() {
        MainHelp* h = w();
        // Not all of these are numerators: StaticText8, 9, 47 and 48 are the column headings of
        // tabs 5 and 6. The list has to be complete, because the loop over all controls also fails
        // on an underlined label that is missing from it.
        const QStringList underlined{"StaticText10", "StaticText14", "StaticText18",
                                     "StaticText21", "StaticText24", "StaticText8",
                                     "StaticText9",  "StaticText26", "StaticText29",
                                     "StaticText33", "StaticText36", "StaticText40",
                                     "StaticText47", "StaticText48"};
        const QStringList small{"StaticText36", "StaticText37", "StaticText49", "StaticText50",
                                "StaticText58", "StaticText62", "StaticText67", "StaticText68",
                                "StaticText71", "StaticText72", "StaticText73", "StaticText76",
                                "StaticText77", "StaticText80"};
        // Looks each listed name up directly. The loop over the controls would never notice a
        // listed name that no label has.
        for (const QString& name : underlined)
            QVERIFY2(h->staticText(name).Underline(), qPrintable(name));
        // Counted so that a label added to or dropped from the window fails the test until its
        // style has been considered here.
        int labels = 0;
        for (Control* c : h->controls()) {
            auto* s = qobject_cast<StaticText*>(c);
            if (!s)
                continue;
            ++labels;
            // Three sizes occur: 11 for the small figures, 10 for StaticText6, which is the raised
            // 3 in the note on powers, and 12 for everything else.
            if (small.contains(s->Name()))
                QCOMPARE(s->TextSize(), 11);
            else if (s->Name() == "StaticText6")
                QCOMPARE(s->TextSize(), 10);
            else
                QCOMPARE(s->TextSize(), 12);
            QCOMPARE(s->Underline(), underlined.contains(s->Name()));
            QVERIFY2(!s->Italic(), qPrintable(s->Name()));
        }
        // Tabs 1 to 4 hold 26 labels, tabs 5 to 11 hold 58.
        QCOMPARE(labels, 26 + 58);
    }

    // Guidance that names keys and the computer speaks of this program on Linux.
    void textsSpeakOfThisProgram() {
        // Collects the help tags of all controls and the texts of all labels, so one search covers
        // both. Button captions are not part of it.
        QString all;
        for (Control* c : w()->controls()) {
            all += helpTagOf(*c);
            if (auto* s = qobject_cast<StaticText*>(c))
                all += s->Text();
        }
        QVERIFY(!all.contains(QChar(0x2318))); // the Command key's sign
        // The search is case-sensitive and finds parts of words, so a text with "Machine" in it
        // would fail on "Mac" as well.
        for (const char* word : {"Mac", "Trash", "PowerPC"})
            QVERIFY2(!all.contains(QLatin1String(word)), word);
        QVERIFY(text("StaticText2").contains(QLatin1String("(Ctrl+T)")));
        QVERIFY(text("StaticText11").contains(QLatin1String("(Ctrl+H)")));
        // The indexes below count empty lines. value() gives an empty string past the end, so a
        // text that is too short fails a check instead of reading outside the list.
        const QStringList support = linesOf(text("StaticText12"));
        QCOMPARE(support.value(2), QStringLiteral("System Requirements:"));
        QVERIFY(support.value(4).contains(QLatin1String("Linux")));
        QCOMPARE(support.value(8), QStringLiteral("To uninstall the program:"));
        QVERIFY(support.value(0).contains(QLatin1String("\"Info\"")));
        QVERIFY(support.value(0).contains(QLatin1String("User's Manual")));
    }

    // The shape of the test activities' prose: headings, the Activity menu line, numbered steps
    // with their continuation lines indented, one empty line between steps.
    void testActivityTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<int>("steps");
        QTest::newRow("Set Test") << "StaticText81" << "Setting a Test Paper"
                                  << "Prepare Test Paper" << 6;
        QTest::newRow("Test Time") << "StaticText82" << "Sitting for a Test Paper"
                                   << "Sit for Test" << 9;
        QTest::newRow("Check Scripts") << "StaticText94" << "Checking Answer Scripts"
                                       << "Check Answer Scripts" << 6;
    }
    void testActivityTexts() {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(QString, menuItem);
        QFETCH(int, steps);
        const QStringList lines = linesOf(w()->staticText(name).Text());
        QCOMPARE(lines.value(0), heading);
        QCOMPARE(lines.value(1), QString());
        QCOMPARE(lines.value(2), QStringLiteral("Click on Activity Menu --> ") + menuItem);
        QCOMPARE(lines.value(3), QString());
        // The lines after the heading are read in order with two pieces of state: how many steps
        // have begun, and whether the current line still belongs to one.
        int step = 0;
        bool inStep = false;
        for (int i = 4; i < lines.size(); ++i) {
            const QString& line = lines[i];
            QVERIFY2(line.size() <= 121, qPrintable(line));
            // Only the next number in turn is looked for. After step 1 a line that starts with "
            // 3. " is not taken as a step and fails one of the checks below, so gaps and repeats
            // in the numbering are caught.
            const QString number = QStringLiteral("  %1. ").arg(step + 1);
            if (line.startsWith(number)) {
                // The first step may follow the menu line's gap directly; later ones need an empty
                // line before them. Index i - 1 is valid because the loop starts at 4.
                QVERIFY2(step == 0 || lines[i - 1].isEmpty(), qPrintable(line));
                ++step;
                inStep = true;
            } else if (line.isEmpty()) {
                // An empty line ends the step, so text after it must be a new step or the note; a
                // continuation line is no longer accepted.
                inStep = false;
            } else if (inStep) {
                // Continuation lines are indented by six blanks, and a seventh blank fails too,
                // which keeps their left edges in line.
                QVERIFY2(line.startsWith(QLatin1String("      ")) && line[6] != QLatin1Char(' '),
                         qPrintable(line));
            } else {
                // Only the note of "Set Test" stands outside the steps.
                QVERIFY2(line.startsWith(QLatin1String("    Note: ")), qPrintable(line));
            }
        }
        // The loop accepts a text that stops early, so the total is what reveals missing steps.
        QCOMPARE(step, steps);
    }

    void stepsOfTheFirstTabs() {
        const QStringList tutorial = linesOf(text("StaticText2"));
        QCOMPARE(tutorial.value(4), QStringLiteral("To use the tutorial, first select the topic, then"));
        QVERIFY(tutorial.value(6).startsWith(QLatin1String("1.  Click the 'Teach Me' button")));
        // The text ends with a line break, which makes the last entry empty; the last line with
        // words is therefore the one before it.
        QCOMPARE(tutorial.value(tutorial.size() - 2),
                 QStringLiteral("2.  Follow the instructions in each tutorial window."));
        QCOMPARE(tutorial.last(), QString()); // the closing line break
        const QStringList practice = linesOf(text("StaticText1"));
        QCOMPARE(practice.value(0),
                 QStringLiteral("To begin your practice, select the topic then do the following:"));
        QCOMPARE(practice.value(2), QStringLiteral("1.  Click a radio button to select the type "
                                                   "of sums you wish to do. (Click to see details.)"));
        QCOMPARE(practice.value(practice.size() - 2),
                 QStringLiteral("Maximum number of sums per session: 200"));
        QCOMPARE(practice.last(), QStringLiteral("(New sums will be generated with each session.)"));
        // indexOf matches the expression against a whole entry, hence the closing ".*". If no line
        // fits, it returns -1, for which value() gives an empty string, and the next check fails.
        const int step3 = practice.indexOf(QRegularExpression(QStringLiteral("3\\.  .*")));
        QVERIFY(practice.value(step3).contains(QLatin1String("click '2 Players', otherwise click 'Practice Now'")));
        QVERIFY(practice.value(step3 + 1).startsWith(QLatin1String("     ")));
        QVERIFY(practice.value(step3 + 1).contains(QLatin1String("\"Algebraic Expressions\"")));
        const QStringList help = linesOf(text("StaticText11"));
        QCOMPARE(help.value(0), QStringLiteral("For Practice Sessions Only (Not during a test)"));
        QCOMPARE(help.last(), QStringLiteral("(This feature is not available when in two-player mode.)"));
        const QStringList contents = linesOf(text("StaticText93"));
        QCOMPARE(contents.value(0), QStringLiteral("The tutorial includes:"));
        QVERIFY(contents.value(2).startsWith(QLatin1String("1. Algebraic Expressions - ")));
        QVERIFY(contents.value(3).startsWith(QLatin1String("    ")));
        QVERIFY(contents.value(5).startsWith(QLatin1String("2. Algebraic Fractions - ")));
        QVERIFY(contents.value(7).startsWith(QLatin1String("3. Indices - ")));
        QCOMPARE(linesOf(text("StaticText52")).value(0), QStringLiteral("For Practice Sessions Only"));
    }

    // ---- the layout at the fonts really drawn -----------------------------------------

    void everyTextFitsItsBox() {
        // Misfits are gathered first and reported together, so a single run names every label that
        // needs more room.
        QStringList misfits;
        for (Control* c : w()->controls()) {
            if (auto* s = qobject_cast<StaticText*>(c); s && !misfit(*s).isEmpty())
                misfits << misfit(*s);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        // The notes box wraps each note, the longest ones (with the easy-sums line) too,
        // within its height.
        StaticText& box = w()->staticText("StaticText4");
        // Topic 0 is chosen because its notes are the ones with the easy-sums line added. The
        // notes box breaks its text by itself, so the wrapped lines are counted, and only after
        // the click has put the note in.
        for (int level = 1; level <= 3; ++level) {
            chooseTopic(0);
            click(level);
            QVERIFY(shownLines(box).size() * FontMapper::lineHeight(styleOf(box)) <= box.Height());
        }
    }

    // Controls set inside a text frame stand in its runs of empty lines, clear of every
    // line of text; each award rule stands level with its picture.
    void controlsStandClearOfTheText_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("inside");
        QTest::newRow("Tutorial") << "StaticText2" << QStringList{"PushButton2", "StaticText93"};
        QTest::newRow("Practice") << "StaticText1"
                                  << QStringList{"StaticText5", "PopupMenu1", "Canvas1",
                                                 "StaticText3", "StaticText4", "PushButton3",
                                                 "StartButton"};
        QTest::newRow("Help") << "StaticText11" << QStringList{"HelpButton"};
        QTest::newRow("Answers intro") << "StaticText56" << QStringList{"StaticText61", "StaticText63"};
        QTest::newRow("Answers columns") << "StaticText61" << QStringList{"StaticText10", "StaticText13"};
        QTest::newRow("Alternatives") << "StaticText63"
                                      << QStringList{"StaticText14", "StaticText24", "StaticText18",
                                                     "StaticText21", "StaticText64"};
    }
    void controlsStandClearOfTheText() {
        QFETCH(QString, frame);
        QFETCH(QStringList, inside);
        // Frame and controls are compared by their widgets' positions, which has meaning only
        // while they lie in the same parent widget.
        StaticText& text = w()->staticText(frame);
        const TextStyle style = styleOf(text);
        const double lh = FontMapper::lineHeight(style);
        // Lines as wrapped at the frame's width: a line that wraps pushes all later lines down,
        // and the controls have to clear them where they really fall.
        const QStringList lines = shownLines(text);
        for (const QString& name : inside) {
            Control& c = w()->control(name);
            QRectF box(c.widget()->x(), c.widget()->y(), c.Width(), c.Height());
            // A label's text begins with its capitals, the font's ascent less its cap
            // height below the top of its box: that empty strip may meet the descent of
            // the frame's line above it.
            if (qobject_cast<StaticText*>(&c)) {
                const QFontMetricsF metrics(FontMapper::font(styleOf(c)));
                // Moves the top edge alone, so the box gets lower but keeps its bottom. With an
                // ascent of 12 and a cap height of 9 it would lose its upper 3 units.
                box.setTop(box.top() + metrics.ascent() - metrics.capHeight());
            }
            for (int i = 0; i < lines.size(); ++i) {
                // A line of blanks draws nothing, and those are the places kept free for the
                // controls.
                if (lines[i].trimmed().isEmpty())
                    continue;
                const QRectF ink(text.widget()->x(), text.widget()->y() + i * lh,
                                 FontMapper::width(style, lines[i]), lh);
                // Rectangles that only share an edge do not intersect, so a control may start
                // exactly where a line ends.
                QVERIFY2(!ink.intersects(box),
                         qPrintable(QStringLiteral("%1 lies over line %2 of %3: %4")
                                        .arg(name)
                                        .arg(i)
                                        .arg(frame, lines[i])));
            }
        }
    }

    // The Practice tab's selector and buttons stand where a pupil finds them on the
    // practice window's own selector; the text frame keeps its corner.
    void practiceTabPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("text frame") << "StaticText1" << QRect(48, 56, 500, 355);
        QTest::newRow("heading") << "StaticText5" << QRect(58, 103, 198, 21);
        QTest::newRow("topic list") << "PopupMenu1" << QRect(51, 123, 170, 20);
        QTest::newRow("selector picture") << "Canvas1" << QRect(80, 151, 120, 91);
        // The three level buttons lie on the selector picture, which spans x 80 to 200 and y 151
        // to 242. They follow one another at steps of 29: 159, 188 and 217. If the picture moves,
        // they have to move with it.
        QTest::newRow("level 1") << "RadioButton1" << QRect(172, 159, 18, 18);
        QTest::newRow("level 2") << "RadioButton2" << QRect(172, 188, 18, 18);
        QTest::newRow("level 3") << "RadioButton3" << QRect(172, 217, 18, 18);
        QTest::newRow("label under the selector") << "StaticText3" << QRect(53, 245, 168, 20);
        // Begins at x 221, exactly where the label under the selector ends (53 + 168), and ends at
        // 537, inside the text frame's right edge at 548.
        QTest::newRow("notes box") << "StaticText4" << QRect(221, 152, 316, 126);
        QTest::newRow("2 Players") << "PushButton3" << QRect(80, 341, 89, 20);
        QTest::newRow("Practise Now") << "StartButton" << QRect(222, 341, 98, 20);
    }
    void practiceTabPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Control& c = w()->control(name);
        QCOMPARE(c.widget()->geometry(), place);
    }

    void awardRulesStandLevelWithTheirPictures() {
        StaticText& rules = w()->staticText("StaticText53");
        const double lh = FontMapper::lineHeight(styleOf(rules));
        const QStringList lines = shownLines(rules);
        QList<double> paragraphTops;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].isEmpty() && (i == 0 || lines[i - 1].isEmpty()))
                paragraphTops << rules.widget()->y() + i * lh;
        }
        // Has to hold before the loop below, which reads four entries.
        QCOMPARE(paragraphTops.size(), 4);
        const char* wells[] = {"Image10", "Image20", "Image30", "Image40"};
        for (int i = 0; i < 4; ++i) {
            ImageWell& well = w()->imageWell(wells[i]);
            QCOMPARE(well.widget()->x(), 442);
            // The paragraph's first line crosses the middle of its picture.
            const double middle = well.widget()->y() + well.Height() / 2.0;
            // The picture's middle may lie from the paragraph's top down to 8 below its first
            // line. For a top of 100 and a line height of 15 that allows 100 to 123.
            QVERIFY2(paragraphTops[i] <= middle && middle <= paragraphTops[i] + lh + 8,
                     wells[i]);
        }
    }

    // The rules tell the pupil the order in which the practice window fills its wells.
    void awardRulesCountTheWells() {
        QMap<WellPicture, int> held;
        // Wells are numbered from 1, and the last one, WellCount, is included. A picture not met
        // before starts at 0 in the map, so each count begins correctly.
        for (int well = 1; well <= AwardWells::WellCount; ++well)
            ++held[AwardWells::awardPicture(well)];
        QCOMPARE(AwardWells::awardPicture(AwardWells::WellCount), WellPicture::Cup);
        QCOMPARE(held.value(WellPicture::Cup), 1);
        // The position of a word is the number it stands for: a count of 3 gives "three". A count
        // above six gives an empty word, and the sentence built from it then matches no rule.
        const QStringList numbers{"no", "one", "two", "three", "four", "five", "six"};
        const QStringList rules = linesOf(MainHelpTexts::awardRules());
        const QString medal = QStringLiteral("After %1 stars, the next award is a medal.")
                                  .arg(numbers.value(held.value(WellPicture::Star)));
        const QString cup = QStringLiteral("After %1 medals, the final award is a cup.")
                                .arg(numbers.value(held.value(WellPicture::Medal)));
        // The list is searched for a whole line, so the rule must stand alone on its line, word
        // for word. If the wells were filled differently, the expected sentence would change and
        // the help text would have to follow.
        QVERIFY2(rules.contains(medal), qPrintable(medal));
        QVERIFY2(rules.contains(cup), qPrintable(cup));
    }

    void pictures() {
        MainHelp* h = w();
        // Compares the identity of the picture data, so the help window has to use the shared
        // pictures themselves, not copies drawn alike.
        QCOMPARE(StateProbe::Backdrop(h->canvas("Canvas1")).cacheKey(), TQSelectType().cacheKey());
        QVERIFY(!StateProbe::Backdrop(h->canvas("Canvas1")).isNull());
        QCOMPARE(StateProbe::Image(h->imageWell("Image10")).cacheKey(), star().cacheKey());
        QCOMPARE(StateProbe::Image(h->imageWell("Image20")).cacheKey(), Medal().cacheKey());
        QCOMPARE(StateProbe::Image(h->imageWell("Image30")).cacheKey(), Cup().cacheKey());
        QCOMPARE(StateProbe::Image(h->imageWell("Image40")).cacheKey(), bomb().cacheKey());
        // Two missing pictures would have equal keys and pass the comparisons above.
        for (const char* name : {"Image10", "Image20", "Image30", "Image40"})
            QVERIFY(!StateProbe::Image(h->imageWell(name)).isNull());
    }

    // ---- the selector demonstration ---------------------------------------------------

    void captionUnderThePointer_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        const char* topics[] = {"expressions", "fractions", "indices", "negative indices"};
        for (int topic = 0; topic < 4; ++topic) {
            // Topics 2 and 3 are the two kinds of indices. Their type 2 has no division, which is
            // the only difference in captions between the topics.
            const bool indices = topic >= 2;
            QTest::addRow("%s, type 1", topics[topic]) << topic << 1 << "Addition and Subtraction";
            QTest::addRow("%s, type 2", topics[topic])
                << topic << 2
                << (indices ? "Multiplication" : "Multiplication and Division");
            QTest::addRow("%s, type 3", topics[topic]) << topic << 3 << "Miscellaneous";
        }
    }
    void captionUnderThePointer() {
        QFETCH(int, topic);
        QFETCH(int, level);
        QFETCH(QString, caption);
        chooseTopic(topic);
        enter(level);
        QCOMPARE(label(), caption);
        leave(level);
        QCOMPARE(label(), QString()); // nothing chosen yet
        QCOMPARE(notes(), QStringLiteral("(No option has been selected.)"));
        // Once chosen, leaving any button shows the chosen type.
        enter(level);
        click(level);
        // Crosses all three buttons, the chosen one included. Each time the caption must return to
        // the chosen type and not stay with the button just left.
        for (int other = 1; other <= 3; ++other) {
            enter(other);
            leave(other);
            QCOMPARE(label(), caption);
        }
    }

    void noteOfEachType_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("note");
        // Nearly every word of a note is fixed by its type and topic; these two pieces are the
        // shared ones. The opening is used by all twelve rows, the sentence about harder sums by
        // the three rows of topic 0 alone.
        const QString select = QStringLiteral("Select this option if you want to practise ");
        const QString harder =
            QStringLiteral(" The sums will get progressively more challenging if your score is high.");
        QTest::newRow("expressions, type 1")
            << 0 << 1 << select + "the addition and subtraction of algebraic terms." + harder;
        QTest::newRow("fractions, type 1")
            << 1 << 1 << select + "the addition and subtraction of algebraic fractions.";
        QTest::newRow("indices, type 1")
            << 2 << 1 << select + "the addition and subtraction of positive indices.";
        QTest::newRow("negative indices, type 1")
            << 3 << 1 << select + "the addition and subtraction of positive and negative indices.";
        QTest::newRow("expressions, type 2")
            << 0 << 2 << select + "the multiplication and division of algebraic terms." + harder;
        QTest::newRow("fractions, type 2")
            << 1 << 2 << select + "the multiplication and division of algebraic fractions.";
        QTest::newRow("indices, type 2")
            << 2 << 2 << select + "the multiplication of positive indices.";
        QTest::newRow("negative indices, type 2")
            << 3 << 2 << select + "the multiplication of positive and negative indices.";
        QTest::newRow("expressions, type 3")
            << 0 << 3
            << select + "all types of sums on algebraic terms. These will include addition, "
                        "subtraction, multiplication, division, removal of brackets and sums "
                        "involving simple indices." + harder;
        QTest::newRow("fractions, type 3")
            << 1 << 3
            << select + "all types of sums on algebraic fractions. These will include addition, "
                        "subtraction, multiplication and division of algebraic fractions.";
        QTest::newRow("indices, type 3")
            << 2 << 3
            << select + "all types of sums on positive indices. These will include addition, "
                        "subtraction and multiplication.";
        QTest::newRow("negative indices, type 3")
            << 3 << 3
            << select + "all types of sums on positive and negative indices. These will include "
                        "addition, subtraction and multiplication.";
    }
    void noteOfEachType() {
        QFETCH(int, topic);
        QFETCH(int, level);
        QFETCH(QString, note);
        // The table holds the notes without the easy-sums line, which is added here for topic 0.
        const QString expected = topic == 0 ? note + EndOfLine() + EasyLine : note;
        // Chosen under the topic ...
        chooseTopic(topic);
        click(level);
        QCOMPARE(notes(), expected);
        // ... and brought up to date when the topic changes to it afterwards.
        chooseTopic(topic == 1 ? 2 : 1);
        // Shows that the note really changed with the other topic. Without this, the comparison
        // after switching back would also pass if topic changes were ignored. The detour goes to
        // topic 2 from topic 1 and to topic 1 from the rest, so it is always a different one.
        QVERIFY(notes() != expected);
        chooseTopic(topic);
        QCOMPARE(notes(), expected);
        // The two start buttons are enabled for topic 0 only, whichever type is chosen.
        QCOMPARE(w()->pushButton("PushButton3").Enabled(), topic == 0);
        QCOMPARE(w()->pushButton("StartButton").Enabled(), topic == 0);
    }

    void topicChangeBeforeAnyType() {
        chooseTopic(2);
        QCOMPARE(notes(), QStringLiteral("(No option has been selected.)"));
        for (int level = 1; level <= 3; ++level)
            QVERIFY(!w()->radioButton(QStringLiteral("RadioButton%1").arg(level)).Value());
        // Disabled although no type has been chosen: the topic alone decides, and going back to
        // topic 0 enables them again.
        QVERIFY(!w()->pushButton("PushButton3").Enabled());
        QVERIFY(!w()->pushButton("StartButton").Enabled());
        chooseTopic(0);
        QVERIFY(w()->pushButton("PushButton3").Enabled());
        QVERIFY(w()->pushButton("StartButton").Enabled());
    }

    // The level label keeps its caption through a topic change until the pointer next
    // crosses a level button.
    void topicChangeLeavesTheLabel() {
        enter(2);
        click(2);
        leave(2);
        QCOMPARE(label(), QStringLiteral("Multiplication and Division"));
        chooseTopic(2);
        QCOMPARE(label(), QStringLiteral("Multiplication and Division"));
        // The first crossing after the topic change brings the caption up to date; until then it
        // still shows the wording of topic 0.
        enter(3);
        QCOMPARE(label(), QStringLiteral("Miscellaneous"));
        // Type 2 is still the chosen one, but its caption is now worked out for topic 2, so the
        // division is gone from it.
        leave(3);
        QCOMPARE(label(), QStringLiteral("Multiplication"));
    }

    // The demonstration buttons do nothing, and nothing outside the help window is built
    // or changed by exploring it.
    void demonstrationButtonsDoNothing() {
        MainHelp* h = w();
        // A chosen type puts a real note into the notes box, so that a button which reset the
        // selector would be noticed in the comparison at the end.
        click(3);
        const QString before = notes();
        for (const char* name : {"PushButton2", "HelpButton", "PushButton3", "StartButton"}) {
            PushButton& b = h->pushButton(name);
            // The missing handler is checked first; the button is then pushed all the same, to
            // show that a push leaves the window as it was.
            QVERIFY(!b.hasHandler(ControlEvent::Action));
            QVERIFY(helpTagOf(b).startsWith(QLatin1String("This button is for illustration only.")));
            b.Push();
        }
        QVERIFY(h->pushButton("StartButton").Default());
        // Return goes to the top-level window, from where it can reach the Default button. That is
        // StartButton, so even this key must start nothing and leave the help window open.
        QTest::keyClick(h->surface()->window(), Qt::Key_Return);
        QCOMPARE(notes(), before);
        QVERIFY(!h->isClosed());
        // The cast gives both sides the same type, which QCOMPARE requires. The one open window is
        // the help window itself.
        QCOMPARE(WindowRegistry::openWindows().size(), std::size_t(1));
    }

    // ---- opening and closing -------------------------------------------------------------

    void openedTwiceIsOneWindow() {
        MainHelp* first = w();
        // Tab 4 serves as a mark: a newly built window would stand at tab 0, so finding 4 again
        // shows that the same window was kept with its state.
        tabsOf(first->controlAs<TabPanel>("TabPanel1"))->setCurrentIndex(4);
        first->Show();
        QCOMPARE(w(), first);
        QCOMPARE(first->controlAs<TabPanel>("TabPanel1").Value(), 4);
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape key") << "escape";
        QTest::newRow("close box") << "box";
    }
    void closing() {
        QFETCH(QString, how);
        MainHelp* first = w();
        // The next calls change everything that verifyInitialState looks at: the tab, the topic,
        // the type and the caption. Otherwise an old window that was reused could pass for a new
        // one.
        tabsOf(first->controlAs<TabPanel>("TabPanel1"))->setCurrentIndex(1);
        chooseTopic(1);
        click(2);
        enter(2);
        // Becomes null when the window object is destroyed, so the test can watch for that without
        // touching a dead pointer.
        QPointer<MainHelp> guard(first);
        if (how == "button")
            QTest::mouseClick(buttonOf(first->pushButton("PushButton1")), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(buttonOf(first->pushButton("PushButton1")), Qt::Key_Escape);
        else
            first->closeBoxClicked();
        // The old pointer is used for the last time here, before the wait below lets pending
        // events run, during which the object may be deleted.
        QVERIFY(first->isClosed());
        QVERIFY(!windowIsLive<MainHelp>());
        // Closing and deleting are separate: the window already counts as closed above, while its
        // object may live until the event loop runs. This macro runs the loop and repeats the
        // check until it holds or the time is up.
        QTRY_VERIFY(guard.isNull());
        // w() builds a second window here, and it must show none of the choices made in the first.
        verifyInitialState();
    }
};

QTEST_MAIN(TestMainHelp)
#include "tst_mainhelp.moc"
