/*
 * Loads the application's Main.qml into a QQmlApplicationEngine, with an AppController (and a
 * LanguageManager when its header exists) set as context properties, so tests can drive the real
 * window. While a harness lives, QSettings and XDG_CONFIG_HOME point at the harness's own settings
 * folder, and a message handler gathers QML and JavaScript warnings into one process-wide list.
 * Tests find items by object name across the object and visual trees, call QML functions by
 * looking up how many arguments they take, and click item centres once they stop moving. load()
 * must succeed before item lookups or clicks return anything, and the destructor undoes the
 * settings and handler changes.
 */
#include "main_window_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMetaMethod>
#include <QMutex>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#if __has_include("app/language_manager.h")
#include "app/language_manager.h"
// Lets load() create and expose the language manager only in builds where its header is present.
#define TARVENA_HARNESS_HAS_LANGUAGE_MANAGER 1
#endif

// Registers the statically linked QML plugin so the imports of Main.qml resolve.
Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

namespace {

// Warnings of the QML engine arrive through its `warnings` signal; console.warn and console.error
// arrive as messages of the "qml" and "js" categories. Both land in one list.
QMutex g_warningsLock;
// Shared by every harness in the process; each constructor empties it, so a test sees only its own
// warnings.
QStringList g_warnings;
// The handler in place before this harness installed its own; the destructor puts it back.
QtMessageHandler g_previousHandler = nullptr;

void recordWarning(const QString &text)
{
    // Messages can arrive from threads other than the test's, so every access to the list holds
    // the lock.
    QMutexLocker lock(&g_warningsLock);
    g_warnings << text;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    // Only warnings, criticals and fatals count: console.log arrives as a debug message of the
    // "qml" category and is not kept, while console.warn is.
    if (type != QtDebugMsg && type != QtInfoMsg && (category == "qml" || category == "js"))
        recordWarning(message);
    // Chaining on keeps the messages printed as before.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

QMetaMethod findMethod(QObject *object, const char *function)
{
    const QMetaObject *meta = object->metaObject();
    // Scanning from the last index finds the most derived class's method first, since a
    // meta-object lists its superclasses' methods before its own.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == function)
            return method;
    }
    // An invalid method, which argumentCount turns into -1.
    return {};
}

// Searches the object tree and the visual tree alike: items a Repeater or a view creates are the
// visual children of their parent item without being its object children.
QQuickItem *findItem(QObject *root, const QString &objectName)
{
    // Breadth-first; `seen` keeps an object reached through both its object parent and its parent
    // item from being visited twice.
    QList<QObject *> queue{root};
    QSet<QObject *> seen;
    while (!queue.isEmpty()) {
        QObject *object = queue.takeFirst();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        auto *item = qobject_cast<QQuickItem *>(object);
        // An item a view has let go of (waiting for deletion) has left the window.
        if (item && object != root && item->window() && object->objectName() == objectName)
            return item;
        queue << object->children();
        if (item) {
            for (QQuickItem *child : item->childItems())
                queue << child;
        }
        // Queues the window's content item so the search goes on into the items the window shows.
        if (auto *window = qobject_cast<QQuickWindow *>(object))
            queue << window->contentItem();
    }
    return nullptr;
}

void useSettingsFolder(const QString &folder)
{
    // Both formats are pointed at the folder, so settings land there whichever format the code
    // opens.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

MainWindowHarness::MainWindowHarness(int estimateDebounceMs, QSize screenSize)
    : m_estimateDebounceMs(estimateDebounceMs), m_screenSize(screenSize)
{
    // The style is chosen once per process, before the first window loads.
    static const bool styleSet = [] {
        // The static initialiser runs this once, however many harnesses a test program makes.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        return true;
    }();
    Q_UNUSED(styleSet);
    // Kept so the destructor can restore the variable as it was.
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_settingsDir.path().toUtf8());
    // QSettings reads the variable once per process: a later harness must tell it anew, or its
    // settings would land in the first harness's folder after that one was removed.
    useSettingsFolder(m_settingsDir.path());
    {
        QMutexLocker lock(&g_warningsLock);
        g_warnings.clear();
    }
    // Replaces the handler for this harness's life, keeping the old one for chaining and for
    // restoring.
    g_previousHandler = qInstallMessageHandler(messageHandler);
}

MainWindowHarness::~MainWindowHarness()
{
    // The window goes first, then the objects it binds to, as at the program's end.
    m_engine.reset();
    m_controller.reset();
    m_languageManager.reset();
    // Restored before the environment, so no later message reaches this harness's handler.
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    // With no variable set before, QSettings goes back to the home folder's .config, where it
    // looks when XDG_CONFIG_HOME is unset.
    useSettingsFolder(m_oldConfigHome.isEmpty() ? QDir::homePath() + QStringLiteral("/.config")
                                                : QString::fromLocal8Bit(m_oldConfigHome));
}

bool MainWindowHarness::load()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Connected before loading so errors raised while Main.qml compiles are recorded too.
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            recordWarning(error.toString());
    });
    m_engine->addImportPath(QStringLiteral("qrc:/"));
#ifdef TARVENA_HARNESS_HAS_LANGUAGE_MANAGER
    m_languageManager = std::make_unique<tarvena_app::LanguageManager>(m_engine.get(), nullptr);
    m_engine->rootContext()->setContextProperty(QStringLiteral("languageManager"),
                                                m_languageManager.get());
#endif
    m_controller = std::make_unique<tarvena_app::AppController>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("appController"),
                                                m_controller.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/Tarvena/Main.qml")));
    // No root object means the load failed; the error text carries the warnings gathered so far.
    if (m_engine->rootObjects().isEmpty()) {
        m_loadError = QStringLiteral("Main.qml did not load: ") + qmlWarnings().join('\n');
        return false;
    }
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window) {
        m_loadError = QStringLiteral("the root object is no window");
        return false;
    }
    if (QQuickItem *appShell = shell())
        appShell->setProperty("estimateDebounceMs", m_estimateDebounceMs);
    // The window fits the free screen area it is told of; the offscreen screen is small.
    m_window->setProperty("availableScreenWidth", m_screenSize.width());
    m_window->setProperty("availableScreenHeight", m_screenSize.height());
    m_window->requestActivate();
    // Input sent through QTest needs an exposed, active window; otherwise load() reports failure.
    if (!QTest::qWaitForWindowExposed(m_window) || !QTest::qWaitForWindowActive(m_window)) {
        m_loadError = QStringLiteral("the window was not shown");
        return false;
    }
    return true;
}

QQuickItem *MainWindowHarness::shell() const
{
    return item(QStringLiteral("appShell"));
}

QQuickItem *MainWindowHarness::item(const QString &objectName) const
{
    return m_window ? findItem(m_window, objectName) : nullptr;
}

QQuickItem *MainWindowHarness::itemBelow(QObject *root, const QString &objectName)
{
    return root ? findItem(root, objectName) : nullptr;
}

int MainWindowHarness::argumentCount(QObject *object, const char *function)
{
    const QMetaMethod method = object ? findMethod(object, function) : QMetaMethod();
    return method.isValid() ? method.parameterCount() : -1;
}

QVariant MainWindowHarness::call(QObject *object, const char *function, const QVariant &a,
                                 const QVariant &b)
{
    QVariant result;
    const int arguments = argumentCount(object, function);
    bool ok = false;
    // Supports functions of zero to two arguments, passed as QVariant; any other count or a
    // missing function leaves `ok` false, records a warning and returns an invalid QVariant.
    if (arguments == 0)
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
    else if (arguments == 1)
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result),
                                       Q_ARG(QVariant, a));
    else if (arguments == 2)
        ok = QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result),
                                       Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    if (!ok)
        recordWarning(QStringLiteral("harness: cannot call %1").arg(QLatin1String(function)));
    return result;
}

QVariant MainWindowHarness::callShell(const char *function, const QVariant &a, const QVariant &b)
{
    return call(shell(), function, a, b);
}

bool MainWindowHarness::click(QQuickItem *target)
{
    if (!m_window || !target || !target->isVisible())
        return false;
    // The click goes to the target's centre in scene coordinates, rounded to whole pixels.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool MainWindowHarness::clickSettled(const std::function<QQuickItem *()> &find, int timeoutMs)
{
    QQuickItem *target = nullptr;
    QPointF last(-1, -1);
    QElapsedTimer still;
    const bool settled = QTest::qWaitFor(
        [&] {
            // The item is looked up again on every poll, since a view may replace it while the
            // page changes.
            target = find();
            if (!target || !target->isVisible())
                return false;
            for (QQuickItem *item = target; item; item = item->parentItem())
                item->ensurePolished();
            const QPointF at =
                target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            // Any move restarts the timer: an item sliding in keeps resetting it, and only a
            // centre unchanged for 50 ms counts as settled.
            if (at != last || !still.isValid()) {
                last = at;
                still.start();
                return false;
            }
            return still.elapsed() >= 50;
        },
        timeoutMs);
    // No click at all when the item never settles within the timeout.
    return settled && click(target);
}

void MainWindowHarness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (m_window)
        QTest::keyClick(m_window, key, modifiers);
}

QStringList MainWindowHarness::qmlWarnings() const
{
    QMutexLocker lock(&g_warningsLock);
    // Returns a copy taken under the lock.
    return g_warnings;
}

void MainWindowHarness::saveScreenshot(const QString &fileName) const
{
    const QString folder = qEnvironmentVariable("TARVENA_SCREENSHOT_DIR");
    // Screenshots are taken only when TARVENA_SCREENSHOT_DIR is set; otherwise this does nothing.
    if (folder.isEmpty() || !m_window)
        return;
    QTest::qWait(200); // let animations of the last change settle
    const QImage image = m_window->grabWindow();
    // A failed save only logs a warning and does not fail the test.
    if (!image.save(QDir(folder).filePath(fileName)))
        qWarning("Screenshot %s not saved", qPrintable(fileName));
}
