#pragma once

#include "platform/control.h"

#include <optional>

namespace tq {

class PaintedWidget;

// A label.  It paints only its glyphs (and its underline), never a background of its own
// unless BackColor is set, so boxes that overlap all show.  Lines break at every CR, LF
// or CR LF; a Multiline label also wraps at its width.  The text's first line stands at
// the top of the box, aligned by TextAlign (0 left, 1 centred, 2 right).
class StaticText : public Control {
    Q_OBJECT

public:
    StaticText(Window& window, const ControlSettings& settings);

    QString Text() const override { return m_text; }
    void SetText(const QString& text) override;

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;
    void applyFont() override;
    void applyColors() override;
    bool wantsTabFocus() const override { return false; }

private:
    friend class StateProbe; // the tests' reads

    void paint(QPainter& painter);

    PaintedWidget* m_label;
    QString m_text;
    int m_align = 0;
    bool m_multiline = false;
    bool m_tightLines = false;
    std::optional<QColor> m_back;
};

} // namespace tq
