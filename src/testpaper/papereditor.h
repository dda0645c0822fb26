#pragma once

#include "state/topic.h"

#include <QString>
#include <optional>

namespace tq {

class TestWindow;

// The examiner's editor on the test window: adding sums of the chosen topic and type
// with their marks, deleting the last sum, editing marks, the topic and type controls,
// the paper's title, duration and candidate fields, and the Edit menu's undo.  It works
// on the window's controls by name and on the state module; the window binds its
// handlers (testwindow_editor.cpp).
class PaperEditor {
public:
    explicit PaperEditor(TestWindow& window) : w(window) {}

    // ---- messages ----------------------------------------------------------------------
    static QString MaxToAddMessage(int n);
    static QString PaperFullMessage();
    static QString ReachedMaximumMessage();
    static QString UndoReachedMaximumMessage();
    static QString SelectTypeMessage();
    static QString EnterMarksMessage(const QString& addCaption);
    static QString ClickAddMessage(const QString& addCaption);
    static QString UndoAddMessage(const QString& addCaption);
    static QString NoNewSumMessage();
    // The name of type k (1 to 3) of `topic` (none: no topic chosen).
    static QString TypeLabel(int k, std::optional<Topic> topic);

    // ---- adding and deleting -----------------------------------------------------------
    bool EditField4_KeyDown(const QString& key);
    void EditField4_TextChange();
    void AddButton_Action();
    void DeleteButton_Action();
    // Fills slot Module1.N with an expression sum of Module1.Level; false when no new sum
    // could be drawn.
    bool GetSums2();

    // ---- marks -------------------------------------------------------------------------
    bool MarksField_KeyDown(const QString& key);
    bool MxMkField_KeyDown(const QString& key);
    bool EditField3_KeyDown(const QString& key);
    bool EditField1_KeyDown(const QString& key);
    void MarksField_TextChange();
    void MxMkField_TextChange();
    void EditField1_TextChange();
    void EditField3_TextChange();
    void EditButton_Action();

    // ---- topic and type ----------------------------------------------------------------
    void PopupMenu1_Change();
    void RadioButton_Action(int k);
    void RadioButton_MouseEnter(int k);
    void RadioButton_MouseExit();

    // ---- title, duration and candidate -------------------------------------------------
    void WSTField_Open();
    // The title and candidate fields: a key marks the paper changed and goes in.
    bool ChangingKeyDown(const QString& field, const QString& key);
    void NameSpField_TextChange();
    void SchoolField_TextChange();
    bool Duration_KeyDown(const QString& field, const QString& key);
    void DurationHr_TextChange();
    void DurationMin_TextChange();
    void DurationHr_GotFocus();
    void DurationMin_GotFocus();

    // ---- undo --------------------------------------------------------------------------
    // The Edit menu's Undo: Undo Delete or Undo Add while preparing, Undo Typing while
    // sitting; then the undo on offer is cleared.
    void EditUndo();

    // Brings the paper's maximum and total marks up to date with the marks (the total is
    // the sum of the sums' marks, capped by a maximum below it or when a sum has none)
    // and has the paper view drawn again; the view takes the title and the candidate's
    // particulars from their fields as it draws.
    void refreshPaper();

private:
    double headingHeight() const;
    // The scrolling of the paper view after an add or an undo, its end in view.
    void layOutToEnd(double heading);
    void setCount(const QString& text);
    void setStatus(const QString& text);
    bool drawSumOfTopic(Topic topic);
    // The topic chosen in the topic list; none while no row is chosen.
    std::optional<Topic> chosenTopic() const;
    bool typeChosen() const;
    // The marks key filter on a field; a key let through marks the paper changed when
    // `marksChange`.
    bool marksKeyDown(const QString& fieldName, const QString& key, bool marksChange);
    // A key let through into `field` marks the paper changed, unless the field is
    // read-only: a key there changes nothing.
    void markChangedByKeyIn(const QString& field);
    bool refuseDuration(int hoursSeconds, int minutesSeconds);
    // The steps of deleting the paper's last sum: the sum kept for Undo and its slot
    // emptied; the buttons of a paper left empty; the view scrolled to the new end; the
    // fields and buttons that depend on the number of sums.
    void removeLastSum();
    void disableForEmptyPaper();
    void scrollAfterDelete(double heading);
    void enableAfterDelete();

    TestWindow& w;
    QString m_hoursText = QStringLiteral("0");
    QString m_minutesText = QStringLiteral("0");
};

} // namespace tq
