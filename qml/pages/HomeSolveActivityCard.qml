import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "../components/PokerWidgets.js" as PokerWidgets
import "HomeFormat.js" as HomeFormat

// The start page's calendar of solve activity: one square per day, a column per week from Monday
// to Sunday, the oldest week at the left, coloured by the day's finished solves. The controller
// answers the cells (whole weeks, in date order). When the card is too narrow for every week at
// the smallest square, the oldest weeks are left out so the current week stays in view.
Card {
    id: root

    // The controller's solveActivityGridLastYear() answer.
    property var cells: []
    // False while a modal box covers the page: the days then show no tip, since the pointer's
    // hover still reaches them through the box's overlay.
    property bool tipsEnabled: true

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _activeBorder: root.theme ? root.theme.darken(root.theme.accent, 0.35)
                                                      : "#2EA043"

    readonly property int _cellCount: PokerWidgets.count(root.cells)
    readonly property int weekCount: Math.max(1, Math.floor(root._cellCount / 7))
    readonly property int cellWidth: Math.max(14, Math.floor(activityGrid.width / root.weekCount))
    readonly property int cellHeight: root.cellWidth
    // Weeks that fit at the current square size, newest last.
    readonly property int visibleWeekCount: root._cellCount < 7
                                            ? 0
                                            : Math.max(1, Math.min(root.weekCount,
                                                                   Math.floor(activityGrid.width
                                                                              / root.cellWidth)))
    readonly property var visibleCells: {
        const all = PokerWidgets.isList(root.cells) ? Array.prototype.slice.call(root.cells) : []
        return all.slice((root.weekCount - root.visibleWeekCount) * 7,
                         root.weekCount * 7)
    }

    ColumnLayout {
        id: solveActivity
        objectName: "solveActivity"
        width: parent.width
        spacing: 16

        readonly property var monthNames: [
            qsTr("Jan"), qsTr("Feb"), qsTr("Mar"), qsTr("Apr"), qsTr("May"), qsTr("Jun"),
            qsTr("Jul"), qsTr("Aug"), qsTr("Sep"), qsTr("Oct"), qsTr("Nov"), qsTr("Dec")
        ]

        function parseIsoDate(s) {
            return HomeFormat.parseIsoDate(s)
        }

        // The short name of the month whose first day lies in the shown week `weekIndex`, or "".
        function monthLabelForWeek(weekIndex) {
            const cells = root.visibleCells
            for (let i = weekIndex * 7; i < weekIndex * 7 + 7; ++i) {
                const cell = cells[i]
                if (!cell || cell.isPadding === true || !cell.date)
                    continue
                const date = parseIsoDate(cell.date)
                if (date && date.getDate() === 1)
                    return monthNames[date.getMonth()]
            }
            return ""
        }

        // The fill of a day with `solves` finished solves: none, one, two, three or more.
        function cellColor(solves) {
            const n = Number(solves === undefined || solves === null ? 0 : solves)
            if (!root.theme) {
                if (!isFinite(n) || n <= 0)
                    return "#21262D"
                return n >= 3 ? "#39D353" : n >= 2 ? "#26A641" : "#0E4429"
            }
            if (!isFinite(n) || n <= 0)
                return root.theme.surface2
            if (n >= 3)
                return root.theme.accent
            if (n === 2)
                return root.theme.accentMuted
            const a = root.theme.accent
            return typeof root.theme.withOpacity === "function" ? root.theme.withOpacity(a, 0.55)
                                                                 : Qt.rgba(a.r, a.g, a.b, 0.55)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "calendar"
                size: 18
                color: root._accent
            }

            Text {
                text: qsTr("Solve Activity")
                color: root._text
                font.pixelSize: 16
                font.bold: true
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                text: qsTr("Last 52 weeks (incl. upcoming days)")
                color: root._textMuted
                font.pixelSize: 11
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Item {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 1
                }

                Row {
                    objectName: "monthLabels"
                    Layout.fillWidth: true
                    // The grid decides the width; the labels follow it.
                    Layout.preferredWidth: 0
                    Layout.preferredHeight: root.cellHeight
                    clip: true

                    Repeater {
                        model: root.visibleWeekCount

                        delegate: Item {
                            required property int index
                            readonly property string label: solveActivity.monthLabelForWeek(index)

                            objectName: "monthSlot_" + index
                            width: root.cellWidth
                            height: root.cellHeight

                            Text {
                                x: 2
                                anchors.verticalCenter: parent.verticalCenter
                                visible: parent.label !== ""
                                text: parent.label
                                color: root._textMuted
                                font.pixelSize: 10
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Column {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 7 * root.cellHeight
                    Layout.alignment: Qt.AlignTop

                    Repeater {
                        model: [qsTr("Mon"), qsTr("Tue"), qsTr("Wed"), qsTr("Thu"), qsTr("Fri"),
                            qsTr("Sat"), qsTr("Sun")]

                        delegate: Text {
                            required property string modelData
                            width: 34
                            height: root.cellHeight
                            verticalAlignment: Text.AlignVCenter
                            text: modelData
                            color: root._textMuted
                            font.pixelSize: 10
                        }
                    }
                }

                GridView {
                    id: activityGrid
                    objectName: "activityGrid"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 7 * root.cellHeight
                    model: root.visibleCells
                    flow: GridView.FlowTopToBottom
                    cellWidth: root.cellWidth
                    cellHeight: root.cellHeight
                    interactive: false
                    clip: true

                    delegate: Item {
                        id: day
                        required property var modelData
                        required property int index

                        readonly property bool padding: !day.modelData
                                                        || day.modelData.isPadding === true
                        readonly property bool future: !day.padding && day.modelData.isFuture === true
                        readonly property int solves: day.padding
                                                      ? 0 : HomeFormat.solveCount(day.modelData.solves)
                        readonly property string tooltipText: day.padding ? "" : [
                            qsTr("%1%2").arg(String(day.modelData.date))
                                        .arg(day.future ? qsTr(" (future)") : ""),
                            qsTr("Solves: %1").arg(day.solves),
                            qsTr("Avg iters: %1").arg(Math.round(root._finite(day.modelData.avgIterations))),
                            qsTr("Avg expl: %1").arg(PokerWidgets.fixed(
                                    root._finite(day.modelData.avgExploitability), 4))
                        ].join("\n")

                        objectName: "day_" + index
                        width: root.cellWidth
                        height: root.cellHeight

                        Rectangle {
                            objectName: "daySquare"
                            anchors.centerIn: parent
                            width: Math.max(10, parent.width - 2)
                            height: Math.max(10, parent.height - 2)
                            radius: 3
                            color: day.padding ? "transparent" : solveActivity.cellColor(day.solves)
                            border.width: day.padding ? 0 : 1
                            border.color: day.solves > 0 ? root._activeBorder : root._stroke
                            opacity: day.future ? 0.45 : 1.0
                        }

                        MouseArea {
                            id: dayArea
                            anchors.fill: parent
                            enabled: !day.padding
                            hoverEnabled: true
                        }

                        readonly property bool tipShown: root.tipsEnabled && !day.padding
                                                         && dayArea.containsMouse
                        ToolTip.visible: day.tipShown
                        ToolTip.delay: 150
                        ToolTip.text: day.tooltipText
                    }
                }
            }
        }
    }

    function _finite(value) {
        const n = value === undefined || value === null ? 0 : Number(value)
        return isFinite(n) ? n : 0
    }
}
