#pragma once

#include "lessons/pagekind.h"
#include "lessons/pagelink.h"
#include "lessons/revealstep.h"
#include "platform/controlsettings.h"
#include "platform/windowsettings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tq {

// One page as read from its data file and checked: everything a PageWindow is built from.
struct PageData {
    // A control event bound to a named handler of the page's behaviour.
    struct HandlerRef {
        QString control;
        QString event;
        QString handler;
    };

    QString name;
    PageKind kind = PageKind::Lesson;
    int code = 0; // lesson page code (Module1.w); 0 = reached only by walking
    QString behaviour;
    WindowSettings window;
    std::vector<ControlSettings> controls; // creation order: later ones lie in front
    std::vector<HandlerRef> handlers;
    // The frame buttons by role: "close", "next", "back" -> control name.
    QHash<QString, QString> roles;
    PageLink next;
    PageLink back;
    // The reveal sections: a Continue button's name -> its steps, first to last.
    QHash<QString, std::vector<RevealStep>> reveal;
    // Texts drawn over others on purpose (a stroke through a digit): a text's name -> the
    // texts whose glyphs it may cover.
    QHash<QString, QStringList> standsOver;
    // The numerators of fractions drawn as two stacked texts: each is underlined, and its
    // underline is the fraction bar.
    QStringList numerators;
    const ControlSettings* control(const QString& controlName) const;
};

} // namespace tq
