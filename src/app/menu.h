#pragma once

#include "platform/menubar.h"

#include <span>

namespace tq {

// The program's one menu bar: File, Edit, Activity and Help.  Built on the first call of
// the accessor (during start-up, before any window) and kept until shutdown releases it.
class Menu : public MenuBar {
    Q_OBJECT

public:
    // The single menu bar, built on the first call.
    static Menu& instance();
    static bool exists();
    // Shutdown: the bar and its items go.
    static void release();

    // The class an entry is made of.
    enum class EntryClass { Item, Quit, About };
    // One entry of a menu's table.  A null shortcut marks a separator, which gets no
    // shortcut setting at all; "" is an item without a shortcut.
    struct Entry {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool autoEnable;
        EntryClass kind = EntryClass::Item;
    };
    struct Title {
        const char* name;
        const char* caption;
        bool autoEnable;
    };

    // Each builds one menu from its table and puts it on the bar.
    void Untitled0(); // File
    void Untitled2(); // Edit
    void Untitled3(); // Activity
    void Untitled4(); // Help

private:
    Menu();
    void buildMenu(const Title& title, std::span<const Entry> entries);
};

} // namespace tq
