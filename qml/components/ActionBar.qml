import QtQuick
import "PokerWidgets.js" as PW

// How a strategy splits over the actions at one node: a bar cut into coloured segments as wide as
// the actions' shares, and below it (optionally) one label block per action with swatch, name,
// share, combos, equity and EV. A display only: it reports pointer movement and, when
// interactive, clicks, and changes no data.
//
// An action entry is a map whose fields may all be missing: name, actionType (colour key),
// frequency (share; entries need not sum to 1), color (overrides the theme colour), combos,
// equity (fraction 0..1) and ev.
Item {
    id: root

    property var theme: null
    property var actions: []
    property bool showLabels: true
    property bool interactive: false
    property int selectedAction: -1

    signal actionClicked(int index, string name)
    signal actionHovered(int index, string name, real frequency)

    implicitWidth: 300
    // Labels that wrap onto more lines make the bar taller.
    implicitHeight: root.showLabels ? Math.max(40, bar.height + 4 + labels.implicitHeight) : 24

    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"

    readonly property int _count: PW.count(root.actions)

    function _entry(i) {
        return i >= 0 && i < root._count ? root.actions[i] : undefined
    }

    // The entry's share as given: 0 when missing, not a finite number, or negative.
    function _rawFreq(a) {
        if (a === undefined || a === null)
            return 0
        const f = PW.num(a.frequency)
        return isFinite(f) && f > 0 ? f : 0
    }

    readonly property real _totalFreq: {
        let sum = 0
        for (let i = 0; i < root._count; ++i)
            sum += root._rawFreq(root.actions[i])
        return sum
    }

    function _normFreq(a) {
        const total = root._totalFreq
        if (!isFinite(total) || !(total > 0))
            return 0
        return Math.min(1, root._rawFreq(a) / total)
    }

    function _themeColor(key) {
        return root.theme ? root.theme.actionColor(key) : "#888"
    }

    // Segment colour: the entry's own colour when the field is present, else the theme colour of
    // its actionType (even when empty), else of its name.
    function _actionColor(a) {
        if (a === undefined || a === null)
            return root._surface2
        if (a.color !== undefined)
            return a.color
        return root._themeColor(a.actionType !== undefined ? a.actionType : a.name)
    }

    // Swatch colour: the entry's own colour when set and non-empty, else the theme colour of a
    // non-empty actionType, else of its name.
    function _swatchColor(a) {
        if (a === undefined || a === null)
            return root._surface2
        if (a.color !== undefined && a.color !== null && String(a.color) !== "")
            return a.color
        const type = a.actionType
        const hasType = type !== undefined && type !== null && String(type) !== ""
        return root._themeColor(hasType ? type : a.name)
    }

    function _name(a) {
        return a !== undefined && a !== null && a.name !== undefined && a.name !== null
                ? String(a.name) : ""
    }

    // The entry under x (bar coordinates); beyond the painted segments, or when every share is
    // 0, the last entry; -1 without entries or width.
    function indexAtX(px) {
        const n = root._count
        const w = bar.width
        if (n === 0 || !(w > 0))
            return -1
        let x = 0
        for (let i = 0; i < n; ++i) {
            const seg = root._normFreq(root.actions[i]) * w
            if (x <= px && px < x + seg)
                return i
            x += seg
        }
        return n - 1
    }

    // The segments of a bar w x h, in list order: { index, x, w, first, last, r, percent, color }.
    // Widths are fractional pixels (no rounding, no gaps, no minimum); `first` and `last` mark the
    // outermost segments at least 1 px wide (or, without any, the outermost with a share), which
    // take the rounded corners; `percent` is the share in whole percent when the segment is wide
    // enough (over 35 px) to be considered for a label, else -1.
    function _segmentLayout(w, h) {
        const n = root._count
        const segments = []
        if (n === 0 || !(w > 0) || !(h > 0))
            return segments
        const f = []
        for (let i = 0; i < n; ++i)
            f.push(root._normFreq(root.actions[i]))
        let first = -1
        let last = -1
        for (let i = 0; i < n; ++i) {
            if (f[i] > 0 && f[i] * w >= 1) {
                if (first < 0)
                    first = i
                last = i
            }
        }
        if (first < 0) {
            for (let i = 0; i < n; ++i) {
                if (f[i] > 0) {
                    if (first < 0)
                        first = i
                    last = i
                }
            }
        }
        if (first < 0)
            return segments
        const rMax = Math.min(root._radiusSm, h / 2)
        let x = 0
        for (let i = 0; i < n; ++i) {
            if (!(f[i] > 0))
                continue
            const sw = f[i] * w
            const p = Math.round(f[i] * 100)
            segments.push({
                "index": i,
                "x": x,
                "w": sw,
                "first": i === first,
                "last": i === last,
                "r": Math.min(rMax, sw / 2),
                "percent": sw > 35 && p > 0 ? p : -1,
                "color": root._segmentColors[i]
            })
            x += sw
        }
        return segments
    }

    // Segment colours, bound so that a theme change (scheme or accent) repaints the bar.
    readonly property var _segmentColors: {
        const colors = []
        for (let i = 0; i < root._count; ++i)
            colors.push(root._actionColor(root.actions[i]))
        return colors
    }

    // What the last paint drew: the segments with `label` set to the drawn text or "".
    property var _painted: []

    on_SegmentColorsChanged: canvas.requestPaint()
    on_RadiusSmChanged: canvas.requestPaint()
    onActionsChanged: canvas.requestPaint()

    function _formatCombos(a) {
        const c = PW.num(a ? a.combos : undefined)
        if (!isFinite(c))
            return qsTr("—")
        const whole = Math.round(c)
        if (Math.abs(c - whole) < 1e-6)
            return qsTr("%n combos", "", whole)
        // A weighted count with one decimal: a language writes the form its fractions take.
        return qsTr("%1 combos", "weighted count with one decimal").arg(PW.fixed(c, 1))
    }

    function _formatEquity(a) {
        const e = PW.num(a ? a.equity : undefined)
        if (!isFinite(e))
            return qsTr("—")
        return qsTr("%1% equity").arg(PW.fixed(e * 100, 1))
    }

    function _formatEv(a) {
        const v = PW.num(a ? a.ev : undefined)
        if (!isFinite(v))
            return qsTr("—")
        return qsTr("%1 EV").arg(PW.fixed(v, 2))
    }

    Column {
        anchors.fill: parent
        spacing: 4

        Item {
            id: bar
            objectName: "bar"
            width: parent.width
            height: root.showLabels ? 20 : root.height

            Rectangle {
                anchors.fill: parent
                radius: root._radiusSm
                color: root._surface2
            }

            Canvas {
                id: canvas
                objectName: "segments"
                anchors.fill: parent
                antialiasing: true
                onWidthChanged: requestPaint()
                onHeightChanged: requestPaint()

                function roundedPath(ctx, x, w, h, r, roundLeft, roundRight) {
                    ctx.beginPath()
                    if (roundLeft) {
                        ctx.moveTo(x + r, 0)
                    } else {
                        ctx.moveTo(x, 0)
                    }
                    if (roundRight) {
                        ctx.lineTo(x + w - r, 0)
                        ctx.arcTo(x + w, 0, x + w, r, r)
                        ctx.lineTo(x + w, h - r)
                        ctx.arcTo(x + w, h, x + w - r, h, r)
                    } else {
                        ctx.lineTo(x + w, 0)
                        ctx.lineTo(x + w, h)
                    }
                    if (roundLeft) {
                        ctx.lineTo(x + r, h)
                        ctx.arcTo(x, h, x, h - r, r)
                        ctx.lineTo(x, r)
                        ctx.arcTo(x, 0, x + r, 0, r)
                    } else {
                        ctx.lineTo(x, h)
                    }
                    ctx.closePath()
                }

                onPaint: {
                    const ctx = getContext("2d")
                    const W = width
                    const H = height
                    ctx.reset()
                    ctx.clearRect(0, 0, W, H)
                    const segments = root._segmentLayout(W, H)
                    ctx.font = "bold 10px sans-serif"
                    for (let k = 0; k < segments.length; ++k) {
                        const s = segments[k]
                        ctx.fillStyle = s.color
                        roundedPath(ctx, s.x, s.w, H, s.r, s.first, s.last)
                        ctx.fill()
                        s.label = ""
                        if (s.percent > 0) {
                            const text = s.percent + "%"
                            if (ctx.measureText(text).width + 8 <= s.w) {
                                ctx.fillStyle = "rgba(255,255,255,0.92)"
                                ctx.textAlign = "center"
                                ctx.textBaseline = "middle"
                                ctx.fillText(text, s.x + s.w / 2, H / 2)
                                s.label = text
                            }
                        }
                    }
                    root._painted = segments
                }
            }

            MouseArea {
                objectName: "pointer"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: root.interactive ? Qt.LeftButton : Qt.NoButton
                cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
                function moved(x) {
                    const idx = root.indexAtX(x)
                    if (idx < 0)
                        return
                    const a = root._entry(idx)
                    root.actionHovered(idx, root._name(a), root._normFreq(a))
                }

                // Entering reports no position change of its own, but it is a pointer movement.
                onEntered: moved(mouseX)
                onPositionChanged: mouse => moved(mouse.x)
                onClicked: mouse => {
                    if (!root.interactive)
                        return
                    const idx = root.indexAtX(mouse.x)
                    if (idx >= 0)
                        root.actionClicked(idx, root._name(root._entry(idx)))
                }
            }
        }

        Flow {
            id: labels
            objectName: "labels"
            width: parent.width
            visible: root.showLabels
            spacing: 32

            Repeater {
                model: root.showLabels ? root._count : 0

                Row {
                    id: block
                    required property int index
                    readonly property var entry: root._entry(index)

                    objectName: "labelBlock_" + index
                    spacing: 8

                    Rectangle {
                        objectName: "swatch"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 2
                        color: root._swatchColor(block.entry)
                    }
                    Text {
                        objectName: "name"
                        text: root._name(block.entry)
                        color: root._textMuted
                        font.pixelSize: 11
                    }
                    Text {
                        objectName: "share"
                        text: Math.round(root._normFreq(block.entry) * 100) + "%"
                        color: root._text
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "combos"
                        text: root._formatCombos(block.entry)
                        color: root._textMuted
                        font.pixelSize: 11
                    }
                    Text {
                        objectName: "equity"
                        text: root._formatEquity(block.entry)
                        color: root._textMuted
                        font.pixelSize: 11
                    }
                    Text {
                        objectName: "ev"
                        text: root._formatEv(block.entry)
                        color: root._textMuted
                        font.pixelSize: 11
                    }
                }
            }
        }
    }
}
