// The range library panel in the real window with the real controller: the built-in Standard
// library is read from the program's resources, drilled down to the six-max, no-rake opening
// ranges, and a click on one loads the shipped range into the player's range text and matrix.
// With TARVENA_SCREENSHOT_DIR set (under Xvfb) the drilled-down panel is saved as
// "range-library-panel.png".
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlProperty>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

// The shipped value of one Standard entry of a player.
QString shippedStandard(const QString &player, const QString &name)
{
    QFile file(QStringLiteral(":/Tarvena/qml/data/standard_ranges.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray list = QJsonDocument::fromJson(file.readAll())
                                .object().value(player).toObject().value("standard").toArray();
    for (const auto &entry : list) {
        if (entry.toObject().value("name").toString() == name)
            return entry.toObject().value("value").toString();
    }
    return {};
}

} // namespace

class RangeLibraryTest : public QObject
{
    Q_OBJECT

private:
    MainWindowHarness *m_h = nullptr;
    QQuickItem *m_page = nullptr;

    QQuickItem *row(const QString &player, const QString &name)
    {
        return page_drivers::libraryRow(m_page, player, name);
    }
    bool clickInView(QQuickItem *item) { return page_drivers::clickInView(*m_h, m_page, item); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneRangeLibraryTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void aSixMaxOpeningRangeLoadsFromTheStandardLibrary()
    {
        MainWindowHarness h(20, QSize(1600, 1000));
        m_h = &h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        h.callShell("resetToNewProject");
        QVERIFY(h.click(h.item("tab1")));
        m_page = h.item("projectPage");
        QVERIFY(m_page);

        QObject *library = qvariant_cast<QObject *>(m_page->property("rangeLibrary"));
        QVERIFY(library);
        QCOMPARE(library->property("_presetLoadError").toString(), QString());
        QVERIFY(m_page->property("developerMode").toBool());

        QVERIFY(clickInView(MainWindowHarness::itemBelow(m_page, "oopCategory0")));
        QCOMPARE(library->property("oopRangeCategory").toInt(), 0);
        for (const QString name : {"6-max", "No rake", "RFI"})
            QVERIFY2(clickInView(row("oop", name)), qPrintable(name));
        QVERIFY(clickInView(row("oop", "BTN")));

        const QString btn = shippedStandard("oop", "No rake / RFI BTN");
        QVERIFY(!btn.isEmpty());
        QCOMPARE(shell->property("oopRangeText").toString(), btn);
        QQuickItem *matrix = MainWindowHarness::itemBelow(m_page, "oopMatrix");
        const QVariantMap weights = matrix->property("weights").toMap();
        QCOMPARE(weights.value("AA").toDouble(), 1.0);
        QCOMPARE(weights.value("72o").toDouble(), 0.0);
        QCOMPARE(MainWindowHarness::itemBelow(m_page, "oopRangeInput")->property("text").toString(),
                 btn);
        // The other player's panel and range are untouched.
        QCOMPARE(library->property("ipRangeCategory").toInt(), 2);
        QVERIFY(MainWindowHarness::itemBelow(m_page, "oopOverrideStandardButton")->isEnabled());

        QTest::qWait(50);
        h.saveScreenshot("range-library-panel.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(RangeLibraryTest)
#include "range_library_uitest.moc"
