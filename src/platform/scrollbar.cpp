/*
 * Wraps a QScrollBar and passes its valueChanged signal on as ValueChanged, so a drag and a call
 * from code take one path. Setting the value the bar already has raises nothing.
 */
#include "platform/scrollbar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace tq {

ScrollBar::ScrollBar(Window& window, const ControlSettings& settings)
    : Control(window, settings),
      m_bar(new QScrollBar(settings.Height > settings.Width ? Qt::Vertical : Qt::Horizontal,
                           surface())) {
    m_bar->setAttribute(Qt::WA_Hover, true);
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { raise(ControlEvent::ValueChanged); });
    setWidget(m_bar);
}

void ScrollBar::applySettings(const ControlSettings& s) {
    // Keeps the settings from raising ValueChanged while they are loaded. The range goes in before
    // the value, since Qt clamps: 150 would become 99 in the default range of 0 to 99.
    const QSignalBlocker quiet(m_bar);
    m_bar->setRange(s.Minimum, s.Maximum);
    m_bar->setSingleStep(s.LineStep);
    m_bar->setPageStep(s.PageStep);
    m_bar->setValue(s.Value);
}

int ScrollBar::Value() const {
    return m_bar->value();
}
void ScrollBar::SetValue(int value) {
    m_bar->setValue(value);
}

// Qt would pull the minimum down with a lower maximum; with a minimum of 10, a maximum of 4
// becomes 10 here.
void ScrollBar::SetMaximum(int maximum) { m_bar->setMaximum(std::max(maximum, m_bar->minimum())); }

void ScrollBar::SetPageStep(int step) { m_bar->setPageStep(step); }

bool ScrollBar::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::ValueChanged || Control::supportsEvent(event);
}

} // namespace tq
