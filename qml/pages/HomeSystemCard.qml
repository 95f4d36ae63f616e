import QtQuick
import QtQuick.Layouts
import Tarvena

// The start page's system card: the engine's name, the processor threads and the physical
// memory (total and free) as the controller reports them; a dash for anything it cannot tell.
Card {
    id: root

    // The application controller, or null.
    property var controller: null

    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"

    readonly property string threadsText: {
        const n = root.controller ? Number(root.controller.systemThreadCount) : 0
        return isFinite(n) && n > 0 ? qsTr("%n available", "threads", Math.round(n)) : "\u2014"
    }
    readonly property string memoryText: qsTr("%1 (%2 free)")
        .arg(root._textOrDash(root.controller ? root.controller.systemMemoryText : ""))
        .arg(root._textOrDash(root.controller ? root.controller.systemAvailableMemoryText : ""))

    function _textOrDash(value) {
        const text = value === undefined || value === null ? "" : String(value)
        return text === "" ? "\u2014" : text
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            spacing: 8

            Icon {
                name: "monitor"
                size: 18
                color: root._accent
            }

            Text {
                text: qsTr("System")
                color: root._text
                font.pixelSize: 16
                font.bold: true
            }
        }

        GridLayout {
            columns: 2
            columnSpacing: 12
            rowSpacing: 8

            Text {
                text: qsTr("Engine")
                color: root._textMuted
                font.pixelSize: 12
            }
            Text {
                objectName: "engineValue"
                text: qsTr("Gravitane Core")
                color: root._text
                font.pixelSize: 12
            }

            Text {
                text: qsTr("Threads")
                color: root._textMuted
                font.pixelSize: 12
            }
            Text {
                objectName: "threadsValue"
                text: root.threadsText
                color: root._text
                font.pixelSize: 12
            }

            Text {
                text: qsTr("Memory")
                color: root._textMuted
                font.pixelSize: 12
            }
            Text {
                objectName: "memoryValue"
                text: root.memoryText
                color: root._text
                font.pixelSize: 12
            }
        }
    }
}
