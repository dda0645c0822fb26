// The revision pages on the laws of indices: each page's reveal click by click, the
// counting hop stepped frame by frame, the cancelling strokes stepped tick by tick,
// leaving a page in the middle of either, and the walk from the first page into the
// lesson chain and back.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "lessons/pagewindow.h"
#include "pictures/pictures.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "practice/helppagedispatch.h"
#include "practice/tutorialpages.h"
#include "revision/countinghop.h"
#include "pageclicks.h"
#include "shownsprites.h"
#include "state/module1.h"
#include "support/controlprobe.h"
#include "support/fakeclock.h"
#include "support/scopedclock.h"

#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace tq;

namespace {

using Names = QStringList;

Names texts(std::initializer_list<int> numbers) {
    Names out;
    for (int n : numbers)
        out << QStringLiteral("StaticText%1").arg(n);
    return out;
}

QSet<QString> set(const Names& names) { return QSet<QString>(names.begin(), names.end()); }

// One click of a page's walk: the controls it shows, or the animation it starts.
struct Click {
    Names shows;
    QString animation; // "" for none; else the strip or timer the click sets going
    Names endShows;    // what the animation shows when it ends
};

struct PageWalk {
    QString page;
    int controls;
    Names atOpen;
    QList<Click> clicks;
};

QList<PageWalk> walks() {
    return {
        {"Revision21",
         61,
         texts({1, 2, 3, 6}) + Names{"SpriteSurface1", "SpriteSurface2", "PushButton1", "Separator2", "CButton",
                                      "NextButton"},
         {
             {texts({7}), "", {}},
             {texts({4, 5, 8}), "", {}},
             {texts({9, 10, 11}) + Names{"Separator1"}, "", {}},
             {texts({12, 13, 14, 15, 16, 17}), "", {}},
             {texts({18, 19, 20}), "", {}},
             {{}, "SpriteSurface1", texts({21, 22}) + Names{"Separator3"}},
             {texts({23, 24, 25, 26, 27, 28}), "", {}},
             {texts({29, 30, 31}), "", {}},
             {{}, "SpriteSurface2", texts({32, 33})},
             {texts({34}), "", {}},
             {texts({35, 36, 37, 38}), "", {}},
             {texts({39, 40}), "", {}},
             {texts({41}), "", {}},
             {texts({42, 43, 44, 45}), "", {}},
             {texts({46, 47}), "", {}},
             {texts({48, 49, 50, 51, 52}), "", {}},
         }},
        {"Revision22",
         68,
         texts({1, 17, 15, 16, 12, 14, 13}) + Names{"PushButton1", "Separator2", "BackButton", "CButton", "NextButton",
                                                     "Timer1", "Timer2"},
         {
             {texts({2, 18, 20, 31, 32}), "", {}},
             {{}, "Timer1",
              Names{"Line1", "Line2", "Line3", "Line4", "Line5", "Line6"} + texts({21, 22}) + Names{"Separator1"}},
             {texts({3, 4, 5, 6, 7, 8}), "", {}},
             {texts({9, 10, 30, 33, 41}), "", {}},
             {{}, "Timer2",
              Names{"Line7", "Line8", "Line9", "Line10", "Line11", "Line12", "Line13", "Line14"} + texts({11, 19})},
             {texts({34}), "", {}},
             {texts({35, 36, 37, 38}), "", {}},
             {texts({39, 40}), "", {}},
             {texts({23}), "", {}},
             {texts({24, 25, 26, 27}), "", {}},
             {texts({28, 29}), "", {}},
             {texts({48, 49, 50, 51, 52}), "", {}},
         }},
        {"Revision23",
         68,
         texts({1, 17, 2, 15, 12}) + Names{"SpriteSurface1", "SpriteSurface2", "PushButton1", "Separator2",
                                            "BackButton", "CButton", "NextButton"},
         {
             {texts({4, 6, 7, 8, 9, 10}), "", {}},
             {texts({3, 18, 19}) + Names{"Separator1"}, "", {}},
             {{}, "SpriteSurface1", texts({21, 22})},
             {texts({16, 20, 23, 24}), "", {}},
             {texts({5, 11, 13, 30, 31, 32, 33, 34, 35, 36, 37}), "", {}},
             {texts({14, 25, 26, 27, 28, 29, 40}), "", {}},
             {{}, "SpriteSurface2", texts({38, 39})},
             {texts({41}), "", {}},
             {texts({42, 43, 44, 45}), "", {}},
             {texts({46, 47}), "", {}},
             {texts({48}), "", {}},
             {texts({49, 50, 51, 52}), "", {}},
             {texts({53, 54}), "", {}},
             {texts({55, 56, 57, 58, 59, 60}), "", {}},
         }},
    };
}

PageWalk walkOf(const QString& page) {
    for (const PageWalk& w : walks())
        if (w.page == page)
            return w;
    return {};
}

// A row of the hop table.
struct Hop {
    QString page;
    QString strip;
    int startX;
    int hops;
    QString index;
    QString result;
    QString alsoShown;
};

const QList<Hop>& hopTable() {
    static const QList<Hop> table{
        {"Revision21", "SpriteSurface1", 8, 5, "StaticText22", "StaticText21", "Separator3"},
        {"Revision21", "SpriteSurface2", -22, 7, "StaticText33", "StaticText32", ""},
        {"Revision23", "SpriteSurface1", -22, 6, "StaticText22", "StaticText21", ""},
        {"Revision23", "SpriteSurface2", -22, 8, "StaticText39", "StaticText38", ""},
    };
    return table;
}

// The strokes of one example, in the order the ticks show them, each with the wait it
// leaves until the next tick.
struct Stroke {
    QString line;
    int nextWait;
};

QList<Stroke> strokes(int first, int last) {
    QList<Stroke> out;
    for (int n = first; n <= last; ++n)
        out << Stroke{QStringLiteral("Line%1").arg(n), (n - first) % 2 == 0 ? 300 : 1000};
    return out;
}

} // namespace

class TestIndexRevision : public QObject {
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

    static bool press(PageWindow* p, const QString& button) { return clickShown(p, button); }
    // One frame of a running strip, by the program's clock.
    bool frame(SpriteSurface& s) {
        m_clock.setTicks(m_clock.ticks() + StateProbe::FrameSpeed(s));
        return s.pump();
    }
    int runToEnd(SpriteSurface& s) { return ::runToEnd(m_clock, s, 100); }
    // One tick of a page timer, as its period running out gives it.
    static void tick(Timer& t) {
        QTimer* pacer = t.findChild<QTimer*>();
        QVERIFY(pacer);
        QVERIFY(pacer->isActive());
        QMetaObject::invokeMethod(pacer, "timeout", Qt::DirectConnection);
    }
    static int tickToEnd(Timer& t) {
        int ticks = 0;
        while (timerRunning(t) && ticks < 50) {
            QMetaObject::invokeMethod(t.findChild<QTimer*>(), "timeout", Qt::DirectConnection);
            ++ticks;
        }
        return ticks;
    }
    // Ends whatever a click set going.
    void finish(PageWindow* p, const QString& animation) {
        if (animation.startsWith("Timer"))
            tickToEnd(p->timer(animation));
        else
            runToEnd(p->spriteSurface(animation));
    }
    static void discardPages() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
        TutorialPages::install();
    }
    void init() {
        module1() = Module1();
        m_clock.setTicks(10);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
    }
    void cleanup() {
        discardPages();
        m_clockScope.reset();
    }

    void pagesOpenInTheirOpeningState_data() {
        QTest::addColumn<QString>("page");
        for (const PageWalk& w : walks())
            QTest::newRow(qPrintable(w.page)) << w.page;
    }
    void pagesOpenInTheirOpeningState() {
        QFETCH(QString, page);
        const PageWalk w = walkOf(page);
        PageWindow* p = PageEngine::page(page);
        QVERIFY(p);
        QCOMPARE(int(p->controls().size()), w.controls);
        QCOMPARE(visibleControls(*p), set(w.atOpen));
        QCOMPARE(p->pushButton("PushButton1").Caption(), QString("Continue"));
        QVERIFY(p->pushButton("PushButton1").Enabled());
        for (Control* c : p->controls())
            if (auto* s = qobject_cast<SpriteSurface*>(c)) {
                QCOMPARE(StateProbe::Backdrop(*s).cacheKey(), white().cacheKey());
                QVERIFY(!StateProbe::isRunning(*s));
                QVERIFY(StateProbe::shownFrame(*s).empty());
            }
        for (const char* t : {"Timer1", "Timer2"})
            if (page == "Revision22") {
                QCOMPARE(StateProbe::Mode(p->timer(t)), 0);
                QCOMPARE(timerPeriod(p->timer(t)), 1000);
            }
    }

    // Every click shows its group and nothing else; a click that starts an animation
    // shows nothing at once and leaves Continue a disabled "Wait" until the animation
    // has shown its end; the last click hides Continue.
    void revealClickByClick_data() { pagesOpenInTheirOpeningState_data(); }
    void revealClickByClick() {
        QFETCH(QString, page);
        const PageWalk w = walkOf(page);
        PageWindow* p = PageEngine::page(page);
        PushButton& cont = p->pushButton("PushButton1");
        QSet<QString> all = set(w.atOpen);
        for (int i = 0; i < w.clicks.size(); ++i) {
            const Click& c = w.clicks[i];
            const QSet<QString> before = visibleControls(*p);
            QVERIFY2(press(p, "PushButton1"), qPrintable(QStringLiteral("click %1").arg(i + 1)));
            QCOMPARE(visibleControls(*p) - before, set(c.shows));
            if (!c.animation.isEmpty()) {
                QCOMPARE(cont.Caption(), QString("Wait"));
                QVERIFY(!cont.Enabled());
                QVERIFY(!press(p, "PushButton1")); // a click on "Wait" does nothing
                finish(p, c.animation);
                QCOMPARE(visibleControls(*p) - before, set(c.endShows));
                all += set(c.endShows);
            }
            all += set(c.shows);
            const bool last = i == w.clicks.size() - 1;
            QCOMPARE(cont.Visible(), !last);
            if (!last) {
                QCOMPARE(cont.Caption(), QString("Continue"));
                QVERIFY(cont.Enabled());
            }
        }
        all.remove("PushButton1");
        QCOMPARE(visibleControls(*p), all);
        // Every control is on show at the end but Continue and (on the first page) Back.
        QSet<QString> hidden;
        for (Control* c : p->controls())
            if (!c->Visible())
                hidden.insert(c->Name());
        const QSet<QString> expectHidden = page == "Revision21" ? QSet<QString>{"PushButton1", "BackButton"}
                                                                : QSet<QString>{"PushButton1"};
        QCOMPARE(hidden, expectHidden);
        if (page != "Revision22")
            QCOMPARE(StateProbe::stage(*static_cast<CountingHop*>(StateProbe::behaviour(*p))), 0);
    }

    // The hop, frame by frame: the dog lands 30 further on at each hop frame while the
    // index counts in red at 20 pixels; the stop frame shows the result, shrinks the
    // index to 14 and gives Continue back.
    void hopFrameByFrame_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < hopTable().size(); ++i)
            QTest::newRow(qPrintable(hopTable()[i].page + " " + hopTable()[i].strip)) << i;
    }
    void hopFrameByFrame() {
        QFETCH(int, row);
        const Hop h = hopTable()[row];
        PageWindow* p = PageEngine::page(h.page);
        auto& b = *static_cast<CountingHop*>(StateProbe::behaviour(*p));
        PushButton& cont = p->pushButton("PushButton1");
        // Click up to the step that starts this strip, running any earlier strip out.
        for (const Click& c : walkOf(h.page).clicks) {
            QVERIFY(press(p, "PushButton1"));
            if (c.animation == h.strip)
                break;
            if (!c.animation.isEmpty())
                finish(p, c.animation);
        }
        SpriteSurface& s = p->spriteSurface(h.strip);
        StaticText& index = p->staticText(h.index);
        QVERIFY(StateProbe::isRunning(s));
        QCOMPARE(StateProbe::FrameSpeed(s), CountingHop::RunFrameSpeed);
        QCOMPARE(StateProbe::stage(b), 2);
        QCOMPARE(StateProbe::counter(b), 1);
        QCOMPARE(StateProbe::hopper(b).X(), h.startX);
        QCOMPARE(StateProbe::hopper(b).Y(), 0);
        QVERIFY(StateProbe::hopper(b).Shows(Dog()));
        // Between the start and the first frame the index is still hidden.
        QVERIFY(!index.Visible());
        QCOMPARE(cont.Caption(), QString("Wait"));
        for (int k = 1; k <= h.hops; ++k) {
            QVERIFY(frame(s));
            QCOMPARE(StateProbe::hopper(b).X(), h.startX + 30 * k);
            QVERIFY(index.Visible());
            QCOMPARE(index.Text(), QString::number(k));
            QCOMPARE(index.TextColor(), QColor(255, 0, 0));
            QCOMPARE(index.TextSize(), 20);
            QVERIFY(!p->control(h.result).Visible());
            QVERIFY(!cont.Enabled());
            const QList<Shown> dog{Shown{"Dog", h.startX + 30 * k, 0}};
            QCOMPARE(shown(s), dog);
        }
        QVERIFY(frame(s)); // the stop frame
        QVERIFY(!StateProbe::isRunning(s));
        QCOMPARE(StateProbe::hopper(b).X(), h.startX + 30 * h.hops);
        QCOMPARE(index.Text(), QString::number(h.hops));
        QCOMPARE(index.TextColor(), QColor(255, 0, 0));
        QCOMPARE(index.TextSize(), 14);
        QVERIFY(p->control(h.result).Visible());
        QCOMPARE(p->control(h.result).Text(), QString("=  a"));
        if (!h.alsoShown.isEmpty())
            QVERIFY(p->control(h.alsoShown).Visible());
        QVERIFY(cont.Enabled());
        QCOMPARE(cont.Caption(), QString("Continue"));
        QCOMPARE(StateProbe::counter(b), h.hops + 2);
        QCOMPARE(StateProbe::stage(b), 2);
        // No frame comes after the stop.
        QVERIFY(!frame(s));
        const QList<Shown> landed{Shown{"Dog", h.startX + 30 * h.hops, 0}};
        QCOMPARE(shown(s), landed);
    }

    // The strokes, tick by tick: one stroke a tick after the highest one shown, 300 ms
    // from a numerator stroke to its partner and 1000 ms from a pair to the next; the
    // result comes in a tick of its own, which turns the timer off.
    void strokesTickByTick_data() {
        QTest::addColumn<int>("example");
        QTest::newRow("Example 1, a^5 / a^3") << 1;
        QTest::newRow("Example 2, a^7 / a^4") << 2;
    }
    void strokesTickByTick() {
        QFETCH(int, example);
        PageWindow* p = PageEngine::page("Revision22");
        PushButton& cont = p->pushButton("PushButton1");
        const QString timerName = example == 1 ? "Timer1" : "Timer2";
        const QList<Stroke> order = example == 1 ? strokes(1, 6) : strokes(7, 14);
        const Names result = example == 1 ? texts({21, 22}) + Names{"Separator1"} : texts({11, 19});
        const int clicks = example == 1 ? 2 : 5;
        for (int i = 0; i < clicks; ++i) {
            QVERIFY(press(p, "PushButton1"));
            if (i == 1 && example == 2)
                tickToEnd(p->timer("Timer1"));
        }
        Timer& t = p->timer(timerName);
        QCOMPARE(StateProbe::Mode(t), 2);
        QCOMPARE(timerPeriod(t), 1000); // the first stroke a whole second after the click
        QCOMPARE(cont.Caption(), QString("Wait"));
        QVERIFY(!cont.Enabled());
        for (const Stroke& s : order)
            QVERIFY2(!p->control(s.line).Visible(), qPrintable(s.line));
        for (const Stroke& s : order) {
            const QSet<QString> before = visibleControls(*p);
            tick(t);
            QCOMPARE(visibleControls(*p) - before, QSet<QString>{s.line});
            QCOMPARE(timerPeriod(t), s.nextWait);
            QCOMPARE(StateProbe::Mode(t), 2);
            QVERIFY(!cont.Enabled());
        }
        const QSet<QString> before = visibleControls(*p);
        tick(t);
        QCOMPARE(visibleControls(*p) - before, set(result));
        QCOMPARE(StateProbe::Mode(t), 0);
        QCOMPARE(timerPeriod(t), 1000);
        QVERIFY(!timerRunning(t));
        QVERIFY(cont.Enabled());
        QCOMPARE(cont.Caption(), QString("Continue"));
        // The strokes are red and two pixels wide.
        const Line& first = p->controlAs<Line>(order.front().line);
        QCOMPARE(StateProbe::BorderWidth(first), 2);
        QCOMPARE(StateProbe::LineColor(first), QColor(255, 0, 0));
    }

    // A tick that finds neither a stroke nor the written-out numerator only sets the
    // wait to a second and shows nothing.
    void aTickBeforeTheFractionShowsNothing() {
        PageWindow* p = PageEngine::page("Revision22");
        Timer& t = p->timer("Timer1");
        t.SetMode(Timer::ModeMultiple);
        const QSet<QString> before = visibleControls(*p);
        tick(t);
        QCOMPARE(visibleControls(*p), before);
        QCOMPARE(timerPeriod(t), 1000);
        QCOMPARE(StateProbe::Mode(t), 2);
    }

    // Leaving a page by each of its buttons at every frame of a hop and every tick of a
    // stroke run: nothing runs on, no frame or tick comes to the closed page, and the
    // page comes back in its opening state.
    void leavingMidAnimation_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("animation");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("button");
        for (const char* b : {"CButton", "NextButton", "BackButton"}) {
            QTest::newRow(qPrintable(QStringLiteral("Revision21 hop, %1").arg(b)))
                << "Revision21" << "SpriteSurface1" << 6 << QString(b);
            QTest::newRow(qPrintable(QStringLiteral("Revision22 strokes, %1").arg(b)))
                << "Revision22" << "Timer1" << 2 << QString(b);
            QTest::newRow(qPrintable(QStringLiteral("Revision23 hop, %1").arg(b)))
                << "Revision23" << "SpriteSurface1" << 3 << QString(b);
        }
    }
    void leavingMidAnimation() {
        QFETCH(QString, page);
        QFETCH(QString, animation);
        QFETCH(int, clicks);
        QFETCH(QString, button);
        const bool timer = animation.startsWith("Timer");
        for (int steps = 0; steps <= 7; ++steps) {
            QPointer<PageWindow> p = PageEngine::page(page);
            for (int i = 0; i < clicks; ++i)
                QVERIFY(press(p, "PushButton1"));
            QPointer<Control> running = &p->control(animation);
            // From the start to past the end of the run, one frame or tick further each time.
            for (int i = 0; i < steps; ++i) {
                if (timer ? !timerRunning(p->timer(animation))
                          : !StateProbe::isRunning(p->spriteSurface(animation)))
                    break;
                if (timer)
                    QMetaObject::invokeMethod(p->timer(animation).findChild<QTimer*>(), "timeout",
                                              Qt::DirectConnection);
                else
                    QVERIFY(frame(p->spriteSurface(animation)));
            }
            if (button == "BackButton" && page == "Revision21") {
                // Back is there but hidden, and pushing it does nothing.
                PushButton& back = p->pushButton("BackButton");
                QVERIFY(!back.Visible());
                back.Push();
                QVERIFY(!p->isClosed());
                QCOMPARE(testing_openPages(), QStringList{page});
                p->pushButton("CButton").Push();
            } else {
                QVERIFY(press(p, button));
            }
            QVERIFY(p->isClosed());
            if (timer) {
                QVERIFY(!timerRunning(*static_cast<Timer*>(running.data())));
            } else {
                auto* s = static_cast<SpriteSurface*>(running.data());
                QVERIFY(!StateProbe::isRunning(*s));
                const int framesRun = StateProbe::framesRun(*s);
                QVERIFY(!frame(*s));
                QCOMPARE(StateProbe::framesRun(*s), framesRun);
            }
            discardPages();
            QVERIFY(!p);
            QVERIFY(!running);
            PageWindow* fresh = PageEngine::page(page);
            QCOMPARE(visibleControls(*fresh), set(walkOf(page).atOpen));
            if (!timer)
                QCOMPARE(StateProbe::stage(*static_cast<CountingHop*>(StateProbe::behaviour(*fresh))), 0);
            else
                QCOMPARE(StateProbe::Mode(fresh->timer(animation)), 0);
            discardPages();
        }
    }

    // Teach Me for either indices topic opens the first page; Next walks the three pages
    // into the lesson chain and Back walks them back; each page opens afresh.
    void theRevisionChain_data() {
        QTest::addColumn<int>("topic");
        QTest::newRow("Indices (Positive Only)") << 2;
        QTest::newRow("Indices (with Negative)") << 3;
    }
    void theRevisionChain() {
        QFETCH(int, topic);
        module1().NveIndices = topic == 3 ? 1 : 0;
        QCOMPARE(HelpPageDispatch::open(0, topic), QString("Revision21"));
        const QStringList chain{"Revision21", "Revision22", "Revision23", "HelpWindow201"};
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QCOMPARE(testing_openPages(), QStringList{chain[i]});
            PageWindow* p = PageEngine::openPage(chain[i]);
            press(p, "PushButton1"); // a step taken is forgotten on the way back
            QVERIFY(press(p, "NextButton"));
        }
        QCOMPARE(testing_openPages(), QStringList{"HelpWindow201"});
        QVERIFY(press(PageEngine::openPage("HelpWindow201"), "BButton"));
        for (int i = chain.size() - 2; i >= 0; --i) {
            QCOMPARE(testing_openPages(), QStringList{chain[i]});
            PageWindow* p = PageEngine::openPage(chain[i]);
            QCOMPARE(visibleControls(*p), set(walkOf(chain[i]).atOpen));
            if (i > 0)
                QVERIFY(press(p, "BackButton"));
            else
                QVERIFY(!p->pushButton("BackButton").isShownInWindow());
        }
        QVERIFY(press(PageEngine::openPage("Revision21"), "CButton"));
        QVERIFY(testing_openPages().isEmpty());
    }

private:
    static QStringList testing_openPages() {
        QStringList names;
        for (const QPointer<Window>& w : WindowRegistry::openWindows())
            if (auto* p = qobject_cast<PageWindow*>(w.data()); p && !p->isClosed())
                names << p->pageName();
        return names;
    }
};

QTEST_MAIN(TestIndexRevision)
#include "tst_indexrevision.moc"
