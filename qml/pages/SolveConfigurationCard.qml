import QtQuick
import QtQuick.Layouts
import Tarvena

// The solve page's Configuration card: the board and a summary of the set-up, then the run
// controls Start Solve, Cancel and View Results. Everything it shows and does goes through
// `page` (the SolvePage).
Card {
    id: root

    property var page: null

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _actionBet: root.theme ? root.theme.actionBet : "#A371F7"
    readonly property color _info: root.theme ? root.theme.info : "#58A6FF"
    readonly property color _oopFill: root.theme ? root.theme.withOpacity(root.theme.actionBet, 0.15)
                                                 : "#2D1B4D"
    readonly property color _ipFill: root.theme ? root.theme.withOpacity(root.theme.info, 0.15)
                                                : "#1A2744"

    // An empty text shows as a dash.
    function _orDash(text) {
        return text === "" ? qsTr("—") : text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            Text {
                text: qsTr("Configuration")
                color: root._text
                font.pixelSize: 14
                font.bold: true
            }

            BoardDisplay {
                objectName: "configurationBoard"
                Layout.alignment: Qt.AlignHCenter
                theme: root.theme
                boardText: root.page.boardText
                compact: true
            }

            Flow {
                id: chipFlow
                Layout.fillWidth: true
                spacing: 8

                Chip {
                    objectName: "flopChip"
                    theme: root.theme
                    text: qsTr("Flop: OOP %1 | IP %2").arg(root._orDash(root.page.oopFlopBetSizesText))
                        .arg(root._orDash(root.page.ipFlopBetSizesText))
                }

                Chip {
                    objectName: "targetChip"
                    theme: root.theme
                    text: qsTr("Target: %1% (≈ %2)").arg(root.page.targetPercentText())
                        .arg(root.page.targetAmountText())
                }

                Chip {
                    objectName: "rakeChip"
                    theme: root.theme
                    text: qsTr("Rake: %1% (cap %2)").arg(root.page.rakePercentText())
                        .arg(root.page.rakeCap)
                }

                Chip {
                    objectName: "oopRangeChip"
                    width: Math.min(implicitWidth, chipFlow.width)
                    theme: root.theme
                    tint: root._oopFill
                    stroke: root._actionBet
                    text: qsTr("OOP: %1").arg(root._orDash(root.page.oopRangeText))
                }

                Chip {
                    objectName: "ipRangeChip"
                    width: Math.min(implicitWidth, chipFlow.width)
                    theme: root.theme
                    tint: root._ipFill
                    stroke: root._info
                    text: qsTr("IP: %1").arg(root._orDash(root.page.ipRangeText))
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root._stroke
            opacity: 0.5
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12

            Text {
                text: qsTr("Controls")
                color: root._text
                font.pixelSize: 14
                font.bold: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                PrimaryButton {
                    objectName: "startSolveButton"
                    Layout.fillWidth: true
                    theme: root.theme
                    text: root.page._running ? qsTr("Solving...") : qsTr("Start Solve")
                    iconText: root.page._running ? "" : "▶"
                    loading: root.page._running
                    enabled: !!root.page.controller && !root.page._running && root.page.canSolve
                    onClicked: root.page.startSolve()
                }

                SecondaryButton {
                    objectName: "cancelSolveButton"
                    Layout.preferredWidth: Math.max(100, implicitWidth)
                    theme: root.theme
                    text: qsTr("Cancel")
                    iconName: "stop"
                    danger: true
                    enabled: root.page._running
                    onClicked: root.page.cancelSolve()
                }
            }

            PrimaryButton {
                objectName: "viewResultsButton"
                Layout.fillWidth: true
                theme: root.theme
                text: qsTr("View Results →")
                iconName: "trend-up"
                enabled: root.page.runComplete
                onClicked: root.page.viewResults()
            }
        }
    }
}
