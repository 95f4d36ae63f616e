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
//     an icon or a scroll bar that does not contain it;
//   - a card that runs into another card (or leaves the card or control around it);
//   - a scroll area whose content is wider than its view without a horizontal scroll bar the
//     user can see (the cut-off part would be out of reach to someone who does not know);
//   - a text cut away whole by an area too small for it (not merely scrolled out of view);
//   - an action bar too narrow to be read (below 48 px).
// Only what the user can see counts: visible items with an effective opacity above 0, cut to the
// window and to their clipping ancestors. A page is checked with its popups closed (the window's
// overlay is left out); an open popup is checked by itself (`popupsOnly`).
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
    // Walk the open popups (the window's overlay) only, not the page under them.
    bool popupsOnly = false;
};

QStringList findProblems(QQuickWindow *window, const Options &options = {});

// The texts the user can see in the window (the same walk and the same visibility rules), each
// once, in the order of the walk.
QStringList visibleTexts(QQuickWindow *window, const Options &options = {});

// Whether a shown text needs no translation: once every kept term (`kept`, whole words or
// phrases, matched case-sensitively), every number and sign and every card or hand name ("Ah",
// "AKs", "QQ", "AK") is taken out, no letter is left.
bool isKeptText(const QString &text, const QStringList &kept);

} // namespace layout_check
