import QtQuick
import QtQuick.Controls.Basic

// Every action that is not the main one: a quiet surface button with a 1-pixel border, and a
// danger variant for destructive actions. Everything else (text, enabled, hovered, down, font,
// clicked, keyboard activation, focus) is the toolkit's Button.
Button {
    id: root

    property var theme: null
    // An icon name of the icon set; preferred over `iconText`.
    property string iconName: ""
    property string iconText: ""
    property bool danger: false

    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property real _radius: root.theme ? root.theme.radiusSm : 8

    readonly property color _contentColor: root.danger ? root._danger : root._text
    readonly property real _contentOpacity: root.enabled ? 1.0 : 0.5
    // Background and border, first matching state wins; the same whether enabled or not.
    readonly property color _fill: root.down ? root._surface3
                                             : root.hovered ? root._surfaceHover : root._surface
    readonly property color _border: root.danger ? root._danger
                                                 : root.hovered ? root._strokeFocus : root._stroke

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
        color: root._fill
        border.width: 1
        border.color: root._border
        Behavior on color {
            ColorAnimation {
                duration: 100
            }
        }
        Behavior on border.color {
            ColorAnimation {
                duration: 100
            }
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

            Icon {
                objectName: "buttonIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                name: root.iconName
                size: 16
                color: root._contentColor
                iconOpacity: root._contentOpacity
            }

            Text {
                objectName: "buttonGlyph"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconText !== "" && root.iconName === ""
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
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }
        }
    }
}
