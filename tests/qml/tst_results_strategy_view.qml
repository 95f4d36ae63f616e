import QtQuick
import QtTest
import Tarvena
import "fakes"

// The strategy view of the results page on a hand-made tree: the matrix the page feeds from the
// controller's answers, node locking through the controller, buckets and hand details.
TestCase {
    id: testCase
    name: "ResultsStrategyView"
    width: 1500
    height: 1000
    visible: true
    when: windowShown

    // The tree on the flop AhKhQd:
    //   0 OOP: Check -> 1, Bet 50% -> 2
    //   1 IP: Check -> 3 (turn), Bet 50% -> 4 (terminal)
    //   2 IP facing a bet: Call -> 4 (one action)
    //   3 turn: 7s -> 5
    //   5 OOP on the turn: Check -> 4, Bet 50% -> 4
    readonly property var fixtureMeta: ({
        0: decision("OOP", 100, 0, 0), 1: decision("IP", 100, 0, 0),
        2: decision("IP", 150, 50, 0), 3: { "nodeType": "chance", "chanceDeal": "turn",
                                             "player": "", "pot": 100, "effectiveStack": 200,
                                             "investedOop": 0, "investedIp": 0 },
        4: { "nodeType": "terminal", "player": "", "pot": 100 }, 5: decision("OOP", 100, 0, 0)
    })
    readonly property var fixtureActions: ({
        0: [act("Check", "check", 0.6, 1), act("Bet 50%", "bet 50%", 0.4, 2)],
        1: [act("Check", "check", 0.7, 3), act("Bet 50%", "bet 50%", 0.3, 4)],
        2: [act("Call", "call", 1.0, 4)],
        3: [act("7s", "chance", 1.0, 5)],
        5: [act("Check", "check", 0.5, 4), act("Bet 50%", "bet 50%", 0.5, 4)]
    })
    // The root's statistics: the bet at 4 % gets no legend item.
    readonly property var fixtureStats: ({
        0: [stat("Check", "check", 0.96, 10, 0.5, 3.25), stat("Bet 50%", "bet 50%", 0.04, 1, 0.6,
                                                               4.5)]
    })
    readonly property var rootCombos: [
        combo("As", "Ks", 1.0, [0.25, 0.75], [1.5, 2.5], ["top pair", "flush draw"]),
        combo("Ad", "Kc", 0.5, [1.0, 0.0], [1.0, 0.5], ["top pair"]),
        combo("Ac", "Kd", 1.0, [0.5, 0.5], [0.75, 0.25], ["top pair"]),
        combo("Js", "Jd", 1.0, [0.0, 1.0], [NaN, -1.25], ["dry pair"]),
        combo("6s", "5s", 0.25, [1.0, 0.0], [-0.004, -3.0], ["air"])
    ]
    readonly property var rootBuckets: [
        { "name": "top pair", "displayName": "Top pair", "combos": 2.5, "actionProbs": [0.5, 0.5] },
        { "name": "dry pair", "displayName": "Dry pair", "combos": 1, "actionProbs": [0, 1] },
        { "name": "flush draw", "displayName": "", "combos": 1, "actionProbs": [0.25, 0.75] },
        { "name": "air", "displayName": "Air", "combos": NaN, "actionProbs": [1, 0] }
    ]
    // On the turn a combo of negligible reach (below a millionth of the largest) is noise.
    readonly property var turnCombos: [
        combo("As", "Ks", 0.5, [0.5, 0.5], [1, 1], []),
        combo("Js", "Jd", 4e-7, [0.5, 0.5], [1, 1], []),
        combo("Ts", "Td", 6e-7, [0.5, 0.5], [1, 1], [])
    ]

    function decision(player, pot, investedOop, investedIp) {
        return { "nodeType": "decision", "chanceDeal": "", "player": player, "pot": pot,
                 "effectiveStack": 200, "investedOop": investedOop, "investedIp": investedIp }
    }

    function act(name, type, frequency, child) {
        return { "name": name, "actionType": type, "frequency": frequency, "childIndex": child }
    }

    function stat(name, type, frequency, combos, equity, ev) {
        return { "name": name, "actionType": type, "frequency": frequency, "combos": combos,
                 "equity": equity, "ev": ev }
    }

    function combo(c1, c2, weight, probs, evs, buckets) {
        return { "c1": c1, "c2": c2, "weight": weight, "actionProbs": probs, "actionEvs": evs,
                 "ev": evs[0], "buckets": buckets }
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
            height: 1000
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makePage(withController) {
        let fake = null
        if (withController !== false) {
            fake = createTemporaryObject(fakeComponent, testCase)
            fake.cannedTreeNodeCount = 6
            fake.cannedNodeMeta = fixtureMeta
            fake.cannedNodeActions = fixtureActions
            fake.cannedNodeActionStats = fixtureStats
            fake.cannedNodeHandCombos = { 0: rootCombos, 5: turnCombos }
            fake.cannedNodeHandBuckets = { 0: rootBuckets }
            fake.cannedNodeHandStrategy = { 0: { "actionTypeList": ["check", "bet 50%"],
                                                 "dominantActionTypes": {}, "actionProbs": {} } }
        }
        const theme = createTemporaryObject(themeComponent, testCase)
        const page = createTemporaryObject(pageComponent, testCase,
                                           { controller: fake, theme: theme, boardText: "Ah Kh Qd" })
        verify(page !== null)
        return { page: page, fake: fake, theme: theme }
    }

    function item(page, name) {
        wait(0)
        const found = findChild(page, name)
        verify(found !== null, name)
        return found
    }

    readonly property var ranks: ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

    function matrixIndex(hand) {
        const r1 = ranks.indexOf(hand.charAt(0))
        const r2 = ranks.indexOf(hand.charAt(1))
        if (hand.length === 2)
            return r1 * 13 + r1
        return hand.charAt(2) === "s" ? r1 * 13 + r2 : r2 * 13 + r1
    }

    function clickCell(page, hand) {
        const matrix = item(page, "strategyMatrix")
        const step = matrix.cellSize + matrix.cellSpacing
        const i = matrixIndex(hand)
        mouseClick(matrix, (i % 13) * step + matrix.cellSize / 2,
                   Math.floor(i / 13) * step + matrix.cellSize / 2)
    }

    function rowTexts(page) {
        return page.visibleHandCombos.map(c => c.c1 + c.c2)
    }

    function near(actual, expected, what) {
        verify(Array.isArray(actual) || (actual && actual.length !== undefined), what)
        compare(actual.length, expected.length, what + ": length")
        for (let i = 0; i < expected.length; ++i)
            fuzzyCompare(actual[i], expected[i], 1e-9, what + " [" + i + "]")
    }

    function test_matrixShowsTheReachWeightedMixOfTheNode() {
        const { page, theme } = makePage()
        // AKs: one combo at 1.0; AKo: 0.5 [1, 0] and 1.0 [0.5, 0.5] -> mean 0.75, mix 2/3, 1/3.
        compare(page.handWeights["AKs"], 1)
        fuzzyCompare(page.handWeights["AKo"], 0.75, 1e-12)
        near(page.handActionProbs["AKo"], [2 / 3, 1 / 3], "AKo")
        compare(page.handActionTypeList, ["check", "bet 50%"])
        compare(page.handColors["JJ"], theme.actionColor("Bet 50%"))
        compare(page.handColors["AKo"], theme.actionColor("Check"))
        const matrix = item(page, "strategyMatrix")
        compare(matrix.weights, page.handWeights)
        compare(matrix.weightDisplayMode, "verticalFill")
        compare(matrix.cellSize, 28)

        // The bar and the legend: the 4 % action has no legend item.
        compare(item(page, "actionFrequencyBar").actions, fixtureStats[0])
        const legend = item(page, "matrixLegend")
        compare([findChild(legend, "legendItem0").visible, findChild(legend, "legendItem1").visible],
                [true, false])

        // Info box: IP to act after a check, then OOP facing a 50 chip bet.
        compare(item(page, "nodeInfo_pot").text, "100")
        page.selectActionAtLevel(0, 1)
        compare(item(page, "nodeInfo_stack").text, "200")
        compare(item(page, "nodeInfo_toCall").text, "50")
        compare(page.handWeights, {}, "a node without combos has no fills")
    }

    function test_chanceNodeShowsTheRandomCardEntry() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        compare(page.currentActions.length, 1)
        compare(page.currentActions[0].name, "Random turn card")
        compare(page.handWeights, {})
        verify(item(page, "noCombosMessage").visible)
        verify(!item(page, "comboList").visible)
    }

    function test_withoutAControllerEverythingIsEmpty() {
        const { page } = makePage(false)
        compare(page.currentActions, [])
        compare(page.handWeights, {})
        compare(page.visibleHandCombos, [])
        compare(item(page, "nodeInfo_pot").text, "0")
        verify(!item(page, "reSolveButton").enabled)
    }

    // Pick an action, type a weight, click cells: each click sends a lock to the controller and
    // the matrix previews what the controller holds.
    function test_lockingSendsEachCellAndPreviewsTheStoredLock() {
        const { page, fake } = makePage()
        mouseClick(item(page, "nodeLockModeButton"))
        verify(page.nodeLockMode)
        compare(item(page, "nodeLockModeButton").iconText, "✓")
        clickCell(page, "AKs")
        compare(fake.nodeLockCalls.length, 0, "no action picked: nothing is locked")
        mouseClick(item(page, "nodeLockAction1"))
        compare(page.nodeLockSelectedActionIndex, 1)
        const field = item(page, "nodeLockWeightField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const k of [Qt.Key_0, Qt.Key_Period, Qt.Key_6])
            keyClick(k)
        compare(page.nodeLockWeightText, "0.6")
        clickCell(page, "AKs")
        clickCell(page, "QQ")
        compare(fake.nodeLockCalls.map(c => [c.nodeIndex, c.handLabel169, c.actionIndex]),
                [[0, "AKs", 1], [0, "QQ", 1]])
        fuzzyCompare(fake.nodeLockCalls[0].actionProb, 0.6, 1e-12)
        near(page.handActionProbs["AKs"], [0.4, 0.6], "AKs preview")
        compare(page.selectedHandClass, "", "a lock click sets no class filter")
        page.nodeLockWeightText = "0.3"
        clickCell(page, "AKs")
        near(page.handActionProbs["AKs"], [0.7, 0.3], "AKs replaced")
        compare(Object.keys(page.nodeLocksByNode["0"]).sort(), ["AKs", "QQ"])

        mouseClick(item(page, "reSolveButton"))
        compare(fake.reSolveCalls, 1)
        verify(page.nodeLockMode, "Re-solve stays in node-lock mode")
    }

    // The weight reads as the page's number fields read numbers: a decimal comma is a point. A
    // weight the field does not take is said under it, and the weight in use stays for the next
    // lock.
    function test_lockWeightTakesACommaAndRefusesWhatItCannotTake() {
        const { page, fake } = makePage()
        mouseClick(item(page, "nodeLockModeButton"))
        mouseClick(item(page, "nodeLockAction1"))
        const field = item(page, "nodeLockWeightField")
        const problem = item(page, "nodeLockWeightProblem")
        const typeWeight = function (keys) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const k of keys)
                keyClick(k)
        }
        typeWeight("0,25")
        compare(page.nodeLockWeightText, "0.25")
        keyClick(Qt.Key_Return)
        compare(field.text, "0.25")
        typeWeight("1,5")
        compare(problem.text, "enter a number from 0 to 1")
        keyClick(Qt.Key_Return)
        compare([page.nodeLockWeightText, field.text], ["0.25", "0.25"])
        compare(problem.text, "1,5 was not taken: enter a number from 0 to 1")
        verify(problem.visible)
        clickCell(page, "AKs")
        compare(fake.nodeLockCalls.length, 1)
        fuzzyCompare(fake.nodeLockCalls[0].actionProb, 0.25, 1e-12)
    }

    function test_resetClearsOnlyTheCurrentNode() {
        const { page, fake } = makePage()
        fake.setNodeLock(5, "AKs", 0, 1)
        page.enterNodeLockMode()
        page.nodeLockSelectedActionIndex = 0
        page.nodeLockWeightText = "0.2"
        page.applyNodeLockToHand(0, "AKo")
        mouseClick(item(page, "resetLockWeightsButton"))
        compare(fake.callCount("clearNodeLocks"), 1)
        compare(fake.nodeLocks(0), [])
        compare(fake.nodeLocks(5).length, 1, "other nodes keep their locks")
        compare(page.nodeLockSelectedActionIndex, -1)
        compare(page.nodeLockWeightText, "1.0")
        compare(item(page, "nodeLockWeightField").text, "1")
        near(page.handActionProbs["AKo"], [2 / 3, 1 / 3], "AKo back to the solution")
    }

    // Leaving node-lock mode keeps the locks; "Standard mode" while already standard does nothing.
    function test_standardModeNeverClearsLocks() {
        const { page, fake } = makePage()
        mouseClick(item(page, "standardModeButton"))
        compare(fake.callLog.length, 0)
        compare(page.nodeLockMode, false)
        page.enterNodeLockMode()
        page.nodeLockSelectedActionIndex = 1
        page.applyNodeLockToHand(0, "JJ")
        mouseClick(item(page, "standardModeButton"))
        compare(page.nodeLockMode, false)
        compare(page.nodeLockSelectedActionIndex, -1)
        compare(fake.callCount("clearNodeLocks"), 0)
        near(page.handActionProbs["JJ"], [0, 1], "still previewed")
        verify(!findChild(page, "nodeLockActionRow").visible)
    }

    // The preview is what the controller holds: locks loaded with a project show, and locks the
    // controller forgot (results cleared, a fresh solve) no longer do.
    function test_previewFollowsTheControllersLocks() {
        const { page, fake } = makePage()
        fake.cannedNodeLocks = { 0: [{ "hand": "AKo", "actionIndex": 1, "actionProb": 1.0 }] }
        fake.setResults(50, 0.1, 100)
        near(page.handActionProbs["AKo"], [0, 1], "loaded lock")
        fake.cannedNodeLocks = {}
        fake.setResults(60, 0.1, 100)
        near(page.handActionProbs["AKo"], [2 / 3, 1 / 3], "no lock")
        compare(page.nodeLocksByNode["0"], {})
    }

    function test_lockPanelOnlyWorksAtDecisionNodes() {
        const { page, fake } = makePage()
        page.enterNodeLockMode()
        page.nodeLockSelectedActionIndex = 0
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0) // the turn deal
        verify(item(page, "nodeLockNotice").visible)
        verify(!item(page, "nodeLockActionRow").visible)
        verify(!item(page, "nodeLockButtonRow").visible)
        page.applyNodeLockToHand(page.currentNodeIndex, "AA")
        compare(fake.nodeLockCalls.length, 0)
        compare(page.nodeLockSelectedActionIndex, 0, "a node change keeps the picked index")
    }

    // A one-action node previews any lock as 1.0 on its action.
    function test_oneActionNodePreviewsTheLockAsCertain() {
        const { page, fake } = makePage()
        fake.cannedNodeHandCombos = { 0: rootCombos, 2: [combo("Js", "Jd", 1, [1], [0], [])] }
        page.selectActionAtLevel(0, 1)
        page.enterNodeLockMode()
        page.nodeLockSelectedActionIndex = 0
        page.nodeLockWeightText = "0.25"
        clickCell(page, "JJ")
        near(page.handActionProbs["JJ"], [1], "JJ")
        compare(fake.nodeLockCalls[0].nodeIndex, 2)
    }

    function test_bucketsFilterTheMatrixAndTheCombos() {
        const { page, theme } = makePage()
        compare(item(page, "bucketCount").text, "4 shown")
        const first = item(page, "bucketRow0")
        compare(first.color, theme.surface2)
        mouseClick(first)
        compare(page.selectedBucket, "top pair")
        compare(first.color, theme.surface3)
        compare(rowTexts(page), ["AsKs", "AdKc", "AcKd"])
        compare(Object.keys(page.handWeights).sort(), ["AKo", "AKs"],
                "the matrix shows the bucket's combos only")
        compare(item(page, "bucketCount").text, "4 shown", "all categories are counted")
        mouseClick(item(page, "bucketRow2")) // flush draw, shown by its key
        compare(rowTexts(page), ["AsKs"])
        mouseClick(item(page, "bucketRow2"))
        compare(page.selectedBucket, "")
        compare(Object.keys(page.handWeights).length, 4, "the full matrix again")
        page.selectedBucket = "quads"
        compare(page.handWeights, {})
        verify(item(page, "noMatchMessage").visible)
    }

    function test_classFilterSearchAndNodeChange() {
        const { page } = makePage()
        clickCell(page, "AKo")
        compare(page.selectedHandClass, "AKo")
        verify(item(page, "classFilterRow").visible)
        compare(rowTexts(page), ["AdKc", "AcKd"])
        const search = item(page, "handSearch")
        search.forceActiveFocus()
        for (const k of [Qt.Key_J, Qt.Key_J])
            keyClick(k)
        compare(page.handSearchText, "jj")
        compare(rowTexts(page), [], "class AKo and search JJ")
        mouseClick(item(page, "clearClassFilterButton"))
        compare(rowTexts(page), ["JsJd"])
        clickCell(page, "AKs")
        page.selectedBucket = "top pair"
        page.selectActionAtLevel(0, 0)
        compare([page.selectedHandClass, page.selectedBucket, page.handSearchText], ["", "", ""])
        compare(item(page, "handSearch").text, "")
        verify(!item(page, "classFilterRow").visible)
    }

    // Each combo row lists one EV per action in its action's colour, or its single EV; an EV
    // that rounds to zero reads "0.00", without a minus.
    function test_comboRowsShowTheirEvPerAction_data() {
        return [
            { tag: "JsJd", row: "comboRow3", evs: ["—", "-1.25"] },
            { tag: "6s5s", row: "comboRow4", evs: ["0.00", "-3.00"] }
        ]
    }

    function test_comboRowsShowTheirEvPerAction(data) {
        const { page, theme } = makePage()
        const evs = findChild(item(page, data.row), "comboEvs")
        const lines = []
        for (let i = 0; i < evs.children.length; ++i) {
            const child = evs.children[i]
            if (child.visible && child.text !== undefined)
                lines.push([child.text, String(child.color)])
        }
        compare(lines, [[data.evs[0], String(theme.actionColor("check"))],
                        [data.evs[1], String(theme.actionColor("bet 50%"))]])
    }

    // On the turn the noise filter counts the path's board (the flop plus the dealt turn card).
    function test_turnNodeHidesNoiseCombos() {
        const { page } = makePage()
        page.selectActionAtLevel(0, 0)
        page.selectActionAtLevel(1, 0)
        page.openChancePicker(2, 3)
        page.chooseChanceCard(0, "7s")
        compare(page.currentNodeIndex, 5)
        compare(page.treeBoardText, "AhKhQd7s")
        compare(rowTexts(page), ["AsKs", "TsTd"])
    }

    // IP's node after the check, as a solution that never takes it (every action at 0, zero
    // weights everywhere) and as a reopened project that holds no answers there: every panel
    // says why in place of its numbers. Back at the root the numbers return.
    function test_nodesWithoutNumbersSayWhy_data() {
        const notReached = "Not reached in this solution"
        const notStored = "Not stored in this project: re-solve to browse this node"
        return [
            { tag: "reached and stored", zero: false, stored: true, notice: "" },
            { tag: "not reached", zero: true, stored: true, notice: notReached },
            { tag: "not stored", zero: false, stored: false, notice: notStored },
            { tag: "neither: not reached decides", zero: true, stored: false,
              notice: notReached },
        ]
    }

    function test_nodesWithoutNumbersSayWhy(data) {
        const { page, fake } = makePage()
        const actions = Object.assign({}, fixtureActions)
        const stats = Object.assign({}, fixtureStats)
        const zero = [combo("Ks", "Kd", 0, [0, 0], [0, 0], ["set"])]
        if (data.zero) {
            actions[1] = [act("Check", "check", 0, 3), act("Bet 50%", "bet 50%", 0, 4)]
            stats[1] = [stat("Check", "check", 0, 0, 0, 0), stat("Bet 50%", "bet 50%", 0, 0, 0, 0)]
        }
        fake.cannedNodeActions = actions
        fake.cannedUnavailableNodes = data.stored ? [] : [1]
        fake.resultIterations = 50
        if (data.stored) {
            fake.cannedNodeActionStats = stats
            fake.cannedNodeHandCombos = { 0: rootCombos, 1: data.zero ? zero : rootCombos }
            fake.cannedNodeHandBuckets = { 0: rootBuckets, 1: rootBuckets }
        }
        page.selectActionAtLevel(0, 0)
        compare(page.currentNodeIndex, 1)
        compare(page.currentNodeNotice, data.notice)
        const shown = data.notice !== ""
        for (const name of ["actionFrequenciesNotice", "matrixNotice", "bucketsNotice",
                            "handDetailsNotice"]) {
            compare(item(page, name).visible, shown, name)
            if (shown)
                compare(item(page, name).text, data.notice, name)
        }
        for (const name of ["actionFrequencyBar", "matrixLegend", "bucketList", "bucketCount",
                            "comboList"])
            compare(item(page, name).visible, !shown, name)
        verify(!item(page, "noCombosMessage").visible)
        const matrix = item(page, "strategyMatrix")
        compare(matrix.opacity < 1, shown)
        compare(Object.keys(matrix.weights).length > 0, !shown, "the matrix draws no fills")

        page.navigateToBreadcrumb(0)
        compare(page.currentNodeNotice, "")
        verify(item(page, "actionFrequencyBar").visible)
        verify(!item(page, "matrixNotice").visible)
        verify(item(page, "comboList").visible)
    }

    function test_playModeHidesTheStrategyView() {
        const { page } = makePage()
        verify(item(page, "actionFrequencies").visible)
        page.playMode = true
        verify(!item(page, "actionFrequencies").visible)
        verify(!item(page, "solutionRow").visible)
    }
}
