#pragma once

#include "platform/control.h"

#include <QStringList>

class QComboBox;

namespace tq {

// A pop-up list of rows.  Change is raised whenever the chosen row changes, by the user or
// by setting ListIndex from code.
class PopupMenu : public Control {
    Q_OBJECT

public:
    PopupMenu(Window& window, const ControlSettings& settings);

    int ListIndex() const;        // -1 while no row is chosen
    void SetListIndex(int index); // out of range chooses no row
    // The chosen row's text ("" when none); setting it chooses the first row of that text.
    QString Text() const override;
    void SetText(const QString& text) override;

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    QComboBox* m_combo;
};

} // namespace tq
