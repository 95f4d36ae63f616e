import QtQuick

// The start page. It saves the project the shell hands out through `projectStateProvider` and
// reports the user's choices (a new project, Quick Solve, a range import, an opened project) by
// its signals; the shell decides what follows.
Item {
    id: root

    property var theme: null
    property var type: null
    // A function without arguments that answers the project record to save.
    property var projectStateProvider: null

    signal newProject()
    signal quickSolve()
    signal importRange()
    signal projectLoaded(var projectState, bool hasResults)

    Text {
        anchors.centerIn: parent
        text: qsTr("Home")
        color: root.theme ? root.theme.textMuted : "#8B949E"
        font.pixelSize: 20
    }
}
