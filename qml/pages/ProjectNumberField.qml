import QtQuick
import QtQuick.Controls.Basic
import "ProjectSetup.js" as Setup

// A one-line number field. It shows `value` and reports an accepted entry by `valueEdited`; the
// owner assigns its field, which flows back in through `value`.
//
// Anything can be typed: "," and "." both stand for the decimal point, whatever the language, and
// the field shows numbers with "." (ProjectSetup.js). Text is taken only when it is a number of
// the field's kind (a whole number, or at most `decimals` decimals) in [minValue, maxValue]: on
// Return or Enter, and when the focus leaves. A taken text is rewritten from the new value. Text
// that is not taken is never cut down to what would be: nothing of it is used.
//
// With `reportsRefusal`, a text that is not taken never stays in the field as if it were used:
// the field shows the value in use again and `problem` says what was refused and why, until the
// next edit; while such a text is being typed, `problem` gives the reason. The owner shows
// `problem` under the field.
TextField {
    id: root

    property var theme: null
    property real value: 0
    property bool wholeNumber: true
    property int decimals: 0
    property real minValue: 0
    property real maxValue: 100
    // Text that was not taken gives way to the current value when the focus leaves.
    property bool restoreOnFocusLoss: true
    // Every acceptable text typed while focused is reported at once (not only when editing ends),
    // and each focus-in starts from the current value. A text that is not taken when editing
    // ends gives back the value that was in use when the edit began (at focus-in, or at the last
    // Return).
    property bool liveUpdate: false
    property bool reportsRefusal: false

    // The last text that was refused, shown in `problem`; "" after the next edit or value.
    property string refusedText: ""
    // The value in use when the current edit began.
    property real _valueAtEditStart: 0
    readonly property string problem: {
        if (!root.reportsRefusal)
            return ""
        if (root.refusedText !== "")
            return qsTr("%1 was not taken: %2").arg(root.refusedText)
                .arg(root.reasonFor(root.refusedText))
        if (root.activeFocus && !root.acceptableText)
            return root.reasonFor(root.text)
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

    function _read(text) {
        return Setup.readTyped(text, root.wholeNumber, root.wholeNumber ? 0 : root.decimals,
                               root.minValue, root.maxValue)
    }

    // Read directly rather than through `acceptableText`, whose binding may not have caught up
    // with the text inside a text-change handler.
    function accepts(text) {
        return root._read(text).kind === "number"
    }

    // Why `text` is not taken, in the user's language; "" when it is (or is empty).
    function reasonFor(text) {
        const read = root._read(text)
        const low = Setup.formatNumber(root.minValue, root.wholeNumber, root.decimals)
        const high = Setup.formatNumber(root.maxValue, root.wholeNumber, root.decimals)
        switch (read.kind) {
        case "sign":
            return qsTr("a minus sign is not allowed here; enter a number from %1 to %2")
                .arg(low).arg(high)
        case "character":
            //: %1 is the character typed, such as a letter.
            return qsTr("'%1' is not part of a number; enter a number from %2 to %3")
                .arg(read.character).arg(low).arg(high)
        case "separators":
            return qsTr("a number has at most one decimal point; enter a number from %1 to %2")
                .arg(low).arg(high)
        case "whole":
            return qsTr("enter a whole number from %1 to %2").arg(low).arg(high)
        case "decimals":
            return qsTr("enter a number from %1 to %2 with at most %n decimals", "",
                        root.decimals).arg(low).arg(high)
        case "range":
            return qsTr("enter a number from %1 to %2").arg(low).arg(high)
        }
        return ""
    }

    function formatted() {
        return Setup.formatNumber(root.value, root.wholeNumber, root.decimals)
    }

    // Takes the current text when acceptable; answers whether it did. A text that is not taken
    // gives way to the value in use when the field reports refusals. The text the field shows for
    // the value in use is taken as that value, unchanged (it may be rounded for showing).
    function commit() {
        if (root.text === root.formatted()) {
            root._valueAtEditStart = root.value
            return true
        }
        const read = root._read(root.text)
        if (read.kind !== "number") {
            const refused = root.text.trim()
            if (root.liveUpdate && root.value !== root._valueAtEditStart)
                root.valueEdited(root._valueAtEditStart)
            if (root.reportsRefusal && read.kind !== "empty") {
                root.text = root.formatted()
                root.refusedText = refused
            }
            return false
        }
        root.valueEdited(root.wholeNumber ? Math.round(read.value) : read.value)
        root.text = root.formatted()
        root._valueAtEditStart = root.value
        return true
    }

    text: root.formatted()
    inputMethodHints: root.wholeNumber ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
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
        if (root.liveUpdate && root.activeFocus) {
            const read = root._read(root.text)
            if (read.kind === "number" && read.value !== root.value)
                root.valueEdited(read.value)
        }
    }
    onActiveFocusChanged: {
        if (root.activeFocus) {
            root._valueAtEditStart = root.value
            if (root.liveUpdate)
                root.text = root.formatted()
            return
        }
        if (!root.commit() && root.restoreOnFocusLoss)
            root.text = root.formatted()
    }
}
