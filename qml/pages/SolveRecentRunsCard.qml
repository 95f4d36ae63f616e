import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The solve page's Recent Runs card: the solves started with Start Solve since the program
// started, newest first, with their start time, settings and how they ended. The rows are the
// page's `runHistoryModel`.
Card {
    id: root

    property var page: null

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _bg0: root.theme ? root.theme.bg0 : "#080B12"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property real _radius: root.theme ? root.theme.radiusSm : 8

    readonly property int _rows: root.page.runHistoryModel.count

    // Pill colours of a status: { fill, border }.
    function _pillColors(status) {
        const t = root.theme
        if (status === "Running")
            return { "fill": t ? t.withOpacity(t.success, 0.18) : "#143D2A",
                     "border": t ? t.success : "#3FB950" }
        if (status === "Completed")
            return { "fill": t ? t.withOpacity(t.info, 0.18) : "#15223B",
                     "border": t ? t.info : "#58A6FF" }
        return { "fill": t ? t.withOpacity(t.danger, 0.18) : "#3A1515",
                 "border": t ? t.danger : "#F85149" }
    }

    // The status as shown: the rows keep their status in English, which the page compares.
    function _statusLabel(status) {
        if (status === "Running")
            return qsTr("Running")
        if (status === "Completed")
            return qsTr("Completed")
        if (status === "Cancelled")
            return qsTr("Cancelled")
        if (status === "Failed")
            return qsTr("Failed")
        return status
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "clock"
                size: 16
                color: root._accent
            }

            Text {
                text: qsTr("Recent Runs")
                color: root._text
                font.pixelSize: 14
                font.bold: true
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "clearRunsButton"
                Layout.preferredWidth: Math.max(90, implicitWidth)
                theme: root.theme
                text: qsTr("Clear")
                enabled: root._rows > 0
                onClicked: root.page.runHistoryModel.clear()
            }
        }

        Text {
            objectName: "noRunsText"
            Layout.fillWidth: true
            visible: root._rows === 0
            text: qsTr("No runs yet — click Start Solve to record a run here.")
            color: root._textMuted
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "runListFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(180, 42 + 42 * root._rows)
            visible: root._rows > 0
            radius: root._radius
            color: root._bg0
            border.width: 1
            border.color: root._strokeLight

            ListView {
                objectName: "runList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                spacing: 8
                boundsBehavior: Flickable.StopAtBounds
                model: root.page.runHistoryModel

                delegate: Rectangle {
                    id: row
                    required property string status
                    required property string startedAt
                    required property int iterations
                    required property string targetPct
                    required property string targetAmount
                    required property int threads

                    readonly property var _pill: root._pillColors(row.status)

                    width: ListView.view.width
                    height: 34
                    radius: root._radius
                    color: root._surface2
                    border.width: 1
                    border.color: root._stroke

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 10

                        Rectangle {
                            objectName: "runStatusPill"
                            Layout.preferredWidth: Math.max(90, statusLabel.implicitWidth + 16)
                            Layout.preferredHeight: 18
                            radius: height / 2
                            color: row._pill.fill
                            border.width: 1
                            border.color: row._pill.border

                            Text {
                                id: statusLabel
                                anchors.centerIn: parent
                                text: root._statusLabel(row.status)
                                color: root._text
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                            }
                        }

                        Text {
                            text: row.startedAt
                            color: root._textMuted
                            font.pixelSize: 12
                        }

                        Text {
                            Layout.fillWidth: true
                            text: root.page.runSummaryText(row.iterations, row.targetPct,
                                                           row.targetAmount, row.threads)
                            color: root._text
                            font.pixelSize: 12
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
}
