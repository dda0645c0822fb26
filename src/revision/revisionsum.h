#pragma once

#include <QString>

namespace tq {

// One practice sum of a revision page: the question as shown and its accepted answers
// (written without blanks, without a leading "+", a coefficient of 1 left out).
struct RevisionSum {
    QString question;
    QString answer1;
    QString answer2; // equal to answer1 where a sum has one spelling
};

} // namespace tq
