#pragma once

#include "lessons/pageloader.h"

#include <QString>
#include <functional>
#include <memory>

namespace tq {

class PageWindow;
struct PageBehaviourKind;

// Builds any lesson or revision page from its data file (resources/pages/<name>.json)
// and keeps one window per page: the accessor returns the open page, or builds a fresh
// one once it has been closed.  Page files are read and checked once and kept, each by
// its file (a page of another resources folder is read afresh); a page whose file is
// missing does not exist (nothing opens), and one whose file breaks the schema is never
// built: opening it shows the error instead.
class PageEngine {
public:
    // The accessor: the open page of that name, or a newly built (and shown) one;
    // nullptr when the page does not exist or its file is damaged.
    static PageWindow* page(const QString& name);
    // Accessor, then Show.  False when nothing opened; a damaged file is reported to the
    // user with its error.
    static bool open(const QString& name);
    // Whether a page of that name is open right now (no build).
    static PageWindow* openPage(const QString& name);
    // Whether a data file for the page exists.
    static bool exists(const QString& name);
    // The page's checked data, read on first use; nullptr (and `error` set) when missing
    // or damaged.
    static std::shared_ptr<const PageData> data(const QString& name, QString* error = nullptr);

    // The behaviours pages may name.  Explicit tables, added by the layers that hold them.
    static void addBehaviour(const PageBehaviourKind& kind);
    static const PageBehaviourKind* behaviour(const QString& name);

    // The conditions of links and opening rules.  "NveIndices" reads the state module;
    // "EasyCkBox" is answered by whoever installs it (the practice window), false until.
    static bool condition(const QString& name);
    static void setCondition(const QString& name, std::function<bool()> test);
};

} // namespace tq
