// Entry point of the Qt Quick tests. Every test file's engine imports the "Tarvena" module from
// the resources and sees fake `appController` and `languageManager` objects (tests/qml/fakes/),
// whose canned answers a test may change.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QVariantMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include "app/stored_lists.h"

Q_IMPORT_QML_PLUGIN(TarvenaPlugin)

// `settingsProbe`: the whole settings store as the program's QSettings sees it, and the bytes of
// its file, so that a test can tell that nothing else was written.
class SettingsProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every key ("category/key") with its value.
    Q_INVOKABLE QVariantMap allSettings() const
    {
        QSettings settings;
        QVariantMap all;
        for (const QString &key : settings.allKeys())
            all.insert(key, settings.value(key));
        return all;
    }

    // Stores a list of texts under "category/key", as an INI line of texts separated by commas
    // and without quotes reads.
    Q_INVOKABLE void setTextList(const QString &key, const QStringList &texts) const
    {
        QSettings settings;
        settings.setValue(key, texts);
        settings.sync();
    }

    // Stores a value the store reads as none at all (its line holds "@Invalid()").
    Q_INVOKABLE void setNoValue(const QString &key) const
    {
        QSettings settings;
        settings.setValue(key, QVariant());
        settings.sync();
    }

    // Empties the store.
    Q_INVOKABLE void clearAll() const
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    // What the controller does with the stored lists at start-up and before a write
    // (app/stored_lists.h).
    Q_INVOKABLE void noteListsNotText() const { tarvena_app::stored_lists::noteListsNotText(); }
    Q_INVOKABLE QStringList keepAsideBeforeWrite() const
    {
        return tarvena_app::stored_lists::keepAsideBeforeWrite();
    }

    // The settings file's text; empty when there is no file.
    Q_INVOKABLE QString settingsFileText() const
    {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Gravitane"));
        QCoreApplication::setApplicationName(QStringLiteral("GravitaneTests"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("settingsProbe"),
                                                  new SettingsProbe(engine));
        installFake(engine, QStringLiteral("appController"),
                    QStringLiteral("FakeAppController.qml"));
        installFake(engine, QStringLiteral("languageManager"),
                    QStringLiteral("FakeLanguageManager.qml"));
        // The table of typed texts that the page's readers and the solve's are both held to.
        QFile cases(QStringLiteral(TARVENA_READER_CASES));
        engine->rootContext()->setContextProperty(
            QStringLiteral("readerCasesText"),
            cases.open(QIODevice::ReadOnly) ? QString::fromUtf8(cases.readAll()) : QString());
    }

private:
    // The bundled data files (the range libraries), keyed as the pages ask for them.
    static QVariantMap builtinTextResources()
    {
        QVariantMap texts;
        const QString folder = QStringLiteral(":/Tarvena/qml/data");
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                texts.insert(file.fileName(), QString::fromUtf8(file.readAll()));
        }
        return texts;
    }

    static void installFake(QQmlEngine *engine, const QString &name, const QString &file)
    {
        const QString path = QDir(QStringLiteral(TARVENA_QML_FAKES_DIR)).filePath(file);
        if (!QFile::exists(path))
            return;
        QQmlComponent component(engine, QUrl::fromLocalFile(path));
        QObject *object = component.create();
        if (!object) {
            qWarning("Fake %s failed to load: %s", qPrintable(file),
                     qPrintable(component.errorString()));
            return;
        }
        object->setParent(engine);
        if (object->property("builtinTextResources").isValid())
            object->setProperty("builtinTextResources", builtinTextResources());
        engine->rootContext()->setContextProperty(name, object);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvena_qml_tests, Setup)

#include "qml_test_main.moc"
