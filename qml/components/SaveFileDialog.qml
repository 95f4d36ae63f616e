import QtQuick
import QtQuick.Dialogs

import "FileLocation.js" as FileLocation

// A dialog that asks where to save a file, as a user expects one: its accept button reads
// "Save", a name typed without the suffix gets `suffix`, and a file that is already there is
// replaced only after the user agreed. `chosen` hands over the location to write (a file URL or
// a bare absolute path, as the dialog answered it); cancelling, or declining the replacement,
// hands over nothing and says so by `declined`.
//
// Qt Quick's own dialog on Qt 6.4 enables its accept button only once a file is selected, which
// a name typed into its field becomes only when the field loses focus: the dialog therefore
// starts with `suggestedName` selected in its folder, so the button is enabled from the start
// and a typed name takes the suggestion's place when the button is pressed.
FileDialog {
    id: root

    // Answers whether a regular file lies at a location: the controller's regularFileExists.
    // Without it nothing is confirmed.
    property var controller: null
    // Added to a chosen name without a suffix ("json"); empty: nothing is added.
    property string suffix: ""
    // The file name selected when the dialog first opens.
    property string suggestedName: ""

    readonly property alias replaceDialog: replaceDialog

    signal chosen(var location)
    signal declined

    fileMode: FileDialog.SaveFile
    acceptLabel: qsTr("Save")
    // A platform dialog would ask as well; the question below is asked once, on every platform.
    options: FileDialog.DontConfirmOverwrite

    onAccepted: {
        const location = root.suffix !== "" ? FileLocation.withSuffix(root.selectedFile, root.suffix)
                                            : String(root.selectedFile)
        if (String(location) === "") {
            root.declined()
            return
        }
        const exists = !!root.controller && typeof root.controller.regularFileExists === "function"
                && root.controller.regularFileExists(location) === true
        if (!exists) {
            root.chosen(location)
            return
        }
        replaceDialog.location = location
        replaceDialog.open()
    }
    onRejected: root.declined()

    Component.onCompleted: {
        if (root.suggestedName !== "")
            root.selectedFile = FileLocation.inFolder(root.currentFolder, root.suggestedName)
    }

    MessageDialog {
        id: replaceDialog
        objectName: root.objectName + "Replace"
        property string location: ""
        parentWindow: root.parentWindow
        title: qsTr("Replace File?")
        text: qsTr("%1 already exists. Do you want to replace it?")
              .arg(FileLocation.displayPath(replaceDialog.location))
        buttons: MessageDialog.Yes | MessageDialog.No
        property bool _answered: false
        onButtonClicked: function (button, role) {
            _answered = true
            const location = replaceDialog.location
            replaceDialog.location = ""
            if (button === MessageDialog.Yes)
                root.chosen(location)
            else
                root.declined()
        }
        // Closed by Escape, without an answer: nothing is replaced.
        onVisibleChanged: {
            if (visible) {
                _answered = false
            } else if (!_answered) {
                replaceDialog.location = ""
                root.declined()
            }
        }
    }
}
