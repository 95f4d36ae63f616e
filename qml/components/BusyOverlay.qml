import QtQuick
import QtQuick.Controls.Basic

// The window's busy sign for work that holds the interface thread (opening or saving a project):
// a dimmed layer over the whole window that takes every click, with a turning ring and a text.
// `run` shows it, waits until a frame showing it has been presented, then does the work and
// hides the sign again; so the sign is on screen for as long as the window cannot repaint. When
// no frame comes (a hidden window), the work runs after `frameTimeoutMs` all the same.
Item {
    id: root

    property var theme: null
    // The text under the ring while busy.
    property string text: ""
    property int frameTimeoutMs: 400
    readonly property bool busy: root._work !== null

    property var _work: null
    // Frames presented since the sign was shown: the first may have been on its way already.
    property int _framesShown: 0

    visible: root.busy

    // Shows the sign with `text`, then calls `work` once the sign is painted. False (and `work`
    // is not called) while earlier work is still waiting for its frame.
    function run(text, work) {
        if (root._work !== null)
            return false
        root.text = text
        root._framesShown = 0
        root._work = work
        frameTimeout.restart()
        return true
    }

    function _runWork() {
        frameTimeout.stop()
        const work = root._work
        if (work === null)
            return
        try {
            work()
        } finally {
            root._work = null
        }
    }

    // frameSwapped comes from the render thread under the threaded render loop (queued to this
    // thread). The second one after showing the sign is surely of a frame that holds it; the
    // ring's animation keeps frames coming.
    Connections {
        target: root.Window.window
        enabled: root.busy
        ignoreUnknownSignals: true

        function onFrameSwapped() {
            root._framesShown += 1
            if (root._framesShown === 2)
                Qt.callLater(root._runWork)
        }
    }

    Timer {
        id: frameTimeout
        interval: root.frameTimeoutMs
        onTriggered: root._runWork()
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "busyCard"
        anchors.centerIn: parent
        width: Math.max(240, busyText.implicitWidth + 48)
        height: 150
        radius: root.theme ? root.theme.radiusLg : 16
        color: root.theme ? root.theme.surface : "#1C2128"
        border.width: 1
        border.color: root.theme ? root.theme.stroke : "#30363D"

        BusyIndicator {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 24
            width: 56
            height: 56
            running: root.busy
            palette.dark: root.theme ? root.theme.accent : "#3FB950"
        }

        Text {
            id: busyText
            objectName: "busyText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 16
            text: root.text
            color: root.theme ? root.theme.text : "#F0F6FC"
            font.pixelSize: 14
        }
    }
}
