#pragma once

#include <QObject>

namespace tq {

// When the framework raises the application's menu-enabling event: at once before a menu
// opens (its aboutToShow), before a key with Ctrl, Alt or Meta is matched to a shortcut
// (the ShortcutOverride that precedes the matching), and before a press on a menu bar
// reaches it (so a title's enabling is right when it is clicked); and soon after the
// focus or the active window changes and after a menu command has run, so that the
// titles shown on the bars stay current.  Each pass first prepares the bar (titles
// enabled, items whose AutoEnable is false disabled) and then raises
// ApplicationObject::Event_EnableMenuItems.
class MenuEnabling : public QObject {
    Q_OBJECT

public:
    // The watching starts with the application object's registration.
    static void install();
    static void uninstall();
    // One pass now.  An exception from the event passes on to the caller.  A pass asked
    // for while one runs (the event built a window, say) is not started again.
    static void raise();
    // One pass now, for callers inside the framework: an exception goes to the handler of
    // unhandled exceptions.
    static void raiseGuarded();
    // One pass once control is back in the event loop (several requests make one pass).
    static void schedule();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MenuEnabling() = default;
    static MenuEnabling* instance();
};

// Raises the menu-enabling event at once.
void EnableMenuItems();

} // namespace tq
