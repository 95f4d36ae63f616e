import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "ResultsTrainer.js" as Trainer
import "../components/PokerWidgets.js" as PW

// The trainer's hand log beside the play table: one entry per finished hand, newest first, with
// its board, the user's hole cards and its EV loss ("Perfect" without a mistake). A click selects
// the hand, whose details show under the table.
Rectangle {
    id: root

    property var session: null
    property var theme: null

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property int _count: root.session ? root.session.playHandLog.count : 0

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTr("Hand Log")
                font.pixelSize: 14
                font.bold: true
                color: root._text
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "handLogCount"
                text: root._count > 0 ? qsTr("%n hands", "", root._count) : ""
                font.pixelSize: 12
                color: root._textMuted
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: root.theme ? root.theme.radiusSm : 8
            color: root.theme ? root.theme.bg0 : "#080B12"
            border.width: 1
            border.color: root.theme ? root.theme.strokeLight : "#21262D"

            ListView {
                id: list
                objectName: "handLogList"
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                spacing: 8
                model: root.session ? root.session.playHandLog : null

                delegate: Rectangle {
                    id: entry
                    required property int index
                    required property string board
                    required property string role
                    required property string oop
                    required property string ip
                    required property bool isMistake
                    required property real evLoss

                    readonly property bool mistake: entry.isMistake
                                                    || (isFinite(entry.evLoss) && entry.evLoss > 0)
                    readonly property bool selected: !!root.session
                                                     && root.session.playSelectedLogIndex === entry.index
                    readonly property color base: entry.mistake
                                                  ? (root.theme ? root.theme.danger : "#F85149")
                                                  : (root.theme ? root.theme.success : "#3FB950")
                    readonly property string hand: entry.role === "IP" ? entry.ip : entry.oop

                    objectName: "handLogEntry" + entry.index
                    width: list.width
                    height: content.implicitHeight + 16
                    radius: root.theme ? root.theme.radiusSm : 8
                    color: Qt.rgba(entry.base.r, entry.base.g, entry.base.b,
                                   entry.selected ? 0.18 : 0.12)
                    border.color: entry.base
                    border.width: entry.selected ? 2 : 1

                    ColumnLayout {
                        id: content
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 8
                        spacing: 8

                        RowLayout {
                            spacing: 10

                            BoardDisplay {
                                theme: root.theme
                                compact: true
                                boardText: entry.board
                            }

                            Text {
                                text: "|"
                                font.bold: true
                                color: root._textMuted
                                Layout.alignment: Qt.AlignVCenter
                            }

                            Row {
                                spacing: 6

                                Repeater {
                                    model: 2

                                    PlayingCard {
                                        required property int index
                                        theme: root.theme
                                        mini: true
                                        hoverable: false
                                        enableHoverScale: false
                                        rank: entry.hand.substr(2 * index, 1)
                                        suit: entry.hand.substr(2 * index + 1, 1)
                                    }
                                }
                            }
                        }

                        Text {
                            objectName: "handLogFooter"
                            Layout.alignment: Qt.AlignRight
                            // The loss as a signed EV: a loss that rounds to nothing has
                            // no minus.
                            text: entry.mistake
                                  ? qsTr("EV %1").arg(PW.signedFixed(-entry.evLoss, 3))
                                  : qsTr("Perfect")
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: entry.mistake ? root._text : root._textMuted
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.session.selectPlayLog(entry.index)
                    }
                }
            }
        }
    }
}
