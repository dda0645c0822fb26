#include "platform/tabpanel.h"

#include "platform/window.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace tq {

TabPanel::TabPanel(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_tabs(new QTabWidget(surface())) {
    connect(m_tabs, &QTabWidget::currentChanged, this, &TabPanel::frontTabChanged);
    setWidget(m_tabs);
}

void TabPanel::applySettings(const ControlSettings& s) {
    const QSignalBlocker quiet(m_tabs);
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    // The pages stay empty: the controls of a tab are the window's own, in window
    // coordinates, shown and hidden as their tab comes to the front.
    for (const QString& caption : s.Items)
        m_tabs->addTab(new QWidget, caption);
    m_tabs->setCurrentIndex(s.Value);
}

int TabPanel::Value() const {
    return m_tabs->currentIndex();
}


void TabPanel::frontTabChanged() {
    for (Control* c : window().controls())
        c->updateShown();
    raise(ControlEvent::Change);
}

bool TabPanel::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Change || Control::supportsEvent(event);
}

} // namespace tq
