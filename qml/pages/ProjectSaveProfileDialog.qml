import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Asks for the name of a new settings profile. Save (or Return in the name field, even while Save
// is disabled) reports the typed name by `saveRequested`; the owner saves or sets `errorText`.
ProjectModalDialog {
    id: root

    property string errorText: ""
    readonly property alias nameText: nameField.text

    signal saveRequested(string name)

    function clearName() {
        nameField.text = ""
    }

    title: qsTr("Save Settings Profile")
    bodyWidth: 380
    onOpened: nameField.forceActiveFocus()

    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"

    Label {
        text: qsTr("Profile name:")
        color: root._textMuted
        font.pixelSize: 12
    }
    TextField {
        id: nameField
        objectName: "profileNameField"
        Layout.fillWidth: true
        placeholderText: qsTr("e.g., 100bb rake-free (fast)")
        selectByMouse: true
        color: root._textColor
        placeholderTextColor: root._textFaint
        selectionColor: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.35)
        selectedTextColor: root._textColor
        font.pixelSize: 12
        background: Rectangle {
            implicitHeight: 32
            radius: root.theme ? root.theme.radiusSm : 8
            color: root._surface2
            border.width: nameField.activeFocus ? 2 : 1
            border.color: nameField.activeFocus ? root._strokeFocus : root._stroke
        }
        Keys.onReturnPressed: root.saveRequested(nameField.text)
        Keys.onEnterPressed: root.saveRequested(nameField.text)
    }
    Label {
        objectName: "saveProfileError"
        Layout.fillWidth: true
        visible: root.errorText !== ""
        text: root.errorText
        color: root._danger
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }

    footerButtons: [
        ProjectDialogButton {
            theme: root.theme
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        ProjectDialogButton {
            objectName: "saveProfileButton"
            theme: root.theme
            kind: "accent"
            text: qsTr("Save")
            enabled: nameField.text.trim() !== ""
            onClicked: root.saveRequested(nameField.text)
        }
    ]
}
