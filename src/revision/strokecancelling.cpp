#include "revision/strokecancelling.h"

#include "lessons/pagewindow.h"
#include "platform/controls.h"

namespace tq {

struct StrokeCancelling::Example {
    const char* timer;
    const char* numerator; // the written-out numerator: the first stroke needs it shown
    int firstStroke;       // Line<firstStroke> .. Line<lastStroke>, odd ones on the numerator
    int lastStroke;
    QStringList result;    // shown, in order, in the tick after the last stroke
};

namespace {

using Example = StrokeCancelling::Example;

const Example& example1() {
    static const Example e{"Timer1", "StaticText20", 1, 6, {"StaticText21", "StaticText22", "Separator1"}};
    return e;
}

const Example& example2() {
    static const Example e{"Timer2", "StaticText10", 7, 14, {"StaticText11", "StaticText19"}};
    return e;
}

QString line(int n) { return QStringLiteral("Line%1").arg(n); }

} // namespace

StrokeCancelling::StrokeCancelling(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind StrokeCancelling::kind() {
    using B = StrokeCancelling;
    return PageBehaviourKind::of<B>("StrokeCancelling", {
                                                            {"Timer1_Action", &B::Timer1_Action},
                                                            {"Timer2_Action", &B::Timer2_Action},
                                                            {"StartTimer1", &B::StartTimer1},
                                                            {"StartTimer2", &B::StartTimer2},
                                                        });
}

void StrokeCancelling::Timer1_Action() { tick(example1()); }
void StrokeCancelling::Timer2_Action() { tick(example2()); }
// The reveal step has made Continue a disabled "Wait"; the run keeps the laid-out period.
void StrokeCancelling::StartTimer1() { page().timer(example1().timer).SetMode(Timer::ModeMultiple); }
void StrokeCancelling::StartTimer2() { page().timer(example2().timer).SetMode(Timer::ModeMultiple); }

void StrokeCancelling::tick(const Example& e) {
    PageWindow& p = page();
    Timer& timer = p.timer(e.timer);
    if (p.control(line(e.lastStroke)).Visible()) {
        p.animationEnded();
        for (const QString& name : e.result)
            p.control(name).SetVisible(true);
        timer.SetMode(Timer::ModeOff);
        return;
    }
    timer.SetPeriod(PairWait);
    // The stroke after the highest one shown; the first once the numerator is written.
    for (int n = e.lastStroke - 1; n >= e.firstStroke - 1; --n) {
        const bool shown = n >= e.firstStroke ? p.control(line(n)).Visible()
                                              : p.control(e.numerator).Visible();
        if (!shown)
            continue;
        p.control(line(n + 1)).SetVisible(true);
        // A numerator stroke: its denominator partner follows soon.
        if ((n + 1 - e.firstStroke) % 2 == 0)
            timer.SetPeriod(StrokeWait);
        return;
    }
}

} // namespace tq
