import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The results page's turn and river card chooser: the deck as four suit rows by thirteen ranks.
// A card is enabled when the chance node lists it or a card it maps onto (the page's
// `_chanceCardIndexForSelection`); "Random" deals one of the listed cards. The page holds all of
// the chooser's state; this popup only draws it and reports choices to the page.
Popup {
    id: root

    property var page: null
    property var theme: null

    readonly property int _cellWidth: 32
    readonly property int _cellHeight: 44
    readonly property int _cellGap: 3
    readonly property int _badgeWidth: 22
    readonly property int _contentWidth: Math.round(_badgeWidth + 6 + 13 * _cellWidth + 12 * _cellGap)
    readonly property real _pageWidth: root.page ? root.page.width : 800
    readonly property real _pageHeight: root.page ? root.page.height : 600
    readonly property real _maxWidth: Math.max(240, Math.min(640, _pageWidth - 40))
    readonly property real _maxHeight: Math.max(240, Math.min(520, _pageHeight - 40))

    modal: true
    focus: true
    padding: 14
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(_maxWidth, _contentWidth + 2 * 14 + 28)
    height: Math.min(_maxHeight, content.implicitHeight + 2 * 14)

    background: Rectangle {
        color: root.theme ? root.theme.surface : "#1C2128"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"
        radius: root.theme ? root.theme.radiusSm : 8
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: 10

        RowLayout {
            id: headerRow
            Layout.fillWidth: true
            spacing: 10

            Text {
                objectName: "chancePickerTitle"
                text: root.page ? root.page.chancePickerTitle : ""
                font.pixelSize: 14
                font.bold: true
                color: root.theme ? root.theme.text : "#F0F6FC"
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "chanceRandomButton"
                theme: root.theme
                text: qsTr("Random")
                Layout.preferredWidth: Math.max(90, implicitWidth)
                onClicked: root.page.chooseChanceCardRandom()
            }

            // A plain glyph in the theme's text colour on the popup's surface; a quiet fill
            // shows under the pointer.
            Button {
                id: closeButton
                objectName: "chancePickerClose"
                text: "✕"
                Accessible.name: qsTr("Close")
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                padding: 0
                onClicked: root.close()

                contentItem: Text {
                    text: closeButton.text
                    font.pixelSize: 16
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: root.theme ? root.theme.text : "#F0F6FC"
                }

                background: Rectangle {
                    radius: root.theme ? root.theme.radiusSm : 8
                    color: closeButton.down ? (root.theme ? root.theme.surface3 : "#2D333B")
                                            : closeButton.hovered
                                              ? (root.theme ? root.theme.surfaceHover : "#30363D")
                                              : "transparent"
                    border.width: 1
                    border.color: root.theme ? root.theme.stroke : "#30363D"
                }
            }
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(grid.implicitHeight,
                                             Math.max(120, root._maxHeight - headerRow.height
                                                      - 2 * 14 - 20))
            clip: true
            contentWidth: grid.implicitWidth

            ColumnLayout {
                id: grid
                spacing: 10

                Repeater {
                    model: root.page ? root.page._suitOrder : []

                    RowLayout {
                        id: suitRow
                        required property string modelData
                        spacing: 6

                        Rectangle {
                            Layout.preferredWidth: root._badgeWidth
                            Layout.preferredHeight: 22
                            radius: 6
                            color: root.theme ? root.theme.surface2 : "#21262D"
                            border.width: 1
                            border.color: root.theme ? root.theme.stroke : "#30363D"

                            Text {
                                anchors.centerIn: parent
                                text: root.page ? root.page._suitSymbol(suitRow.modelData) : ""
                                font.pixelSize: 14
                                font.bold: true
                                color: {
                                    if (!root.theme)
                                        return suitRow.modelData === "s" ? "#F0F6FC" : "#8B949E"
                                    if (suitRow.modelData === "s" && root.theme.dark)
                                        return root.theme.text
                                    return root.theme.suitColor(suitRow.modelData)
                                }
                            }
                        }

                        Row {
                            spacing: root._cellGap

                            Repeater {
                                model: root.page ? root.page._rankOrder : []

                                Item {
                                    id: cell
                                    required property string modelData
                                    readonly property string cardText: cell.modelData
                                                                       + suitRow.modelData
                                    // Re-read whenever the picker is filled for another node.
                                    readonly property int actionIndex: root.page
                                        && root.page.chancePickerIndexByCard
                                        && root.page.chancePickerBoardText !== null
                                        ? root.page._chanceCardIndexForSelection(cell.cardText) : -1

                                    objectName: "chanceCard_" + cell.cardText
                                    width: root._cellWidth
                                    height: root._cellHeight

                                    PlayingCard {
                                        anchors.centerIn: parent
                                        theme: root.theme
                                        rank: cell.modelData
                                        suit: suitRow.modelData
                                        mini: true
                                        enableHoverScale: false
                                        disabled: cell.actionIndex < 0
                                        hoverable: cell.actionIndex >= 0
                                        onClicked: {
                                            if (cell.actionIndex >= 0)
                                                root.page.chooseChanceCard(cell.actionIndex,
                                                                           cell.cardText)
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.preferredWidth: 10
                            Layout.preferredHeight: 44
                        }
                    }
                }

                Item {
                    Layout.preferredHeight: 8
                }
            }
        }
    }
}
