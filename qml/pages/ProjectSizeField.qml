import QtQuick
import QtQuick.Controls.Basic
import "../components/PokerWidgets.js" as PW

// A bet- or raise-size list field of the sizing cards. It shows `value` and, whenever editing
// finishes (Return, Enter or the focus leaving), reports its whole text as typed by `sizeTextEdited`
// (blanks and all, also when empty or unchanged); the grammar is left to the solve.
TextField {
    id: root

    property var theme: null
    property string value: ""

    signal sizeTextEdited(string newText)

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    text: root.value
    selectByMouse: true
    color: root._text
    placeholderTextColor: root._textFaint
    selectionColor: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.35)
    selectedTextColor: root._text
    font.family: PW.fontFamily(root.theme ? root.theme.fontMono : "monospace")
    font.pixelSize: 12
    leftPadding: 8
    rightPadding: 8

    background: Rectangle {
        implicitHeight: 32
        radius: root._radiusSm
        color: root._surface2
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? root._strokeFocus : root._stroke
    }

    onValueChanged: root.text = root.value
    onEditingFinished: root.sizeTextEdited(root.text)
    // A narrow field shows the start of its list when it is not being edited.
    onActiveFocusChanged: {
        if (!root.activeFocus)
            root.cursorPosition = 0
    }
}
