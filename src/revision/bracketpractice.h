#pragma once

#include "lessons/pagebehaviour.h"

#include <QStringList>

namespace tq {

class PageWindow;
struct RevisionExercise;

// The removing-brackets revision page's own doings: the practice panel's sums (a hidden
// button the page presses, at most 50), the OK button that marks an answer and then reads
// "Next Sum", the answer field's keys making OK the default, and the '?' marks that show
// their notes while the pointer is over them.
class BracketPractice : public PageBehaviour {
public:
    explicit BracketPractice(PageWindow& page);

    void PushButton3_Action(); // the next sum
    void PushButton4_Action(); // marks the answer, or asks for the next sum
    bool EditField1_KeyDown(const QString& key);
    void StaticText32_MouseEnter();
    void StaticText32_MouseExit();
    void StaticText33_MouseEnter();
    void StaticText33_MouseExit();
    void StaticText34_MouseEnter();
    void StaticText34_MouseExit();
    void StaticText35_MouseEnter();
    void StaticText35_MouseExit();

    static PageBehaviourKind kind();

    QString Ans01;
    QString Ans02;
    int N1 = 0;
    QStringList Q4; // the questions set, first to last
    int Score = 0;
    double R1 = 0.0;
    int Tr3 = 0;

    static constexpr int MostSums = 50;

private:
    void hover(const QString& mark, bool over);
};

} // namespace tq
