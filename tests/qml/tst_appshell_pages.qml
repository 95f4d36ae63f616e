import QtQuick
import QtTest
import Tarvena
import "fakes"

// What the shell hands each page, how the pages' edits come back, and what it does on their
// signals.
TestCase {
    id: testCase
    name: "AppShellPages"
    width: 1600
    height: 1000
    visible: true
    when: windowShown

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {
            width: 1600
            height: 1000
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeShell() {
        const fake = createTemporaryObject(fakeComponent, testCase)
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { controller: fake, estimateDebounceMs: 20 })
        verify(shell !== null)
        return {
            shell: shell, fake: fake,
            home: findChild(shell, "homePage"), project: findChild(shell, "projectPage"),
            solve: findChild(shell, "solvePage"), results: findChild(shell, "resultsPage"),
            settings: findChild(shell, "settingsPage")
        }
    }

    function test_pagesReceiveTheirShellValues() {
        const s = makeShell()
        for (const page of [s.home, s.project, s.solve, s.results, s.settings]) {
            verify(page !== null)
            compare(page.theme, s.shell.theme)
            compare(page.type, s.shell.type)
        }
        compare(s.home.projectStateProvider(), s.shell.exportProjectState())
        compare(s.solve.controller, s.fake)
        compare(s.results.controller, s.fake)
        s.shell.resetToDefaults()
        compare(s.project.boardText, "QsJh2h")
        compare(s.solve.ipRiverBetSizesText, "70")
        compare(s.solve.threadCount, 8)
        compare(s.project.canSolve, s.shell.canSolve)
    }

    function test_projectPageEditsReachTheShellAndTheSolvePage() {
        const s = makeShell()
        s.shell.resetToDefaults()
        s.project.oopFlopBetSizesText = "33,75" // an edit on the page replaces its binding
        compare(s.shell.oopFlopBetSizesText, "33,75")
        compare(s.solve.oopFlopBetSizesText, "33,75")
        verify(s.shell._memoryEstimatePending, "an edit schedules a memory estimate")
        s.project.maxIterations = 900
        s.project.ipTurnAddAllIn = true
        compare([s.shell.maxIterations, s.shell.ipTurnAddAllIn], [900, true])

        // New Project binds the page to the shell again: the blank sizing shows once more.
        s.home.newProject()
        compare(s.project.oopFlopBetSizesText, "")
        s.shell.oopFlopBetSizesText = "50"
        compare(s.project.oopFlopBetSizesText, "50")
    }

    function test_threadCountFollowsResetsAfterAPickOnTheSolvePage() {
        const s = makeShell()
        s.shell.resetToDefaults()
        s.solve.threadCount = 4
        compare(s.shell.threadCount, 4)
        s.home.quickSolve()
        compare(s.shell.threadCount, 8)
        compare(s.solve.threadCount, 8, "the solve page sends what F5 sends")
        s.shell.threadCount = 2
        compare(s.solve.threadCount, 2)
    }

    function test_openedProjectShowsItsValuesOnBothPages_data() {
        return [
            { tag: "with results", hasResults: true, iterations: 40, page: 3 },
            { tag: "without results", hasResults: false, iterations: 0, page: 1 },
            { tag: "flag set but no iterations", hasResults: true, iterations: 0, page: 1 },
        ]
    }

    function test_openedProjectShowsItsValuesOnBothPages(data) {
        const s = makeShell()
        s.shell.resetToDefaults()
        s.project.boardText = "2c3c4c"
        s.project.oopRangeText = "AA"
        s.fake.setResults(data.iterations, 0.5, 100)
        s.home.projectLoaded({ "boardText": "AhKd7s", "oopRangeText": "KK,QQ", "threadCount": 3,
                               "rakePercent": 3.5 }, data.hasResults)
        compare(s.shell.navIndex, data.page)
        compare(s.shell.hasProject, true)
        for (const page of [s.project, s.solve]) {
            compare(page.boardText, "AhKd7s")
            compare(page.oopRangeText, "KK,QQ")
        }
        compare(s.solve.threadCount, 3)
        compare(s.shell.ipRiverBetSizesText, "70", "keys the record lacks stay")
        if (data.page === 3)
            compare([s.results.boardText, s.results.rakePercent, s.results.rakeCap],
                    ["AhKd7s", 3.5, 30])
    }

    function test_importRangeOpensSetUpAndKeepsAnOpenProject() {
        const s = makeShell()
        s.home.importRange()
        compare(s.shell.hasProject, true)
        compare(s.shell.navIndex, 1)
        compare(s.shell.maxIterations, 400, "a new project was made")
        s.shell.boardText = "AsKsQs"
        s.shell.navIndex = 0
        s.home.importRange()
        compare(s.shell.boardText, "AsKsQs", "the open project's fields stay")
        compare(s.shell.navIndex, 1)
    }

    function test_pageSignalsMoveBetweenPages() {
        const s = makeShell()
        s.project.goToSolve()
        compare(s.shell.navIndex, 2)
        s.solve.goToResults()
        compare(s.shell.navIndex, 3)
        s.home.quickSolve()
        compare(s.shell.navIndex, 1)
        compare(s.shell.boardText, "QsJh2h")
    }

    function test_darkModeIsSharedWithTheTheme() {
        const s = makeShell()
        compare(s.settings.darkMode, s.shell.theme.dark)
        s.settings.darkMode = false
        compare(s.shell.theme.dark, false)
        verify(Qt.colorEqual(s.shell.theme.bg0, "#F4F6F9"))
        s.settings.darkMode = true
        compare(s.shell.theme.dark, true)
    }
}
