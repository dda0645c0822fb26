/*
 * Turns a page name into a window on the screen. open() checks the file, has data() read and keep
 * its contents, and lets page() build a window unless openPage() finds one already open. The
 * tables behind this are function-local statics shared by all calls. Behaviours have to be added
 * before a page naming them is first read, because the loader looks them up and its result is
 * kept.
 */
#include "lessons/pageengine.h"

#include "lessons/pagebehaviour.h"
#include "lessons/pagewindow.h"
#include "platform/dialogs.h"
#include "platform/resourcesfolder.h"
#include "platform/windowregistry.h"
#include "state/module1.h"

#include <deque>
#include <exception>
#include <QFile>
#include <QHash>
#include <QPointer>

namespace tq {

namespace {

// Holds the outcome of one read; after a failure the page is null and the error says why.
struct Loaded {
    std::shared_ptr<const PageData> page;
    QString error;
};

QHash<QString, Loaded>& loaded() {
    static QHash<QString, Loaded> table;
    return table;
}

// A QPointer turns null by itself when its window is deleted, so a leftover entry is harmless.
QHash<QString, QPointer<PageWindow>>& live() {
    static QHash<QString, QPointer<PageWindow>> table;
    return table;
}

std::deque<PageBehaviourKind>& behaviours() {
    static std::deque<PageBehaviourKind> table; // addresses stay put as kinds are added
    return table;
}

QHash<QString, std::function<bool()>>& conditions() {
    static QHash<QString, std::function<bool()>> table;
    return table;
}

FolderItem pagesFolder() {
    const FolderItem resources = ResourcesFolder();
    return resources.isNull() ? FolderItem() : resources.Child(QStringLiteral("pages"));
}

// A null folder is passed on as a null item; otherwise "abc" leads to pages/abc.json.
FolderItem pageFile(const QString& name) {
    const FolderItem folder = pagesFolder();
    return folder.isNull() ? FolderItem() : folder.Child(name + QStringLiteral(".json"));
}

} // namespace

bool PageEngine::exists(const QString& name) {
    if (name.isEmpty())
        return false;
    const FolderItem file = pageFile(name);
    return !file.isNull() && file.Exists();
}

std::shared_ptr<const PageData> PageEngine::data(const QString& name, QString* error) {
    // Kept by the file it was read from, so that pages of another resources folder are
    // read afresh.
    const FolderItem file = pageFile(name);
    const QString key = file.isNull() ? name : file.path();
    auto it = loaded().find(key);
    if (it == loaded().end()) {
        Loaded entry;
        QFile f(file.path());
        if (file.isNull() || !file.Exists()) {
            entry.error = QStringLiteral("%1: there is no such page").arg(name);
        } else if (!f.open(QIODevice::ReadOnly)) {
            entry.error = QStringLiteral("%1: the page file cannot be read").arg(name);
        } else {
            PageLoader::Result r = PageLoader::read(f.readAll(), name, &PageEngine::behaviour);
            if (r.page)
                entry.page = std::make_shared<const PageData>(std::move(*r.page));
            entry.error = r.error;
        }
        // Failures are stored too, so a later call gives the same error without reading the file
        // again.
        it = loaded().insert(key, entry);
    }
    // Written whether the page was read just now or came from the table.
    if (error)
        *error = it->error;
    return it->page;
}

PageWindow* PageEngine::openPage(const QString& name) {
    const auto it = live().constFind(name);
    if (it == live().constEnd() || it->isNull() || (*it)->isClosed())
        return nullptr;
    return it->data();
}

// Returns the open window or builds a new one; null means the data could not be loaded, while a
// failure during building is thrown.
PageWindow* PageEngine::page(const QString& name) {
    if (PageWindow* open = openPage(name))
        return open;
    const std::shared_ptr<const PageData> d = data(name);
    if (!d)
        return nullptr;
    auto* w = new PageWindow(d, d->behaviour.isEmpty() ? nullptr : behaviour(d->behaviour));
    WindowRegistry::add(typeid(PageWindow), w);
    // Entered before build(), so the clean-up below must undo both this entry and the registry's
    // before deleting the window.
    live().insert(name, w);
    try {
        w->build();
    } catch (...) {
        live().remove(name);
        WindowRegistry::remove(w);
        delete w;
        throw;
    }
    return w;
}

bool PageEngine::open(const QString& name) {
    QString error;
    if (!exists(name))
        return false;
    // Asked ahead of page(), which would return null without the reason.
    if (!data(name, &error)) {
        MsgBox(QStringLiteral("This page cannot be shown: its data is damaged.\r\r%1").arg(error));
        return false;
    }
    PageWindow* w = openPage(name);
    if (w) {
        w->Show(); // an open page comes to the front; a new one shows as it is built
        return true;
    }
    try {
        w = page(name);
    } catch (const std::exception& e) {
        // A control the platform cannot make yet (a kind whose factory is missing): the
        // page is discarded whole, never shown half built.
        MsgBox(QStringLiteral("This page cannot be shown.\r\r%1: %2").arg(name, QString::fromLocal8Bit(e.what())));
        return false;
    }
    if (!w)
        return false;
    if (!w->Visible())
        w->Show();
    return true;
}

void PageEngine::addBehaviour(const PageBehaviourKind& kind) {
    for (PageBehaviourKind& k : behaviours())
        if (k.name == kind.name) {
            // Overwritten in place, so pointers already given out by behaviour() now see the new
            // kind.
            k = kind;
            return;
        }
    behaviours().push_back(kind);
}

const PageBehaviourKind* PageEngine::behaviour(const QString& name) {
    for (const PageBehaviourKind& k : behaviours())
        if (k.name == name)
            return &k;
    return nullptr;
}

bool PageEngine::condition(const QString& name) {
    // Answered before the table is consulted, so a test set under this name is not used;
    // module1Exists() guards the call to module1().
    if (name == QLatin1String("NveIndices"))
        return module1Exists() && module1().NveIndices == 1;
    const auto it = conditions().constFind(name);
    // An unknown name or an empty function counts as false.
    return it != conditions().constEnd() && *it && (*it)();
}

// A second test under the same name replaces the first.
void PageEngine::setCondition(const QString& name, std::function<bool()> test) {
    conditions().insert(name, std::move(test));
}

} // namespace tq
