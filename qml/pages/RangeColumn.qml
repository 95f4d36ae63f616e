import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena
import "../components/PokerWidgets.js" as PW
import "../components/RangeText.js" as RT

// One player's range column of the project page: a card with the title and a "Clear" preset,
// the hand matrix beside the place of the range library panel, and under them the click weight
// and the range text. The range text is the only state of the range: the matrix shows it, the
// field is bound to it, and every edit (painted cell, typed text, preset) leaves as a whole new
// text through rangeTextEdited, which the page writes into its own range property.
ColumnLayout {
    id: root

    property var theme: null
    // "oop" or "ip".
    property string player: "oop"
    property string title: ""
    property color dotColor: "#A371F7"
    property string rangeText: ""
    // Percent weight that a newly painted hand class gets.
    property real clickWeightPct: 100.0
    // The range library panel, shown to the right of the matrix.
    property Component libraryPanel: null

    readonly property alias matrix: matrix
    readonly property alias clickWeightField: clickWeightField
    readonly property alias rangeInput: rangeInput

    signal rangeTextEdited(string text)
    signal clickWeightEdited(real pct)

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    readonly property color _selection: root.theme
                                        ? Qt.rgba(root.theme.accent.r, root.theme.accent.g,
                                                  root.theme.accent.b, 0.35)
                                        : "#2F81F7"
    readonly property string _fontMono: root.theme ? PW.fontFamily(root.theme.fontMono)
                                                   : "Consolas"
    readonly property string _placeholder: qsTr("e.g., AA, KK, AKs, QQ+ or 50%")

    function _painted(hand, desiredOn, currentWeight) {
        const addWeight = root.clickWeightPct / 100
        if (desiredOn && currentWeight <= 0)
            root.rangeTextEdited(RT.toggleHand(root.rangeText, hand, 0, addWeight))
        else if (!desiredOn && currentWeight > 0)
            root.rangeTextEdited(RT.toggleHand(root.rangeText, hand, currentWeight, addWeight))
    }

    spacing: 12

    Card {
        id: card
        objectName: "rangeCard"
        Layout.fillWidth: true
        Layout.minimumWidth: card.implicitWidth
        theme: root.theme

        ColumnLayout {
            id: content
            anchors.fill: parent
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Rectangle {
                    objectName: "titleDot"
                    implicitWidth: 10
                    implicitHeight: 10
                    radius: 5
                    color: root.dotColor
                }

                Text {
                    objectName: "title"
                    text: root.title
                    color: root._text
                    font.pixelSize: 15
                    font.bold: true
                }

                Item {
                    Layout.fillWidth: true
                }

                Repeater {
                    model: [{ "label": QT_TR_NOOP("Clear"), "range": "" }]

                    Button {
                        id: presetButton

                        required property var modelData

                        objectName: "presetButton"
                        text: qsTr(modelData.label)
                        implicitWidth: Math.max(42, contentItem.implicitWidth + 12)
                        implicitHeight: 24
                        padding: 0
                        font.pixelSize: 10
                        onClicked: root.rangeTextEdited(modelData.range)

                        contentItem: Text {
                            text: presetButton.text
                            font: presetButton.font
                            color: root._textMuted
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }

                        background: Rectangle {
                            radius: 6
                            color: presetButton.down ? root._surface3 : root._surface2
                            border.width: 1
                            border.color: root._stroke
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                HandMatrix {
                    id: matrix
                    objectName: root.player + "Matrix"
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: implicitWidth
                    Layout.preferredHeight: implicitHeight
                    theme: root.theme
                    weights: RT.parseRangeWeights(root.rangeText)
                    editable: true
                    cellSize: 36
                    onHandPainted: (hand, desiredOn, currentWeight) => root._painted(hand, desiredOn,
                                                                                     currentWeight)
                }

                // The panel takes the room the matrix leaves, at least 180 px. What its rows
                // hold never widens it (a long name takes a second line): the card keeps to its
                // share of the row in every library.
                Loader {
                    objectName: "libraryPanelSlot"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 180
                    Layout.minimumWidth: 180
                    Layout.minimumHeight: matrix.implicitHeight
                    sourceComponent: root.libraryPanel
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: matrix.implicitWidth
                Layout.minimumWidth: matrix.implicitWidth
                Layout.maximumWidth: matrix.implicitWidth
                spacing: 8

                Text {
                    text: qsTr("Weight")
                    color: root._textMuted
                    font.pixelSize: 12
                }

                ProjectNumberField {
                    id: clickWeightField
                    objectName: root.player + "ClickWeightField"
                    theme: root.theme
                    Layout.preferredWidth: 70
                    Layout.maximumWidth: 70
                    placeholderText: "100"
                    value: root.clickWeightPct
                    wholeNumber: false
                    decimals: 3
                    minValue: 0
                    maxValue: 100
                    // Edits are stored while typed, so painting uses them before the edit ends.
                    liveUpdate: true
                    reportsRefusal: true
                    onValueEdited: newValue => root.clickWeightEdited(newValue)
                }

                Text {
                    text: "%"
                    color: root._textMuted
                    font.pixelSize: 12
                }

                Item {
                    id: rangeHolder
                    Layout.fillWidth: true
                    implicitHeight: rangeInput.implicitHeight

                    TextField {
                        id: rangeInput
                        objectName: root.player + "RangeInput"
                        anchors.fill: parent
                        text: root.rangeText
                        placeholderText: rangeInput.activeFocus ? root._placeholder : ""
                        font.family: root._fontMono
                        font.pixelSize: 12
                        color: rangeInput.activeFocus ? root._text : "transparent"
                        placeholderTextColor: root._textFaint
                        selectionColor: root._selection
                        selectedTextColor: root._text
                        onTextEdited: root.rangeTextEdited(rangeInput.text)

                        background: Rectangle {
                            radius: root._radiusSm
                            color: root._surface2
                            border.width: 1
                            border.color: rangeInput.activeFocus ? root._strokeFocus : root._stroke
                        }
                    }

                    // While the field is not focused it shows the start of the text, elided.
                    Text {
                        objectName: "rangeOverlay"
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        visible: !rangeInput.activeFocus
                        text: root.rangeText !== "" ? root.rangeText : root._placeholder
                        color: root.rangeText !== "" ? root._text : root._textFaint
                        font: rangeInput.font
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        clip: true
                    }
                }
            }

            // What the weight field did not take, under it, as wide as the matrix.
            Text {
                objectName: root.player + "ClickWeightProblem"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: matrix.implicitWidth
                Layout.maximumWidth: matrix.implicitWidth
                visible: text !== ""
                text: clickWeightField.problem
                color: root._danger
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
        }
    }
}
