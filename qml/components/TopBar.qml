import QtQuick
import QtQuick.Controls.Basic

import "ProgressRule.js" as ProgressRule

// The strip across the top of the main window: five page tabs on the left, a status chip on the
// right that tells whether the solver is ready, solving or finishing, with the progress in percent
// while a solve runs. A click on an enabled tab is reported by `navigate`; the owner decides
// whether the page changes and passes the page shown back in as `currentPage`.
//
// Progress: the solver may stop at its target exploitability long before the iteration limit, so
// the wheel is measured against an iteration count chosen from the target
// (`progressWheelTotalIterations`), and the current iteration is read out of the controller's
// status text ("Iter 37 | exploitability≈..."), not derived from its progress fraction.
ToolBar {
    id: root

    property var theme: null
    // The application controller (reads running, statusText, progress, resultIterations); may be
    // null.
    property var controller: null
    property bool canSolve: true
    property bool projectEnabled: true
    property int currentPage: 0 // 0 Home, 1 Setup, 2 Solve, 3 Results, 4 Settings
    property int maxIterations: 0
    property real targetExploitability: 0.0 // percent of the pot

    signal navigate(int index)

    readonly property bool _running: !!root.controller && root.controller.running === true
    readonly property string _statusText: root.controller && root.controller.statusText
                                          ? String(root.controller.statusText) : ""
    readonly property int _resultIterations: {
        const n = root.controller ? Number(root.controller.resultIterations) : 0
        return isFinite(n) ? n : 0
    }

    // A solve runs while the solve page shows: every other tab is locked.
    readonly property bool lockOnSolve: root.currentPage === 2 && root._running
    readonly property bool isFinalizing: root._running
                                         && ProgressRule.isFinalizingText(root._statusText)

    // The last iteration read from a status text during the current run; it carries the count
    // through the finishing phase, whose texts hold none.
    property int _lastIterFromStatusText: 0
    // Whether the current run has reported a progress fraction: until then the controller still
    // holds the previous run's.
    property bool _runProgressSeen: false

    readonly property int currentIteration: {
        if (!root.controller)
            return 0
        if (!root._running)
            return root._resultIterations
        return ProgressRule.runningIteration(root._statusText, root._lastIterFromStatusText,
                                             root.controller.progress, root._runProgressSeen,
                                             Math.max(1, root.maxIterations))
    }

    readonly property int progressWheelTotalIterations:
        ProgressRule.wheelTotalIterations(root.maxIterations, root.targetExploitability)

    readonly property real progressWheelValue: root.controller
        ? ProgressRule.wheelValue(root._running, root.currentIteration,
                                  root.progressWheelTotalIterations, root._resultIterations)
        : 0

    readonly property string _percentText: ProgressRule.percentText(root.progressWheelValue)

    // The iteration number in a status text ("Iter 37 | ..."), 0 when it holds none.
    function _parseIterationFromStatusText(t) {
        return ProgressRule.parseIteration(t)
    }

    function _isTabEnabled(index) {
        if (index === 1 && !root.projectEnabled)
            return false
        if (index === 3 && root._resultIterations <= 0)
            return false
        if (index === 2 && !root.canSolve)
            return false
        return !root.lockOnSolve || index === 2
    }

    // Why a tab is disabled, named after the tab; empty for an enabled tab.
    function _disabledReason(index, title) {
        if (root._isTabEnabled(index))
            return ""
        if (root.lockOnSolve && index !== 2)
            return qsTr("Finish or cancel the solve to open %1").arg(title)
        if (index === 1)
            return qsTr("Start a new project (or load one) from Home to enable %1").arg(title)
        if (index === 2)
            return qsTr("Fill board, ranges, and sizings to enable %1").arg(title)
        if (index === 3)
            return qsTr("Run a solve to enable %1").arg(title)
        return ""
    }

    Connections {
        target: root.controller
        ignoreUnknownSignals: true

        function onStatusTextChanged() {
            const it = root._parseIterationFromStatusText(root.controller
                                                          ? root.controller.statusText : "")
            if (isFinite(it) && it > 0)
                root._lastIterFromStatusText = Math.floor(it)
        }

        function onRunningChanged() {
            root._runProgressSeen = false
            if (!root.controller || root.controller.running !== true)
                root._lastIterFromStatusText = 0
        }

        function onProgressChanged() {
            if (root._running)
                root._runProgressSeen = true
        }
    }

    // Colours, with the dark theme's values while no theme is set.
    readonly property color _bg1: root.theme ? root.theme.bg1 : "#0D1117"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    readonly property color _successFill: root.theme ? root.theme.withOpacity(root.theme.success, 0.15)
                                                     : "#1B3D2F"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property real _radiusFull: root.theme ? root.theme.radiusFull : 9999

    readonly property var _tabs: [
        { "title": qsTr("Home"), "icon": "home" },
        { "title": qsTr("Setup"), "icon": "clipboard" },
        { "title": qsTr("Solve"), "icon": "bolt" },
        { "title": qsTr("Results"), "icon": "chart" },
        { "title": qsTr("Settings"), "icon": "gear" }
    ]

    padding: 0
    contentHeight: 60

    background: Rectangle {
        color: root._bg1

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: root._stroke
        }
    }

    Item {
        anchors.fill: parent

        Row {
            id: tabStrip
            objectName: "tabStrip"
            x: 20
            width: Math.max(0, statusArea.x - 20 - x)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Repeater {
                model: root._tabs

                Row {
                    id: slot
                    required property var modelData
                    required property int index
                    spacing: 4

                    // The divider before Settings, followed by a 14-pixel gap.
                    Item {
                        visible: slot.index === 4
                        width: 1 + 14 - slot.spacing
                        height: 40

                        Rectangle {
                            width: 1
                            height: 22
                            radius: 1
                            anchors.verticalCenter: parent.verticalCenter
                            color: root._stroke
                            opacity: 0.8
                        }
                    }

                    Item {
                        id: tab
                        objectName: "tab" + slot.index
                        readonly property bool active: slot.index === root.currentPage
                        readonly property bool tabEnabled: root._isTabEnabled(slot.index)
                        readonly property bool hovered: tabMouse.containsMouse
                        readonly property string toolTipText:
                            root._disabledReason(slot.index, slot.modelData.title)

                        width: tabContent.implicitWidth + 24
                        height: 40

                        Rectangle {
                            anchors.fill: parent
                            radius: 8
                            border.width: 1
                            border.color: tab.active ? root._stroke : "transparent"
                            color: tab.active ? root._surface
                                              : (tab.hovered && tab.tabEnabled ? root._surfaceHover
                                                                               : "transparent")
                            opacity: tab.tabEnabled ? 1.0 : 0.45

                            Behavior on color {
                                ColorAnimation {
                                    duration: 150
                                }
                            }
                        }

                        Row {
                            id: tabContent
                            anchors.centerIn: parent
                            spacing: 6

                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: slot.modelData.icon
                                size: 16
                                color: tab.active ? root._text : root._textMuted
                                iconOpacity: !tab.tabEnabled ? 0.35 : (tab.active ? 1.0 : 0.7)
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: slot.modelData.title
                                font.pixelSize: 13
                                font.weight: tab.active ? Font.DemiBold : Font.Normal
                                color: tab.active ? root._text : root._textMuted
                                opacity: tab.tabEnabled ? 1.0 : 0.6
                            }
                        }

                        // Stays enabled on a disabled tab, so that hovering it shows why.
                        MouseArea {
                            id: tabMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: tab.tabEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                            onClicked: {
                                if (tab.tabEnabled)
                                    root.navigate(slot.index)
                            }
                        }

                        ToolTip.visible: tab.hovered && tab.toolTipText !== ""
                        ToolTip.text: tab.toolTipText
                        readonly property bool toolTipShown: ToolTip.visible
                    }
                }
            }
        }

        Item {
            id: statusArea
            objectName: "statusArea"
            width: statusRow.implicitWidth
            height: parent.height
            x: Math.max(0, Math.floor(root.width - width - 20))

            Row {
                id: statusRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Rectangle {
                    id: chip
                    objectName: "statusChip"
                    readonly property bool lit: root._running || root.canSolve
                    readonly property string label: !root._running
                                                    ? qsTr("Ready")
                                                    : (root.isFinalizing ? qsTr("Finalizing")
                                                                         : qsTr("Solving"))
                    width: chipRow.implicitWidth + 20
                    height: 32
                    radius: root._radiusFull
                    border.width: 1
                    border.color: chip.lit ? root._success : root._stroke
                    color: chip.lit ? root._successFill : root._surface2

                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 8

                        Rectangle {
                            id: dot
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: chip.lit ? root._success : root._textFaint

                            SequentialAnimation on opacity {
                                running: root._running
                                loops: Animation.Infinite
                                onRunningChanged: if (!running) dot.opacity = 1.0
                                NumberAnimation {
                                    to: 0.4
                                    duration: 500
                                }
                                NumberAnimation {
                                    to: 1.0
                                    duration: 500
                                }
                            }
                        }

                        Text {
                            objectName: "statusLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.label
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: chip.lit ? root._success : root._textMuted
                        }

                        Text {
                            objectName: "statusPercent"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root._running
                            text: root._percentText
                            font.pixelSize: 12
                            font.weight: Font.Bold
                            color: root._text
                        }
                    }
                }
            }
        }
    }
}
