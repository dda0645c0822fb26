/*
 * Wraps a QComboBox and raises Change from its currentIndexChanged signal, so a choice by the user
 * and one made from code take the same path.
 */
#include "platform/popupmenu.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tq {

PopupMenu::PopupMenu(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_combo(new QComboBox(surface())) {
    m_combo->setAttribute(Qt::WA_Hover, true);
    connect(m_combo, &QComboBox::currentIndexChanged, this,
            [this] { raise(ControlEvent::Change); });
    setWidget(m_combo);
}

void PopupMenu::applySettings(const ControlSettings& s) {
    // Refilling the list moves the current index, which would raise Change although no row was
    // chosen; signals stay blocked until this returns.
    const QSignalBlocker quiet(m_combo);
    m_combo->clear();
    m_combo->addItems(s.Items);
    m_combo->setCurrentIndex(s.ListIndex);
}

int PopupMenu::ListIndex() const {
    return m_combo->currentIndex();
}

void PopupMenu::SetListIndex(int index) {
    m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
}

QString PopupMenu::Text() const {
    return m_combo->currentIndex() >= 0 ? m_combo->currentText() : QString();
}

void PopupMenu::SetText(const QString& text) {
    // findText gives -1 for a text that is not listed, which clears the choice.
    SetListIndex(m_combo->findText(text));
}

bool PopupMenu::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Change || Control::supportsEvent(event);
}

} // namespace tq
