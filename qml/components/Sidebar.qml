import QtQuick
import QtQuick.Layouts

// A vertical navigation panel, 240 pixels wide: the brand at the top, one entry per page (0 Home,
// 1 Setup, 2 Solve, 3 Results, 4 Settings) and a version line at the bottom. A click on an entry
// is reported by `navigate` with its index; the panel never changes `currentIndex` itself.
Rectangle {
    id: root

    property var theme: null
    property int currentIndex: 0

    signal navigate(int index)

    // Colours and radius, with the dark theme's values while no theme is set.
    readonly property color _bg1: root.theme ? root.theme.bg1 : "#0D1117"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property int _radiusSm: root.theme ? root.theme.radiusSm : 8
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"

    readonly property var _entries: [
        { "title": qsTr("Home"), "icon": "home", "subtitle": qsTr("Overview & quick actions") },
        { "title": qsTr("Setup"), "icon": "clipboard", "subtitle": qsTr("Board, ranges, tree") },
        { "title": qsTr("Solve"), "icon": "bolt", "subtitle": qsTr("Run solver") },
        { "title": qsTr("Results"), "icon": "chart", "subtitle": qsTr("Browse strategies") },
        { "title": qsTr("Settings"), "icon": "gear", "subtitle": qsTr("Preferences") }
    ]

    implicitWidth: 240
    width: 240
    color: root._bg1

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: root._stroke
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: root._radiusSm
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root._accent }
                    GradientStop { position: 1.0; color: root._accentMuted }
                }

                Text {
                    anchors.centerIn: parent
                    text: "♠"
                    font.pixelSize: 22
                    color: "white"
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    text: "Gravitane"
                    font.pixelSize: 18
                    font.bold: true
                    font.letterSpacing: -0.5
                    color: root._text
                }

                Text {
                    text: qsTr("Poker Solver")
                    font.pixelSize: 11
                    color: root._textMuted
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root._stroke
            opacity: 0.5
        }

        ListView {
            id: entryList
            objectName: "entryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            model: root._entries

            delegate: Item {
                id: entry
                required property var modelData
                required property int index
                readonly property bool selected: entry.index === root.currentIndex
                readonly property bool hovered: entryMouse.containsMouse

                objectName: "entry" + entry.index
                width: ListView.view.width
                height: 52

                Rectangle {
                    anchors.fill: parent
                    radius: root._radiusSm
                    border.width: 1
                    border.color: entry.selected ? root._stroke : "transparent"
                    color: entry.selected ? root._surface
                                          : (entry.hovered ? root._surfaceHover : "transparent")

                    Behavior on color {
                        ColorAnimation {
                            duration: 150
                        }
                    }
                }

                Rectangle {
                    objectName: "selectionBar"
                    visible: entry.selected
                    x: 4
                    y: 4
                    width: 3
                    height: parent.height - 8
                    radius: 2
                    color: root._accent
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 12

                    Icon {
                        name: entry.modelData.icon
                        size: 18
                        color: entry.selected ? root._text : root._textMuted
                        iconOpacity: entry.selected ? 1.0 : 0.85
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: entry.modelData.title
                            font.pixelSize: 14
                            font.weight: entry.selected ? Font.DemiBold : Font.Normal
                            color: entry.selected ? root._text : root._textMuted
                            elide: Text.ElideRight
                        }

                        Text {
                            objectName: "subtitle"
                            Layout.fillWidth: true
                            visible: entry.selected
                            text: entry.modelData.subtitle
                            font.pixelSize: 11
                            color: root._textFaint
                            elide: Text.ElideRight
                        }
                    }
                }

                MouseArea {
                    id: entryMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.navigate(entry.index)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root._stroke
            opacity: 0.5
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Rectangle {
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: root._success
            }

            Text {
                text: "v0.1.0 dev"
                font.pixelSize: 11
                color: root._textFaint
            }
        }
    }
}
