import QtQuick
import QtQuick.Layouts
import Tarvena

// The start page's Quick Actions card: one tile per way of starting a spot. A click reports the
// tile's action key ("project", "solve" or "import"); the page decides what follows.
Card {
    id: root

    signal actionTriggered(string action)

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    implicitWidth: 320

    ColumnLayout {
        width: parent.width
        spacing: 16

        RowLayout {
            spacing: 8

            Icon {
                name: "bolt"
                size: 18
                color: root._accent
            }

            Text {
                text: qsTr("Quick Actions")
                color: root._text
                font.pixelSize: 16
                font.bold: true
            }
        }

        Repeater {
            model: [
                { "iconName": "target", "title": QT_TR_NOOP("New Solve"),
                  "desc": QT_TR_NOOP("Configure board, ranges, tree"), "action": "project" },
                { "iconName": "bolt", "title": QT_TR_NOOP("Quick Solve"),
                  "desc": QT_TR_NOOP("Use default settings"), "action": "solve" },
                { "iconName": "chart", "title": QT_TR_NOOP("Import Range"),
                  "desc": QT_TR_NOOP("Load from file"), "action": "import" }
            ]

            delegate: Rectangle {
                id: tile
                required property var modelData

                objectName: "quickAction_" + tile.modelData.action
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                radius: root._radiusSm
                color: tileArea.containsMouse ? root._surfaceHover : root._surface2
                border.width: 1
                border.color: root._stroke

                Behavior on color {
                    ColorAnimation {
                        duration: 150
                    }
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12

                    Icon {
                        name: tile.modelData.iconName
                        size: 20
                        color: root._text
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: qsTr(tile.modelData.title)
                            color: root._text
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }

                        Text {
                            Layout.fillWidth: true
                            text: qsTr(tile.modelData.desc)
                            color: root._textMuted
                            font.pixelSize: 11
                            elide: Text.ElideRight
                        }
                    }

                    Text {
                        text: qsTr("→")
                        color: root._textFaint
                        font.pixelSize: 16
                    }
                }

                MouseArea {
                    id: tileArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.actionTriggered(tile.modelData.action)
                }
            }
        }
    }
}
