// The solve page in the real window with the real controller: a turn spot of benchmark size is
// started from the page and shows moving progress, Cancel stops it, and a second, short run
// completes with a result; Cancel clicked while a flop solve is still setting up ("Init: ...")
// ends it before its first iteration with a prompt "Cancelled". In German, a start refused while
// the previous worker still builds its game is marked Failed like in English.
#include <QAbstractItemModel>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QRegularExpression>
#include <QtTest>

#include "main_window_harness.h"

namespace {

const char *kOopRange =
    "QQ:0.5,JJ,TT,99,88,77,66,55,44,33,22,AQs:0.5,AJs,ATs,A9s,A8s,A7s,A6s,A5s:0.5,A4s:0.5,A3s,A2s,"
    "KQs:0.5,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,Q3s,Q2s,JTs,"
    "J9s,J8s,J7s,J6s,J5s,J4s,T9s,T8s,T7s,T6s,98s,97s,96s,95s,87s,86s,85s,76s,75s,74s,65s,64s,63s,"
    "54s,53s,43s,AQo:0.5,AJo,ATo,A9o,A8o,A7o,A6o,A5o,A4o,A3o,A2o:0.5,KQo,KJo,KTo,K9o,K8o:0.5,QJo,"
    "QTo,Q9o,JTo,J9o,T9o,T8o:0.5,98o,87o:0.5";
const char *kIpRange =
    "AA,KK,QQ,JJ,TT,99,88,77,66,55,44,33,22,AKs,AQs,AJs,ATs,A9s,A8s,A7s,A6s,A5s,A4s,A3s,A2s,KQs,"
    "KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,JTs,J9s,J8s,J7s,J6s,"
    "T9s,T8s,T7s,T6s,98s,97s,96s,87s,86s,85s,76s,75s,65s,64s,54s,AKo,AQo,AJo,ATo,A9o,A8o,A7o,A6o,"
    "A5o,A4o,A3o,A2o,KQo,KJo,KTo,K9o,K8o,QJo,QTo,Q9o,JTo,J9o,T9o";

// The benchmark's single-raised turn spot as project fields.
QVariantMap turnSpot(int maxIterations)
{
    QVariantMap p;
    p.insert("boardText", "QsJh2h8d");
    p.insert("oopRangeText", kOopRange);
    p.insert("ipRangeText", kIpRange);
    p.insert("startingPot", 200);
    p.insert("effectiveStack", 900);
    p.insert("startingStreet", "turn");
    p.insert("targetExploitability", 0.5);
    p.insert("maxIterations", maxIterations);
    p.insert("rakePercent", 0.0);
    p.insert("rakeCap", 0);
    for (const char *seat : {"oop", "ip"}) {
        for (const char *street : {"Flop", "Turn", "River"}) {
            const bool flop = QLatin1String(street) == QLatin1String("Flop");
            p.insert(QString("%1%2BetSizesText").arg(seat, street), flop ? "33,75" : "50,100");
            p.insert(QString("%1%2RaiseSizesText").arg(seat, street), "60");
            p.insert(QString("%1%2AddAllIn").arg(seat, street), true);
        }
    }
    return p;
}

// The benchmark's flop tree (turnSpot's sizes on the flop "QsJh2h") with two hands a side: about
// half a second goes to building its game, during which the worker does not look at a cancel.
QVariantMap flopTreeOfFewHands()
{
    QVariantMap p = turnSpot(1000);
    p.insert("boardText", "QsJh2h");
    p.insert("startingStreet", "flop");
    p.insert("oopRangeText", "AA,KK");
    p.insert("ipRangeText", "AKs,87s");
    return p;
}

// The statuses of the page's recent runs, newest first.
QStringList runStatuses(QObject *page)
{
    auto *model = qvariant_cast<QAbstractItemModel *>(page->property("runHistoryModel"));
    if (!model)
        return {};
    const int role = model->roleNames().key("status");
    QStringList statuses;
    for (int row = 0; row < model->rowCount(); ++row)
        statuses << model->data(model->index(row, 0), role).toString();
    return statuses;
}

// The texts of the status pills the run list shows.
QStringList pillTexts(QQuickItem *page)
{
    QStringList texts;
    QList<QQuickItem *> pending{MainWindowHarness::itemBelow(page, "runList")};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item)
            continue;
        if (item->objectName() == "runStatusPill" && !item->childItems().isEmpty())
            texts << item->childItems().first()->property("text").toString();
        pending << item->childItems();
    }
    return texts;
}

} // namespace

class SolvePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneSolvePageTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void turnSpotRunsIsCancelledAndRunsAgain();
    void germanRefusedStartIsMarkedFailed();
    void cancelDuringInitEndsBeforeTheFirstIteration();
};

void SolvePageTest::turnSpotRunsIsCancelledAndRunsAgain()
{
    MainWindowHarness h;
    QVERIFY2(h.load(), qPrintable(h.loadError()));
    QQuickItem *shell = h.shell();
    QQuickItem *page = h.item("solvePage");
    QVERIFY(shell && page);
    // Waits until the page's control `name` is enabled, then clicks it.
    const auto clickWhenEnabled = [&](const char *name) {
        auto *item = page->findChild<QQuickItem *>(name);
        if (!item)
            return false;
        return QTest::qWaitFor([item] { return item->isEnabled(); }, 5000) && h.click(item);
    };

    h.callShell("resetToNewProject");
    // A target no run reaches before its Cancel, however fast the machine.
    QVariantMap spot = turnSpot(1000);
    spot.insert("targetExploitability", 0.01);
    h.callShell("applyProjectState", spot);
    // The real memory estimate arrives from its own thread.
    QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 30000);
    QVERIFY(h.click(h.item("tab2")));
    QCOMPARE(shell->property("navIndex").toInt(), 2);
    h.saveScreenshot("solve-idle.png");

    // The first run moves, then Cancel stops it.
    QVERIFY(clickWhenEnabled("startSolveButton"));
    QVERIFY(h.controller().running());
    QTRY_VERIFY_WITH_TIMEOUT(page->property("currentIteration").toInt() > 0, 30000);
    const int seen = page->property("currentIteration").toInt();
    QTRY_VERIFY_WITH_TIMEOUT(page->property("currentIteration").toInt() > seen, 30000);
    const double wheel = page->property("progressWheelValue").toDouble();
    QVERIFY2(wheel > 0.0 && wheel <= 0.99, qPrintable(QString::number(wheel)));
    QCOMPARE(h.item("topBar")->property("currentIteration").toInt() > 0, true);
    h.saveScreenshot("solve-running.png");
    QVERIFY(clickWhenEnabled("cancelSolveButton"));
    QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Cancelled"), 30000);
    QTRY_VERIFY(!h.controller().running());
    QCOMPARE(page->property("progressWheelValue").toDouble(), 0.0);

    // A second run to a short limit completes.
    shell->setProperty("maxIterations", 20);
    QVERIFY(clickWhenEnabled("startSolveButton"));
    QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(), QString("Done"), 120000);
    QTRY_VERIFY(!h.controller().running());
    QVERIFY(h.controller().resultIterations() > 0);
    QCOMPARE(page->property("currentIteration").toInt(), h.controller().resultIterations());
    QCOMPARE(page->property("progressWheelValue").toDouble(), 1.0);
    QVERIFY(page->findChild<QQuickItem *>("viewResultsButton")->isEnabled());
    QCOMPARE(runStatuses(page), QStringList({"Completed", "Cancelled"}));
    h.saveScreenshot("solve-done.png");

    QVERIFY(clickWhenEnabled("viewResultsButton"));
    QCOMPARE(shell->property("navIndex").toInt(), 3);
    QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
}

void SolvePageTest::germanRefusedStartIsMarkedFailed()
{
    MainWindowHarness h;
    QVERIFY2(h.load(), qPrintable(h.loadError()));
    QObject *languages =
        h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
    QVERIFY(languages);
    QVERIFY(QMetaObject::invokeMethod(languages, "setLanguage", Q_ARG(QString, "de")));
    const QString alreadyRunning = QCoreApplication::translate("tarvena_app::AppController", "Already running");
    QVERIFY2(alreadyRunning != "Already running", "the German catalogue is installed");

    QQuickItem *shell = h.shell();
    QQuickItem *page = h.item("solvePage");
    QVERIFY(shell && page);
    auto *start = page->findChild<QQuickItem *>("startSolveButton");
    QVERIFY(start);
    h.callShell("resetToNewProject");
    h.callShell("applyProjectState", flopTreeOfFewHands());
    QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 30000);
    QVERIFY(h.click(h.item("tab2")));

    // A start, and the results cleared while the worker builds its game: the controller is idle
    // again while the cancelled worker still has to finish that step, and the next start is
    // refused. Should the game have been built just before the clearing, the worker ends at
    // once and the next start runs: it is cleared the same way and Start clicked again.
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 30000);
    bool refused = false;
    for (int click = 0; click < 10 && !refused; ++click) {
        QVERIFY(h.click(start));
        refused = h.controller().statusCode() == QString("already_running");
        if (!refused) {
            QVERIFY(h.controller().running());
            QTRY_COMPARE_WITH_TIMEOUT(h.controller().statusText(),
                                      QString("Init: building game object..."), 30000);
            h.controller().clearResults();
            QVERIFY(start->isEnabled());
        }
    }
    QVERIFY(refused);
    QCOMPARE(h.controller().statusText(), alreadyRunning);
    QCOMPARE(runStatuses(page).first(), QString("Failed"));
    h.saveScreenshot("solve-refused-de.png");
    QTRY_VERIFY_WITH_TIMEOUT(!h.controller().running(), 30000);
    QCOMPARE(runStatuses(page).first(), QString("Failed"));
    // The rows show their status in German; the page keeps it in English.
    const QStringList pills = pillTexts(page);
    QVERIFY2(pills.contains(QString::fromUtf8("Fehlgeschlagen")), qPrintable(pills.join(", ")));
    QVERIFY2(!pills.contains("Failed") && !pills.contains("Cancelled"),
             qPrintable(pills.join(", ")));
    QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
}

void SolvePageTest::cancelDuringInitEndsBeforeTheFirstIteration()
{
    MainWindowHarness h;
    QVERIFY2(h.load(), qPrintable(h.loadError()));
    QQuickItem *shell = h.shell();
    QQuickItem *page = h.item("solvePage");
    QVERIFY(shell && page);
    auto &c = h.controller();
    QStringList statuses;
    QObject::connect(&c, &tarvena_app::AppController::statusTextChanged,
                     [&] { statuses << c.statusText(); });

    h.callShell("resetToNewProject");
    h.callShell("applyProjectState", flopTreeOfFewHands());
    QTRY_VERIFY_WITH_TIMEOUT(shell->property("canSolve").toBool(), 30000);
    QVERIFY(h.click(h.item("tab2")));
    auto *start = page->findChild<QQuickItem *>("startSolveButton");
    auto *cancel = page->findChild<QQuickItem *>("cancelSolveButton");
    QVERIFY(start && cancel);
    QTRY_VERIFY(start->isEnabled());

    // Start, then Cancel at once: the worker is still building the game.
    QVERIFY(h.click(start));
    QVERIFY(c.running());
    QVERIFY(cancel->isEnabled());
    QVERIFY(h.click(cancel));
    QTRY_COMPARE(h.item("statusLine")->property("text").toString(), QString("Cancelled"));
    QTRY_VERIFY(!c.running());
    QCOMPARE(c.statusText(), QString("Cancelled"));
    QCOMPARE(c.resultIterations(), 0);
    QCOMPARE(c.treeNodeCount(), 0);
    // No iteration ran: the statuses went from the set-up to "Cancelled".
    QVERIFY2(statuses.filter(QRegularExpression("^Iter ")).isEmpty(),
             qPrintable(statuses.join(" / ")));
    QCOMPARE(statuses.last(), QString("Cancelled"));
    QCOMPARE(runStatuses(page).value(0), QString("Cancelled"));
    h.saveScreenshot("solve-cancelled-in-init.png");
    QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
}

QTEST_MAIN(SolvePageTest)
#include "solve_page_uitest.moc"
