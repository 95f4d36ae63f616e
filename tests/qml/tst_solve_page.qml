import QtQuick
import QtTest
import Tarvena
import "fakes"

// The solve page with a fake controller: what it shows of a run, what Start Solve sends, the
// recent runs, the thread choices and the run clock.
TestCase {
    id: testCase
    name: "SolvePage"
    width: 1400
    height: 1100
    when: windowShown
    visible: true

    // A complete set-up; pot 180 with a target of 0.5 % is 0.9 chips.
    readonly property var spot: ({
        "boardText": "QsJh2h", "oopRangeText": "AA,KK", "ipRangeText": "QQ,JJ",
        "betSizesText": "33", "maxIterations": 400, "startingPot": 180, "effectiveStack": 910,
        "startingStreet": "flop", "targetExploitability": 0.5, "rakePercent": 5.0, "rakeCap": 30,
        "threadCount": 4,
        "oopFlopBetSizesText": "52", "oopTurnBetSizesText": "55", "oopRiverBetSizesText": "70",
        "oopFlopRaiseSizesText": "45", "oopTurnRaiseSizesText": "46", "oopRiverRaiseSizesText": "47",
        "ipFlopBetSizesText": " 33, 75", "ipTurnBetSizesText": "56", "ipRiverBetSizesText": "71",
        "ipFlopRaiseSizesText": "48", "ipTurnRaiseSizesText": "49", "ipRiverRaiseSizesText": "50",
        "oopFlopAddAllIn": true, "oopTurnAddAllIn": false, "oopRiverAddAllIn": true,
        "oopFlopDontDonk": false, "oopTurnDontDonk": true, "oopRiverDontDonk": false,
        "ipFlopAddAllIn": false, "ipTurnAddAllIn": true, "ipRiverAddAllIn": false,
        "oopAddAllInIfJamLtEnabled": true, "oopAddAllInIfJamLtPct": 12.5,
        "ipAddAllInIfJamLtEnabled": false, "ipAddAllInIfJamLtPct": 0.0
    })

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: pageComponent
        SolvePage {
            width: 1400
            height: 1100
        }
    }

    Component {
        id: topBarComponent
        TopBar {
            width: 1400
        }
    }

    Component {
        id: shellComponent
        AppShell {
            width: 1400
            height: 1100
        }
    }

    SignalSpy {
        id: resultsSpy
        signalName: "goToResults"
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makePage(properties, fakeProperties) {
        const fake = createTemporaryObject(fakeComponent, testCase, fakeProperties || {})
        const props = Object.assign({ "controller": fake }, spot, properties || {})
        const page = createTemporaryObject(pageComponent, testCase, props)
        verify(page)
        return { page: page, fake: fake }
    }

    function child(page, name) {
        const item = findChild(page, name)
        verify(item, name)
        return item
    }

    function iter(n, e) {
        return "Iter " + n + " | exploitability≈" + e
    }

    // One report applied in the controller's order: progress, status, results, running.
    function apply(fake, step) {
        if (step.progress !== undefined)
            fake.progress = step.progress
        if (step.status !== undefined)
            fake.statusText = step.status
        if (step.result !== undefined)
            fake.setResults(step.result[0], step.result[1], 0)
        if (step.running !== undefined)
            fake.running = step.running
    }

    readonly property var start: ({ "status": "Starting...", "running": true })

    function ringText(page) {
        const ring = child(page, "progressRing")
        return ring.indeterminate ? "..." : findChild(ring, "ringPercentage").text
    }

    function statValue(page, name) {
        return findChild(child(page, name), "statValue").text
    }

    // ---- Progress ----

    // A finished run of 250 iterations that ends in `ending` (a step).
    function runOf250(ending) {
        return [start, { "progress": 0, "status": "Init: building game object..." },
                { "progress": 0.625, "status": iter(250, "0.4000") }, ending]
    }
    readonly property var done250: ({ "progress": 1, "status": "Done", "result": [250, 0.4],
                                       "running": false })

    function progressCases() {
        return [
            { tag: "idle before any solve", steps: [],
              iteration: 0, wheel: 0, ring: "0%", status: "Ready", exploit: "—",
              caption: "Iterations: 0" },
            { tag: "a new start shows nothing of the previous run",
              steps: runOf250(done250).concat([start]),
              iteration: 0, wheel: 0, ring: "...", status: "Starting...",
              exploit: "Measuring...", caption: "Window 0/10" },
            { tag: "set-up reports", steps: [start, { "progress": 0, "status": "Init: starting solver..." }],
              iteration: 0, wheel: 0, ring: "...", status: "Init: starting solver...",
              exploit: "Measuring...", caption: "Window 0/10" },
            { tag: "first iteration carries no measurement",
              steps: [start, { "progress": 0.0025, "status": iter(1, "0.0000") }],
              iteration: 1, wheel: 0.005, ring: "1%", status: "Iteration 1 | exploitability=∞",
              exploit: "Measuring...", caption: "Window 1/10" },
            { tag: "iteration 49 still unmeasured",
              steps: [start, { "progress": 0.1225, "status": iter(49, "0.0000") }],
              iteration: 49, wheel: 0.245, ring: "25%", status: "Iteration 49 | exploitability=∞",
              exploit: "Measuring...", caption: "Window 9/10" },
            { tag: "iteration 50 brings the first measurement",
              steps: [start, { "progress": 0.125, "status": iter(50, "0.1234") }],
              iteration: 50, wheel: 0.25, ring: "25%", status: "Iteration 50 | exploitability=∞",
              exploit: "0.1234", caption: "Window 10/10" },
            { tag: "a measured zero is shown",
              steps: [start, { "progress": 0.25, "status": iter(100, "0.0000") }],
              iteration: 100, wheel: 0.5, ring: "50%", status: "Iteration 100 | exploitability=0.00",
              exploit: "0.0000", caption: "Window 10/10" },
            { tag: "iteration 11 starts a new window",
              steps: [start, { "progress": 0.0275, "status": iter(11, "0.0000") }],
              iteration: 11, wheel: 0.055, ring: "6%", status: "Iteration 11 | exploitability=∞",
              exploit: "Measuring...", caption: "Window 1/10" },
            { tag: "iteration 120 with two decimals",
              steps: [start, { "progress": 0.3, "status": iter(120, "0.8125") }],
              iteration: 120, wheel: 0.6, ring: "60%", status: "Iteration 120 | exploitability=0.81",
              exploit: "0.8125", caption: "Window 10/10" },
            { tag: "a full wheel while running shows 99%",
              steps: [start, { "progress": 0.75, "status": iter(300, "0.6000") }],
              iteration: 300, wheel: 0.99, ring: "99%", status: "Iteration 300 | exploitability=0.60",
              exploit: "0.6000", caption: "Window 10/10" },
            { tag: "iteration 199 of 200 rounds to no more than 99%",
              steps: [start, { "progress": 0.4975, "status": iter(199, "0.7000") }],
              iteration: 199, wheel: 0.99, ring: "99%", status: "Iteration 199 | exploitability=0.70",
              exploit: "0.7000", caption: "Window 9/10" },
            { tag: "finalizing holds the last iteration and measurement",
              steps: runOf250({ "status": "Finalizing: computing results..." }),
              iteration: 250, wheel: 0.99, ring: "99%", status: "Finalizing: computing results...",
              exploit: "0.4000", caption: "Window 10/10", finalizing: true },
            { tag: "cancelling falls back on this run's fraction",
              steps: [start, { "progress": 0.3, "status": iter(120, "0.8125") },
                      { "status": "Cancelling..." }],
              iteration: 120, wheel: 0.6, ring: "60%", status: "Iteration 120 | exploitability=0.81",
              exploit: "0.8125", caption: "Window 10/10" },
            { tag: "done with a result", steps: runOf250(done250),
              iteration: 250, wheel: 1, ring: "100%", status: "Done", exploit: "0.4000",
              caption: "Iterations: 250" },
            { tag: "cancelled clears the result",
              steps: runOf250({ "progress": 0, "status": "Cancelled", "result": [0, 0],
                                "running": false }),
              iteration: 0, wheel: 0, ring: "0%", status: "Cancelled", exploit: "—",
              caption: "Iterations: 0" },
            { tag: "a short limit measures at its last iteration", maxIterations: 20,
              steps: [start, { "progress": 0.999, "status": iter(20, "0.0000") }],
              iteration: 20, wheel: 0.99, ring: "99%", status: "Iteration 20 | exploitability=∞",
              exploit: "0.0000", caption: "Window 10/10" },
            { tag: "a refused start keeps the page idle",
              steps: [{ "status": "Not ready: enter a valid board first" }],
              iteration: 0, wheel: 0, ring: "0%", status: "Not ready: enter a valid board first",
              exploit: "—", caption: "Iterations: 0" },
        ]
    }

    function test_progress_data() {
        return progressCases()
    }

    // Each case against the page and against the top bar, which read a run by the same rule.
    function test_progress(data) {
        const maxIterations = data.maxIterations || 400
        const made = makePage({ "maxIterations": maxIterations })
        const bar = createTemporaryObject(topBarComponent, testCase, {
                                              "controller": made.fake,
                                              "maxIterations": maxIterations,
                                              "targetExploitability": 0.5 })
        for (const step of data.steps)
            apply(made.fake, step)

        compare(bar.currentIteration, data.iteration, "top bar iteration")
        fuzzyCompare(bar.progressWheelValue, data.wheel, 1e-9, "top bar wheel")
        const percent = findChild(bar, "statusPercent")
        compare(percent.visible, made.fake.running, "top bar percentage shown")
        if (made.fake.running)
            compare(percent.text, data.ring === "..." ? "0%" : data.ring, "top bar percentage")

        const page = made.page
        compare(page.currentIteration, data.iteration, "iteration")
        fuzzyCompare(page.progressWheelValue, data.wheel, 1e-9, "wheel")
        compare(ringText(page), data.ring, "ring")
        compare(child(page, "statusLine").text, data.status, "status line")
        compare(statValue(page, "exploitabilityStat"), data.exploit, "exploitability")
        compare(child(page, "windowCaption").text, data.caption, "caption")
        compare(child(page, "finalizingNote").visible, data.finalizing === true, "note")
        const header = findChild(child(page, "solveHeader"), "sectionBadge")
        compare(header.children[0].text, !made.fake.running ? "Ready"
                                                            : data.finalizing ? "Finalizing"
                                                                              : "Running")
    }

    function test_withoutControllerEverythingRestsAndIsDisabled() {
        const page = createTemporaryObject(pageComponent, testCase, spot)
        compare(child(page, "statusLine").text, "Ready to solve")
        compare(ringText(page), "0%")
        compare(child(page, "windowCaption").text, "Iterations: —")
        compare(statValue(page, "exploitabilityStat"), "—")
        for (const name of ["startSolveButton", "cancelSolveButton", "viewResultsButton"])
            compare(child(page, name).enabled, false, name)
        compare(page.threadCount, 1)
    }

    // ---- Start Solve ----

    function test_startSendsTheProjectAsTheSolveRequest() {
        const made = makePage()
        mouseClick(child(made.page, "startSolveButton"))
        compare(made.fake.startCalls, 1)
        compare(made.fake.lastStartConfig, {
                    "board": "QsJh2h", "oop_range": "AA,KK", "ip_range": "QQ,JJ",
                    "max_iterations": 400, "target_exploitability": 0.9, "starting_pot": 180,
                    "effective_stack": 910, "rake_percent": 5, "rake_cap": 30,
                    "starting_street": "flop", "thread_count": 4,
                    "oop_flop_bet_sizes": "52", "oop_turn_bet_sizes": "55",
                    "oop_river_bet_sizes": "70", "oop_flop_raise_sizes": "45",
                    "oop_turn_raise_sizes": "46", "oop_river_raise_sizes": "47",
                    "oop_flop_add_all_in": true, "oop_turn_add_all_in": false,
                    "oop_river_add_all_in": true, "oop_flop_dont_donk": false,
                    "oop_turn_dont_donk": true, "oop_river_dont_donk": false,
                    "ip_flop_bet_sizes": " 33, 75", "ip_turn_bet_sizes": "56",
                    "ip_river_bet_sizes": "71", "ip_flop_raise_sizes": "48",
                    "ip_turn_raise_sizes": "49", "ip_river_raise_sizes": "50",
                    "ip_flop_add_all_in": false, "ip_turn_add_all_in": true,
                    "ip_river_add_all_in": false,
                    "oop_add_all_in_jam_threshold_enabled": true,
                    "oop_add_all_in_jam_threshold_pct": 12.5,
                    "ip_add_all_in_jam_threshold_enabled": false,
                    "ip_add_all_in_jam_threshold_pct": 0
                })
        compare(made.page.runHistoryModel.get(0).summary,
                "Iterations 400 • Target 0.5% (≈ 0.9) • Threads 4")
        // Running: the button turns into a disabled "Solving..." with its spinner.
        const button = child(made.page, "startSolveButton")
        compare(button.text, "Solving...")
        compare(button.loading, true)
        compare(button.enabled, false)
        compare(child(made.page, "cancelSolveButton").enabled, true)
    }

    function test_startIsRefusedWhileTheSpotCannotBeSolved() {
        const made = makePage({ "canSolve": false })
        compare(child(made.page, "startSolveButton").enabled, false)
        made.page.startSolve()
        compare(made.fake.startCalls, 0)
        compare(made.page.runHistoryModel.count, 0)
    }

    function test_configurationChips_data() {
        return [
            { tag: "the spot", props: {},
              flop: "Flop: OOP 52 | IP  33, 75", target: "Target: 0.5% (≈ 0.9)",
              rake: "Rake: 5% (cap 30)", oop: "OOP: AA,KK", ip: "IP: QQ,JJ" },
            { tag: "no pot, no sizes, no ranges",
              props: { "startingPot": 0, "oopFlopBetSizesText": "", "ipFlopBetSizesText": "",
                       "oopRangeText": "", "ipRangeText": "", "rakePercent": 2.5, "rakeCap": 0 },
              flop: "Flop: OOP — | IP —", target: "Target: 0.5% (≈ 0)",
              rake: "Rake: 2.5% (cap 0)", oop: "OOP: —", ip: "IP: —" },
            // 180 × 3 / 100 is 5.3999999999999995 in binary: the chip reads it as a person writes.
            { tag: "figures rounded for reading",
              props: { "startingPot": 180, "targetExploitability": 3, "rakePercent": 0.1 + 0.2 },
              flop: "Flop: OOP 52 | IP  33, 75", target: "Target: 3% (≈ 5.4)",
              rake: "Rake: 0.3% (cap 30)", oop: "OOP: AA,KK", ip: "IP: QQ,JJ" },
            { tag: "a small target keeps its digits",
              props: { "startingPot": 100, "targetExploitability": 0.0012 },
              flop: "Flop: OOP 52 | IP  33, 75", target: "Target: 0.0012% (≈ 0.0012)",
              rake: "Rake: 5% (cap 30)", oop: "OOP: AA,KK", ip: "IP: QQ,JJ" },
        ]
    }

    function test_configurationChips(data) {
        const page = makePage(data.props).page
        compare(findChild(child(page, "flopChip"), "chipLabel").text, data.flop)
        compare(findChild(child(page, "targetChip"), "chipLabel").text, data.target)
        compare(findChild(child(page, "rakeChip"), "chipLabel").text, data.rake)
        compare(findChild(child(page, "oopRangeChip"), "chipLabel").text, data.oop)
        compare(findChild(child(page, "ipRangeChip"), "chipLabel").text, data.ip)
    }

    function test_aLongRangeIsElidedInsideTheCard() {
        let range = "AA"
        for (let i = 0; i < 80; ++i)
            range += ",K" + "QJT98765432".charAt(i % 11) + "s:0.5"
        const page = makePage({ "oopRangeText": range }).page
        const chip = child(page, "oopRangeChip")
        verify(chip.implicitWidth > chip.parent.width)
        compare(chip.width, chip.parent.width)
        verify(findChild(chip, "chipLabel").truncated)
    }

    function test_viewResultsOnlyForAFinishedResult() {
        const made = makePage()
        resultsSpy.target = made.page
        resultsSpy.clear()
        const button = child(made.page, "viewResultsButton")
        made.fake.setResults(300, 0.5, 180) // an earlier result
        compare(button.enabled, true)
        mouseClick(child(made.page, "startSolveButton"))
        compare(button.enabled, false)
        apply(made.fake, done250)
        compare(button.enabled, true)
        mouseClick(button)
        compare(resultsSpy.count, 1)
        mouseClick(child(made.page, "startSolveButton"))
        apply(made.fake, { "progress": 0, "status": "Cancelled", "result": [0, 0],
                           "running": false })
        compare(button.enabled, false)
    }

    // ---- Recent runs ----

    function test_runOutcome_data() {
        return [
            { tag: "done", end: [done250], status: "Completed" },
            { tag: "cancelled with the page's Cancel", cancelOnPage: true,
              end: [{ "progress": 0, "status": "Cancelled", "result": [0, 0], "running": false }],
              status: "Cancelled" },
            { tag: "cancelled from elsewhere (Escape)",
              end: [{ "status": "Cancelling..." },
                    { "progress": 0, "status": "Cancelled", "result": [0, 0], "running": false }],
              status: "Cancelled" },
            { tag: "failed", end: [{ "progress": 0, "status": "Error: Board has a repeated card",
                                    "result": [0, 0], "running": false }],
              status: "Failed" },
            { tag: "running ends before the final report arrives",
              end: [{ "status": "Finalizing: building result snapshot...", "running": false },
                    { "progress": 1, "status": "Done", "result": [250, 0.4] }],
              status: "Completed" },
            { tag: "stopped by clearing the results", clearResults: true, end: [],
              status: "Cancelled" },
            { tag: "refused as not ready",
              fake: { "startMarksRunning": false,
                      "startStatusText": "Not ready: fill out both OOP and IP sizing" },
              end: [], status: "Failed" },
            { tag: "refused while an earlier worker finishes",
              fake: { "startStatusText": "Already running" }, end: [done250], status: "Failed" },
            { tag: "refused in German while an earlier worker finishes",
              fake: { "startStatusText": "Läuft bereits", "startStatusCode": "already_running" },
              end: [done250], status: "Failed" },
        ]
    }

    function test_runOutcome(data) {
        const made = makePage({}, data.fake)
        mouseClick(child(made.page, "startSolveButton"))
        compare(made.page.runHistoryModel.get(0).status,
                data.fake ? "Failed" : "Running", "at once")
        if (data.cancelOnPage) {
            mouseClick(child(made.page, "cancelSolveButton"))
            compare(made.fake.cancelCalls, 1)
            compare(made.page.runHistoryModel.get(0).status, "Cancelled", "on the click")
        }
        if (data.clearResults)
            made.fake.clearResults()
        for (const step of data.end)
            apply(made.fake, step)
        compare(made.page.runHistoryModel.get(0).status, data.status)

        // A later solve started elsewhere (F5) leaves the row as it is.
        made.fake.startMarksRunning = true
        made.fake.startSolveWithConfig({})
        apply(made.fake, done250)
        compare(made.page.runHistoryModel.get(0).status, data.status, "after an F5 solve")
        compare(made.page.runHistoryModel.count, 1)
    }

    function test_theListKeepsTheTenNewestRuns() {
        const made = makePage({}, { "startMarksRunning": false })
        const page = made.page
        const frame = child(page, "runListFrame")
        compare(child(page, "noRunsText").visible, true)
        compare(frame.visible, false)
        const heights = { 1: 84, 3: 168, 4: 180, 11: 180 }
        for (let i = 1; i <= 11; ++i) {
            page.startSolve()
            if (heights[i] !== undefined)
                tryCompare(frame, "height", heights[i], 1000, i + " rows")
        }
        compare(page.runHistoryModel.count, 10)
        compare(page.runHistoryModel.get(0).runId, 11)
        compare(page.runHistoryModel.get(9).runId, 2)
        verify(/^\d\d:\d\d:\d\d$/.test(page.runHistoryModel.get(0).startedAt))

        mouseClick(child(page, "clearRunsButton"))
        compare(page.runHistoryModel.count, 0)
        compare(child(page, "clearRunsButton").enabled, false)
        page.startSolve()
        compare(page.runHistoryModel.get(0).runId, 12)
    }

    // ---- Threads ----

    function test_threadChoices_data() {
        return [
            { tag: "1 thread", system: 1, choices: ["Max", "1"] },
            { tag: "2 threads", system: 2, choices: ["Max", "1", "2"] },
            { tag: "12 threads", system: 12, choices: ["Max", "1", "2", "4", "8", "12"] },
            { tag: "200 threads", system: 200,
              choices: ["Max", "1", "2", "4", "8", "16", "32", "64", "128", "200"] },
        ]
    }

    function test_threadChoices(data) {
        const made = makePage({ "threadCount": 1 }, { "systemThreadCount": data.system })
        const page = made.page
        compare(page._threadChoiceModel, data.choices)
        const box = child(page, "threadsBox")
        compare(box.displayText, data.system === 1 ? "Max" : "1")

        // "Max" stands for the machine's count, which Start Solve then sends.
        box.activated(0)
        compare(page.threadCount, data.system)
        compare(box.displayText, "Max")
        page.startSolve()
        compare(made.fake.lastStartConfig.thread_count, data.system)
    }

    function test_threadCountShownIsTheCountSent_data() {
        return [
            { tag: "the machine's count", count: 12, shown: "Max", sent: 12 },
            { tag: "a choice", count: 4, shown: "4", sent: 4 },
            { tag: "no choice (a loaded project)", count: 3, shown: "3", sent: 3 },
            { tag: "zero becomes the machine's count", count: 0, shown: "Max", sent: 12 },
            { tag: "negative", count: -2, shown: "Max", sent: 12 },
            { tag: "above the machine's count", count: 13, shown: "Max", sent: 12 },
        ]
    }

    function test_threadCountShownIsTheCountSent(data) {
        const made = makePage({ "threadCount": data.count }, { "systemThreadCount": 12 })
        compare(child(made.page, "threadsBox").displayText, data.shown)
        made.page.startSolve()
        compare(made.fake.lastStartConfig.thread_count, data.sent)
        verify(made.page.runHistoryModel.get(0).summary.endsWith("Threads " + data.sent))
    }

    function test_aControllerSetLaterBringsItsThreads() {
        const page = createTemporaryObject(pageComponent, testCase)
        compare(page._threadChoiceModel, ["Max", "1"])
        page.controller = createTemporaryObject(fakeComponent, testCase, { "systemThreadCount": 12 })
        compare(page._threadChoiceModel, ["Max", "1", "2", "4", "8", "12"])
        compare(page.threadCount, 12)
    }

    function test_pickingAThreadChoiceSetsTheCount() {
        const made = makePage({}, { "systemThreadCount": 12 })
        const box = child(made.page, "threadsBox")
        box.activated(3) // "4"
        compare(made.page.threadCount, 4)
        compare(box.displayText, "4")
        compare(child(made.page, "precisionBox").enabled, false)
        made.page.startSolve()
        compare(made.fake.lastStartConfig.thread_count, 4)
    }

    // ---- Run clock ----

    function test_elapsedFormatting_data() {
        return [
            { tag: "nothing yet", ms: 400, text: "00:00" },
            { tag: "seconds", ms: 5000, text: "00:05" },
            { tag: "a minute and five seconds", ms: 65000, text: "01:05" },
            { tag: "last second of an hour", ms: 3599999, text: "59:59" },
            { tag: "minutes are not capped", ms: 6000000, text: "100:00" },
        ]
    }

    function test_elapsedFormatting(data) {
        const made = makePage()
        const page = made.page
        page._clockOverrideMs = 1000000
        page.startSolve()
        page._clockOverrideMs += data.ms
        page._tick()
        compare(page.elapsedTime, data.text)
        compare(page.elapsedTimer.seconds, Math.floor(data.ms / 1000))
    }

    function test_clockFollowsEachRunFromItsStart() {
        const made = makePage()
        const page = made.page
        page._clockOverrideMs = 1000000
        compare(page.elapsedTimer.running, false)
        page.startSolve()
        compare(page.elapsedTimer.running, true)

        // Before any iteration only the time moves.
        page._clockOverrideMs += 5000
        page._tick()
        compare(page.elapsedTime, "00:05")
        compare(statValue(page, "speedStat"), "—")
        compare(page.estimatedRemaining, "--:--")

        // 130 iterations in 65 s: 2 it/s, 270 to go in 135 s.
        apply(made.fake, { "progress": 0.325, "status": iter(130, "0.9000") })
        page._clockOverrideMs += 60000
        page._tick()
        compare(page.elapsedTime, "01:05")
        compare(statValue(page, "speedStat"), "2")
        compare(page.estimatedRemaining, "02:15")

        // It ends with 200 iterations half a second later.
        page._clockOverrideMs += 500
        apply(made.fake, { "progress": 1, "status": "Done", "result": [200, 0.7],
                           "running": false })
        compare(page.elapsedTimer.running, false)
        compare(page.elapsedTime, "01:05")
        compare(page.iterationsPerSec, 200 / 65.5)
        compare(page.estimatedRemaining, "00:00")

        // A new run starts from zero, and one shorter than a tick shows its own figures.
        page.startSolve()
        compare(page.elapsedTime, "00:00")
        compare(statValue(page, "speedStat"), "—")
        compare(page.estimatedRemaining, "--:--")
        apply(made.fake, { "progress": 0.1, "status": iter(40, "0.0000") })
        page._clockOverrideMs += 400
        apply(made.fake, { "progress": 0, "status": "Cancelled", "result": [0, 0],
                           "running": false })
        compare(page.elapsedTime, "00:00")
        compare(statValue(page, "speedStat"), "100")
        compare(page.estimatedRemaining, "00:00")
    }

    // ---- In the shell ----

    function test_inTheShellStartSendsWhatF5SendsAndLeadsToResults() {
        const fake = createTemporaryObject(fakeComponent, testCase,
                                           { "estimateAutoAnswerBytes": 1073741824 })
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { "controller": fake, "estimateDebounceMs": 10 })
        const page = findChild(shell, "solvePage")
        shell.resetToDefaults()
        tryCompare(shell, "canSolve", true)
        shell.requestPage(2)
        compare(shell.navIndex, 2)
        tryVerify(() => page.visible && page.width > 0)
        waitForRendering(page)

        // A pick on the page reaches the shell; Start sends the shell's own request.
        findChild(page, "threadsBox").activated(3) // "4"
        compare(shell.threadCount, 4)
        tryCompare(page, "canSolve", true) // the new count's estimate has arrived
        mouseClick(findChild(page, "startSolveButton"))
        compare(fake.lastStartConfig, shell._solveMemCfg())
        compare(fake.lastStartConfig.thread_count, 4)

        apply(fake, done250)
        mouseClick(findChild(page, "viewResultsButton"))
        compare(shell.navIndex, 3)
    }
}
