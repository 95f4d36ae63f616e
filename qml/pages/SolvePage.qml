import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "../components/ProgressRule.js" as ProgressRule
import "../components/PokerWidgets.js" as PW
import "../components/SolveRequest.js" as SolveRequest

// The page from which a spot is solved: a summary of the set-up the shell holds, Start Solve,
// Cancel and View Results, the live progress of the running solve, the thread count, and the
// solves started here since the program started. The page edits nothing of the set-up but the
// thread count; everything about a run is read from the controller.
Item {
    id: root

    property var theme: null
    property var type: null
    // The application controller; while unset the run controls are disabled.
    property var controller: null
    // The shell's readiness rule (board, ranges, sizing and enough memory).
    property bool canSolve: true
    // A function (work) that runs `work`, a solve replacing the results on hand, once the user
    // agreed to discard them when they are not saved; the shell sets it. Without it the solve
    // starts at once.
    property var resultsGuard: null

    // ---- Project fields, bound from the shell's fields of the same names ----
    property string boardText: ""
    property string oopRangeText: ""
    property string ipRangeText: ""
    property string betSizesText: "" // legacy: received, neither shown nor sent
    property int maxIterations: 2000
    property real targetExploitability: 0.10 // percent of the starting pot
    property int startingPot: 100 // chips
    property int effectiveStack: 100 // chips
    property string startingStreet: "flop"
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
    property real oopAddAllInIfJamLtPct: 0.0
    property bool ipAddAllInIfJamLtEnabled: false
    property real ipAddAllInIfJamLtPct: 0.0
    // Solver threads for the next start; the one field the page edits (copied back by the shell).
    property int threadCount: root.maxThreadCount

    signal goToResults

    // ---- Run state, read from the controller ----
    readonly property bool _running: !!root.controller && root.controller.running === true
    readonly property string _statusText: root.controller && root.controller.statusText
                                          ? String(root.controller.statusText) : ""
    // The controller's fixed name for its status (its text may be translated); "" without one.
    readonly property string _statusCode: root.controller && root.controller.statusCode
                                          ? String(root.controller.statusCode) : ""
    readonly property int _resultIterations: {
        const n = root.controller ? Number(root.controller.resultIterations) : 0
        return isFinite(n) ? n : 0
    }
    readonly property bool isFinalizing: root._running
                                         && ProgressRule.isFinalizingText(root._statusText)
    readonly property bool runComplete: !!root.controller && !root._running
                                        && root._resultIterations > 0

    // ---- Progress of the running solve ----
    // The last iteration a status text of this run named; 0 between runs.
    property int _lastIterFromStatusText: 0
    // Whether this run has reported a progress fraction yet: until it has, the controller still
    // holds the previous run's fraction, which says nothing about this run.
    property bool _runProgressSeen: false
    // The last measured exploitability of this run (chips); NaN before the first measurement.
    property real _lastMeasuredExploitability: NaN

    readonly property int currentIteration: {
        if (!root.controller)
            return 0
        if (root._running)
            return ProgressRule.runningIteration(root._statusText, root._lastIterFromStatusText,
                                                 root.controller.progress, root._runProgressSeen,
                                                 root.maxIterations)
        return root._resultIterations
    }
    readonly property int progressWheelTotalIterations:
        ProgressRule.wheelTotalIterations(root.maxIterations, root.targetExploitability)
    readonly property real progressWheelValue: root.controller
        ? ProgressRule.wheelValue(root._running, root.currentIteration,
                                  root.progressWheelTotalIterations, root._resultIterations)
        : 0

    // The exploitability to show (chips), NaN when there is none: while running the value of the
    // current report, else the last one measured in this run; when idle the result's.
    readonly property real currentExploitabilityValue: {
        if (!root.controller)
            return NaN
        if (root._running) {
            const e = ProgressRule.parseExploitability(root._statusText)
            if (ProgressRule.isMeasured(root.currentIteration, e, root.maxIterations))
                return e
            return root._lastMeasuredExploitability
        }
        const result = Number(root.controller.resultExploitability)
        return isFinite(result) && result > 0 ? result : NaN
    }

    readonly property int iterationWindowSize: 10
    readonly property int iterationWindowValue: {
        const it = root.currentIteration
        if (!isFinite(it) || it <= 0)
            return 0
        return ((it - 1) % root.iterationWindowSize) + 1
    }

    // ---- Elapsed-time clock ----
    // Computed from the run's start time at every tick and once more when the run ends, so a
    // run shorter than a tick still shows its own time and speed.
    property string elapsedTime: "00:00"
    property string estimatedRemaining: "--:--"
    property real iterationsPerSec: 0
    // When a number, the clock reads this time (milliseconds) instead of the system's.
    property real _clockOverrideMs: NaN
    property real _runStartMs: 0
    // The last iteration seen while this run ran.
    property int _runIteration: 0

    readonly property alias elapsedTimer: elapsedTimer

    // ---- Threads ----
    readonly property int maxThreadCount: {
        const n = root.controller ? Number(root.controller.systemThreadCount) : 0
        return isFinite(n) && n >= 1 ? Math.floor(n) : 1
    }
    property var _threadChoiceModel: []

    // ---- Recent runs ----
    readonly property alias runHistoryModel: runHistoryModel
    property int _nextRunId: 1
    property int _activeRunId: -1
    // Whether the controller has run since the active row was recorded.
    property bool _activeRunStarted: false
    readonly property int _maxRuns: 10

    // ---- Colours (dark-theme values while no theme is set) ----
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    readonly property color _warn: root.theme ? root.theme.warn : "#F0883E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _actionBet: root.theme ? root.theme.actionBet : "#A371F7"
    readonly property color _info: root.theme ? root.theme.info : "#58A6FF"

    // The target exploitability in chips.
    function targetExploitabilityAmount() {
        return SolveRequest.targetExploitabilityAmount(root.startingPot, root.targetExploitability)
    }

    // The figures of the set-up as the page shows them, rounded for reading to what their fields
    // take: the target in percent to six decimals and in chips to four, the rake to three.
    function targetPercentText() {
        return PW.figure(root.targetExploitability, 6)
    }

    function targetAmountText() {
        return PW.figure(root.targetExploitabilityAmount(), 4)
    }

    function rakePercentText() {
        return PW.figure(root.rakePercent, 3)
    }

    function _parseIterationFromStatusText(t) {
        return ProgressRule.parseIteration(t)
    }

    function _parseExploitabilityFromStatusText(t) {
        return ProgressRule.parseExploitability(t)
    }

    // The exploitability as the status line shows it: "∞" for the first iterations, whose value
    // says little yet, then two decimals.
    function _formatExploitabilityForUi(iteration, e) {
        if (isFinite(iteration) && iteration > 0 && iteration <= ProgressRule.kMeasureInterval)
            return "∞"
        return isFinite(e) ? PW.fixed(e, 2) : "—"
    }

    // A number as the default locale writes it by default (grouped, six significant digits).
    function _localeNumber(n) {
        return Number(n).toLocaleString(Qt.locale(), "g", 6)
    }

    readonly property string statusLine: {
        if (!root.controller)
            return qsTr("Ready to solve")
        if (!root._running)
            return root._statusText !== "" ? root._shownStatus(root._statusText)
                                           : qsTr("Ready to solve")
        if (root.isFinalizing)
            return root._shownStatus(root._statusText)
        if (root.currentIteration > 0)
            return qsTr("Iteration %1 | exploitability=%2").arg(root.currentIteration)
                .arg(root._formatExploitabilityForUi(root.currentIteration,
                                                     root.currentExploitabilityValue))
        return root._shownStatus(root._statusText)
    }

    // A status text as the page shows it. The solver reports in English (the progress rule reads
    // those texts): its fixed reports are shown translated; an error's own message, from the
    // engine, stays as it came. The controller's texts arrive translated.
    function _shownStatus(t) {
        switch (t) {
        case "Done":
            return qsTr("Done")
        case "Cancelled":
            return qsTr("Cancelled")
        case "Init: building game object...":
            return qsTr("Init: building game object...")
        case "Init: building game tree structures...":
            return qsTr("Init: building game tree structures...")
        case "Init: starting solver...":
            return qsTr("Init: starting solver...")
        case "Finalizing: computing results...":
            return qsTr("Finalizing: computing results...")
        case "Finalizing: building result snapshot...":
            return qsTr("Finalizing: building result snapshot...")
        }
        if (root._statusCode === "solver" && t.startsWith("Error: "))
            return qsTr("Error: %1").arg(t.substring(7))
        return t
    }

    // ---- Clock ----
    function _nowMs() {
        return isFinite(root._clockOverrideMs) ? root._clockOverrideMs : Date.now()
    }

    function _pad2(n) {
        const s = String(n)
        return s.length < 2 ? "0" + s : s
    }

    function _formatMinutesSeconds(totalSeconds) {
        const s = Math.max(0, Math.floor(totalSeconds))
        return root._pad2(Math.floor(s / 60)) + ":" + root._pad2(s % 60)
    }

    // Brings elapsed time, speed and (while running) the remaining time up to now.
    function _updateClock(iteration, running) {
        const elapsedMs = Math.max(0, root._nowMs() - root._runStartMs)
        elapsedTimer.seconds = Math.floor(elapsedMs / 1000)
        root.elapsedTime = root._formatMinutesSeconds(elapsedMs / 1000)
        if (iteration > 0 && elapsedMs > 0) {
            root.iterationsPerSec = iteration / (elapsedMs / 1000)
            if (running) {
                const remaining = Math.max(0, root.maxIterations - iteration) / root.iterationsPerSec
                root.estimatedRemaining = root._formatMinutesSeconds(remaining)
            }
        }
    }

    function _tick() {
        if (root._running)
            root._updateClock(root.currentIteration, true)
    }

    function _onRunStarted() {
        root._runProgressSeen = false
        root._lastMeasuredExploitability = NaN
        root._runIteration = 0
        root._runStartMs = root._nowMs()
        elapsedTimer.seconds = 0
        root.elapsedTime = "00:00"
        root.iterationsPerSec = 0
        root.estimatedRemaining = "--:--"
    }

    function _onRunStopped() {
        // A run with a result counts its result's iterations; a cancelled or failed one, whose
        // result the controller has cleared, the last iteration it reported.
        const iterations = root._resultIterations > 0 ? root._resultIterations : root._runIteration
        root._updateClock(iterations, false)
        elapsedTimer.seconds = 0
        root.estimatedRemaining = "00:00"
        root._lastIterFromStatusText = 0
        root._runProgressSeen = false
        root._lastMeasuredExploitability = NaN
        root._settleActiveRun(false)
    }

    onCurrentIterationChanged: {
        if (root._running && root.currentIteration > 0)
            root._runIteration = root.currentIteration
    }

    onCurrentExploitabilityValueChanged: {
        if (root._running && isFinite(root.currentExploitabilityValue))
            root._lastMeasuredExploitability = root.currentExploitabilityValue
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onStatusTextChanged() {
            const it = ProgressRule.parseIteration(root._statusText)
            if (isFinite(it) && it > 0)
                root._lastIterFromStatusText = Math.floor(it)
            root._settleActiveRun(root._running)
        }

        function onRunningChanged() {
            if (root._running) {
                if (root._activeRunId >= 0 && !root._activeRunStarted)
                    root._activeRunStarted = true
                else
                    root._dropPendingRun()
                root._onRunStarted()
            } else {
                root._onRunStopped()
            }
        }

        function onProgressChanged() {
            if (root._running)
                root._runProgressSeen = true
        }
    }

    Timer {
        id: elapsedTimer
        // Whole seconds since the run started, at the last tick.
        property int seconds: 0
        interval: 1000
        repeat: true
        running: root._running
        onTriggered: root._tick()
    }

    // ---- Threads ----
    function _rebuildThreadChoiceModel() {
        const maxT = Math.max(1, root.maxThreadCount)
        const counts = []
        for (const n of [1, 2, 4, 8, 16, 32, 64, 128]) {
            if (n <= maxT)
                counts.push(n)
        }
        if (counts.indexOf(maxT) < 0)
            counts.push(maxT)
        counts.sort((a, b) => a - b)
        root._threadChoiceModel = ["Max"].concat(counts.map(n => String(n)))
        const t = Number(root.threadCount)
        if (!isFinite(t) || t < 1 || t > maxT)
            root.threadCount = maxT
    }

    // The choice a pick of `key` ("Max" or a count) stands for.
    function _pickThreadChoice(key) {
        root.threadCount = key === "Max" ? root.maxThreadCount : Number(key)
    }

    // Rebuilt once the page is complete: before that the count may not have its bound value yet.
    property bool _completed: false
    onMaxThreadCountChanged: {
        if (root._completed)
            root._rebuildThreadChoiceModel()
    }
    Component.onCompleted: {
        root._completed = true
        root._rebuildThreadChoiceModel()
        if (root._running)
            root._onRunStarted()
    }

    // ---- Recent runs ----
    function _timeStamp() {
        const now = new Date(root._nowMs())
        return root._pad2(now.getHours()) + ":" + root._pad2(now.getMinutes()) + ":"
                + root._pad2(now.getSeconds())
    }

    function _findRunIndexById(runId) {
        for (let i = 0; i < runHistoryModel.count; ++i) {
            if (runHistoryModel.get(i).runId === runId)
                return i
        }
        return -1
    }

    function _setRunStatus(runId, status) {
        const i = root._findRunIndexById(runId)
        if (i >= 0)
            runHistoryModel.setProperty(i, "status", status)
    }

    function _appendRun(summary) {
        root._dropPendingRun()
        const id = root._nextRunId
        root._nextRunId = id + 1
        root._activeRunId = id
        root._activeRunStarted = false
        // The run's settings are kept beside its summary, so that the list writes the summary in
        // the language of the moment.
        runHistoryModel.insert(0, {
                                   "runId": id,
                                   "startedAt": root._timeStamp(),
                                   "status": "Running",
                                   "summary": summary,
                                   "iterations": root.maxIterations,
                                   "targetPct": root.targetPercentText(),
                                   "targetAmount": root.targetAmountText(),
                                   "threads": root.threadCount
                               })
        while (runHistoryModel.count > root._maxRuns)
            runHistoryModel.remove(runHistoryModel.count - 1)
    }

    // Whether the status belongs to a solve that is still under way: its final report ("Done",
    // "Cancelled" or "Error: ...") is yet to come. The solver's own reports are English; the
    // controller's texts are translated, so those are told by their code.
    function _isRunProgressText(t) {
        if (root._statusCode === "starting" || root._statusCode === "cancelling")
            return true
        return t.startsWith("Iter ") || t.startsWith("Init:") || ProgressRule.isFinalizingText(t)
    }

    // Gives the active row its final status from the controller's status text: "Completed" for
    // "Done", "Cancelled" for "Cancelled", "Failed" for an error. The controller may stop running
    // while reports of the run are still on their way, so a stop with such a report on show leaves
    // the row to the final report. While the controller is stopped (`finalOnly` false) any other
    // text ("Ready" after the results were cleared, a loaded project) means the run was dropped.
    function _settleActiveRun(finalOnly) {
        if (root._activeRunId < 0 || !root._activeRunStarted)
            return
        const t = root._statusText
        let status
        if (t === "Done")
            status = "Completed"
        else if (t === "Cancelled")
            status = "Cancelled"
        else if (t.startsWith("Error:"))
            status = "Failed"
        else if (finalOnly || root._isRunProgressText(t))
            return
        else
            status = "Cancelled"
        root._setRunStatus(root._activeRunId, status)
        root._activeRunId = -1
    }

    // A row whose run stopped without its final report when another run begins: that report will
    // not come, and the new run's must not settle the old row.
    function _dropPendingRun() {
        if (root._activeRunId >= 0 && root._activeRunStarted) {
            root._setRunStatus(root._activeRunId, "Cancelled")
            root._activeRunId = -1
        }
    }

    function _runSummary() {
        return root.runSummaryText(root.maxIterations, root.targetPercentText(),
                                   root.targetAmountText(), root.threadCount)
    }

    function runSummaryText(iterations, targetPct, targetAmount, threads) {
        return qsTr("Iterations %1 • Target %2% (≈ %3) • Threads %4")
            .arg(root._localeNumber(iterations))
            .arg(targetPct)
            .arg(targetAmount)
            .arg(threads)
    }

    // ---- Controls ----
    // Start Solve: over results that are not saved, only once the user agreed to discard them;
    // refused, nothing starts and no run is recorded.
    function startSolve() {
        if (!root.canSolve || !root.controller)
            return
        if (typeof root.resultsGuard === "function")
            root.resultsGuard(root._startSolveNow)
        else
            root._startSolveNow()
    }

    function _startSolveNow() {
        if (!root.canSolve || !root.controller)
            return
        const request = SolveRequest.build(root)
        root._appendRun(root._runSummary())
        const id = root._activeRunId
        if (typeof root.controller.startSolveWithConfig === "function")
            root.controller.startSolveWithConfig(request)
        else if (typeof root.controller.startSolve === "function")
            root.controller.startSolve()
        // The controller checks a request during the call: a refused one ("Not ready: ...", or
        // "Already running" while an earlier solve's worker still finishes) never runs.
        if (root._activeRunId === id
                && (!root.controller.running || root._statusCode === "already_running")) {
            root._setRunStatus(id, "Failed")
            root._activeRunId = -1
        }
    }

    function cancelSolve() {
        if (!root._running)
            return
        if (root._activeRunId >= 0)
            root._setRunStatus(root._activeRunId, "Cancelled")
        if (typeof root.controller.cancelSolve === "function")
            root.controller.cancelSolve()
    }

    function viewResults() {
        if (root.runComplete)
            root.goToResults()
    }

    ListModel {
        id: runHistoryModel
    }

    Flickable {
        id: scroller
        objectName: "solvePageScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 24
            width: scroller.width - 48
            spacing: 20

            readonly property real _columnsWidth: Math.max(0, width - 20)

            Item {
                width: 1
                height: 4
            }

            SectionHeader {
                objectName: "solveHeader"
                width: content.width
                theme: root.theme
                title: qsTr("Solve")
                subtitle: qsTr("Run the CFR solver and monitor progress in real-time.")
                badge: !root._running ? qsTr("Ready")
                                      : root.isFinalizing ? qsTr("Finalizing") : qsTr("Running")
                badgeColor: !root._running ? root._textMuted
                                           : root.isFinalizing ? root._warn : root._success
            }

            Row {
                width: content.width
                spacing: 20

                Column {
                    id: leftColumn
                    width: Math.floor(content._columnsWidth * 0.4)
                    spacing: 20

                    SolveConfigurationCard {
                        width: leftColumn.width
                        page: root
                        theme: root.theme
                    }

                    SolveComputeCard {
                        width: leftColumn.width
                        page: root
                        theme: root.theme
                    }
                }

                Column {
                    id: rightColumn
                    width: Math.floor(content._columnsWidth - content._columnsWidth * 0.4)
                    spacing: 20

                    SolveProgressCard {
                        width: rightColumn.width
                        page: root
                        theme: root.theme
                    }

                    SolveRecentRunsCard {
                        width: rightColumn.width
                        page: root
                        theme: root.theme
                    }
                }
            }

            Item {
                width: 1
                height: 24
            }
        }
    }
}
