import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Lists the stored settings profiles, oldest first. A click selects a row (`selectRequested`), a
// double click selects it and asks to load it; Load and Delete act on the selection.
ProjectModalDialog {
    id: root

    property var profiles: []
    property string selectedId: ""
    property string errorText: ""

    signal selectRequested(string id)
    signal loadRequested()
    signal deleteRequested()

    title: qsTr("Load Settings Profile")
    bodyWidth: 420

    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"

    Label {
        text: qsTr("Choose a saved profile:")
        color: root._textMuted
        font.pixelSize: 12
    }
    Column {
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: root.profiles
            delegate: Rectangle {
                id: row
                required property var modelData
                readonly property string profileId: String(modelData.id)
                readonly property bool selected: row.profileId === root.selectedId
                objectName: "profileRow_" + modelData.name
                width: parent ? parent.width : 0
                height: 30
                radius: root.theme ? root.theme.radiusSm : 8
                color: row.selected ? root._surface3
                                    : rowArea.containsMouse ? root._surfaceHover : root._surface2
                border.width: 1
                border.color: row.selected ? root._strokeFocus : root._stroke

                Text {
                    x: 10
                    width: row.width - 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    color: root._textColor
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.selectRequested(row.profileId)
                    onDoubleClicked: {
                        root.selectRequested(row.profileId)
                        root.loadRequested()
                    }
                }
            }
        }
    }
    Label {
        visible: root.profiles.length === 0
        text: qsTr("No saved profiles yet.")
        color: root._textFaint
        font.pixelSize: 11
    }
    Label {
        objectName: "loadProfileError"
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
            objectName: "deleteProfileButton"
            theme: root.theme
            kind: "dangerOutline"
            text: qsTr("Delete")
            enabled: root.selectedId !== ""
            onClicked: root.deleteRequested()
        },
        ProjectDialogButton {
            objectName: "loadProfileButton"
            theme: root.theme
            kind: "accent"
            text: qsTr("Load")
            enabled: root.selectedId !== ""
            onClicked: root.loadRequested()
        }
    ]
}
