#pragma once

#include <QString>

#include <optional>

namespace tq {

// The examiner's editor rules that need no window: which keys its fields let through,
// how a marks text reads, how many sums may still be added and how a duration is kept.
// The window's handlers ask these and act on the controls.
class PaperEditRules {
public:
    static constexpr int MaxSums = 200;
    // The document keeps a duration as a signed 16-bit number of seconds.
    static constexpr int MaxDurationSeconds = 32767;

    // The keys that move about or edit in any field: backspace, tab, the left and right
    // arrows and forward delete.
    static bool IsEditingKey(const QString& key);
    // Digits and the editing keys, and return: the count, sum-number and duration fields.
    // True swallows the key.
    static bool SwallowNonDigit(const QString& key);

    // The marks key filter: `text` and `selStart` (0-based) as the field stands before
    // the key, `decPt` the machine's decimal separator.  True swallows the key.
    static bool SwallowMarksKey(const QString& key, const QString& text, int selStart,
                                const QString& decPt);

    // The marks a marks text gives: its label "[" + text without trailing blanks + "]"
    // and the number it begins with, read with `decPt`; none for "", " ", a value of 0 or
    // less, or a text that does not begin with a number.
    struct Marks {
        QString label;
        double value = 0.0;
    };
    static std::optional<Marks> MarksOf(const QString& text, const QString& decPt);
    // The number a marks text begins with, read with the machine's separator.
    static double MarksValue(const QString& text, const QString& decPt);
    // The marks text of a label: every "[" then every "]" removed.
    static QString MarksTextOfLabel(const QString& label);

    // The count of sums to add as typed: the number the text begins with (CDbl),
    // truncated toward zero to an int.
    static int CountOfText(const QString& text);

    // Seconds of a duration field: hours x 3600 or minutes x 60 (truncated).  Minutes of
    // 60 or more, and negative minutes (pasted: the keys let no sign in), are refused
    // (nullopt).
    static int HoursSeconds(const QString& text);
    static std::optional<int> MinutesSeconds(const QString& text);
};

} // namespace tq
