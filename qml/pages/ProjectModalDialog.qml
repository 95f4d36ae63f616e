import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The look of the project page's modal dialogs: the title in the header, the content with 14 px
// margins, and a footer whose buttons (the dialog's `footerButtons`) sit at the right.
Dialog {
    id: root

    property var theme: null
    property real bodyWidth: 380
    default property alias content: body.data
    property alias footerButtons: footerRow.data

    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _textColor: root.theme ? root.theme.text : "#F0F6FC"

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    standardButtons: Dialog.NoButton
    padding: 0
    // Centred over the page that declares it.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0

    background: Rectangle {
        color: root._surface
        border.width: 1
        border.color: root._stroke
        radius: root.theme ? root.theme.radiusSm : 8
    }

    header: Label {
        text: root.title
        color: root._textColor
        font.pixelSize: 14
        font.bold: true
        topPadding: 14
        leftPadding: 14
        rightPadding: 14
        elide: Text.ElideRight
    }

    contentItem: Item {
        implicitWidth: root.bodyWidth
        implicitHeight: body.implicitHeight + 28

        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
        }
    }

    footer: Item {
        implicitWidth: root.bodyWidth
        implicitHeight: footerLayout.implicitHeight + 28

        RowLayout {
            id: footerLayout
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10

            Item {
                Layout.fillWidth: true
            }
            RowLayout {
                id: footerRow
                spacing: 10
            }
        }
    }
}
