import QtQuick

// A circular progress indicator: a full track circle, an arc from 12 o'clock running clockwise
// to `value` (0..1, not clamped), and the percentage in the middle. In indeterminate mode the arc
// shrinks away, the arc's layer turns once every 1500 ms and the middle reads "...".
Item {
    id: root

    property var theme: null
    property real value: 0
    // Width of track and arc, in pixels.
    property real strokeWidth: 8
    property color trackColor: root.theme ? root.theme.surface3 : "#2D333B"
    property color progressColor: root.theme ? root.theme.accent : "#3FB950"
    property bool showPercentage: true
    property bool indeterminate: false

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    // Circle geometry shared by both canvases: the stroke, centred on the circle, touches the
    // shorter side.
    readonly property real _radius: (Math.min(root.width, root.height) - root.strokeWidth) / 2

    implicitWidth: 100
    implicitHeight: 100

    Canvas {
        id: trackCanvas
        objectName: "ringTrack"
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            if (root._radius <= 0)
                return
            ctx.lineWidth = root.strokeWidth
            ctx.strokeStyle = root.trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, root._radius, 0, 2 * Math.PI, false)
            ctx.stroke()
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
    }

    Canvas {
        id: progressCanvas
        objectName: "ringProgress"
        // The arc's end, in turns; eased towards `value` (towards 0 while indeterminate).
        property real animatedValue: root.indeterminate ? 0 : root.value

        anchors.fill: parent
        Behavior on animatedValue {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCubic
            }
        }

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            if (root._radius <= 0 || animatedValue <= 0)
                return
            ctx.lineWidth = root.strokeWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = root.progressColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, root._radius, -Math.PI / 2,
                    -Math.PI / 2 + 2 * Math.PI * animatedValue, false)
            ctx.stroke()
        }
        onAnimatedValueChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        NumberAnimation on rotation {
            id: spin
            objectName: "ringSpin"
            from: 0
            to: 360
            duration: 1500
            loops: Animation.Infinite
            running: root.indeterminate
            // Upright again once the mode ends, so the arc restarts at 12 o'clock.
            onRunningChanged: {
                if (!running)
                    progressCanvas.rotation = 0
            }
        }
    }

    // Colours change without a geometry change (a theme switch, a new accent): repaint so that
    // no stale colour stays on screen.
    onTrackColorChanged: trackCanvas.requestPaint()
    onProgressColorChanged: progressCanvas.requestPaint()
    onStrokeWidthChanged: {
        trackCanvas.requestPaint()
        progressCanvas.requestPaint()
    }

    Text {
        objectName: "ringPercentage"
        anchors.centerIn: parent
        visible: root.showPercentage && !root.indeterminate
        // Whole percent, halves upward; follows `value` at once, not the animated arc.
        text: Math.floor(root.value * 100 + 0.5) + "%"
        color: root._text
        // Integer arithmetic first, so that e.g. 100 x 22 % is exactly 22, not 21.999...
        font.pixelSize: Math.max(1, Math.floor(root.width * 22 / 100))
        font.bold: true
    }

    Text {
        objectName: "ringIndeterminate"
        anchors.centerIn: parent
        visible: root.indeterminate
        text: qsTr("...")
        color: root._textMuted
        font.pixelSize: Math.max(1, Math.floor(root.width * 18 / 100))
        font.bold: true
    }
}
