import QtQuick
import QtQuick.Controls.Basic

// The main window: hosts the application shell, which paints everything and holds all state. Its
// width follows the width the project page needs.
ApplicationWindow {
    id: window

    width: Math.max(1540, appShell.projectRecommendedWidth)
    height: 1200
    minimumWidth: Math.max(1100, appShell.projectRecommendedWidth)
    minimumHeight: 700
    visible: true
    title: qsTr("Gravitane Solver")
    // The dark background, so nothing light shows while the shell is being created.
    color: "#080B12"
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinMaxButtonsHint
           | Qt.WindowCloseButtonHint

    AppShell {
        id: appShell
        objectName: "appShell"
        anchors.fill: parent
        controller: typeof appController !== "undefined" ? appController : null
    }
}
