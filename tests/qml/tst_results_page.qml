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
        compare(findChild(page, "treeLevel2Deal").action, "7s", "the tree names the listed card")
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
