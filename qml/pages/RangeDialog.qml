import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The frame of the range library's dialogs: modal, a title, a column of content (by default a
// label, a name field and an error line), and a footer with "Cancel" and one confirm button.
// Return in the name field acts as the confirm button while that is enabled. The owner runs its
// commit on confirmClicked and closes the dialog when the commit succeeds.
Dialog {
    id: root

    property var theme: null
    property real bodyWidth: 360
    property bool showNameField: true
    property string labelText: ""
    property string placeholder: ""
    property string errorText: ""
    property bool errorShown: root.errorText !== ""
    property string confirmText: ""
    // "accent" (save, add), "import" or "danger" (delete).
    property string confirmKind: "accent"
    property real confirmWidth: 90
    property bool cancelAtLeft: false
    property bool confirmEnabled: true
    readonly property alias nameField: field
    readonly property alias confirmButton: confirm
    // Content shown below the name field and the error line.
    default property alias extraContent: column.data

    signal confirmClicked

    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _accentMuted: root.theme ? root.theme.accentMuted : "#277332"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    modal: true
    focus: true
    // Each opening decides afresh whether the name field takes the focus.
    onClosed: field.focus = false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Controls.Overlay.overlay
    padding: 0

    background: Rectangle {
        radius: root._radiusSm
        color: root._surface
        border.width: 1
        border.color: root._stroke
    }

    header: Label {
        text: root.title
        color: root._text
        font.pixelSize: 14
        font.bold: true
        leftPadding: 14
        rightPadding: 14
        topPadding: 14
        elide: Text.ElideRight
    }

    contentItem: Item {
        implicitWidth: root.bodyWidth
        implicitHeight: column.implicitHeight + 28

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Text {
                Layout.fillWidth: true
                visible: root.showNameField
                text: root.labelText
                color: root._textMuted
                font.pixelSize: 12
            }

            TextField {
                id: field
                objectName: "nameField"
                Layout.fillWidth: true
                visible: root.showNameField
                placeholderText: root.placeholder
                color: root._text
                placeholderTextColor: root._textFaint
                selectionColor: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.35)
                selectedTextColor: root._text
                onAccepted: {
                    if (root.confirmEnabled)
                        root.confirmClicked()
                }

                background: Rectangle {
                    radius: root._radiusSm
                    color: root._surface2
                    border.width: field.activeFocus ? 2 : 1
                    border.color: field.activeFocus ? root._strokeFocus : root._stroke
                }
            }

            Text {
                objectName: "errorLine"
                Layout.fillWidth: true
                visible: root.errorShown
                text: root.errorText
                color: root._danger
                font.pixelSize: 11
                wrapMode: Text.Wrap
            }
        }
    }

    footer: Item {
        implicitHeight: footerRow.implicitHeight + 28

        RowLayout {
            id: footerRow
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Item {
                Layout.fillWidth: true
                visible: !root.cancelAtLeft
            }

            DialogButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                kind: "cancel"
                onClicked: root.close()
            }

            Item {
                Layout.fillWidth: true
                visible: root.cancelAtLeft
            }

            DialogButton {
                id: confirm
                objectName: "confirmButton"
                Layout.preferredWidth: root.confirmWidth
                text: root.confirmText
                kind: root.confirmKind
                enabled: root.confirmEnabled
                onClicked: root.confirmClicked()
            }
        }
    }

    component DialogButton: Button {
        id: button

        property string kind: "cancel"

        readonly property color _fill: {
            if (button.kind === "cancel")
                return button.down ? root._surface3 : button.hovered ? root._surfaceHover
                                                                     : root._surface2
            if (button.kind === "danger")
                return button.down ? Qt.darker(root._danger, 1.05) : root._danger
            if (!button.enabled)
                return root._surface3
            if (button.kind === "import")
                return button.down ? Qt.darker(root._accent, 1.12) : root._accent
            return button.down ? root._accentMuted : root._accent
        }

        Layout.preferredWidth: Math.max(90, implicitWidth)
        implicitHeight: 32
        font.pixelSize: 12
        font.weight: Font.DemiBold

        contentItem: Text {
            text: button.text
            font: button.font
            color: button.kind === "cancel" ? root._text : "white"
            opacity: button.enabled ? 1.0 : 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            radius: root._radiusSm
            color: button._fill
            opacity: button.enabled ? 1.0 : button.kind === "import" ? 0.55 : 0.6
            border.width: 1
            border.color: button.kind === "cancel" ? root._stroke : Qt.rgba(1, 1, 1, 0.10)
        }
    }
}
