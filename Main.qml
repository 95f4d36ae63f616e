import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    id: root
    width: 1280
    height: 800
    visible: true
    title: Qt.application.name
    color: "#0D1117"

    Label {
        anchors.centerIn: parent
        text: Qt.application.name
        color: "#E6EDF3"
        font.pixelSize: 28
    }
}
