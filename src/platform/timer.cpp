/*
 * Runs a single-shot QTimer that is armed again after each Action, so the next wait starts when
 * the handler has finished. SetMode, SetPeriod and fire all go through arm, which does nothing
 * during Action or after the window closes.
 */
#include "platform/timer.h"

#include <QTimer>
#include <algorithm>

namespace tq {

Timer::Timer(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::applySettings(const ControlSettings& s) {
    // The interval goes in first, because SetMode arms the timer with it.
    m_timer->setInterval(std::max(0, s.Period));
    SetMode(s.Mode);
}

void Timer::SetMode(int mode) {
    m_mode = mode;
    arm();
}

void Timer::SetPeriod(int milliseconds) {
    m_timer->setInterval(std::max(0, milliseconds));
    arm();
}

// Inside Action nothing is armed: the end of Action arms once, with the settings then in
// force.
void Timer::arm() {
    if (m_inAction)
        return;
    m_timer->stop();
    if (m_closed || m_mode == ModeOff)
        return;
    m_timer->start();
}

void Timer::fire() {
    if (m_closed || m_mode == ModeOff)
        return;
    // Switched off before Action is raised, so a mode the handler sets is kept and arm follows it.
    if (m_mode == ModeSingle)
        m_mode = ModeOff;
    {
        struct InAction {
            bool& flag;
            explicit InAction(bool& f) : flag(f) { flag = true; }
            // The destructor clears the flag even if an exception leaves raise; otherwise arm
            // would stay blocked.
            ~InAction() { flag = false; }
        } during(m_inAction);
        raise(ControlEvent::Action);
    }
    arm();
}

void Timer::windowClosing() {
    m_closed = true;
    m_timer->stop();
}

bool Timer::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Action;
}

} // namespace tq
