/*
 * Wraps a QPlainTextEdit as a control of the program. Text set from code has its line ends
 * normalised before it reaches the editor; changes from code and from the user then both arrive in
 * contentChanged, which compares them with the last text seen and raises TextChange. Key presses
 * pass through eventFilter, where the length limit is applied.
 */
#include "platform/textarea.h"

#include "platform/programpalette.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace tq {

namespace {

// The program separates lines with CR or LF; the editor keeps LF.
QString withLineFeeds(const QString& text) {
    QString t = text;
    // The pair has to go first: replacing single CRs before it would turn one CR LF into two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

TextArea::TextArea(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_edit(new QPlainTextEdit(surface())) {
    m_edit->setTabChangesFocus(true);
    m_edit->setAttribute(Qt::WA_Hover, true);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &TextArea::contentChanged);
    setWidget(m_edit);
}

void TextArea::applySettings(const ControlSettings& s) {
    m_limit = s.LimitText;
    m_edit->setReadOnly(s.ReadOnly);
    m_edit->setLineWrapMode(s.Multiline ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_back = s.BackColor;
    applyColors();
    SetText(s.Text);
}

QString TextArea::Text() const {
    return m_edit->toPlainText();
}

void TextArea::SetText(const QString& text) {
    const QString t = withLineFeeds(text);
    // Setting the same text again must not reach setPlainText, which would reset the cursor and
    // clear the undo history.
    if (t == m_edit->toPlainText())
        return;
    m_edit->setPlainText(t);
}

void TextArea::contentChanged() {
    const QString now = m_edit->toPlainText();
    if (now == m_lastText)
        return;
    // Stored before the event is raised, so that a handler calling SetText is compared with the
    // current text. QPlainTextEdit also signals textChanged for formatting, which the comparison
    // filters out.
    m_lastText = now;
    raise(ControlEvent::TextChange);
}

void TextArea::applyColors() {
    QPalette pal = m_edit->palette();
    const QColor ground = m_back.value_or(QColor(Qt::white));
    pal.setColor(QPalette::Base, ground);
    // Has to follow the line above, which sets the colour for all groups, the disabled one
    // included.
    pal.setColor(QPalette::Disabled, QPalette::Base, ProgramPalette::disabledField(ground));
    ProgramPalette::setText(pal, QPalette::Text, TextColor(), QPalette::Base);
    m_edit->setPalette(pal);
}

bool TextArea::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::TextChange || Control::supportsEvent(event);
}

bool TextArea::eventFilter(QObject* watched, QEvent* event) {
    if (Control::eventFilter(watched, event))
        return true;
    // The limit holds for typing: a key that would add a character past it is dropped.
    if (event->type() == QEvent::KeyPress && m_limit > 0 && !m_edit->isReadOnly()) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const bool adds = !ke->text().isEmpty() && ke->text().at(0).unicode() >= 0x20;
        const bool newline = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        // Typing over a selection replaces it, so it is let through even at the limit. Return
        // carries a control character as its text and is therefore recognised by its key.
        if ((adds || newline) && !m_edit->textCursor().hasSelection() &&
            m_edit->toPlainText().size() >= m_limit)
            return true;
    }
    return false;
}

} // namespace tq
