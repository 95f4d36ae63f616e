// A user's journey from a new project to a locked re-solve: on the setup page the river board is
// picked card by card, OOP's range is loaded from the Standard library (6-max, no rake, BTN
// opening), IP's range is painted class by class in its matrix, the bet and raise sizes of each
// street are typed into their fields; Continue and Start solve it, the results page's node-lock
// mode locks JJ at the root onto one action at a typed weight, Re-solve solves again, and the
// strategy view then shows JJ playing exactly the locked mix (the rest of the weight spread
// evenly over the other actions), as the controller's strategy does.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the last screen is saved as
// journey-setup-lock.png.
#include <QLoggingCategory>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

const char *const kBoard = "AhTd8c5s3h";

} // namespace

class SetupLockJourney : public QObject
{
    Q_OBJECT

private:
    MainWindowHarness *m_h = nullptr;
    QQuickItem *m_page = nullptr;

    QQuickItem *pageItem(const QString &name)
    {
        QQuickItem *item = MainWindowHarness::itemBelow(m_page, name);
        if (!item)
            qWarning("no item %s on the setup page", qPrintable(name));
        return item;
    }
    bool clickInView(QQuickItem *item) { return page_drivers::clickInView(*m_h, m_page, item); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneSetupLockJourney");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void setUpSolveLockAndReSolve()
    {
        MainWindowHarness h;
        m_h = &h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();

        // Start page: New Solve opens a blank project on the setup page.
        QVERIFY(h.click(h.item("quickAction_project")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        m_page = h.item("projectPage");
        QVERIFY(m_page);
        QCOMPARE(shell->property("boardText").toString(), QString());

        // The board from the card picker.
        const QString board = QString::fromLatin1(kBoard);
        for (int slot = 0; slot < 5; ++slot)
            QVERIFY(page_drivers::pickBoardCard(h, m_page, slot, board.mid(slot * 2, 2)));
        QCOMPARE(shell->property("boardText").toString(), board);
        QCOMPARE(shell->property("startingStreet").toString(), QString("river"));

        // OOP's range from the library, IP's painted in its matrix.
        QVERIFY(clickInView(pageItem("oopCategory0")));
        for (const QString name : {"6-max", "No rake", "RFI", "BTN"})
            QVERIFY2(clickInView(page_drivers::libraryRow(m_page, "oop", name)), qPrintable(name));
        const QString oopRange = shell->property("oopRangeText").toString();
        QVERIFY(oopRange.contains("JJ"));
        QQuickItem *ipMatrix = pageItem("ipMatrix");
        QVERIFY(ipMatrix);
        QVERIFY(clickInView(MainWindowHarness::itemBelow(ipMatrix, "cell_14"))); // KK
        QVERIFY(clickInView(MainWindowHarness::itemBelow(ipMatrix, "cell_29"))); // QJs
        const QVariantMap ipWeights = ipMatrix->property("weights").toMap();
        QCOMPARE(ipWeights.value("KK").toDouble(), 1.0);
        QCOMPARE(ipWeights.value("QJs").toDouble(), 1.0);
        QCOMPARE(ipWeights.value("AA").toDouble(), 0.0);

        // Sizes per street, typed.
        const QList<QPair<QString, QString>> bets{{"Flop", "33"}, {"Turn", "66"}, {"River", "75"}};
        for (const QString seat : {"oop", "ip"}) {
            for (const auto &[street, size] : bets) {
                QVERIFY(page_drivers::typeInto(h, m_page, pageItem(seat + street + "BetSizesText"),
                                               size));
                QVERIFY(page_drivers::typeInto(h, m_page,
                                               pageItem(seat + street + "RaiseSizesText"), "100"));
            }
        }
        QCOMPARE(shell->property("oopRiverBetSizesText").toString(), QString("75"));
        QCOMPARE(shell->property("ipTurnBetSizesText").toString(), QString("66"));
        QCOMPARE(shell->property("ipFlopRaiseSizesText").toString(), QString("100"));
        QVERIFY(clickInView(pageItem("quickTarget1%")));
        QCOMPARE(shell->property("targetExploitability").toDouble(), 1.0);

        // Continue and Start.
        QQuickItem *goOn = pageItem("continueToSolveButton");
        QTRY_VERIFY_WITH_TIMEOUT(goOn->isEnabled(), 20000);
        QVERIFY(clickInView(goOn));
        QCOMPARE(shell->property("navIndex").toInt(), 2);
        QQuickItem *start = h.item("startSolveButton");
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(h.click(start));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QTRY_VERIFY(!c.running());
        QQuickItem *view = h.item("viewResultsButton");
        QTRY_VERIFY(view->isEnabled());
        QVERIFY(h.click(view));
        QCOMPARE(shell->property("navIndex").toInt(), 3);

        // The root: OOP to act with the typed river size.
        QQuickItem *results = h.item("resultsPage");
        QVERIFY(results);
        QCOMPARE(results->property("currentNodeIndex").toInt(), 0);
        const QVariantList actions = c.nodeActions(0);
        QStringList names;
        for (const QVariant &a : actions)
            names << a.toMap().value("name").toString();
        QVERIFY2(names.contains("Check") && names.contains("Bet 75%"), qPrintable(names.join(',')));
        const int n = int(actions.size());
        const auto shownJj = [&] {
            return results->property("handActionProbs").toMap().value("JJ").toList();
        };
        const QVariantList before =
            c.nodeHandStrategy(0).value("actionProbs").toMap().value("JJ").toList();
        QCOMPARE(before.size(), n);
        int locked = 0; // the action JJ plays least
        for (int a = 1; a < n; ++a)
            if (before[a].toDouble() < before[locked].toDouble())
                locked = a;

        // Node-lock mode: an action, a typed weight, a click on JJ; then Re-solve.
        QVERIFY(h.click(h.item("nodeLockModeButton")));
        QVERIFY(results->property("nodeLockMode").toBool());
        QVERIFY(page_drivers::clickScrolledTo(h, h.item(QString("nodeLockAction%1").arg(locked))));
        QCOMPARE(results->property("nodeLockSelectedActionIndex").toInt(), locked);
        QQuickItem *weight = h.item("nodeLockWeightField");
        QVERIFY(page_drivers::clickScrolledTo(h, weight));
        QTest::keyClick(h.window(), Qt::Key_A, Qt::ControlModifier);
        for (const char ch : QByteArray("0.8"))
            QTest::keyClick(h.window(), ch);
        QCOMPARE(results->property("nodeLockWeightText").toString(), QString("0.8"));
        QVERIFY(page_drivers::clickScrolledTo(h, MainWindowHarness::itemBelow(h.item("strategyMatrix"), "cell_42"))); // JJ
        QCOMPARE(c.nodeLocks(0).size(), 1);
        QVERIFY(page_drivers::clickScrolledTo(h, h.item("reSolveButton")));
        // The results it replaces are not saved: the user agrees to discard them.
        QVERIFY(page_drivers::answerDiscardQuestion(h, "Discard"));
        QTRY_COMPARE_WITH_TIMEOUT(c.running(), false, 60000);
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(c.nodeLocks(0).size(), 1);

        // The strategy view and the controller show the locked mix.
        const QVariantList solved =
            c.nodeHandStrategy(0).value("actionProbs").toMap().value("JJ").toList();
        QTRY_COMPARE(shownJj().size(), n);
        const QVariantList shown = shownJj();
        for (int a = 0; a < n; ++a) {
            const double want = a == locked ? 0.8 : 0.2 / (n - 1);
            QVERIFY2(std::abs(solved[a].toDouble() - want) < 1e-4,
                     qPrintable(QString("action %1: %2").arg(a).arg(solved[a].toDouble())));
            QVERIFY2(std::abs(shown[a].toDouble() - want) < 1e-4,
                     qPrintable(QString("shown %1: %2").arg(a).arg(shown[a].toDouble())));
        }
        // Back to the standard view, JJ's combos in the hand details play the mix too.
        QVERIFY(h.click(h.item("standardModeButton")));
        QVERIFY(!results->property("nodeLockMode").toBool());
        QVERIFY(page_drivers::clickScrolledTo(h, MainWindowHarness::itemBelow(h.item("strategyMatrix"), "cell_42")));
        QCOMPARE(results->property("selectedHandClass").toString(), QString("JJ"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = h.item("comboRow0")) != nullptr);
        const QVariantList rowProbs =
            row->property("modelData").toMap().value("actionProbs").toList();
        QCOMPARE(rowProbs.size(), n);
        QVERIFY(std::abs(rowProbs[locked].toDouble() - 0.8) < 1e-4);

        h.saveScreenshot("journey-setup-lock.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(SetupLockJourney)
#include "journey_setup_lock_uitest.moc"
