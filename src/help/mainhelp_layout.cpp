// The help window's table: its own settings and its controls in the order it builds them.

#include "help/mainhelp.h"
#include "help/mainhelptexts.h"
#include "help/selectornotes.h"
#include "pictures/pictures.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "practice/levelcaption.h"

#include <map>
#include <utility>

namespace tq {

namespace {

// Panel must stay equal to the name given to the tab panel in windowLayout(), because the controls
// on the tabs name it as their parent.
const QString Helvetica = QStringLiteral("Helvetica");
const QString System = QStringLiteral("System");
const QString Panel = QStringLiteral("TabPanel1");
const QColor Black = hex(0x000000);
const QColor Navy = hex(0x000080);
const QColor DarkBlue = hex(0x004080);
const QColor Blue = hex(0x0000FF);

// Tab numbers count from 1 and follow the order of MainHelp::tabCaptions(). A caption inserted or
// moved there needs the same change here, or controls land on the wrong tab.
enum Tab : int {
    Tutorial = 1,
    Practice,
    Help,
    Answers,
    Ans2,
    Ans3,
    SetTest,
    TestTime,
    CheckScripts,
    Awards,
    Support
};

// Ends without a blank, so callers that add a sentence supply their own blank or line break.
QString illustrationOnly() {
    return QStringLiteral("This button is for illustration only.");
}

// A label on a tab, in Helvetica 12 black unless its row says otherwise.
ControlSettings label(const char* name, Tab tab, int left, int top, int width, int height,
                      const QString& text, int size = 12) {
    // These are starting values. Callers chain further setters on the result, and the later call
    // wins: .parent(frame) replaces Panel and .multiline(false) undoes the wrapping.
    return ctl::StaticText(QString::fromLatin1(name), left, top, width, height)
        .text(text)
        .font(Helvetica, size)
        .color(Black)
        .multiline()
        .parent(Panel)
        .onTab(tab);
}

// A button that carries a real button's caption and does nothing.
ControlSettings demoButton(const char* name, Tab tab, int left, int top, int width,
                           const QString& caption, const QString& parent,
                           const QString& helpTag) {
    // The parent is a parameter because these buttons sit inside a tab's text frame and not
    // directly on the panel. None of them has a row in the window's bindings, which is what keeps
    // a click without effect.
    return ctl::PushButton(QString::fromLatin1(name), left, top, width, 20)
        .caption(caption)
        .font(System, 12)
        .helpTag(helpTag)
        .parent(parent)
        .onTab(tab);
}

// ---- batch one ------------------------------------------------------------------------

// The Practice tab.  The selector stands in the run of empty lines after step 1 of the
// text frame, and the two buttons in the run after step 3.
void practiceTab(std::vector<ControlSettings>& c) {
    // Names of the two containers on this tab. Each is added before the controls that name it as
    // parent.
    const QString frame = QStringLiteral("StaticText1");
    const QString canvas = QStringLiteral("Canvas1");
    const QString radioTag = illustrationOnly() + QStringLiteral(" Click to see notes.");
    c.push_back(label("StaticText1", Practice, 48, 56, 500, 355, MainHelpTexts::practice()));
    // Holds the notes for the chosen type. It starts with the text for no choice, and
    // MainHelp::showNote() replaces that when a level button is chosen, so the control's name must
    // match the one used there.
    c.push_back(label("StaticText4", Practice, 221, 152, 316, 126, SelectorNotes::none())
                    .color(DarkBlue)
                    .parent(frame));
    // MainHelp::PopupMenu1_Change() looks this button up by name and enables it only while the
    // first topic is selected.
    c.push_back(demoButton("StartButton", Practice, 222, 341, 98, "Practise Now", frame,
                           illustrationOnly() + EndOfLine() +
                               QStringLiteral("Click this if only one person is using the "
                                              "program."))
                    .defaultButton());
    // The canvas supplies the picture behind the level buttons and is their parent. It is no tab
    // stop itself.
    c.push_back(ctl::Canvas("Canvas1", 80, 151, 120, 91)
                    .picture(&TQSelectType)
                    .noTabStop()
                    .parent(frame)
                    .onTab(Practice));
    // The names must agree with levelButton() in mainhelp.cpp and with the bindings below. Levels
    // 1, 2 and 3 get tops of 159, 188 and 217. Positions are measured in the window even for
    // nested controls: a left of 172 falls inside the canvas, which spans 80 to 200.
    for (int level = 1; level <= SelectorNotes::Levels; ++level) {
        c.push_back(ctl::RadioButton(QStringLiteral("RadioButton%1").arg(level), 172,
                                     159 + 29 * (level - 1), 18, 18)
                        .font(QStringLiteral("Arial"), 12)
                        .bold()
                        .helpTag(radioTag)
                        .parent(canvas)
                        .onTab(Practice));
    }
    c.push_back(label("StaticText5", Practice, 58, 103, 198, 21,
                      QStringLiteral("SELECT TOPIC AND TYPE:"))
                    .bold()
                    .multiline(false)
                    .parent(frame));
    // Empty until the pointer crosses a level button; MainHelp::showCaption() then writes the
    // caption for that level and the current topic.
    c.push_back(label("StaticText3", Practice, 53, 245, 168, 20, QString())
                    .font(QStringLiteral("Arial"), 12)
                    .color(Blue)
                    .centred()
                    .parent(frame));
    // Enabled and disabled together with StartButton when the topic changes.
    c.push_back(demoButton("PushButton3", Practice, 80, 341, 89, "2 Players", frame,
                           illustrationOnly() +
                               QStringLiteral(" Click the button on the main window if 2 "
                                              "persons are using this program to compete "
                                              "against each other.")));
    // The list comes from LevelCaption, and the row index is what MainHelp::topic() hands back to
    // LevelCaption and SelectorNotes. Starting at index 0 agrees with the two buttons above, which
    // are left enabled only for that index.
    c.push_back(ctl::PopupMenu("PopupMenu1", 51, 123, 170, 20)
                    .items(LevelCaption::topics())
                    .listIndex(0)
                    .font(System, 12)
                    .parent(frame)
                    .onTab(Practice));
}

void tutorialTab(std::vector<ControlSettings>& c) {
    const QString frame = QStringLiteral("StaticText2");
    // The frame spans 56 to 378 vertically. The button at 178 and the contents list at 208 lie
    // over it, so the wording of the tutorial text has to leave room at those heights.
    c.push_back(label("StaticText2", Tutorial, 48, 56, 610, 322, MainHelpTexts::tutorial()));
    c.push_back(label("StaticText93", Tutorial, 70, 208, 550, 128,
                      MainHelpTexts::tutorialContents())
                    .color(Navy)
                    .parent(frame));
    c.push_back(demoButton("PushButton2", Tutorial, 134, 178, 76, "Teach Me", frame,
                           illustrationOnly()));
}

void helpTab(std::vector<ControlSettings>& c) {
    c.push_back(label("StaticText11", Help, 48, 56, 604, 330, MainHelpTexts::help()));
    // Lies over the text frame at a fixed height, so a change in the length of the text above it
    // means moving the button too.
    c.push_back(demoButton("HelpButton", Help, 128, 150, 76, "Help Me",
                           QStringLiteral("StaticText11"), illustrationOnly()));
}

// The rows of standard and alternative answers stand below the introduction; the drawn
// fraction example and the note on powers follow them.
constexpr int AnswerColumnsTop = 135;
constexpr int FigureTop = 321; // the numerators' top; the denominators' is 13 lower
// The answer columns end at 135 + 176 = 311 and the figure's denominators at 334 + 16 = 350, so
// the note starts clear of both.
constexpr int PowersNoteTop = 379;

void answersTextTab(std::vector<ControlSettings>& c) {
    c.push_back(label("StaticText56", Answers, 48, 56, 604, 83, MainHelpTexts::answersIntro()));
    c.push_back(label("StaticText61", Answers, 67, AnswerColumnsTop, 137, 176,
                      MainHelpTexts::standardAnswers()));
    c.push_back(label("StaticText63", Answers, 198, AnswerColumnsTop, 354, 176,
                      MainHelpTexts::alternativeAnswers()));
    c.push_back(label("StaticText64", Answers, 55, PowersNoteTop, 604, 52,
                      MainHelpTexts::powersNote()));
    // The raised "3" of "a3" in the note, in the gap of blanks after "key in a".
    c.push_back(label("StaticText6", Answers, 206, PowersNoteTop - 3, 16, 16,
                      QStringLiteral("3"), 10));
}

void awardsTab(std::vector<ControlSettings>& c) {
    c.push_back(label("StaticText52", Awards, 48, 56, 503, 51, MainHelpTexts::awardsIntro()));
    c.push_back(label("StaticText53", Awards, 75, 114, 346, 280, MainHelpTexts::awardRules()));
    // Each control name is paired with the function that supplies its picture; the function is
    // passed on and not called here.
    const std::pair<const char*, PictureSupplier> wells[] = {
        {"Image10", &star},
        {"Image20", &Medal},
        {"Image30", &Cup},
        {"Image40", &bomb},
    };
    // One top for each picture, in the same order as the wells. The steps are uneven (55, 53, 50),
    // so they are listed and not computed. The loop's 4 must match the length of both arrays.
    const int tops[] = {113, 168, 221, 271};
    for (int i = 0; i < 4; ++i) {
        c.push_back(ctl::ImageWell(QString::fromLatin1(wells[i].first), 442, tops[i], 32, 32)
                        .picture(wells[i].second)
                        .parent(Panel)
                        .onTab(Awards));
    }
}

// The drawn example of tab 4: -3 over (a - 8), and the four forms also accepted.
void answersFigure(std::vector<ControlSettings>& c) {
    // Everything in the figure is placed from FigureTop: numerators at 321, denominators at 334,
    // and the word "or" at 327, between the two.
    const int num = FigureTop;
    const int den = FigureTop + 13;
    const int mid = FigureTop + 6;
    // The underline of the numerator serves as the fraction bar, so the blanks inside the
    // numerator texts belong to the drawing and should not be trimmed.
    auto piece = [&](const char* name, int left, int top, int width, const char* text,
                     bool numerator) {
        c.push_back(label(name, Answers, left, top, width, 16, QString::fromUtf8(text))
                        .centred()
                        .underline(numerator));
    };
    // The standard form stands at the left. For a = 10 it is -3/2, and each alternative that
    // follows has the same value, 3/(8 - 10) among them.
    piece("StaticText10", 44, num, 79, "   -3   ", true);
    piece("StaticText13", 44, den, 79, "(a - 8)", false);
    // The first alternative takes three pieces, since its minus stands in front of the whole
    // fraction at a height of its own.
    piece("StaticText14", 190, num, 59, "    3    ", true);
    piece("StaticText15", 190, den, 59, "(a - 8)", false);
    piece("StaticText16", 191, num + 5, 15, "-", false);
    // The pieces are not listed in reading order. By their left edges, the alternatives stand at
    // 190, 254, 316 and 378, with an "or" at 248, 306 and 370.
    piece("StaticText17", 306, mid, 15, "or", false);
    piece("StaticText18", 316, num, 59, "    3    ", true);
    piece("StaticText19", 316, den, 59, "(8 - a)", false);
    piece("StaticText20", 370, mid, 15, "or", false);
    piece("StaticText21", 378, num, 59, "   3   ", true);
    piece("StaticText22", 378, den, 59, "8 - a", false);
    piece("StaticText23", 248, mid, 15, "or", false);
    piece("StaticText24", 254, num, 59, "  -3  ", true);
    piece("StaticText25", 254, den, 59, "a - 8", false);
}

// ---- tab 5, "Ans 2" -----------------------------------------------------------------

struct Row {
    // One label of a table. The rows are filled by position, so reordering these fields would
    // change the meaning of every row below.
    const char* name;
    int left, top, width, height, size;
    bool underline;
    const char* text;
};

void rows(std::vector<ControlSettings>& c, Tab tab, std::initializer_list<Row> table) {
    // Rows become labels in table order, which also decides their focus order. An underlined row
    // is either a column heading or the numerator of a fraction.
    for (const Row& r : table) {
        c.push_back(label(r.name, tab, r.left, r.top, r.width, r.height,
                          QString::fromUtf8(r.text), r.size)
                        .underline(r.underline));
    }
}

void fractionsTabHead(std::vector<ControlSettings>& c) {
    c.push_back(label("StaticText7", Ans2, 48, 57, 503, 44, MainHelpTexts::fractionsIntro()));
    rows(c, Ans2, {
        {"StaticText8", 67, 102, 137, 25, 12, true, "Standard Answers"},
        {"StaticText9", 198, 102, 354, 25, 12, true, "How to Enter in the Answers"},
    });
}

void fractionsTabRow3(std::vector<ControlSettings>& c) {
    // The denominator stands 13 below the numerator, the same distance as in the drawn figure on
    // the Answers tab.
    rows(c, Ans2, {
        {"StaticText26", 77, 176, 137, 25, 12, true, "12a"},
        {"StaticText27", 84, 189, 137, 25, 12, false, "5"},
        {"StaticText28", 210, 178, 137, 25, 12, false, "/12a/5 or 12a/5"},
    });
}

void fractionsTabRest(std::vector<ControlSettings>& c) {
    // The rows are not sorted by height; read the tops to see what belongs together. The mixed
    // number, for example, is three labels: "-3" at 151, with a smaller "1" at 146 over "2" at
    // 157. Its typed form, "-3/1/2", is a separate row at 153.
    rows(c, Ans2, {
        {"StaticText29", 77, 209, 137, 25, 12, true, "32"},
        {"StaticText30", 77, 222, 137, 25, 12, false, "3x"},
        {"StaticText31", 70, 213, 20, 18, 12, false, "-"},
        {"StaticText32", 210, 211, 137, 25, 12, false, "-/32/3x"},
        {"StaticText33", 77, 244, 137, 25, 12, true, "    3(4m-3)   "},
        {"StaticText34", 77, 257, 137, 25, 12, false, "5(n-3)(2n+7)"},
        {"StaticText35", 210, 245, 274, 25, 12, false,
         "/3(4m-3)/5(n-3)(2n+7) or 3(4m-3)/5(n-3)(2n+7)"},
        {"StaticText36", 81, 146, 137, 25, 11, true, "1"},
        {"StaticText37", 81, 157, 137, 25, 11, false, "2"},
        {"StaticText38", 214, 125, 137, 25, 12, false, "5x - 6"},
        {"StaticText39", 70, 151, 20, 18, 12, false, "-3"},
        {"StaticText40", 77, 282, 137, 25, 12, true, "3p+4"},
        {"StaticText41", 80, 295, 137, 25, 12, false, "4pq"},
        {"StaticText42", 210, 283, 171, 25, 12, false, "/3p+4/4pq or 3p+4/4pq"},
        {"StaticText43", 215, 153, 137, 25, 12, false, "-3/1/2"},
        {"StaticText45", 72, 125, 137, 25, 12, false, "5x - 6"},
    });
    // Stands below the last fraction, whose denominator box ends at 295 + 25 = 320.
    c.push_back(label("StaticText44", Ans2, 70, 363, 473, 45, MainHelpTexts::fractionsNote()));
}

// ---- tab 6, "Ans 3" -----------------------------------------------------------------

void indicesTab(std::vector<ControlSettings>& c) {
    c.push_back(label("StaticText46", Ans3, 48, 56, 503, 44, MainHelpTexts::indicesIntro()));
    // Powers are separate labels of size 11, set 2 or 3 pixels above the letters they belong to.
    // The runs of blanks in texts such as "12a    b    c" leave the gaps for them: 10, -6 and 8
    // stand at lefts 89, 110 and 130. A change of font, size or blanks shifts the letters away
    // from their powers.
    rows(c, Ans3, {
        {"StaticText47", 66, 101, 137, 25, 12, true, "Standard Answers"},
        {"StaticText48", 197, 101, 354, 25, 12, true, "How to Enter in the Answers"},
        {"StaticText49", 78, 122, 18, 15, 11, false, "2"},
        {"StaticText50", 83, 148, 17, 15, 11, false, "2"},
        {"StaticText51", 213, 124, 137, 25, 12, false, "a^2"},
        {"StaticText54", 69, 151, 20, 18, 12, false, "5a"},
        {"StaticText55", 214, 152, 137, 25, 12, false, "5a^2"},
        {"StaticText57", 71, 124, 137, 25, 12, false, "a"},
        {"StaticText58", 83, 176, 17, 15, 11, false, "2"},
        {"StaticText59", 69, 179, 36, 18, 12, false, "3a   b"},
        {"StaticText60", 214, 180, 137, 25, 12, false, "3a^2b"},
        {"StaticText62", 91, 203, 17, 15, 11, false, "3"},
        {"StaticText65", 69, 206, 52, 18, 12, false, "20a   b"},
        {"StaticText66", 214, 207, 137, 25, 12, false, "20a^3b^-5"},
        {"StaticText67", 106, 203, 17, 15, 11, false, "-5"},
        {"StaticText68", 89, 231, 17, 15, 11, false, "10"},
        {"StaticText69", 69, 234, 81, 18, 12, false, "12a    b    c"},
        {"StaticText70", 214, 235, 137, 25, 12, false, "12a^10b^-6c^8"},
        {"StaticText71", 110, 231, 17, 15, 11, false, "-6"},
        {"StaticText72", 130, 232, 17, 15, 11, false, "8"},
        {"StaticText73", 82, 260, 17, 15, 11, false, "23"},
        {"StaticText74", 69, 263, 81, 18, 12, false, "ab    c"},
        {"StaticText75", 214, 264, 137, 25, 12, false, "ab^23c^12"},
        {"StaticText76", 101, 260, 17, 15, 11, false, "12"},
        {"StaticText77", 76, 288, 17, 15, 11, false, "2"},
        {"StaticText78", 69, 291, 81, 18, 12, false, "a  bc"},
        {"StaticText79", 214, 292, 137, 25, 12, false, "a^2bc^9"},
        {"StaticText80", 96, 288, 17, 15, 11, false, "9"},
    });
}

// Focus order counts from 0 within each parent and tab, in the order of creation.
void numberTabIndexes(std::vector<ControlSettings>& c) {
    // A key seen for the first time starts at 0. On the Practice tab StaticText1 gets 0 within the
    // panel, its own children count from 0 again (StaticText4 is 0, StartButton 1, Canvas1 2), and
    // the level buttons count from 0 within the canvas.
    std::map<std::pair<QString, int>, int> next;
    for (ControlSettings& s : c)
        s.tab(next[{s.InitialParent, s.TabPanelIndex}]++);
}

} // namespace

WindowLayout MainHelp::windowLayout() const {
    WindowLayout l;
    l.window.title(QStringLiteral("TermoQuill Help"))
        .frame(FrameKind::Rounded)
        .size(718, 520)
        .minSize(64, 64)
        .maxSize(32000, 32000)
        .placement(0)
        .closeButton(true)
        .resizable(false)
        .menuBar(true)
        .visible(true);

    // A reference into the layout, so the helpers below append directly to the list that is
    // returned.
    std::vector<ControlSettings>& c = l.controls;
    c.push_back(ctl::PushButton("PushButton1", 626, 487, 69, 20)
                    .caption("Close")
                    .font(System, 12)
                    .cancelButton()
                    .anchors(false, false, true, true));
    // The name must equal the Panel constant. The value that selects the front tab counts from 0,
    // unlike the Tab numbers, so 0 brings Tutorial forward.
    c.push_back(ctl::TabPanel("TabPanel1", 19, 10, 680, 466)
                    .items(tabCaptions())
                    .value(0)
                    .font(Helvetica, 10));
    // The first batch, in the order the window has always built it.
    practiceTab(c);
    tutorialTab(c);
    helpTab(c);
    c.push_back(label("StaticText12", Support, 48, 56, 500, 330, MainHelpTexts::support()));
    answersTextTab(c);
    awardsTab(c);
    // Tab 5 is built in three steps with tab 4's figure in between. Since numbering runs
    // separately for each tab, the figure does not disturb it: the head takes 0 to 2, the third
    // row 3 to 5, and the rest continue from 6. Swapping two steps of the same tab would change
    // its focus order.
    fractionsTabHead(c);
    answersFigure(c);
    fractionsTabRow3(c);
    // The second batch: the rest of tab 5, tab 6, then the single labels of tabs 8, 7, 9.
    fractionsTabRest(c);
    indicesTab(c);
    c.push_back(label("StaticText82", TestTime, 48, 56, 604, 407, MainHelpTexts::testTime()));
    c.push_back(label("StaticText81", SetTest, 48, 56, 628, 416, MainHelpTexts::setTest()));
    c.push_back(label("StaticText94", CheckScripts, 48, 56, 604, 370,
                      MainHelpTexts::checkScripts()));
    // Has to come after the last control is added, because a control appended later would get no
    // number.
    numberTabIndexes(c);

    using W = MainHelp;
    // The strings must match the control names above. The level buttons and the menu are the only
    // parts of the selector that respond; the illustration buttons are left out on purpose.
    l.bindings = {
        {"PushButton1", "Action", &W::PushButton1_Action},
        {"RadioButton1", "MouseExit", &W::RadioButton1_MouseExit},
        {"RadioButton1", "MouseEnter", &W::RadioButton1_MouseEnter},
        {"RadioButton1", "Action", &W::RadioButton1_Action},
        {"RadioButton2", "MouseExit", &W::RadioButton2_MouseExit},
        {"RadioButton2", "MouseEnter", &W::RadioButton2_MouseEnter},
        {"RadioButton2", "Action", &W::RadioButton2_Action},
        {"RadioButton3", "MouseExit", &W::RadioButton3_MouseExit},
        {"RadioButton3", "MouseEnter", &W::RadioButton3_MouseEnter},
        {"RadioButton3", "Action", &W::RadioButton3_Action},
        {"PopupMenu1", "Change", &W::PopupMenu1_Change},
    };
    return l;
}

} // namespace tq
