#include "platform/pushbutton.h"

#include <QPushButton>

namespace tq {

PushButton::PushButton(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_button(new QPushButton(surface())) {
    m_button->setAutoDefault(false);
    m_button->setAttribute(Qt::WA_Hover, true);
    connect(m_button, &QPushButton::clicked, this, &PushButton::Push);
    setWidget(m_button);
}

void PushButton::applySettings(const ControlSettings& s) {
    SetText(s.Text);
    SetDefault(s.Default);
    m_cancel = s.Cancel;
}

QString PushButton::Text() const {
    return m_caption;
}

void PushButton::SetText(const QString& text) {
    m_caption = text;
    // An ampersand in a caption is a character, not a keyboard mnemonic.
    m_button->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void PushButton::SetDefault(bool on) {
    m_default = on;
    m_button->setDefault(on);
}

void PushButton::Push() {
    raise(ControlEvent::Action);
}

bool PushButton::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Action || Control::supportsEvent(event);
}

} // namespace tq
