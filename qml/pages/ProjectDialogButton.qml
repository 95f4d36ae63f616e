import QtQuick
import QtQuick.Controls.Basic

// A footer button of the project page's dialogs, 90 x 32 with a 12 px demi-bold label. `kind`:
// "neutral" (Cancel), "accent" (Save, Load), "dangerOutline" (Delete in a list) or "danger"
// (a confirmed Delete).
Button {
    id: root

    property var theme: null
    property string kind: "neutral"

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#238636"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property bool _filled: root.kind === "accent" || root.kind === "danger"

    implicitWidth: 90
    implicitHeight: 32
    padding: 0

    contentItem: Text {
        text: root.text
        color: root._filled ? "white" : root.kind === "dangerOutline" ? root._danger : root._text
        opacity: root.enabled ? 1.0 : 0.7
        font.pixelSize: 12
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: root.theme ? root.theme.radiusSm : 8
        opacity: root.enabled ? 1.0 : 0.6
        color: {
            if (root.kind === "accent")
                return !root.enabled ? root._surface3 : root.down ? root._accentMuted : root._accent
            if (root.kind === "danger")
                return root.down ? Qt.darker(root._danger, 1.05) : root._danger
            return root.down ? root._surface3 : root.hovered ? root._surfaceHover : root._surface2
        }
        border.width: 1
        border.color: root._filled ? Qt.rgba(1, 1, 1, 0.1)
                                   : root.kind === "dangerOutline" && root.enabled ? root._danger
                                                                                   : root._stroke
    }
}
