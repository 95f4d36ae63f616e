import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// The board card: the five board slots (a click asks for a card by `slotClicked`), and one line
// that compares the memory the planned solve needs with the memory that is free.
Card {
    id: root

    property string boardText: ""
    // The application controller, or null: only its memory figures are read.
    property var controller: null

    readonly property alias boardDisplay: board

    signal slotClicked(int index)

    readonly property color _accentColor: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _textColor: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"

    function _figure(name) {
        const c = root.controller
        if (!c)
            return ""
        const v = c[name]
        return v === undefined || v === null ? "" : String(v)
    }

    function _bytes(name) {
        const c = root.controller
        const v = c ? c[name] : 0
        return v === undefined || v === null ? 0 : Number(v)
    }

    // Re-read on the controller's change signals (its figures are plain properties to QML).
    property int _memoryRev: 0
    Connections {
        target: root.controller
        ignoreUnknownSignals: true
        function onSolveRequiredMemoryChanged() { root._memoryRev += 1 }
        function onSystemMemoryChanged() { root._memoryRev += 1 }
    }

    readonly property string memoryText: {
        void root._memoryRev
        const required = root._figure("solveRequiredMemoryText")
        const available = root._figure("systemAvailableMemoryText")
        return qsTr("Solve RAM: %1 required • %2 available")
                .arg(required === "" ? "—" : required)
                .arg(available === "" ? "—" : available)
    }
    readonly property bool memoryWarning: {
        void root._memoryRev
        if (!root.controller)
            return false
        const required = root._bytes("solveRequiredMemoryBytes")
        const available = root._bytes("systemAvailableMemoryBytes")
        return isFinite(required) && isFinite(available) && required > 0 && available > 0
                && required > available
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            spacing: 8
            Icon {
                name: "cards"
                size: 16
                color: root._accentColor
            }
            Label {
                text: qsTr("Board")
                color: root._textColor
                font.pixelSize: 15
                font.bold: true
            }
        }

        BoardDisplay {
            id: board
            objectName: "boardDisplay"
            Layout.alignment: Qt.AlignHCenter
            theme: root.theme
            boardText: root.boardText
            editable: true
            horizontalPadding: 0
            cardScale: 1.25
            onCardClicked: index => root.slotClicked(index)
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(root._stroke.r, root._stroke.g, root._stroke.b, 0.5)
        }

        Label {
            objectName: "memoryLine"
            Layout.fillWidth: true
            // The line takes the card's width and elides; it does not widen the card.
            Layout.preferredWidth: 1
            text: root.memoryText
            color: root.memoryWarning ? root._danger : root._textMuted
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
