import QtQuick
import QtQuick.Controls.Basic

// The themed drop-down box of the solve and settings pages: a field with a "▼" indicator and a
// list that opens just below it. `model` is a list of keys (or of entries, with `textRole` naming
// the text of the field); `labelFor(key)` turns a key into the text of its row.
ComboBox {
    id: root

    property var theme: null
    property var labelFor: function (key) {
        return String(key)
    }
    // The open list grows up to this height, then scrolls.
    property int popupMaxHeight: 240

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _bg0: root.theme ? root.theme.bg0 : "#080B12"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property real _radius: root.theme ? root.theme.radiusSm : 8

    implicitHeight: 34
    opacity: root.enabled ? 1.0 : 0.6

    background: Rectangle {
        color: root._surface2
        border.width: 1
        border.color: root._stroke
        radius: root._radius
    }

    contentItem: Text {
        leftPadding: 10
        rightPadding: 26
        text: root.displayText
        color: root._text
        font.pixelSize: 13
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Item {
        x: root.width - width - 6
        width: 22
        height: root.height

        Text {
            anchors.centerIn: parent
            text: qsTr("▼")
            color: root._textMuted
            font.pixelSize: 10
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property var modelData
        required property int index
        width: root.width
        text: root.labelFor(entry.modelData)
        highlighted: root.highlightedIndex === entry.index
        contentItem: Text {
            text: entry.text
            color: root._text
            font.pixelSize: 13
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? root._surfaceHover : root._surface2
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        implicitHeight: Math.min(root.popupMaxHeight, contentItem.implicitHeight)
        padding: 0
        clip: true

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: root._bg0
            border.width: 1
            border.color: root._stroke
            radius: root._radius
        }
    }
}
