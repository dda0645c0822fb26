#include "help/mainhelp.h"

#include "help/selectornotes.h"
#include "platform/controls.h"
#include "practice/levelcaption.h"

namespace tq {

namespace {

QString levelButton(int level) {
    return QStringLiteral("RadioButton%1").arg(level);
}

} // namespace

void MainHelp::PushButton1_Action() { instance()->Close(); }

int MainHelp::topic() const { return popupMenu(QStringLiteral("PopupMenu1")).ListIndex(); }

void MainHelp::showCaption(int level) {
    staticText(QStringLiteral("StaticText3")).SetText(LevelCaption::of(level, topic()));
}

// Moving off a level button puts back the caption of the level actually chosen.
void MainHelp::showSelectedCaption() {
    int chosen = 0;
    for (int level = 1; level <= SelectorNotes::Levels && chosen == 0; ++level) {
        if (radioButton(levelButton(level)).Value())
            chosen = level;
    }
    showCaption(chosen);
}

void MainHelp::showNote(int level) {
    staticText(QStringLiteral("StaticText4")).SetText(SelectorNotes::of(level, topic()));
}

void MainHelp::RadioButton1_MouseEnter() { showCaption(1); }
void MainHelp::RadioButton2_MouseEnter() { showCaption(2); }
void MainHelp::RadioButton3_MouseEnter() { showCaption(3); }
void MainHelp::RadioButton1_MouseExit() { showSelectedCaption(); }
void MainHelp::RadioButton2_MouseExit() { showSelectedCaption(); }
void MainHelp::RadioButton3_MouseExit() { showSelectedCaption(); }
void MainHelp::RadioButton1_Action() { showNote(1); }
void MainHelp::RadioButton2_Action() { showNote(2); }
void MainHelp::RadioButton3_Action() { showNote(3); }

// Choosing the selected level again brings its note up to date for the new topic (setting
// a radio button raises its Action even when it is already chosen).  The level label
// keeps its caption until the pointer next crosses a level button.
void MainHelp::PopupMenu1_Change() {
    for (int level = 1; level <= SelectorNotes::Levels; ++level) {
        RadioButton& button = radioButton(levelButton(level));
        if (button.Value()) {
            button.SetValue(true);
            break;
        }
    }
    const bool expressions = topic() == 0;
    pushButton(QStringLiteral("PushButton3")).SetEnabled(expressions);
    pushButton(QStringLiteral("StartButton")).SetEnabled(expressions);
}

QStringList MainHelp::tabCaptions() {
    return {QStringLiteral("Tutorial"),  QStringLiteral("Practice"),      QStringLiteral("Help"),
            QStringLiteral("Answers"),   QStringLiteral("Ans 2"),         QStringLiteral("Ans 3"),
            QStringLiteral("Set Test"),  QStringLiteral("Test Time"),     QStringLiteral("Check Scripts"),
            QStringLiteral("Awards"),    QStringLiteral("Support")};
}

} // namespace tq
