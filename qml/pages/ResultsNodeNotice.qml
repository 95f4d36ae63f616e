import QtQuick

// The framed line a panel of the strategy view shows in place of its numbers when the current
// node has none to show (the page's `currentNodeNotice`: a node no hand reaches, or one whose
// answers the project does not hold).
Rectangle {
    id: root

    property var theme: null
    property alias text: label.text

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 16
    radius: root.theme ? root.theme.radiusSm : 8
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root.theme ? root.theme.stroke : "#30363D"

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.max(0, root.width - 24)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root.theme ? root.theme.textMuted : "#8B949E"
    }
}
