import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The question asked before unsaved work is lost (a new spot, an opened file, a solve over
// results, closing the window): Save, Discard or Cancel. It closes first and then reports the
// answer by `answered` ("save", "discard" or "cancel"; Escape is a Cancel), so that a file dialog
// that Save opens is not opened under it.
//
// Drawn by the program rather than by Qt's message box: Qt 6.4's box gives its buttons equal
// widths out of the width of their texts taken together, so the longest text is cut whenever
// the texts differ in length (French "Ne pas tenir compte"), and it keeps the widths of the
// language it was first shown in.
ProjectModalDialog {
    id: root

    // A solve is running: going on stops it.
    property bool solveRunning: false

    readonly property string text: qsTr("The current project has changes or results that have "
                                        + "not been saved. Save them first, or discard them?")
    readonly property string informativeText: root.solveRunning
                                              ? qsTr("A solve is running: it stops if you go on.")
                                              : ""

    signal answered(string answer)

    property string _answer: ""

    // Closes the question with `answer`.
    function answer(answer) {
        root._answer = answer
        root.close()
    }

    title: qsTr("Discard Unsaved Work?")
    closePolicy: Popup.CloseOnEscape
    bodyWidth: Math.max(440, cancelButton.implicitWidth + discardButton.implicitWidth
                        + saveButton.implicitWidth + 2 * 10 + 28)

    onOpened: {
        root._answer = ""
        saveButton.forceActiveFocus()
    }
    onClosed: {
        const given = root._answer !== "" ? root._answer : "cancel"
        root._answer = ""
        root.answered(given)
    }

    Label {
        Layout.fillWidth: true
        text: root.text
        color: root._textColor
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "discardQuestionRunningNote"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.informativeText
        color: root.theme ? root.theme.warn : "#F0883E"
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    footerButtons: [
        ProjectDialogButton {
            id: cancelButton
            objectName: "discardQuestionCancel"
            theme: root.theme
            implicitWidth: Math.max(90, contentItem.implicitWidth + 24)
            text: qsTr("Cancel")
            onClicked: root.answer("cancel")
        },
        ProjectDialogButton {
            id: discardButton
            objectName: "discardQuestionDiscard"
            theme: root.theme
            kind: "dangerOutline"
            implicitWidth: Math.max(90, contentItem.implicitWidth + 24)
            text: qsTr("Discard")
            onClicked: root.answer("discard")
        },
        ProjectDialogButton {
            id: saveButton
            objectName: "discardQuestionSave"
            theme: root.theme
            kind: "accent"
            implicitWidth: Math.max(90, contentItem.implicitWidth + 24)
            text: qsTr("Save")
            onClicked: root.answer("save")
        }
    ]
}
