/*
 * Decides which keys the examiner's fields accept and turns typed text into marks, counts and
 * seconds. No state is kept: the text and caret come in as arguments and the caller acts on the
 * answer. The key filters judge one key at a time, so MarksOf and MinutesSeconds still test the
 * value they read.
 */
#include "testpaper/papereditrules.h"

#include "platform/text.h"

namespace tq {

namespace {

const QString Digits = QStringLiteral("0123456789");

bool isDigit(const QString& c) { return c.size() == 1 && Digits.contains(c); }

} // namespace

bool PaperEditRules::IsEditingKey(const QString& key) {
    return key == Chr(8) || key == Chr(9) || key == Chr(28) || key == Chr(29)
           || key == Chr(127);
}

bool PaperEditRules::SwallowNonDigit(const QString& key) {
    return !(isDigit(key) || IsEditingKey(key) || key == Chr(13));
}

bool PaperEditRules::SwallowMarksKey(const QString& key, const QString& text, int selStart,
                                     const QString& decPt) {
    if (IsEditingKey(key))
        return false;
    // selStart counts from 0 and Mid from 1: with the caret between the digits of "12", selStart
    // is 1, before is "1" and after is "2".
    const QString before = Mid(text, selStart, 1);
    const QString after = Mid(text, selStart + 1, 1);
    const auto isNumberChar = [&](const QString& c) { return isDigit(c) || (!c.isEmpty() && c == decPt); };
    const QString blank = QStringLiteral(" ");
    if (key == decPt && (before == decPt || after == decPt))
        return true;
    if (key == blank && decPt != blank && isNumberChar(before) && isNumberChar(after))
        return true;
    if (key == blank && (before == blank || after == blank))
        return true;
    if (decPt != blank && isDigit(key) && (before == blank || after == blank))
        return true;
    // The text has to open with a number, yet later letters pass, so "5 each" can be typed.
    if (!isNumberChar(key) && selStart == 0)
        return true;
    return false;
}

double PaperEditRules::MarksValue(const QString& text, const QString& decPt) {
    QString t = RTrim(text);
    // With "," as separator, points become blanks first, so only the comma can end up as the
    // decimal point: "2,5" reads as 2.5.
    if (!decPt.isEmpty() && decPt != QStringLiteral("."))
        t = Replace(ReplaceAll(t, QStringLiteral("."), QStringLiteral(" ")), decPt,
                    QStringLiteral("."));
    return CDbl(t);
}

std::optional<PaperEditRules::Marks> PaperEditRules::MarksOf(const QString& text,
                                                             const QString& decPt) {
    if (text.isEmpty() || text == QStringLiteral(" "))
        return std::nullopt;
    const double value = MarksValue(text, decPt);
    if (!(value > 0))
        return std::nullopt;
    return Marks{QStringLiteral("[") + RTrim(text) + QStringLiteral("]"), value};
}

QString PaperEditRules::MarksTextOfLabel(const QString& label) {
    return ReplaceAll(ReplaceAll(label, QStringLiteral("["), QString()), QStringLiteral("]"),
                      QString());
}

int PaperEditRules::CountOfText(const QString& text) { return ToInteger(CDbl(text)); }

// No upper limit is applied here: "10" gives 36000, which is above MaxDurationSeconds.
int PaperEditRules::HoursSeconds(const QString& text) { return ToInteger(CDbl(text) * 60 * 60); }

std::optional<int> PaperEditRules::MinutesSeconds(const QString& text) {
    const double m = CDbl(text);
    if (m >= 60 || m < 0)
        return std::nullopt;
    return ToInteger(m * 60);
}

} // namespace tq
