/*
 * Remembers how a window's controls and status lines looked before a print run and puts them back
 * unless the report was printed. It keeps pointers to the controls, so the window must outlive it.
 */
#include "practice/reportrunlook.h"

#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace tq {

ReportRunLook::ReportRunLook(Window& window, const QStringList& controls,
                             const QStringList& statusLines)
    : m_window(&window) {
    for (const QString& name : controls) {
        Control& c = window.control(name);
        m_controls.push_back({&c, c.Visible(), c.Enabled()});
    }
    for (const QString& name : statusLines) {
        Control& c = window.control(name);
        m_lines.push_back({&c, c.Text(), c.TextColor()});
    }
}

void ReportRunLook::restore() const {
    for (const Kept& k : m_controls) {
        k.control->SetEnabled(k.enabled);
        k.control->SetVisible(k.visible);
    }
    for (const Line& l : m_lines) {
        l.control->SetTextColor(l.colour);
        l.control->SetText(l.text);
    }
}

// Returns true when the old look was put back, false when the caller must show the printed state
// itself. The window is refreshed before the message box, so it already looks right behind it.
bool ReportRunLook::restoreUnlessPrinted(ReportOutcome outcome, const QString& message) const {
    if (outcome == ReportOutcome::Printed)
        return false;
    restore();
    m_window->Refresh(false);
    if (!message.isEmpty())
        MsgBox(message);
    return true;
}

} // namespace tq
