#pragma once

// Layout check of a real window: finds the texts a user cannot read whole.
//
// Walks the visual tree of a window's content item and reports
//   - a text that does not fit its own box: more text than width (a label that runs past its
//     button), or cut off because it is elided or has more lines than it may show;
//   - a text whose painted part leaves the box of an enclosing control or filled or bordered
//     rectangle (a pill or a button too small for its text), or is cut by a clipping ancestor;
//     the scrolling direction of a clipping Flickable is exempt (text scrolled out of view);
//   - two texts whose painted parts overlap, and a text that overlaps a control, a playing card,
//     an icon or a scroll bar that does not contain it.
// Only what the user can see counts: visible items with an effective opacity above 0, cut to the
// window and to their clipping ancestors. Items in the window's overlay (popups) are left out;
// a page is checked with its popups closed.
//
// Each finding is one line "<where>: <what> \"text\"" naming the item by its object name or, when
// it has none, by the nearest ancestor's object name and its QML type.

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QStringList>

namespace layout_check {

struct Options
{
    // Object names of texts (or of an ancestor of them) that may elide: a long user-given name
    // in a list row, a path, a range text. Each needs a reason where it is listed.
    QSet<QString> mayElide;
};

QStringList findProblems(QQuickWindow *window, const Options &options = {});

} // namespace layout_check
