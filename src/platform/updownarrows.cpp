/*
 * Places two tool buttons in a plain box and turns their clicks into Up and Down. The box has no
 * layout, so the buttons are placed again on each of its Resize events, seen in eventFilter.
 */
#include "platform/updownarrows.h"

#include <QEvent>
#include <QToolButton>

namespace tq {

UpDownArrows::UpDownArrows(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_box(new QWidget(surface())), m_up(new QToolButton(m_box)),
      m_down(new QToolButton(m_box)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRaise(false);
        // Clicking an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow down repeats clicked, and with it the event.
        b->setAutoRepeat(true);
    }
    m_box->setFocusPolicy(Qt::NoFocus);
    m_box->setAttribute(Qt::WA_Hover, true);
    connect(m_up, &QToolButton::clicked, this, [this] { raise(ControlEvent::Up); });
    connect(m_down, &QToolButton::clicked, this, [this] { raise(ControlEvent::Down); });
    setWidget(m_box);
}

bool UpDownArrows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::Resize)
        placeArrows();
    return Control::eventFilter(watched, event);
}

void UpDownArrows::placeArrows() {
    const int half = m_box->height() / 2;
    m_up->setGeometry(0, 0, m_box->width(), half);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 and 11.
    m_down->setGeometry(0, half, m_box->width(), m_box->height() - half);
}

bool UpDownArrows::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Up || event == ControlEvent::Down ||
           Control::supportsEvent(event);
}

} // namespace tq
