#include "practice/helppagedispatch.h"

#include "lessons/pageengine.h"
#include "practice/tutorialpages.h"

#include <array>

namespace tq {

namespace {

struct CodeRange {
    int first;
    int last;
};

// The codes whose page is "HelpWindow" followed by the code itself.
constexpr std::array<CodeRange, 4> PlainRanges{{
    {1, 12},    // expressions
    {101, 111}, // fractions (112 is spelt with a small h)
    {201, 212}, // indices
    {301, 315}, // negative indices
}};

struct NamedCode {
    int code;
    const char* page;
};

constexpr std::array<NamedCode, 6> NamedCodes{{
    {21, "HelpWindow1A"},
    {22, "HelpWindow1B"},
    {23, "HelpWindow1C"},
    {25, "HelpWindow2a"},
    {45, "HelpWindow4a"},
    {112, "helpWindow112"},
}};

} // namespace

QString HelpPageDispatch::pageName(int w, int topic) {
    if (w == 0) {
        switch (topic) {
        case 0:
            return QStringLiteral("Revision");
        case 1:
            return QStringLiteral("Revision11");
        case 2:
        case 3:
            return QStringLiteral("Revision21");
        default:
            return {};
        }
    }
    for (const NamedCode& named : NamedCodes)
        if (named.code == w)
            return QString::fromLatin1(named.page);
    for (const CodeRange& range : PlainRanges)
        if (w >= range.first && w <= range.last)
            return QStringLiteral("HelpWindow%1").arg(w);
    return {};
}

QString HelpPageDispatch::open(int w, int topic) {
    const QString page = pageName(w, topic);
    // The pages are written as data; one that does not exist yet opens nothing.
    if (page.isEmpty() || !PageEngine::exists(page))
        return {};
    TutorialPages::install();
    return PageEngine::open(page) ? page : QString();
}

} // namespace tq
