#include "app/language_manager.h"

#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using tarvena_app::LanguageManager;

namespace {

// Test catalogues built from tests/app/data: "Ready" in the context "AppController" reads
// "Bereit" in German and "Pronto" in Brazilian Portuguese.
const QString kTestCatalogues = QStringLiteral(TARVENA_TEST_QM_DIR);

QString ready()
{
    return QCoreApplication::translate("AppController", "Ready");
}

// A standard dialog button (Qt's own catalogue "qtbase") and a text of Qt Quick ("qtdeclarative").
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

QString qtQuickText()
{
    return QCoreApplication::translate("QQuickAnchors", "Cannot anchor to a null item.");
}

QVariant storedLanguage()
{
    return QSettings().value("ui/language");
}

// Property, signal and method names an object declares beyond QObject's, each with its kind.
QSet<QString> surface(const QMetaObject *meta)
{
    QSet<QString> names;
    const QMetaObject &base = QObject::staticMetaObject;
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i)
        names.insert(QStringLiteral("property ") + meta->property(i).name());
    for (int i = base.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        const bool signal = m.methodType() == QMetaMethod::Signal;
        names.insert((signal ? QStringLiteral("signal ") : QStringLiteral("method ")) + m.name());
    }
    return names;
}

} // namespace

class LanguageManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneLanguageTest");
        QCoreApplication::setApplicationName("GravitaneLanguageTest");
    }
    void init() { QSettings().clear(); }

    void normalizesCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("auto with blanks") << " AUTO "
                                          << "system";
        QTest::newRow("empty") << ""
                               << "system";
        QTest::newRow("System") << "System"
                                << "system";
        QTest::newRow("blanks around") << " de "
                                       << "de";
        QTest::newRow("case kept") << "DE"
                                   << "DE";
    }
    void normalizesCodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(LanguageManager::normalizeLanguageCode(text), code);
    }

    void listsCatalogueCandidates_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("systemName");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("de") << "de"
                            << "C" << QStringList{"de", "de_DE", "de"};
        QTest::newRow("pt_BR") << "pt_BR"
                               << "C" << QStringList{"pt_BR", "pt"};
        QTest::newRow("system German") << "system"
                                       << "de_AT" << QStringList{"de_AT", "de"};
        QTest::newRow("system C") << "system"
                                  << "C" << QStringList{"C"};
    }
    void listsCatalogueCandidates()
    {
        QFETCH(QString, code);
        QFETCH(QString, systemName);
        QFETCH(QStringList, candidates);
        QCOMPARE(LanguageManager::translationCandidates(code, systemName), candidates);
    }

    // The test program runs with a German system locale (see main).
    void switchesStoresAndAnnouncesTheLanguage()
    {
        QCOMPARE(QLocale::system().name(), QString("de_DE"));
        LanguageManager manager(nullptr, nullptr, kTestCatalogues);
        // Nothing stored: the system's language is installed and nothing is written.
        QCOMPARE(manager.currentLanguage(), QString("system"));
        QCOMPARE(ready(), QString("Bereit"));
        QVERIFY(!storedLanguage().isValid());

        QSignalSpy changed(&manager, &LanguageManager::currentLanguageChanged);
        manager.setLanguage("en");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager.currentLanguage(), QString("en"));
        QCOMPARE(ready(), QString("Ready"));
        QCOMPARE(storedLanguage().toString(), QString("en"));

        manager.setLanguage(" EN "); // the same code: nothing happens
        QCOMPARE(changed.count(), 1);

        QTest::ignoreMessage(QtWarningMsg, "Language code refused: xx");
        manager.setLanguage("xx");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager.currentLanguage(), QString("en"));
        QCOMPARE(storedLanguage().toString(), QString("en"));

        manager.setLanguage("pt_BR");
        QCOMPARE(ready(), QString("Pronto"));
        QCOMPARE(QLocale().name(), QString("pt_BR"));

        // de, system, de: each switch reinstalls German and is announced.
        for (const char *code : {"de", "system", "de"}) {
            const int before = changed.count();
            manager.setLanguage(code);
            QCOMPARE(changed.count(), before + 1);
            QCOMPARE(ready(), QString("Bereit"));
            QCOMPARE(storedLanguage().toString(), QString(code));
        }
        QCOMPARE(QLocale().name(), QString("de_DE"));

        // The next start applies the stored choice.
        manager.setLanguage("pt_BR");
        LanguageManager next(nullptr, nullptr, kTestCatalogues);
        QCOMPARE(next.currentLanguage(), QString("pt_BR"));
        QCOMPARE(ready(), QString("Pronto"));
    }

    // Qt's catalogues come from Debian's qt6-translations-l10n (installed by scripts/deps).
    void installsQtsOwnCataloguesBesideTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("quick");
        QTest::newRow("de") << "de"
                            << "Abbrechen"
                            << "Es kann kein Anker zu einem Null-Element angegeben werden.";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Cancelar"
                               << "Não pode ancorar a um item nulo.";
        QTest::newRow("en") << "en"
                            << "Cancel"
                            << "Cannot anchor to a null item.";
    }
    void installsQtsOwnCataloguesBesideTheProgramsOwn()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, quick);
        QVERIFY2(
            QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"),
            "Qt's translations are not installed (scripts/deps installs them)");
        QTest::failOnWarning(QRegularExpression(".*"));
        LanguageManager manager(nullptr, nullptr, kTestCatalogues);
        // Another language first, so that each row shows a switch replacing Qt's catalogues.
        manager.setLanguage(code == "de" ? "pt_BR" : "de");
        manager.setLanguage(code);
        QCOMPARE(qtCancel(), cancel);
        QCOMPARE(qtQuickText(), quick);
    }

    // Without Qt's catalogues (another machine, or a language Qt does not translate) the program's
    // own translation still loads and Qt's texts stay English, quietly.
    void missingQtCataloguesLeaveQtsTextsEnglish()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        QTemporaryDir empty;
        LanguageManager manager(nullptr, nullptr, kTestCatalogues, empty.path());
        manager.setLanguage("de");
        QCOMPARE(ready(), QString("Bereit"));
        QCOMPARE(qtCancel(), QString("Cancel"));
        // Nor does a language without a catalogue of the program take Qt's: "fr" is not among
        // the test catalogues, while Qt translates it.
        LanguageManager withQt(nullptr, nullptr, kTestCatalogues);
        withQt.setLanguage("fr");
        QCOMPARE(ready(), QString("Ready"));
        QCOMPARE(qtCancel(), QString("Cancel"));
    }

    void storedCodeOutsideTheListFallsBackToTheSystem()
    {
        QSettings().setValue("ui/language", "klingon");
        LanguageManager manager(nullptr, nullptr, kTestCatalogues);
        QCOMPARE(manager.currentLanguage(), QString("system"));
        QCOMPARE(ready(), QString("Bereit"));
        QCOMPARE(storedLanguage().toString(), QString("klingon")); // not written at start-up
    }

    void absentCatalogueLeavesEnglishQuietly()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        LanguageManager manager(nullptr); // the program's own catalogue folder
        QSignalSpy changed(&manager, &LanguageManager::currentLanguageChanged);
        manager.setLanguage("fr");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager.currentLanguage(), QString("fr"));
        QCOMPARE(storedLanguage().toString(), QString("fr"));
        QCOMPARE(ready(), QString("Ready"));
        QCOMPARE(QLocale().name(), QString("fr_FR"));
    }

    void engineRetranslatesItsBindings()
    {
        QQmlEngine engine;
        LanguageManager manager(&engine, nullptr, kTestCatalogues);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string text: "
                          "qsTranslate(\"AppController\", \"Ready\") }",
                          QUrl("qrc:/inline.qml"));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), QString("Bereit"));
        manager.setLanguage("en");
        QCOMPARE(object->property("text").toString(), QString("Ready"));
        manager.setLanguage("pt_BR");
        QCOMPARE(object->property("text").toString(), QString("Pronto"));
        QCOMPARE(engine.uiLanguage(), QString("pt-BR"));
    }

    // The QML tests use a fake; it must offer what the real manager offers, and beyond that only
    // its recording helpers.
    void fakeMatchesTheRealSurface()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TARVENA_TESTS_DIR) +
                                                             "/qml/fakes/FakeLanguageManager.qml"));
        std::unique_ptr<QObject> fake(component.create());
        QVERIFY2(fake, qPrintable(component.errorString()));
        const QSet<QString> real = surface(&LanguageManager::staticMetaObject);
        const QSet<QString> faked = surface(fake->metaObject());
        QCOMPARE(real, (QSet<QString>{"property currentLanguage", "signal currentLanguageChanged",
                                      "method setLanguage"}));
        QVERIFY2(faked.contains(real), qPrintable(QStringList(real.values()).join(", ")));
        const QSet<QString> helpers = {"property setLanguageCalls",
                                       "signal setLanguageCallsChanged", "property lastSetLanguage",
                                       "signal lastSetLanguageChanged", "method reset"};
        QCOMPARE(faked - real, helpers);
    }
};

int main(int argc, char **argv)
{
    // A German system with settings of its own, fixed before Qt reads the environment.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QGuiApplication app(argc, argv);
    LanguageManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_manager_qtest.moc"
