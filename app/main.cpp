#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "app/app_controller.h"
#include "app/app_identity.h"
#include "app/crash_handlers.h"
#include "app/language_manager.h"
#include "app/logging.h"
#include "app/settings_folder.h"

Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

namespace {

// Closes the log files last, after everything that may still log at shutdown.
struct LogFilesGuard {
    ~LogFilesGuard() { tarvena_app::logging::closeLogFiles(); }
};

} // namespace

int main(int argc, char *argv[])
{
    namespace logging = tarvena_app::logging;

    // The log and the crash handlers come first, before the application object, so that a
    // failure while it is made (no usable display platform, say, which ends the process with a
    // fatal message) leaves its line. Their paths need nothing of Qt's application.
    const std::vector<std::string> logPaths = logging::defaultLogPaths();
    logging::setCrashLogPaths(logPaths);
    tarvena_app::installCrashHandlers();
    logging::writeCrashLine(
        logging::formatLogLine(QtInfoMsg, QStringLiteral("Crash handlers installed (v2)"))
            .toUtf8()
            .constData());
    logging::writeCrashLine(
        logging::formatLogLine(QtInfoMsg,
                               QStringLiteral("--- Tarvena Desktop starting (pre-QFile) ---"))
            .toUtf8()
            .constData());

    LogFilesGuard logFilesGuard;
    // Without a log file (none could be made, or what lies at its path is not a regular file)
    // Qt's own output to standard error stays in place.
    if (logging::openLogFiles(logPaths) > 0)
        qInstallMessageHandler(logging::logMessageHandler);
    else
        qWarning() << "No log file opened; logging to standard error only";
    qInfo() << "Starting Gravitane";

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    tarvena_app::applyApplicationIdentity();
    // Before the first QSettings (the language manager's) reads the file: a FIFO there would
    // block that read for ever.
    const QString notRegularSettings =
        tarvena_app::settings_folder::useTemporaryStoreUnlessRegular();
    if (!notRegularSettings.isEmpty())
        qWarning().noquote() << "Settings file is not a regular file:" << notRegularSettings
                             << "- settings are kept until the program closes";
    const QString icon = QStringLiteral(":/Tarvena/qml/assets/Gravitane_logo.png");
    if (QFile::exists(icon))
        QGuiApplication::setWindowIcon(QIcon(icon));
    qInfo() << "appDir=" << QCoreApplication::applicationDirPath();
    qInfo() << "cwd=" << QDir::currentPath();
    qInfo() << "log=" << (logPaths.empty() ? QString() : QString::fromStdString(logPaths.front()));
    qInfo() << "QuickControlsStyle=" << QQuickStyle::name();
    QGuiApplication::setQuitOnLastWindowClosed(true);

    QQmlApplicationEngine engine;
    tarvena_app::LanguageManager languageManager(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("languageManager"), &languageManager);
    tarvena_app::AppController controller;
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
    engine.addImportPath(QStringLiteral("qrc:/"));

    // The engine's warnings go to the log once, through the message handler.
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings)
            qWarning().noquote() << warning.toString();
    });
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] {
            qCritical() << "QML object creation failed";
            QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    const QUrl url(QStringLiteral("qrc:/Tarvena/Main.qml"));
    engine.load(url);
    if (engine.rootObjects().isEmpty()) {
        qCritical() << "Failed to load QML:" << url;
        return -1;
    }
    qInfo() << "QML loaded. rootObjects=" << engine.rootObjects().size();
    return app.exec();
}
