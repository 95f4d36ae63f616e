import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import "../components/RangeText.js" as RT
import "../components/FileLocation.js" as FileLocation

// The dialogs that change a player's Custom range tree: save the current range, add a folder,
// import a range file (read through the controller's text-file reader) and delete the selected
// item. Each opening operation resets its dialog; each commit returns true when done and false,
// with the dialog's error line set, when refused. The trees themselves change in `library`.
Item {
    id: root

    property var theme: null
    // The page's RangeLibrary.
    property var library: null
    // The application controller; only its readTextFile is used.
    property var controller: null
    property string oopRangeText: ""
    property string ipRangeText: ""

    property string _saveRangePlayer: ""
    property string _saveRangeValue: ""
    property string _saveRangeError: ""
    property string _addFolderPlayer: ""
    property string _addFolderError: ""
    property string _importRangeFocusPlayer: "oop"
    property string _importRangeError: ""
    property string _importRangeNormalizedText: ""
    property string _deleteRangePlayer: ""
    property string _deleteRangeName: ""
    property string _deleteRangeKind: ""
    property int _deleteFolderChildCount: 0

    readonly property alias importRangeFileDialog: importRangeFileDialog
    readonly property alias importRangeNameDialog: importRangeNameDialog
    readonly property alias saveRangeDialog: saveRangeDialog
    readonly property alias addFolderDialog: addFolderDialog
    readonly property alias confirmDeleteDialog: confirmDeleteDialog

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"

    function openSaveRangeDialog(player) {
        root._saveRangePlayer = player
        root._saveRangeError = ""
        root._saveRangeValue = player === "oop" ? root.oopRangeText : root.ipRangeText
        saveRangeDialog.nameField.text = ""
        saveRangeDialog.open()
    }

    function openAddFolderDialog(player) {
        root._addFolderPlayer = player
        root._addFolderError = ""
        addFolderDialog.nameField.text = ""
        addFolderDialog.open()
    }

    function openImportRangeDialog(focusPlayer) {
        root._importRangeFocusPlayer = focusPlayer === "ip" ? "ip" : "oop"
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        importRangeNameDialog.nameField.text = ""
        importRangeFileDialog.open()
    }

    // The chosen file's name without its folders and a final ".txt": the name suggestion.
    function suggestedRangeName(location) {
        const text = FileLocation.fileName(location)
        return text.toLowerCase().endsWith(".txt") ? text.substring(0, text.length - 4) : text
    }

    // Reads the chosen range file and opens the name dialog: with the cleaned range text, or
    // with the reason it cannot be imported (Import then stays disabled).
    function importRangeFile(fileUrl) {
        root._importRangeError = ""
        root._importRangeNormalizedText = ""
        const answer = root.controller && typeof root.controller.readTextFile === "function"
                ? root.controller.readTextFile(fileUrl) : null
        importRangeNameDialog.nameField.text = ""
        if (!answer || answer.ok !== true) {
            const reason = answer && answer.error ? String(answer.error) : qsTr("unknown error")
            root._importRangeError = qsTr("Import failed: %1").arg(reason)
            importRangeNameDialog.open()
            return
        }
        const normalized = RT.normalizeImportedRangeText(answer.text ? answer.text : "")
        if (normalized.length > RT.MAX_RANGE_TEXT_LENGTH)
            root._importRangeError = qsTr("Import failed: the range is longer than a project can hold (at most %1 characters).")
                    .arg(RT.MAX_RANGE_TEXT_LENGTH)
        else
            root._importRangeNormalizedText = normalized
        if (root._importRangeError === "" && normalized.trim().length === 0)
            root._importRangeError = qsTr("Import failed: file contained no recognizable hands.")
        importRangeNameDialog.nameField.text = root.suggestedRangeName(fileUrl)
        importRangeNameDialog.open()
    }

    function commitSaveRange() {
        const name = saveRangeDialog.nameField.text.trim()
        const value = root._saveRangeValue.trim()
        if (name.length === 0) {
            root._saveRangeError = "Please enter a name."
            return false
        }
        if (value.length === 0) {
            root._saveRangeError = "Current range is empty."
            return false
        }
        root.library.saveRange(root._saveRangePlayer, name, value)
        return true
    }

    function commitAddFolder() {
        const name = addFolderDialog.nameField.text.trim()
        if (name.length === 0) {
            root._addFolderError = "Please enter a folder name."
            return false
        }
        root.library.addFolder(root._addFolderPlayer, name)
        return true
    }

    function commitImportRange() {
        const name = importRangeNameDialog.nameField.text.trim()
        const value = root._importRangeNormalizedText.trim()
        if (name.length === 0) {
            root._importRangeError = qsTr("Please enter a name.")
            return false
        }
        if (value.length === 0) {
            root._importRangeError = qsTr("No range content to import.")
            return false
        }
        root.library.importRange(root._importRangeFocusPlayer, name, value)
        root._importRangeError = ""
        return true
    }

    function openDeleteSelectedDialog(player) {
        if (player !== "oop" && player !== "ip")
            return
        const selected = root.library[player + "SelectedId"]
        if (root.library.categoryOf(player) !== 2 || !selected)
            return
        const tree = root.library._sanitizeCustomTree(root.library[player + "CustomRanges"])
        const node = root.library._findNodeById(tree, selected)
        if (!node)
            return
        root._deleteRangePlayer = player
        root._deleteRangeKind = node.type === "folder" ? "folder" : "range"
        root._deleteRangeName = node.name
        root._deleteFolderChildCount = root.library._countDescendants(node)
        confirmDeleteDialog.open()
    }

    function deleteSelectedItem(player) {
        root.library.deleteSelectedItem(player)
    }

    FileDialog {
        id: importRangeFileDialog
        objectName: "importRangeFileDialog"
        parentWindow: root.Window.window
        title: qsTr("Import Range")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Range text (*.txt)"), qsTr("All Files (*)")]
        onAccepted: root.importRangeFile(importRangeFileDialog.selectedFile)
    }

    RangeDialog {
        id: importRangeNameDialog
        objectName: "importRangeNameDialog"
        theme: root.theme
        title: qsTr("Import Range")
        bodyWidth: 420
        labelText: qsTr("Name this range:")
        placeholder: qsTr("e.g., BTN open (custom)")
        errorText: root._importRangeError
        errorShown: root._importRangeError.trim() !== ""
        confirmText: qsTr("Import")
        confirmKind: "import"
        confirmWidth: 110
        cancelAtLeft: true
        confirmEnabled: nameField.text.trim() !== ""
                        && root._importRangeNormalizedText.trim() !== ""
        onOpened: {
            if (root._importRangeError.trim() === "")
                nameField.forceActiveFocus()
        }
        onConfirmClicked: {
            if (root.commitImportRange())
                close()
        }
    }

    RangeDialog {
        id: saveRangeDialog
        objectName: "saveRangeDialog"
        theme: root.theme
        title: root._saveRangePlayer === "oop" ? qsTr("Save OOP range") : qsTr("Save IP range")
        labelText: qsTr("Name this range:")
        placeholder: qsTr("e.g., BTN vs BB (default)")
        errorText: root._saveRangeError
        confirmText: qsTr("Save")
        confirmEnabled: nameField.text.trim() !== ""
        onOpened: {
            root._saveRangeError = ""
            nameField.forceActiveFocus()
        }
        onConfirmClicked: {
            if (root.commitSaveRange())
                close()
        }
    }

    RangeDialog {
        id: addFolderDialog
        objectName: "addFolderDialog"
        theme: root.theme
        title: root._addFolderPlayer === "oop" ? qsTr("Add folder (OOP)") : qsTr("Add folder (IP)")
        labelText: qsTr("Folder name:")
        placeholder: qsTr("e.g., BTN vs BB")
        errorText: root._addFolderError
        confirmText: qsTr("Add")
        confirmEnabled: nameField.text.trim() !== ""
        onOpened: {
            root._addFolderError = ""
            nameField.forceActiveFocus()
        }
        onConfirmClicked: {
            if (root.commitAddFolder())
                close()
        }
    }

    RangeDialog {
        id: confirmDeleteDialog
        objectName: "confirmDeleteDialog"
        theme: root.theme
        title: qsTr("Delete range")
        bodyWidth: 380
        showNameField: false
        confirmText: qsTr("Delete")
        confirmKind: "danger"
        onConfirmClicked: {
            const player = root._deleteRangePlayer
            close()
            root.deleteSelectedItem(player)
        }

        Text {
            Layout.fillWidth: true
            text: root._deleteRangeKind === "folder" ? "Are you sure you want to delete this folder?"
                                                     : "Are you sure you want to delete this range?"
            color: root._text
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "deleteName"
            Layout.fillWidth: true
            visible: root._deleteRangeName !== ""
            text: "\u201C" + root._deleteRangeName + "\u201D"
            color: root._textMuted
            font.pixelSize: 12
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "deleteWarning"
            Layout.fillWidth: true
            text: root._deleteRangeKind === "folder" && root._deleteFolderChildCount > 0
                  ? qsTr("This will also delete %n range(s). This cannot be undone.", "",
                         root._deleteFolderChildCount)
                  : qsTr("This cannot be undone.")
            color: root._textFaint
            font.pixelSize: 11
            wrapMode: Text.Wrap
        }
    }
}
