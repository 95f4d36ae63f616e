import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The card picker of the board slots: a non-modal dialog with the card grid, "Clear card" and
// "Cancel". A chosen card is reported by `cardChosen`, "Clear card" by `clearRequested`; either
// closes the dialog, as do "Cancel", Escape and a press outside it.
Dialog {
    id: root

    property var theme: null
    // The slot the dialog was opened for (0-2 flop, 3 turn, 4 river), -1 before the first.
    property int editingIndex: -1
    property var usedCards: []

    signal cardChosen(string card)
    signal clearRequested()

    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _textColor: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    title: qsTr("Select card")
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton
    padding: 0
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        color: root._surface
        border.width: 1
        border.color: root._stroke
        radius: root._radiusSm
    }

    header: Label {
        text: root.title
        color: root._textColor
        font.pixelSize: 14
        font.bold: true
        topPadding: 14
        leftPadding: 14
        rightPadding: 14
    }

    contentItem: Item {
        implicitWidth: Math.max(360, picker.implicitWidth + 28)
        implicitHeight: pickerColumn.implicitHeight + 28

        ColumnLayout {
            id: pickerColumn
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Label {
                text: root.editingIndex === 3 ? qsTr("Turn card")
                                              : root.editingIndex === 4 ? qsTr("River card")
                                                                        : qsTr("Flop card")
                color: root._textMuted
                font.pixelSize: 12
            }
            CardPicker {
                id: picker
                objectName: "boardCardPicker"
                Layout.fillWidth: true
                theme: root.theme
                usedCards: root.usedCards
                onCardSelected: card => {
                    root.cardChosen(card)
                    root.close()
                }
            }
        }
    }

    footer: Item {
        implicitWidth: 360
        implicitHeight: footerRow.implicitHeight + 28

        RowLayout {
            id: footerRow
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Item {
                Layout.fillWidth: true
            }
            Repeater {
                model: [
                    { "key": "clear", "text": QT_TR_NOOP("Clear card"), "width": 110 },
                    { "key": "cancel", "text": QT_TR_NOOP("Cancel"), "width": 90 }
                ]
                delegate: Button {
                    required property var modelData
                    objectName: modelData.key === "clear" ? "clearCardButton" : "cancelCardButton"
                    Layout.preferredWidth: modelData.width
                    Layout.preferredHeight: 32
                    text: qsTr(modelData.text)
                    enabled: modelData.key !== "clear" || root.editingIndex >= 0
                    onClicked: {
                        if (modelData.key === "clear")
                            root.clearRequested()
                        root.close()
                    }
                    contentItem: Text {
                        text: parent.text
                        color: root._textColor
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: parent.enabled ? 1.0 : 0.5
                    }
                    background: Rectangle {
                        radius: root._radiusSm
                        color: parent.down ? root._surface3
                                           : parent.hovered ? root._surfaceHover : root._surface2
                        border.width: 1
                        border.color: root._stroke
                    }
                }
            }
        }
    }
}
