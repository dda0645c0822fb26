#pragma once

// What the practice window's tests share: a fresh state module and window for each test,
// recorded alerts and quits, a clock moved by hand, and the steps a pupil takes.

#include "generators/practicesums.h"
#include "support/controlprobe.h"
#include "platform/alertsink.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/randomsource.h"
#include "support/recordingalertsink.h"
#include "support/recordinggraphicsbackend.h"
#include "support/recordingprintservice.h"
#include "platform/graphics.h"
#include "support/seededrandomsource.h"
#include "platform/windowregistry.h"
#include "lessons/pagewindow.h"
#include "practice/window1.h"
#include "state/module1.h"
#include "state/topic.h"
#include "support/fakeclock.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedprintservice.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

namespace tq {

class Window1Fixture {
public:
    static void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
    }
    static void cleanupTestCase() {
        WindowRegistry::discardAll();
        LoopEndHook::set({});
    }

    void reset() {
        WindowRegistry::discardAll();
        module1() = Module1();
        alerts = RecordingAlertSink{};
        alertScope = std::make_unique<ScopedAlertSink>(alerts);
        clock = FakeClock{};
        clock.setTicks(60 * 100);
        clockScope = std::make_unique<ScopedClock>(clock);
        loopEnds.clear();
        LoopEndHook::set([this](int code) { loopEnds << code; });
    }

    void tearDown() {
        WindowRegistry::discardAll();
        clockScope.reset();
        alertScope.reset();
    }

    // The window, made the active one so that focus can be asserted.
    Window1* open() {
        const bool fresh = !windowIsLive<Window1>();
        Window1* w = Window1::instance();
        if (fresh) {
            QApplication::setActiveWindow(w->surface()->window());
            w->surface()->window()->activateWindow();
        }
        return w;
    }

    void typeName(const QString& name) {
        QLineEdit* edit = lineEditOf(open()->textField("NameField"));
        edit->setFocus();
        QTest::keyClicks(edit, name);
    }

    void chooseLevel(int level) {
        RadioButton& b = open()->radioButton(QStringLiteral("RadioButton%1").arg(level));
        QTest::mouseClick(qobject_cast<QRadioButton*>(b.widget()) ? b.widget() : b.widget(),
                          Qt::LeftButton, {}, b.widget()->rect().center());
        if (!b.Value())
            b.SetValue(true);
    }

    // Name, topic and level chosen: the window ready for "Practise Now".
    Window1* ready(const QString& name, int topic, int level) {
        Window1* w = open();
        typeName(name);
        w->popupMenu("PopupMenu1").SetListIndex(topic);
        chooseLevel(level);
        QTEST_ASSERT(w->pushButton("StartButton").Enabled());
        return w;
    }

    void clickStart() {
        QTest::mouseClick(buttonOf(open()->pushButton("StartButton")), Qt::LeftButton);
    }

    // Types `text` into the answer field key by key and presses OK.
    void answer(const QString& text) {
        Window1* w = open();
        TextField& field = w->textField("Answer1");
        lineEditOf(field)->setFocus();
        lineEditOf(field)->clear();
        QTest::keyClicks(lineEditOf(field), text);
        QTest::mouseClick(buttonOf(w->pushButton("OKButton")), Qt::LeftButton);
    }

    // Paints the four canvases on recording surfaces; false when a paint threw.
    bool paintAll() {
        Window1* w = open();
        try {
            for (int i = 1; i <= 4; ++i) {
                Graphics g(std::make_shared<RecordingGraphicsBackend>(300, 40));
                w->canvas(QStringLiteral("Canvas%1").arg(i)).raisePaint(g);
            }
        } catch (...) {
            return false;
        }
        return true;
    }

    // The two ways a report run prints nothing, as rows of a "cancel" column: the print
    // dialog cancelled, and the job failing on its page.
    static void unprintedRunRows() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("dialog cancelled") << true;
        QTest::newRow("job failed") << false;
    }
    // Presses `print` for a run that prints nothing: the window's `look` must come back
    // as it was, with one message for a failed job and none for a cancelled dialog.
    void printNothing(PushButton& print, bool cancel, const std::function<QStringList()>& look) {
        const QStringList before = look();
        RecordingPrintService service;
        service.cancelPrint = cancel;
        if (!cancel)
            service.preparePage = [](RecordingPrintPage& page) { page.setFailing(true); };
        ScopedPrintService scope(service);
        QTest::mouseClick(buttonOf(print), Qt::LeftButton);
        QCOMPARE(service.log.size(), 1);
        QCOMPARE(module1().flag2, PendingAction::None);
        QCOMPARE(look(), before);
        QCOMPARE(alerts.log.size(), cancel ? 0 : 1);
    }

    // The tutorial pages open on screen, by name.
    static QStringList openPages() {
        QStringList names;
        for (const auto& window : WindowRegistry::openWindows())
            if (auto* page = qobject_cast<PageWindow*>(window.data()))
                names << page->pageName();
        return names;
    }

    RecordingAlertSink alerts;
    std::unique_ptr<ScopedAlertSink> alertScope;
    FakeClock clock;
    std::unique_ptr<ScopedClock> clockScope;
    QList<int> loopEnds;
};

} // namespace tq
