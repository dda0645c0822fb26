#pragma once

#include "platform/control.h"

#include <QStringList>

class QTabWidget;

namespace tq {

// A panel of tabs.  Controls placed on its N-th tab (TabPanelIndex N, counted from 1) are
// on the screen only while that tab is in front; Value is the front tab, counted from 0.
class TabPanel : public Control {
    Q_OBJECT

public:
    TabPanel(Window& window, const ControlSettings& settings);

    int Value() const;

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;

private:
    void frontTabChanged();

    QTabWidget* m_tabs;
};

} // namespace tq
