#pragma once

#include <QString>

namespace tq {

// The number a "^" field begins with, as the raised-index displays read an index: what
// CDbl reads (blanks, a sign, digits, a point and digits; "e" is a letter), but written
// out from the field's own digits, never through a `double` or an `int`, so that an index
// keeps every digit typed however many there are.  A field that begins with no number
// reads as 0.  For a number of at most 15 significant digits whose whole part fits an
// `int`, each form is exactly what Str(ToInteger(CDbl(field))) and Str(CDbl(field)) make
// of it.  Beyond that those would lose digits: ToInteger stops at the `int` range, and
// Str writes 15 significant digits, though a `double` holds every whole number below 2^53.
struct LeadingNumber {
    // The number's whole part, its fraction dropped, written with no point and no
    // exponent: "-12" for "-12.7b", "3" for "+03b", "0" for "b" and for "-0b".  A field
    // that begins with a whole number written plainly (an optional "-", then digits, the
    // first not a 0 unless it is the only one) gives exactly those characters, however
    // many.
    QString whole;
    // The number as CStr writes it, its fraction kept: "2.5" for "2.50b", "-0.5" for
    // "-.5", "3" for "+03b".
    QString written;
    // The characters the number takes at the very start of the field, as typed: a sign,
    // digits, a point and digits, any of them missing ("+03" for "+03b", "-" for "-b",
    // "" for "b" and for " 3").
    QString typed;

    static LeadingNumber read(const QString& field);
};

} // namespace tq
