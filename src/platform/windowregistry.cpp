/*
 * Keeps a table of windows by their C++ type, through pointers that turn null when a window is
 * deleted. Lookups first drop such entries and then pass over windows that are closing, so a type
 * can be given a fresh window meanwhile.
 */
#include "platform/windowregistry.h"

#include "platform/window.h"

#include <algorithm>
#include <utility>

namespace tq {

namespace {

struct Entry {
    std::type_index type;
    QPointer<Window> window;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> table;
    return table;
}

void dropDead() {
    auto& table = entries();
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const Entry& e) { return e.window.isNull(); }),
                table.end());
}

} // namespace

Window* WindowRegistry::live(std::type_index type) {
    dropDead();
    for (const Entry& e : entries()) {
        // The pointer is not null here, as dropDead has just run.
        if (e.type == type && !e.window->isClosed())
            return e.window;
    }
    return nullptr;
}

void WindowRegistry::add(std::type_index type, Window* window) {
    dropDead();
    entries().push_back(Entry{type, window});
}

void WindowRegistry::remove(Window* window) {
    auto& table = entries();
    table.erase(std::remove_if(table.begin(), table.end(),
                               [window](const Entry& e) { return e.window == window; }),
                table.end());
}

std::vector<QPointer<Window>> WindowRegistry::openWindows() {
    dropDead();
    std::vector<QPointer<Window>> open;
    for (const Entry& e : entries()) {
        if (!e.window->isClosed())
            open.push_back(e.window);
    }
    return open;
}

void WindowRegistry::discardAll() {
    std::vector<Entry> table;
    // Emptied first, because each window's destructor calls remove(), which would otherwise erase
    // from the vector being walked. A pointer that turned null meanwhile is harmless to delete.
    std::swap(table, entries());
    for (Entry& e : table)
        delete e.window.data();
}

} // namespace tq
