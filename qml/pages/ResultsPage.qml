import QtQuick

// The results page: browses the solution the controller holds, starting from the solved board.
Item {
    id: root

    property var theme: null
    property var type: null
    property var controller: null
    // The solved board as board text; chance cards picked along the tree are appended to it.
    property string boardText: ""
    property real rakePercent: 0.0
    property int rakeCap: 0 // chips; 0 means no cap

    Text {
        anchors.centerIn: parent
        text: qsTr("Results")
        color: root.theme ? root.theme.textMuted : "#8B949E"
        font.pixelSize: 20
    }
}
