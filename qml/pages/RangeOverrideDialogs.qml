import QtQuick
import QtQuick.Dialogs
import Tarvena

// The developer tools' dialogs of the range library: the confirmations before a player's
// overrides of the Standard or Population library are cleared, and the two export file
// dialogs. An export that the controller could not write is shown with its reason.
Item {
    id: root

    // The page's RangeLibrary.
    property var library: null
    // The application controller: its saveTextFile, and regularFileExists before a file is
    // replaced.
    property var controller: null

    readonly property alias clearStandardOverridesDialog: clearStandardOverridesDialog
    readonly property alias clearExploitOverridesDialog: clearExploitOverridesDialog
    readonly property alias exportStandardDialog: exportStandardDialog
    readonly property alias exportExploitDialog: exportExploitDialog
    readonly property alias exportProblemDialog: exportProblemDialog

    function openClearStandardOverrides(player) {
        root.library._clearStandardPlayer = player
        clearStandardOverridesDialog.open()
    }

    function openClearExploitOverrides(player) {
        root.library._clearExploitPlayer = player
        clearExploitOverridesDialog.open()
    }

    // Writes `text` to the chosen file; a failure opens the problem dialog with the reason.
    // Answers whether the file was written.
    function _writeExport(fileUrl, text) {
        const answer = root.controller && typeof root.controller.saveTextFile === "function"
                ? root.controller.saveTextFile(fileUrl, text) : null
        if (answer && answer.ok === true)
            return true
        const reason = answer && answer.error ? String(answer.error) : qsTr("unknown error")
        console.warn("[ranges] Export failed:", String(fileUrl), reason)
        exportProblemDialog.text = qsTr("The ranges could not be exported: %1").arg(reason)
        exportProblemDialog.open()
        return false
    }

    function exportStandardTo(fileUrl) {
        return root._writeExport(fileUrl, root.library.standardExportText())
    }

    function exportPopulationTo(fileUrl) {
        return root._writeExport(fileUrl, root.library.populationExportText())
    }

    MessageDialog {
        id: clearStandardOverridesDialog
        objectName: "clearStandardOverridesDialog"
        parentWindow: root.Window.window
        title: qsTr("Clear standard overrides")
        text: qsTr("Clear all locally overridden standard ranges for %1?")
              .arg(root.library && root.library._clearStandardPlayer === "oop" ? "OOP" : "IP")
        buttons: MessageDialog.Ok | MessageDialog.Cancel
        onAccepted: root.library.clearStandardOverrides(root.library._clearStandardPlayer)
    }

    MessageDialog {
        id: clearExploitOverridesDialog
        objectName: "clearExploitOverridesDialog"
        parentWindow: root.Window.window
        title: qsTr("Clear population overrides")
        text: qsTr("Clear all locally overridden population ranges for %1?")
              .arg(root.library && root.library._clearExploitPlayer === "oop" ? "OOP" : "IP")
        buttons: MessageDialog.Ok | MessageDialog.Cancel
        onAccepted: root.library.clearExploitOverrides(root.library._clearExploitPlayer)
    }

    SaveFileDialog {
        id: exportStandardDialog
        objectName: "exportStandardDialog"
        parentWindow: root.Window.window
        title: qsTr("Export Standard Ranges")
        controller: root.controller
        suffix: "json"
        suggestedName: "standard_ranges.json"
        nameFilters: [qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onChosen: function (location) {
            root.exportStandardTo(location)
        }
    }

    SaveFileDialog {
        id: exportExploitDialog
        objectName: "exportExploitDialog"
        parentWindow: root.Window.window
        title: qsTr("Export Population Ranges")
        controller: root.controller
        suffix: "json"
        suggestedName: "population_ranges.json"
        nameFilters: [qsTr("JSON (*.json)"), qsTr("All Files (*)")]
        onChosen: function (location) {
            root.exportPopulationTo(location)
        }
    }

    MessageDialog {
        id: exportProblemDialog
        objectName: "exportProblemDialog"
        parentWindow: root.Window.window
        title: qsTr("Export Failed")
        buttons: MessageDialog.Ok
    }
}
