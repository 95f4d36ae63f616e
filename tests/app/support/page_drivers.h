#pragma once

// Steps of a user on the setup and results pages, shared by the real-window tests: clicks that
// wait for a button to be enabled or scroll the setup page first, typing into its fields, the
// board's card picker, the rows of a range library panel and the action boxes of the results tree.

#include <QCoreApplication>
#include <QTest>
#include <QVariantMap>
#include <QtQuickTest/quicktest.h>

#include "main_window_harness.h"

namespace page_drivers {

// A river spot small enough to solve in a moment, as the shell's project record: Ks Qh 7d 4c 2s,
// 100 in the pot and behind, 50% bets and 100% raises for both seats, 40 iterations on 2 threads.
// Rake and all-in settings stay the new project's.
inline QVariantMap tinyRiverSpot(const QString &oopRange, const QString &ipRange)
{
    QVariantMap spot{{"boardText", "Ks Qh 7d 4c 2s"},
                     {"oopRangeText", oopRange},
                     {"ipRangeText", ipRange},
                     {"startingPot", 100},
                     {"effectiveStack", 100},
                     {"startingStreet", "river"},
                     {"maxIterations", 40},
                     {"targetExploitability", 0.0},
                     {"threadCount", 2}};
    for (const QString seat : {"oop", "ip"}) {
        for (const QString street : {"Flop", "Turn", "River"}) {
            spot.insert(seat + street + "BetSizesText", "50");
            spot.insert(seat + street + "RaiseSizesText", "100");
        }
    }
    return spot;
}

// `spot` without rake and without an added all-in on any street.
inline QVariantMap withoutRakeOrAllIn(QVariantMap spot)
{
    spot.insert("rakePercent", 0.0);
    spot.insert("rakeCap", 0);
    for (const QString seat : {"oop", "ip"})
        for (const QString street : {"Flop", "Turn", "River"})
            spot.insert(seat + street + "AddAllIn", false);
    return spot;
}

// Clicks `item` once it is enabled (a button that waits for the controller), waiting up to 20 s.
inline bool clickWhenEnabled(MainWindowHarness &h, QQuickItem *item)
{
    return item && QTest::qWaitFor([item] { return item->isEnabled(); }, 20000) && h.click(item);
}

// Scrolls the setup page `page` so that `item` is in view, then clicks it.
inline bool clickInView(MainWindowHarness &h, QQuickItem *page, QQuickItem *item)
{
    if (!item)
        return false;
    QQuickItem *scroller = MainWindowHarness::itemBelow(page, "projectScroller");
    if (!scroller)
        return false;
    QQuickItem *content = qvariant_cast<QQuickItem *>(scroller->property("contentItem"));
    // Where the item stands and how tall the page is are known once the window has laid out.
    QQuickTest::qWaitForPolish(page->window(), 2000);
    const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal maxY = scroller->property("contentHeight").toReal() - scroller->height();
    scroller->setProperty("contentY", qBound<qreal>(0, y - 120, qMax<qreal>(0, maxY)));
    return h.click(item);
}

// Scrolls the nearest scrolling area around `item` (as a user turns the wheel) just far enough
// that the whole item is in view, then clicks it: the results page's matrix column shows the
// matrix and the Node-Locking panel below it by scrolling.
inline bool clickScrolledTo(MainWindowHarness &h, QQuickItem *item)
{
    if (!item)
        return false;
    QQuickItem *area = item->parentItem();
    while (area && !area->inherits("QQuickFlickable"))
        area = area->parentItem();
    if (area) {
        QQuickItem *content = qvariant_cast<QQuickItem *>(area->property("contentItem"));
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + item->height();
        const qreal viewTop = area->property("contentY").toReal();
        const qreal maxY =
            qMax<qreal>(0, area->property("contentHeight").toReal() - area->height());
        qreal y = viewTop;
        if (top < viewTop)
            y = top;
        else if (bottom > viewTop + area->height())
            y = bottom - area->height();
        area->setProperty("contentY", qBound<qreal>(0, y, maxY));
        QTest::qWait(0);
    }
    return h.click(item);
}

// Clicks into a field of the setup page, replaces its text by typing and ends with Return.
inline bool typeInto(MainWindowHarness &h, QQuickItem *page, QQuickItem *field, const QString &text)
{
    if (!clickInView(h, page, field))
        return false;
    QTest::keyClick(h.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(h.window(), Qt::Key_Backspace);
    for (const QChar ch : text)
        QTest::keyClick(h.window(), ch.toLatin1());
    QTest::keyClick(h.window(), Qt::Key_Return);
    return true;
}

// Opens the card picker of board slot `slot` and picks `card` ("Ah").
inline bool pickBoardCard(MainWindowHarness &h, QQuickItem *page, int slot, const QString &card)
{
    QQuickItem *slotItem =
        MainWindowHarness::itemBelow(page, QStringLiteral("boardCard%1").arg(slot));
    if (!clickInView(h, page, slotItem))
        return false;
    QQuickItem *picker = nullptr;
    const bool opened = QTest::qWaitFor(
        [&] {
            picker = MainWindowHarness::itemBelow(page, "boardCardPicker");
            return picker && picker->isVisible();
        },
        5000);
    return opened && h.click(MainWindowHarness::itemBelow(picker, "cardBtn_" + card));
}

// The row of this name among the rows the player's library panel lists, waiting a moment for the
// panel to list it (a replaced row lingers until its deferred deletion); null when it does not.
inline QQuickItem *libraryRow(QQuickItem *page, const QString &player, const QString &name)
{
    QQuickItem *row = nullptr;
    const bool listed = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QQuickItem *list = MainWindowHarness::itemBelow(page, player + "LibraryRows");
            for (QQuickItem *child : list ? list->childItems() : QList<QQuickItem *>()) {
                if (child->objectName() == player + "LibraryRow:" + name && child->isVisible())
                    row = child;
            }
            // New rows stand at the list's top until the list has placed them.
            return row != nullptr && !QQuickTest::qIsPolishScheduled(page->window());
        },
        5000);
    return listed ? row : nullptr;
}

// The visible button with this text in the window's overlay, where Qt Quick's own message boxes
// show (the pages' buttons of the same text are not searched); null when there is none.
inline QQuickItem *overlayButton(MainWindowHarness &h, const QString &text)
{
    QQuickItem *root = h.window()->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    QList<QQuickItem *> items;
    for (QQuickItem *child : root->childItems())
        if (child->inherits("QQuickOverlay"))
            items << child;
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
            return item;
        items << item->childItems();
    }
    return nullptr;
}

// The question asked before results that are not saved are replaced ("Discard Unsaved Work?").
inline QObject *discardQuestion(MainWindowHarness &h)
{
    QQuickItem *home = h.item("homePage");
    return home ? home->findChild<QObject *>("discardChangesDialog") : nullptr;
}

// Waits for that question and answers it with its button `answer` ("Save", "Discard" or
// "Cancel"); true once it has closed.
inline bool answerDiscardQuestion(MainWindowHarness &h, const QString &answer)
{
    QObject *dialog = discardQuestion(h);
    const auto shown = [dialog] { return dialog->property("visible").toBool(); };
    if (!dialog || !QTest::qWaitFor(shown, 5000))
        return false;
    return h.clickSettled([&] { return overlayButton(h, answer); }) &&
           QTest::qWaitFor([&] { return !shown(); }, 5000);
}

// Sets `spot` up as a new project, solves it by F5 (no results are held yet, so nothing is
// asked) and opens the results page; null when a step does not come.
inline QQuickItem *solveAndOpenResults(MainWindowHarness &h, const QVariantMap &spot)
{
    h.callShell("resetToNewProject");
    h.callShell("applyProjectState", spot);
    if (!QTest::qWaitFor([&] { return h.shell()->property("canSolve").toBool(); }, 20000))
        return nullptr;
    h.pressKey(Qt::Key_F5);
    if (!QTest::qWaitFor([&] { return h.controller().statusText() == "Done"; }, 60000))
        return nullptr;
    if (!h.click(h.item("tab3")))
        return nullptr;
    return h.item("resultsPage");
}

// The box of results tree level `level` whose action is `name`, or null.
inline QQuickItem *treeActionBox(MainWindowHarness &h, int level, const QString &name)
{
    for (int i = 0;; ++i) {
        QQuickItem *box = h.item(QStringLiteral("treeLevel%1Action%2").arg(level).arg(i));
        if (!box)
            return nullptr;
        if (box->property("action").toString() == name)
            return box;
    }
}

} // namespace page_drivers
