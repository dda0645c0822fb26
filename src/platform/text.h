#pragma once

// The text and number vocabulary the rest of the program is written in.  Positions are
// 1-based and count characters (UTF-16 code units; every character the program uses,
// en dash and division sign included, is one unit).

#include <QString>

namespace tq {

// ---- text ---------------------------------------------------------------------------
int Len(const QString& s);
// Characters from 1-based position `start`; `count` < 0 means "to the end".  A start
// before 1 is read as 1, a start past the end gives "".
QString Mid(const QString& s, int start, int count = -1);
QString Left(const QString& s, int count);
QString Right(const QString& s, int count);
// 1-based position of `find` in `s` at or after `start`, 0 when absent (or when `find`
// is empty).
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find);
// First occurrence only.
QString Replace(const QString& s, const QString& find, const QString& replacement);
// One sweep from the left: what was put in is never searched again.
QString ReplaceAll(const QString& s, const QString& find, const QString& replacement);
// The k-th (1-based) piece of `s` cut at every `separator`; "" past the last piece.
QString NthField(const QString& s, const QString& separator, int k);
int CountFields(const QString& s, const QString& separator);
QString Trim(const QString& s);   // blanks at both ends
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Chr(int code);
// Text comparison as the program's `=` and `<>`: letter case is ignored.
bool TextEq(const QString& a, const QString& b);
// Ordering comparison, case ignored: < 0, 0 or > 0.
int StrComp(const QString& a, const QString& b);
QString EndOfLine();
// `s` without its first character when that is a "+"; only one is removed.
QString dropLeadingPlus(const QString& s);

// ---- numbers ------------------------------------------------------------------------
QString Str(int value);
QString Str(qint64 value);
// At most 15 significant digits, never an exponent; a whole value has no point.
QString Str(double value);
inline QString CStr(int value) { return Str(value); }
inline QString CStr(double value) { return Str(value); }
// The number a text begins with: optional blanks, a sign, digits, a point and digits.
// No exponent ("e" is a letter of an answer).  "" and non-numbers give 0.
double CDbl(const QString& s);
inline double Val(const QString& s) { return CDbl(s); }
// Formats with the masks the program uses: "#", "0", "00", "#.#", "-#.#", "0.0" ...
QString Format(double value, const QString& mask);
// A double as an int: truncated toward zero, saturating at the int range; NaN gives 0.
int ToInteger(double value);
// Nearest whole number, halves away from zero.
double Round(double value);
int Abs(int value);

} // namespace tq
