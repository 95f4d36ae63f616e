import QtQuick
import QtTest
import Tarvena

// The start page against the fake controller: project save and open with their failures shown,
// the confirmation before unsaved work is discarded, the trainer statistics, the system card and
// the solve-activity calendar.
TestCase {
    id: testCase
    name: "HomePage"
    when: windowShown
    visible: true
    width: 1500
    height: 1000

    // The project record the page saves, as a shell would export it.
    property var shellState: ({})

    Theme {
        id: lightTheme
        dark: false
    }

    Component {
        id: pageComponent
        HomePage {}
    }

    Component {
        id: activityComponent
        HomeSolveActivityCard {}
    }

    SignalSpy {
        id: loadedSpy
        signalName: "projectLoaded"
    }

    SignalSpy {
        id: newSpy
        signalName: "newProject"
    }

    SignalSpy {
        id: quickSpy
        signalName: "quickSolve"
    }

    function init() {
        failOnWarning(/.*/)
        appController.reset()
        shellState = { "boardText": "QsJh2h", "maxIterations": 400 }
    }

    function cleanup() {
        appController.reset()
        for (const spy of [loadedSpy, newSpy, quickSpy]) {
            spy.target = null
            spy.clear()
        }
    }

    function makePage(props) {
        const page = createTemporaryObject(pageComponent, testCase, Object.assign({
            "width": 1500, "height": 1000, "theme": lightTheme,
            "projectStateProvider": function () { return Object.assign({}, testCase.shellState) }
        }, props || {}))
        verify(page !== null)
        loadedSpy.target = page
        newSpy.target = page
        quickSpy.target = page
        waitForRendering(page)
        return page
    }

    function child(page, name) {
        const item = findChild(page, name)
        verify(item !== null, name)
        return item
    }

    function click(page, name) {
        const item = child(page, name)
        tryVerify(() => item.width > 0 && item.height > 0, 1000, name + " is laid out")
        mouseClick(item)
    }

    // Files that exist, for the open dialog (it refuses to select a missing file).
    readonly property url projectFile: Qt.resolvedUrl("tst_home_page.qml")
    readonly property url otherProjectFile: Qt.resolvedUrl("fakes/FakeAppController.qml")

    // Accepts the save or open dialog as if the user had chosen `url`.
    function acceptFileDialog(page, name, url) {
        const dialog = child(page, name)
        dialog.selectedFile = url
        dialog.accepted()
    }

    // ---- Save ----

    function test_saveSendsTheStateToTheChosenFile_data() {
        return [
            { tag: "bare name gets the project suffix", url: "file:///tmp/p/spot",
              sent: "file:///tmp/p/spot.tarvenaproj" },
            { tag: "bare name in a folder with a dot", url: "file:///tmp/my.dir/spot",
              sent: "file:///tmp/my.dir/spot.tarvenaproj" },
            { tag: "project suffix kept", url: "file:///tmp/p/spot.tarvenaproj",
              sent: "file:///tmp/p/spot.tarvenaproj" },
            { tag: "other suffix kept", url: "file:///tmp/p/spot.json",
              sent: "file:///tmp/p/spot.json" },
            // Qt Quick's own dialog answers a typed name as a bare absolute path.
            { tag: "bare path gets the project suffix", url: "/tmp/p/spot1",
              sent: "/tmp/p/spot1.tarvenaproj" },
            { tag: "bare path in a folder with a dot", url: "/tmp/my.dir/spot1",
              sent: "/tmp/my.dir/spot1.tarvenaproj" },
            { tag: "bare path with a hash in the name", url: "/tmp/p/spot#1",
              sent: "/tmp/p/spot#1.tarvenaproj" },
            { tag: "no provider saves an empty record", url: "file:///tmp/p/a.tarvenaproj",
              sent: "file:///tmp/p/a.tarvenaproj", noProvider: true },
        ]
    }

    function test_saveSendsTheStateToTheChosenFile(data) {
        const page = data.noProvider ? makePage({ "projectStateProvider": undefined }) : makePage()
        acceptFileDialog(page, "saveProjectDialog", data.url)
        compare(appController.callCount("saveProject"), 1)
        compare(String(appController.lastSavedProject.fileUrl), data.sent)
        compare(appController.lastSavedProject.projectState, data.noProvider ? {} : shellState)
        verify(!child(page, "projectProblemDialog").visible)
    }

    function test_failedSaveIsShown() {
        const page = makePage()
        appController.cannedSaveProjectResult = false
        ignoreWarning(/Save failed: file:\/\/\/tmp\/p\/My Spot\.tarvenaproj/)
        acceptFileDialog(page, "saveProjectDialog", "file:///tmp/p/My%20Spot")
        const problem = child(page, "projectProblemDialog")
        verify(problem.visible)
        compare(problem.title, "Save Failed")
        verify(problem.text.indexOf("/tmp/p/My Spot.tarvenaproj") >= 0, problem.text)
        // The controller's reason is shown with it.
        verify(problem.text.indexOf(appController.lastProjectError) > 0, problem.text)
        verify(appController.lastProjectError !== "")
    }

    // ---- Open ----

    function test_openReportsTheLoadedProject_data() {
        return [
            { tag: "with results", hasResults: true },
            { tag: "without results", hasResults: false },
        ]
    }

    function test_openReportsTheLoadedProject(data) {
        const page = makePage()
        const stored = { "boardText": "AsKdQc", "startingPot": 50 }
        appController.cannedLoadProjectResult = { "ok": true, "error": "", "project": stored,
                                                  "hasResults": data.hasResults }
        acceptFileDialog(page, "openProjectDialog", projectFile)
        compare(appController.callLog[appController.callLog.length - 1].args[0].toString(),
                projectFile.toString())
        compare(loadedSpy.count, 1)
        compare(loadedSpy.signalArguments[0][0], stored)
        compare(loadedSpy.signalArguments[0][1], data.hasResults)
        verify(!child(page, "projectProblemDialog").visible)
    }

    function test_failedOpenIsShown_data() {
        return [
            { tag: "not JSON", answer: { "ok": false, "error": "Invalid JSON", "project": {},
                                          "hasResults": false },
              logged: "Invalid JSON", shown: "Invalid JSON" },
            { tag: "other format", answer: { "ok": false, "error": "Unrecognized project format",
                                              "project": {}, "hasResults": false },
              logged: "Unrecognized project format", shown: "Unrecognized project format" },
            { tag: "no answer", answer: null, logged: "unknown", shown: "unknown error" },
        ]
    }

    function test_failedOpenIsShown(data) {
        const page = makePage()
        appController.cannedLoadProjectResult = data.answer
        ignoreWarning(new RegExp("Load failed: " + data.logged))
        acceptFileDialog(page, "openProjectDialog", projectFile)
        compare(loadedSpy.count, 0)
        const problem = child(page, "projectProblemDialog")
        verify(problem.visible)
        compare(problem.title, "Open Failed")
        verify(problem.text.indexOf(data.shown) >= 0, problem.text)
        verify(problem.text.indexOf("tests/qml/tst_home_page.qml") >= 0, problem.text)
    }

    // ---- Confirmation before discarding ----

    // What makes the current work unsaved, applied after the page has been created.
    function makeUnsaved(kind, page) {
        if (kind === "edited")
            shellState = Object.assign({}, shellState, { "boardText": "AhKh2c" })
        else if (kind === "results")
            appController.setResults(120, 0.4, 100)
        else if (kind === "running")
            appController.running = true
        else if (kind === "results then saved") {
            appController.setResults(120, 0.4, 100)
            acceptFileDialog(page, "saveProjectDialog", "file:///tmp/p/saved.tarvenaproj")
        } else if (kind === "edited then loaded") {
            shellState = Object.assign({}, shellState, { "boardText": "AhKh2c" })
            appController.cannedLoadProjectResult = { "ok": true, "error": "",
                                                      "project": {}, "hasResults": true }
            acceptFileDialog(page, "openProjectDialog", otherProjectFile)
        } else if (kind === "edited, failed save") {
            shellState = Object.assign({}, shellState, { "boardText": "AhKh2c" })
            appController.cannedSaveProjectResult = false
            ignoreWarning(/Save failed/)
            acceptFileDialog(page, "saveProjectDialog", "file:///tmp/p/nope.tarvenaproj")
            child(page, "projectProblemDialog").close()
        }
    }

    function test_discardingUnsavedWorkAsksFirst_data() {
        const rows = []
        const kinds = [
            { kind: "nothing", asks: false },
            { kind: "edited", asks: true },
            { kind: "results", asks: true },
            { kind: "running", asks: true },
            { kind: "results then saved", asks: false },
            { kind: "edited then loaded", asks: false },
            { kind: "edited, failed save", asks: true },
        ]
        const actions = [
            { action: "New Solve", button: "heroNewSolveButton", spy: "new" },
            { action: "New Solve tile", button: "quickAction_project", spy: "new" },
            { action: "Quick Solve", button: "quickAction_solve", spy: "quick" },
            { action: "Open File", button: "heroOpenButton", spy: "open" },
        ]
        for (const k of kinds) {
            for (const a of actions)
                rows.push(Object.assign({ tag: a.action + ", " + k.kind }, k, a))
        }
        return rows
    }

    function test_discardingUnsavedWorkAsksFirst(data) {
        const page = makePage()
        makeUnsaved(data.kind, page)
        const confirm = child(page, "discardChangesDialog")
        const openDialog = child(page, "openProjectDialog")
        const spy = data.spy === "new" ? newSpy : data.spy === "quick" ? quickSpy : null
        const done = () => spy ? spy.count === 1 : openDialog.visible

        click(page, data.button)
        compare(confirm.visible, data.asks)
        if (data.asks) {
            verify(!done(), "nothing happens before the answer")
            confirm.reject()
            verify(!done(), "cancel keeps the work")
            click(page, data.button)
            verify(confirm.visible)
            discard(confirm)
        }
        verify(done())
        if (spy)
            compare((spy === newSpy ? quickSpy : newSpy).count, 0)
        openDialog.close()
    }

    // Answers the discard question with one of its buttons ("save", "discard", "cancel"), as a
    // click on it does.
    function answer(confirm, button) {
        confirm.answer(button)
    }

    function discard(confirm) {
        answer(confirm, "discard")
    }

    // Closing the window: nothing unsaved closes at once; otherwise the same question is asked,
    // and the window closes only after Discard or a save that succeeded (a running solve is
    // cancelled first). Cancel, a save that fails and a save dialog left without a file keep it.
    function test_closingAsksAsANewSpotDoes_data() {
        return [
            { tag: "nothing unsaved", kind: "nothing", asks: false, closes: true },
            { tag: "results, Cancel", kind: "results", asks: true, answer: "cancel",
              closes: false },
            { tag: "results, Escape", kind: "results", asks: true, answer: "escape",
              closes: false },
            { tag: "results, Discard", kind: "results", asks: true, answer: "discard",
              closes: true },
            { tag: "edited, Save", kind: "edited", asks: true, answer: "save", closes: true,
              saves: 1 },
            { tag: "edited, Save fails", kind: "edited", asks: true, answer: "save fails",
              closes: false, saves: 1 },
            { tag: "edited, Save without a file", kind: "edited", asks: true,
              answer: "save declined", closes: false },
            { tag: "running, Discard", kind: "running", asks: true, answer: "discard",
              closes: true, cancels: 1 },
            { tag: "running, Cancel", kind: "running", asks: true, answer: "cancel",
              closes: false }
        ]
    }

    function test_closingAsksAsANewSpotDoes(data) {
        const page = makePage()
        makeUnsaved(data.kind, page)
        const confirm = child(page, "discardChangesDialog")
        const saveDialog = child(page, "saveProjectDialog")
        let closed = 0
        const mayClose = page.requestClose(() => ++closed)
        compare(mayClose, !data.asks)
        compare(confirm.visible, data.asks)
        if (data.asks) {
            compare(confirm.informativeText,
                    data.kind === "running" ? "A solve is running: it stops if you go on." : "")
            if (data.answer === "cancel") {
                answer(confirm, "cancel")
            } else if (data.answer === "escape") {
                confirm.close()
            } else if (data.answer === "discard") {
                discard(confirm)
            } else {
                answer(confirm, "save")
                verify(saveDialog.visible, "Save asks where")
                compare(closed, 0, "nothing closes before the save")
                if (data.answer === "save declined") {
                    saveDialog.reject()
                } else {
                    appController.cannedSaveProjectResult = data.answer === "save"
                    if (data.answer === "save fails")
                        ignoreWarning(/Save failed/)
                    acceptFileDialog(page, "saveProjectDialog", "file:///tmp/p/closing")
                }
            }
            verify(!confirm.visible)
        }
        compare(closed, data.closes ? (data.asks ? 1 : 0) : 0)
        compare(appController.callCount("saveProject"), data.saves || 0)
        compare(appController.callCount("cancelSolve"), data.cancels || 0)
        compare(child(page, "projectProblemDialog").visible, data.answer === "save fails")
        child(page, "projectProblemDialog").close()
        // What waited is gone: a later save of its own closes nothing.
        appController.cannedSaveProjectResult = true
        acceptFileDialog(page, "saveProjectDialog", "file:///tmp/p/later")
        compare(closed, data.closes && data.asks ? 1 : 0)
    }

    function test_aNewSpotIsTheNewCleanState() {
        const page = makePage()
        makeUnsaved("edited", page)
        click(page, "heroNewSolveButton")
        discard(child(page, "discardChangesDialog"))
        compare(newSpy.count, 1)
        // The shell has applied the new spot; it is not unsaved work.
        click(page, "quickAction_solve")
        verify(!child(page, "discardChangesDialog").visible)
        compare(quickSpy.count, 1)
    }

    function test_importRangeNeverAsks() {
        const page = makePage()
        makeUnsaved("edited", page)
        const spy = signalSpyFor(page, "importRange")
        click(page, "quickAction_import")
        compare(spy.count, 1)
        verify(!child(page, "discardChangesDialog").visible)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function signalSpyFor(target, signalName) {
        return createTemporaryObject(spyComponent, testCase,
                                     { "target": target, "signalName": signalName })
    }

    // ---- Trainer statistics ----

    function test_trainerStatisticsFormatting_data() {
        return [
            { tag: "never played", stats: {},
              hands: "0 / 0", accuracy: "— / —", evLoss: "— / —" },
            { tag: "controller's zero map",
              stats: { "totalHands": 0, "totalMistakes": 0, "totalAccuracyPct": 0.0,
                       "totalAvgEvLoss": 0.0, "todayHands": 0, "todayMistakes": 0,
                       "todayAccuracyPct": 0.0, "todayAvgEvLoss": 0.0 },
              hands: "0 / 0", accuracy: "— / —", evLoss: "— / —" },
            { tag: "earlier days only",
              stats: { "todayHands": 0, "todayAccuracyPct": 0, "todayAvgEvLoss": 0,
                       "totalHands": 40, "totalAccuracyPct": 85, "totalAvgEvLoss": 0.31 },
              hands: "0 / 40", accuracy: "— / 85", evLoss: "— / 0.310" },
            { tag: "two of three right",
              stats: { "todayHands": 3, "todayAccuracyPct": 200 / 3, "todayAvgEvLoss": 0.5,
                       "totalHands": 3, "totalAccuracyPct": 200 / 3, "totalAvgEvLoss": 0.5 },
              hands: "3 / 3", accuracy: "67 / 67", evLoss: "0.500 / 0.500" },
            { tag: "halves round up",
              stats: { "todayHands": 2, "todayAccuracyPct": 50.5, "todayAvgEvLoss": 0.0125,
                       "totalHands": 8, "totalAccuracyPct": 12.5, "totalAvgEvLoss": 1.0005 },
              hands: "2 / 8", accuracy: "51 / 13", evLoss: "0.013 / 1.000" },
            { tag: "missing and unreadable values",
              stats: { "todayHands": 5, "todayAccuracyPct": "x", "totalHands": 9,
                       "totalAccuracyPct": 70, "totalAvgEvLoss": null },
              hands: "5 / 9", accuracy: "— / 70", evLoss: "— / —" },
        ]
    }

    function test_trainerStatisticsFormatting(data) {
        appController.cannedPlayVsSolutionStats = data.stats
        const page = makePage()
        compare(child(page, "handsStat").value, data.hands)
        compare(child(page, "accuracyStat").value, data.accuracy)
        compare(child(page, "accuracyStat").unit, "%")
        compare(child(page, "evLossStat").value, data.evLoss)
        compare(child(page, "evLossStat").unit, "EV")
    }

    function test_statisticsFollowTheControllersSignal() {
        const page = makePage()
        compare(child(page, "handsStat").value, "0 / 0")
        appController.cannedPlayVsSolutionStats = { "todayHands": 1, "totalHands": 2,
                                                    "todayAccuracyPct": 100,
                                                    "totalAccuracyPct": 50 }
        appController.playVsSolutionStatsChanged()
        compare(child(page, "handsStat").value, "1 / 2")
        compare(child(page, "accuracyStat").value, "100 / 50")
    }

    function test_clearingTheStatisticsIsConfirmed() {
        const page = makePage()
        const dialog = child(page, "clearPlayStatsDialog")
        click(page, "clearPlayStatsButton")
        verify(dialog.visible)
        dialog.reject()
        compare(appController.callCount("clearPlayVsSolutionStats"), 0)
        click(page, "clearPlayStatsButton")
        dialog.accept()
        compare(appController.callCount("clearPlayVsSolutionStats"), 1)
        // The controller's change signal made the page fetch the counters again.
        compare(appController.callCount("playVsSolutionStats"), 2)
    }

    // ---- System card ----

    function test_systemCardFollowsTheController() {
        const page = makePage()
        compare(child(page, "engineValue").text, "Gravitane Core")
        compare(child(page, "threadsValue").text, "8 available")
        compare(child(page, "memoryValue").text, "16 GB (8.0 GB free)")
        appController.setAvailableMemory(2469606195) // 2.3 GB
        compare(child(page, "memoryValue").text, "16 GB (2.3 GB free)")
        appController.systemThreadCount = 0
        compare(child(page, "threadsValue").text, "—")
    }

    // ---- Solve-activity calendar ----

    // 52 weeks from Monday 2025-12-22 to Sunday 2026-12-20, today Wednesday 2026-12-16 (index
    // 359), with solve counts at a few days.
    readonly property int todayIndex: 359
    function syntheticYear(solvesByIndex) {
        const cells = []
        const first = new Date(2025, 11, 22)
        for (let i = 0; i < 364; ++i) {
            const d = new Date(first.getFullYear(), first.getMonth(), first.getDate() + i)
            const iso = d.getFullYear() + "-" + String(d.getMonth() + 1).padStart(2, "0") + "-"
                    + String(d.getDate()).padStart(2, "0")
            const cell = { "isPadding": false, "date": iso, "isFuture": i > todayIndex,
                           "solves": 0, "avgIterations": 0.0, "avgExploitability": 0.0 }
            if (solvesByIndex[i] !== undefined)
                Object.assign(cell, solvesByIndex[i])
            cells.push(cell)
        }
        return cells
    }

    function square(page, index) {
        const day = findChild(child(page, "activityGrid"), "day_" + index)
        verify(day !== null, "day " + index)
        return { "day": day, "square": findChild(day, "daySquare") }
    }

    function test_calendarOfASyntheticYear() {
        appController.cannedActivityGrid = syntheticYear({
            0: { "solves": 2 },
            100: { "solves": 3 },
            200: { "solves": 30, "avgIterations": 412.5, "avgExploitability": 0.123456 },
            201: { "solves": -2 },
            202: { "solves": undefined },
            359: { "solves": 1, "avgIterations": 300, "avgExploitability": 0.5 },
        })
        const page = makePage()
        const card = child(page, "solveActivityCard")
        compare(card.visibleWeekCount, 52)
        verify(card.cellWidth >= 14)

        // One label per month, over the week holding its first day (Sunday firsts included).
        const labels = []
        for (let w = 0; w < 52; ++w) {
            const label = child(page, "monthSlot_" + w).label
            if (label !== "")
                labels.push(w + ":" + label)
        }
        compare(labels, ["1:Jan", "5:Feb", "9:Mar", "14:Apr", "18:May", "23:Jun", "27:Jul",
                         "31:Aug", "36:Sep", "40:Oct", "44:Nov", "49:Dec"])

        // Day colours and borders, light theme.
        const accent = lightTheme.accent
        const rows = [
            { index: 0, fill: lightTheme.accentMuted, border: lightTheme.darken(accent, 0.35) },
            { index: 100, fill: accent, border: lightTheme.darken(accent, 0.35) },
            { index: 200, fill: accent, border: lightTheme.darken(accent, 0.35) },
            { index: 201, fill: lightTheme.surface2, border: lightTheme.stroke },
            { index: 202, fill: lightTheme.surface2, border: lightTheme.stroke },
            { index: 50, fill: lightTheme.surface2, border: lightTheme.stroke },
            { index: 359, fill: lightTheme.withOpacity(accent, 0.55),
              border: lightTheme.darken(accent, 0.35) },
        ]
        for (const row of rows) {
            const s = square(page, row.index).square
            verify(Qt.colorEqual(s.color, row.fill), "fill of " + row.index + ": " + s.color)
            verify(Qt.colorEqual(s.border.color, row.border), "border of " + row.index)
            compare(s.opacity, 1.0)
        }

        // Today is in the rightmost column, third row; the days after it are faded.
        const today = square(page, todayIndex)
        const grid = child(page, "activityGrid")
        compare(today.day.x, 51 * card.cellWidth)
        compare(today.day.y, 2 * card.cellHeight)
        verify(today.day.x + today.day.width <= grid.width)
        compare(today.day.tooltipText,
                "2026-12-16\nSolves: 1\nAvg iters: 300\nAvg expl: 0.5000")
        for (let i = todayIndex + 1; i < 364; ++i)
            compare(square(page, i).square.opacity, 0.45)
        compare(square(page, 363).day.tooltipText,
                "2026-12-20 (future)\nSolves: 0\nAvg iters: 0\nAvg expl: 0.0000")
        compare(square(page, 200).day.tooltipText,
                "2026-07-10\nSolves: 30\nAvg iters: 413\nAvg expl: 0.1235")

        // A change of accent recolours the days at once.
        lightTheme.accentOverride = "#A371F7"
        lightTheme.useAccentOverride = true
        verify(Qt.colorEqual(square(page, 100).square.color, "#A371F7"))
        lightTheme.useAccentOverride = false
    }

    function test_calendarWithoutATheme() {
        appController.cannedActivityGrid = syntheticYear({ 1: { "solves": 1 }, 2: { "solves": 2 },
                                                             3: { "solves": 3 } })
        const page = makePage({ "theme": null })
        const expected = ["#21262D", "#0E4429", "#26A641", "#39D353"]
        for (let i = 0; i < 4; ++i)
            verify(Qt.colorEqual(square(page, i).square.color, expected[i]), "day " + i)
        verify(Qt.colorEqual(square(page, 1).square.border.color, "#2EA043"))
    }

    function test_narrowCalendarKeepsTodayInView() {
        const card = createTemporaryObject(activityComponent, testCase, {
            "width": 400, "theme": lightTheme,
            "cells": syntheticYear({ 359: { "solves": 3 } })
        })
        verify(card !== null)
        const grid = findChild(card, "activityGrid")
        waitForRendering(card)
        compare(card.cellWidth, 14)
        const shown = Math.floor(grid.width / 14)
        verify(shown < 52)
        compare(card.visibleWeekCount, shown)
        // The oldest weeks are cut: the first shown column is week 52 - shown, the last is today's.
        compare(card.visibleCells[0].date, syntheticYear({})[(52 - shown) * 7].date)
        const last = card.visibleCells.length - 1
        compare(card.visibleCells[last].date, "2026-12-20")
        const todayItem = findChild(grid, "day_" + (last - 4))
        verify(todayItem !== null)
        compare(todayItem.tooltipText.split("\n")[0], "2026-12-16")
        verify(todayItem.x + todayItem.width <= grid.width)
    }

    function test_calendarReloadsAfterASolve() {
        const page = makePage()
        compare(child(page, "activityGrid").count, 0)
        appController.cannedActivityGrid = syntheticYear({})
        appController.cannedSolvesToday = 4
        appController.solveStatsChanged()
        compare(child(page, "activityGrid").count, 364)
        compare(page.solvesToday, 4)
    }

    // ---- In the shell ----

    Component {
        id: shellComponent
        AppShell {
            width: 1500
            height: 1000
        }
    }

    function test_inTheShellUnsavedWorkIsConfirmedAndFilesRoundTrip() {
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { "controller": appController, "estimateDebounceMs": 20 })
        verify(shell !== null)
        const home = findChild(shell, "homePage")
        const project = findChild(shell, "projectPage")
        const confirm = child(home, "discardChangesDialog")
        waitForRendering(shell)

        // The blank start is nothing to lose.
        click(home, "heroNewSolveButton")
        verify(!confirm.visible)
        compare(shell.navIndex, 1)
        verify(shell.hasProject)

        // An edit on the set-up page is.
        project.boardText = "AsKsQs"
        compare(shell.boardText, "AsKsQs")
        shell.navIndex = 0
        click(home, "quickAction_solve")
        verify(confirm.visible)
        compare(shell.boardText, "AsKsQs")
        discard(confirm)
        compare(shell.navIndex, 1)
        compare(shell.boardText, "QsJh2h")

        // Saving hands the shell's record to the controller; afterwards nothing is unsaved.
        shell.navIndex = 0
        const busy = findChild(shell, "busyOverlay")
        acceptFileDialog(home, "saveProjectDialog", "file:///tmp/p/quick")
        // The file is written once the window's busy sign is on screen.
        tryCompare(busy, "busy", false)
        compare(appController.lastSavedProject.projectState, shell.exportProjectState())
        compare(String(appController.lastSavedProject.fileUrl), "file:///tmp/p/quick.tarvenaproj")

        // Opening replaces the shell's fields and shows the set-up page.
        appController.cannedLoadProjectResult = { "ok": true, "error": "", "hasResults": false,
                                                  "project": { "boardText": "AhKd2c",
                                                               "startingPot": 60 } }
        click(home, "heroOpenButton")
        verify(!confirm.visible)
        const openDialog = child(home, "openProjectDialog")
        verify(openDialog.visible)
        openDialog.close()
        acceptFileDialog(home, "openProjectDialog", projectFile)
        tryCompare(busy, "busy", false)
        compare(shell.boardText, "AhKd2c")
        compare(shell.startingPot, 60)
        compare(project.boardText, "AhKd2c")
        compare(shell.navIndex, 1)
        shell.navIndex = 0
        click(home, "quickAction_project")
        verify(!confirm.visible, "an opened project is not unsaved work")
    }
}
