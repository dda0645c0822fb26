#pragma once

// Text put into a field as a pupil puts it there: key by key (a character that no key of
// its own types, such as an en dash, arrives as a key press carrying that text), or
// pasted from the clipboard with Ctrl+V.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

namespace tq::typing {

inline void typeKeys(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Typed when `typed`, else pasted.
inline void enter(QWidget* field, const QString& text, bool typed) {
    if (typed)
        typeKeys(field, text);
    else
        paste(field, text);
}

} // namespace tq::typing
