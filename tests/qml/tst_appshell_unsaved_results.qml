import QtQuick
import QtTest
import Tarvena

// A solve replaces the results on hand: Start Solve, F5 and the results page's Re-solve ask the
// start page's question first when those results are not saved, and start at once when they are
// saved or there are none. Cancel (or closing the question) keeps the results and starts nothing;
// Discard starts the solve.
TestCase {
    id: testCase
    name: "AppShellUnsavedResults"
    width: 1600
    height: 1000
    visible: true
    when: windowShown

    readonly property real gib: 1073741824

    Component {
        id: shellComponent
        AppShell {
            width: 1600
            height: 1000
        }
    }

    // The shell and the start page share the one controller, as in the program.
    function init() {
        failOnWarning(/.*/)
        appController.reset()
    }

    function cleanup() {
        appController.reset()
    }

    // A Quick Solve spot that can be solved, with results as `state` says:
    //   none      no results
    //   unsaved   a solve of this run finished
    //   saved     that solve, then the project saved
    //   loaded    a project opened with its results
    function makeShell(state) {
        const fake = appController
        fake.estimateAutoAnswerBytes = gib
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { controller: fake, estimateDebounceMs: 10 })
        verify(shell !== null)
        const home = findChild(shell, "homePage")
        shell.resetToDefaults()
        tryCompare(shell, "canSolve", true)
        if (state !== "none") {
            fake.setResults(40, 0.5, 180)
            shell.navIndex = 3
        }
        if (state === "saved") {
            const save = findChild(home, "saveProjectDialog")
            save.selectedFile = "file:///tmp/p/spot.tarvenaproj"
            save.accepted()
            tryCompare(findChild(shell, "busyOverlay"), "busy", false)
            verify(fake.lastSavedProject !== null)
        } else if (state === "loaded") {
            fake.cannedLoadProjectResult = { "ok": true, "error": "", "hasResults": true,
                                             "project": shell.exportProjectState() }
            const open = findChild(home, "openProjectDialog")
            open.selectedFile = Qt.resolvedUrl("tst_appshell_unsaved_results.qml")
            open.accepted()
            tryCompare(findChild(shell, "busyOverlay"), "busy", false)
            compare(shell.navIndex, 3)
        }
        waitForRendering(shell)
        return { "shell": shell, "fake": fake, "home": home,
                 "prompt": findChild(home, "discardChangesDialog"),
                 "solvePage": findChild(shell, "solvePage"),
                 "resultsPage": findChild(shell, "resultsPage") }
    }

    // Answers the question with Discard, as its button does.
    function discard(prompt) {
        prompt.answer("discard")
    }

    // The three ways of starting a solve over the results; each answers how many starts the
    // controller has had.
    function trigger(s, how) {
        if (how === "Start Solve") {
            s.shell.navIndex = 2
            mouseClick(findChild(s.solvePage, "startSolveButton"))
        } else if (how === "F5") {
            keyClick(Qt.Key_F5)
        } else {
            s.resultsPage.reSolve()
        }
    }

    function starts(s) {
        return s.fake.startCalls + s.fake.reSolveCalls
    }

    function test_aSolveOverResultsAsksOnlyWhenTheyAreNotSaved_data() {
        const rows = []
        for (const how of ["Start Solve", "F5", "Re-solve"]) {
            for (const state of ["none", "unsaved", "saved", "loaded"]) {
                if (how === "Re-solve" && state === "none")
                    continue // no results page to re-solve from
                rows.push({ tag: how + ", " + state + " results", how: how, state: state,
                            asks: state === "unsaved" })
            }
        }
        return rows
    }

    function test_aSolveOverResultsAsksOnlyWhenTheyAreNotSaved(data) {
        const s = makeShell(data.state)
        const runsBefore = s.solvePage.runHistoryModel.count
        const pageBefore = s.shell.navIndex
        trigger(s, data.how)
        compare(s.prompt.visible, data.asks)
        if (data.asks) {
            compare(starts(s), 0, "nothing starts before the answer")
            compare(s.prompt.title, "Discard Unsaved Work?")
            s.prompt.reject()
            tryCompare(s.prompt, "visible", false)
            compare(starts(s), 0, "Cancel starts nothing")
            compare(s.fake.resultIterations, 40, "and keeps the results")
            compare(s.solvePage.runHistoryModel.count, runsBefore, "no run is recorded")
            if (data.how !== "Start Solve")
                compare(s.shell.navIndex, pageBefore, "the page stays")

            trigger(s, data.how)
            compare(s.prompt.visible, true)
            discard(s.prompt)
            tryCompare(s.prompt, "visible", false)
        }
        compare(starts(s), 1)
        verify(!s.prompt.visible, "asked once")
        if (data.how === "Re-solve") {
            compare(s.fake.reSolveCalls, 1)
        } else {
            compare(s.fake.lastStartConfig, s.shell._solveMemCfg())
            compare(s.shell.navIndex, 2)
        }
        compare(s.solvePage.runHistoryModel.count, runsBefore + (data.how === "Start Solve" ? 1 : 0))
    }

    // The results of the solve agreed to are new unsaved results: the next solve asks again.
    function test_theNewResultsAreUnsavedAgain() {
        const s = makeShell("saved")
        keyClick(Qt.Key_F5)
        verify(!s.prompt.visible)
        s.fake.finishSolve(60)
        keyClick(Qt.Key_F5)
        compare(s.prompt.visible, true)
        // Asked again while the question is open (a click that still reaches the page), it is
        // not asked twice and nothing starts.
        s.shell.startSolveFromShell()
        compare(starts(s), 1)
        discard(s.prompt)
        tryCompare(s.prompt, "visible", false)
        compare(starts(s), 2)
    }

    // Re-solve pressed while a solve runs is ignored by the controller: nothing is asked.
    function test_reSolveDuringASolveAsksNothing() {
        const s = makeShell("unsaved")
        s.fake.running = true
        s.resultsPage.reSolve()
        verify(!s.prompt.visible)
    }

    // A solve that ended without results (cancelled) leaves nothing to lose.
    function test_clearedResultsAreNothingToLose() {
        const s = makeShell("unsaved")
        keyClick(Qt.Key_F5)
        discard(s.prompt)
        tryCompare(s.prompt, "visible", false)
        s.fake.finishSolve(0)
        keyClick(Qt.Key_F5)
        verify(!s.prompt.visible)
        compare(starts(s), 2)
    }
}
