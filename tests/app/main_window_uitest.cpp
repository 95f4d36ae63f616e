// The real window with the real controller: a tiny river spot is set in the shell, F5 solves it,
// and the results become reachable.
#include <QLoggingCategory>
#include <QtTest>

#include "main_window_harness.h"

namespace {

// A river spot with two hands per seat and both stacks at 100. Every seat and street gets one bet
// size and one raise size, so the loop below adds 12 keys such as "oopFlopBetSizesText".
QVariantMap tinyRiverSpot()
{
    QVariantMap spot;
    spot.insert("boardText", "Ks Qh 7d 4c 2s");
    spot.insert("oopRangeText", "JJ,TT");
    spot.insert("ipRangeText", "KK,65s");
    spot.insert("startingPot", 100);
    spot.insert("effectiveStack", 100);
    spot.insert("startingStreet", "river");
    // Kept small so the solve finishes well within the test's timeout.
    spot.insert("maxIterations", 40);
    spot.insert("targetExploitability", 0.0);
    spot.insert("threadCount", 2);
    spot.insert("rakePercent", 0.0);
    spot.insert("rakeCap", 0);
    for (const char *seat : {"oop", "ip"}) {
        for (const char *street : {"Flop", "Turn", "River"}) {
            spot.insert(QString("%1%2BetSizesText").arg(seat, street), "50");
            spot.insert(QString("%1%2RaiseSizesText").arg(seat, street), "100");
        }
    }
    return spot;
}

// Answers false when no item has that name, so a missing tab reads as disabled.
bool tabEnabled(MainWindowHarness &h, int index)
{
    QQuickItem *tab = h.item(QString("tab%1").arg(index));
    return tab && tab->property("tabEnabled").toBool();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Names of its own keep the test's saved settings apart from the real program's.
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneWindowTest");
        // Hides info messages so the test output stays readable.
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void f5SolvesTheShellsSpotAndOpensTheResults()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        QVERIFY(shell);
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        // Setup stays disabled until a spot is applied.
        QVERIFY(!tabEnabled(h, 1));
        h.saveScreenshot("window-home.png");

        // The reset comes first so nothing from an earlier project mixes with the applied spot.
        h.callShell("resetToNewProject");
        h.callShell("applyProjectState", tinyRiverSpot());
        QVERIFY(tabEnabled(h, 1));
        QVERIFY(h.click(h.item("tab1")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        // The real memory estimate arrives from its own thread.
        QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 20000);
        QVERIFY(!tabEnabled(h, 3));

        h.pressKey(Qt::Key_F5);
        // F5 switches to the solving page at once, before the solve ends.
        QCOMPARE(shell->property("navIndex").toInt(), 2);
        // The solve may take up to 60 s.
        QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Done"), 60000);
        QVERIFY(h.controller().resultIterations() > 0);
        QVERIFY(!h.controller().running());

        QVERIFY(tabEnabled(h, 3));
        QVERIFY(h.click(h.item("tab3")));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        // The board of the solved request, not the set-up page's text.
        QCOMPARE(h.item("resultsPage")->property("boardText").toString(), QString("KsQh7d4c2s"));
        QCOMPARE(h.item("statusLabel")->property("text").toString(), QString("Ready"));
        h.saveScreenshot("window-results.png");

        // Setup and Home are reachable again by their shortcuts.
        h.pressKey(Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        h.pressKey(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        // Any QML warning raised during the whole run fails the test and is printed.
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_uitest.moc"
