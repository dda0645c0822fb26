#pragma once

#include "platform/control.h"

#include <optional>

class QLineEdit;

namespace tq {

class TextLimitValidator;

// A one-line text field.  Setting Text from code raises TextChange at once, nested in the
// assignment, as typing does (only when the text changes).  The table row's LimitText
// bounds what the user can type; text set from code is kept whole.
class TextField : public Control {
    Q_OBJECT

public:
    TextField(Window& window, const ControlSettings& settings);

    QString Text() const override;
    void SetText(const QString& text) override;
    void SetTextAlign(int align);
    void SetReadOnly(bool on);
    bool ReadOnly() const;

    // Selection, by 0-based character position.
    int SelStart() const;
    void SetSelStart(int position);

    bool supportsEvent(ControlEvent event) const override;

    // Puts `text` in at the cursor as if typed key by key: each character raises KeyDown
    // and goes in only when the handler lets it through (and the limit has room).  Pasted
    // and dropped text comes in this way, so no character reaches the field that the
    // keyboard could not put there; with MinusAsHyphen an en dash or a minus sign
    // (U+2212) is first read as "-", also when it is typed.
    void TypeText(const QString& text);
    // Text from the clipboard or a drop, read as TypeText reads it.
    void pasteText(QString text);

protected:
    void applySettings(const ControlSettings& settings) override;
    void applyColors() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPos);
    // With MinusAsHyphen, typed text that holds an en dash or a minus sign goes in as
    // pasted text does; true when it went in that way.
    bool typeMinusAsHyphen(const QString& typed);

    QLineEdit* m_edit;
    TextLimitValidator* m_limit; // owned by m_edit
    int m_align = 0;
    bool m_minusAsHyphen = false;
    std::optional<QColor> m_back;
};

} // namespace tq
