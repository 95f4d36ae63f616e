// A user's journey through the trainer: a tiny river spot is set up from the Quick Solve tile and
// solved on the solve page, the results page is switched to play mode, the user takes the IP seat
// and plays three hands against the solution by clicking the prompt's buttons until each hand
// ends, then goes home by the tab strip, where the trainer card counts the three hands and shows
// the accuracy and EV loss the stored counters hold.
//
// With TARVENA_SCREENSHOT_DIR set (under Xvfb), the last screen is saved as
// journey-trainer.png.
#include <QAbstractItemModel>
#include <QLoggingCategory>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

// The prompt's button of action `index` among the buttons it shows now.
QQuickItem *promptButton(MainWindowHarness &h, int index)
{
    QQuickItem *flow = h.item("playActionFlow");
    for (QQuickItem *child : flow ? flow->childItems() : QList<QQuickItem *>()) {
        if (child->objectName() == QString("playAction%1").arg(index) && child->isVisible())
            return child;
    }
    return nullptr;
}

// The trainer's EV judgement of IP choosing action `action` at `node`.
QVariantMap evInfo(QObject *trainer, int node, int action)
{
    QVariant result;
    QMetaObject::invokeMethod(trainer, "_suboptimalEvInfoAtNode", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, node), Q_ARG(QVariant, QString("IP")),
                              Q_ARG(QVariant, action));
    return result.toMap();
}

// The action the solution values most for the dealt IP hand at `node`.
int bestAction(QObject *trainer, int node)
{
    const QVariantMap info = evInfo(trainer, node, 0);
    return info.value("ok").toBool() ? info.value("bestIndex").toInt() : -1;
}

// The action that loses the most EV for the dealt IP hand at `node`.
int worstAction(QObject *trainer, int node)
{
    int worst = -1;
    double worstLoss = -1.0;
    for (int action = 0;; ++action) {
        const QVariantMap info = evInfo(trainer, node, action);
        if (!info.value("ok").toBool())
            return worst;
        if (info.value("evLoss").toDouble() > worstLoss) {
            worstLoss = info.value("evLoss").toDouble();
            worst = action;
        }
    }
}

QString statValue(MainWindowHarness &h, const char *name)
{
    QQuickItem *stat = h.item(name);
    return stat ? stat->property("value").toString() : QString();
}

} // namespace

class TrainerJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneTrainerJourney");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void threeHandsAsIpAreCountedOnTheHomePage()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *shell = h.shell();
        auto &c = h.controller();
        const QVariantMap before = c.playVsSolutionStats();
        const int handsBefore = before.value("totalHands").toInt();
        const int mistakesBefore = before.value("totalMistakes").toInt();

        // Home, Quick Solve, the tiny spot, the solve page to "Done", the results.
        QVERIFY(h.click(h.item("quickAction_solve")));
        QCOMPARE(shell->property("navIndex").toInt(), 1);
        h.callShell("applyProjectState",
                    page_drivers::withoutRakeOrAllIn(
                        page_drivers::tinyRiverSpot("JJ,TT,AKs", "KK,65s,QJs")));
        QVERIFY(page_drivers::clickWhenEnabled(h, h.item("continueToSolveButton")));
        QQuickItem *solvePage = h.item("solvePage");
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "startSolveButton")));
        QTRY_COMPARE_WITH_TIMEOUT(c.statusText(), QString("Done"), 60000);
        QTRY_VERIFY(!c.running());
        QVERIFY(page_drivers::clickWhenEnabled(
            h, MainWindowHarness::itemBelow(solvePage, "viewResultsButton")));
        QCOMPARE(shell->property("navIndex").toInt(), 3);
        QQuickItem *page = h.item("resultsPage");
        QVERIFY(page);

        // Play mode from the strategy header, then the IP seat.
        QVERIFY(h.click(h.item("playModeButton")));
        QObject *trainer = page->property("trainer").value<QObject *>();
        QVERIFY(trainer);
        trainer->setProperty("playStepDelayMs", 50); // the opponent's pause between steps
        QTRY_VERIFY(h.item("playAsIpButton") && h.item("playAsIpButton")->isVisible());
        QVERIFY(h.click(h.item("playAsIpButton")));

        // Three hands, each to its end. Whenever IP is to act, the first two hands take the
        // action the solution values most, the third the one it values least.
        QObject *log = page->property("playHandLog").value<QObject *>();
        QVERIFY(log);
        int userActions = 0;
        for (int hand = 0; hand < 3; ++hand) {
            if (hand > 0) {
                QVERIFY(h.click(h.item("anotherHandButton")));
                QTRY_VERIFY(!trainer->property("playHandComplete").toBool());
            }
            for (int step = 0; step < 20 && !trainer->property("playHandComplete").toBool();
                 ++step) {
                QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool() ||
                            trainer->property("playHandComplete").toBool());
                if (!trainer->property("playAwaitingUserAction").toBool())
                    continue;
                const int node = trainer->property("playNode").toInt();
                QCOMPARE(c.nodeMeta(node).value("player").toString(), QString("IP"));
                const int action =
                    hand < 2 ? bestAction(trainer, node) : worstAction(trainer, node);
                QVERIFY(action >= 0);
                QVERIFY(h.click(promptButton(h, action)));
                ++userActions;
            }
            QTRY_VERIFY(trainer->property("playHandComplete").toBool());
            QCOMPARE(log->property("count").toInt(), hand + 1);
            if (hand < 2)
                QCOMPARE(trainer->property("playLastEndReason").toString(), QString("terminal"));
        }
        QVERIFY(userActions >= 3); // OOP acts first, so IP answers at least once a hand

        // What the session logged is what the stored counters hold.
        auto *model = qobject_cast<QAbstractItemModel *>(log);
        QVERIFY(model);
        const int roleRole = model->roleNames().key("role", -1);
        const int mistakeRole = model->roleNames().key("isMistake", -1);
        QVERIFY(roleRole >= 0 && mistakeRole >= 0);
        int loggedMistakes = 0;
        for (int i = 0; i < 3; ++i) {
            const QModelIndex entry = model->index(i, 0);
            QCOMPARE(model->data(entry, roleRole).toString(), QString("IP"));
            if (model->data(entry, mistakeRole).toBool())
                ++loggedMistakes;
        }
        const QVariantMap after = c.playVsSolutionStats();
        QCOMPARE(after.value("totalHands").toInt(), handsBefore + 3);
        QCOMPARE(after.value("totalMistakes").toInt(), mistakesBefore + loggedMistakes);

        // Home by the tab strip: the trainer card shows those counters.
        QVERIFY(h.click(h.item("tab0")));
        QCOMPARE(shell->property("navIndex").toInt(), 0);
        QTRY_VERIFY(h.item("handsStat") && h.item("handsStat")->isVisible());
        QCOMPARE(statValue(h, "handsStat"),
                 QString("%1 / %2").arg(after.value("todayHands").toInt()).arg(handsBefore + 3));
        QVERIFY(after.value("todayHands").toInt() >= 3);
        const auto accuracy = [](int hands, int mistakes) {
            return QString::number(qFloor(100.0 * (hands - mistakes) / hands + 0.5));
        };
        const int totalHands = handsBefore + 3;
        const int totalMistakes = mistakesBefore + loggedMistakes;
        QVERIFY(statValue(h, "accuracyStat").endsWith(" / " + accuracy(totalHands, totalMistakes)));
        QVERIFY(!statValue(h, "evLossStat").contains(QChar(0x2014)));

        h.saveScreenshot("journey-trainer.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(TrainerJourney)
#include "journey_trainer_uitest.moc"
