import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "PokerWidgets.js" as PW
import "RangeText.js" as RT

// An editor of one player's range text: a title with presets, an editable hand matrix and the
// text itself beside a count of its hand classes. The editor never changes its own rangeText:
// every change (preset, painted cell, typed text) leaves as a whole new text through
// rangeChanged, and the owner writes it back at once.
Item {
    id: root

    property var theme: null
    // The type scale; accepted for the shell's sake, not read.
    property var type: null
    property string rangeText: ""
    property string label: qsTr("Range")
    // Key -> weight as the editor reads rangeText: hand classes, and pieces it does not expand
    // (such as "A8s+") as keys of their own.
    property var weights: root.parseRangeText(root.rangeText)

    signal rangeChanged(string newRange)

    readonly property real _spaceMd: root.theme ? root.theme.spaceMd : 12
    readonly property real _spaceSm: root.theme ? root.theme.spaceSm : 8
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    readonly property string _fontMono: PW.fontFamily(root.theme ? root.theme.fontMono
                                                                 : "JetBrains Mono, monospace")

    implicitWidth: 480
    implicitHeight: column.implicitHeight

    function parseRangeText(text) {
        return RT.editorParse(text)
    }

    function expandHand(hand) {
        return RT.editorExpand(hand)
    }

    // Every entry keeps its weight: "AA:0.5, KK" stays as it is, a percentage keeps its weight
    // on every class, and pieces the editor does not expand keep their text and weight.
    function weightsToText(w) {
        return RT.editorWrite(w)
    }

    function handleMatrixClick(hand, currentWeight) {
        const copy = Object.assign({}, root.weights)
        if (currentWeight > 0)
            delete copy[hand]
        else
            copy[hand] = 1.0
        root.rangeChanged(root.weightsToText(copy))
    }

    function applyPreset(preset) {
        root.rangeChanged(preset)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: root._spaceMd

        RowLayout {
            Layout.fillWidth: true
            spacing: root._spaceSm

            Text {
                objectName: "title"
                text: root.label
                color: root._text
                font.pixelSize: 14
                font.bold: true
            }

            Item {
                Layout.fillWidth: true
            }

            Repeater {
                model: [
                    { "label": "100%", "range": "100%" },
                    { "label": "50%", "range": "50%" },
                    { "label": "25%", "range": "25%" },
                    { "label": QT_TR_NOOP("Clear"), "range": "" }
                ]

                Button {
                    id: presetButton

                    required property var modelData

                    objectName: "preset_" + modelData.label
                    text: qsTr(modelData.label)
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    implicitWidth: 48
                    implicitHeight: 26
                    padding: 0
                    onClicked: root.applyPreset(modelData.range)

                    contentItem: Text {
                        text: presetButton.text
                        font: presetButton.font
                        color: root._textMuted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        radius: root._radiusSm
                        color: presetButton.down ? root._surface3 : root._surface2
                        border.width: 1
                        border.color: root._stroke
                    }
                }
            }
        }

        HandMatrix {
            id: matrix
            objectName: "matrix"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: implicitWidth
            Layout.preferredHeight: implicitHeight
            theme: root.theme
            weights: root.weights
            editable: true
            cellSize: 30
            onHandPainted: (hand, desiredOn, currentWeight) => {
                if ((desiredOn && currentWeight <= 0) || (!desiredOn && currentWeight > 0))
                    root.handleMatrixClick(hand, currentWeight)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: root._spaceSm

            TextField {
                id: field
                objectName: "rangeField"
                Layout.fillWidth: true
                text: root.rangeText
                placeholderText: qsTr("e.g., AA, KK, AKs, QQ+ or 50%")
                color: root._text
                font.family: root._fontMono
                font.pixelSize: 13
                onTextEdited: root.rangeChanged(field.text)

                background: Rectangle {
                    radius: root._radiusSm
                    color: root._surface
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? root._strokeFocus : root._stroke
                }
            }

            Rectangle {
                objectName: "countBox"
                Layout.preferredWidth: 64
                Layout.preferredHeight: field.height
                radius: root._radiusSm
                color: root._surface2
                border.width: 1
                border.color: root._stroke

                Text {
                    objectName: "count"
                    anchors.centerIn: parent
                    text: qsTr("%n hands", "", RT.countOn(root.weights))
                    color: root._textMuted
                    font.pixelSize: 11
                }
            }
        }
    }
}
