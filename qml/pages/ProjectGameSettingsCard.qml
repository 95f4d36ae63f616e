import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The five numeric settings of a spot (starting pot, effective stack, rake, rake cap, target
// exploitability in percent of the pot) and three quick targets. It shows the values it is given
// and reports every accepted entry by `fieldEdited` with the owner's property name.
Card {
    id: root

    property int startingPot: 100
    property int effectiveStack: 100
    property real rakePercent: 0.0
    property int rakeCap: 0
    property real targetExploitability: 0.10
    property real inputColumnWidth: 60

    signal fieldEdited(string name, var value)

    readonly property color _accentColor: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _textColor: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"

    // One row per field: label, property, whole number or decimals, range, and whether
    // text that was not taken gives way to the value when the focus leaves. The texts are
    // translated where they are shown, so a language switch never rebuilds the fields.
    readonly property var _rows: [
        { "label": QT_TR_NOOP("Starting Pot"), "name": "startingPot", "decimals": 0, "minValue": 1,
          "maxValue": 100000, "restore": true, "placeholder": QT_TR_NOOP("e.g., 100") },
        { "label": QT_TR_NOOP("Effective Stack"), "name": "effectiveStack", "decimals": 0, "minValue": 1,
          "maxValue": 100000, "restore": true, "placeholder": QT_TR_NOOP("e.g., 100") },
        { "label": QT_TR_NOOP("Rake (%)"), "name": "rakePercent", "decimals": 3, "minValue": 0,
          "maxValue": 100, "restore": false, "placeholder": QT_TR_NOOP("e.g., 5.0") },
        { "label": QT_TR_NOOP("Rake Cap"), "name": "rakeCap", "decimals": 0, "minValue": 0,
          "maxValue": 1000000, "restore": true, "placeholder": QT_TR_NOOP("e.g., 0") },
        { "label": QT_TR_NOOP("Target Exploitability (%)"), "name": "targetExploitability",
          "decimals": 6, "minValue": 0, "maxValue": 100, "restore": false,
          "placeholder": QT_TR_NOOP("e.g., 0.10") }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 8
            Icon {
                name: "chips"
                size: 16
                color: root._accentColor
            }
            Label {
                text: qsTr("Game Settings")
                color: root._textColor
                font.pixelSize: 15
                font.bold: true
            }
        }

        GridLayout {
            id: grid
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 10

            Repeater {
                model: root._rows
                delegate: Label {
                    required property var modelData
                    required property int index
                    Layout.row: index
                    Layout.column: 0
                    text: qsTr(modelData.label)
                    color: root._textMuted
                    font.pixelSize: 12
                }
            }
            Repeater {
                id: fieldRepeater
                model: root._rows
                delegate: ProjectNumberField {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    theme: root.theme
                    Layout.row: index
                    Layout.column: 1
                    Layout.preferredWidth: root.inputColumnWidth
                    Layout.minimumWidth: root.inputColumnWidth
                    Layout.maximumWidth: root.inputColumnWidth
                    value: root[modelData.name]
                    wholeNumber: modelData.decimals === 0
                    decimals: modelData.decimals
                    minValue: modelData.minValue
                    maxValue: modelData.maxValue
                    restoreOnFocusLoss: modelData.restore
                    reportsRefusal: true
                    placeholderText: qsTr(modelData.placeholder)
                    onValueEdited: newValue => root.fieldEdited(modelData.name, newValue)
                }
            }

            Flow {
                Layout.row: root._rows.length
                Layout.column: 0
                Layout.columnSpan: 2
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: [1.0, 0.5, 0.1]
                    delegate: Button {
                        required property real modelData
                        objectName: "quickTarget" + text
                        // Shown as they are in every language.
                        text: modelData + "%"
                        width: 52
                        height: 24
                        padding: 0
                        onClicked: root.fieldEdited("targetExploitability", modelData)
                        contentItem: Text {
                            text: parent.text
                            color: root._textMuted
                            font.pixelSize: 10
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 6
                            color: parent.down ? root._surface3 : root._surface2
                            border.width: 1
                            border.color: root._stroke
                        }
                    }
                }
            }
        }

        // What a field did not take, under the fields: a refused number never stays in its field
        // as if the solve used it. As wide as the fields, so the card keeps its width.
        Label {
            objectName: "gameSettingsProblem"
            Layout.preferredWidth: grid.implicitWidth
            Layout.maximumWidth: grid.implicitWidth
            visible: text !== ""
            text: {
                const lines = []
                for (let i = 0; i < fieldRepeater.count; ++i) {
                    const field = fieldRepeater.itemAt(i)
                    if (field && field.problem !== "")
                        lines.push(qsTr("%1: %2").arg(qsTr(root._rows[i].label)).arg(field.problem))
                }
                return lines.join("\n")
            }
            color: root._danger
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
