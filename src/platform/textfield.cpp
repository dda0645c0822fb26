#include "platform/textfield.h"

#include "platform/textlimitvalidator.h"

#include <QLineEdit>

namespace tq {

TextField::TextField(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_edit(new QLineEdit(surface())),
      m_limit(new TextLimitValidator(m_edit)) {
    // The line edit owns the validator and keeps it up to date: it outlives this control
    // while the window closes.
    m_edit->setValidator(m_limit);
    connect(m_edit, &QLineEdit::textChanged, m_limit, &TextLimitValidator::accept);
    m_edit->setAttribute(Qt::WA_Hover, true);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { raise(ControlEvent::TextChange); });
    setWidget(m_edit);
}

void TextField::applySettings(const ControlSettings& s) {
    m_limit->setLimit(s.LimitText);
    m_edit->setReadOnly(s.ReadOnly);
    m_back = s.BackColor;
    SetTextAlign(s.TextAlign);
    applyColors();
    m_edit->setText(s.Text);
}

int TextField::LimitText() const {
    return m_limit->limit();
}

QString TextField::Text() const {
    return m_edit->text();
}

void TextField::SetText(const QString& text) {
    m_edit->setText(text);
}

void TextField::SetTextAlign(int align) {
    m_align = align;
    const Qt::Alignment h = align == 1   ? Qt::AlignHCenter
                            : align == 2 ? Qt::AlignRight
                                         : Qt::AlignLeft;
    m_edit->setAlignment(h | Qt::AlignVCenter);
}

void TextField::applyColors() {
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, TextColor());
    pal.setColor(QPalette::Base, m_back.value_or(QColor(Qt::white)));
    m_edit->setPalette(pal);
}

int TextField::SelStart() const {
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void TextField::SetSelStart(int position) {
    m_edit->deselect();
    m_edit->setCursorPosition(position);
}

bool TextField::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::TextChange || Control::supportsEvent(event);
}

} // namespace tq
