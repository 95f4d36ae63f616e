import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Tarvena
import "fakes"

// Which page the shell shows on tab clicks, page shortcuts, F5 and Escape, and the board it hands
// the results page.
TestCase {
    id: testCase
    name: "AppShellNavigation"
    width: 1600
    height: 1000
    visible: true
    when: windowShown

    readonly property real gib: 1073741824

    Component {
        id: fakeComponent
        FakeAppController {
            // The board of the results on show, as the controller reports it.
            property string resultBoardText: ""
        }
    }

    Component {
        id: plainFakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {
            width: 1600
            height: 1000
        }
    }

    Component {
        id: comboComponent
        ComboBox {
            x: 100
            y: 300
            model: ["one", "two", "three"]
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    // A shell in one of the states below; its controller answers every estimate with 1 GiB.
    //   start     as after start-up
    //   ready     Quick Solve done and the spot can be solved
    //   results   ready, with results
    //   locked    results, a solve runs and the solve page shows
    //   resolve   results, a solve runs while the results page shows (a re-solve)
    //   none      no controller, Quick Solve done
    function makeShell(state, fakeComp) {
        const fake = state === "none" ? null
                                      : createTemporaryObject(fakeComp || plainFakeComponent, testCase)
        if (fake)
            fake.estimateAutoAnswerBytes = gib
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { controller: fake, estimateDebounceMs: 10 })
        verify(shell !== null)
        if (state !== "start") {
            shell.resetToDefaults()
            if (fake)
                tryCompare(shell, "canSolve", true)
        }
        if (state === "results" || state === "locked" || state === "resolve")
            fake.setResults(40, 0.5, 180)
        if (state === "locked") {
            shell.navIndex = 2
            fake.running = true
        } else if (state === "resolve") {
            shell.navIndex = 3
            fake.running = true
        }
        return { shell: shell, fake: fake, topBar: findChild(shell, "topBar") }
    }

    function clickTab(shell, index) {
        const tab = findChild(shell, "tab" + index)
        verify(tab !== null)
        mouseClick(tab)
    }

    function pressPageShortcut(index) {
        const keys = [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_Comma]
        keyClick(keys[index], Qt.ControlModifier)
    }

    // `want[i]`: the page shown after asking for page i from page `from`.
    function test_tabsAndPageShortcutsFollowTheRules_data() {
        const rows = [
            { state: "start", from: 0, want: [0, 0, 0, 0, 4] },
            { state: "ready", from: 0, want: [0, 1, 2, 0, 4] },
            { state: "results", from: 1, want: [0, 1, 2, 3, 4] },
            { state: "locked", from: 2, want: [2, 2, 2, 2, 2] },
            { state: "resolve", from: 3, want: [0, 1, 2, 3, 4] },
            { state: "none", from: 1, want: [0, 1, 1, 1, 4] },
        ]
        const data = []
        for (const row of rows) {
            for (const via of ["tab", "shortcut"]) {
                data.push({ tag: row.state + " by " + via, state: row.state, via: via,
                            from: row.from, want: row.want })
            }
        }
        return data
    }

    function test_tabsAndPageShortcutsFollowTheRules(data) {
        const s = makeShell(data.state)
        const got = []
        for (let i = 0; i < 5; ++i) {
            s.shell.navIndex = data.from
            if (data.via === "tab")
                clickTab(s.shell, i)
            else
                pressPageShortcut(i)
            got.push(s.shell.navIndex)
        }
        compare(got, data.want)
        compare(s.topBar.currentPage, s.shell.navIndex)
    }

    function test_lockHoldsOnTheSolvePageUntilTheSolveEnds() {
        const s = makeShell("resolve")
        pressPageShortcut(0)
        compare(s.shell.navIndex, 0, "a re-solve elsewhere locks nothing")
        pressPageShortcut(2)
        compare(s.shell.navIndex, 2)
        pressPageShortcut(0)
        clickTab(s.shell, 4)
        compare(s.shell.navIndex, 2, "locked once the solve page shows")
        s.fake.finishSolve(60)
        clickTab(s.shell, 3)
        compare(s.shell.navIndex, 3, "free again after the final report")
    }

    function test_f5StartsASolveOfTheShellsProject() {
        const s = makeShell("ready")
        const solvePage = findChild(s.shell, "solvePage")
        solvePage.threadCount = 4
        s.shell.resetToDefaults() // binds the solve page's thread count to the shell again
        tryCompare(s.shell, "canSolve", true)
        keyClick(Qt.Key_F5)
        compare(s.shell.navIndex, 2)
        compare(s.fake.startCalls, 1)
        const sent = s.fake.lastStartConfig
        compare(sent, s.shell._solveMemCfg())
        compare(Object.keys(sent).length, 36)
        compare(sent["thread_count"], solvePage.threadCount)
        compare(sent["thread_count"], 8)
        compare(sent["target_exploitability"], 0.9, "in chips: 0.5 % of 180")
        verify(!("apply_node_locks" in sent))
        keyClick(Qt.Key_F5)
        compare(s.fake.startCalls, 1, "nothing while the solve runs")
    }

    function test_f5DoesNothingWhenTheSpotCannotBeSolved_data() {
        return [
            { tag: "start-up", state: "start" },
            { tag: "running", state: "resolve" },
            { tag: "no controller", state: "none" },
        ]
    }

    function test_f5DoesNothingWhenTheSpotCannotBeSolved(data) {
        const s = makeShell(data.state)
        const before = s.shell.navIndex
        keyClick(Qt.Key_F5)
        compare(s.shell.navIndex, before)
        if (s.fake)
            compare(s.fake.startCalls, 0)
    }

    function test_escapeCancelsARunningSolveFromAnyPage() {
        const s = makeShell("resolve")
        keyClick(Qt.Key_Escape)
        compare(s.fake.cancelCalls, 1)
        s.shell.navIndex = 0
        keyClick(Qt.Key_Escape)
        compare(s.fake.cancelCalls, 2)
        s.fake.finishSolve(0)
        keyClick(Qt.Key_Escape)
        compare(s.fake.cancelCalls, 2, "nothing runs")
    }

    function test_escapeInAnOpenListClosesItAndCancelsNothing() {
        const s = makeShell("resolve")
        const combo = createTemporaryObject(comboComponent, testCase)
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
        compare(s.fake.cancelCalls, 0)
        keyClick(Qt.Key_Escape)
        compare(s.fake.cancelCalls, 1, "with the list closed Escape cancels again")
    }

    function test_resultsPageShowsTheSolvedSpot() {
        const s = makeShell("ready")
        const results = findChild(s.shell, "resultsPage")
        keyClick(Qt.Key_F5)
        s.fake.finishSolve(50)
        compare([results.boardText, results.rakePercent, results.rakeCap], ["QsJh2h", 5.0, 30])
        s.shell.boardText = "AsKdQc7h"
        s.shell.rakePercent = 2.5
        s.shell.rakeCap = 4
        compare([results.boardText, results.rakePercent, results.rakeCap], ["QsJh2h", 5.0, 30],
                "edits after the solve do not reach it")

        // A re-solve started on the results page keeps the board it re-solves.
        s.shell.navIndex = 3
        s.fake.running = true
        s.fake.finishSolve(60)
        compare(results.boardText, "QsJh2h")
    }

    function test_resultsPageTakesTheControllersBoardWhenItHasOne() {
        const s = makeShell("ready", fakeComponent)
        const results = findChild(s.shell, "resultsPage")
        s.fake.resultBoardText = "Td9d8c"
        compare(results.boardText, "Td9d8c")
        s.shell.boardText = "2c3c4c"
        compare(results.boardText, "Td9d8c")
    }

    // Settings that cannot be saved (the controller names the folder it cannot write) are told
    // once, as the shell starts, with the folder; a later reset does not tell again.
    function test_tellsOnceWhenSettingsCannotBeSaved_data() {
        return [
            { tag: "writable", path: "" },
            { tag: "folder that cannot be written", path: "/home/me/.config/Gravitane" }
        ]
    }
    function test_tellsOnceWhenSettingsCannotBeSaved(data) {
        const fake = createTemporaryObject(plainFakeComponent, testCase,
                                           { unwritableSettingsPath: data.path })
        const shell = createTemporaryObject(shellComponent, testCase, { controller: fake })
        const dialog = findChild(shell, "settingsProblemDialog")
        verify(dialog !== null)
        compare(dialog.visible, data.path !== "")
        if (data.path !== "") {
            compare(dialog.text, "Settings cannot be saved: " + data.path + " cannot be written. "
                    + "Changes will be lost when you close the program.")
            dialog.close()
        }
        shell.resetToNewProject()
        compare(dialog.visible, false)
    }
}
