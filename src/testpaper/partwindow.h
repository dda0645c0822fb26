#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

#include <QString>

namespace tq {

// The particulars window: the school's name, the instructions for new papers and the
// three paper options, kept in the particulars file.  OK writes the file, closes the
// window and gives the open paper the values; it is the only way out.
class PartWindow : public Window {
    Q_OBJECT

public:
    PartWindow() = default;
    static PartWindow* instance() { return windowInstance<PartWindow>(); }

    // What OK tells the user when a text was too long for the file, or the file could
    // not be written.
    static QString CutMessage();
    static QString NotSavedMessage();

    void Event_Open() override;
    void SchoolField_Open();
    void InstrField_Open();
    bool SchoolField_KeyDown(const QString& key);
    void SchoolField_TextChange();
    void CheckBox1_Action();
    void PushButton1_Action();

protected:
    WindowLayout windowLayout() const override;
};

} // namespace tq
