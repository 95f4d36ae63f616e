import QtQuick
import QtQuick.Layouts
import Tarvena

import "HomeFormat.js" as HomeFormat

// The start page's play-versus-solution card: the trainer's hands, accuracy and average EV loss
// for today and in total, from the controller's counters map, and the button that asks to clear
// them.
Card {
    id: root

    // The controller's playVsSolutionStats() answer; missing keys read as no hands.
    property var stats: ({})

    signal clearRequested

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"

    ColumnLayout {
        width: parent.width
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "gamepad"
                size: 18
                color: root._accent
            }

            Text {
                text: qsTr("Play vs. Solution")
                color: root._text
                font.pixelSize: 16
                font.bold: true
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "clearPlayStatsButton"
                theme: root.theme
                danger: true
                implicitWidth: 80
                implicitHeight: 28
                font.pixelSize: 11
                text: qsTr("Clear")
                onClicked: root.clearRequested()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            StatCard {
                objectName: "handsStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                label: qsTr("Hands (Today / Total)")
                value: HomeFormat.handsText(root.stats)
            }

            StatCard {
                objectName: "accuracyStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                label: qsTr("Accuracy (Today / Total)")
                value: HomeFormat.accuracyText(root.stats)
                unit: "%"
            }

            StatCard {
                objectName: "evLossStat"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                theme: root.theme
                label: qsTr("Avg EV Loss (Today / Total)")
                value: HomeFormat.evLossText(root.stats)
                unit: "EV"
            }
        }
    }
}
