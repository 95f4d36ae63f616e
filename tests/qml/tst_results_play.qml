import QtQuick
import QtTest
import Tarvena
import "fakes"
import "qrc:/Tarvena/qml/pages/ResultsTrainer.js" as Trainer

// The results page's trainer on a hand-made tree, every random draw scripted: hands for each
// role, the opponent following its hand's strategy, public cards from the deck, the mistake test,
// drills, the table and the hand log with its details.
TestCase {
    id: testCase
    name: "ResultsPlay"
    width: 1500
    height: 900
    visible: true
    when: windowShown

    // The flop AhKhQd (spades and clubs absent, so interchangeable):
    //   0 OOP: Check -> 1, Bet 50% -> 2
    //   1 IP: Check -> 3 (turn), Bet 50% -> 4
    //   2 IP facing a bet: Fold -> 5 (terminal), Call -> 6 (turn)
    //   3 turn: 7s (stands for 7s and 7c) -> 8, 7h -> 9, 7d -> 10, 2s (for 2s and 2c) -> 11
    //   4 OOP facing a bet: Fold -> 5, Call -> 3
    //   6 turn after bet and call: 7s -> 8
    //   8 OOP: Check -> 12 (river), Bet 50% -> 13;  9, 10, 11 OOP: Check -> 12
    //   12 river (after 7s only clubs are absent: every card listed): 2c -> 13, 2h -> 13
    //   13 IP: Check -> 14 (showdown), Bet 50% -> 15 (terminal)
    readonly property var fixtureMeta: ({
        0: decision("OOP", 100, 0, 0), 1: decision("IP", 100, 0, 0),
        2: decision("IP", 150, 50, 0), 3: chance("turn", 100), 4: decision("OOP", 150, 0, 50),
        5: terminal(150, 50, 0), 6: chance("turn", 200), 7: terminal(0, 0, 0),
        8: decision("OOP", 100, 50, 50), 9: decision("OOP", 100, 50, 50),
        10: decision("OOP", 100, 50, 50), 11: decision("OOP", 100, 50, 50),
        12: chance("river", 100), 13: decision("IP", 100, 50, 50), 14: terminal(100, 50, 50),
        15: terminal(150, 50, 100)
    })
    readonly property var fixtureActions: ({
        0: [act("Check", "check", 0.6, 1), act("Bet 50%", "bet 50%", 0.4, 2)],
        1: [act("Check", "check", 0.7, 3), act("Bet 50%", "bet 50%", 0.3, 4)],
        2: [act("Fold", "fold", 0.2, 5), act("Call", "call", 0.8, 6)],
        3: [card("7s", 8), card("7h", 9), card("7d", 10), card("2s", 11)],
        4: [act("Fold", "fold", 0.5, 5), act("Call", "call", 0.5, 3)],
        6: [card("7s", 8)],
        8: [act("Check", "check", 0.5, 12), act("Bet 50%", "bet 50%", 0.5, 13)],
        9: [act("Check", "check", 1.0, 12)], 10: [act("Check", "check", 1.0, 12)],
        11: [act("Check", "check", 1.0, 12)],
        12: [card("2c", 13), card("2h", 13)],
        13: [act("Check", "check", 0.5, 14), act("Bet 50%", "bet 50%", 0.5, 15)]
    })
    // Starting ranges: OOP Js Td (weight 1) and Ts Tc (0.25), As Ah blocked by the board; IP
    // 8s 8c and 6h 5h.
    readonly property var fixtureSeats: ({
        0: { "OOP": [combo("Js", "Td", 1), combo("Ts", "Tc", 0.25), combo("As", "Ah", 1)],
             "IP": [combo("8s", "8c", 1), combo("6h", "5h", 1)] }
    })

    function decision(player, pot, investedOop, investedIp) {
        return { "nodeType": "decision", "chanceDeal": "", "player": player, "pot": pot,
                 "effectiveStack": 200, "investedOop": investedOop, "investedIp": investedIp }
    }

    function chance(deal, pot) {
        return { "nodeType": "chance", "chanceDeal": deal, "player": "", "pot": pot,
                 "effectiveStack": 200, "investedOop": pot / 2, "investedIp": pot / 2 }
    }

    function terminal(pot, investedOop, investedIp) {
        return { "nodeType": "terminal", "chanceDeal": "", "player": "", "pot": pot,
                 "effectiveStack": 200, "investedOop": investedOop, "investedIp": investedIp }
    }

    function act(name, type, frequency, child) {
        return { "name": name, "actionType": type, "frequency": frequency, "childIndex": child }
    }

    function card(name, child) {
        return { "name": name, "actionType": "chance", "frequency": 0.25, "childIndex": child }
    }

    function combo(c1, c2, weight) {
        return { "c1": c1, "c2": c2, "weight": weight }
    }

    // A hand-combos row of the acting seat.
    function row(c1, c2, actionEvs, actionProbs) {
        return { "c1": c1, "c2": c2, "weight": 1, "actionEvs": actionEvs,
                 "actionProbs": actionProbs === undefined ? [] : actionProbs }
    }

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: pageComponent
        ResultsPage {
            width: 1500
            height: 900
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    // A page over the fixture in play mode; `draws` are the uniform numbers the trainer draws,
    // in order (0.5 once they are used up; `s.drawsLeft()` tells how many are left).
    function makePage(draws, solved) {
        const fake = createTemporaryObject(fakeComponent, testCase)
        if (solved !== false) {
            fake.resultIterations = 40
            fake.cannedTreeNodeCount = 16
            fake.cannedNodeMeta = fixtureMeta
            fake.cannedNodeActions = fixtureActions
            fake.cannedSeatHandCombos = fixtureSeats
        }
        const theme = createTemporaryObject(themeComponent, testCase)
        const page = createTemporaryObject(pageComponent, testCase,
                                           { controller: fake, theme: theme, boardText: "Ah Kh Qd" })
        verify(page !== null)
        const s = page.trainer
        s.playStepDelayMs = 0
        s.drillNextDelayMs = 5
        s.drillFeedbackMs = 10
        const queue = (draws || []).slice()
        s.random = () => queue.length > 0 ? queue.shift() : 0.5
        page.playMode = true
        return { page: page, fake: fake, s: s, drawsLeft: () => queue.length }
    }

    function rows(page) {
        const out = []
        for (let k = 0; k < page.treeLevels.count; ++k) {
            const r = page.treeLevels.get(k)
            out.push([r.nodeIndex, r.selectedActionIndex])
        }
        return out
    }

    function item(page, name) {
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    // The prompt's button of action `index` among the buttons it shows now (a button of the
    // previous node may still wait for its deletion).
    function promptButton(page, index) {
        const flow = item(page, "playActionFlow")
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].objectName === "playAction" + index)
                return flow.children[i]
        }
        return null
    }

    // Clicks the prompt's button of action `index` once the prompt waits.
    function choose(page, index) {
        tryCompare(page.trainer, "playAwaitingUserAction", true)
        tryVerify(() => promptButton(page, index) !== null)
        mouseClick(promptButton(page, index))
    }

    function faces(page, seat) {
        return [0, 1].map(i => {
            const c = item(page, "seat" + seat + "Card" + i)
            return c.faceDown ? "down" : c.rank + c.suit
        })
    }

    function test_rolesDealBothSeatsAndWaitForTheUsersSeat_data() {
        return [
            { tag: "OOP", role: "OOP", node: 0, oop: ["Js", "Td"], ip: ["down", "down"],
              bubble: "" },
            { tag: "IP: OOP's check is drawn at once", role: "IP", node: 1,
              oop: ["down", "down"], ip: ["8s", "8c"], bubble: "Check" },
            { tag: "both", role: "BOTH", node: 0, oop: ["Js", "Td"], ip: ["8s", "8c"],
              bubble: "" },
        ]
    }

    function test_rolesDealBothSeatsAndWaitForTheUsersSeat(data) {
        // Draws: OOP's hand, IP's hand, then OOP's action where it is drawn.
        const { page, s, drawsLeft } = makePage([0, 0, 0])
        compare(item(page, "playRoleText").text, "Choose a role to start")
        verify(item(page, "playAsOopButton").visible)
        // The table takes its place (in its scroll area) before it takes clicks.
        tryVerify(() => item(page, "tableStageScroll").height > 0)
        mouseClick(item(page, data.role === "OOP" ? "playAsOopButton" : data.role === "IP"
                                                     ? "playAsIpButton" : "playAsBothButton"))
        compare([s.oopCard1, s.oopCard2, s.ipCard1, s.ipCard2], ["Js", "Td", "8s", "8c"])
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.playNode, data.node)
        compare(page.currentNodeIndex, data.node)
        compare(item(page, "playRoleText").text,
                "Role: " + (data.role === "BOTH" ? "both" : data.role))
        verify(!item(page, "playAsOopButton").visible)
        compare(faces(page, "OOP"), data.oop)
        compare(faces(page, "IP"), data.ip)
        compare(item(page, "oppActionBubble").visible, data.bubble !== "")
        if (data.bubble !== "")
            compare(item(page, "oppActionBubble").text, data.bubble)
        compare(drawsLeft(), data.role === "IP" ? 0 : 1)
        // The prompt stands beside the acting seat and offers the node's actions.
        const group = item(page, data.node === 0 ? "oopSeatGroup" : "ipSeatGroup")
        const prompt = item(page, "playActionPrompt")
        verify(prompt.visible)
        // Beside IP's seat the prompt also keeps clear of the dealer button.
        const dealer = item(page, "dealerButton")
        compare(prompt.x, data.node === 0 ? group.x + group.width + 14
                                          : Math.max(group.x + group.width,
                                                     dealer.x + dealer.width) + 14)
        compare(promptButton(page, 0).text, "Check")
        compare(promptButton(page, 1).text, "Bet 50%")
    }

    // Weights 1 and 0.25: u below 0.8 deals Js Td, above it Ts Tc; As Ah is never dealt.
    function test_dealsFollowTheStartingRangeWeights_data() {
        return [
            { tag: "u 0", u: 0, oop: "JsTd" }, { tag: "u 0.79", u: 0.79, oop: "JsTd" },
            { tag: "u 0.81", u: 0.81, oop: "TsTc" }, { tag: "u 0.999", u: 0.999, oop: "TsTc" },
        ]
    }

    function test_dealsFollowTheStartingRangeWeights(data) {
        const { s } = makePage([data.u, 0])
        s.startPlaySession("BOTH")
        compare(s.oopCard1 + s.oopCard2, data.oop)
    }

    // IP acts at node 1 (after OOP's check): with a row for its hand it plays the row's mix,
    // otherwise the node's frequencies (Check 0.7, Bet 0.3).
    function test_opponentFollowsItsOwnHandsRow_data() {
        return [
            { tag: "row says bet", rows: [row("8c", "8s", [0, 0], [0, 1])], u: 0.1,
              want: "Bet 50%" },
            { tag: "row says check", rows: [row("8s", "8c", [0, 0], [1, 0])], u: 0.9,
              want: "Check" },
            { tag: "another hand's row only", rows: [row("6h", "5h", [0, 0], [0, 1])], u: 0.1,
              want: "Check" },
            { tag: "no row, frequencies", rows: [], u: 0.8, want: "Bet 50%" },
            { tag: "row without a mix", rows: [row("8s", "8c", [0, 0], [0, 0])], u: 0.1,
              want: "Check" },
        ]
    }

    function test_opponentFollowsItsOwnHandsRow(data) {
        const { page, fake, s, drawsLeft } = makePage([0, 0, data.u])
        fake.cannedNodeHandCombos = { 1: data.rows }
        s.startPlaySession("OOP")
        choose(page, 0) // Check
        tryCompare(s, "playLastActionText", data.want)
        compare(s.playLastActionActor, "IP")
        compare(s.playActionLine.indexOf("OOP: Check → IP: " + data.want), 0)
        compare(drawsLeft(), 0)
    }

    // With Js Td and 8s 8c dealt, the turn is drawn from the real deck among the cards that
    // reach a listed card: 7s, 2s, 7h, 7d, 7c (dealt as 7s), 2c (dealt as 2s).
    function test_publicCardsComeFromTheDeckThroughTheListedCards_data() {
        return [
            { tag: "7s", u: 0.0, shown: "7s", node: 8 },
            { tag: "2s", u: 0.2, shown: "2s", node: 11 },
            { tag: "7h", u: 0.34, shown: "7h", node: 9 },
            { tag: "7d", u: 0.5, shown: "7d", node: 10 },
            { tag: "7c shown, 7s taken", u: 0.7, shown: "7c", node: 8 },
            { tag: "2c shown, 2s taken", u: 0.99, shown: "2c", node: 11 },
        ]
    }

    function test_publicCardsComeFromTheDeckThroughTheListedCards(data) {
        const { page, s } = makePage([0, 0, data.u])
        s.startPlaySession("BOTH")
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", data.node)
        compare(s.playBoardText, "AhKhQd" + data.shown)
        compare(page.treeBoardText, "AhKhQd" + data.shown)
        compare(page.chanceCardDisplayOverrideByNode["3"], data.shown)
        wait(0)
        compare(findChild(page, "treeLevel2Deal").action, data.shown, "the tree names it too")
        compare(s.playActionLine, "OOP: Check → IP: Check → Chance: " + data.shown)
        compare(rows(page).length, 4)
    }

    // Hole cards and board cards are never dealt, whatever the draw.
    function test_blockedCardsAreNeverDealt() {
        const { page, fake, s } = makePage([])
        fake.cannedSeatHandCombos = { 0: { "OOP": [combo("7s", "7c", 1)],
                                           "IP": [combo("2s", "7h", 1)] } }
        const seen = {}
        for (let k = 0; k < 10; ++k) {
            const queue = [0, 0, k / 10]
            s.random = () => queue.length > 0 ? queue.shift() : 0.5
            if (k === 0)
                s.startPlaySession("BOTH")
            else
                s._resetToRootAndRestartHand()
            choose(page, 0)
            choose(page, 0)
            tryVerify(() => s.playBoardText.length === 8)
            seen[s.playBoardText.substr(6, 2)] = true
        }
        compare(Object.keys(seen).sort(), ["2c", "7d"])
    }

    // After a turn dealt as 7c for the listed 7s, spades and clubs trade places in the tree: the
    // river 2s is the listed 2c, and OOP's Js Td is looked up as Jc Td.
    function test_handsAreLookedUpInTheTreesSuitsAfterASwappedCard() {
        const { page, fake, s, drawsLeft } = makePage([0, 0, 0.7, 0])
        fake.cannedNodeHandCombos = { 8: [row("Jc", "Td", [1, 5])] }
        s.startPlaySession("BOTH")
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 8)
        compare(s.playBoardText, "AhKhQd7c")
        const pocketCalls = fake.callCount("nodePocketActionEvs")
        const info = s._suboptimalEvInfoAtNode(8, "OOP", 0)
        compare([info.ok, info.bestIndex, info.evLoss], [true, 1, 4])
        compare(fake.callCount("nodePocketActionEvs"), pocketCalls)
        choose(page, 0) // Check: a mistake, the hand ends
        compare(s.playHandComplete, true)
        compare(s.playHandLog.get(0).correctAction, "Bet 50%")

        // Another hand with the same cards, checked through to the river.
        fake.cannedNodeHandCombos = {}
        const queue = [0, 0, 0.7, 0]
        s.random = () => queue.length > 0 ? queue.shift() : 0.5
        mouseClick(item(page, "anotherHandButton"))
        choose(page, 0)
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 13)
        compare(s.playBoardText, "AhKhQd7c2s")
        compare(rows(page).map(r => r[0]), [0, 1, 3, 8, 12, 13])
        compare(page.treeLevels.get(4).selectedActionIndex, 0, "the river deals the listed 2c")
    }

    // A reopened project that stored no seat's hands at the root deals from the hands it stores
    // at each seat's first decision (OOP at the root, IP after OOP's check), by their weight.
    function test_dealsFromTheStoredHandsOfTheFirstDecisions() {
        const { page, fake, s } = makePage([0.81, 0.6])
        fake.cannedSeatHandCombos = {}
        fake.cannedNodeHandCombos = {
            0: [row("Js", "Td", [1, 2]), Object.assign(row("Ts", "Tc", [1, 2]), { "weight": 0.25 }),
                Object.assign(row("As", "Ah", [1, 2]), { "weight": 1 })],
            1: [row("8s", "8c", [1, 2]), row("6h", "5h", [1, 2])]
        }
        s.startPlaySession("BOTH")
        compare([s.oopCard1 + s.oopCard2, s.ipCard1 + s.ipCard2], ["TsTc", "6h5h"])
        compare(s.playHaltText, "")
        tryCompare(s, "playAwaitingUserAction", true)
    }

    // A hand that cannot be dealt is not played: the table says why, nothing is logged or
    // counted, and "Another hand" tries again.
    function test_aHandThatCannotBeDealtIsNotPlayed_data() {
        return [
            { tag: "no hands stored", seats: {}, want: "This project does not hold the players' "
              + "hands here: re-solve to play this spot." },
            { tag: "every hand blocked", seats: { 0: { "OOP": [combo("As", "Ah", 1)],
                                                     "IP": [combo("8s", "8c", 1)] } },
              want: "No hand of OOP's range can be dealt here: the cards already out block them "
              + "all." },
        ]
    }

    function test_aHandThatCannotBeDealtIsNotPlayed(data) {
        const { page, fake, s } = makePage([])
        fake.cannedSeatHandCombos = data.seats
        fake.cannedNodeHandCombos = {}
        s.startPlaySession("OOP")
        compare(s.playHaltText, data.want)
        compare([s.playHandComplete, s.playAwaitingUserAction], [true, false])
        wait(20)
        compare(s.playHandLog.count, 0)
        compare(fake.recordedTrainerHands.length, 0)
        compare(item(page, "playHaltNotice").visible, true)
        compare(item(page, "playHaltNotice").text, data.want)
        verify(item(page, "anotherHandButton").visible)
        verify(!item(page, "drillButton").visible)
        mouseClick(item(page, "anotherHandButton"))
        compare(s.playHaltText, data.want)
        compare(s.playHandLog.count, 0)
    }

    // Played into a decision whose answers the project does not store (the river of a reopened
    // turn project, say), the hand stops there, whoever is to act: it is neither judged, logged
    // nor counted, and the table says why. The next hand starts as usual.
    function test_aSpotTheProjectDoesNotStoreStopsTheHandUncounted_data() {
        return [
            { tag: "the user's decision", role: "BOTH", choices: 2 },
            { tag: "the opponent's decision", role: "IP", choices: 1 },
        ]
    }

    function test_aSpotTheProjectDoesNotStoreStopsTheHandUncounted(data) {
        // Draws: both hands, OOP's check where drawn, the turn 7s.
        const { page, fake, s } = makePage(data.role === "IP" ? [0, 0, 0.1, 0] : [0, 0, 0])
        fake.cannedUnavailableNodes = [8]
        s.startPlaySession(data.role)
        for (let i = 0; i < data.choices; ++i)
            choose(page, 0) // Check
        tryCompare(s, "playHandComplete", true)
        compare(s.playNodeIndex, 8)
        compare(s.playHaltText, "This project does not store this spot: re-solve to play on "
                + "from here. The hand is not counted.")
        compare(s.playAwaitingUserAction, false)
        wait(20)
        compare(s.playHandLog.count, 0)
        compare(fake.recordedTrainerHands.length, 0)
        verify(item(page, "playHaltNotice").visible)
        verify(!item(page, "playActionPrompt").visible)
        // A drill cannot start there either.
        s.startDrillSpot()
        compare(s.playDrillMode, false)

        mouseClick(item(page, "anotherHandButton"))
        compare(s.playHaltText, "")
        verify(!item(page, "playHaltNotice").visible)
        compare(s.playHandComplete, false)
        tryCompare(s, "playAwaitingUserAction", true)
    }

    // The mistake test: tolerance max(1e-6, 1% of the larger EV magnitude); the best action is
    // the lowest index among equal EVs.
    function test_mistakeTable_data() {
        return [
            { tag: "loss 0.2 of 10", evs: [10, 9.8], pick: 1, mistake: true, best: 0 },
            { tag: "loss 0.015 within 0.02", evs: [2.0, 1.985], pick: 1, mistake: false },
            { tag: "loss within the absolute tolerance", evs: [0, -0.0000005], pick: 1,
              mistake: false },
            { tag: "loss 0.01 from 0", evs: [0, -0.01], pick: 1, mistake: true, best: 0 },
            { tag: "tie, the later action", evs: [5, 5], pick: 1, mistake: false },
            { tag: "tie, the earlier action", evs: [5, 5], pick: 0, mistake: false },
            { tag: "better action later", evs: [-3, 4], pick: 0, mistake: true, best: 1 },
            { tag: "chosen EV missing", evs: [10, NaN], pick: 1, mistake: false },
        ]
    }

    function test_mistakeTable(data) {
        const { page, fake, s } = makePage([0, 0])
        fake.cannedNodeHandCombos = { 0: [row("Td", "Js", data.evs)] }
        s.startPlaySession("OOP")
        choose(page, data.pick)
        const names = ["Check", "Bet 50%"]
        if (data.mistake) {
            compare(s.playHandComplete, true)
            compare(rows(page), [[0, -1]], "the chosen action is not taken")
            compare(s.playActionLine, "OOP: " + names[data.pick])
            const e = s.playHandLog.get(0)
            compare([e.endedReason, e.mistakeActor, e.mistakeAction, e.correctAction],
                    ["suboptimal", "OOP", names[data.pick], names[data.best]])
            compare([e.chosenActionIndex, e.correctActionIndex, e.isMistake],
                    [data.pick, data.best, true])
            fuzzyCompare(e.evLoss, data.evs[data.best] - data.evs[data.pick], 1e-12)
            compare(fake.recordedTrainerHands.length, 1)
            compare(fake.recordedTrainerHands[0].isMistake, true)
        } else {
            compare(s.playHandLog.count, 0)
            compare(s.playHandComplete, false)
            compare(rows(page)[0], [0, data.pick], "the action is taken")
        }
    }

    // EVs of the dealt hand come from the node's hand rows, then from the pocket query; the
    // range-average EVs never judge a hand.
    function test_valueSources_data() {
        return [
            { tag: "hand row first", handRows: [row("Js", "Td", [1, 5])], pocket: [5, 1],
              mistake: true, pocketCalls: 0 },
            { tag: "row without EVs, pocket query", handRows: [row("Js", "Td", [])],
              pocket: [1, 5], mistake: true, pocketCalls: 1 },
            { tag: "no row, pocket query", handRows: [row("Ts", "Tc", [5, 1])], pocket: [1, 5],
              mistake: true, pocketCalls: 1 },
            { tag: "neither: not judged", handRows: [], pocket: [], mistake: false,
              pocketCalls: 1 },
        ]
    }

    function test_valueSources(data) {
        const { page, fake, s } = makePage([0, 0])
        fake.cannedNodeHandCombos = { 0: data.handRows }
        fake.cannedPocketActionEvs = { 0: data.pocket }
        fake.cannedNodeActionStats = { 0: [{ "name": "Check", "ev": 1 }, { "name": "Bet 50%",
                                                                            "ev": 9 }] }
        s.startPlaySession("OOP")
        choose(page, 0)
        compare(s.playHandComplete, data.mistake)
        compare(fake.callCount("nodePocketActionEvs"), data.pocketCalls)
        if (data.pocketCalls > 0) {
            const call = fake.callLog.filter(c => c.name === "nodePocketActionEvs")[0]
            compare(call.args, [0, "OOP", "Js", "Td"])
        }
    }

    // A hand played to a terminal node is logged once and counted once, without a mistake.
    // The river after 7h: 2s (for the listed 2c), 2h, 2c; the first is drawn.
    function test_terminalHandIsLoggedAndCountedOnce() {
        const { page, fake, s } = makePage([0, 0, 0.34, 0])
        fake.cannedShowdownWinner = { "winner": "IP", "oopStrength": 1, "ipStrength": 2 }
        s.startPlaySession("BOTH")
        choose(page, 0) // OOP check
        choose(page, 0) // IP check; turn 7h
        tryCompare(s, "playNodeIndex", 9)
        choose(page, 0) // OOP check; river 2s
        tryCompare(s, "playNodeIndex", 13)
        choose(page, 0) // IP check: showdown
        tryCompare(s, "playHandComplete", true)
        wait(20)
        compare(s.playHandLog.count, 1)
        compare(fake.recordedTrainerHands.length, 1)
        compare(fake.recordedTrainerHands[0].isMistake, false)
        verify(isNaN(fake.recordedTrainerHands[0].evLoss))
        const e = s.playHandLog.get(0)
        compare([e.board, e.role, e.oop, e.ip, e.endedReason, e.isMistake, e.pot],
                ["AhKhQd7h2s", "BOTH", "JsTd", "8s8c", "terminal", false, 100])
        compare(e.line, "OOP: Check → IP: Check → Chance: 7h → OOP: Check → Chance: 2s → "
                + "IP: Check")
        compare(rows(page).map(r => r[0]), [0, 1, 3, 9, 12, 13, 14], "the terminal row is shown")
        compare(s.playSelectedLogIndex, 0)
        compare(s.playSelectedDetails.winner, "IP")
        compare(s.playSelectedDetails.wonAmount, 50)
        verify(item(page, "anotherHandButton").visible)
        verify(!item(page, "drillButton").visible)
        verify(!item(page, "playBoardHint").visible)
        verify(!item(page, "playActionPrompt").visible)
        compare(item(page, "potPill").text, "Pot: 100")
        compare(faces(page, "IP"), ["8s", "8c"])

        // "Another hand": back to the root with new cards; the log keeps the hand.
        mouseClick(item(page, "anotherHandButton"))
        compare(s.playHandComplete, false)
        compare(rows(page), [[0, -1]])
        compare(s.playBoardText, "AhKhQd")
        compare(s.playActionLine, "")
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.playHandLog.count, 1)
        compare(fake.recordedTrainerHands.length, 1)
    }

    // The drill deals the acting seat from the hands reaching the node, by reach weight, judges
    // every answer without logging or counting it, and deals again; "Stop drill" resumes play.
    function test_drillCycle() {
        const { page, fake, s, drawsLeft } = makePage([0, 0])
        fake.cannedNodeHandCombos = { 0: [
            { "c1": "Js", "c2": "Td", "weight": 0, "actionEvs": [1, 2] },
            { "c1": "9c", "c2": "9d", "weight": 0.5, "actionEvs": [1, 1.1234] },
            { "c1": "5c", "c2": "4c", "weight": 0.5, "actionEvs": [3, 1] },
        ] }
        s.drillFeedbackMs = 200
        s.startPlaySession("OOP")
        tryCompare(s, "playAwaitingUserAction", true)
        const queue = [0.2, 0, 0.9, 0]
        s.random = () => queue.length > 0 ? queue.shift() : 0.5
        mouseClick(item(page, "drillButton"))
        compare([s.playDrillMode, s.playDrillNodeIndex, s.playDrillActor], [true, 0, "OOP"])
        compare(item(page, "drillButton").text, "Stop drill")
        compare([s.oopCard1, s.oopCard2, s.ipCard1, s.ipCard2], ["9c", "9d", "8s", "8c"])
        verify(!item(page, "playBoardDisplay").editable)
        verify(s.playAwaitingUserAction)
        choose(page, 0)
        compare(s.playDrillFeedbackText, "Wrong — best: Bet 50% (EV -0.123)")
        verify(s.playDrillFeedbackWrong)
        verify(item(page, "drillFeedbackToast").visible)
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.oopCard1 + s.oopCard2, "5c4c")
        tryCompare(s, "playDrillFeedbackText", "")
        choose(page, 0)
        compare(s.playDrillFeedbackText, "Correct")
        compare(s.playHandLog.count, 0)
        compare(fake.recordedTrainerHands.length, 0)
        compare(rows(page), [[0, -1]])

        tryCompare(s, "playAwaitingUserAction", true)
        const lastDrillHand = [s.oopCard1, s.oopCard2, s.ipCard1, s.ipCard2]
        mouseClick(item(page, "drillButton"))
        compare(s.playDrillMode, false)
        compare(s.playActionLine, "")
        compare([s.oopCard1, s.oopCard2, s.ipCard1, s.ipCard2], lastDrillHand,
                "play goes on with the last drill hand")
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.playNode, 0)
    }

    function test_drillNeedsADecisionNode() {
        const { page, s } = makePage([0, 0, 0.34])
        s.startPlaySession("BOTH")
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 9)
        // At the chance node (before the deal) the button is disabled.
        s.playTickTimer.stop()
        s.playNodeIndex = 3
        verify(!item(page, "drillButton").enabled)
        s.startDrillSpot()
        compare(s.playDrillMode, false)
    }

    // A click on the table's turn opens the picker on the turn's deal; the card chosen there is
    // dealt instead and the hand goes on from it.
    function test_turnDealtAgainThroughThePicker() {
        const { page, s } = makePage([0, 0, 0.34])
        s.startPlaySession("BOTH")
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 9)
        // The river before a river is dealt, and the flop, do nothing.
        const board = item(page, "playBoardDisplay")
        verify(board.editable)
        s.redealPublicCard(4)
        s.redealPublicCard(1)
        verify(!item(page, "chancePicker").opened)
        board.cardClicked(3)
        tryCompare(item(page, "chancePicker"), "opened", true)
        compare(page.chancePickerLevelIndex, 2)
        verify(!s.playTickTimer.running)
        page.chooseChanceCard(page._chanceCardIndexForSelection("2c"), "2c")
        tryCompare(item(page, "chancePicker"), "visible", false)
        compare(rows(page), [[0, 0], [1, 0], [3, 3], [11, -1]])
        compare(s.playBoardText, "AhKhQd2c")
        compare(s.playActionLine, "OOP: Check → IP: Check → Chance: 2c")
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.playNode, 11)

        // Closing the picker without a choice lets the hand go on where it stood.
        s.playAwaitingUserAction = false
        board.cardClicked(3)
        tryCompare(item(page, "chancePicker"), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.playNode, 11)
    }

    // A public card dealt anew drops the steps from its old deal on. The line's "Chance" steps
    // dealt the last cards of the board: after a drill the line may begin on a later street.
    function test_redealtCardCutsTheLine_data() {
        const flopToTurn = "OOP: Check → IP: Check → Chance: 7s → OOP: Bet 50%"
        const toRiver = "OOP: Check → IP: Check → Chance: 7s → OOP: Check → IP: Check → "
                        + "Chance: 2c → OOP: Check"
        const fromDrillOnTurn = "OOP: Check → IP: Check → Chance: 2c → OOP: Check"
        return [
            { tag: "turn of a flop spot", line: flopToTurn, board: 4, card: 3,
              want: "OOP: Check → IP: Check" },
            { tag: "turn, river dealt", line: toRiver, board: 5, card: 3,
              want: "OOP: Check → IP: Check" },
            { tag: "river", line: toRiver, board: 5, card: 4,
              want: "OOP: Check → IP: Check → Chance: 7s → OOP: Check → IP: Check" },
            { tag: "river, line from a drill on the turn", line: fromDrillOnTurn, board: 5,
              card: 4, want: "OOP: Check → IP: Check" },
            { tag: "turn, line from a drill on the turn", line: fromDrillOnTurn, board: 5,
              card: 3, want: "" },
            { tag: "turn not dealt yet", line: "OOP: Check → IP: Check", board: 3, card: 3,
              want: "OOP: Check → IP: Check" },
            { tag: "river of a turn spot", line: "OOP: Check → IP: Check → Chance: 2c → IP: Fold",
              board: 5, card: 4, want: "OOP: Check → IP: Check" },
            { tag: "empty line", line: "", board: 4, card: 3, want: "" },
        ]
    }

    function test_redealtCardCutsTheLine(data) {
        compare(Trainer.cutLineBeforeDeal(data.line, data.board, data.card), data.want)
    }

    // OOP holds 7s 2c and IP 7h 8d: the picker offers no held card, a held card dealt through it
    // is refused, and "Random" deals none either (a listed card held by a player is shown as the
    // free card that stands for it).
    function test_pickerRefusesHeldCards() {
        const { page, fake, s } = makePage([0, 0, 0])
        fake.cannedSeatHandCombos = { 0: { "OOP": [combo("7s", "2c", 1)],
                                           "IP": [combo("7h", "8d", 1)] } }
        s.startPlaySession("BOTH")
        choose(page, 0)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 11)
        compare(s.playBoardText, "AhKhQd2s")
        const board = item(page, "playBoardDisplay")
        const picker = item(page, "chancePicker")
        board.cardClicked(3)
        tryCompare(picker, "opened", true)
        const cardItem = c => findChild(picker.contentItem, "chanceCard_" + c).children[0]
        const held = ["7s", "2c", "7h", "8d"]
        compare(["7s", "7c", "7h", "7d", "2s", "2c", "Ah"].map(c => !cardItem(c).disabled),
                [false, true, false, true, true, false, false])
        mouseClick(cardItem("7s"))
        page.chooseChanceCard(0, "7s")
        page.chooseChanceCard(0, "")
        page.chooseChanceCard(1, "7h")
        page.chooseChanceCard(0, "2c")
        verify(picker.opened)
        compare(page.chanceCardDisplayOverrideByNode["3"], "2s")
        compare(rows(page), [[0, 0], [1, 0], [3, 3], [11, -1]])

        // The free twin deals the held card's listed action.
        mouseClick(cardItem("7c"))
        tryCompare(picker, "visible", false)
        compare(s.playBoardText, "AhKhQd7c")
        compare(rows(page), [[0, 0], [1, 0], [3, 0], [8, -1]])

        const dealt = {}
        for (let k = 0; k < 16; ++k) {
            board.cardClicked(3)
            tryCompare(picker, "opened", true)
            page.chooseChanceCardRandom()
            tryCompare(picker, "visible", false)
            dealt[s.playBoardText.substr(6, 2)] = true
        }
        verify(Object.keys(dealt).every(c => held.indexOf(c) < 0), Object.keys(dealt).join(" "))
    }

    // Played as one seat, the table's picker greys out the board and the user's own cards only:
    // the opponent's cards look like any free card. "Random" never deals one of them; picking one
    // deals it and gives the opponent another hand, face down, from its range at the node the
    // card leads to (never a hand with a card of the board or of the user).
    function test_pickerKeepsTheOpponentsCardsHidden_data() {
        return [
            { tag: "as OOP, u 0.2", role: "OOP", u: 0.2, want: "6h5h" },
            { tag: "as OOP, u 0.5", role: "OOP", u: 0.5, want: "9c9d" },
            { tag: "as IP", role: "IP", u: 0, want: "6c6d" },
        ]
    }

    function test_pickerKeepsTheOpponentsCardsHidden(data) {
        const asOop = data.role === "OOP"
        // Deals, then as OOP: IP's check and the turn 7s; as IP: OOP's check, the turn 7s, OOP's
        // check and the river 2h.
        const { page, fake, s } = makePage(asOop ? [0, 0, 0, 0] : [0, 0, 0, 0, 0, 0])
        // OOP holds 7d Td and IP 7h 8d. The opponent's range after its card (7h leads to node 9,
        // 7d to node 10) still lists the hand it held and a hand with one of the user's cards.
        fake.cannedSeatHandCombos = {
            0: { "OOP": [combo("7d", "Td", 1)], "IP": [combo("7h", "8d", 1)] },
            9: { "IP": [combo("Td", "9s", 1), combo("7h", "8d", 1), combo("6h", "5h", 0.5),
                        combo("9c", "9d", 1)] },
            10: { "OOP": [combo("7d", "Td", 1), combo("8d", "9d", 1), combo("6c", "6d", 1)] }
        }
        const hidden = asOop ? "IP" : "OOP"
        const hiddenCard = asOop ? "7h" : "7d"
        const userCard = asOop ? "7d" : "7h"
        const holeCards = seat => seat === "OOP" ? s.oopCard1 + s.oopCard2 : s.ipCard1 + s.ipCard2
        s.startPlaySession(data.role)
        choose(page, 0)
        tryCompare(s, "playNodeIndex", asOop ? 8 : 13)
        tryCompare(s, "playAwaitingUserAction", true)
        const userHand = holeCards(data.role)
        compare(userHand, asOop ? "7dTd" : "7h8d")

        const board = item(page, "playBoardDisplay")
        const picker = item(page, "chancePicker")
        const cardItem = c => findChild(picker.contentItem, "chanceCard_" + c).children[0]
        board.cardClicked(3)
        tryCompare(picker, "opened", true)
        compare([userCard, hiddenCard, "Ah", "7s", "7c"].map(c => cardItem(c).disabled),
                [true, false, true, false, false])
        keyClick(Qt.Key_Escape)
        tryCompare(picker, "visible", false)

        for (let k = 0; k < 8; ++k) {
            tryCompare(s, "playAwaitingUserAction", true)
            board.cardClicked(3)
            tryCompare(picker, "opened", true)
            page.chooseChanceCardRandom()
            tryCompare(picker, "visible", false)
            const turn = s.playBoardText.substr(6, 2)
            verify(turn !== hiddenCard && turn !== userCard, turn)
        }
        compare(holeCards(hidden), asOop ? "7h8d" : "7dTd", "Random deals the opponent nothing")

        tryCompare(s, "playAwaitingUserAction", true)
        s.random = () => data.u
        board.cardClicked(3)
        tryCompare(picker, "opened", true)
        mouseClick(cardItem(hiddenCard))
        tryCompare(picker, "visible", false)
        compare(s.playBoardText.substr(0, 8), "AhKhQd" + hiddenCard)
        compare(holeCards(hidden), data.want)
        compare(holeCards(data.role), userHand)
        compare(faces(page, hidden), ["down", "down"])
        verify(s.playActionLine.indexOf("Chance: " + hiddenCard) > 0, s.playActionLine)
        compare(rows(page)[3][0], asOop ? 9 : 10)
    }

    // While the user is to act, the game tree hides that decision's frequencies; they show once
    // the user has acted (a choice taken, or a mistake that ends the hand). A drilled decision's
    // stay hidden.
    function test_treeHidesThePendingDecisionsFrequencies() {
        const { page, fake, s } = makePage([0, 0])
        const freqs = level => {
            wait(0)
            return [0, 1].map(i => findChild(page, "treeLevel" + level + "Action" + i).frequency)
        }
        page.playMode = false
        compare(freqs(0), [0.6, 0.4], "the strategy view shows them")
        page.playMode = true
        s.startPlaySession("BOTH")
        tryCompare(s, "playAwaitingUserAction", true)
        compare(freqs(0), [-1, -1])
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 1)
        tryCompare(s, "playAwaitingUserAction", true)
        wait(0)
        compare(findChild(page, "treeLevel0Action0").frequency, 0.6, "the choice taken")
        compare(freqs(1), [-1, -1])
        s.startDrillSpot()
        verify(s.playDrillMode)
        compare(freqs(1), [-1, -1])

        page.playMode = false
        page.playMode = true
        fake.cannedNodeHandCombos = { 0: [row("Js", "Td", [0, 5])] }
        s.startPlaySession("OOP")
        tryCompare(s, "playAwaitingUserAction", true)
        compare(s.oopCard1 + s.oopCard2, "JsTd")
        compare(freqs(0), [-1, -1])
        choose(page, 0)
        compare(s.playHandComplete, true)
        compare(freqs(0), [0.6, 0.4])
    }

    function test_modeSwitchAndNewResultsEndTheHandUnlogged() {
        const { page, fake, s } = makePage([0, 0])
        s.startPlaySession("BOTH")
        choose(page, 0)
        tryCompare(s, "playNodeIndex", 1)
        fake.setResults(10, 0.1, 100)
        compare(s.playSessionStarted, false)
        compare(page.playMode, true)
        compare(item(page, "playRoleText").text, "Choose a role to start")
        compare(rows(page), [[0, -1]])

        s.startPlaySession("OOP")
        s.startDrillSpot()
        verify(s.playDrillMode)
        page.playMode = false
        compare([s.playSessionStarted, s.playDrillMode, s.playRole, s.oopCard1], [false, false,
                                                                                 "", ""])
        page.playMode = true
        compare(rows(page), [[0, -1]])
        compare(s.playHandLog.count, 0)
        compare(fake.recordedTrainerHands.length, 0)
    }

    function test_tablePlacesItsParts() {
        const { page, s } = makePage([0, 0, 0])
        const painted = item(page, "playModeTablePaintedRect")
        const area = item(page, "tableArea")
        tryVerify(() => painted.width > 0)
        fuzzyCompare(painted.width / painted.height, 1200 / 700, 0.01)
        const oopButton = item(page, "playAsOopButton")
        const ipButton = item(page, "playAsIpButton")
        compare(oopButton.y, painted.y + 10)
        compare(ipButton.y + ipButton.height, painted.y + painted.height - 10)
        s.startPlaySession("IP")
        tryCompare(s, "playLastActionText", "Check")
        const bubble = item(page, "oppActionBubble")
        const dealer = item(page, "dealerButton")
        const ipGroup = item(page, "ipSeatGroup")
        const oopGroup = item(page, "oopSeatGroup")
        fuzzyCompare(oopGroup.y + oopGroup.height / 2, area.height / 2 - 0.26 * area.height, 1)
        fuzzyCompare(ipGroup.y + ipGroup.height / 2, area.height / 2 + 0.26 * area.height, 1)
        fuzzyCompare(bubble.x + bubble.width / 2, area.width / 2 + 140, 1)
        fuzzyCompare(bubble.y + bubble.height / 2, oopGroup.y + oopGroup.height / 2, 1)
        fuzzyCompare(dealer.x + 13, area.width / 2 + 86, 1)
        compare(item(page, "potPill").text, "Pot: 100")
        compare(item(page, "stackPillOOP").text, "Stack: 200")
        const hint = item(page, "playBoardHint")
        compare(item(page, "potPill").y, hint.y + hint.height + 4)
        compare(findChild(page, "headerBoard").boardText, "AhKhQd")
    }

    // The board's hint names only the cards a hand can deal anew: the turn and the river on a
    // flop spot, the river on a turn spot, none on a river spot.
    function test_hintNamesOnlyWhatCanChange_data() {
        return [
            { tag: "flop spot", board: "Ah Kh Qd", hint: "Click Turn/River to change" },
            { tag: "turn spot", board: "Ah Kh Qd 2c", hint: "Click the river to change" },
            { tag: "river spot", board: "AhKhQd2c3s", hint: "" },
        ]
    }

    function test_hintNamesOnlyWhatCanChange(data) {
        const { page, s } = makePage([0, 0, 0])
        page.boardText = data.board
        s.startPlaySession("IP")
        tryCompare(s, "playAwaitingUserAction", true)
        const hint = item(page, "playBoardHint")
        compare(hint.visible, data.hint !== "")
        if (data.hint !== "")
            compare(hint.text, data.hint)
        // Shown or not, the hint keeps its place: the pot stays put.
        compare(item(page, "potPill").y, hint.y + hint.height + 4)
    }

    function test_pillsWithoutATreeAndPastTheStack() {
        const { page, fake, s } = makePage([], false)
        s.startPlaySession("OOP")
        compare(item(page, "potPill").text, "Pot: —")
        compare(item(page, "stackPillIP").text, "Stack: —")
        verify(!item(page, "drillButton").enabled)
        compare(faces(page, "OOP"), ["", ""], "a hero seat without cards shows empty slots")
        fake.cannedTreeNodeCount = 1
        fake.cannedNodeMeta = { 0: decision("OOP", 100, 250, 0) }
        fake.setResults(5, 0, 100)
        s.startPlaySession("OOP")
        compare(item(page, "stackPillOOP").text, "Stack: 0")
    }

    // ---- Hand log and details ----

    function logEntry(fields) {
        const e = { "time": "", "board": "AhKhQd", "role": "OOP", "oop": "JsTd", "ip": "8s8c",
                    "line": "", "endedReason": "terminal", "mistakeActor": "",
                    "mistakeAction": "", "correctAction": "", "chosenActionIndex": -1,
                    "correctActionIndex": -1, "evLoss": NaN, "bestEv": NaN, "chosenEv": NaN,
                    "pot": 100, "investedOop": 50, "investedIp": 50, "isMistake": false }
        for (const key in fields)
            e[key] = fields[key]
        return e
    }

    function test_handDetails_data() {
        return [
            { tag: "fold on the turn", entry: { "board": "AhKhQd7c",
              "line": "OOP: Check → IP: Check → Chance: 7c → OOP: Bet 50% → IP: Fold",
              "pot": 150, "investedOop": 100, "investedIp": 50 },
              flop: ["OOP: Check", "IP: Check"], turn: ["OOP: Bet 50%", "IP: Fold"], river: [],
              turnCard: "7c", riverCard: "", winner: "OOP", won: 50, showdownCalls: 0 },
            { tag: "showdown on the river", entry: { "board": "AhKhQd7c2s",
              "line": "OOP: Check → IP: Check → Chance: 7c → OOP: Check → IP: Check → "
                      + "Chance: 2s → OOP: Check → IP: Check" },
              flop: ["OOP: Check", "IP: Check"], turn: ["OOP: Check", "IP: Check"],
              river: ["OOP: Check", "IP: Check"], turnCard: "7c", riverCard: "2s",
              showdown: "TIE", winner: "TIE", won: 0, showdownCalls: 1 },
            { tag: "showdown unknown", entry: { "board": "AhKhQd7c2s", "line": "OOP: Check" },
              flop: [], turn: [], river: ["OOP: Check"], turnCard: "7c", riverCard: "2s",
              showdown: "UNKNOWN", winner: "—", won: NaN, showdownCalls: 1 },
            { tag: "mistake on the river: no winner", entry: { "board": "AhKhQd7c2s",
              "line": "OOP: Check → Chance: 7c → Chance: 2s → OOP: Fold",
              "endedReason": "suboptimal", "evLoss": 2, "isMistake": true,
              "mistakeAction": "Fold", "correctAction": "Check" },
              flop: ["OOP: Check"], turn: [], river: ["OOP: Fold"], turnCard: "7c",
              riverCard: "2s", showdown: "OOP", winner: "—", won: NaN, showdownCalls: 0 },
            { tag: "mistake on the flop", entry: { "line": "OOP: Bet 50%",
              "endedReason": "suboptimal", "evLoss": 0.5, "isMistake": true },
              flop: ["OOP: Bet 50%"], turn: [], river: [], turnCard: "", riverCard: "",
              winner: "—", won: NaN, showdownCalls: 0 },
            // A spot that starts past the flop lists its first actions under its own street.
            { tag: "turn spot, fold on the turn", entry: { "board": "AhKhQd7c",
              "line": "OOP: Check → IP: Bet 50% → OOP: Fold" },
              flop: [], turn: ["OOP: Check", "IP: Bet 50%", "OOP: Fold"], river: [],
              turnCard: "7c", riverCard: "", winner: "IP", won: 50, showdownCalls: 0 },
            { tag: "turn spot, showdown on the river", entry: { "board": "AhKhQd7c2s",
              "line": "OOP: Check → IP: Check → Chance: 2s → OOP: Check → IP: Check" },
              flop: [], turn: ["OOP: Check", "IP: Check"], river: ["OOP: Check", "IP: Check"],
              turnCard: "7c", riverCard: "2s", showdown: "OOP", winner: "OOP", won: 50,
              showdownCalls: 1 },
            { tag: "river spot", entry: { "board": "AhKhQd7c2s",
              "line": "OOP: Bet 50% → IP: Fold" },
              flop: [], turn: [], river: ["OOP: Bet 50%", "IP: Fold"], turnCard: "7c",
              riverCard: "2s", winner: "OOP", won: 50, showdownCalls: 0 },
            { tag: "flop spot, line from a turn drill on", entry: { "board": "AhKhQd7c",
              "line": "OOP: Check → IP: Check" },
              flop: [], turn: ["OOP: Check", "IP: Check"], river: [], turnCard: "7c",
              riverCard: "", winner: "—", won: NaN, showdownCalls: 0 },
        ]
    }

    function test_handDetails(data) {
        const { page, fake, s } = makePage([])
        if (data.showdown)
            fake.cannedShowdownWinner = { "winner": data.showdown }
        s.playHandLog.insert(0, logEntry(data.entry))
        s.selectPlayLog(0)
        const d = s.playSelectedDetails
        compare([d.flopActions, d.turnActions, d.riverActions], [data.flop, data.turn, data.river])
        compare([d.flopBoard, d.turnCard, d.riverCard], ["AhKhQd", data.turnCard, data.riverCard])
        compare(d.winner, data.winner)
        if (isNaN(data.won))
            verify(isNaN(d.wonAmount))
        else
            compare(d.wonAmount, data.won)
        compare(fake.callCount("showdownWinner"), data.showdownCalls)
        verify(item(page, "handDetailsPanel").visible)
        compare(item(page, "detailsWinner").text, "Winner: " + data.winner)
        compare(item(page, "detailsWon").text, "Won: " + (isNaN(data.won) ? "—" : data.won))
        compare(item(page, "detailsEvLost").visible, !!data.entry.evLoss)
        compare([item(page, "detailsFlop").steps, item(page, "detailsTurn").steps,
                 item(page, "detailsRiver").steps], [data.flop, data.turn, data.river])
    }

    // Too narrow for five columns, the details stack them (the streets above, the hands and the
    // summary below), so that every column, the summary's last line included, stays inside the
    // panel; wide enough, the five stand in one line.
    function test_handDetailsStackWhenNarrow_data() {
        return [
            { tag: "wide page", width: 1600, stacked: false },
            { tag: "page of a 1366 px window", width: 1366, stacked: true }
        ]
    }

    function test_handDetailsStackWhenNarrow(data) {
        const { page, s } = makePage([])
        page.width = data.width
        s.playHandLog.insert(0, logEntry({ "isMistake": true, "evLoss": 1.5,
                                           "mistakeAction": "Check", "correctAction": "Bet 50%",
                                           "line": "OOP: Check" }))
        s.selectPlayLog(0)
        const panel = item(page, "handDetailsPanel")
        tryVerify(() => panel.visible && panel.height > 0)
        waitForRendering(panel)
        compare(panel.stacked, data.stacked)
        const inside = name => {
            const column = item(page, name)
            const at = column.mapToItem(panel, 0, 0)
            verify(at.x >= 0 && at.x + column.width <= panel.width + 0.5, name + " across")
            verify(at.y >= 0 && at.y + column.height <= panel.height + 0.5, name + " down")
        }
        for (const name of ["detailsFlop", "detailsTurn", "detailsRiver", "detailsHands",
                            "detailsSummary"])
            inside(name)
        const summary = item(page, "detailsSummary")
        const last = item(page, "detailsCorrect")
        verify(last.visible)
        verify(last.mapToItem(panel, 0, last.height).y <= panel.height, "the summary's last line")
    }

    // The rake of a hand that ended at a node with `pot`, of which each seat put in its part
    // beyond the starting pot: the uncalled part of a bet goes back before the rake; the cap
    // limits it, and as in the solve a cap of 0 means no rake; a hand stopped at a mistake has
    // none ("—").
    function test_rake_data() {
        return [
            { tag: "showdown, capped", pot: 100, oop: 0, ip: 0, percent: 5, cap: 3, want: 3 },
            { tag: "showdown under the cap", pot: 368, oop: 134, ip: 134, percent: 5, cap: 30,
              want: 18.4, shown: "18" },
            { tag: "uncalled bet goes back first", pot: 570, oop: 134, ip: 336, percent: 5,
              cap: 30, want: 18.4, shown: "18" },
            { tag: "uncalled bet of OOP", pot: 150, oop: 50, ip: 0, percent: 10, cap: 30,
              want: 10 },
            { tag: "cap 0: no rake, as in the solve", pot: 100, oop: 0, ip: 0, percent: 5, cap: 0,
              want: 0 },
            { tag: "no rake", pot: 100, oop: 0, ip: 0, percent: 0, cap: 3, want: 0 },
            { tag: "no pot", pot: 0, oop: 0, ip: 0, percent: 5, cap: 3, want: 0 },
            { tag: "stopped at a mistake", pot: 368, oop: 134, ip: 134, percent: 5, cap: 30,
              mistake: true, want: NaN, shown: "—" },
        ]
    }

    function test_rake(data) {
        const { page, s } = makePage([])
        page.rakePercent = data.percent
        page.rakeCap = data.cap
        const fields = { "pot": data.pot, "investedOop": data.oop, "investedIp": data.ip }
        if (data.mistake)
            Object.assign(fields, { "endedReason": "suboptimal", "evLoss": 2, "isMistake": true })
        s.playHandLog.insert(0, logEntry(fields))
        s.selectPlayLog(0)
        if (isNaN(data.want))
            verify(isNaN(s.playSelectedDetails.rakeTaken))
        else
            fuzzyCompare(s.playSelectedDetails.rakeTaken, data.want, 1e-9)
        compare(item(page, "detailsRake").text,
                "Rake: " + (data.shown === undefined ? String(data.want) : data.shown))
    }

    function test_selectionStaysOnItsHand() {
        const { page, s } = makePage([])
        for (const line of ["OOP: Check", "OOP: Bet 50%", "OOP: Check → IP: Bet 50%"]) {
            s.playBoardText = "AhKhQd"
            s.playActionLine = line
            s._logPlayHand({ "endedReason": "terminal" })
        }
        compare(s.playSelectedLogIndex, 2, "the first hand logged was selected and stays")
        compare(s.playSelectedLog.line, "OOP: Check")
        tryVerify(() => findChild(page, "handLogEntry2") !== null)
        mouseClick(item(page, "handLogEntry1"))
        compare(s.playSelectedLogIndex, 1)
        compare(s.playSelectedDetails.flopActions, ["OOP: Bet 50%"])
        s.playActionLine = "IP: Fold"
        s._logPlayHand({ "endedReason": "suboptimal", "evLoss": 0.0004 })
        compare(s.playSelectedLogIndex, 2)
        compare(s.playSelectedLog.line, "OOP: Bet 50%")
        compare(item(page, "handLogCount").text, "4 hands")
        wait(0)
        // A mistake whose loss rounds to nothing: no minus before the zero.
        const footer = findChild(item(page, "handLogEntry0"), "handLogFooter")
        compare(footer.text, "EV 0.000")
        compare(findChild(item(page, "handLogEntry1"), "handLogFooter").text, "Perfect")
        s.selectPlayLog(5)
        compare(s.playSelectedLogIndex, -1)
        verify(!item(page, "handDetailsPanel").visible)
        s.selectPlayLog(3)
        mouseClick(item(page, "handDetailsClose"))
        compare(s.playSelectedLogIndex, -1)
        // The log outlives the session.
        page.playMode = false
        compare(s.playHandLog.count, 4)
    }
}
