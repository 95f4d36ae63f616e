import QtQuick
import QtTest
import Tarvena
import "fakes"

// When the shell lets a spot be solved, and how it keeps the controller's memory estimate current.
TestCase {
    id: testCase
    name: "AppShellReadiness"

    // A complete set-up of a small spot.
    readonly property var readySpot: ({
        "boardText": "AsKsQs", "oopRangeText": "AA,KK", "ipRangeText": "QQ",
        "maxIterations": 100, "startingPot": 100, "effectiveStack": 1000,
        "oopFlopBetSizesText": "50", "oopTurnBetSizesText": "50", "oopRiverBetSizesText": "50",
        "oopFlopRaiseSizesText": "60", "oopTurnRaiseSizesText": "60", "oopRiverRaiseSizesText": "60",
        "ipFlopBetSizesText": "50", "ipTurnBetSizesText": "50", "ipRiverBetSizesText": "50",
        "ipFlopRaiseSizesText": "60", "ipTurnRaiseSizesText": "60", "ipRiverRaiseSizesText": "60"
    })
    readonly property real gib: 1073741824
    // The estimate debounce in these tests (450 ms in the program), and a wait that outlasts it.
    readonly property int debounceMs: 40
    readonly property int pastDebounceMs: 120

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {}
    }

    SignalSpy {
        id: requestSpy
        signalName: "estimateRequestCountChanged"
    }

    function init() {
        failOnWarning(/.*/)
    }

    // A shell holding `readySpot` whose first estimate (1 GiB of the fake's 8 GiB) has arrived.
    function makeReadyShell() {
        const fake = createTemporaryObject(fakeComponent, testCase)
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { controller: fake, estimateDebounceMs: debounceMs })
        shell.applyProjectState(readySpot)
        tryCompare(fake, "estimateRequestCount", 1)
        fake.applyMemoryEstimate(gib)
        compare(shell.canSolve, true)
        requestSpy.clear()
        requestSpy.target = fake
        return { shell: shell, fake: fake }
    }

    // Applies `record`, lets the shell ask for an estimate and answers it with `bytes`.
    function settle(shell, fake, record, bytes) {
        const before = fake.estimateRequestCount
        shell.applyProjectState(record)
        tryCompare(fake, "estimateRequestCount", before + 1)
        fake.applyMemoryEstimate(bytes)
    }

    function test_boardMustBeAFlopTurnOrRiverOfValidCards_data() {
        return [
            { tag: "flop", board: "QsJh2h", ready: true },
            { tag: "lower case", board: "qsjh2h", ready: true },
            { tag: "blanks between cards", board: "Qs Jh 2h", ready: true },
            { tag: "turn", board: "QsJh2h5c", ready: true },
            { tag: "river", board: "QsJh2h5c9d", ready: true },
            { tag: "repeated card passes the text test", board: "AsAsAs", ready: true },
            { tag: "empty", board: "", ready: false },
            { tag: "two cards", board: "QsJh", ready: false },
            { tag: "odd character", board: "QsJh2", ready: false },
            { tag: "placeholder slot", board: "QsJh__", ready: false },
            { tag: "six cards", board: "QsJh2h5c9d7s", ready: false },
            { tag: "invalid rank", board: "QsXh2h", ready: false },
            { tag: "invalid pair at the end", board: "AsKsQsXx", ready: false },
            { tag: "blank inside a card", board: "AsK sQs", ready: true },
        ]
    }

    function test_boardMustBeAFlopTurnOrRiverOfValidCards(data) {
        const shell = createTemporaryObject(shellComponent, testCase)
        shell.applyProjectState(readySpot)
        shell.boardText = data.board
        compare(shell._canSolveBase, data.ready)
    }

    function test_normalizedBoardKeepsOnlyValidCards_data() {
        return [
            { tag: "mixed case with blanks", text: "as Kd 7C", want: "AsKd7c" },
            { tag: "invalid pair dropped whole", text: "AsXx7c", want: "As7c" },
            { tag: "odd tail ignored", text: "AsK", want: "As" },
            { tag: "missing", text: undefined, want: "" },
        ]
    }

    function test_normalizedBoardKeepsOnlyValidCards(data) {
        const shell = createTemporaryObject(shellComponent, testCase)
        compare(shell._normalizeBoardText(data.text), data.want)
    }

    function test_eachRangeNeedsAHandWithPositiveWeight_data() {
        return [
            { tag: "pair", range: "AA", ready: true },
            { tag: "lower-case class", range: "ak", ready: true },
            { tag: "connectors", range: "98", ready: true },
            { tag: "weighted", range: "AKs:0.25", ready: true },
            { tag: "one positive among zeros", range: "KK:0, QQ:0.5", ready: true },
            { tag: "lone percentage", range: "50%", ready: true },
            { tag: "lone percentage with blanks", range: " 25% ", ready: true },
            { tag: "zero percent", range: "0%", ready: false },
            { tag: "zero point zero percent", range: "0.0%", ready: false },
            { tag: "zero weight", range: "KK:0", ready: false },
            { tag: "only zero weights", range: "KK:0,AKs:0.0", ready: false },
            { tag: "empty weight", range: "AK:", ready: false },
            { tag: "weight that is no number", range: "AK:abc", ready: false },
            { tag: "blanks", range: "   ", ready: false },
            { tag: "no rank pair", range: "x,%", ready: false },
        ]
    }

    function test_eachRangeNeedsAHandWithPositiveWeight(data) {
        const shell = createTemporaryObject(shellComponent, testCase)
        shell.applyProjectState(readySpot)
        shell.oopRangeText = data.range
        compare(shell._canSolveBase, data.ready, "OOP")
        shell.oopRangeText = "AA"
        shell.ipRangeText = data.range
        compare(shell._canSolveBase, data.ready, "IP")
    }

    function test_everySizingTextMustBeFilled() {
        const shell = createTemporaryObject(shellComponent, testCase)
        shell.applyProjectState(readySpot)
        for (const name of Object.keys(readySpot)) {
            if (!name.endsWith("SizesText"))
                continue
            shell[name] = "   "
            compare(shell._canSolveBase, false, name + " of blanks")
            shell[name] = "anything"
            compare(shell._canSolveBase, true, name + " with any text")
        }
        shell.betSizesText = ""
        compare(shell._canSolveBase, true, "the legacy size text is not tested")
    }

    function test_solvingNeedsIterationsPotAndStack_data() {
        return [
            { tag: "no iterations", record: { "maxIterations": 0 } },
            { tag: "empty pot", record: { "startingPot": 0 } },
            { tag: "negative pot", record: { "startingPot": -5 } },
            { tag: "no stack", record: { "effectiveStack": 0 } },
        ]
    }

    function test_solvingNeedsIterationsPotAndStack(data) {
        const { shell, fake } = makeReadyShell()
        shell.applyProjectState(data.record)
        if (shell._memoryEstimatePending) {
            tryCompare(fake, "estimateRequestCount", 2)
            fake.applyMemoryEstimate(gib)
        }
        compare(shell._memoryEstimatePending, false)
        compare(shell.canSolve, false)
        shell.applyProjectState(readySpot)
        if (shell._memoryEstimatePending)
            fake.estimateAutoAnswerBytes = gib
        tryCompare(shell, "canSolve", true)
    }

    function test_estimateMustBeKnownAndSmallerThanKnownFreeMemory_data() {
        return [
            { tag: "equal", required: 8e9, available: 8e9, ready: false },
            { tag: "one byte less", required: 8e9, available: 8e9 + 1, ready: true },
            { tag: "failed estimate", required: 0, available: 8e9, ready: false },
            // An unknown free-memory figure does not block the solve.
            { tag: "no available figure", required: 1e9, available: 0, ready: true },
            { tag: "more than available", required: 9e9, available: 8e9, ready: false },
        ]
    }

    function test_estimateMustBeKnownAndSmallerThanKnownFreeMemory(data) {
        const { shell, fake } = makeReadyShell()
        fake.setAvailableMemory(data.available)
        fake.applyMemoryEstimate(data.required)
        compare(shell.canSolve, data.ready)
    }

    function test_freeMemoryChangesDecideWithoutAnEdit() {
        const { shell, fake } = makeReadyShell()
        fake.setAvailableMemory(gib / 2)
        compare(shell.canSolve, false)
        fake.setAvailableMemory(4 * gib)
        compare(shell.canSolve, true)
    }

    function test_withoutAControllerNothingIsReadyOrRequested() {
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { estimateDebounceMs: debounceMs })
        shell.applyProjectState(readySpot)
        compare(shell._canSolveBase, true)
        tryCompare(shell, "_memoryEstimatePending", false)
        compare(shell.canSolve, false)
    }

    // An estimate of an earlier set-up must not decide for the current one, even when the new
    // answer is identical and so changes no figure.
    function test_staleEstimateDoesNotMakeTheSpotReady() {
        const { shell, fake } = makeReadyShell()
        shell.oopRiverBetSizesText = "50,100"
        compare(shell.canSolve, false, "right after the edit")
        tryCompare(fake, "estimateRequestCount", 2)
        compare(fake.memoryEstimatePending, true)
        compare(shell.canSolve, false, "while the request is out")
        fake.applyMemoryEstimate(gib) // same figures as before: no change signal
        compare(shell.canSolve, true)

        // An incomplete set-up made complete again is judged on a fresh estimate only.
        shell.ipRangeText = ""
        compare(shell.canSolve, false)
        shell.ipRangeText = "QQ"
        compare(shell.canSolve, false)
        tryCompare(fake, "estimateRequestCount", 3)
        fake.applyMemoryEstimate(2 * gib)
        compare(shell.canSolve, true)
    }

    function test_burstOfEditsSendsOneRequestWithTheFinalValues() {
        const { shell, fake } = makeReadyShell()
        shell.estimateDebounceMs = 300
        for (const size of ["3", "33", "33,7", "33,75", "33,75,"]) {
            shell.ipFlopBetSizesText = size
            wait(80)
        }
        // 400 ms after the first edit, 80 ms after the last one.
        compare(requestSpy.count, 0, "nothing before 300 ms of quiet")
        requestSpy.wait(2000)
        compare(requestSpy.count, 1)
        compare(fake.lastEstimateRequest["ip_flop_bet_sizes"], "33,75,")
        wait(600)
        compare(requestSpy.count, 1, "the timer does not repeat")
    }

    function test_whichFieldsAskForANewEstimate_data() {
        return [
            { tag: "thread count", record: { "threadCount": 3 }, asks: true },
            { tag: "add-all-in flag", record: { "oopTurnAddAllIn": true }, asks: true },
            { tag: "don't-donk flag", record: { "oopRiverDontDonk": true }, asks: true },
            { tag: "jam threshold", record: { "ipAddAllInIfJamLtPct": 40 }, asks: true },
            { tag: "rake cap", record: { "rakeCap": 3 }, asks: true },
            { tag: "starting street", record: { "startingStreet": "turn" }, asks: true },
            { tag: "iteration limit", record: { "maxIterations": 900 }, asks: false },
            { tag: "target", record: { "targetExploitability": 0.3 }, asks: false },
            { tag: "legacy size text", record: { "betSizesText": "33" }, asks: false },
        ]
    }

    function test_whichFieldsAskForANewEstimate(data) {
        const { shell } = makeReadyShell()
        shell.applyProjectState(data.record)
        compare(shell._memoryEstimatePending, data.asks)
        compare(shell.canSolve, !data.asks)
        if (data.asks) {
            tryCompare(requestSpy, "count", 1)
        } else {
            wait(pastDebounceMs)
            compare(requestSpy.count, 0)
        }
    }

    // An incomplete set-up asks for nothing and shows no figure: the one shown was another spot's.
    function test_incompleteSetUpRequestsNothing() {
        const { shell, fake } = makeReadyShell()
        shell.boardText = "AsKs__"
        tryCompare(shell, "_memoryEstimatePending", false) // the debounce has run out
        compare(requestSpy.count, 0)
        compare(shell.canSolve, false)
        compare([fake.solveRequiredMemoryBytes, fake.solveRequiredMemoryText], [0, "—"])
    }

    // New Solve drops the previous spot's estimate at once, before the empty project is shown.
    // (The setup page reads the program's controller, the test's `appController`.)
    function test_newProjectShowsNoEarlierEstimate() {
        appController.reset()
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { controller: appController,
                                              estimateDebounceMs: debounceMs })
        shell.applyProjectState(readySpot)
        tryCompare(appController, "estimateRequestCount", 1)
        appController.applyMemoryEstimate(1.4 * gib)
        const line = findChild(shell, "memoryLine")
        verify(line.text.indexOf("1.4 GB required") >= 0, line.text)
        shell.resetToNewProject()
        compare([appController.solveRequiredMemoryBytes, appController.solveRequiredMemoryText],
                [0, "—"])
        verify(line.text.indexOf("— required") >= 0, line.text)
        wait(pastDebounceMs)
        verify(line.text.indexOf("— required") >= 0, line.text)
        appController.reset()
    }

    function test_requestCarriesTheThirtySixKeysWithTheTargetInChips() {
        const { shell, fake } = makeReadyShell()
        const record = {
            "boardText": " Qs Jh 2h 3c ", "oopRangeText": "AA, KK ", "ipRangeText": "50%",
            "betSizesText": "99", "maxIterations": 321, "startingPot": 180, "effectiveStack": 910,
            "threadCount": 5, "startingStreet": "turn", "targetExploitability": 0.5,
            "rakePercent": 4.5, "rakeCap": 17,
            "oopFlopBetSizesText": "1", "oopTurnBetSizesText": "2", "oopRiverBetSizesText": "3",
            "oopFlopRaiseSizesText": "4", "oopTurnRaiseSizesText": "5",
            "oopRiverRaiseSizesText": " 6 ",
            "oopFlopAddAllIn": true, "oopTurnAddAllIn": false, "oopRiverAddAllIn": true,
            "oopFlopDontDonk": false, "oopTurnDontDonk": true, "oopRiverDontDonk": false,
            "ipFlopBetSizesText": "7", "ipTurnBetSizesText": "8", "ipRiverBetSizesText": "9",
            "ipFlopRaiseSizesText": "10", "ipTurnRaiseSizesText": "11",
            "ipRiverRaiseSizesText": "12",
            "ipFlopAddAllIn": false, "ipTurnAddAllIn": true, "ipRiverAddAllIn": false,
            "oopAddAllInIfJamLtEnabled": true, "oopAddAllInIfJamLtPct": 25.5,
            "ipAddAllInIfJamLtEnabled": false, "ipAddAllInIfJamLtPct": 12
        }
        settle(shell, fake, record, gib)
        const want = {
            "board": " Qs Jh 2h 3c ", "oop_range": "AA, KK ", "ip_range": "50%",
            "max_iterations": 321, "target_exploitability": 0.9, "starting_pot": 180,
            "effective_stack": 910, "rake_percent": 4.5, "rake_cap": 17, "starting_street": "turn",
            "thread_count": 5,
            "oop_flop_bet_sizes": "1", "oop_turn_bet_sizes": "2", "oop_river_bet_sizes": "3",
            "oop_flop_raise_sizes": "4", "oop_turn_raise_sizes": "5", "oop_river_raise_sizes": " 6 ",
            "oop_flop_add_all_in": true, "oop_turn_add_all_in": false,
            "oop_river_add_all_in": true,
            "oop_flop_dont_donk": false, "oop_turn_dont_donk": true, "oop_river_dont_donk": false,
            "ip_flop_bet_sizes": "7", "ip_turn_bet_sizes": "8", "ip_river_bet_sizes": "9",
            "ip_flop_raise_sizes": "10", "ip_turn_raise_sizes": "11", "ip_river_raise_sizes": "12",
            "ip_flop_add_all_in": false, "ip_turn_add_all_in": true, "ip_river_add_all_in": false,
            "oop_add_all_in_jam_threshold_enabled": true, "oop_add_all_in_jam_threshold_pct": 25.5,
            "ip_add_all_in_jam_threshold_enabled": false, "ip_add_all_in_jam_threshold_pct": 12
        }
        const sent = fake.lastEstimateRequest
        compare(Object.keys(sent).length, 36)
        compare(Object.keys(sent).sort(), Object.keys(want).sort())
        for (const key in want)
            compare(sent[key], want[key], key)
        compare(shell._solveMemCfg(), sent, "the shell's own map is the one it sent")
        compare(shell.canSolve, true)
    }

    function test_targetInChips_data() {
        return [
            { tag: "pot 180 at 0.5 %", pot: 180, pct: 0.5, want: 0.9 },
            { tag: "empty pot", pot: 0, pct: 0.5, want: 0.0 },
            { tag: "negative pot", pot: -10, pct: 0.5, want: 0.0 },
            { tag: "no target", pot: 100, pct: 0, want: 0.0 },
        ]
    }

    function test_targetInChips(data) {
        const shell = createTemporaryObject(shellComponent, testCase)
        shell.startingPot = data.pot
        shell.targetExploitability = data.pct
        fuzzyCompare(shell.targetExploitabilityAmount(), data.want, 1e-12)
        fuzzyCompare(shell._solveMemCfg()["target_exploitability"], data.want, 1e-12)
    }
}
