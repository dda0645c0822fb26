#pragma once

#include "platform/window.h"
#include "platform/windowregistry.h"

namespace tq {

// The program's help: eleven tabs of guidance on practice, answers, tests and awards.
// The Practice tab holds a working copy of the practice window's topic and type selector;
// its handlers read and write only this window's controls, so exploring it chooses
// nothing for practice.  Closing the window destroys it, and the next opening builds it
// afresh with the first tab in front.
class MainHelp : public Window {
    Q_OBJECT

public:
    MainHelp() = default;
    static MainHelp* instance() { return windowInstance<MainHelp>(); }

    static constexpr int TabCount = 11;
    // The tab captions, in order.
    static QStringList tabCaptions();

    void PushButton1_Action();
    void RadioButton1_MouseExit();
    void RadioButton1_MouseEnter();
    void RadioButton1_Action();
    void RadioButton2_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_Action();
    void RadioButton3_MouseExit();
    void RadioButton3_MouseEnter();
    void RadioButton3_Action();
    void PopupMenu1_Change();

protected:
    WindowLayout windowLayout() const override;

private:
    int topic() const;
    void showCaption(int level);
    void showSelectedCaption();
    void showNote(int level);
};

} // namespace tq
