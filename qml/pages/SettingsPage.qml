import QtQuick

// The settings page. `darkMode` mirrors the theme's scheme; the shell copies every change of it
// into the theme.
Item {
    id: root

    property var theme: null
    property var type: null
    property bool darkMode: false

    Text {
        anchors.centerIn: parent
        text: qsTr("Settings")
        color: root.theme ? root.theme.textMuted : "#8B949E"
        font.pixelSize: 20
    }
}
