import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window

// The main window: hosts the application shell, which paints everything and holds all state. Its
// width follows the width the project page needs, and no size it asks for exceeds the screen area
// the desktop leaves free (so a 1366 x 768 screen shows the whole window and can still shrink it).
ApplicationWindow {
    id: window

    // The free screen area, 0 while unknown (then nothing is clamped).
    property int availableScreenWidth: Math.min(Screen.width, Screen.desktopAvailableWidth)
    property int availableScreenHeight: Math.min(Screen.height, Screen.desktopAvailableHeight)

    function _fit(wanted, available) {
        return available > 0 ? Math.min(wanted, available) : wanted
    }

    width: _fit(Math.max(1540, appShell.projectRecommendedWidth), availableScreenWidth)
    height: _fit(1200, availableScreenHeight)
    minimumWidth: _fit(Math.max(1100, appShell.projectRecommendedWidth), availableScreenWidth)
    minimumHeight: _fit(700, availableScreenHeight)
    visible: true
    title: qsTr("Gravitane Solver")
    // The dark background, so nothing light shows while the shell is being created.
    color: "#080B12"
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinMaxButtonsHint
           | Qt.WindowCloseButtonHint

    // Set once the user has agreed to close over unsaved work: the second close goes through.
    property bool _closeAgreed: false

    // Closing asks first when it would lose unsaved changes or results, or stop a solve: as New
    // Solve does, the user saves, discards or cancels (and the window stays).
    onClosing: function (close) {
        if (window._closeAgreed)
            return
        close.accepted = appShell.requestClose(function () {
            window._closeAgreed = true
            window.close()
        })
    }

    AppShell {
        id: appShell
        objectName: "appShell"
        anchors.fill: parent
        controller: typeof appController !== "undefined" ? appController : null
    }
}
