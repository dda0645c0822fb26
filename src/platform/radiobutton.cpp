#include "platform/radiobutton.h"

#include "platform/window.h"

#include <QRadioButton>

namespace tq {

namespace {

// A click on a chosen button leaves it chosen; the group is kept by RadioButton itself,
// since the buttons of several groups share one Qt parent.
class StickyRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

RadioButton::RadioButton(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_button(new StickyRadioButton(surface())) {
    m_button->setAutoExclusive(false);
    m_button->setAttribute(Qt::WA_Hover, true);
    connect(m_button, &QRadioButton::clicked, this, [this] { choose(); });
    setWidget(m_button);
}

void RadioButton::applySettings(const ControlSettings& s) {
    SetText(s.Text);
    m_button->setChecked(s.Value != 0);
}

void RadioButton::SetText(const QString& text) {
    m_caption = text;
    m_button->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

bool RadioButton::Value() const {
    return m_button->isChecked();
}

void RadioButton::SetValue(bool value) {
    if (!value) {
        m_button->setChecked(false);
        return;
    }
    choose();
}

void RadioButton::choose() {
    m_button->setChecked(true);
    clearGroup();
    raise(ControlEvent::Action);
}

void RadioButton::clearGroup() {
    for (Control* c : window().controls()) {
        auto* other = qobject_cast<RadioButton*>(c);
        if (other && other != this && other->parentControl() == parentControl())
            other->m_button->setChecked(false);
    }
}

bool RadioButton::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::Action || Control::supportsEvent(event);
}

} // namespace tq
