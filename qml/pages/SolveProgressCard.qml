import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena
import "../components/PokerWidgets.js" as PW

// The solve page's Progress card: the wheel, the status line, the iteration window and the four
// figures of the running or last solve. Every value comes from `page` (the SolvePage).
Card {
    id: root

    property var page: null

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _gold: root.theme ? root.theme.gold : "#F0B429"

    readonly property bool _running: root.page._running

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        Text {
            text: qsTr("Progress")
            color: root._text
            font.pixelSize: 14
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 32

            ProgressRing {
                objectName: "progressRing"
                Layout.preferredWidth: 140
                Layout.preferredHeight: 140
                theme: root.theme
                strokeWidth: 10
                value: root.page.progressWheelValue
                indeterminate: root._running && root.page.currentIteration <= 0
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 16

                Text {
                    objectName: "statusLine"
                    Layout.fillWidth: true
                    text: root.page.statusLine
                    color: root._text
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "finalizingNote"
                    Layout.fillWidth: true
                    visible: root.page.isFinalizing
                    text: qsTr("Solver converged — finalizing results…")
                    color: root._textMuted
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    ProgressBar {
                        id: windowBar
                        objectName: "windowBar"
                        Layout.fillWidth: true
                        from: 0
                        to: root.page.iterationWindowSize
                        value: root._running ? root.page.iterationWindowValue : 0
                        background: Rectangle {
                            implicitHeight: 8
                            radius: 4
                            color: root._surface3
                        }
                        contentItem: Item {
                            implicitHeight: 8

                            Rectangle {
                                height: parent.height
                                width: windowBar.visualPosition * parent.width
                                radius: 4
                                Behavior on width {
                                    NumberAnimation {
                                        duration: 200
                                    }
                                }
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop {
                                        position: 0.0
                                        color: root._accent
                                    }
                                    GradientStop {
                                        position: 1.0
                                        color: root._accentMuted
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "windowCaption"
                        Layout.fillWidth: true
                        text: root._running
                              ? qsTr("Window %1/%2").arg(root.page.iterationWindowValue)
                                .arg(root.page.iterationWindowSize)
                              : qsTr("Iterations: %1").arg(
                                    root.page.controller
                                    ? root.page._localeNumber(root.page._resultIterations)
                                    : qsTr("—"))
                        color: root._textMuted
                        font.pixelSize: 12
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root._stroke
            opacity: 0.5
        }

        Text {
            text: qsTr("Metrics")
            color: root._text
            font.pixelSize: 14
            font.bold: true
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 12
            rowSpacing: 12

            StatCard {
                objectName: "elapsedStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                compact: true
                label: qsTr("Elapsed")
                value: root.page.elapsedTime
            }

            StatCard {
                objectName: "remainingStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                compact: true
                label: qsTr("Remaining")
                value: root.page.estimatedRemaining
            }

            StatCard {
                objectName: "speedStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                compact: true
                label: qsTr("Speed")
                value: root.page.iterationsPerSec > 0 ? root.page.iterationsPerSec.toFixed(0)
                                                      : qsTr("—")
                unit: "it/s"
            }

            StatCard {
                objectName: "exploitabilityStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                compact: true
                label: qsTr("Exploitability")
                accentColor: root._gold
                value: isFinite(root.page.currentExploitabilityValue)
                       ? PW.fixed(root.page.currentExploitabilityValue, 4)
                       : root._running ? qsTr("Measuring...") : qsTr("—")
            }
        }
    }
}
