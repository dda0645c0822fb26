#include "platform/checkbox.h"

#include <QCheckBox>

namespace tq {

CheckBox::CheckBox(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_box(new QCheckBox(surface())) {
    m_box->setAttribute(Qt::WA_Hover, true);
    connect(m_box, &QCheckBox::toggled, this, [this] { raise(ControlEvent::Action); });
    setWidget(m_box);
}

void CheckBox::applySettings(const ControlSettings& s) {
    SetText(s.Text);
    m_box->setChecked(s.Value != 0);
}

void CheckBox::SetText(const QString& text) {
    m_caption = text;
    m_box->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

bool CheckBox::Value() const {
    return m_box->isChecked();
}

void CheckBox::SetValue(bool value) {
    m_box->setChecked(value);
}

bool CheckBox::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Action || Control::supportsEvent(event);
}

} // namespace tq
