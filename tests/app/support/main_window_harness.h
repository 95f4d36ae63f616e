#pragma once

// MainWindowHarness: the real program's window for QtTest programs (tests/app/*_uitest.cpp).
//
// It loads "qrc:/Tarvena/Main.qml" into a QML engine as the program does, with the real
// AppController published as `appController` (and the real LanguageManager as `languageManager`
// once app/language_manager.h exists), under the platform the test runs with (offscreen in ctest)
// and the Basic style. Settings go to a temporary directory of the harness. Every QML warning
// (binding and type errors, console.warn and console.error) is recorded; a test fails on any with
//     QVERIFY2(harness.qmlWarnings().isEmpty(), qPrintable(harness.qmlWarnings().join('\n')));
// typically in its cleanup(). The harness drives the window as a user would (clicks at an item's
// centre, keys to the window) and reads and calls QML properties and functions by name. Waiting
// for the controller is done with QTRY_* on `controller()` or on item properties.
//
// Typical use, one harness per test function:
//     MainWindowHarness h;
//     QVERIFY2(h.load(), qPrintable(h.loadError()));
//     h.callShell("resetToNewProject");
//     h.callShell("applyProjectState", spot);
//     QTRY_VERIFY(h.shell()->property("canSolve").toBool());
//     h.pressKey(Qt::Key_F5);
//     QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Done"), 30000);
//     h.click(h.item("tab3"));
//
// Threads: interface thread only. Create the harness after the QGuiApplication (QTEST_MAIN).

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

#include "app/app_controller.h"

class MainWindowHarness
{
public:
    // `estimateDebounceMs`: the shell's memory-estimate debounce in the test (450 in the program).
    // `screenSize`: the free screen area the window is told of (it sizes itself to fit).
    explicit MainWindowHarness(int estimateDebounceMs = 20, QSize screenSize = QSize(1600, 1000));
    ~MainWindowHarness();

    MainWindowHarness(const MainWindowHarness &) = delete;
    MainWindowHarness &operator=(const MainWindowHarness &) = delete;

    // Loads the main window and waits until it is shown and active; false with loadError() set
    // when it fails.
    bool load();
    QString loadError() const { return m_loadError; }

    tarvena_app::AppController &controller() { return *m_controller; }
    QQmlApplicationEngine &engine() { return *m_engine; }
    QQuickWindow *window() const { return m_window; }
    QQuickItem *shell() const; // the AppShell ("appShell")

    // The first item of the window with this object name, or null.
    QQuickItem *item(const QString &objectName) const;
    // The first item below `root` (its object and visual children, depth by depth) with this
    // object name, or null.
    static QQuickItem *itemBelow(QObject *root, const QString &objectName);

    // Calls a QML function of the shell (or of `object`) with up to two arguments; answers its
    // result.
    QVariant callShell(const char *function, const QVariant &a = {}, const QVariant &b = {});
    static QVariant call(QObject *object, const char *function, const QVariant &a = {},
                         const QVariant &b = {});
    static int argumentCount(QObject *object, const char *function);

    // A left click at the centre of `item`; false when the item is null or not visible.
    bool click(QQuickItem *item);
    // A left click on the item `find` answers (null: not yet there), once it has come and has
    // stayed at one place for 50 ms: a dialog just opened lays its buttons out on the next
    // polish, and until then they may all stand at one place, so that a click there presses
    // whichever lies on top. False when it does not settle within `timeoutMs`.
    bool clickSettled(const std::function<QQuickItem *()> &find, int timeoutMs = 5000);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Saves what the window shows as an image into the folder named by the environment variable
    // TARVENA_SCREENSHOT_DIR; does nothing without it. Under offscreen nothing is drawn with
    // OpenGL effects: take screenshots under Xvfb (QT_QPA_PLATFORM=xcb, xvfb-run).
    void saveScreenshot(const QString &fileName) const;

    // The QML warnings recorded since load().
    QStringList qmlWarnings() const;

private:
    int m_estimateDebounceMs;
    QSize m_screenSize;
    QTemporaryDir m_settingsDir;
    QByteArray m_oldConfigHome;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QObject> m_languageManager;
    std::unique_ptr<tarvena_app::AppController> m_controller;
    QPointer<QQuickWindow> m_window;
    QString m_loadError;
};
