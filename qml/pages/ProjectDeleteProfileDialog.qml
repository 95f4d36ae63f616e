import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Asks before a settings profile is deleted; Delete reports `confirmed`.
ProjectModalDialog {
    id: root

    property string profileName: ""

    signal confirmed()

    title: qsTr("Delete settings profile")
    bodyWidth: 420

    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"

    Label {
        Layout.fillWidth: true
        text: qsTr("Are you sure you want to delete this saved profile?")
        color: root._textColor
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
    Label {
        Layout.fillWidth: true
        visible: root.profileName !== ""
        text: "\u201C" + root.profileName + "\u201D"
        color: root._textMuted
        font.pixelSize: 12
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
    }
    Label {
        text: qsTr("This cannot be undone.")
        color: root._textFaint
        font.pixelSize: 11
    }

    footerButtons: [
        ProjectDialogButton {
            theme: root.theme
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        ProjectDialogButton {
            objectName: "confirmDeleteProfileButton"
            theme: root.theme
            kind: "danger"
            text: qsTr("Delete")
            onClicked: root.confirmed()
        }
    ]
}
