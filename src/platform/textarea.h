#pragma once

#include "platform/control.h"

#include <optional>

class QPlainTextEdit;

namespace tq {

// A text field of several lines.  Return types a line break here rather than pressing the
// default button.  Setting Text from code raises TextChange at once when the text changes.
class TextArea : public Control {
    Q_OBJECT

public:
    TextArea(Window& window, const ControlSettings& settings);

    QString Text() const override;
    void SetText(const QString& text) override;

    bool supportsEvent(ControlEvent event) const override;
    bool takesReturnKey() const override { return true; }

protected:
    void applySettings(const ControlSettings& settings) override;
    void applyColors() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentChanged();

    QPlainTextEdit* m_edit;
    QString m_lastText;
    int m_limit = 0;
    std::optional<QColor> m_back;
};

} // namespace tq
