import QtQuick
import QtQuick.Layouts

// A small framed card showing one statistic: an upper-case caption with an accent dot and an
// optional trend arrow, then the value with an optional unit. Callers format `value` themselves.
Rectangle {
    id: root

    property var theme: null
    property string label: ""
    property string value: ""
    property string unit: ""
    // "up", "down" or empty.
    property string trend: ""
    property color accentColor: root.theme ? root.theme.accent : "#3FB950"
    property bool compact: false

    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"

    // At least 120 (compact) or 160 wide, wider when the caption or the value needs it.
    implicitWidth: Math.max(root.compact ? 120 : 160,
                            captionRow.implicitWidth + 2 * content.anchors.margins,
                            valueRow.implicitWidth + 2 * content.anchors.margins)
    implicitHeight: root.compact ? 64 : 80
    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface : "#1C2128"
    border.width: 1
    border.color: root._stroke

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: root.compact ? 10 : 14
        spacing: root.compact ? 4 : 8

        RowLayout {
            id: captionRow
            Layout.fillWidth: true
            spacing: 4

            Rectangle {
                objectName: "statAccentDot"
                visible: !root.compact
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 6
                Layout.preferredHeight: 6
                radius: 3
                color: root.accentColor
            }

            Text {
                objectName: "statCaption"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: root.label.toUpperCase()
                color: root._textMuted
                font.pixelSize: root.compact ? 10 : 11
                font.weight: Font.Normal
                font.letterSpacing: 0.5
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            // Any other non-empty value keeps its (empty, transparent) slot in the row.
            Text {
                objectName: "statTrend"
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: implicitWidth
                visible: root.trend !== ""
                text: root.trend === "up" ? "↑" : root.trend === "down" ? "↓" : ""
                color: root.trend === "up" ? root._success
                                           : root.trend === "down" ? root._danger : "transparent"
                font.pixelSize: 12
            }
        }

        RowLayout {
            id: valueRow
            Layout.fillWidth: true
            spacing: 4

            Text {
                objectName: "statValue"
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: implicitWidth
                text: root.value
                color: root._text
                font.pixelSize: root.compact ? 18 : 24
                font.bold: true
            }

            Text {
                objectName: "statUnit"
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: root.compact ? 1 : 2
                visible: root.unit !== ""
                text: root.unit
                color: root._textMuted
                font.pixelSize: root.compact ? 12 : 14
                font.weight: Font.Normal
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
