// Switching the interface language in the real window: picking "Deutsch" on the settings page
// translates the tab strip, the start page's tiles and the status chip at once, without a
// restart, and picking the system default brings the English texts back, counts included.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the settings page in German is saved as
// settings-de.png.
#include <QLoggingCategory>
#include <QQmlContext>
#include <QtTest>

#include "main_window_harness.h"

namespace {

// Every text shown by `item` and the items inside it.
QStringList textsUnder(QQuickItem *item)
{
    QStringList texts;
    if (!item)
        return texts;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts << text.toString();
    for (QQuickItem *child : item->childItems())
        texts << textsUnder(child);
    return texts;
}

} // namespace

class LanguageSwitchWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneLanguageSwitchTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void germanAppliesAtOnceAndEnglishComesBack()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QObject *manager =
            h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
        QVERIFY(manager);

        // Retranslating rebuilds the delegates of the tab strip and the tiles: look them up by
        // name each time.
        const auto shows = [&h](const char *name, const QString &text) {
            return textsUnder(h.item(QString::fromLatin1(name))).contains(text);
        };
        QVERIFY2(shows("tab0", "Home"), qPrintable(textsUnder(h.item("tab0")).join('|')));
        QVERIFY(shows("quickAction_project", "New Solve"));
        QVERIFY(shows("statusLabel", "Ready"));
        // English counts read in the singular and the plural.
        const auto hands = [](int n) {
            return QCoreApplication::translate("RangeEditor", "%n hands", nullptr, n);
        };
        QCOMPARE(hands(1), QString("1 hand"));
        QCOMPARE(hands(2), QString("2 hands"));

        h.pressKey(Qt::Key_Comma, Qt::ControlModifier);
        QQuickItem *combo = h.item("languageCombo");
        QVERIFY(combo);
        const int german = [&] {
            const QVariantList rows = combo->property("model").toList();
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].toMap().value("code").toString() == "de")
                    return i;
            return -1;
        }();
        QVERIFY(german > 0);
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, german)));
        QTRY_COMPARE(manager->property("currentLanguage").toString(), QString("de"));

        QTRY_VERIFY2(shows("tab0", "Start"), qPrintable(textsUnder(h.item("tab0")).join('|')));
        QVERIFY2(shows("quickAction_project", "Neuer Solve"),
                 qPrintable(textsUnder(h.item("quickAction_project")).join('|')));
        QVERIFY(shows("statusLabel", "Bereit"));
        QCOMPARE(hands(1), QString("1 Hand"));
        QCOMPARE(h.item("languageCombo")->property("currentText").toString(), QString("Deutsch"));
        QVERIFY(textsUnder(h.window()->contentItem()).contains("Sprache"));
        h.saveScreenshot("settings-de.png");

        combo = h.item("languageCombo");
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0)));
        QTRY_VERIFY(shows("tab0", "Home"));
        QVERIFY(shows("quickAction_project", "New Solve"));
        QVERIFY(shows("statusLabel", "Ready"));
        QCOMPARE(hands(1), QString("1 hand"));
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(LanguageSwitchWindowTest)
#include "language_switch_uitest.moc"
