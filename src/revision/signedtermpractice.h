#pragma once

#include "lessons/pagebehaviour.h"

#include <QStringList>

namespace tq {

class PageWindow;
struct RevisionExercise;

// The practice panel of the signed-terms revision page: "Multiplication" and "Division"
// each set a sum in their half (at most 50 a half), the halves' OK buttons mark the
// answers, and typing or focusing a field moves the default button between the two OKs.
// All of it lives as long as the page window.
class SignedTermPractice : public PageBehaviour {
public:
    explicit SignedTermPractice(PageWindow& page);

    void PushButton1_Action(); // a multiplication sum
    void PushButton3_Action(); // a division sum
    void PushButton4_Action(); // marks the multiplication answer
    void PushButton5_Action(); // marks the division answer
    void EditField1_TextChange();
    void EditField1_GotFocus();
    void EditField2_TextChange();
    void EditField2_GotFocus();

    static PageBehaviourKind kind();

    // The practice state, as the page's properties name it.
    int Nr = 0;
    QStringList Q3; // the multiplication questions set, first to last
    QString Ans01;
    QString Ans02;
    int N1 = 0;
    QString Ans03;
    QStringList Q2;
    int Sc1 = 0;
    int Sc2 = 0;
    double R1 = 0.0;
    double R2 = 0.0;
    int Tr1 = 0;
    int Tr2 = 0;

    static constexpr int MostSums = 50;

private:
    RevisionExercise multiplication();
    RevisionExercise division();
};

} // namespace tq
