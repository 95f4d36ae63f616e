import QtQuick
import QtQuick.Controls.Basic

// The large title at the top of a page, with an optional pill-shaped badge beside it and an
// optional wrapped subtitle under it. Its implicit width is 0: the page always gives the width.
Item {
    id: root

    property var theme: null
    property string title: ""
    property string subtitle: ""
    property string badge: ""
    property color badgeColor: root.theme ? root.theme.accent : "#3FB950"
    // A short line beside the badge (why a page is not ready), cut at the header's width; its
    // whole text is the tooltip.
    property string badgeNote: ""

    readonly property real _radiusFull: root.theme ? root.theme.radiusFull : 9999
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"

    implicitWidth: 0
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 4

        Row {
            id: headingRow
            spacing: 12

            Text {
                id: titleText
                objectName: "sectionTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                color: root._text
                font.pixelSize: 20
                font.bold: true
            }

            Rectangle {
                id: pill
                objectName: "sectionBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.badge !== ""
                height: 22
                width: badgeText.implicitWidth + 14
                radius: root._radiusFull
                color: Qt.rgba(root.badgeColor.r, root.badgeColor.g, root.badgeColor.b, 0.15)
                border.width: 1
                border.color: root.badgeColor

                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.badge
                    color: root.badgeColor
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                }
            }

            Text {
                id: noteText
                objectName: "sectionBadgeNote"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.badgeNote !== ""
                width: Math.max(0, column.width - titleText.width - pill.width
                                - 2 * headingRow.spacing)
                text: root.badgeNote
                color: root.badgeColor
                font.pixelSize: 12
                elide: Text.ElideRight

                HoverHandler {
                    id: noteHover
                }
                ToolTip.visible: noteHover.hovered && noteText.truncated
                ToolTip.text: root.badgeNote
            }
        }

        Text {
            id: subtitleText
            objectName: "sectionSubtitle"
            visible: root.subtitle !== ""
            width: column.width
            text: root.subtitle
            color: root._textMuted
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            lineHeight: 1.4
        }
    }
}
