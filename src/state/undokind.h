#pragma once

namespace tq {

// What Edit > Undo would take back (Module1::UndMenuActive); it also names the menu
// item: "Can't Undo", "Undo Typing", "Undo Delete", "Undo Add".
enum class UndoKind {
    Nothing = 0, // nothing to undo
    Typing = 1,  // the last change of a typed answer while sitting (HoldYAns)
    Delete = 2,  // the deletion of the last sum, kept in slot 0
    Add = 3,     // the last addition of sums, from KeepStartNr to N
};

} // namespace tq
