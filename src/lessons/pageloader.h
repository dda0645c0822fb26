#pragma once

#include "lessons/pagedata.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tq {

struct PageBehaviourKind;

// Reads one page's data file (JSON, the format of resources/pages/README.md) and checks
// it against the schema.  A file that breaks it yields no page at all and an error that
// names the page and the item ("HelpWindow1: item 7 \"Text7\": unknown key \"colour\""),
// so a damaged file can never give a half-built page.
class PageLoader {
public:
    // The behaviour kinds a page may name, by name; nullptr for an unknown name.
    using BehaviourLookup = std::function<const PageBehaviourKind*(const QString&)>;

    struct Result {
        std::optional<PageData> page;
        QString error; // empty when page is set
    };

    // `fileName` is the page's name the file is stored under (its "page" must equal it).
    static Result read(const QByteArray& json, const QString& fileName,
                       const BehaviourLookup& behaviours);

    // The condition names a link or an opening rule may test.
    static bool isCondition(const QString& name);
};

} // namespace tq
