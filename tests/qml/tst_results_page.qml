import QtQuick
import QtTest
import Tarvena
import "fakes"

// The results page's walk through a solved tree, its chance card picker and its header, on a
// hand-made tree.
TestCase {
    id: testCase
    name: "ResultsPage"
    width: 1500
    height: 900
    visible: true
    when: windowShown

    // The tree on the flop AhKhQd (spades and clubs absent, so interchangeable):
    //   0 OOP: Check -> 1, Bet 50% -> 2
    //   1 IP: Check -> 3 (turn), Bet 50% -> 4
    //   2 IP facing a bet: Fold -> 5 (terminal), Call -> 6 (turn)
    //   3 turn: 7s (stands for 7s and 7c) -> 8, 7h -> 9, 7d -> 10, 2s (for 2s and 2c) -> 11
    //   4 OOP facing a bet: Fold -> 5, Call -> 3
    //   6 turn after bet and call: 7s -> 8
    //   8 OOP: Check -> 12 (river), Bet 50% -> 13;  9, 10, 11 OOP: Check -> 12 only
    //   12 river: 2c -> 13, 2h -> 13
    //   13 IP: Check -> 14 (showdown), Bet 50% -> 15 (terminal)
    readonly property var fixtureMeta: ({
        0: decision("OOP", 100, 0, 0), 1: decision("IP", 100, 0, 0),
        2: decision("IP", 150, 50, 0), 3: chance("turn", 100), 4: decision("OOP", 150, 0, 50),
        5: terminal(100), 6: chance("turn", 200), 7: terminal(0), 8: decision("OOP", 100, 0, 0),
        9: decision("OOP", 100, 0, 0), 10: decision("OOP", 100, 0, 0),
        11: decision("OOP", 100, 0, 0), 12: chance("river", 100), 13: decision("IP", 100, 0, 0),
        14: terminal(100), 15: terminal(150)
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

    function decision(player, pot, investedOop, investedIp) {
        return { "nodeType": "decision", "chanceDeal": "", "player": player, "pot": pot,
                 "effectiveStack": 200, "investedOop": investedOop, "investedIp": investedIp }
    }

    function chance(deal, pot) {
        return { "nodeType": "chance", "chanceDeal": deal, "player": "", "pot": pot,
                 "effectiveStack": 200, "investedOop": pot / 2, "investedIp": pot / 2 }
    }

    function terminal(pot) {
        return { "nodeType": "terminal", "chanceDeal": "", "player": "", "pot": pot,
                 "effectiveStack": 200, "investedOop": 0, "investedIp": 0 }
    }

    function act(name, type, frequency, child) {
        return { "name": name, "actionType": type, "frequency": frequency, "childIndex": child }
    }

    function card(name, child) {
        return { "name": name, "actionType": "chance", "frequency": 0.25, "childIndex": child }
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

    // A page over the fixture (or over no result when `solved` is false).
    function makePage(solved, withController) {
        let fake = null
        if (withController !== false) {
            fake = createTemporaryObject(fakeComponent, testCase)
            if (solved !== false) {
                fake.cannedTreeNodeCount = 16
                fake.cannedNodeMeta = fixtureMeta
                fake.cannedNodeActions = fixtureActions
            }
        }
        const theme = createTemporaryObject(themeComponent, testCase)
        const page = createTemporaryObject(pageComponent, testCase,
                                           { controller: fake, theme: theme, boardText: "Ah Kh Qd" })
        verify(page !== null)
        return { page: page, fake: fake }
    }

    function rows(page) {
        const out = []
        for (let k = 0; k < page.treeLevels.count; ++k) {
            const row = page.treeLevels.get(k)
            out.push([row.nodeIndex, row.selectedActionIndex])
        }
        return out
    }

    // A tree box; a turn of the event loop first lets the boxes of a changed row go.
    function box(page, level, action) {
        wait(0)
        const item = findChild(page, "treeLevel" + level + "Action" + action)
        verify(item !== null, "box " + level + "/" + action)
        return item
    }

    function picker(page) {
        const popup = findChild(page, "chancePicker")
        verify(popup !== null)
        return popup
    }

    function clickBox(page, level, action) {
        mouseClick(box(page, level, action))
    }

    // How many action boxes a level shows.
    function boxCount(page, level) {
        wait(0)
        let n = 0
        while (findChild(page, "treeLevel" + level + "Action" + n) !== null)
            ++n
        return n
    }

    function test_walkAppendsTheChildOfEachChoice() {
        const { page } = makePage()
        compare(rows(page), [[0, -1]])
        compare(page.selectedPlayer, "OOP")
        compare(page.treeBoardText, "AhKhQd")
        compare(boxCount(page, 0), 2)
        verify(findChild(page, "treeLevel0").children.length > 0)
        clickBox(page, 0, 0) // Check
        compare(rows(page), [[0, 0], [1, -1]])
        compare(page.currentNodeIndex, 1)
        compare(page.selectedPlayer, "IP")
        compare(boxCount(page, 0), 1, "a decided row shows its choice only")
        compare(box(page, 0, 0).action, "Check")
        clickBox(page, 1, 0) // Check
        compare(rows(page), [[0, 0], [1, 0], [3, -1]])
        compare(page.currentNodeIndex, 3)
        compare(page.selectedPlayer, "IP", "a chance node has no player: the last one stays")
        compare(page.currentMeta.nodeType, "chance")
        compare(findChild(page, "treeLevel2Deal").player, "Deal Turn")
    }

    function test_terminalChoiceKeepsTheRowAndEndsThePath() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 1) // Bet 50%
        page.selectActionAtLevel(1, 0) // Fold: terminal
        compare(rows(page), [[0, 1], [2, 0]])
        compare(page.currentNodeIndex, 2)
        compare(boxCount(page, 1), 1)
        compare(box(page, 1, 0).action, "Fold")
        const bar = findChild(findChild(page, "treeLevel1"), "availableActionsBar")
        compare(bar.visible, false)
        // Neither a second choice on the last row nor one on an earlier row changes anything.
        clickBox(page, 1, 0)
        page.selectActionAtLevel(1, 1)
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(3, 0)
        compare(rows(page), [[0, 1], [2, 0]])
    }

    function test_clickOnAnEarlierRowMakesItUndecided() {
        const { page } = makePage()
        for (const [level, action] of [[0, 0], [1, 0]])
            page.selectActionAtLevel(level, action)
        clickBox(page, 1, 0)
        compare(rows(page), [[0, 0], [1, -1]])
        compare(boxCount(page, 1), 2, "the row shows all its actions again")
        verify(findChild(findChild(page, "treeLevel1"), "availableActionsBar").visible)
        page.selectActionAtLevel(1, 1)
        compare(rows(page), [[0, 0], [1, 1], [4, -1]])
        compare(page.selectedPlayer, "OOP")
    }

    function test_breadcrumbLevelsBelowOneLeaveTheRoot_data() {
        return [{ tag: "level 0", level: 0 }, { tag: "negative level", level: -3 }]
    }

    function test_breadcrumbLevelsBelowOneLeaveTheRoot(data) {
        const { page } = makePage()
        for (const [level, action] of [[0, 0], [1, 1], [2, 1]])
            page.selectActionAtLevel(level, action)
        compare(rows(page), [[0, 0], [1, 1], [4, 1], [3, -1]])
        page.navigateToBreadcrumb(data.level)
        compare(rows(page), [[0, -1]])
        compare(page.currentNodeIndex, 0)
        compare(page.selectedPlayer, "OOP")
    }

    function test_resultsUpdateReturnsToTheRoot() {
        const { page, fake } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        fake.setResults(40, 0.1, 100)
        compare(rows(page), [[0, -1]])
        compare(page.treeBoardText, "AhKhQd")
        // Also from the root: the row and the board are built anew.
        page.boardText = "2c3c4c"
        fake.setResults(41, 0.1, 100)
        compare(rows(page), [[0, -1]])
        compare(page.treeBoardText, "2c3c4c")
    }

    function test_amountsToCallAndBehind_data() {
        return [
            { tag: "OOP facing a bet", path: [[0, 0], [1, 1]], toCall: 50, behind: 200 },
            { tag: "IP facing a bet", path: [[0, 1]], toCall: 50, behind: 200 },
            { tag: "IP to act after a check", path: [[0, 0]], toCall: 0, behind: 200 },
            { tag: "chance node: both seats' stack", path: [[0, 0], [1, 0]], toCall: 0,
              behind: 150 },
        ]
    }

    function test_amountsToCallAndBehind(data) {
        const { page } = makePage()
        for (const [level, action] of data.path)
            page.selectActionAtLevel(level, action)
        compare(page._toCallAmount(), data.toCall)
        compare(page._stackRemaining(), data.behind)
    }

    // Listed cards at a chance node, the board there, a clicked card and the action it takes.
    function test_clickedCardMapsOntoAListedCard_data() {
        return [
            { tag: "listed card", board: "AhKhQd", listed: ["7s", "7h", "7d"], click: "7s",
              want: 0 },
            { tag: "absent suit maps onto the listed one", board: "AhKhQd",
              listed: ["7s", "7h", "7d"], click: "7c", want: 0 },
            { tag: "suit on the board never maps", board: "AhKhQd", listed: ["7s", "7c"],
              click: "7h", want: -1 },
            { tag: "one absent suit maps nothing", board: "AhKdQc", listed: ["7c", "7h"],
              click: "7s", want: -1 },
            { tag: "three absent suits take spades first", board: "AhKhQh",
              listed: ["7c", "7s"], click: "7d", want: 1 },
            { tag: "three absent suits, spades not listed", board: "AhKhQh",
              listed: ["7c", "9s"], click: "7d", want: 0 },
            { tag: "no card of that rank", board: "AhKhQd", listed: ["7s"], click: "8c",
              want: -1 },
            { tag: "board card", board: "AhKhQd", listed: ["7s"], click: "Ah", want: -1 },
            { tag: "not a card", board: "AhKhQd", listed: ["7s"], click: "7", want: -1 },
            { tag: "blanks in the board", board: "Ah Kh Qd", listed: ["7s"], click: "7c",
              want: 0 },
        ]
    }

    function test_clickedCardMapsOntoAListedCard(data) {
        const { page } = makePage()
        const map = {}
        data.listed.forEach((c, i) => { map[c] = i })
        page.chancePickerIndexByCard = map
        page.chancePickerBoardText = data.board
        compare(page._chanceCardIndexForSelection(data.click), data.want)
    }

    function test_pickerTakesTheListedCardAndShowsTheClickedOne() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        mouseClick(findChild(page, "treeLevel2Deal"))
        tryCompare(picker(page), "opened", true)
        compare(page.chancePickerTitle, "Choose Turn Card")
        compare(page.chancePickerBoardText, "AhKhQd")
        const enabled = c => !findChild(picker(page).contentItem, "chanceCard_" + c)
                                 .children[0].disabled
        compare(["7c", "7s", "2c", "7h", "Ah", "Qd", "3s", "2d"].map(enabled),
                [true, true, true, true, false, false, false, false])
        mouseClick(findChild(picker(page).contentItem, "chanceCard_7c").children[0])
        tryCompare(picker(page), "visible", false)
        compare(rows(page), [[0, 0], [1, 0], [3, 0], [8, -1]])
        compare(page.treeBoardText, "AhKhQd7c")
        compare(findChild(page, "headerBoard").boardText, "AhKhQd7c")
        compare(findChild(page, "treeLevel2Deal").action, "7c", "the tree names the card taken")
        compare(page.selectedPlayer, "OOP")

        // On to the river: the turn card shown is part of the board there.
        page.selectActionAtLevel(3, 0)
        page.openChancePicker(4, 12)
        compare(page.chancePickerTitle, "Choose River Card")
        compare(page.chancePickerBoardText, "AhKhQd7c")
        compare(page._chanceCardIndexForSelection("2d"), -1, "one suit absent: nothing maps")
        // 7c stands for the tree's 7s: clubs and spades trade places between table and tree.
        compare(page._chanceCardIndexForSelection("2s"), 0, "the table's 2s is the tree's 2c")
        compare(page._chanceCardIndexForSelection("2c"), -1, "the table's 2c is the tree's 2s")
        page.chooseChanceCard(1, "2h")
        compare(page.treeBoardText, "AhKhQd7c2h")
        compare(rows(page)[5], [13, -1])
    }

    // ---- Suits of the user's cards and of the tree ----
    //
    // A tree on Qs Jh 2h, where diamonds and clubs are absent and play alike, built as the solver
    // lists its deals: OOP checks (0), IP checks (1), the turn (2) lists Ts, Th and Tc, the last
    // standing for Td too. After each turn OOP checks into the river, which lists 7s, 7h and 7c
    // where two suits are still absent and all four sevens after Tc. After the river IP acts with
    // every hand of sevens, tens and jacks (all suits: a deck as far as suits go) that misses the
    // flop: weight 0 for a hand holding the turn or river card, and an EV that names the hand.
    readonly property var suitRanks: "23456789TJQKA"
    readonly property var suitOrder: "cdhs"

    function code(card) {
        return suitRanks.indexOf(card.charAt(0)) * 4 + suitOrder.indexOf(card.charAt(1))
    }

    // The sevens, tens and jacks in the order of their codes.
    function deck() {
        const cards = []
        for (const r of ["7", "T", "J"])
            for (const su of suitOrder.split(""))
                cards.push(r + su)
        return cards
    }

    // Every two-card hand of the deck, lower card first, without the given cards.
    function handsWithout(cards) {
        const d = deck().filter(c => cards.indexOf(c) < 0)
        const out = []
        for (let i = 0; i < d.length; ++i)
            for (let j = i + 1; j < d.length; ++j)
                out.push([d[i], d[j]])
        return out
    }

    function handEv(a, b) {
        return code(a) < code(b) ? code(a) * 100 + code(b) : code(b) * 100 + code(a)
    }

    property var _suitTree: null

    function suitTree() {
        if (_suitTree === null)
            _suitTree = buildSuitTree()
        return _suitTree
    }

    function buildSuitTree() {
        const meta = { 0: decision("OOP", 100, 0, 0), 1: decision("IP", 100, 0, 0),
                       2: chance("turn", 100) }
        const actions = { 0: [act("Check", "check", 1, 1)], 1: [act("Check", "check", 1, 2)],
                          2: [] }
        const combos = {}
        let next = 3
        const terminalNode = next++
        meta[terminalNode] = terminal(100)
        for (const turn of ["Ts", "Th", "Tc"]) {
            const turnDecision = next++
            const river = next++
            actions[2].push(card(turn, turnDecision))
            meta[turnDecision] = decision("OOP", 100, 0, 0)
            actions[turnDecision] = [act("Check", "check", 1, river)]
            meta[river] = chance("river", 100)
            actions[river] = []
            for (const seven of turn === "Tc" ? ["7s", "7h", "7d", "7c"] : ["7s", "7h", "7c"]) {
                const riverDecision = next++
                actions[river].push(card(seven, riverDecision))
                meta[riverDecision] = decision("IP", 100, 0, 0)
                actions[riverDecision] = [act("Check", "check", 1, terminalNode)]
                combos[riverDecision] = handsWithout(["Qs", "Jh", "2h"]).map(([a, b]) => {
                    const dead = [a, b].indexOf(turn) >= 0 || [a, b].indexOf(seven) >= 0
                    return { "c1": a, "c2": b, "weight": dead ? 0 : 1, "ev": handEv(a, b),
                             "actionEvs": [handEv(a, b)], "buckets": ["air"],
                             "actionProbs": [1] }
                })
            }
        }
        return { "count": next, "meta": meta, "actions": actions, "combos": combos }
    }

    // The suit maps (user's suit to tree suit) that keep the flop and take each shown card to
    // the card the tree lists for it.
    function suitMapsBetween(shown, listed) {
        const maps = []
        const perms = []
        const permute = (rest, done) => {
            if (rest.length === 0)
                perms.push(done)
            for (let i = 0; i < rest.length; ++i)
                permute(rest.slice(0, i) + rest.slice(i + 1), done + rest.charAt(i))
        }
        permute("shdc", "")
        for (const p of perms) {
            const map = { "s": p.charAt(0), "h": p.charAt(1), "d": p.charAt(2), "c": p.charAt(3) }
            const image = c => c.charAt(0) + map[c.charAt(1)]
            if (["Qs", "Jh", "2h"].every(c => image(c) === c)
                    && shown.every((c, i) => image(c) === listed[i]))
                maps.push(map)
        }
        return maps
    }

    // Each suit of the ten at the turn, then each suit of the seven at the river, on one page.
    function test_everyShownCardAndHandIsInTheUsersSuits() {
        const tree = suitTree()
        const fake = createTemporaryObject(fakeComponent, testCase)
        fake.cannedTreeNodeCount = tree.count
        fake.cannedNodeMeta = tree.meta
        fake.cannedNodeActions = tree.actions
        fake.cannedNodeHandCombos = tree.combos
        const theme = createTemporaryObject(themeComponent, testCase)
        const page = createTemporaryObject(pageComponent, testCase, { controller: fake, theme: theme,
                                                                      boardText: "Qs Jh 2h" })
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        for (const turn of ["Ts", "Th", "Td", "Tc"]) {
            for (const river of ["7s", "7h", "7d", "7c"])
                checkTurnAndRiver(page, tree, turn, river)
        }
    }

    function checkTurnAndRiver(page, tree, turn, river) {
        const tag = turn + " then " + river + ": "
        page.navigateToBreadcrumb(2)
        page.openChancePicker(2, 2)
        const turnIndex = page._chanceCardIndexForSelection(turn)
        verify(turnIndex >= 0, tag + "every ten can be dealt")
        page.chooseChanceCard(turnIndex, turn)
        page.selectActionAtLevel(3, 0)
        const riverNode = rows(page)[4][0]
        page.openChancePicker(4, riverNode)
        const riverIndex = page._chanceCardIndexForSelection(river)
        verify(riverIndex >= 0, tag + "every seven off the board can be dealt")
        page.chooseChanceCard(riverIndex, river)
        compare(rows(page).length, 6, tag + "the path")

        // The board and both deal boxes show the cards taken.
        compare(page.treeBoardText, "QsJh2h" + turn + river, tag + "the board")
        wait(0)
        compare(findChild(page, "treeLevel2Deal").action, turn, tag + "the turn's deal box")
        compare(findChild(page, "treeLevel4Deal").action, river, tag + "the river's deal box")

        // The tree goes on with its own cards, the user's read through one suit map that keeps
        // the flop.
        const listed = [tree.actions[2][turnIndex].name, tree.actions[riverNode][riverIndex].name]
        const maps = suitMapsBetween([turn, river], listed)
        verify(maps.length > 0, tag + "the tree's cards are the user's under a change of suits")

        // The hands listed are exactly those of the deck that miss the board shown (J♣T♣ when
        // T♦ is on it, never T♦J♦), each with the value of the tree's hand it stands for.
        const want = handsWithout(["Qs", "Jh", "2h", turn, river]).map(h => h.join("")).sort()
        const listedHands = page.visibleHandCombos
        compare(listedHands.map(c => c.c1 + c.c2).sort(), want, tag + "the hands listed")
        verify(listedHands.every(c => code(c.c1) < code(c.c2)), tag + "the lower card first")
        const image = (map, c) => c.charAt(0) + map[c.charAt(1)]
        verify(maps.some(map => listedHands.every(
                             c => c.ev === handEv(image(map, c.c1), image(map, c.c2)))),
               tag + "every EV is that of the tree's hand")

        // The search reads the user's cards.
        page.handSearchText = "J" + turn.charAt(1) + turn
        compare(page.visibleHandCombos.length, 0, tag + "a ten on the board is in no hand")
        page.handSearchText = "JT"
        compare(page.visibleHandCombos.length, want.filter(h => /^T.J.$/.test(h)).length,
                tag + "the search")
    }

    // A card kept for a chance node shows only where it can stand for the card the node deals
    // on the path: another card taken there (by the trainer, or at a node of new results) is
    // shown as it is listed.
    function test_aKeptCardShowsOnlyForTheCardItStandsFor() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        page.openChancePicker(2, 3)
        page.chooseChanceCard(0, "7c")
        compare(page.treeBoardText, "AhKhQd7c")
        page.navigateToBreadcrumb(2)
        page.selectActionAtLevel(2, 3) // 2s
        compare(page.treeBoardText, "AhKhQd2s")
        compare(page.pathShownCards[2], "2s")
        compare(page.pathSuitMap, { "s": "s", "h": "h", "d": "d", "c": "c" })
    }

    function test_closingThePickerLeavesThePath() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        page.openChancePicker(2, 3)
        tryCompare(picker(page), "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(picker(page), "visible", false)
        compare(rows(page), [[0, 0], [1, 0], [3, -1]])
    }

    function test_randomRecordsTheListedCard() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 1)
        page.selectActionAtLevel(1, 1) // Call: the turn node that lists 7s only
        page.openChancePicker(2, 6)
        page.chooseChanceCardRandom()
        compare(page.chanceCardDisplayOverrideByNode["6"], "7s")
        compare(page.treeBoardText, "AhKhQd7s")
        // A later pick at the same node replaces the display card.
        page.navigateToBreadcrumb(2)
        page.openChancePicker(2, 6)
        page.chooseChanceCard(page._chanceCardIndexForSelection("7c"), "7c")
        compare(page.chanceCardDisplayOverrideByNode["6"], "7c")
        compare(page.treeBoardText, "AhKhQd7c")
    }

    function test_headerFiguresAddHalfTheStartingPot() {
        const { page, fake } = makePage()
        fake.resultEvOop = -4.5
        fake.resultEvIp = 10.25
        fake.setResults(120, 0.01234, 60)
        compare(findChild(page, "evOopCard").value, "25.500")
        compare(findChild(page, "evIpCard").value, "40.250")
        compare(findChild(page, "exploitabilityCard").value, "0.0123")
        compare(findChild(page, "toActLabel").text, "OOP to act")
        page.selectActionAtLevel(0, 0)
        compare(findChild(page, "toActLabel").text, "IP to act")
    }

    // The header's pill names the seat to act, or at a chance node the card to be dealt; the
    // stack line gives the acting seat's stack behind, or at a chance node both seats'.
    function test_headerAndStackLineOfEachKindOfNode_data() {
        return [
            { tag: "OOP at the root", path: [], pill: "OOP to act", label: "Stack (OOP)",
              stack: "200" },
            { tag: "IP facing a bet", path: [[0, 1]], pill: "IP to act", label: "Stack (IP)",
              stack: "200" },
            { tag: "turn to be dealt", path: [[0, 0], [1, 0]], pill: "Turn card to be dealt",
              label: "Stack (each)", stack: "150" },
            { tag: "river to be dealt", path: [[0, 0], [1, 0], [2, 1], [3, 0]],
              pill: "River card to be dealt", label: "Stack (each)", stack: "150" },
            { tag: "seats with different stacks behind", path: [[0, 0], [1, 0]],
              meta: { 3: { "nodeType": "chance", "chanceDeal": "turn", "player": "", "pot": 130,
                           "effectiveStack": 200, "investedOop": 50, "investedIp": 80 } },
              pill: "Turn card to be dealt", label: "Stack (OOP / IP)", stack: "150 / 120" },
        ]
    }

    function test_headerAndStackLineOfEachKindOfNode(data) {
        const { page, fake } = makePage()
        if (data.meta)
            fake.cannedNodeMeta = Object.assign({}, fixtureMeta, data.meta)
        // A chance node has no answers of its own to store: it never counts as missing them.
        fake.cannedUnavailableNodes = [3, 12]
        fake.resultIterations = 50
        for (const [level, action] of data.path)
            page.selectActionAtLevel(level, action)
        compare(findChild(page, "toActLabel").text, data.pill)
        compare(findChild(page, "nodeInfoLabel_stack").text, data.label)
        compare(findChild(page, "nodeInfo_stack").text, data.stack)
        compare(page.currentNodeNotice, "")
    }

    // Results from a file of an earlier version say so in one line, in both views.
    function test_earlierVersionResultsSayItOnce() {
        const { page, fake } = makePage()
        const notice = findChild(page, "earlierVersionNotice")
        verify(notice !== null)
        verify(!notice.visible)
        fake.resultsFromEarlierVersion = true
        fake.setResults(10, 0.1, 100)
        verify(notice.visible)
        compare(findChild(page, "earlierVersionText").text,
                "Saved by an earlier version: below the root these numbers count the whole "
                + "range. Re-solve to update them.")
        page.playMode = true
        verify(notice.visible)
        fake.resultsFromEarlierVersion = false
        fake.setResults(20, 0.1, 100)
        verify(!notice.visible)
    }

    function test_withoutAResultTheTreeIsEmpty() {
        const { page } = makePage(false)
        compare(rows(page), [[0, -1]])
        compare(boxCount(page, 0), 0)
        verify(!findChild(findChild(page, "treeLevel0"), "availableActionsBar").visible)
        compare(findChild(page, "evOopCard").value, "0.000")
        compare(findChild(page, "exploitabilityCard").value, "0.0000")
        page.selectActionAtLevel(0, 0)
        compare(rows(page), [[0, -1]])
    }

    function test_withoutAControllerFiguresShowADash() {
        const { page } = makePage(false, false)
        compare(findChild(page, "evOopCard").value, "—")
        compare(findChild(page, "evIpCard").value, "—")
        compare(page._actionsForNode(0), [])
        compare(page._metaForNode(0), {})
    }

    function test_playModeMakesTheTreeInert() {
        const { page } = makePage()
        mouseClick(findChild(page, "playModeButton"))
        compare(page.playMode, true)
        compare(findChild(page, "playModeButton").text, "Range view")
        clickBox(page, 0, 0)
        compare(rows(page), [[0, -1]])
    }
}
