#include "platform/textfield.h"

#include <QLineEdit>
#include <QValidator>

namespace tq {

namespace {

// Refuses an edit that would make the text longer than the limit, but lets the user
// shorten a text that code set longer than that.
class LimitValidator : public QValidator {
public:
    LimitValidator(QObject* parent, const int* limit, const int* acceptedLength)
        : QValidator(parent), m_limit(limit), m_acceptedLength(acceptedLength) {}

    State validate(QString& input, int&) const override {
        if (*m_limit <= 0 || input.size() <= *m_limit || input.size() <= *m_acceptedLength)
            return Acceptable;
        return Invalid;
    }

private:
    const int* m_limit;
    const int* m_acceptedLength;
};

} // namespace

TextField::TextField(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_edit(new QLineEdit(surface())) {
    m_edit->setValidator(new LimitValidator(m_edit, &m_limit, &m_acceptedLength));
    m_edit->setAttribute(Qt::WA_Hover, true);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_acceptedLength = int(text.size());
        raise(ControlEvent::TextChange);
    });
    setWidget(m_edit);
}

void TextField::applySettings(const ControlSettings& s) {
    m_limit = s.LimitText;
    m_edit->setReadOnly(s.ReadOnly);
    m_back = s.BackColor;
    SetTextAlign(s.TextAlign);
    applyColors();
    m_edit->setText(s.Text);
}

QString TextField::Text() const {
    return m_edit->text();
}

void TextField::SetText(const QString& text) {
    m_edit->setText(text);
}

bool TextField::ReadOnly() const {
    return m_edit->isReadOnly();
}
void TextField::SetReadOnly(bool on) {
    m_edit->setReadOnly(on);
}

void TextField::SetTextAlign(int align) {
    m_align = align;
    const Qt::Alignment h = align == 1   ? Qt::AlignHCenter
                            : align == 2 ? Qt::AlignRight
                                         : Qt::AlignLeft;
    m_edit->setAlignment(h | Qt::AlignVCenter);
}

void TextField::SetBackColor(std::optional<QColor> color) {
    m_back = color;
    applyColors();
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

int TextField::SelLength() const {
    return m_edit->selectedText().size();
}

void TextField::SetSelLength(int length) {
    const int start = SelStart();
    if (length <= 0)
        m_edit->setCursorPosition(start);
    else
        m_edit->setSelection(start, length);
}

QString TextField::SelText() const {
    return m_edit->selectedText();
}

bool TextField::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::TextChange || Control::supportsEvent(event);
}

} // namespace tq
