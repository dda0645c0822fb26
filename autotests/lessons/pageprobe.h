#pragma once

// What the page tests share: a state module and the pages' behaviours ready, the
// names of the lesson and revision pages open now, the controls visible, and a click on a
// frame button.

#include "lessons/pagewindow.h"
#include "support/controlprobe.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "practice/tutorialpages.h"
#include "state/module1.h"

#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QPushButton>
#include <QTest>

namespace tq::testing {

inline void preparePages() {
    QStandardPaths::setTestModeEnabled(true);
    if (!module1Exists())
        initialiseModule1();
    TutorialPages::install();
}

inline QStringList openPages() {
    QStringList names;
    for (const QPointer<Window>& w : WindowRegistry::openWindows())
        if (auto* p = qobject_cast<PageWindow*>(w.data()))
            names << p->pageName();
    return names;
}

// The names of a window's controls that are visible now.
inline QSet<QString> visibleControls(const Window& w) {
    QSet<QString> names;
    for (Control* c : w.controls())
        if (c->Visible())
            names.insert(c->Name());
    return names;
}

// Clicks a frame button of an open page as the pupil would; the button must be shown.
inline void click(PageWindow* page, const QString& button) {
    QVERIFY(page);
    PushButton& b = page->pushButton(button);
    QVERIFY2(b.isShownInWindow(), qPrintable(page->pageName() + QStringLiteral(": ") + button + QStringLiteral(" is not shown")));
    QTest::mouseClick(buttonOf(b), Qt::LeftButton);
}

} // namespace tq::testing
