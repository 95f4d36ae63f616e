// A user's journey through the languages: on the settings page the language box is opened with
// the mouse and each of the seven languages picked from its list in turn; after each pick the
// start, setup, solve and settings pages are visited through the tab strip and no visible text may
// still be an English source text that the language's catalogue translates differently (a text
// that bypasses the translation or is not retranslated on the switch). The system default at
// the end brings English back.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the settings page is saved in each language as
// journey-language-<code>.png.
#include <QFile>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QXmlStreamReader>
#include <QtTest>

#include "main_window_harness.h"

namespace {

// Source text -> the translations one catalogue gives it (plural forms left out).
QMultiHash<QString, QString> readCatalogue(const QString &path)
{
    QMultiHash<QString, QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !numerus)
            translations.insert(source, xml.readElementText());
    }
    return translations;
}

// Every text shown by a visible item at or below `item`.
void collectVisibleTexts(QQuickItem *item, QStringList &texts)
{
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return;
    for (const char *name : {"text", "title", "placeholderText", "displayText"}) {
        const QVariant value = item->property(name);
        if (value.metaType().id() == QMetaType::QString && !value.toString().isEmpty())
            texts << value.toString();
    }
    for (QQuickItem *child : item->childItems())
        collectVisibleTexts(child, texts);
}

// The first visible item below `root` whose class is a list delegate showing `text`.
QQuickItem *delegateShowing(QQuickItem *root, const QString &text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (QString::fromLatin1(root->metaObject()->className()).contains("ItemDelegate") &&
        root->property("text").toString() == text)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = delegateShowing(child, text))
            return found;
    return nullptr;
}

} // namespace

class LanguageJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneLanguageJourney");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void everyLanguageReachesEveryPageBeforeResults()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QObject *manager =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        QVERIFY(manager);

        QVERIFY(h.click(h.item("tab4")));
        QTRY_VERIFY(h.item("languageCombo") && h.item("languageCombo")->isVisible());
        const QVariantList rows = h.item("languageCombo")->property("model").toList();
        QList<QPair<QString, QString>> languages; // code, label
        for (const QVariant &row : rows) {
            const QVariantMap map = row.toMap();
            const QString code = map.value("code").toString();
            if (code != QLatin1String("system") && code != QLatin1String("en"))
                languages.append({map.value("code").toString(), map.value("label").toString()});
        }
        QCOMPARE(languages.size(), 7);

        const auto pick = [&h](const QString &label) {
            QQuickItem *combo = h.item("languageCombo");
            if (!h.click(combo))
                return false;
            QQuickItem *choice = nullptr;
            if (!QTest::qWaitFor([&] {
                    choice = delegateShowing(h.window()->contentItem(), label);
                    return choice != nullptr;
                }))
                return false;
            return h.click(choice);
        };

        for (const auto &[code, label] : languages) {
            const QMultiHash<QString, QString> catalogue = readCatalogue(
                QStringLiteral(TARVENA_TESTS_DIR "/../i18n/tarvena_%1.ts").arg(code));
            QVERIFY2(!catalogue.isEmpty(), qPrintable(code));

            QVERIFY2(pick(label), qPrintable(label));
            QTRY_COMPARE(manager->property("currentLanguage").toString(), code);
            QTRY_COMPARE(h.item("languageCombo")->property("currentText").toString(), label);
            h.saveScreenshot(QStringLiteral("journey-language-%1.png").arg(code));

            for (const char *tab : {"tab0", "tab1", "tab2", "tab4"}) {
                QVERIFY(h.click(h.item(QString::fromLatin1(tab))));
                QTest::qWait(50);
                QStringList texts;
                collectVisibleTexts(h.window()->contentItem(), texts);
                QStringList untranslated;
                int translated = 0;
                for (const QString &text : std::as_const(texts)) {
                    const QList<QString> forms = catalogue.values(text);
                    if (forms.isEmpty())
                        continue;
                    if (forms.contains(text))
                        continue; // the language keeps the English word
                    untranslated << text;
                }
                for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
                    if (it.value() != it.key() && texts.contains(it.value()))
                        ++translated;
                QVERIFY2(untranslated.isEmpty(),
                         qPrintable(code + " " + tab + ": " + untranslated.join(" | ")));
                QVERIFY2(translated >= 3, qPrintable(code + " " + tab + ": " + texts.join(" | ")));
            }
            QVERIFY(h.click(h.item("tab4")));
            QTRY_VERIFY(h.item("languageCombo") && h.item("languageCombo")->isVisible());
        }

        QVERIFY(pick(QStringLiteral("English")));
        QTRY_COMPARE(manager->property("currentLanguage").toString(), QString("en"));
        QTRY_VERIFY([&] {
            QStringList texts;
            collectVisibleTexts(h.item("tab0"), texts);
            return texts.contains("Home");
        }());
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(LanguageJourney)
#include "journey_languages_uitest.moc"
