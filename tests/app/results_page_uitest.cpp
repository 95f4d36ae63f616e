// The results page in the real window with the real controller: a tiny river spot is solved and
// the page walks check, bet, call, showing the controller's figures; a hand is played against the
// solution and counted.
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

// A small spot on `board`; the street follows the board.
QVariantMap tinySpot(const QString &board, const QString &street, int iterations)
{
    QVariantMap spot;
    spot.insert("boardText", board);
    spot.insert("oopRangeText", "JJ,TT");
    spot.insert("ipRangeText", "KK,65s");
    spot.insert("startingPot", 100);
    spot.insert("effectiveStack", 100);
    spot.insert("startingStreet", street);
    spot.insert("maxIterations", iterations);
    spot.insert("targetExploitability", 0.0);
    spot.insert("threadCount", 2);
    for (const char *seat : {"oop", "ip"}) {
        for (const char *sizedStreet : {"Flop", "Turn", "River"}) {
            spot.insert(QString("%1%2BetSizesText").arg(seat, sizedStreet), "50");
            spot.insert(QString("%1%2RaiseSizesText").arg(seat, sizedStreet), "100");
        }
    }
    return spot;
}

// The path of the page's tree as (node, chosen action) pairs.
QList<QPair<int, int>> path(QQuickItem *page)
{
    QList<QPair<int, int>> rows;
    const QVariantList list = MainWindowHarness::call(page, "_rows").toList();
    for (const QVariant &entry : list) {
        const QVariantMap row = entry.toMap();
        rows.append({row.value("nodeIndex").toInt(), row.value("selectedActionIndex").toInt()});
    }
    return rows;
}

// Opens the play table of the results page and starts a hand by the role button `roleButton`
// ("playAsOopButton", ...): the solution's steps come after 50 ms and no choice is judged.
// Answers the trainer, or null.
QObject *startPlaying(MainWindowHarness &h, QQuickItem *page, const char *roleButton)
{
    if (!h.click(h.item("playModeButton")))
        return nullptr;
    QObject *trainer = page->property("trainer").value<QObject *>();
    if (!trainer)
        return nullptr;
    trainer->setProperty("playStepDelayMs", 50);
    trainer->setProperty("playStopOnSuboptimalAction", false);
    return h.click(h.item(roleButton)) ? trainer : nullptr;
}

// The trainer's prompt button that shows `text` among the buttons the prompt shows now, or null.
QQuickItem *promptButtonNamed(MainWindowHarness &h, const QString &text)
{
    QQuickItem *flow = h.item("playActionFlow");
    for (QQuickItem *child : flow ? flow->childItems() : QList<QQuickItem *>()) {
        if (child->objectName().startsWith("playAction") && child->isVisible() &&
            child->property("text").toString() == text)
            return child;
    }
    return nullptr;
}

// The trainer's prompt button of action `index` among the buttons the prompt shows now.
QQuickItem *promptButton(MainWindowHarness &h, int index)
{
    QQuickItem *flow = h.item("playActionFlow");
    if (!flow)
        return nullptr;
    for (QQuickItem *child : flow->childItems()) {
        if (child->objectName() == QString("playAction%1").arg(index))
            return child;
    }
    return nullptr;
}

// The hands Hand Details lists at the current node, each as its two cards joined ("TcJc").
QStringList listedHands(QQuickItem *page)
{
    QStringList hands;
    for (const QVariant &entry : page->property("visibleHandCombos").toList()) {
        const QVariantMap combo = entry.toMap();
        hands << combo.value("c1").toString() + combo.value("c2").toString();
    }
    return hands;
}

// The listed hands that hold a card of `board` (cards joined, "QsJh2h").
QStringList handsHoldingABoardCard(const QStringList &hands, const QString &board)
{
    QStringList holding;
    for (const QString &hand : hands)
        for (int i = 0; i + 1 < board.size(); i += 2)
            if (hand.left(2) == board.mid(i, 2) || hand.mid(2, 2) == board.mid(i, 2))
                holding << hand;
    return holding;
}

// Opens the card picker on the chance row `level` by its deal box; the picker, or null.
QObject *openPicker(MainWindowHarness &h, QQuickItem *page, int level)
{
    QObject *picker = page->findChild<QObject *>("chancePicker");
    if (!picker || !h.click(h.item(QString("treeLevel%1Deal").arg(level))) ||
        !QTest::qWaitFor([&] { return picker->property("opened").toBool(); }, 5000))
        return nullptr;
    return picker;
}

// Clicks `card` in the open picker and waits for it to close.
bool pickCard(MainWindowHarness &h, QObject *picker, const QString &card)
{
    QQuickItem *cell = h.item("chanceCard_" + card);
    if (!cell || cell->childItems().isEmpty() || !h.click(cell->childItems().first()))
        return false;
    return QTest::qWaitFor([&] { return !picker->property("visible").toBool(); }, 5000);
}

} // namespace

class ResultsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneResultsTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void walksCheckBetCallOfASolvedRiver()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c 2s", "river", 40));
        QVERIFY(page);
        QCOMPARE(page->property("treeBoardText").toString(), QString("KsQh7d4c2s"));

        auto &c = h.controller();
        const QVariantList rootActions = c.nodeActions(0);
        QVERIFY(rootActions.size() >= 2);
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        QCOMPARE(page->property("selectedPlayer").toString(), QString("IP"));
        QVERIFY(h.click(page_drivers::treeActionBox(h, 1, "Bet 50%")));
        QCOMPARE(page->property("selectedPlayer").toString(), QString("OOP"));
        QVERIFY(h.click(page_drivers::treeActionBox(h, 2, "Call")));

        // Call ends the hand at a showdown: the row keeps the choice and no row follows.
        const auto rows = path(page);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[2].second >= 0);
        const QVariantMap callChild = c.nodeMeta(
            c.nodeActions(rows[2].first).at(rows[2].second).toMap().value("childIndex").toInt());
        QCOMPARE(callChild.value("nodeType").toString(), QString("terminal"));
        QCOMPARE(page->property("currentNodeIndex").toInt(), rows[2].first);
        QCOMPARE(h.item("treeLevel2Action0")->property("action").toString(), QString("Call"));
        QVERIFY(!h.item("treeLevel2Action1"));

        const double halfPot = c.resultStartingPot() / 2.0;
        QCOMPARE(h.item("evOopCard")->property("value").toString(),
                 QString::number(c.resultEvOop() + halfPot, 'f', 3));
        QCOMPARE(h.item("evIpCard")->property("value").toString(),
                 QString::number(c.resultEvIp() + halfPot, 'f', 3));
        QCOMPARE(h.item("exploitabilityCard")->property("value").toString(),
                 QString::number(c.resultExploitability(), 'f', 4));
        h.saveScreenshot("results-river-walk.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // With every class of OOP's range locked to check at the root, its bets there are taken by
    // no combo: the action bar shows no equity and no EV for them, the check its figures.
    void anActionNobodyTakesShowsNoFigure()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c 2s", "river", 5));
        QVERIFY(page);
        auto &c = h.controller();
        for (const char *label : {"JJ", "TT"})
            c.setNodeLock(0, label, 0, 1.0);
        c.reSolveWithNodeLocks();
        QTRY_COMPARE_WITH_TIMEOUT(c.running(), false, 30000);
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(page->property("currentNodeIndex").toInt(), 0);

        QQuickItem *bar = h.item("actionFrequencyBar");
        const int actions = int(c.nodeActions(0).size());
        QVERIFY(actions >= 2);
        for (int a = 0; a < actions; ++a) {
            QQuickItem *block = MainWindowHarness::itemBelow(bar, QString("labelBlock_%1").arg(a));
            QVERIFY(block);
            for (const char *field : {"equity", "ev"}) {
                const QString text =
                    MainWindowHarness::itemBelow(block, field)->property("text").toString();
                QVERIFY2((text == QString("—")) == (a > 0),
                         qPrintable(QString("%1 of action %2: %3").arg(field).arg(a).arg(text)));
            }
        }
        h.saveScreenshot("results-untaken-actions.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // On Ks Qs 7d with ranges that treat hearts and clubs alike, the turn lists one card of each
    // rank for the two suits: a click on the other suit deals the listed card, and the board and
    // the tree show the card clicked.
    void dealsAClickedTurnCardThroughItsListedTwin()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page = page_drivers::solveAndOpenResults(h, tinySpot("Ks Qs 7d", "flop", 10));
        QVERIFY(page);
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        QVERIFY(h.click(page_drivers::treeActionBox(h, 1, "Check")));
        QVERIFY(h.click(h.item("treeLevel2Deal")));
        QQuickItem *twoOfHearts = h.item("chanceCard_2h");
        QQuickItem *twoOfClubs = h.item("chanceCard_2c");
        QVERIFY(twoOfHearts && twoOfClubs);
        const auto &actions = page->property("chancePickerIndexByCard").toMap();
        QCOMPARE(actions.contains("2h") + actions.contains("2c"), 1);
        const QString listed = actions.contains("2h") ? "2h" : "2c";
        const QString other = listed == "2h" ? "2c" : "2h";
        QVERIFY(h.click(h.item("chanceCard_" + other)->childItems().at(0)));
        QTRY_COMPARE(page->property("treeBoardText").toString(), "KsQs7d" + other);
        QCOMPARE(h.item("treeLevel2Deal")->property("action").toString(), other);
        QCOMPARE(path(page).size(), 4);
        h.saveScreenshot("results-turn-walk.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // On Qs Jh 2h clubs and diamonds play alike, and the turn lists one ten for both. After
    // check, check the user takes the other ten, then on the river the seven of the suit the tree
    // kept: the board, the tree's deal boxes and Hand Details show the user's cards, so no listed
    // hand holds a card of the board shown, while the ten and jack of the suit the tree kept are
    // listed. The same in the project saved and opened again.
    void showsEveryHandInTheSuitsOfTheCardsTaken()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QVariantMap spot = tinySpot("Qs Jh 2h", "flop", 4);
        spot.insert("oopRangeText", "JTs,T9s,77");
        spot.insert("ipRangeText", "KK,A7s,65s");
        QQuickItem *page = page_drivers::solveAndOpenResults(h, spot);
        QVERIFY(page);

        const auto walk = [&](const QString &shot) {
            QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
            QVERIFY(h.click(page_drivers::treeActionBox(h, 1, "Check")));
            QObject *picker = openPicker(h, page, 2);
            QVERIFY(picker);
            const QVariantMap tens = page->property("chancePickerIndexByCard").toMap();
            QCOMPARE(tens.contains("Tc") + tens.contains("Td"), 1);
            const QString kept = tens.contains("Tc") ? "c" : "d";   // the tree's suit
            const QString taken = kept == "c" ? "d" : "c";          // the user's ten's suit
            QVERIFY(pickCard(h, picker, "T" + taken));
            QString board = "QsJh2hT" + taken;
            QTRY_COMPARE(page->property("treeBoardText").toString(), board);
            QCOMPARE(h.item("treeLevel2Deal")->property("action").toString(), "T" + taken);
            QVERIFY(h.controller().nodeAnswersAvailable(
                page->property("currentNodeIndex").toInt()));
            QStringList hands = listedHands(page);
            QVERIFY(!hands.isEmpty());
            QCOMPARE(handsHoldingABoardCard(hands, board), QStringList());
            QVERIFY2(hands.contains("T" + kept + "J" + kept), qPrintable(hands.join(' ')));

            QVERIFY(h.click(page_drivers::treeActionBox(h, 3, "Check")));
            QVERIFY(h.click(page_drivers::treeActionBox(h, 4, "Check")));
            picker = openPicker(h, page, 5);
            QVERIFY(picker);
            QVERIFY(pickCard(h, picker, "7" + kept));
            board += "7" + kept;
            QTRY_COMPARE(page->property("treeBoardText").toString(), board);
            QCOMPARE(h.item("treeLevel5Deal")->property("action").toString(), "7" + kept);
            QCOMPARE(h.item("headerBoard")->property("boardText").toString(), board);
            hands = listedHands(page);
            QVERIFY(!hands.isEmpty());
            QCOMPARE(handsHoldingABoardCard(hands, board), QStringList());
            QVERIFY2(hands.contains("T" + kept + "J" + kept), qPrintable(hands.join(' ')));
            h.saveScreenshot(shot);
        };
        walk("results-suits-river.png");
        if (QTest::currentTestFailed())
            return;

        // Saved (with the answers of the nodes just shown) and opened again.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QUrl file = QUrl::fromLocalFile(dir.filePath("suits.tarvenaproj"));
        QQuickItem *home = h.item("homePage");
        MainWindowHarness::call(home, "_saveProjectNow", file);
        QVERIFY(QFileInfo::exists(file.toLocalFile()));
        MainWindowHarness::call(home, "_openProjectNow", file);
        QTRY_VERIFY(h.controller().statusText().startsWith("Loaded project"));
        QVERIFY(h.click(h.item("tab3")));
        walk("results-suits-reopened.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // A turn project saved without its seats' hands and opened again: the trainer deals both
    // seats from the hands the file stores at their first decisions, plays the turn, and stops
    // the hand at the river, whose answers the file does not hold, saying why; the hand is
    // neither logged nor counted.
    void aReopenedTurnProjectsTrainerDealsAndStopsWhereTheFileEnds()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c", "turn", 10));
        QVERIFY(page);
        auto &c = h.controller();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QUrl file = QUrl::fromLocalFile(dir.filePath("turn.tarvenaproj"));
        QQuickItem *home = h.item("homePage");
        MainWindowHarness::call(home, "_saveProjectNow", file);
        MainWindowHarness::call(home, "_openProjectNow", file);
        QTRY_VERIFY(c.statusText().startsWith("Loaded project"));
        QVERIFY(c.nodeSeatHandCombos(0, "OOP").isEmpty());
        QVERIFY(h.click(h.item("tab3")));
        const int handsBefore = c.playVsSolutionStats().value("totalHands").toInt();

        QObject *trainer = startPlaying(h, page, "playAsBothButton");
        QVERIFY(trainer);
        QStringList dealt;
        for (const char *card : {"oopCard1", "oopCard2", "ipCard1", "ipCard2"})
            dealt << trainer->property(card).toString();
        for (const QString &card : dealt)
            QVERIFY2(card.size() == 2, qPrintable(dealt.join(' ')));
        for (int step = 0; step < 2; ++step) {
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
            QVERIFY(h.click(promptButtonNamed(h, "Check")));
        }
        QTRY_VERIFY(trainer->property("playHandComplete").toBool());
        QCOMPARE(page->property("playBoardText").toString().size(), 10);
        QVERIFY(!trainer->property("playHaltText").toString().isEmpty());
        QVERIFY(h.item("playHaltNotice")->isVisible());
        QVERIFY(h.item("anotherHandButton")->isVisible());
        QCOMPARE(page->property("playHandLog").value<QObject *>()->property("count").toInt(), 0);
        QCOMPARE(c.playVsSolutionStats().value("totalHands").toInt(), handsBefore);
        h.saveScreenshot("results-reopened-trainer-stops.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // A lock on one class at the root, set through the page, then Re-solve: the solution plays
    // the locked mix for that class. A fresh solve of the spot starts without the lock.
    void reSolveAppliesALockAndAFreshSolveDropsIt()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        const QVariantMap spot = tinySpot("Ks Qh 7d 4c 2s", "river", 40);
        QQuickItem *page = page_drivers::solveAndOpenResults(h, spot);
        QVERIFY(page);
        auto &c = h.controller();
        const auto jjMix = [&] {
            return c.nodeHandStrategy(0).value("actionProbs").toMap().value("JJ").toList();
        };
        const QVariantList before = jjMix();
        const int n = before.size();
        QVERIFY(n >= 2);
        // Lock JJ onto the action it plays least, at 0.7.
        int locked = 0;
        for (int a = 1; a < n; ++a)
            if (before[a].toDouble() < before[locked].toDouble())
                locked = a;

        QVERIFY(h.click(h.item("nodeLockModeButton")));
        QVERIFY(page_drivers::clickScrolledTo(h, h.item(QString("nodeLockAction%1").arg(locked))));
        page->setProperty("nodeLockWeightText", "0.7");
        QVERIFY(page_drivers::clickScrolledTo(
            h, MainWindowHarness::itemBelow(h.item("strategyMatrix"), "cell_42"))); // JJ
        QCOMPARE(c.nodeLocks(0).size(), 1);
        h.saveScreenshot("results-lock-preview.png");
        QVERIFY(page_drivers::clickScrolledTo(h, h.item("reSolveButton")));
        // The results it replaces are not saved: the user agrees to discard them.
        QVERIFY(page_drivers::answerDiscardQuestion(h, "OK"));
        QVERIFY(c.running());
        QTRY_COMPARE_WITH_TIMEOUT(c.running(), false, 60000);
        QCOMPARE(c.statusText(), QString("Done"));

        const QVariantList after = jjMix();
        QCOMPARE(after.size(), n);
        for (int a = 0; a < n; ++a) {
            const double want = a == locked ? 0.7 : 0.3 / (n - 1);
            QVERIFY2(std::abs(after[a].toDouble() - want) < 1e-4,
                     qPrintable(QString("action %1: %2").arg(a).arg(after[a].toDouble())));
        }
        QCOMPARE(c.nodeLocks(0).size(), 1);

        // A fresh solve (F5) forgets the lock and solves JJ freely again.
        h.pressKey(Qt::Key_F5);
        QVERIFY(page_drivers::answerDiscardQuestion(h, "OK"));
        QTRY_COMPARE_WITH_TIMEOUT(c.running(), false, 60000);
        QCOMPARE(c.statusText(), QString("Done"));
        QVERIFY(c.nodeLocks(0).isEmpty());
        QCOMPARE(jjMix(), before);
    }

    // On a turn spot played as both seats, a click on the river card of the table opens the card
    // picker: no card a player holds can be dealt there, a click on one does nothing, and a free
    // card is dealt.
    void thePlayTablesPickerDealsNoHeldCard()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c", "turn", 10));
        QVERIFY(page);
        QObject *trainer = startPlaying(h, page, "playAsBothButton");
        QVERIFY(trainer);
        // Check, check: the river is dealt and the hand goes on.
        for (int step = 0; step < 2; ++step) {
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
            QVERIFY(h.click(promptButton(h, 0)));
        }
        QTRY_COMPARE(page->property("playBoardText").toString().size(), 10);
        QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
        const QString board = page->property("playBoardText").toString();

        QObject *picker = page->findChild<QObject *>("chancePicker");
        QVERIFY(picker);
        QVERIFY(h.click(MainWindowHarness::itemBelow(h.item("playBoardDisplay"), "boardCard4")));
        QTRY_VERIFY(picker->property("opened").toBool());
        const auto cardFace = [&h](const QString &card) {
            QQuickItem *cell = h.item("chanceCard_" + card);
            return cell && !cell->childItems().isEmpty() ? cell->childItems().first() : nullptr;
        };
        QStringList held;
        for (const char *name : {"oopCard1", "oopCard2", "ipCard1", "ipCard2"})
            held << trainer->property(name).toString();
        for (const QString &card : held + QStringList{"Ks", "Qh", "7d", "4c"}) {
            QVERIFY2(cardFace(card), qPrintable(card));
            QVERIFY2(cardFace(card)->property("disabled").toBool(), qPrintable(card));
        }
        // The held card of the topmost row: the picker may show the lower rows only by scrolling.
        QString top = held.first();
        for (const QString &card : held)
            if (cardFace(card)->mapToScene(QPointF()).y() <
                cardFace(top)->mapToScene(QPointF()).y())
                top = card;
        QVERIFY(h.click(cardFace(top)));
        QVERIFY(picker->property("opened").toBool());
        QCOMPARE(page->property("playBoardText").toString(), board);
        h.saveScreenshot("results-play-picker.png");

        QString free;
        for (const QString suit : {"s", "h", "d", "c"})
            for (const QString rank :
                 {"A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"})
                if (free.isEmpty() && cardFace(rank + suit) &&
                    !cardFace(rank + suit)->property("disabled").toBool() &&
                    rank + suit != board.right(2))
                    free = rank + suit;
        QVERIFY(!free.isEmpty());
        QVERIFY(h.click(cardFace(free)));
        QTRY_COMPARE(page->property("playBoardText").toString(), board.left(8) + free);
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // On a turn spot played as OOP, the river card of the table opens the picker: it greys out
    // the board and OOP's own cards but not IP's face-down cards. Picking one of IP's cards
    // deals it as the river and gives IP another hand from its range there, still face down.
    // The hand, checked and called to its end, is listed in the hand details from the turn on.
    void thePlayTablesPickerKeepsTheOpponentsCardsHidden()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c", "turn", 10));
        QVERIFY(page);
        auto &c = h.controller();
        QObject *trainer = startPlaying(h, page, "playAsOopButton");
        QVERIFY(trainer);

        // OOP checks, or calls a bet, until OOP is to act on the river.
        const auto checkOrCall = [&] {
            QQuickItem *button = promptButtonNamed(h, "Check");
            return h.click(button ? button : promptButtonNamed(h, "Call"));
        };
        for (int step = 0; step < 6; ++step) {
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
            if (page->property("playBoardText").toString().size() == 10)
                break;
            QVERIFY(checkOrCall());
        }
        const QString board = page->property("playBoardText").toString();
        QCOMPARE(board.size(), 10);
        QVERIFY(!trainer->property("playHandComplete").toBool());
        const QStringList mine{trainer->property("oopCard1").toString(),
                               trainer->property("oopCard2").toString()};
        const QStringList theirs{trainer->property("ipCard1").toString(),
                                 trainer->property("ipCard2").toString()};

        QObject *picker = page->findChild<QObject *>("chancePicker");
        QVERIFY(picker);
        QVERIFY(h.click(MainWindowHarness::itemBelow(h.item("playBoardDisplay"), "boardCard4")));
        QTRY_VERIFY(picker->property("opened").toBool());
        const auto cardFace = [&h](const QString &card) {
            QQuickItem *cell = h.item("chanceCard_" + card);
            return cell && !cell->childItems().isEmpty() ? cell->childItems().first() : nullptr;
        };
        for (const QString &card : mine + QStringList{"Ks", "Qh", "7d", "4c"}) {
            QVERIFY2(cardFace(card), qPrintable(card));
            QVERIFY2(cardFace(card)->property("disabled").toBool(), qPrintable(card));
        }
        for (const QString &card : theirs)
            QVERIFY2(!cardFace(card)->property("disabled").toBool(), qPrintable(card));
        h.saveScreenshot("results-play-picker-hidden.png");

        // IP's card of the topmost row: the picker may show the lower rows only by scrolling.
        const QString picked = cardFace(theirs[0])->mapToScene(QPointF()).y() <=
                                       cardFace(theirs[1])->mapToScene(QPointF()).y()
                                   ? theirs[0]
                                   : theirs[1];
        QVERIFY(h.click(cardFace(picked)));
        QTRY_VERIFY(!picker->property("visible").toBool());
        QTRY_COMPARE(page->property("playBoardText").toString(), board.left(8) + picked);
        const QStringList dealt{trainer->property("ipCard1").toString(),
                                trainer->property("ipCard2").toString()};
        QCOMPARE(QStringList({trainer->property("oopCard1").toString(),
                              trainer->property("oopCard2").toString()}),
                 mine);
        const QString newBoard = board.left(8) + picked;
        for (const QString &card : dealt) {
            QCOMPARE(card.size(), 2);
            QVERIFY2(!newBoard.contains(card) && !mine.contains(card), qPrintable(card));
        }
        // The new hand is one of IP's hands at the node after the river card.
        const int node = page->property("currentNodeIndex").toInt();
        bool inRange = false;
        for (const QVariant &entry : c.nodeSeatHandCombos(node, "IP")) {
            const QVariantMap row = entry.toMap();
            const QStringList cards{row.value("c1").toString(), row.value("c2").toString()};
            if (row.value("weight").toDouble() > 0 && cards.contains(dealt[0]) &&
                cards.contains(dealt[1]))
                inRange = true;
        }
        QVERIFY2(inRange, qPrintable(dealt.join(' ')));
        for (const char *seatCard : {"seatIPCard0", "seatIPCard1"})
            QVERIFY(h.item(seatCard)->property("faceDown").toBool());
        h.saveScreenshot("results-play-picker-redealt.png");

        // Played to its end: the hand details start at the turn.
        for (int step = 0; step < 10 && !trainer->property("playHandComplete").toBool(); ++step) {
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool() ||
                        trainer->property("playHandComplete").toBool());
            if (trainer->property("playAwaitingUserAction").toBool())
                QVERIFY(checkOrCall());
        }
        QTRY_VERIFY(trainer->property("playHandComplete").toBool());
        const QVariantMap details = trainer->property("playSelectedDetails").toMap();
        QVERIFY(details.value("flopActions").toList().isEmpty());
        const QVariantList turn = details.value("turnActions").toList();
        QVERIFY(!turn.isEmpty());
        QCOMPARE(turn.first().toString(), QString("OOP: Check"));
        QVERIFY(!details.value("riverActions").toList().isEmpty());
        QTRY_VERIFY(h.item("handDetailsPanel")->isVisible());
        QVERIFY(h.item("detailsFlop")->property("steps").toList().isEmpty());
        QCOMPARE(h.item("detailsTurn")->property("steps").toList(), turn);
        h.saveScreenshot("results-turn-hand-details.png");
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // Play against the solution as both seats, choices unjudged: the first listed action at every
    // decision plays the hand to a terminal node, which is logged and adds one hand to the stored
    // counters.
    void playsAHandToTheEndAndCountsIt()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QQuickItem *page =
            page_drivers::solveAndOpenResults(h, tinySpot("Ks Qh 7d 4c 2s", "river", 40));
        QVERIFY(page);
        auto &c = h.controller();
        const int handsBefore = c.playVsSolutionStats().value("totalHands").toInt();

        QObject *trainer = startPlaying(h, page, "playAsBothButton");
        QVERIFY(trainer);
        QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
        QCOMPARE(page->property("playBoardText").toString(), QString("KsQh7d4c2s"));
        for (const char *card : {"oopCard1", "oopCard2", "ipCard1", "ipCard2"})
            QCOMPARE(trainer->property(card).toString().size(), 2);
        h.saveScreenshot("results-play-table.png");

        for (int step = 0; step < 20 && !trainer->property("playHandComplete").toBool(); ++step) {
            QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool() ||
                        trainer->property("playHandComplete").toBool());
            if (trainer->property("playAwaitingUserAction").toBool())
                QVERIFY(h.click(promptButton(h, 0)));
        }
        QTRY_VERIFY(trainer->property("playHandComplete").toBool());
        QCOMPARE(page->property("playHandLog").value<QObject *>()->property("count").toInt(), 1);
        QCOMPARE(trainer->property("playLastEndReason").toString(), QString("terminal"));
        QCOMPARE(c.playVsSolutionStats().value("totalHands").toInt(), handsBefore + 1);
        QCOMPARE(c.playVsSolutionStats().value("totalMistakes").toInt(), 0);
        QTRY_VERIFY(h.item("handDetailsPanel")->isVisible());
        const QString winner =
            trainer->property("playSelectedDetails").toMap().value("winner").toString();
        QVERIFY2(winner == "OOP" || winner == "IP" || winner == "TIE", qPrintable(winner));
        h.saveScreenshot("results-hand-log.png");

        // The next hand starts from the root again; leaving play mode keeps the log.
        QVERIFY(h.click(h.item("anotherHandButton")));
        QTRY_VERIFY(trainer->property("playAwaitingUserAction").toBool());
        QCOMPARE(page->property("currentNodeIndex").toInt(), 0);
        QVERIFY(h.click(h.item("playModeButton")));
        QCOMPARE(page->property("playHandLog").value<QObject *>()->property("count").toInt(), 1);
        QCOMPARE(c.playVsSolutionStats().value("totalHands").toInt(), handsBefore + 1);
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }

    // The strategy view of a solved river after a check, IP to act, with one bucket selected: the
    // matrix shows only the classes of the combos that carry it, and Hand Details lists only those
    // combos.
    void selectsABucketOfASolvedRiver()
    {
        MainWindowHarness h;
        QVERIFY2(h.load(), qPrintable(h.loadError()));
        QVariantMap spot = tinySpot("Ks Qh 7d 4c 2s", "river", 40);
        spot.insert("oopRangeText", "AA,JJ,TT,AKs,AKo,KQs,QJs,98s,65s");
        spot.insert("ipRangeText", "KK,QQ,77,AQs,KJs,T9s,A5s,43s");
        QQuickItem *page = page_drivers::solveAndOpenResults(h, spot);
        QVERIFY(page);
        QVERIFY(h.click(page_drivers::treeActionBox(h, 0, "Check")));
        const QVariantList all = page->property("currentHandCombos").toList();
        const QVariantList buckets = page->property("currentHandBuckets").toList();
        QVERIFY(!all.isEmpty());
        QVERIFY(buckets.size() >= 2);

        const QString name = buckets.at(1).toMap().value("name").toString();
        QVERIFY(h.click(MainWindowHarness::itemBelow(page, "bucketRow1")));
        QCOMPARE(page->property("selectedBucket").toString(), name);
        const QVariantList shown = page->property("visibleHandCombos").toList();
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() < all.size());
        QSet<QString> classes;
        for (const QVariant &entry : shown) {
            const QVariantMap combo = entry.toMap();
            QVERIFY(combo.value("buckets").toStringList().contains(name));
            classes.insert(MainWindowHarness::call(page, "_handClassFromCards", combo.value("c1"),
                                                   combo.value("c2"))
                               .toString());
        }
        const QStringList drawn = page->property("handWeights").toMap().keys();
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()), classes);
        h.saveScreenshot("results-strategy-bucket.png");

        // 43s pairs the 4, a board rank below the second: its own bucket, listed last after
        // "air", and the filter finds exactly its combos.
        const int last = int(buckets.size()) - 1;
        QCOMPARE(buckets.at(last).toMap().value("name").toString(), QString("pair"));
        QCOMPARE(buckets.at(last - 1).toMap().value("name").toString(), QString("air"));
        QQuickItem *pairRow = MainWindowHarness::itemBelow(page, QString("bucketRow%1").arg(last));
        QCOMPARE(MainWindowHarness::itemBelow(pairRow, "bucketName")->property("text").toString(),
                 QString("pair"));
        QVERIFY(page_drivers::clickScrolledTo(h, pairRow));
        QCOMPARE(page->property("selectedBucket").toString(), QString("pair"));
        QSet<QString> pairClasses;
        for (const QVariant &entry : page->property("visibleHandCombos").toList()) {
            const QVariantMap combo = entry.toMap();
            pairClasses.insert(MainWindowHarness::call(page, "_handClassFromCards",
                                                       combo.value("c1"), combo.value("c2"))
                                   .toString());
        }
        QCOMPARE(pairClasses, QSet<QString>{"43s"});
        QVERIFY2(h.qmlWarnings().isEmpty(), qPrintable(h.qmlWarnings().join('\n')));
    }
};

QTEST_MAIN(ResultsPageTest)
#include "results_page_uitest.moc"
