#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "app/app_controller.h"
#include "app/app_identity.h"
#include "app/language_manager.h"

Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

int main(int argc, char *argv[])
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QGuiApplication app(argc, argv);
    tarvena_app::applyApplicationIdentity();

    QQmlApplicationEngine engine;
    tarvena_app::LanguageManager languageManager(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("languageManager"), &languageManager);
    tarvena_app::AppController controller;
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
    engine.addImportPath(QStringLiteral("qrc:/"));
    const QUrl url(QStringLiteral("qrc:/Tarvena/Main.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(-1); }, Qt::QueuedConnection);
    engine.load(url);
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
