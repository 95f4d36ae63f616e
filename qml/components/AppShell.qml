import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.settings
import Tarvena

import "ProjectState.js" as ProjectState
import "SolveRequest.js" as SolveRequest
import "InputReaders.js" as InputReaders

// The application shell: owns the one project of the running program (37 fields), its presets
// and resets, the project record exported to and applied from project files, the readiness flag
// `canSolve`, and the debounced memory-estimate requests. It creates the one Theme and Typography,
// shows the five pages in a stack, wires the project fields into them and their edits back, and
// holds the navigation rules and the window-wide shortcuts.
Item {
    id: root

    // The application controller (the main window passes `appController`); may be null.
    property var controller: null

    // Developer mode comes from the context property, not from `controller`.
    readonly property bool developerMode: typeof appController !== "undefined"
                                          && appController !== null
                                          && appController.developerMode === true

    // The stored appearance is read as the theme is made, before any item draws with it: set
    // later, it would run every colour animation from the dark scheme's values, so the first
    // frames of a light start showed dark tabs, buttons and tiles. The settings page is the only
    // writer afterwards.
    readonly property Theme theme: Theme {
        dark: root._settingToBool(uiSettings.value("darkMode", true), true)
        useAccentOverride: root._storedAccent() !== ""
        accentOverride: root._storedAccent() !== "" ? root._storedAccent() : "#3FB950"
    }
    readonly property Typography type: Typography {}

    // Navigation state: the page shown (0 Home, 1 Setup, 2 Solve, 3 Results, 4 Settings) and
    // whether the user has started, imported or opened a project.
    property int navIndex: 0
    property bool hasProject: false
    // The width the project page needs; the main window sizes itself from it.
    property int projectRecommendedWidth: 1540

    // The pages whose project fields follow the shell's.
    property var projectPage: projectPageItem
    property var solvePage: solvePageItem

    // How long the set-up must stay unchanged before a memory estimate is requested, in ms.
    property int estimateDebounceMs: 450

    // The board of the results on show: the controller's when it reports one, else the board the
    // shell held when the solve started from the solve page or F5 (a re-solve from the results
    // page keeps the board it re-solves) or when a project with results was opened. Never the set-up
    // page's live board, which the user may have edited since. The rake is kept the same way.
    property string _solvedBoardText: ""
    readonly property string resultsBoardText:
        controller && controller.resultBoardText ? String(controller.resultBoardText)
                                                 : _solvedBoardText
    // The rake of the results on show, captured with the board.
    property real resultsRakePercent: 0.0
    property int resultsRakeCap: 0

    // ---- Project fields (the project record, in its order) ----
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: "" // legacy: stored and shown, never sent to the solver
    property int maxIterations: 0
    property int startingPot: 0 // chips
    property int effectiveStack: 0 // chips
    property int threadCount: _systemThreads > 0 ? _systemThreads : 1
    property string startingStreet: "flop"
    property real targetExploitability: 0.0 // percent of the starting pot
    property real rakePercent: 0.0
    property int rakeCap: 0 // chips
    property string oopFlopBetSizesText: ""
    property string oopTurnBetSizesText: ""
    property string oopRiverBetSizesText: ""
    property string oopFlopRaiseSizesText: ""
    property string oopTurnRaiseSizesText: ""
    property string oopRiverRaiseSizesText: ""
    property bool oopFlopAddAllIn: false
    property bool oopTurnAddAllIn: false
    property bool oopRiverAddAllIn: false
    property bool oopFlopDontDonk: false
    property bool oopTurnDontDonk: false
    property bool oopRiverDontDonk: false
    property string ipFlopBetSizesText: ""
    property string ipTurnBetSizesText: ""
    property string ipRiverBetSizesText: ""
    property string ipFlopRaiseSizesText: ""
    property string ipTurnRaiseSizesText: ""
    property string ipRiverRaiseSizesText: ""
    property bool ipFlopAddAllIn: false
    property bool ipTurnAddAllIn: false
    property bool ipRiverAddAllIn: false
    property bool oopAddAllInIfJamLtEnabled: false
    property real oopAddAllInIfJamLtPct: 0.0 // percent of the pot after a call
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0

    // ---- Presets ----
    // The controller's thread count, 0 without a controller (or when it reports none).
    readonly property int _systemThreads: {
        const n = controller ? Number(controller.systemThreadCount) : 0
        return isFinite(n) && n >= 1 ? Math.floor(n) : 0
    }

    readonly property string _defaultOopRange:
        "88+,A8s+,A5s-A2s:0.5,AJo+,ATo:0.75,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,"
        + "J8s+,JTo:0.25,T8s+,T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,74s:0.45,"
        + "65s:0.75,64s:0.5,63s:0.45,54s:0.75,53s:0.5,52s:0.45,43s:0.5,42s:0.45,32s:0.45"
    readonly property string _defaultIpRange:
        "AA:0.25,99-22,AJs-A2s,AQo-A8o,K2s+,K9o+,Q2s+,Q9o+,J6s+,J9o+,T6s+,T9o,96s+,95s:0.5,"
        + "98o,86s+,85s:0.5,75s+,74s:0.5,64s+,63s:0.5,54s,53s:0.5,43s"

    readonly property var startupBlankPreset: _record({
        "threadCount": _systemThreads > 0 ? _systemThreads : 1
    })
    readonly property var defaultPreset: _record({
        "boardText": "QsJh2h",
        "oopRangeText": _defaultOopRange,
        "ipRangeText": _defaultIpRange,
        "betSizesText": "52",
        "maxIterations": 400,
        "startingPot": 180,
        "effectiveStack": 910,
        "threadCount": _systemThreads > 0 ? _systemThreads : 12,
        "startingStreet": "flop",
        "targetExploitability": 0.5,
        "rakePercent": 5.0,
        "rakeCap": 30,
        "oopFlopBetSizesText": "52", "oopTurnBetSizesText": "55", "oopRiverBetSizesText": "70",
        "oopFlopRaiseSizesText": "45", "oopTurnRaiseSizesText": "45", "oopRiverRaiseSizesText": "45",
        "ipFlopBetSizesText": "52", "ipTurnBetSizesText": "55", "ipRiverBetSizesText": "70",
        "ipFlopRaiseSizesText": "45", "ipTurnRaiseSizesText": "45", "ipRiverRaiseSizesText": "45"
    })
    // A blank spot with the Quick Solve game settings.
    readonly property var newProjectPreset: _record({
        "maxIterations": defaultPreset.maxIterations,
        "startingPot": defaultPreset.startingPot,
        "effectiveStack": defaultPreset.effectiveStack,
        "threadCount": defaultPreset.threadCount,
        "startingStreet": defaultPreset.startingStreet,
        "targetExploitability": defaultPreset.targetExploitability,
        "rakePercent": defaultPreset.rakePercent,
        "rakeCap": defaultPreset.rakeCap
    })
    // The Quick Solve spot outside developer mode: the default spot with other ranges.
    readonly property var customerQuickSolvePreset: Object.assign({}, defaultPreset, {
        "oopRangeText": _customerOopRange(defaultPreset.oopRangeText),
        "ipRangeText": _customerIpRange(defaultPreset.ipRangeText)
    })

    // ---- Readiness ----
    // The text tests of the set-up (the estimate is requested only when they pass).
    readonly property bool _canSolveBase: _isStrictBoardReady() && _hasSizingFilled()
                                          && _hasAnyHand(oopRangeText) && _hasAnyHand(ipRangeText)
    // True from a change of the set-up until the estimate for it has been applied: an estimate of
    // an earlier set-up must not decide whether this one fits into memory.
    property bool _estimateDue: false
    readonly property bool _memoryEstimatePending: _estimateDue
                                                   || (!!controller
                                                       && controller.memoryEstimatePending === true)
    // The first range or size list that the solve would refuse, with the solve's reason
    // (InputReaders.js), or null: such a set-up is not estimated and cannot be solved.
    readonly property var _textProblem: _firstTextProblem()
    readonly property bool canSolve: _canSolveBase && _textProblem === null && _hasSolvableNumbers()
                                     && !_memoryEstimatePending && _hasEnoughRamToSolve()
    // Why the spot cannot be solved yet, as the project page shows it beside its badge; empty
    // when it can.
    readonly property string solveProblem: _solveProblemText()

    Settings {
        id: uiSettings
        category: "ui"
    }

    Timer {
        id: solveMemEstimateTimer
        interval: root.estimateDebounceMs
        repeat: false
        onTriggered: root._requestSolveMemEstimate()
    }

    // ---- Frame ----
    Rectangle {
        anchors.fill: parent
        color: root.theme.bg0
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.theme.withOpacity(root.theme.accent, 0.02) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TopBar {
            id: topbar
            objectName: "topBar"
            Layout.fillWidth: true
            theme: root.theme
            controller: root.controller
            canSolve: root.canSolve
            projectEnabled: root.hasProject
            currentPage: root.navIndex
            maxIterations: root.maxIterations
            targetExploitability: root.targetExploitability
            onNavigate: index => root.requestPage(index)
        }

        StackLayout {
            id: stack
            objectName: "pageStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.navIndex

            HomePage {
                id: homePageItem
                objectName: "homePage"
                theme: root.theme
                type: root.type
                projectStateProvider: root.exportProjectState
                busyRunner: root.runWhileBusy
                onNewProject: {
                    root.resetToNewProject()
                    root.navIndex = 1
                }
                onQuickSolve: {
                    root.resetToDefaults()
                    root.hasProject = true
                    root.navIndex = 1
                }
                onImportRange: {
                    if (!root.hasProject)
                        root.resetToNewProject()
                    root.hasProject = true
                    root.navIndex = 1
                    const page = root.projectPage
                    if (page && typeof page.openImportRangeDialog === "function")
                        page.openImportRangeDialog("oop")
                }
                onProjectLoaded: (projectState, hasResults) => {
                    root._openLoadedProject(projectState, hasResults)
                }
            }

            ProjectPage {
                id: projectPageItem
                objectName: "projectPage"
                theme: root.theme
                type: root.type
                canSolve: root.canSolve
                solveProblem: root.solveProblem
                onGoToSolve: root.navIndex = 2
                onRecommendedWindowWidthChanged: root.projectRecommendedWidth = recommendedWindowWidth
            }

            SolvePage {
                id: solvePageItem
                objectName: "solvePage"
                theme: root.theme
                type: root.type
                controller: root.controller
                canSolve: root.canSolve
                resultsGuard: root.runReplacingResults
                onGoToResults: root.navIndex = 3
            }

            ResultsPage {
                objectName: "resultsPage"
                theme: root.theme
                type: root.type
                controller: root.controller
                boardText: root.resultsBoardText
                rakePercent: root.resultsRakePercent
                rakeCap: root.resultsRakeCap
                resultsGuard: root.runReplacingResults
            }

            SettingsPage {
                objectName: "settingsPage"
                theme: root.theme
                type: root.type
                darkMode: root.theme.dark
                onDarkModeChanged: root.theme.dark = darkMode
            }
        }
    }

    // Told once, at start-up: settings (language, appearance, statistics, ranges, profiles) that
    // cannot be saved would otherwise be lost without a word when the program closes.
    MessageDialog {
        id: settingsProblemDialog
        objectName: "settingsProblemDialog"
        parentWindow: root.Window.window
        title: qsTr("Settings Will Not Be Kept")
        text: qsTr("Settings cannot be saved: %1 cannot be written. Changes will be lost when you "
                   + "close the program.").arg(root._unwritableSettingsPath)
        buttons: MessageDialog.Ok
    }

    readonly property string _unwritableSettingsPath:
        controller && controller.unwritableSettingsPath ? String(controller.unwritableSettingsPath)
                                                        : ""

    // Over everything, while work holds the interface thread.
    BusyOverlay {
        id: busyOverlay
        objectName: "busyOverlay"
        anchors.fill: parent
        z: 100
        theme: root.theme
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onRunningChanged() {
            if (root.controller.running === true && root.navIndex === 2)
                root._captureSolvedSpot()
        }
    }

    // ---- Shortcuts (window-wide; a page shortcut follows the same rules as its tab) ----
    Shortcut {
        sequence: "Ctrl+1"
        onActivated: root.requestPage(0)
    }

    Shortcut {
        sequence: "Ctrl+2"
        onActivated: root.requestPage(1)
    }

    Shortcut {
        sequence: "Ctrl+3"
        onActivated: root.requestPage(2)
    }

    Shortcut {
        sequence: "Ctrl+4"
        onActivated: root.requestPage(3)
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: root.requestPage(4)
    }

    Shortcut {
        sequence: "F5"
        onActivated: root.startSolveFromShell()
    }

    // Enabled only while a solve runs, so that Escape otherwise reaches the focused control. An
    // open popup, menu or dialog that closes on Escape blocks window shortcuts, so Escape closes it
    // and cancels nothing.
    Shortcut {
        sequence: "Escape"
        enabled: !!root.controller && root.controller.running === true
        onActivated: root.controller.cancelSolve()
    }

    // ---- Memory-estimate scheduling: every field the estimate depends on ----
    onBoardTextChanged: _scheduleSolveMemEstimate()
    onOopRangeTextChanged: _scheduleSolveMemEstimate()
    onIpRangeTextChanged: _scheduleSolveMemEstimate()
    onStartingPotChanged: _scheduleSolveMemEstimate()
    onEffectiveStackChanged: _scheduleSolveMemEstimate()
    onThreadCountChanged: _scheduleSolveMemEstimate()
    onStartingStreetChanged: _scheduleSolveMemEstimate()
    onRakePercentChanged: _scheduleSolveMemEstimate()
    onRakeCapChanged: _scheduleSolveMemEstimate()
    onOopFlopBetSizesTextChanged: _scheduleSolveMemEstimate()
    onOopFlopRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onOopTurnBetSizesTextChanged: _scheduleSolveMemEstimate()
    onOopTurnRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onOopRiverBetSizesTextChanged: _scheduleSolveMemEstimate()
    onOopRiverRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onOopFlopAddAllInChanged: _scheduleSolveMemEstimate()
    onOopTurnAddAllInChanged: _scheduleSolveMemEstimate()
    onOopRiverAddAllInChanged: _scheduleSolveMemEstimate()
    onOopFlopDontDonkChanged: _scheduleSolveMemEstimate()
    onOopTurnDontDonkChanged: _scheduleSolveMemEstimate()
    onOopRiverDontDonkChanged: _scheduleSolveMemEstimate()
    onIpFlopBetSizesTextChanged: _scheduleSolveMemEstimate()
    onIpFlopRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onIpTurnBetSizesTextChanged: _scheduleSolveMemEstimate()
    onIpTurnRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onIpRiverBetSizesTextChanged: _scheduleSolveMemEstimate()
    onIpRiverRaiseSizesTextChanged: _scheduleSolveMemEstimate()
    onIpFlopAddAllInChanged: _scheduleSolveMemEstimate()
    onIpTurnAddAllInChanged: _scheduleSolveMemEstimate()
    onIpRiverAddAllInChanged: _scheduleSolveMemEstimate()
    onOopAddAllInIfJamLtEnabledChanged: _scheduleSolveMemEstimate()
    onOopAddAllInIfJamLtPctChanged: _scheduleSolveMemEstimate()
    onIpAddAllInIfJamLtEnabledChanged: _scheduleSolveMemEstimate()
    onIpAddAllInIfJamLtPctChanged: _scheduleSolveMemEstimate()

    Component.onCompleted: {
        _wireWriteBacks()
        projectRecommendedWidth = projectPageItem.recommendedWindowWidth
        resetToStartupBlank()
        if (_unwritableSettingsPath !== "")
            settingsProblemDialog.open()
    }

    // ---- Navigation ----
    // A solve runs while the solve page shows: the user stays there until it ends.
    function _solvingOnSolvePage() {
        return navIndex === 2 && !!controller && controller.running === true
    }

    function _resultsExist() {
        return !!controller && Number(controller.resultIterations) > 0
    }

    // A request to show page `index` (a tab or a page shortcut): refused while locked on the solve
    // page, for Results without results, for Setup without a project and for Solve without a
    // solvable spot.
    function requestPage(index) {
        if (_solvingOnSolvePage() && index !== 2)
            return
        if (index === 3 && !_resultsExist())
            return
        if (index === 1 && !hasProject)
            return
        if (index === 2 && !canSolve)
            return
        if (index >= 0 && index <= 4)
            navIndex = index
    }

    // Runs `work`, a solve that replaces the results on hand, at once, or once the user agreed to
    // discard them when they are not saved (the start page's question before a new spot).
    function runReplacingResults(work) {
        homePageItem.runReplacingResults(work)
    }

    // F5: shows the solve page and starts a solve of the shell's project when the spot can be
    // solved and no solve runs; over results that are not saved, only once the user agreed.
    function startSolveFromShell() {
        if (!canSolve || !controller || controller.running === true)
            return
        runReplacingResults(_startSolveNow)
    }

    function _startSolveNow() {
        if (!canSolve || !controller || controller.running === true)
            return
        navIndex = 2
        if (typeof controller.startSolveWithConfig === "function")
            controller.startSolveWithConfig(_solveMemCfg())
        else if (typeof controller.startSolve === "function")
            controller.startSolve()
    }

    // A project opened on the start page: its fields replace the shell's and the pages show them.
    // The results page opens only when the file brought results with at least one iteration.
    function _openLoadedProject(projectState, hasResults) {
        applyProjectState(projectState)
        syncPagesFromRoot()
        hasProject = true
        if (hasResults === true && _resultsExist()) {
            _captureSolvedSpot()
            navIndex = 3
        } else {
            navIndex = 1
        }
    }

    // The board and rake of the spot whose results are about to be shown.
    function _captureSolvedSpot() {
        _solvedBoardText = boardText
        resultsRakePercent = rakePercent
        resultsRakeCap = rakeCap
    }

    // The up half of the two-way fields: an edit on the project page (any field but the thread
    // count) or of the solve page's thread count is copied into the shell's field of that name.
    function _wireWriteBacks() {
        for (const field of ProjectState.FIELDS) {
            const name = field.name
            if (name !== "threadCount" && name in projectPageItem) {
                projectPageItem[name + "Changed"].connect(function () {
                    root[name] = projectPageItem[name]
                })
            }
        }
        solvePageItem.threadCountChanged.connect(function () {
            root.threadCount = solvePageItem.threadCount
        })
    }

    // ---- Project record ----
    // A new record with the current values of all 37 fields.
    // Shows the busy sign with `text`, then calls `work` once the sign is on screen. Work asked
    // for while earlier work still waits is dropped (the sign takes every click meanwhile).
    function runWhileBusy(text, work) {
        busyOverlay.run(text, work)
    }

    function exportProjectState() {
        return ProjectState.exportFrom(root)
    }

    // Copies a record into the fields, in record order. A key the record lacks (or holds as
    // undefined) leaves its field alone; a value that cannot be read as the field's type is
    // skipped; the thread count is kept within the machine's; other keys are ignored.
    function applyProjectState(p) {
        if (!p)
            return
        for (const field of ProjectState.FIELDS) {
            const raw = p[field.name]
            if (raw === undefined)
                continue
            const value = ProjectState.coerce(field.kind, raw, _systemThreads)
            if (value !== undefined)
                root[field.name] = value
        }
    }

    function quickSolvePreset() {
        return developerMode ? defaultPreset : customerQuickSolvePreset
    }

    function resetToStartupBlank() {
        _reset(startupBlankPreset, false)
    }

    function resetToNewProject() {
        _reset(newProjectPreset, true)
    }

    function resetToDefaults() {
        _reset(quickSolvePreset(), true)
    }

    // Binds the pages' project fields to the shell's again (a page that edited a field replaced
    // its binding by a plain value). The board is bound before the street, so that a street the
    // project page derives from a newly shown board is the one that stays. The solve page
    // receives all 37 fields, the project page all but the thread count; a field that a page
    // does not declare is left out.
    function syncPagesFromRoot() {
        for (const field of ProjectState.FIELDS) {
            const name = field.name
            if (projectPage && name !== "threadCount" && name in projectPage)
                projectPage[name] = Qt.binding(function () { return root[name] })
            if (solvePage && name in solvePage)
                solvePage[name] = Qt.binding(function () { return root[name] })
        }
    }

    function _reset(preset, projectOpen) {
        applyProjectState(preset)
        hasProject = projectOpen
        // The previous spot's estimate goes at once; the new spot's follows its request.
        _clearSolveMemEstimate()
        if (controller && typeof controller.clearResults === "function")
            controller.clearResults()
        syncPagesFromRoot()
    }

    // A record with every field blank, overridden by `values`.
    function _record(values) {
        const record = {
            "boardText": "", "oopRangeText": "", "ipRangeText": "", "betSizesText": "",
            "maxIterations": 0, "startingPot": 0, "effectiveStack": 0, "threadCount": 1,
            "startingStreet": "flop", "targetExploitability": 0.0, "rakePercent": 0.0, "rakeCap": 0,
            "oopFlopBetSizesText": "", "oopTurnBetSizesText": "", "oopRiverBetSizesText": "",
            "oopFlopRaiseSizesText": "", "oopTurnRaiseSizesText": "", "oopRiverRaiseSizesText": "",
            "oopFlopAddAllIn": false, "oopTurnAddAllIn": false, "oopRiverAddAllIn": false,
            "oopFlopDontDonk": false, "oopTurnDontDonk": false, "oopRiverDontDonk": false,
            "ipFlopBetSizesText": "", "ipTurnBetSizesText": "", "ipRiverBetSizesText": "",
            "ipFlopRaiseSizesText": "", "ipTurnRaiseSizesText": "", "ipRiverRaiseSizesText": "",
            "ipFlopAddAllIn": false, "ipTurnAddAllIn": false, "ipRiverAddAllIn": false,
            "oopAddAllInIfJamLtEnabled": false, "oopAddAllInIfJamLtPct": 0.0,
            "ipAddAllInIfJamLtEnabled": false, "ipAddAllInIfJamLtPct": 0.0
        }
        return Object.assign(record, values)
    }

    // The customer ranges: OOP's suited wheel aces and offsuit ace-ten at full weight, a few
    // weighted hands added and four low suited hands dropped; IP's ace, queen and pair coverage
    // changed.
    function _customerOopRange(text) {
        const widened = text.replace("A5s-A2s:0.5", "A5s,A4s,A3s-A2s:0.5").replace("ATo:0.75", "ATo")
        const tokens = _splitTokens(widened).concat(
                    ["A9o:0.5", "K8s:0.5", "Q8s:0.5", "77:0.5", "66:0.5", "55:0.25"])
        return _joinTokens(_removeHands(tokens, ["42s", "52s", "63s", "74s"]))
    }

    function _customerIpRange(text) {
        const changed = text.replace("AQo-A8o", "AQo-A7o")
                            .replace("AJs-A2s", "AJs-A6s,A5s-A4s:0.5,A3s-A2s")
                            .replace("Q2s+", "Q4s+,Q3s-Q2s:0.5")
        return _joinTokens(_splitTokens(changed).concat(
                               ["QQ:0.25", "JJ:0.25", "TT:0.5", "A5o:0.5", "A4o:0.5", "J5s:0.5",
                                "T5s:0.5"]))
    }

    function _splitTokens(text) {
        return String(text).split(",").map(t => t.trim()).filter(t => t.length > 0)
    }

    function _joinTokens(tokens) {
        return tokens.map(t => String(t).trim()).filter(t => t.length > 0).join(",")
    }

    // Drops every token that is one of `hands`, with or without a ":weight".
    function _removeHands(tokens, hands) {
        return tokens.filter(function (token) {
            for (const hand of hands) {
                if (hand !== "" && (token === hand || token.startsWith(hand + ":")))
                    return false
            }
            return true
        })
    }

    // Stored settings come back as texts from the settings file ("false"), as booleans otherwise.
    function _settingToBool(value, fallback) {
        if (typeof value === "boolean")
            return value
        if (typeof value === "number")
            return value !== 0
        if (typeof value === "string") {
            const word = value.trim().toLowerCase()
            if (word === "true" || word === "1")
                return true
            if (word === "false" || word === "0")
                return false
        }
        return fallback
    }

    function _settingToText(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The accent forms the settings page stores: "#RRGGBB" or "#AARRGGBB".
    function _isAccentHex(text) {
        return /^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$/.test(text)
    }

    // The stored accent colour; "" for the theme's own accent (nothing stored, or a stored text
    // that is no colour).
    function _storedAccent() {
        const accent = _settingToText(uiSettings.value("accentHex", "")).trim()
        return _isAccentHex(accent) ? accent : ""
    }

    // ---- Readiness tests ----
    function targetExploitabilityAmount() {
        return SolveRequest.targetExploitabilityAmount(startingPot, targetExploitability)
    }

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // The valid cards of `s`, blanks removed, read in pairs (rank then suit, either case): rank
    // upper-case and suit lower-case; an invalid pair is dropped whole, a trailing odd character
    // is ignored.
    function _normalizeBoardText(s) {
        const t = _text(s).replace(/\s+/g, "")
        let out = ""
        for (let i = 0; i + 1 < t.length; i += 2) {
            const rank = t[i].toUpperCase()
            const suit = t[i + 1].toLowerCase()
            if ("AKQJT98765432".indexOf(rank) >= 0 && "shdc".indexOf(suit) >= 0)
                out += rank + suit
        }
        return out
    }

    // A flop, turn or river of valid cards and nothing else (the project page's placeholder "__"
    // for an empty slot fails). Repeated cards are left to the controller.
    function _isStrictBoardReady() {
        const raw = _text(boardText).replace(/\s+/g, "")
        const norm = _normalizeBoardText(raw)
        return norm.length === raw.length
                && (norm.length === 6 || norm.length === 8 || norm.length === 10)
    }

    // Whether a range text holds at least one hand with a positive weight. A lone percentage
    // ("50%") stands for every hand at that weight, so it counts when it is above 0. Otherwise a
    // comma-separated piece counts when its pattern holds two rank characters in a row (AA, AKs,
    // 98, qj) and its weight (after ":", 1 when absent) is a number above 0; "KK:0" does not.
    function _hasAnyHand(rangeText) {
        const t = _text(rangeText).trim()
        if (t === "")
            return false
        const percent = /^([0-9.]+)%$/.exec(t)
        if (percent) {
            const weight = parseFloat(percent[1])
            return isFinite(weight) && weight > 0
        }
        for (const piece of t.replace(/\s+/g, "").split(",")) {
            const colon = piece.indexOf(":")
            const pattern = colon < 0 ? piece : piece.substring(0, colon)
            if (!/[AKQJT98765432]{2}/i.test(pattern))
                continue
            if (colon < 0)
                return true
            const weightText = piece.substring(colon + 1)
            const weight = weightText === "" ? NaN : Number(weightText)
            if (isFinite(weight) && weight > 0)
                return true
        }
        return false
    }

    // All twelve per-street sizing texts hold something other than blanks.
    function _hasSizingFilled() {
        const texts = [oopFlopBetSizesText, oopFlopRaiseSizesText, oopTurnBetSizesText,
                       oopTurnRaiseSizesText, oopRiverBetSizesText, oopRiverRaiseSizesText,
                       ipFlopBetSizesText, ipFlopRaiseSizesText, ipTurnBetSizesText,
                       ipTurnRaiseSizesText, ipRiverBetSizesText, ipRiverRaiseSizesText]
        for (const text of texts) {
            if (_text(text).trim() === "")
                return false
        }
        return true
    }

    // The first range text the reader refuses (OOP's, then IP's), or null.
    function _firstRangeProblem() {
        const ranges = [["oop", oopRangeText], ["ip", ipRangeText]]
        for (const [player, text] of ranges) {
            const problem = InputReaders.rangeProblem(text)
            if (problem)
                return InputReaders.at(problem, InputReaders.rangePlace(player))
        }
        return null
    }

    // The two ranges, then the twelve size lists in the order the solve reads them.
    function _firstTextProblem() {
        const rangeProblem = _firstRangeProblem()
        if (rangeProblem)
            return rangeProblem
        const lists = [
            ["oop", "flop", oopFlopBetSizesText, oopFlopRaiseSizesText],
            ["oop", "turn", oopTurnBetSizesText, oopTurnRaiseSizesText],
            ["oop", "river", oopRiverBetSizesText, oopRiverRaiseSizesText],
            ["ip", "flop", ipFlopBetSizesText, ipFlopRaiseSizesText],
            ["ip", "turn", ipTurnBetSizesText, ipTurnRaiseSizesText],
            ["ip", "river", ipRiverBetSizesText, ipRiverRaiseSizesText]
        ]
        for (const [player, street, bets, raises] of lists) {
            const betProblem = InputReaders.sizingProblem(bets, false)
            if (betProblem)
                return InputReaders.at(betProblem, InputReaders.sizingPlace(player, street, false))
            const raiseProblem = InputReaders.sizingProblem(raises, true)
            if (raiseProblem)
                return InputReaders.at(raiseProblem, InputReaders.sizingPlace(player, street, true))
        }
        return null
    }

    // The first thing that keeps the spot from being solved, in the order the user meets them.
    function _solveProblemText() {
        if (canSolve)
            return ""
        if (!_isStrictBoardReady())
            return qsTr("choose three to five board cards")
        if (!_hasSizingFilled())
            return qsTr("fill in all twelve size lists")
        // A range the reader refuses says why, as the solve does ("'xyz!!' is not a hand"),
        // rather than that it holds no hand.
        const rangeProblem = _firstRangeProblem()
        if (rangeProblem !== null)
            return InputReaders.describe(rangeProblem)
        if (!_hasAnyHand(oopRangeText) || !_hasAnyHand(ipRangeText))
            return qsTr("select at least one hand in both ranges")
        if (_textProblem !== null)
            return InputReaders.describe(_textProblem)
        if (!_hasSolvableNumbers())
            return qsTr("the pot, the stack and the iteration limit must be above 0")
        if (_memoryEstimatePending)
            return qsTr("estimating the memory the solve needs…")
        const problem = controller ? String(controller.solveEstimateProblem || "") : ""
        if (problem !== "")
            return problem
        return qsTr("no memory estimate for this spot")
    }

    // A solve needs at least one iteration, chips in the pot and behind.
    function _hasSolvableNumbers() {
        return maxIterations >= 1 && startingPot > 0 && effectiveStack > 0
    }

    // The newest estimate is known (above 0) and the available memory exceeds it. When the
    // system tells no available figure (0), the estimate alone decides: an unknown figure must
    // not keep every spot unsolvable.
    function _hasEnoughRamToSolve() {
        if (!controller)
            return false
        const req = Number(controller.solveRequiredMemoryBytes || 0)
        const avail = Number(controller.systemAvailableMemoryBytes || 0)
        if (!isFinite(req) || req <= 0)
            return false
        if (!isFinite(avail) || avail <= 0)
            return true
        return avail > req
    }

    // ---- Memory estimate ----
    function _solveMemCfg() {
        return SolveRequest.build(root)
    }

    // Moves the estimate request to 450 ms after the latest change, so a burst of changes (typing,
    // a preset applying every field) costs one request made with the final values.
    function _scheduleSolveMemEstimate() {
        _estimateDue = true
        solveMemEstimateTimer.restart()
    }

    // A set-up that cannot be estimated shows no estimate: the one shown belongs to another spot.
    function _requestSolveMemEstimate() {
        if (_canSolveBase && _textProblem === null && controller
                && typeof controller.requestSolveMemoryEstimate === "function") {
            controller.requestSolveMemoryEstimate(_solveMemCfg())
        } else {
            _clearSolveMemEstimate()
        }
        // Cleared after the request, so the controller's pending flag takes over without a gap.
        _estimateDue = false
    }

    function _clearSolveMemEstimate() {
        if (controller && typeof controller.clearSolveMemoryEstimate === "function")
            controller.clearSolveMemoryEstimate()
    }
}
