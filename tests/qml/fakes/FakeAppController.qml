import QtQuick

// A stand-in for the application controller in the QML tests. It has the controller's properties,
// signals and invokable methods; the properties are writable so that a test can set the state it
// needs, every method records its call, and the query methods answer from the "canned" maps.
// reset() restores the state of a new controller (the context-property instance is shared by all
// tests of a file).
QtObject {
    id: root

    // Shared change signals of the real controller (the single-property ones, such as
    // runningChanged, come from the properties themselves).
    signal resultsChanged
    signal solveStatsChanged
    signal playVsSolutionStatsChanged
    signal systemMemoryChanged
    signal solveRequiredMemoryChanged

    // Constant properties.
    property string appDir: "/opt/tarvena"
    property bool useTbb: false
    property int systemThreadCount: 8
    property string systemMemoryText: formatGigabytes(systemMemoryBytes)
    property real systemMemoryBytes: 17179869184
    property bool developerMode: true

    // Memory figures (byte counts are unsigned 64-bit integers, seen as numbers).
    property string systemAvailableMemoryText: formatGigabytes(systemAvailableMemoryBytes)
    property real systemAvailableMemoryBytes: 8589934592
    property string solveRequiredMemoryText: "—"
    property real solveRequiredMemoryBytes: 0
    // Why the newest estimate has none, or does not fit (a translated sentence); "" otherwise.
    property string solveEstimateProblem: ""
    // True from a requestSolveMemoryEstimate() call until the answer to the newest request has
    // been applied, whether or not that answer changed the figures.
    property bool memoryEstimatePending: false

    // Solve state.
    property bool running: false
    property real progress: 0
    property string statusText: "Ready"
    // The fixed name of the status, as the real controller gives it: derived from the English
    // texts the fake shows, unless a start sets `startStatusCode`.
    property string statusCode: "ready"
    onStatusTextChanged: statusCode = statusCodeOf(statusText)
    property string resultsSummary: ""
    property int resultStartingPot: 0
    property int resultIterations: 0
    property real resultExploitability: 0
    property real resultEvOop: 0
    property real resultEvIp: 0
    property var rootActions: []
    property string resultBoardText: ""
    // Why the last saveProject or loadProject failed; empty after one that succeeded.
    property string lastProjectError: ""
    // The settings folder that cannot be written; empty when settings can be saved.
    property string unwritableSettingsPath: ""
    // The held results came from a project file of an earlier version (frequencies and node
    // answers made the old way); false for a fresh solve, a file of this version or no results.
    property bool resultsFromEarlierVersion: false

    // Behaviour switches a test may set.
    // startSolveWithConfig() marks the controller running (as when the checks pass).
    property bool startMarksRunning: true
    // The status text that startSolveWithConfig() leaves ("Starting...", or a refusal such as
    // "Not ready: enter a valid board first" or "Already running").
    property string startStatusText: "Starting..."
    // The code that goes with `startStatusText` when it is not one of the English texts (a
    // translated refusal); "" derives it from the text.
    property string startStatusCode: ""
    // When 0 or more, every estimate request is answered with this byte count on the next turn
    // of the event loop; -1 leaves answering to applyMemoryEstimate().
    property real estimateAutoAnswerBytes: -1

    // Call recorders.
    property var callLog: []               // every call as { "name", "args" } in call order
    property var estimateRequests: []      // the maps given to requestSolveMemoryEstimate
    property var lastEstimateRequest: null
    property int estimateRequestCount: 0
    property int startCalls: 0             // startSolve() and startSolveWithConfig() together
    property var lastStartConfig: null     // the map of the last startSolveWithConfig (or {})
    property int cancelCalls: 0
    property int clearResultsCalls: 0
    property int reSolveCalls: 0
    property var lastSavedProject: null    // { "fileUrl", "projectState" } of saveProject
    property var nodeLockCalls: []         // setNodeLock arguments as maps
    property var recordedTrainerHands: []  // { "isMistake", "evLoss" } per recorded hand
    property int _estimateSeq: 0

    // Canned answers.
    property bool cannedSaveProjectResult: true
    property var cannedLoadProjectResult: ({ "ok": false, "error": "Failed to open file",
                                              "project": {}, "hasResults": false })
    property var cannedSaveTextFileResult: ({ "ok": true, "error": "" })
    property var cannedReadTextFileResult: ({ "ok": true, "error": "", "text": "" })
    property var cannedTextResources: ({})     // path -> text
    // The program's own resource texts, path -> text, answered where no canned text is set; the
    // test program fills it (qml_test_main.cpp) and reset() keeps it.
    property var builtinTextResources: ({})
    property var cannedActivityGrid: []
    property int cannedSolvesToday: 0
    property var cannedPlayVsSolutionStats: ({
            "totalHands": 0, "totalMistakes": 0, "totalAccuracyPct": 0.0, "totalAvgEvLoss": 0.0,
            "todayHands": 0, "todayMistakes": 0, "todayAccuracyPct": 0.0, "todayAvgEvLoss": 0.0
        })
    property int cannedTreeNodeCount: 0
    property var cannedNodeMeta: ({})           // node index -> map
    property var cannedNodeActions: ({})        // node index -> list
    property var cannedNodeActionStats: ({})    // node index -> list
    property var cannedNodeHandStrategy: ({})   // node index -> map
    property var cannedNodeHandCombos: ({})     // node index -> list
    property var cannedNodeHandBuckets: ({})    // node index -> list
    property var cannedSeatHandCombos: ({})     // node index -> { "OOP": list, "IP": list }
    property var cannedPocketActionEvs: ({})    // node index -> list
    property var cannedNodeLocks: ({})          // node index -> [{ hand, actionIndex, actionProb }]
    // Node indexes whose per-node answers are not available (a reopened project that did not
    // store them); every other node of the tree answers true while results are held.
    property var cannedUnavailableNodes: []
    property var cannedShowdownWinner: ({ "winner": "UNKNOWN", "oopStrength": 0, "ipStrength": 0 })

    function _record(name, args) {
        callLog.push({ "name": name, "args": args })
    }

    // How often a method has been called since the last reset().
    function callCount(name) {
        let n = 0
        for (const call of callLog) {
            if (call.name === name)
                ++n
        }
        return n
    }

    // An estimate as the controller shows it: whole megabytes (at least 1) below one gigabyte.
    function formatEstimate(bytes) {
        const b = Number(bytes)
        const mib = 1048576
        if (b > 0 && b < 1024 * mib)
            return Math.ceil(b / mib) + " MB"
        return formatGigabytes(b)
    }

    function formatGigabytes(bytes) {
        const b = Number(bytes)
        if (!(b > 0))
            return "—"
        const gb = b / 1073741824
        return (gb < 10 ? gb.toFixed(1) : gb.toFixed(0)) + " GB"
    }

    // Solve control.
    function startSolve() {
        _record("startSolve", [])
        _startSolve({})
    }

    function startSolveWithConfig(cfg) {
        _record("startSolveWithConfig", [cfg])
        _startSolve(cfg)
    }

    function _startSolve(cfg) {
        if (running)
            return
        ++startCalls
        lastStartConfig = cfg
        statusText = "Starting..."
        statusText = startStatusText
        if (startStatusCode !== "")
            statusCode = startStatusCode
        if (startMarksRunning)
            running = true
    }

    function reSolveWithNodeLocks() {
        _record("reSolveWithNodeLocks", [])
        ++reSolveCalls
    }

    function cancelSolve() {
        _record("cancelSolve", [])
        ++cancelCalls
        if (running)
            statusText = "Cancelling..."
    }

    function clearResults() {
        _record("clearResults", [])
        ++clearResultsCalls
        running = false
        progress = 0
        statusText = "Ready"
        setResults(0, 0, 0)
    }

    // Test helpers that change state as the real controller would, with its shared signals.
    function setResults(iterations, exploitability, startingPot) {
        resultIterations = iterations
        resultExploitability = exploitability === undefined ? 0 : exploitability
        resultStartingPot = startingPot === undefined ? 0 : startingPot
        if (!(iterations > 0)) {
            resultBoardText = ""
            resultsFromEarlierVersion = false
        }
        resultsChanged()
    }

    // Finishes the running solve with a final report ("Done" with a result, else cleared results).
    function finishSolve(iterations) {
        if (iterations > 0) {
            progress = 1
            statusText = "Done"
            setResults(iterations, resultExploitability, resultStartingPot)
        } else {
            progress = 0
            statusText = "Cancelled"
            setResults(0, 0, 0)
        }
        running = false
    }

    // The controller's code of one of its English status texts.
    function statusCodeOf(text) {
        const fixed = { "Ready": "ready", "Starting...": "starting", "Cancelling...": "cancelling",
                        "Already running": "already_running",
                        "No previous solve config (solve once first)": "no_previous_solve" }
        if (fixed.hasOwnProperty(text))
            return fixed[text]
        if (text.startsWith("Not ready: "))
            return "not_ready"
        if (text.startsWith("Loaded project ("))
            return "project_loaded"
        return "solver"
    }

    function setAvailableMemory(bytes) {
        if (bytes === systemAvailableMemoryBytes)
            return
        systemAvailableMemoryBytes = bytes
        systemMemoryChanged()
    }

    // Applies the answer to the newest estimate request, as the controller's interface thread
    // does: the figures change (with the signal) only when they differ.
    function applyMemoryEstimate(bytes) {
        const text = formatEstimate(bytes)
        memoryEstimatePending = false
        if (bytes === solveRequiredMemoryBytes && text === solveRequiredMemoryText)
            return
        solveRequiredMemoryBytes = bytes
        solveRequiredMemoryText = text
        solveRequiredMemoryChanged()
    }

    // The real copying aside of stored lists, through the test's settings probe.
    function beforeSettingsWrite() {
        _record("beforeSettingsWrite", [])
        if (typeof settingsProbe !== "undefined")
            settingsProbe.keepAsideBeforeWrite()
    }

    function clearSolveMemoryEstimate() {
        _record("clearSolveMemoryEstimate", [])
        ++_estimateSeq // an answer still to come is dropped
        memoryEstimatePending = false
        if (solveRequiredMemoryBytes === 0 && solveRequiredMemoryText === "—")
            return
        solveRequiredMemoryBytes = 0
        solveRequiredMemoryText = "—"
        solveRequiredMemoryChanged()
    }

    function requestSolveMemoryEstimate(cfg) {
        _record("requestSolveMemoryEstimate", [cfg])
        estimateRequests.push(cfg)
        lastEstimateRequest = cfg
        ++estimateRequestCount
        const seq = ++_estimateSeq
        memoryEstimatePending = true
        if (estimateAutoAnswerBytes >= 0) {
            const bytes = estimateAutoAnswerBytes
            Qt.callLater(function () {
                if (seq === root._estimateSeq)
                    root.applyMemoryEstimate(bytes)
            })
        }
    }

    // Statistics.
    function solveActivityGridLastYear() {
        _record("solveActivityGridLastYear", [])
        return cannedActivityGrid
    }

    function solvesToday() {
        _record("solvesToday", [])
        return cannedSolvesToday
    }

    function recordPlayVsSolutionHand(isMistake, evLoss) {
        _record("recordPlayVsSolutionHand", [isMistake, evLoss])
        recordedTrainerHands.push({ "isMistake": isMistake, "evLoss": evLoss })
        playVsSolutionStatsChanged()
    }

    function playVsSolutionStats() {
        _record("playVsSolutionStats", [])
        return cannedPlayVsSolutionStats
    }

    function clearPlayVsSolutionStats() {
        _record("clearPlayVsSolutionStats", [])
        playVsSolutionStatsChanged()
    }

    // Files, resources and notices.
    function openLicensesFolder() {
        _record("openLicensesFolder", [])
    }

    function openThirdPartyNotices() {
        _record("openThirdPartyNotices", [])
    }

    function readTextResource(path) {
        _record("readTextResource", [path])
        let text = cannedTextResources[String(path)]
        if (text === undefined)
            text = builtinTextResources[String(path)]
        return text === undefined ? "" : text
    }

    function saveProject(fileUrl, projectState) {
        _record("saveProject", [fileUrl, projectState])
        lastSavedProject = { "fileUrl": fileUrl, "projectState": projectState }
        lastProjectError = cannedSaveProjectResult ? "" : "Failed to save file"
        return cannedSaveProjectResult
    }

    function loadProject(fileUrl) {
        _record("loadProject", [fileUrl])
        lastProjectError = cannedLoadProjectResult && cannedLoadProjectResult.ok === true
                ? "" : String(cannedLoadProjectResult ? cannedLoadProjectResult.error : "")
        return cannedLoadProjectResult
    }

    function saveTextFile(fileUrl, text) {
        _record("saveTextFile", [fileUrl, text])
        return cannedSaveTextFileResult
    }

    function readTextFile(fileUrl) {
        _record("readTextFile", [fileUrl])
        return cannedReadTextFileResult
    }

    // Node locks.
    // Stored like the controller stores them: one lock per node and class, read by nodeLocks().
    function setNodeLock(nodeIndex, handLabel169, actionIndex, actionProb) {
        _record("setNodeLock", [nodeIndex, handLabel169, actionIndex, actionProb])
        nodeLockCalls.push({ "nodeIndex": nodeIndex, "handLabel169": handLabel169,
                             "actionIndex": actionIndex, "actionProb": actionProb })
        if (nodeIndex < 0 || !handLabel169)
            return
        const locks = Object.assign({}, cannedNodeLocks)
        const list = (locks[nodeIndex] || []).filter(l => l.hand !== handLabel169)
        list.push({ "hand": handLabel169, "actionIndex": actionIndex,
                    "actionProb": Math.min(1, Math.max(0, actionProb)) })
        locks[nodeIndex] = list
        cannedNodeLocks = locks
    }

    function clearNodeLocks(nodeIndex) {
        _record("clearNodeLocks", [nodeIndex])
        const locks = Object.assign({}, cannedNodeLocks)
        delete locks[nodeIndex]
        cannedNodeLocks = locks
    }

    function nodeLocks(nodeIndex) {
        return _cannedList(cannedNodeLocks, nodeIndex)
    }

    // Per-node queries: the canned answer of the node, else an empty answer.
    function _cannedList(table, nodeIndex) {
        const v = nodeIndex >= 0 ? table[nodeIndex] : undefined
        return v === undefined ? [] : v
    }

    function _cannedMap(table, nodeIndex) {
        const v = nodeIndex >= 0 ? table[nodeIndex] : undefined
        return v === undefined ? {} : v
    }

    function treeNodeCount() {
        return cannedTreeNodeCount
    }

    function nodeMeta(nodeIndex) {
        return _cannedMap(cannedNodeMeta, nodeIndex)
    }

    function nodeActions(nodeIndex) {
        return _cannedList(cannedNodeActions, nodeIndex)
    }

    function nodeActionStats(nodeIndex) {
        return _cannedList(cannedNodeActionStats, nodeIndex)
    }

    function nodePocketActionEvs(nodeIndex, player, c1, c2) {
        _record("nodePocketActionEvs", [nodeIndex, player, c1, c2])
        return _cannedList(cannedPocketActionEvs, nodeIndex)
    }

    function showdownWinner(boardText, oopText, ipText) {
        _record("showdownWinner", [boardText, oopText, ipText])
        return cannedShowdownWinner
    }

    function nodeHandStrategy(nodeIndex) {
        return _cannedMap(cannedNodeHandStrategy, nodeIndex)
    }

    function nodeHandCombos(nodeIndex) {
        return _cannedList(cannedNodeHandCombos, nodeIndex)
    }

    function nodeSeatHandCombos(nodeIndex, player) {
        const seat = String(player).trim().toUpperCase() === "IP" ? "IP" : "OOP"
        const bySeat = _cannedMap(cannedSeatHandCombos, nodeIndex)
        return bySeat[seat] === undefined ? [] : bySeat[seat]
    }

    function nodeHandBuckets(nodeIndex) {
        return _cannedList(cannedNodeHandBuckets, nodeIndex)
    }

    // Whether the per-node queries can answer at the node: results are held, the index lies in
    // the tree and the test has not marked the node unavailable.
    function nodeAnswersAvailable(nodeIndex) {
        if (!(resultIterations > 0) || !(nodeIndex >= 0) || nodeIndex >= cannedTreeNodeCount)
            return false
        return cannedUnavailableNodes.indexOf(nodeIndex) < 0
    }

    // Answers shaped like the real controller's, for filling the canned tables (a native test
    // compares their keys with the real answers).
    function handComboRow(c1, c2, weight, ev, actionEvs, buckets, actionProbs) {
        return { "c1": c1, "c2": c2, "weight": weight, "ev": ev, "actionEvs": actionEvs,
                 "buckets": buckets, "actionProbs": actionProbs }
    }

    function seatHandComboRow(c1, c2, weight) {
        return { "c1": c1, "c2": c2, "weight": weight }
    }

    function showdownWinnerAnswer(winner, oopStrength, ipStrength) {
        return { "winner": winner, "oopStrength": oopStrength, "ipStrength": ipStrength }
    }

    // Back to the state of a new controller, recorders emptied.
    function reset() {
        solveEstimateProblem = ""
        running = false
        progress = 0
        statusText = "Ready"
        resultsSummary = ""
        resultEvOop = 0
        resultEvIp = 0
        rootActions = []
        setResults(0, 0, 0)
        systemThreadCount = 8
        developerMode = true
        setAvailableMemory(8589934592)
        memoryEstimatePending = false
        if (solveRequiredMemoryBytes !== 0) {
            solveRequiredMemoryBytes = 0
            solveRequiredMemoryText = "—"
            solveRequiredMemoryChanged()
        }
        startMarksRunning = true
        startStatusText = "Starting..."
        startStatusCode = ""
        statusCode = "ready"
        estimateAutoAnswerBytes = -1
        callLog = []
        estimateRequests = []
        lastEstimateRequest = null
        estimateRequestCount = 0
        startCalls = 0
        lastStartConfig = null
        cancelCalls = 0
        clearResultsCalls = 0
        reSolveCalls = 0
        lastSavedProject = null
        lastProjectError = ""
        unwritableSettingsPath = ""
        nodeLockCalls = []
        recordedTrainerHands = []
        cannedSaveProjectResult = true
        cannedLoadProjectResult = { "ok": false, "error": "Failed to open file", "project": {},
                                    "hasResults": false }
        cannedSaveTextFileResult = { "ok": true, "error": "" }
        cannedReadTextFileResult = { "ok": true, "error": "", "text": "" }
        cannedTextResources = {}
        cannedActivityGrid = []
        cannedSolvesToday = 0
        cannedPlayVsSolutionStats = {
            "totalHands": 0, "totalMistakes": 0, "totalAccuracyPct": 0.0, "totalAvgEvLoss": 0.0,
            "todayHands": 0, "todayMistakes": 0, "todayAccuracyPct": 0.0, "todayAvgEvLoss": 0.0
        }
        cannedTreeNodeCount = 0
        cannedNodeMeta = {}
        cannedNodeActions = {}
        cannedNodeActionStats = {}
        cannedNodeHandStrategy = {}
        cannedNodeHandCombos = {}
        cannedNodeHandBuckets = {}
        cannedSeatHandCombos = {}
        cannedPocketActionEvs = {}
        cannedNodeLocks = {}
        cannedUnavailableNodes = []
        cannedShowdownWinner = { "winner": "UNKNOWN", "oopStrength": 0, "ipStrength": 0 }
    }
}
