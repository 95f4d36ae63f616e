import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

// One player's range library panel, beside the hand matrix of its range column: the three
// category buttons, the shown category's rows as an indented list that drills down the open
// folders, and the category's actions. The panel keeps no state: it shows and edits the page's
// library state (`library`) and opens the page's dialogs. A click on a range row loads its value
// into the player's range text through `rangeChosen`.
ColumnLayout {
    id: root

    property var theme: null
    // "oop" or "ip".
    property string player: "oop"
    // The page's RangeLibrary, RangeLibraryDialogs and RangeOverrideDialogs.
    property var library: null
    property var dialogs: null
    property var tools: null
    property bool developerMode: false
    property string rangeText: ""

    signal rangeChosen(string text)

    readonly property int category: root.library ? root.library[root.player + "RangeCategory"] : 2
    readonly property string selectedId: root.library ? root.library[root.player + "SelectedId"]
                                                      : ""
    readonly property var rows: root.library ? root.library.listModelFor(root.player) : []

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8

    function _isOpen(id) {
        const open = root.library ? root.library[root.player + "OpenFolderIds"] : null
        return open !== null && open !== undefined && open[id] === true
    }

    function chooseCategory(cat) {
        root.library[root.player + "RangeCategory"] = cat
    }

    // Selects the row; a folder opens or closes, a range loads its value into the range text.
    function rowClicked(row) {
        root.library[root.player + "SelectedId"] = row.id
        if (row.kind === "folder")
            root.library._toggleOpenFolder(root.player, row.id)
        else
            root.rangeChosen(row.value === undefined ? "" : String(row.value))
    }

    spacing: 8

    component CategoryButton: Button {
        id: categoryButton

        required property int number

        objectName: root.player + "Category" + number
        Layout.fillWidth: true
        // A label too long for the panel takes a second line.
        implicitHeight: Math.max(28, categoryLabel.implicitHeight + 8)
        leftPadding: 6
        rightPadding: 6
        topPadding: 0
        bottomPadding: 0
        checkable: false
        checked: root.category === number
        hoverEnabled: true
        text: root.library ? root.library.categoryLabel(number) : ""
        font.pixelSize: 11
        font.weight: categoryButton.checked ? Font.DemiBold : Font.Normal
        onClicked: root.chooseCategory(number)

        contentItem: Text {
            id: categoryLabel
            text: categoryButton.text
            font: categoryButton.font
            color: categoryButton.checked ? root._text : root._textMuted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        background: Rectangle {
            radius: root._radiusSm
            color: categoryButton.checked ? root._surface3
                                          : categoryButton.hovered ? root._surfaceHover
                                                                   : root._surface2
            border.width: 1
            border.color: categoryButton.checked ? root._strokeFocus : root._stroke
        }
    }

    // "plain", "danger" (filled) or "dangerOutline".
    component ActionButton: Button {
        id: actionButton

        property string kind: "plain"

        Layout.fillWidth: true
        // A label too long for the panel takes a second line.
        implicitHeight: Math.max(28, actionLabel.implicitHeight + 8)
        leftPadding: 6
        rightPadding: 6
        topPadding: 0
        bottomPadding: 0
        hoverEnabled: true
        font.pixelSize: 11
        font.weight: Font.DemiBold

        contentItem: Text {
            id: actionLabel
            text: actionButton.text
            font: actionButton.font
            color: actionButton.kind === "danger" ? "white"
                                                  : actionButton.kind === "dangerOutline"
                                                    ? root._danger : root._text
            opacity: actionButton.enabled ? 1.0 : 0.7
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }

        background: Rectangle {
            radius: root._radiusSm
            opacity: actionButton.enabled ? 1.0 : 0.55
            color: actionButton.kind === "danger"
                   ? (actionButton.down ? Qt.darker(root._danger, 1.05) : root._danger)
                   : actionButton.down ? root._surface3
                                       : actionButton.hovered ? root._surfaceHover
                                                              : root._surface2
            border.width: 1
            border.color: actionButton.kind === "danger"
                          ? Qt.rgba(1, 1, 1, 0.10)
                          : actionButton.kind === "dangerOutline" && actionButton.enabled
                            ? root._danger : root._stroke
        }
    }

    CategoryButton {
        number: 0
    }
    CategoryButton {
        number: 1
    }
    CategoryButton {
        number: 2
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: root._stroke
        opacity: 0.4
    }

    ColumnLayout {
        objectName: root.player + "LibraryList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 6

        Text {
            objectName: root.player + "LibraryHeading"
            text: root.library ? root.library.categoryLabel(root.category) : ""
            color: root._textMuted
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }

        // The rows change as the user opens folders: a positioner holds them, since a layout
        // whose repeater rebuilds its rows can touch rows already destroyed (Qt 6.4).
        Column {
            id: rowsColumn
            objectName: root.player + "LibraryRows"
            Layout.fillWidth: true
            spacing: 6

            Repeater {
                model: root.rows

                Rectangle {
                    id: row

                    required property var modelData

                    readonly property bool selected: modelData.id === root.selectedId
                    readonly property bool isFolder: modelData.kind === "folder"

                    objectName: root.player + "LibraryRow:" + modelData.name
                    width: rowsColumn.width
                    implicitHeight: Math.max(26, rowLabel.implicitHeight + 10)
                    radius: root._radiusSm
                    color: row.selected ? root._surface3
                                        : rowMouse.containsMouse ? root._surfaceHover : root._surface2
                    border.width: 1
                    border.color: row.selected ? root._strokeFocus : root._stroke

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 10 + 14 * row.modelData.depth
                        anchors.rightMargin: 10
                        spacing: 6

                        Icon {
                            objectName: "rowIcon"
                            Layout.alignment: Qt.AlignVCenter
                            name: row.isFolder ? "folder-open" : "file-text"
                            size: 14
                            color: root._textMuted
                            iconOpacity: row.isFolder && root._isOpen(row.modelData.id) ? 1.0 : 0.75
                        }

                        // A name too long for the row takes a second line, and only a third
                        // one is cut off.
                        Text {
                            id: rowLabel
                            objectName: "rowLabel"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            text: row.modelData.displayName ? row.modelData.displayName
                                                            : row.modelData.name
                            color: root._text
                            font.pixelSize: 11
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }

                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.rowClicked(row.modelData)
                    }
                }
            }
        }

        Text {
            objectName: root.player + "LibraryEmpty"
            visible: root.library !== null
                     && root.library.rangesFor(root.player, root.category).length === 0
            text: qsTr("No ranges yet.")
            color: root._textFaint
            font.pixelSize: 11
        }

        Text {
            objectName: root.player + "LibraryLoadError"
            Layout.fillWidth: true
            visible: root.category === 0 && root.library !== null
                     && root.library._presetLoadError.trim() !== ""
            text: root.library ? root.library._presetLoadError : ""
            color: root._danger
            font.pixelSize: 10
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillHeight: true
        }

        // Developer tools of the Standard library.
        ActionButton {
            objectName: root.player + "OverrideStandardButton"
            visible: root.developerMode && root.category === 0
            enabled: root.library !== null && root.library.canOverrideStandard(root.player)
            text: qsTr("Override")
            onClicked: root.library.overrideSelectedStandardRange(root.player)
        }
        ActionButton {
            objectName: root.player + "ExportStandardButton"
            visible: root.developerMode && root.category === 0
            text: qsTr("Export standard…")
            onClicked: root.tools.exportStandardDialog.open()
        }
        ActionButton {
            objectName: root.player + "ClearStandardButton"
            visible: root.developerMode && root.category === 0
            kind: "danger"
            text: qsTr("Clear overrides…")
            onClicked: root.tools.openClearStandardOverrides(root.player)
        }

        // Developer tools of the Population library.
        ActionButton {
            objectName: root.player + "OverrideExploitButton"
            visible: root.developerMode && root.category === 1
            enabled: root.library !== null && root.library.canOverrideExploit(root.player)
            text: qsTr("Override")
            onClicked: root.library.overrideSelectedExploitRange(root.player)
        }
        ActionButton {
            objectName: root.player + "ExportExploitButton"
            visible: root.developerMode && root.category === 1
            text: qsTr("Export population…")
            onClicked: root.tools.exportExploitDialog.open()
        }
        ActionButton {
            objectName: root.player + "ClearExploitButton"
            visible: root.developerMode && root.category === 1
            kind: "danger"
            text: qsTr("Clear overrides…")
            onClicked: root.tools.openClearExploitOverrides(root.player)
        }

        // The Custom library's own actions.
        ActionButton {
            objectName: root.player + "SaveRangeButton"
            visible: root.category === 2
            enabled: root.rangeText.trim() !== ""
            text: qsTr("Save current range…")
            onClicked: root.dialogs.openSaveRangeDialog(root.player)
        }
        ActionButton {
            objectName: root.player + "ImportRangeButton"
            visible: root.category === 2
            text: qsTr("Import range…")
            onClicked: root.dialogs.openImportRangeDialog(root.player)
        }
        ActionButton {
            objectName: root.player + "AddFolderButton"
            visible: root.category === 2
            text: qsTr("Add folder…")
            onClicked: root.dialogs.openAddFolderDialog(root.player)
        }
        ActionButton {
            objectName: root.player + "DeleteSelectedButton"
            visible: root.category === 2
            enabled: root.selectedId !== ""
            kind: "dangerOutline"
            text: qsTr("Delete selected…")
            onClicked: root.dialogs.openDeleteSelectedDialog(root.player)
        }
    }
}
