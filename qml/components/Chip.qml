import QtQuick
import QtQuick.Layouts

// A pill-shaped tag 28 pixels high: an optional glyph, a label elided at the right, and an
// optional remove button. It never changes itself when its signals fire; the owner does.
// A chip that is both clickable and removable behaves as removable only.
Rectangle {
    id: root

    property var theme: null
    property string text: ""
    property color tint: root.theme ? root.theme.surface2 : "#21262D"
    property color stroke: root.theme ? root.theme.stroke : "#30363D"
    property color textColor: root.theme ? root.theme.text : "#F0F6FC"
    property string iconText: ""
    property bool removable: false
    property bool clickable: false

    signal clicked
    signal removeClicked

    readonly property real _radiusFull: root.theme ? root.theme.radiusFull : 9999
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property bool _hoveredNow: bodyArea.enabled && root.clickable && bodyArea.containsMouse

    implicitWidth: contentRow.implicitWidth + 16
    implicitHeight: 28
    height: 28
    radius: root._radiusFull
    color: root._hoveredNow ? Qt.lighter(root.tint, 1.1) : root.tint
    border.width: 1
    border.color: root.stroke
    clip: true

    scale: root._hoveredNow ? 1.05 : 1.0
    Behavior on color {
        ColorAnimation {
            duration: 100
        }
    }
    Behavior on scale {
        NumberAnimation {
            duration: 80
        }
    }

    RowLayout {
        id: contentRow
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Text {
            objectName: "chipGlyph"
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
            visible: root.iconText !== ""
            text: root.iconText
            color: root.textColor
            font.pixelSize: 12
        }

        Text {
            objectName: "chipLabel"
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
            text: root.text
            color: root.textColor
            font.pixelSize: 12
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Rectangle {
            id: removeButton
            objectName: "chipRemoveButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 16
            Layout.minimumWidth: 16
            Layout.preferredHeight: 16
            visible: root.removable
            radius: 8
            color: removeArea.containsMouse ? root._danger : "transparent"

            Text {
                anchors.centerIn: parent
                text: qsTr("×")
                color: removeArea.containsMouse ? "white" : root._textMuted
                font.pixelSize: 12
                font.bold: true
            }

            MouseArea {
                id: removeArea
                objectName: "chipRemoveArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.removeClicked()
            }
        }
    }

    // Lies over the whole chip. While disabled (not clickable, or removable) it lets every
    // pointer event through to the remove button or to whatever is beneath the chip.
    MouseArea {
        id: bodyArea
        objectName: "chipBodyArea"
        anchors.fill: parent
        enabled: root.clickable && !root.removable
        hoverEnabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (root.clickable)
                root.clicked()
        }
    }
}
