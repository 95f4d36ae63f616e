import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena
import "fakes"

// The shell's project record, presets, resets and start-up appearance.
TestCase {
    id: testCase
    name: "AppShellProject"

    readonly property var fieldNames: [
        "boardText", "oopRangeText", "ipRangeText", "betSizesText", "maxIterations", "startingPot",
        "effectiveStack", "threadCount", "startingStreet", "targetExploitability", "rakePercent",
        "rakeCap", "oopFlopBetSizesText", "oopTurnBetSizesText", "oopRiverBetSizesText",
        "oopFlopRaiseSizesText", "oopTurnRaiseSizesText", "oopRiverRaiseSizesText",
        "oopFlopAddAllIn", "oopTurnAddAllIn", "oopRiverAddAllIn", "oopFlopDontDonk",
        "oopTurnDontDonk", "oopRiverDontDonk", "ipFlopBetSizesText", "ipTurnBetSizesText",
        "ipRiverBetSizesText", "ipFlopRaiseSizesText", "ipTurnRaiseSizesText",
        "ipRiverRaiseSizesText", "ipFlopAddAllIn", "ipTurnAddAllIn", "ipRiverAddAllIn",
        "oopAddAllInIfJamLtEnabled", "oopAddAllInIfJamLtPct", "ipAddAllInIfJamLtEnabled",
        "ipAddAllInIfJamLtPct"
    ]

    // The Quick Solve ranges outside developer mode, written out by hand from the default ranges.
    readonly property string customerOop:
        "88+,A8s+,A5s,A4s,A3s-A2s:0.5,AJo+,ATo,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,J8s+,"
        + "JTo:0.25,T8s+,T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,65s:0.75,64s:0.5,"
        + "54s:0.75,53s:0.5,43s:0.5,32s:0.45,A9o:0.5,K8s:0.5,Q8s:0.5,77:0.5,66:0.5,55:0.25"
    readonly property string customerIp:
        "AA:0.25,99-22,AJs-A6s,A5s-A4s:0.5,A3s-A2s,AQo-A7o,K2s+,K9o+,Q4s+,Q3s-Q2s:0.5,Q9o+,J6s+,"
        + "J9o+,T6s+,T9o,96s+,95s:0.5,98o,86s+,85s:0.5,75s+,74s:0.5,64s+,63s:0.5,54s,53s:0.5,43s,"
        + "QQ:0.25,JJ:0.25,TT:0.5,A5o:0.5,A4o:0.5,J5s:0.5,T5s:0.5"

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {}
    }

    Settings {
        id: uiStore
        category: "ui"
    }

    function init() {
        failOnWarning(/.*/)
        appController.reset()
    }

    function cleanup() {
        appController.reset()
        uiStore.setValue("darkMode", true)
        uiStore.setValue("accentHex", "")
        uiStore.sync()
    }

    function makeShell(withController) {
        const fake = withController === false ? null : createTemporaryObject(fakeComponent, testCase)
        const shell = createTemporaryObject(shellComponent, testCase, { controller: fake })
        verify(shell !== null)
        return { shell: shell, fake: fake }
    }

    // Counts the change signals of all 37 fields from now on.
    function watchFields(shell) {
        const changes = []
        for (const name of fieldNames)
            shell[name + "Changed"].connect(function () { changes.push(name) })
        return changes
    }

    function test_startsBlankWithTheMachinesThreadCount() {
        const { shell, fake } = makeShell()
        const state = shell.exportProjectState()
        compare(Object.keys(state).sort(), fieldNames.slice().sort())
        for (const name of fieldNames) {
            const v = state[name]
            if (name === "threadCount")
                compare(v, 8, name)
            else if (name === "startingStreet")
                compare(v, "flop", name)
            else
                verify(v === "" || v === 0 || v === false, name + " is blank: " + v)
        }
        compare(shell.hasProject, false)
        compare(shell.navIndex, 0)
        compare(fake.clearResultsCalls, 1, "start-up drops whatever results the controller held")
    }

    function test_exportThenApplyIsAFixedPoint() {
        const { shell } = makeShell()
        shell.resetToDefaults()
        shell.boardText = "AsKd7c"
        shell.oopFlopAddAllIn = true
        shell.targetExploitability = 0.1
        shell.rakePercent = 4.5
        shell.ipAddAllInIfJamLtPct = 33.3
        const before = shell.exportProjectState()
        const changes = watchFields(shell)
        shell.applyProjectState(before)
        compare(changes, [], "applying the exported record fires no change")
        compare(shell.exportProjectState(), before)
        // The record survives a trip through JSON, as in a project file.
        shell.applyProjectState(JSON.parse(JSON.stringify(before)))
        compare(changes, [])
    }

    function test_applyCopiesOnlyTheKeysTheRecordHas() {
        const { shell } = makeShell()
        shell.oopAddAllInIfJamLtPct = 12.5
        shell.rakeCap = 7
        const changes = watchFields(shell)
        shell.applyProjectState({ "boardText": "Td9d8c", "rakeCap": undefined, "unknownKey": 3 })
        compare(changes, ["boardText"])
        compare(shell.oopAddAllInIfJamLtPct, 12.5)
        compare(shell.rakeCap, 7)
        for (const nothing of [null, undefined, false, 0, ""])
            shell.applyProjectState(nothing)
        compare(changes, ["boardText"])
    }

    function test_applyCoercesValuesToTheFieldType_data() {
        // `want` undefined: the value is skipped and the field keeps its value.
        return [
            { tag: "int from numeric text", field: "maxIterations", value: " 250 ", want: 250 },
            { tag: "int rounds", field: "startingPot", value: 12.6, want: 13 },
            { tag: "int from word", field: "maxIterations", value: "many", want: undefined },
            { tag: "int from empty text", field: "effectiveStack", value: "", want: undefined },
            { tag: "int from bool", field: "rakeCap", value: true, want: undefined },
            { tag: "int from null", field: "rakeCap", value: null, want: undefined },
            { tag: "int beyond range", field: "effectiveStack", value: 1e12, want: undefined },
            { tag: "int from NaN", field: "startingPot", value: NaN, want: undefined },
            { tag: "real from text", field: "targetExploitability", value: "0.25", want: 0.25 },
            { tag: "real from word", field: "rakePercent", value: "five", want: undefined },
            { tag: "real from infinity", field: "rakePercent", value: Infinity, want: undefined },
            { tag: "real from object", field: "oopAddAllInIfJamLtPct", value: {}, want: undefined },
            { tag: "string as is", field: "ipRangeText", value: " AA, KK ", want: " AA, KK " },
            { tag: "string from number", field: "oopFlopBetSizesText", value: 52, want: "52" },
            { tag: "string from object", field: "boardText", value: { "a": 1 }, want: undefined },
            { tag: "string from list", field: "boardText", value: ["As"], want: undefined },
            { tag: "string from null", field: "betSizesText", value: null, want: undefined },
            { tag: "bool as is", field: "ipTurnAddAllIn", value: true, want: true },
            { tag: "bool from text", field: "oopFlopDontDonk", value: "TRUE", want: true },
            { tag: "bool from 1", field: "oopRiverAddAllIn", value: 1, want: true },
            { tag: "bool from word", field: "ipAddAllInIfJamLtEnabled", value: "yes", want: undefined },
            { tag: "known street", field: "startingStreet", value: "turn", board: "QsJh2h3c",
              want: "turn" },
            { tag: "street in capitals", field: "startingStreet", value: " River ",
              board: "QsJh2h3c4d", want: "river" },
            // The street always follows the board (the project page re-derives it).
            { tag: "street against the board", field: "startingStreet", value: "turn",
              want: "flop" },
            { tag: "unknown street", field: "startingStreet", value: "preflop", want: undefined },
            { tag: "street from number", field: "startingStreet", value: 2, want: undefined },
            { tag: "threads within the machine", field: "threadCount", value: "4", want: 4 },
            { tag: "threads above the machine", field: "threadCount", value: 64, want: 8 },
            { tag: "zero threads", field: "threadCount", value: 0, want: 1 },
            { tag: "negative threads", field: "threadCount", value: -3, want: 1 },
            { tag: "threads from word", field: "threadCount", value: "max", want: undefined },
        ]
    }

    function test_applyCoercesValuesToTheFieldType(data) {
        const { shell } = makeShell()
        shell.resetToDefaults()
        shell.threadCount = 2
        const before = shell.exportProjectState()
        const record = {}
        record[data.field] = data.value
        if (data.board !== undefined)
            record["boardText"] = data.board
        record["rakeCap"] = data.field === "rakeCap" ? data.value : 11 // a valid neighbour
        shell.applyProjectState(record)
        const want = data.want === undefined ? before[data.field] : data.want
        compare(shell[data.field], want)
        if (data.field !== "rakeCap")
            compare(shell.rakeCap, 11, "an invalid value does not stop the other fields")
    }

    function test_newProjectIsBlankWithTheQuickSolveGameSettings() {
        const { shell, fake } = makeShell()
        shell.resetToDefaults()
        shell.threadCount = 3
        const clearsBefore = fake.clearResultsCalls
        shell.resetToNewProject()
        const want = {
            "boardText": "", "oopRangeText": "", "ipRangeText": "", "betSizesText": "",
            "maxIterations": 400, "startingPot": 180, "effectiveStack": 910, "threadCount": 8,
            "startingStreet": "flop", "targetExploitability": 0.5, "rakePercent": 5.0,
            "rakeCap": 30
        }
        for (const name in want)
            compare(shell[name], want[name], name)
        for (const name of fieldNames) {
            if (name.endsWith("SizesText"))
                compare(shell[name], "", name)
        }
        compare(shell.hasProject, true)
        compare(fake.clearResultsCalls, clearsBefore + 1)
    }

    function test_quickSolveFollowsDeveloperMode() {
        const { shell } = makeShell()
        appController.developerMode = true
        shell.resetToDefaults()
        compare(shell.boardText, "QsJh2h")
        compare(shell.oopRangeText, shell.defaultPreset.oopRangeText)
        verify(shell.oopRangeText.indexOf("42s:0.45") >= 0)
        const sizes = [shell.oopFlopBetSizesText, shell.oopTurnBetSizesText,
                       shell.oopRiverBetSizesText, shell.ipFlopRaiseSizesText,
                       shell.ipTurnRaiseSizesText, shell.ipRiverRaiseSizesText]
        compare(sizes, ["52", "55", "70", "45", "45", "45"])
        compare([shell.maxIterations, shell.startingPot, shell.effectiveStack, shell.rakeCap],
                [400, 180, 910, 30])
        compare(shell.hasProject, true)

        appController.developerMode = false
        shell.resetToDefaults()
        compare(shell.oopRangeText, customerOop)
        compare(shell.ipRangeText, customerIp)
        compare(shell.boardText, "QsJh2h", "only the ranges differ")
        compare(shell.ipRiverBetSizesText, "70")
    }

    function test_withoutAControllerTheResetsStillApply() {
        const { shell } = makeShell(false)
        compare(shell.threadCount, 1)
        compare(shell.canSolve, false)
        shell.resetToNewProject()
        compare(shell.threadCount, 12)
        compare(shell.hasProject, true)
        shell.resetToDefaults()
        compare(shell.threadCount, 12)
        compare(shell.boardText, "QsJh2h")
        shell.resetToStartupBlank()
        compare(shell.threadCount, 1)
        compare(shell.hasProject, false)
    }

    function test_resetsBindThePagesToTheShellAgain() {
        const { shell } = makeShell()
        const page = createTemporaryQmlObject(
                      "import QtQuick; QtObject { property string boardText: ''; "
                      + "property int threadCount: 1; property string startingStreet: 'flop' }",
                      testCase)
        const solvePage = createTemporaryQmlObject(
                      "import QtQuick; QtObject { property string boardText: ''; "
                      + "property int threadCount: 1 }", testCase)
        shell.projectPage = page
        shell.solvePage = solvePage
        shell.resetToDefaults()
        compare(page.boardText, "QsJh2h")
        compare(solvePage.threadCount, 8)
        compare(page.threadCount, 1, "the project page does not receive the thread count")
        page.boardText = "2c3c4c" // an edit on the page replaces its binding
        solvePage.threadCount = 4
        shell.resetToNewProject()
        compare(page.boardText, "")
        compare(solvePage.threadCount, 8)
        shell.boardText = "AhKhQh"
        compare(page.boardText, "AhKhQh", "bound again")
        compare(solvePage.boardText, "AhKhQh")
    }

    function test_startupAppearanceComesFromTheStoredSettings_data() {
        return [
            { tag: "nothing stored", dark: undefined, accent: undefined, wantDark: true,
              wantOverride: false },
            { tag: "light with accent", dark: false, accent: "#58A6FF", wantDark: false,
              wantOverride: true, wantAccent: "#58A6FF" },
            { tag: "accent with alpha and blanks", dark: true, accent: " #8058A6FF ",
              wantDark: true, wantOverride: true, wantAccent: "#8058A6FF" },
            { tag: "text that is no colour", dark: true, accent: "banana", wantDark: true,
              wantOverride: false },
            { tag: "colour name", dark: true, accent: "red", wantDark: true, wantOverride: false },
            { tag: "short hex", dark: true, accent: "#FFF", wantDark: true, wantOverride: false },
            { tag: "dark stored as text", dark: "false", accent: "", wantDark: false,
              wantOverride: false },
        ]
    }

    function test_startupAppearanceComesFromTheStoredSettings(data) {
        if (data.dark !== undefined)
            uiStore.setValue("darkMode", data.dark)
        if (data.accent !== undefined)
            uiStore.setValue("accentHex", data.accent)
        uiStore.sync()
        const { shell } = makeShell()
        compare(shell.theme.dark, data.wantDark)
        compare(shell.theme.useAccentOverride, data.wantOverride)
        if (data.wantOverride)
            verify(Qt.colorEqual(shell.theme.accent, data.wantAccent), String(shell.theme.accent))
        else
            verify(Qt.colorEqual(shell.theme.accent, data.wantDark ? "#3FB950" : "#16A34A"))
    }

    // Every rectangle below `item`, depth first, whose fill is one of `colours`.
    function rectanglesFilledWith(item, colours, found) {
        const out = found || []
        if (item.color !== undefined && item.radius !== undefined && item.border !== undefined
                && colours.some(c => Qt.colorEqual(item.color, c)))
            out.push(item)
        const children = item.children
        for (let i = 0; children && i < children.length; ++i)
            rectanglesFilledWith(children[i], colours, out)
        return out
    }

    // Started in the light scheme, the first frame already shows it: no colour animation runs
    // from the dark values (the active tab, the buttons and the tiles kept dark surfaces for a
    // moment, with the light scheme's dark text on them).
    function test_lightSchemeFromTheFirstFrame() {
        uiStore.setValue("darkMode", false)
        uiStore.setValue("accentHex", "#58A6FF")
        uiStore.sync()
        const { shell } = makeShell()
        // No event has run since the shell was made: an animation would still show its start.
        const darkSurfaces = ["#1C2128", "#21262D", "#2D333B", "#30363D", "#161B22", "#0D1117"]
        const found = rectanglesFilledWith(shell, darkSurfaces)
        compare(found.map(r => r.parent.objectName + ": " + r.color), [])
        verify(Qt.colorEqual(findChild(shell, "quickAction_project").color, shell.theme.surface2))
        verify(Qt.colorEqual(shell.theme.accent, "#58A6FF"))
    }
}
