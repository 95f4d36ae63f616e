import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvena

import "HomeFormat.js" as HomeFormat

// The start page: project files saved and opened, the ways of starting a spot, the trainer's
// counters, the machine and the calendar of solve activity. It never changes the project itself:
// it saves what `projectStateProvider` answers and reports everything else to the shell by its
// signals. It reaches the controller through the context property `appController` and guards
// every use, so it also shows without one.
//
// Work that a new spot, an opened file or closing the window would throw away (project fields
// changed, or results produced, since the last save, load or new spot; or a solve still running)
// is confirmed first: one question offers to save it first, to discard it, or to cancel.
Item {
    id: root

    property var theme: null
    property var type: null
    // A function without arguments that answers the project record to save.
    property var projectStateProvider
    // A function (text, work) that shows the window's busy sign with `text` and calls `work` once
    // the sign is on screen; the shell sets it. Without it the work runs at once.
    property var busyRunner

    // The controller's latest answers, reloaded on its change signals.
    property var playVsSolutionStats: ({})
    property var solveActivityGrid: []
    property int solvesToday: 0

    signal newProject
    signal quickSolve
    signal importRange
    signal projectLoaded(var projectState, bool hasResults)

    readonly property var _controller: typeof appController !== "undefined" ? appController : null

    // The project record as of the last save, load or new spot (JSON text), and whether results
    // arrived since then.
    property string _cleanStateJson: ""
    property bool _resultsSinceClean: false
    // The action waiting for the discard question: "new", "quick", "open", "work" (the function
    // `_pendingWork`, which replaces the results) or "close" (`_pendingWork` closes the window).
    // It runs after Discard, or after Save once the project is saved; Cancel drops it.
    property string _pendingAction: ""
    property var _pendingWork: null
    // The question was answered with Save: the pending action waits for the save to succeed.
    property bool _saveBeforeAction: false
    // One of the page's modal boxes (file choosers, questions, problems) is open.
    readonly property bool _dialogOpen: saveProjectDialog.visible || openProjectDialog.visible
                                        || discardChangesDialog.visible
                                        || projectProblemDialog.visible
                                        || clearPlayStatsDialog.visible

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _bannerEnd: root.theme ? Qt.darker(root.theme.accent, 2.5) : "#0F2818"
    readonly property real _radiusLg: root.theme ? root.theme.radiusLg : 16

    function _hasMethod(name) {
        return !!root._controller && typeof root._controller[name] === "function"
    }

    function reloadSolveActivity() {
        if (!_hasMethod("solveActivityGridLastYear")) {
            solveActivityGrid = []
            solvesToday = 0
            return
        }
        solveActivityGrid = root._controller.solveActivityGridLastYear()
        solvesToday = _hasMethod("solvesToday") ? root._controller.solvesToday() : 0
    }

    function reloadPlayVsSolutionStats() {
        playVsSolutionStats = _hasMethod("playVsSolutionStats")
                ? root._controller.playVsSolutionStats() : {}
    }

    // ---- Unsaved work ----
    function _currentState() {
        const state = typeof root.projectStateProvider === "function" ? root.projectStateProvider()
                                                                      : null
        return state ? state : {}
    }

    function _markClean() {
        _cleanStateJson = JSON.stringify(_currentState())
        _resultsSinceClean = false
    }

    // True when a new spot or an opened file would discard something the user has not saved.
    function _hasUnsavedWork() {
        if (root._controller && root._controller.running === true)
            return true
        return _resultsSinceClean || JSON.stringify(_currentState()) !== _cleanStateJson
    }

    // True when results are on hand that were produced since the last save, load or new spot.
    function hasUnsavedResults() {
        return _resultsSinceClean && !!root._controller
                && Number(root._controller.resultIterations) > 0
    }

    // Runs `work`, which replaces the results on hand (a solve), at once, or after the user agreed
    // to discard them when they are not saved. Asked again while the question is open, nothing
    // happens.
    function runReplacingResults(work) {
        if (discardChangesDialog.visible)
            return
        if (!hasUnsavedResults()) {
            work()
            return
        }
        _pendingWork = work
        _pendingAction = "work"
        discardChangesDialog.open()
    }

    // Runs `action` at once, or after the user agreed to discard unsaved work.
    function _requestAction(action) {
        if (!_hasUnsavedWork()) {
            _runAction(action)
            return
        }
        _pendingAction = action
        discardChangesDialog.open()
    }

    // Asked when the window is about to close: true when nothing unsaved would be lost, so that
    // it may close at once. Otherwise the discard question is shown and false answered; once the
    // user has discarded the work, or saved it, `closeWindow` is called (a running solve has been
    // cancelled by then). Cancel, or a save that fails or is not made, keeps the window open.
    function requestClose(closeWindow) {
        if (!_hasUnsavedWork())
            return true
        _pendingAction = "close"
        _pendingWork = closeWindow
        _saveBeforeAction = false
        if (!discardChangesDialog.visible)
            discardChangesDialog.open()
        return false
    }

    // The answer to the discard question: "save", "discard" or "cancel".
    function _answerDiscardQuestion(answer) {
        if (answer === "discard") {
            const action = root._pendingAction
            root._pendingAction = ""
            root._runAction(action)
        } else if (answer === "save") {
            root._saveBeforeAction = true
            saveProjectDialog.open()
        } else {
            root._dropPendingAction()
        }
    }

    function _dropPendingAction() {
        _pendingAction = ""
        _pendingWork = null
        _saveBeforeAction = false
    }

    function _runAction(action) {
        if (action === "new") {
            root.newProject()
            _markClean()
        } else if (action === "quick") {
            root.quickSolve()
            _markClean()
        } else if (action === "open") {
            openProjectDialog.open()
        } else if (action === "work" || action === "close") {
            const work = _pendingWork
            _pendingWork = null
            // The window closes over no solve: its results would never be seen.
            if (action === "close" && root._controller && root._controller.running === true
                    && typeof root._controller.cancelSolve === "function")
                root._controller.cancelSolve()
            if (typeof work === "function")
                work()
        }
    }

    // ---- Project files ----
    function _showProblem(title, message) {
        projectProblemDialog.title = title
        projectProblemDialog.text = message
        projectProblemDialog.open()
    }

    // Opening and saving hold the interface thread for as long as the file takes.
    function _whileBusy(text, work) {
        if (typeof root.busyRunner === "function")
            root.busyRunner(text, work)
        else
            work()
    }

    function _saveProjectTo(fileUrl) {
        _whileBusy(qsTr("Saving project…"), () => root._saveProjectNow(fileUrl))
    }

    function _saveProjectNow(fileUrl) {
        const target = HomeFormat.withProjectSuffix(fileUrl)
        const state = _currentState()
        const saved = _hasMethod("saveProject") && root._controller.saveProject(target, state) === true
        if (!saved) {
            console.warn("Save failed:", target)
            const reason = root._controller && root._controller.lastProjectError
                    ? String(root._controller.lastProjectError) : ""
            const message = qsTr("The project could not be saved to %1.")
                    .arg(HomeFormat.displayPath(target))
            _showProblem(qsTr("Save Failed"), reason !== "" ? message + " " + reason : message)
            // What waited for the save does not happen: the work it was to keep is not kept.
            _dropPendingAction()
            return
        }
        _cleanStateJson = JSON.stringify(state)
        _resultsSinceClean = false
        if (_saveBeforeAction) {
            const action = _pendingAction
            _pendingAction = ""
            _saveBeforeAction = false
            _runAction(action)
        }
    }

    function _openProjectFrom(fileUrl) {
        if (!_hasMethod("loadProject"))
            return
        _whileBusy(qsTr("Opening project…"), () => root._openProjectNow(fileUrl))
    }

    function _openProjectNow(fileUrl) {
        const answer = root._controller.loadProject(fileUrl)
        if (answer && answer.ok === true) {
            root.projectLoaded(answer.project, answer.hasResults === true)
            _markClean()
            return
        }
        const error = answer && answer.error ? String(answer.error) : ""
        console.warn("Load failed:", answer ? error : "unknown")
        _showProblem(qsTr("Open Failed"),
                     qsTr("The project %1 could not be opened: %2")
                     .arg(HomeFormat.displayPath(fileUrl))
                     .arg(error !== "" ? error : qsTr("unknown error")))
    }

    Component.onCompleted: {
        reloadSolveActivity()
        reloadPlayVsSolutionStats()
        _markClean()
    }

    Connections {
        target: root._controller
        ignoreUnknownSignals: true

        function onSolveStatsChanged() {
            root.reloadSolveActivity()
        }

        function onPlayVsSolutionStatsChanged() {
            root.reloadPlayVsSolutionStats()
        }

        function onResultsChanged() {
            if (Number(root._controller.resultIterations) > 0)
                root._resultsSinceClean = true
        }
    }

    SaveFileDialog {
        id: saveProjectDialog
        objectName: "saveProjectDialog"
        parentWindow: root.Window.window
        title: qsTr("Save Project")
        controller: root._controller
        suffix: HomeFormat.PROJECT_SUFFIX
        suggestedName: qsTr("spot") + "." + HomeFormat.PROJECT_SUFFIX
        nameFilters: [qsTr("Tarvena Project (*.tarvenaproj)"), qsTr("JSON (*.json)"),
            qsTr("All Files (*)")]
        onChosen: function (location) {
            root._saveProjectTo(location)
        }
        // Closed without a file: what waited for the save is dropped (nothing is discarded).
        onDeclined: {
            if (root._saveBeforeAction)
                root._dropPendingAction()
        }
    }

    FileDialog {
        id: openProjectDialog
        objectName: "openProjectDialog"
        parentWindow: root.Window.window
        title: qsTr("Open Project")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Tarvena Project (*.tarvenaproj)"), qsTr("JSON (*.json)"),
            qsTr("All Files (*)")]
        onAccepted: root._openProjectFrom(selectedFile)
    }

    DiscardQuestion {
        id: discardChangesDialog
        objectName: "discardChangesDialog"
        // Centred in the window, whichever page asks.
        parent: root.Window.window ? root.Window.window.contentItem : root
        theme: root.theme
        solveRunning: !!root._controller && root._controller.running === true
        onAnswered: answer => root._answerDiscardQuestion(answer)
    }

    MessageDialog {
        id: projectProblemDialog
        objectName: "projectProblemDialog"
        parentWindow: root.Window.window
        buttons: MessageDialog.Ok
    }

    MessageDialog {
        id: clearPlayStatsDialog
        objectName: "clearPlayStatsDialog"
        parentWindow: root.Window.window
        title: qsTr("Clear Play vs. Solution Stats")
        text: qsTr("Clear all Play vs. Solution statistics (today + total)?")
        buttons: MessageDialog.Ok | MessageDialog.Cancel
        onAccepted: {
            if (root._hasMethod("clearPlayVsSolutionStats"))
                root._controller.clearPlayVsSolutionStats()
        }
    }

    ScrollView {
        id: scroll
        objectName: "homeScroll"
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 24

            Item {
                Layout.preferredHeight: 8
            }

            // Hero: the banner with the file buttons, and the logo.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: 180
                spacing: 16

                Rectangle {
                    objectName: "heroBanner"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180
                    radius: root._radiusLg
                    border.width: 1
                    border.color: root._stroke
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop {
                            position: 0.0
                            color: root._surface
                        }
                        GradientStop {
                            position: 1.0
                            color: root._bannerEnd
                        }
                    }

                    Column {
                        anchors.fill: parent
                        anchors.margins: 32

                        Text {
                            text: qsTr("Gravitane")
                            color: root._text
                            font.pixelSize: 28
                            font.bold: true
                        }

                        Text {
                            topPadding: 4
                            text: qsTr("A modern, high-performance holdem solver")
                            color: root._textMuted
                            font.pixelSize: 14
                        }

                        Row {
                            topPadding: 16
                            spacing: 12

                            PrimaryButton {
                                objectName: "heroNewSolveButton"
                                theme: root.theme
                                text: qsTr("New Solve")
                                iconText: qsTr("+")
                                onClicked: root._requestAction("new")
                            }

                            SecondaryButton {
                                objectName: "heroSaveButton"
                                theme: root.theme
                                text: qsTr("Save")
                                iconName: "save"
                                onClicked: saveProjectDialog.open()
                            }

                            SecondaryButton {
                                objectName: "heroOpenButton"
                                theme: root.theme
                                text: qsTr("Open File")
                                iconName: "folder-open"
                                onClicked: root._requestAction("open")
                            }
                        }
                    }
                }

                Image {
                    Layout.preferredWidth: 280
                    Layout.preferredHeight: 150
                    Layout.alignment: Qt.AlignVCenter
                    source: Qt.resolvedUrl("../assets/Gravitane_logo.png")
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                spacing: 20

                HomeQuickActions {
                    objectName: "quickActions"
                    Layout.preferredWidth: 320
                    Layout.alignment: Qt.AlignTop
                    theme: root.theme
                    onActionTriggered: function (action) {
                        if (action === "project")
                            root._requestAction("new")
                        else if (action === "solve")
                            root._requestAction("quick")
                        else if (action === "import")
                            root.importRange()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 20

                    HomeTrainerStatsCard {
                        objectName: "playVsSolutionCard"
                        Layout.fillWidth: true
                        theme: root.theme
                        stats: root.playVsSolutionStats
                        onClearRequested: clearPlayStatsDialog.open()
                    }

                    HomeSystemCard {
                        objectName: "systemCard"
                        Layout.fillWidth: true
                        theme: root.theme
                        controller: root._controller
                    }
                }
            }

            HomeSolveActivityCard {
                objectName: "solveActivityCard"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                theme: root.theme
                cells: root.solveActivityGrid
                tipsEnabled: !root._dialogOpen
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }
}
