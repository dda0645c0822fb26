/*
 * Keeps a button control's caption in two forms, the plain text that Text() gives back and the
 * escaped text handed to the Qt button.
 */
#include "platform/buttoncontrol.h"

#include <QAbstractButton>

namespace tq {

ButtonControl::ButtonControl(Window& window, const ControlSettings& settings)
    : Control(window, settings) {}

// Must run before applySettings or SetText, since both lead to m_button.
void ButtonControl::setButton(QAbstractButton* button) {
    m_button = button;
    m_button->setAttribute(Qt::WA_Hover, true);
    setWidget(m_button);
}

void ButtonControl::applySettings(const ControlSettings& s) {
    SetText(s.Text);
}

void ButtonControl::SetText(const QString& text) {
    // "Save & Quit" is kept as typed, while the button receives "Save && Quit".
    m_caption = text;
    // An ampersand in a caption is a character, not a keyboard mnemonic.
    m_button->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

bool ButtonControl::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Action || Control::supportsEvent(event);
}

} // namespace tq
