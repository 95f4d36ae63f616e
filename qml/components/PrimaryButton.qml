import QtQuick
import QtQuick.Controls.Basic

// The main action of a card or page: an accent gradient, an optional icon or glyph in front of
// the label, and a loading spinner that takes their place. Everything else (text, enabled,
// hovered, down, font, clicked, keyboard activation, focus) is the toolkit's Button.
Button {
    id: root

    property var theme: null
    property bool loading: false
    // An icon name of the icon set; preferred over `iconText`.
    property string iconName: ""
    property string iconText: ""
    readonly property color _contentColor: root.enabled ? "white" : root._text

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property real _radius: root.theme ? root.theme.radiusSm : 8
    readonly property real _contentOpacity: root.enabled ? 1.0 : 0.85

    // Gradient stops; the first matching state wins: disabled, pressed, hovered, at rest.
    readonly property color _topStop: !root.enabled ? root._surface3
                                                    : root.down ? Qt.darker(root._accent, 1.1)
                                                                : root.hovered ? Qt.lighter(root._accent, 1.1)
                                                                               : root._accent
    readonly property color _bottomStop: !root.enabled ? root._surface2
                                                       : root.down ? Qt.darker(root._accentMuted, 1.1)
                                                                   : root._accentMuted

    font.pixelSize: 14
    font.weight: Font.DemiBold

    scale: root.hovered && root.enabled ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation {
            duration: 100
            easing.type: Easing.OutCubic
        }
    }

    background: Rectangle {
        implicitHeight: 40
        radius: root._radius
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: root._topStop
            }
            GradientStop {
                position: 1.0
                color: root._bottomStop
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
    }

    // The row keeps its natural width and stays centred even when the button is narrower;
    // hidden slots take neither width nor spacing.
    contentItem: Item {
        implicitWidth: contentRow.implicitWidth
        implicitHeight: contentRow.implicitHeight

        Row {
            id: contentRow
            objectName: "buttonContentRow"
            anchors.centerIn: parent
            spacing: 8

            Item {
                id: spinner
                objectName: "buttonSpinner"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: root.loading

                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    radius: 7
                    color: "transparent"
                    border.width: 2
                    border.color: root._contentColor
                    opacity: 0.3
                }

                // The ring without its quarter from nine to twelve o'clock.
                Canvas {
                    id: spinnerArc
                    anchors.fill: parent
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.clearRect(0, 0, width, height)
                        ctx.lineWidth = 2
                        ctx.strokeStyle = root._contentColor
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, 6, -Math.PI / 2, Math.PI, false)
                        ctx.stroke()
                    }

                    Connections {
                        target: root
                        function on_ContentColorChanged() {
                            spinnerArc.requestPaint()
                        }
                    }
                }

                RotationAnimator {
                    objectName: "buttonSpinnerAnimator"
                    target: spinner
                    from: 0
                    to: 360
                    duration: 1000
                    easing.type: Easing.Linear
                    loops: Animation.Infinite
                    running: root.loading
                }
            }

            Icon {
                objectName: "buttonIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== "" && !root.loading
                name: root.iconName
                size: 16
                color: root._contentColor
                iconOpacity: root._contentOpacity
            }

            Text {
                objectName: "buttonGlyph"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconText !== "" && root.iconName === "" && !root.loading
                text: root.iconText
                color: root._contentColor
                opacity: root._contentOpacity
                font.pixelSize: 14
                font.weight: Font.Normal
            }

            Text {
                objectName: "buttonLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root._contentColor
                opacity: root._contentOpacity
                elide: Text.ElideNone
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
    }
}
