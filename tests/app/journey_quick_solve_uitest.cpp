// A user's journey from the start page to one hand's river strategy: the Quick Solve tile opens
// the default spot on the setup page, the spot is made small (a turn with a few classes, so the
// solve ends in a moment), the Continue button leads to the solve page, Start runs the solve and
// the page follows it to 100 % and "Done", View Results opens the tree, which is walked by clicks
// (check, check, a river card from the card picker) to the river's first decision; a class clicked
// in the strategy matrix lists its combos in the hand details, and what both show is the
// controller's strategy for that node.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the last screen is saved as
// journey-quick-solve.png.
#include <QLoggingCategory>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

// The turn spot the journey shrinks the Quick Solve spot to.
QVariantMap smallTurnSpot()
{
    QVariantMap spot{{"boardText", "Ks Qh 7d 4c"},
                     {"oopRangeText", "AA,JJ,TT,AKs,KJs,98s"},
                     {"ipRangeText", "KK,QQ,AQs,JTs,65s"},
                     {"startingPot", 100},
                     {"effectiveStack", 100},
                     {"startingStreet", "turn"},
                     {"maxIterations", 20},
                     {"targetExploitability", 0.0},
                     {"rakePercent", 0.0},
                     {"rakeCap", 0},
                     {"threadCount", 2}};
    for (const QString seat : {"oop", "ip"}) {
        for (const QString street : {"Flop", "Turn", "River"}) {
            spot.insert(seat + street + "BetSizesText", "50");
            spot.insert(seat + street + "RaiseSizesText", "100");
            spot.insert(seat + street + "AddAllIn", false);
        }
    }
    return spot;
}

// The first item at or below `root` that has a property `name`.
QQuickItem *withProperty(QQuickItem *root, const char *name)
{
    if (!root)
        return nullptr;
    if (root->metaObject()->indexOfProperty(name) >= 0)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = withProperty(child, name))
            return found;
    return nullptr;
}

bool sameProbabilities(const QVariantList &shown, const QVariantList &expected)
{
    if (shown.size() != expected.size() || shown.isEmpty())
        return false;
    for (int i = 0; i < shown.size(); ++i)
        if (std::abs(shown[i].toDouble() - expected[i].toDouble()) > 1e-6)
            return false;
    return true;
}

} // namespace

class QuickSolveJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneQuickSolveJourney");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void quickSolveToOneHandOnTheRiver()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();

        // Start page: the Quick Solve tile opens the default spot on the setup page.
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        QVERIFY(h.click(h.item("quickAction_solve")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        QVERIFY(shell->property("hasProject").toBool());
        QCOMPARE(shell->property("boardText").toString(), QString("QsJh2h"));
        QVERIFY(!shell->property("oopRangeText").toString().isEmpty());

        h.callShell("applyProjectState", smallTurnSpot());
        QCOMPARE(shell->property("startingStreet").toString(), QString("turn"));
        QVERIFY(page_drivers::clickWhenEnabled(h, h.item("continueToSolveButton")));
        QCOMPARE(shell->property("navIndex").toInt(), 2);

        // Solve page: Start, then the progress to its end.
        QQuickItem *solvePage = h.item("solvePage");
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "startSolveButton")));
        QVERIFY(c.running());
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QTRY_VERIFY(!c.running());
        QCOMPARE(c.resultIterations(), 20);
        QTRY_COMPARE(h.item("progressRing")->property("value").toDouble(), 1.0);
        QCOMPARE(h.item("statusLine")->property("text").toString(), QString("Done"));
        QCOMPARE(solvePage->property("currentIteration").toInt(), 20);
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "viewResultsButton")));
        QCOMPARE(shell->property("navIndex").toInt(), 3);

        // Results page: check, check, and a river card from the picker.
        QQuickItem *page = h.item("resultsPage");
        QVERIFY(page);
        QCOMPARE(page->property("treeBoardText").toString(), QString("KsQh7d4c"));
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        QVERIFY(h.click(page_drivers::treeActionBox(h, 1, "Check")));
        QVERIFY(h.click(h.item("treeLevel2Deal")));
        QTRY_VERIFY(h.item("chanceCard_2s") && h.item("chanceCard_2s")->isVisible());
        const QVariantMap listed = page->property("chancePickerIndexByCard").toMap();
        QVERIFY(listed.contains("2s"));
        QVERIFY(h.click(h.item("chanceCard_2s")->childItems().at(0)));
        QTRY_COMPARE(page->property("treeBoardText").toString(), QString("KsQh7d4c2s"));

        // The river's first decision: OOP to act with the solution's actions.
        const int node = page->property("currentNodeIndex").toInt();
        const QVariantMap meta = c.nodeMeta(node);
        QCOMPARE(meta.value("nodeType").toString(), QString("decision"));
        QCOMPARE(meta.value("player").toString(), QString("OOP"));
        QCOMPARE(page->property("selectedPlayer").toString(), QString("OOP"));
        QVERIFY(page_drivers::treeActionBox(h, 3, "Check"));

        // One hand of the strategy view: JJ in the matrix, then its combos in the hand details.
        const QVariantList jj =
            c.nodeHandStrategy(node).value("actionProbs").toMap().value("JJ").toList();
        QVERIFY(jj.size() >= 2);
        QVERIFY(
            sameProbabilities(page->property("handActionProbs").toMap().value("JJ").toList(), jj));
        QVERIFY(h.click(MainWindowHarness::itemBelow(h.item("strategyMatrix"), "cell_42")));
        QCOMPARE(page->property("selectedHandClass").toString(), QString("JJ"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = h.item("comboRow0")) != nullptr);
        const QVariantList shownCombos = page->property("visibleHandCombos").toList();
        QCOMPARE(shownCombos.size(), 6); // no jack on the board
        const QVariantMap shown = row->property("modelData").toMap();
        QVariantMap expected;
        for (const QVariant &entry : c.nodeHandCombos(node)) {
            const QVariantMap combo = entry.toMap();
            if (combo.value("c1") == shown.value("c1") && combo.value("c2") == shown.value("c2"))
                expected = combo;
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(shown.value("c1").toString()));
        QVERIFY(sameProbabilities(shown.value("actionProbs").toList(),
                                  expected.value("actionProbs").toList()));
        // The row's bar draws those frequencies under the node's action names.
        QQuickItem *bar = withProperty(row, "showLabels");
        QVERIFY(bar);
        const QVariantList entries = bar->property("actions").toList();
        const QVariantList actions = c.nodeActions(node);
        QCOMPARE(entries.size(), actions.size());
        for (int a = 0; a < entries.size(); ++a) {
            QCOMPARE(entries[a].toMap().value("name"), actions[a].toMap().value("name"));
            QVERIFY(std::abs(entries[a].toMap().value("frequency").toDouble() -
                             expected.value("actionProbs").toList()[a].toDouble()) < 1e-6);
        }

        h.saveScreenshot("journey-quick-solve.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(QuickSolveJourney)
#include "journey_quick_solve_uitest.moc"
