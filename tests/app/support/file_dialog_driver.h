#pragma once

// A user's steps in Qt Quick's own file and message dialogs (what a Debian 12 user without a
// platform theme gets), shared by the real-window tests: the dialog shown is found in the
// window's item tree, a name is typed into its "File name" field with key clicks, a file is
// picked from its list with the mouse, and its buttons are pressed. Nothing sets the dialog's
// answer directly.
//
// A dialog starts in the program's working folder: a test that saves or opens files makes its
// folder the working folder before it loads the window.

#include <QQuickItem>
#include <QTest>

#include "main_window_harness.h"

namespace file_dialog_driver {

// The window's root item: dialogs live in its overlay, beside the content item.
inline QQuickItem *windowRoot(MainWindowHarness &h)
{
    QQuickItem *root = h.window()->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return root;
}

// The first visible item below `root` with this object name, or null.
inline QQuickItem *visibleItem(QQuickItem *root, const QString &objectName)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visibleItem(child, objectName))
            return found;
    return nullptr;
}

// The first visible button below `root` whose text is `text`, or null.
inline QQuickItem *visibleButton(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->inherits("QQuickAbstractButton") && root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = visibleButton(child, text))
            return found;
    return nullptr;
}

// The popup of the file dialog on show (waiting for it to open), or null.
inline QQuickItem *shownFileDialog(MainWindowHarness &h)
{
    QQuickItem *list = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (list = visibleItem(windowRoot(h), "fileDialogListView")) != nullptr; },
            5000))
        return nullptr; // no dialog came up
    QQuickItem *popup = list;
    while (popup && !popup->inherits("QQuickPopupItem"))
        popup = popup->parentItem();
    return popup;
}

// The button of the file dialog on show that accepts ("Save" or "Open"): the first of its button
// box, whatever its text.
inline QQuickItem *acceptButton(QQuickItem *dialog)
{
    for (const char *text : {"Save", "Open"})
        if (QQuickItem *button = visibleButton(dialog, QString::fromLatin1(text)))
            return button;
    return nullptr;
}

// Clicks into the dialog's "File name" field, selects what it holds and types `name`.
inline bool typeFileName(MainWindowHarness &h, QQuickItem *dialog, const QString &name)
{
    QQuickItem *field = visibleItem(dialog, "fileNameTextField");
    if (!field || !h.click(field))
        return false;
    QTest::keyClick(h.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(h.window(), Qt::Key_Backspace);
    for (const QChar ch : name)
        QTest::keyClick(h.window(), ch.toLatin1());
    return field->property("text").toString() == name;
}

// Clicks the row of the file `fileName` in the dialog's list, waiting for the list to show it.
inline bool pickFile(MainWindowHarness &h, QQuickItem *dialog, const QString &fileName)
{
    QQuickItem *row = nullptr;
    const bool listed = QTest::qWaitFor(
        [&] {
            QQuickItem *list = visibleItem(dialog, "fileDialogListView");
            QQuickItem *content =
                list ? qvariant_cast<QQuickItem *>(list->property("contentItem")) : nullptr;
            for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>())
                if (child->isVisible() && child->property("fileName").toString() == fileName)
                    row = child;
            return row != nullptr;
        },
        5000);
    return listed && row && h.click(row);
}

// Presses the visible button `text` anywhere in the window (a message dialog's "Yes", say),
// waiting for it to show and be enabled.
inline bool pressButton(MainWindowHarness &h, const QString &text)
{
    return h.clickSettled([&]() -> QQuickItem * {
        QQuickItem *button = visibleButton(windowRoot(h), text);
        return button && button->isEnabled() ? button : nullptr;
    });
}

// Waits until no file dialog is on show.
inline bool fileDialogClosed(MainWindowHarness &h)
{
    return QTest::qWaitFor([&] { return !visibleItem(windowRoot(h), "fileDialogListView"); }, 5000);
}

// Waits until the window's busy sign is gone: a project is read or written once it is on screen.
inline bool busySignGone(MainWindowHarness &h)
{
    return QTest::qWaitFor(
        [&] {
            QQuickItem *overlay = h.item("busyOverlay");
            return overlay && !overlay->property("busy").toBool();
        },
        5000);
}

// Types `name` into the save dialog on show, presses its Save button and waits until the dialog
// has closed and the project is written.
inline bool saveUnderTypedName(MainWindowHarness &h, const QString &name)
{
    QQuickItem *dialog = shownFileDialog(h);
    return dialog && typeFileName(h, dialog, name) && h.click(acceptButton(dialog)) &&
           fileDialogClosed(h) && busySignGone(h);
}

// Picks `name` from the list of the open dialog on show, presses its Open button and waits until
// the dialog has closed and the project is read.
inline bool openPicked(MainWindowHarness &h, const QString &name)
{
    QQuickItem *dialog = shownFileDialog(h);
    if (!dialog || !pickFile(h, dialog, name))
        return false;
    QQuickItem *open = visibleButton(dialog, "Open");
    return open && QTest::qWaitFor([&] { return open->isEnabled(); }, 5000) && h.click(open) &&
           fileDialogClosed(h) && busySignGone(h);
}

} // namespace file_dialog_driver
