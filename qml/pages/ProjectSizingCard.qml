import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// One player's bet sizing: per street (flop, turn, river in columns) the bet-size and raise-size
// lists and the add-all-in switch, for the out-of-position player also the don't-donk switch,
// and under the grid the player's all-in threshold. It shows the values it is given and reports
// every edit by `fieldEdited` with the name of the owner's property (`prefix` + the field's own
// part, such as "oop" + "FlopBetSizesText").
Card {
    id: root

    property string prefix: "oop"
    property string title: ""
    property bool showDontDonk: false
    property real streetColumnWidth: 70

    // Per street, flop first.
    property var betTexts: ["", "", ""]
    property var raiseTexts: ["", "", ""]
    property var addAllIn: [false, false, false]
    property var dontDonk: [false, false, false]
    property bool jamEnabled: false
    property real jamPct: 0.0

    signal fieldEdited(string name, var value)

    readonly property var _streets: ["Flop", "Turn", "River"]
    readonly property color _accentColor: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _textColor: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"

    function _name(street, kind) {
        return root.prefix + root._streets[street] + kind
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 8
            Icon {
                name: "sliders"
                size: 16
                color: root._accentColor
            }
            Label {
                text: root.title
                color: root._textColor
                font.pixelSize: 15
                font.bold: true
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 10
            rowSpacing: 10

            Item {
                implicitWidth: 1
                implicitHeight: 1
            }
            Repeater {
                model: [QT_TR_NOOP("Flop"), QT_TR_NOOP("Turn"), QT_TR_NOOP("River")]
                delegate: Label {
                    required property string modelData
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr(modelData)
                    color: root._textMuted
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }

            Label {
                text: qsTr("Bet sizes (%)")
                color: root._textMuted
                font.pixelSize: 12
            }
            Repeater {
                model: 3
                delegate: ProjectSizeField {
                    required property int index
                    objectName: root._name(index, "BetSizesText")
                    theme: root.theme
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: root.streetColumnWidth
                    Layout.maximumWidth: root.streetColumnWidth
                    value: root.betTexts[index]
                    placeholderText: "33, 75, 125"
                    onSizeTextEdited: newText => root.fieldEdited(objectName, newText)
                }
            }

            Label {
                text: qsTr("Raise sizes (%)")
                color: root._textMuted
                font.pixelSize: 12
            }
            Repeater {
                model: 3
                delegate: ProjectSizeField {
                    required property int index
                    objectName: root._name(index, "RaiseSizesText")
                    theme: root.theme
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: root.streetColumnWidth
                    Layout.maximumWidth: root.streetColumnWidth
                    value: root.raiseTexts[index]
                    placeholderText: "75, 125, 200"
                    onSizeTextEdited: newText => root.fieldEdited(objectName, newText)
                }
            }

            Label {
                text: qsTr("Add All-In")
                color: root._textMuted
                font.pixelSize: 12
            }
            Repeater {
                model: 3
                delegate: ToggleSwitch {
                    required property int index
                    objectName: root._name(index, "AddAllIn")
                    theme: root.theme
                    Layout.alignment: Qt.AlignHCenter
                    checked: root.addAllIn[index] === true
                    onToggled: root.fieldEdited(objectName, checked)
                }
            }

            Label {
                visible: root.showDontDonk
                text: qsTr("Don't donk")
                color: root._textMuted
                font.pixelSize: 12
            }
            Repeater {
                model: root.showDontDonk ? 3 : 0
                delegate: ToggleSwitch {
                    required property int index
                    objectName: root._name(index, "DontDonk")
                    theme: root.theme
                    Layout.alignment: Qt.AlignHCenter
                    checked: root.dontDonk[index] === true
                    onToggled: root.fieldEdited(objectName, checked)
                }
            }
        }

        // Keeps the grid at the top and the threshold row at the bottom of a stretched card.
        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ToggleSwitch {
                objectName: root.prefix + "AddAllInIfJamLtEnabled"
                theme: root.theme
                checked: root.jamEnabled
                onToggled: root.fieldEdited(objectName, checked)
            }
            Label {
                text: qsTr("Add all-in if jam less than")
                color: root._textMuted
                font.pixelSize: 12
            }
            Item {
                Layout.fillWidth: true
            }
            ProjectNumberField {
                id: jamField
                objectName: root.prefix + "AddAllInIfJamLtPct"
                theme: root.theme
                Layout.preferredWidth: 72
                enabled: root.jamEnabled
                value: root.jamPct
                wholeNumber: false
                decimals: 3
                minValue: 0
                maxValue: 1000
                liveUpdate: true
                restoreOnFocusLoss: true
                reportsRefusal: true
                placeholderText: qsTr("e.g. 30")
                onValueEdited: newValue => root.fieldEdited(objectName, newValue)
            }
            Label {
                text: qsTr("% pot")
                color: root._textMuted
                font.pixelSize: 12
            }
        }

        // What the threshold field did not take, under it. It wraps within the card's width and
        // never widens the card.
        Label {
            objectName: root.prefix + "JamProblem"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: text !== ""
            text: jamField.problem
            color: root._danger
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
    }
}
