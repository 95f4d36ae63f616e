import QtQuick
import QtTest
import Tarvena
import "fakes"

// The top bar: tab enabling and tooltips, the status chip and the progress rule.
TestCase {
    id: testCase
    name: "TopBar"
    width: 1400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: barComponent
        TopBar {
            width: 1400
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    SignalSpy {
        id: navigateSpy
        signalName: "navigate"
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeBar(properties) {
        const fake = createTemporaryObject(fakeComponent, testCase)
        const bar = createTemporaryObject(barComponent, testCase,
                                          Object.assign({ controller: fake }, properties || {}))
        verify(bar !== null)
        navigateSpy.clear()
        navigateSpy.target = bar
        return { bar: bar, fake: fake }
    }

    function iterText(n) {
        return "Iter " + n + " | exploitability≈0.1234"
    }

    function tab(bar, index) {
        return findChild(bar, "tab" + index)
    }

    function test_iterationIsReadFromTheStatusText_data() {
        return [
            { tag: "iteration text", text: "Iter 37 | exploitability≈0.5000", want: 37 },
            { tag: "inside other text", text: "x Iter  812 y", want: 812 },
            { tag: "init text", text: "Init: starting solver...", want: 0 },
            { tag: "lower case", text: "iter 5", want: 0 },
            { tag: "empty", text: "", want: 0 },
            { tag: "null", text: null, want: 0 },
            { tag: "undefined", text: undefined, want: 0 },
        ]
    }

    function test_iterationIsReadFromTheStatusText(data) {
        const { bar } = makeBar()
        compare(bar._parseIterationFromStatusText(data.text), data.want)
    }

    function test_fullWheelFollowsTheTarget_data() {
        return [
            { tag: "target 1.0", maxIt: 2000, target: 1.0, want: 150 },
            { tag: "target 3.0", maxIt: 2000, target: 3.0, want: 150 },
            { tag: "target 0.5", maxIt: 2000, target: 0.5, want: 200 },
            { tag: "target 0.99", maxIt: 2000, target: 0.99, want: 200 },
            { tag: "target 0.1", maxIt: 2000, target: 0.1, want: 300 },
            { tag: "target 0.4", maxIt: 2000, target: 0.4, want: 300 },
            { tag: "target 0.05", maxIt: 2000, target: 0.05, want: 2000 },
            { tag: "no target", maxIt: 2000, target: 0, want: 2000 },
            { tag: "negative target", maxIt: 2000, target: -1, want: 2000 },
            { tag: "target not a number", maxIt: 2000, target: NaN, want: 2000 },
            { tag: "limit below the wheel", maxIt: 100, target: 0.2, want: 100 },
            { tag: "no limit", maxIt: 0, target: 0.5, want: 1 },
        ]
    }

    function test_fullWheelFollowsTheTarget(data) {
        const { bar } = makeBar({ maxIterations: data.maxIt, targetExploitability: data.target })
        compare(bar.progressWheelTotalIterations, data.want)
    }

    function test_percentageWhileRunning_data() {
        return [
            { tag: "1 of 200", target: 0.5, iter: 1, want: "1%" },
            { tag: "25 of 200 rounds half up", target: 0.5, iter: 25, want: "13%" },
            { tag: "150 of 200", target: 0.5, iter: 150, want: "75%" },
            { tag: "199 of 200 stays below full while running", target: 0.5, iter: 199,
              want: "99%" },
            { tag: "250 of 200: full only once done", target: 0.5, iter: 250, want: "99%" },
            { tag: "149 of 150", target: 1.0, iter: 149, want: "99%" },
        ]
    }

    function test_percentageWhileRunning(data) {
        const { bar, fake } = makeBar({ maxIterations: 400, targetExploitability: data.target })
        fake.running = true
        fake.statusText = iterText(data.iter)
        compare(bar.currentIteration, data.iter)
        const percent = findChild(bar, "statusPercent")
        compare(percent.visible, true)
        compare(percent.text, data.want)
        compare(findChild(bar, "statusLabel").text, "Solving")
    }

    function test_finishingPhaseKeepsTheLastIteration() {
        const { bar, fake } = makeBar({ maxIterations: 1000, targetExploitability: 0.5 })
        fake.running = true
        fake.statusText = iterText(812)
        fake.statusText = "Finalizing: computing results..."
        compare(bar.isFinalizing, true)
        compare(bar.currentIteration, 812)
        compare(findChild(bar, "statusLabel").text, "Finalizing")
        compare(findChild(bar, "statusPercent").text, "99%")

        // The run ends with a result: its iteration count, a full wheel, no percentage.
        fake.progress = 1
        fake.statusText = "Done"
        fake.setResults(812, 0.2, 100)
        fake.running = false
        compare(bar.currentIteration, 812)
        compare(bar.progressWheelValue, 1.0)
        compare(findChild(bar, "statusPercent").visible, false)
        compare(findChild(bar, "statusLabel").text, "Ready")

        // A new run forgets the old iteration: without an iteration text it falls back to the
        // controller's progress fraction.
        fake.running = true
        fake.progress = 0.25
        fake.statusText = "Finalizing: computing results..."
        compare(bar.currentIteration, 250)
        fake.finishSolve(0)
        compare(bar.progressWheelValue, 0.0, "a cancelled run leaves an empty wheel")
    }

    function test_startingTextFallsBackToTheProgressFraction() {
        const { bar, fake } = makeBar({ maxIterations: 400 })
        fake.progress = 0.6 // the previous run's
        fake.statusText = "Starting..."
        fake.running = true
        compare(bar.currentIteration, 0, "a new run starts at 0, not at the old fraction")
        compare(findChild(bar, "statusPercent").text, "0%")
        fake.progress = 0.5
        compare(bar.currentIteration, 200, "this run's fraction of the limit")
        bar.maxIterations = 0
        compare(bar.currentIteration, 0, "0.5 of at least one iteration, rounded down")
    }

    // Enabled tabs as a string of 0/1 for tabs 0..4, and each disabled tab's tooltip.
    function test_tabsEnableByTheirConditions_data() {
        return [
            { tag: "start-up", project: false, canSolve: false, results: 0, page: 0,
              running: false, enabled: "10001",
              tips: { 1: "Start a new project (or load one) from Home to enable Setup",
                      2: "Fill board, ranges, and sizings to enable Solve",
                      3: "Run a solve to enable Results" } },
            { tag: "ready with results", project: true, canSolve: true, results: 10, page: 1,
              running: false, enabled: "11111", tips: {} },
            { tag: "solving on the solve page", project: true, canSolve: true, results: 10,
              page: 2, running: true, enabled: "00100",
              tips: { 0: "Finish or cancel the solve to open Home",
                      1: "Finish or cancel the solve to open Setup",
                      3: "Finish or cancel the solve to open Results",
                      4: "Finish or cancel the solve to open Settings" } },
            { tag: "solving elsewhere", project: true, canSolve: false, results: 10, page: 3,
              running: true, enabled: "11011",
              tips: { 2: "Fill board, ranges, and sizings to enable Solve" } },
        ]
    }

    function test_tabsEnableByTheirConditions(data) {
        const { bar, fake } = makeBar({ projectEnabled: data.project, canSolve: data.canSolve,
                                        currentPage: data.page })
        fake.setResults(data.results, 0, 100)
        fake.running = data.running
        let enabled = ""
        for (let i = 0; i < 5; ++i) {
            const t = tab(bar, i)
            enabled += t.tabEnabled ? "1" : "0"
            const tip = data.tips[i] === undefined ? "" : data.tips[i]
            compare(t.toolTipText, tip, "tooltip of tab " + i)
        }
        compare(enabled, data.enabled)
        compare(bar.lockOnSolve, data.page === 2 && data.running)
    }

    function test_hoveringADisabledTabShowsWhy() {
        const { bar } = makeBar({ canSolve: false })
        const results = tab(bar, 3)
        mouseMove(results, results.width / 2, results.height / 2)
        tryCompare(results, "toolTipShown", true)
        compare(results.toolTipText, "Run a solve to enable Results")
        const home = tab(bar, 0)
        mouseMove(home, home.width / 2, home.height / 2)
        tryCompare(results, "toolTipShown", false)
        compare(home.toolTipShown, false, "an enabled tab has no tooltip")
    }

    function test_clicksEmitOnlyForEnabledTabs() {
        const { bar } = makeBar({ projectEnabled: false, currentPage: 0 })
        mouseClick(tab(bar, 0))
        mouseClick(tab(bar, 1))
        mouseClick(tab(bar, 4))
        compare(navigateSpy.count, 2)
        compare(navigateSpy.signalArguments[0][0], 0, "the active tab reports itself")
        compare(navigateSpy.signalArguments[1][0], 4)
        compare(bar.currentPage, 0, "the bar changes no page")
    }

    function test_chipColoursTellReadyFromIdle_data() {
        return [
            { tag: "idle, no theme", theme: false, canSolve: false, running: false,
              fill: "#21262D", border: "#30363D", label: "#8B949E" },
            { tag: "ready, no theme", theme: false, canSolve: true, running: false,
              fill: "#1B3D2F", border: "#3FB950", label: "#3FB950" },
            { tag: "running, light theme", theme: true, canSolve: false, running: true,
              fill: "#2616a34a", border: "#16a34a", label: "#16a34a" },
        ]
    }

    function test_chipColoursTellReadyFromIdle(data) {
        const props = { canSolve: data.canSolve }
        if (data.theme)
            props.theme = createTemporaryObject(themeComponent, testCase, { dark: false })
        const { bar, fake } = makeBar(props)
        fake.running = data.running
        const chip = findChild(bar, "statusChip")
        compare(String(chip.color).toLowerCase(), data.fill.toLowerCase())
        compare(String(chip.border.color).toLowerCase(), data.border.toLowerCase())
        compare(String(findChild(bar, "statusLabel").color).toLowerCase(), data.label.toLowerCase())
        compare(findChild(bar, "statusLabel").text, data.running ? "Solving" : "Ready")
    }

    function test_withoutAControllerTheBarStillWorks() {
        const bar = createTemporaryObject(barComponent, testCase, { canSolve: true })
        compare(bar.currentIteration, 0)
        compare(bar.progressWheelValue, 0)
        compare(tab(bar, 3).tabEnabled, false)
        compare(findChild(bar, "statusLabel").text, "Ready")
        compare(findChild(bar, "statusPercent").visible, false)
    }

    function test_statusChipStaysInsideTheBar() {
        const { bar, fake } = makeBar({ maxIterations: 400, targetExploitability: 0.5 })
        fake.running = true
        fake.statusText = "Finalizing: building result snapshot..."
        const area = findChild(bar, "statusArea")
        verify(area.x + area.width <= bar.width - 20)
        const strip = findChild(bar, "tabStrip")
        verify(strip.x + strip.width <= area.x - 20)
    }
}
