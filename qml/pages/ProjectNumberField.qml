import QtQuick
import QtQuick.Controls.Basic
import "ProjectSetup.js" as Setup

// A one-line number field of the project page. It shows `value` and reports an accepted entry by
// `valueEdited`; the owner assigns its project field, which flows back in through `value`.
//
// Only digits (and one "." with at most `decimals` digits after it) can be typed, whatever the
// locale. Text is taken only when its number lies in [minValue, maxValue]: on Return or Enter,
// and when the focus leaves. A taken text is clamped to [minValue, maxValue] (`fallback` when it
// holds no number) and rewritten from the new value.
//
// With `reportsRefusal`, a number that is not taken never stays in the field as if it were used:
// the field shows the value in use again and `problem` says what was refused, until the next
// edit; while a number out of range is being typed, `problem` gives the range.
TextField {
    id: root

    property var theme: null
    property real value: 0
    property bool wholeNumber: true
    property int decimals: 0
    property real minValue: 0
    property real maxValue: 100
    property real fallback: 0
    // Text that was not taken gives way to the current value when the focus leaves.
    property bool restoreOnFocusLoss: true
    // Every acceptable text typed while focused is reported at once (not only when editing ends),
    // and each focus-in starts from the current value.
    property bool liveUpdate: false
    property bool reportsRefusal: false

    // The last text that was refused, shown in `problem`; "" after the next edit or value.
    property string refusedText: ""
    readonly property string problem: {
        if (!root.reportsRefusal)
            return ""
        const range = qsTr("enter a number from %1 to %2")
                .arg(Setup.formatNumber(root.minValue, root.wholeNumber))
                .arg(Setup.formatNumber(root.maxValue, root.wholeNumber))
        if (root.refusedText !== "")
            return qsTr("%1 was not taken: %2").arg(root.refusedText).arg(range)
        if (root.activeFocus && root.text !== "" && !root.acceptableText)
            return range
        return ""
    }

    signal valueEdited(real newValue)

    readonly property bool acceptableText: root.accepts(root.text)

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    // Read directly rather than through `acceptableText`, whose binding may not have caught up
    // with the text inside a text-change handler.
    function accepts(text) {
        return Setup.acceptsText(text, root.wholeNumber, root.decimals, root.minValue,
                                 root.maxValue)
    }

    function formatted() {
        return Setup.formatNumber(root.value, root.wholeNumber)
    }

    // Takes the current text when acceptable; answers whether it did. A refused number gives way
    // to the value in use when the field reports refusals.
    function commit() {
        if (!root.accepts(root.text)) {
            if (root.reportsRefusal && root.text !== "") {
                root.refusedText = root.text
                root.text = root.formatted()
            }
            return false
        }
        const n = Setup.readNumber(root.text, root.wholeNumber)
        const taken = isFinite(n) ? Setup.clamp(n, root.minValue, root.maxValue) : root.fallback
        root.valueEdited(root.wholeNumber ? Math.round(taken) : taken)
        root.text = root.formatted()
        return true
    }

    text: Setup.formatNumber(root.value, root.wholeNumber)
    inputMethodHints: root.wholeNumber ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator {
        regularExpression: Setup.typingPattern(Setup.intDigitsOf(root.maxValue),
                                               root.wholeNumber ? 0 : root.decimals)
    }
    selectByMouse: true
    color: root.enabled ? root._text : root._textFaint
    placeholderTextColor: root._textFaint
    selectionColor: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.35)
    selectedTextColor: root._text
    font.pixelSize: 13

    background: Rectangle {
        implicitHeight: 32
        radius: root._radiusSm
        color: root.enabled ? root._surface2
                            : Qt.rgba(root._surface3.r, root._surface3.g, root._surface3.b, 0.75)
        border.width: root.activeFocus ? 2 : 1
        border.color: !root.enabled ? root._strokeLight
                                    : root.problem !== "" ? root._danger
                                    : root.activeFocus ? root._strokeFocus : root._stroke
    }

    onTextEdited: root.refusedText = ""
    onValueChanged: {
        root.refusedText = ""
        // A live field keeps what is being typed; it shows the value again once unfocused.
        if (!(root.liveUpdate && root.activeFocus))
            root.text = root.formatted()
    }
    onAccepted: root.commit()
    onTextChanged: {
        if (root.liveUpdate && root.activeFocus && root.accepts(root.text)) {
            const n = Setup.readNumber(root.text, root.wholeNumber)
            if (isFinite(n))
                root.valueEdited(n)
        }
    }
    onActiveFocusChanged: {
        if (root.activeFocus) {
            if (root.liveUpdate)
                root.text = root.formatted()
            return
        }
        if (!root.commit() && root.restoreOnFocusLoss)
            root.text = root.formatted()
    }
}
