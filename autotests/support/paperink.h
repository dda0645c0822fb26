#pragma once

#include "support/recordinggraphicsbackend.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tq::paperink {

// One word of a drawn text, as its glyphs cover the page or canvas.
struct Ink {
    QRectF box;
    int item = 0; // the drawn item it belongs to
    int page = 1;
    QString text;
};

// The item each DrawString of a test paper belongs to: its own, except the pieces of a
// sum's question and of the candidate's answer, which the typesetters set piece by
// piece (a letter, then its raised index) and which are one item each.  A sum row runs
// from its number to its answer leader; the answer is what stands above the leader's
// dots or on the lines below it, the red mark excepted.  On the answer key, an answer is
// what follows its number on its line.  The printed paper and the paper view draw a row
// in the same order, so both read the same way.
QList<int> itemsOf(const QList<RecordingGraphicsBackend::Record>& records);

// The words of every text drawn, line by line as DrawString sets them, each word the
// tight box of its glyphs; an underline is a piece of its own under the whole line.
QList<Ink> inkOf(const QList<RecordingGraphicsBackend::Record>& records);

QString where(const Ink& ink);

// Glyphs of two texts that share more than a sliver: the glyph boxes are rounded out to
// whole points, so two that only meet may seem to share up to a point.
bool collide(const QRectF& a, const QRectF& b);

// The first minus drawn on its own right before an underlined text (a fraction's sign
// and its numerator over the bar), on page `page` or on any when 0; -1 when none is.
int signBeforeBar(const QList<RecordingGraphicsBackend::Record>& records, int page = 0);

// How many clear pixels stand at least between the ink of two drawn texts, each drawn
// alone as a canvas or a printer page draws it, on white at a pixel a point: 0 when they
// touch or overlap, -1 when either leaves no ink.  A pixel darker than a quarter grey is
// ink.
int clearPixelsBetween(const RecordingGraphicsBackend::Record& a,
                       const RecordingGraphicsBackend::Record& b);

// How many pixels both texts ink, each drawn alone as clearPixelsBetween draws it: 0 for
// texts whose glyph boxes meet only where the boxes are rounded out.
int sharedInkPixels(const RecordingGraphicsBackend::Record& a,
                    const RecordingGraphicsBackend::Record& b);

// Every word outside `inside` (give or take half a point) and every two words of
// different items on one page that meet, one line each.
QStringList faults(const QList<Ink>& ink, const QRectF& inside);

} // namespace tq::paperink
