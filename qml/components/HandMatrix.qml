import QtQuick
import "PokerWidgets.js" as PW

// The 13 x 13 grid of the 169 starting-hand classes. Cell index = row * 13 + col (0..168), row and
// column i standing for ranks[i] (ace first): pairs on the diagonal, suited classes above it,
// offsuit classes below. Each cell shows one weight, optionally split into the frequencies of the
// actions at a game-tree node. The matrix owns no range: it reports hovers, clicks and painted
// cells, and its owner assigns new maps in return (a change inside an assigned map is not seen).
Item {
    id: root

    property var theme: null
    // handLabel169 -> weight (0..1 meaningful); a class without an entry has weight 0.
    property var weights: ({})
    // handLabel169 -> colour of the single-colour fill of that class.
    property var colors: ({})
    // "verticalFill": the weight fills from the bottom edge; anything else: a span from the left.
    property string weightDisplayMode: "horizontalSpan"
    // Action keys of the mixed fill, left to right; each is coloured by the theme's actionColor.
    property var actionTypes: []
    // handLabel169 -> action probabilities, aligned index by index with actionTypes.
    property var actionProbs: ({})
    property bool editable: false
    property bool selectable: false
    property bool showLabels: true
    property real cellSize: 32
    property real cellSpacing: 2

    readonly property var ranks: PW.RANKS

    // Paint stroke: under way, its direction (true paints on), and the cell visited last (-1 none).
    property bool _dragActive: false
    property bool _dragDesiredOn: false
    property int _dragLastIndex: -1
    // The cell under the pointer, -1 none.
    property int _hoverIndex: -1
    // The pointer's last position during a stroke, in matrix coordinates.
    property real _strokeX: 0
    property real _strokeY: 0

    signal handHovered(string hand, real weight)
    signal handClicked(string hand, real currentWeight)
    signal handPainted(string hand, bool desiredOn, real currentWeight)

    implicitWidth: (root.cellSize + root.cellSpacing) * 13 - root.cellSpacing
    implicitHeight: root.implicitWidth

    function handAt(row, col) {
        if (row === col)
            return root.ranks[row] + root.ranks[col]
        if (row < col)
            return root.ranks[row] + root.ranks[col] + "s"
        return root.ranks[col] + root.ranks[row] + "o"
    }

    // The weight as stored (not converted); 0 without an entry or without a map at all.
    function weightFor(hand) {
        return PW.hasEntry(root.weights, hand) ? root.weights[hand] : 0
    }

    function colorFor(hand, weight) {
        if (PW.hasEntry(root.colors, hand))
            return root.colors[hand]
        if (weight <= 0)
            return "transparent"
        if (root.theme)
            return Qt.rgba(root.theme.accent.r, root.theme.accent.g, root.theme.accent.b,
                           weight * 0.8)
        return Qt.rgba(0.247, 0.725, 0.314, weight * 0.8)
    }

    function probsFor(hand) {
        return PW.hasEntry(root.actionProbs, hand) ? root.actionProbs[hand] : []
    }

    function clamp01(v) {
        return PW.clamp01(v)
    }

    // Sum of max(0, probs[i]) for i < idx, skipping entries that are not finite numbers; entries
    // above 1 are not limited.
    function cumProb(probs, idx) {
        if (!PW.isList(probs))
            return 0
        let sum = 0
        for (let i = 0; i < idx && i < probs.length; ++i) {
            const p = Number(probs[i])
            if (isFinite(p))
                sum += Math.max(0, p)
        }
        return sum
    }

    // The cell index under a point in matrix coordinates, or -1. A point in the spacing gap
    // belongs to no cell, so hover and painting do not flicker between neighbours; an offset of
    // exactly cellSize inside a step still counts as the cell.
    function indexAt(x, y) {
        const step = root.cellSize + root.cellSpacing
        if (typeof x !== "number" || typeof y !== "number" || !isFinite(x) || !isFinite(y)
                || x < 0 || y < 0)
            return -1
        const col = Math.floor(x / step)
        const row = Math.floor(y / step)
        if (!(col >= 0 && col <= 12 && row >= 0 && row <= 12))
            return -1
        if (x - col * step > root.cellSize || y - row * step > root.cellSize)
            return -1
        return row * 13 + col
    }

    function _isOn(weight) {
        return Number(weight) > 0
    }

    function _emitHoverAtIndex(idx) {
        if (idx < 0)
            return
        const hand = root.handAt(Math.floor(idx / 13), idx % 13)
        root.handHovered(hand, root.weightFor(hand))
    }

    // One visit of a paint stroke: report the cell when it is not yet in the stroke's state.
    function _maybePaintAtIndex(idx) {
        if (!root._dragActive || idx < 0 || idx === root._dragLastIndex)
            return
        root._dragLastIndex = idx
        const hand = root.handAt(Math.floor(idx / 13), idx % 13)
        const w = root.weightFor(hand)
        if (root._dragDesiredOn !== root._isOn(w))
            root.handPainted(hand, root._dragDesiredOn, w)
    }

    // Visits, in order, every cell that the straight move from (x0, y0) to (x1, y1) passes
    // through, ending with the cell under (x1, y1). Pointer events arrive some pixels apart, so a
    // quick sweep would otherwise skip the cells between two events. The move is cut at every
    // cell edge it crosses; each piece lies within one cell or one gap, read at its middle.
    function _visitMove(x0, y0, x1, y1) {
        const step = root.cellSize + root.cellSpacing
        const cuts = [0, 1]
        const addCuts = function (from, to) {
            if (from === to)
                return
            for (let i = 0; i < 13; ++i) {
                const edges = [i * step, i * step + root.cellSize]
                for (let e = 0; e < 2; ++e) {
                    const t = (edges[e] - from) / (to - from)
                    if (t > 0 && t < 1)
                        cuts.push(t)
                }
            }
        }
        addCuts(x0, x1)
        addCuts(y0, y1)
        cuts.sort(function (a, b) { return a - b })
        for (let k = 0; k + 1 < cuts.length; ++k) {
            if (cuts[k + 1] <= cuts[k])
                continue
            const t = (cuts[k] + cuts[k + 1]) / 2
            root._maybePaintAtIndex(root.indexAt(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        }
        root._maybePaintAtIndex(root.indexAt(x1, y1))
    }

    function _endStroke() {
        root._dragActive = false
        root._dragLastIndex = -1
    }

    readonly property real _step: root.cellSize + root.cellSpacing
    readonly property int _actionCount: PW.count(root.actionTypes)
    readonly property bool _verticalFill: root.weightDisplayMode === "verticalFill"

    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property real _radiusXs: root.theme ? root.theme.radiusXs : 4
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property string _fontMono: PW.fontFamily(root.theme ? root.theme.fontMono
                                                                 : "JetBrains Mono, monospace")
    readonly property real _labelPointSize: root.cellSize > 28 ? 11.25 : 10

    function _actionColor(key) {
        return root.theme ? root.theme.actionColor(key) : "#888"
    }

    Repeater {
        id: cells
        model: 169

        Item {
            id: cell

            required property int index
            readonly property int row: Math.floor(index / 13)
            readonly property int col: index % 13
            readonly property string hand: root.handAt(row, col)
            readonly property var weight: root.weightFor(hand)
            readonly property real weight01: root.clamp01(weight)
            readonly property var probs: root.probsFor(hand)
            readonly property bool mixed: root._actionCount > 0 && PW.isList(probs)
                                          && probs.length === root._actionCount
            readonly property bool hovered: root._hoverIndex === index

            objectName: "cell_" + index
            x: col * root._step
            y: row * root._step
            width: root.cellSize
            height: root.cellSize
            z: hovered ? 1 : 0
            scale: hovered ? 1.1 : 1.0

            Behavior on scale {
                NumberAnimation { duration: 80; easing.type: Easing.OutCubic }
            }

            Rectangle {
                objectName: "background"
                anchors.fill: parent
                radius: root._radiusXs
                color: cell.row === cell.col ? root._surface3
                                             : cell.row < cell.col ? root._surface2 : root._surface
                border.width: cell.hovered ? 2 : 1
                border.color: cell.hovered ? root._strokeFocus : root._strokeLight
            }

            // The part of the cell that shows the weight; every fill is cut to it.
            Item {
                id: strip
                objectName: "strip"
                visible: cell.weight01 > 0
                clip: true
                x: 0
                y: root._verticalFill ? cell.height - height : 0
                width: root._verticalFill ? cell.width : cell.weight01 * cell.width
                height: root._verticalFill ? cell.weight01 * cell.height : cell.height

                Rectangle {
                    objectName: "singleFill"
                    anchors.fill: parent
                    visible: !cell.mixed
                    radius: root._radiusXs
                    color: root.colorFor(cell.hand, 1)
                }

                Repeater {
                    model: cell.mixed && cell.weight01 > 0 ? root._actionCount : 0

                    Rectangle {
                        required property int index
                        readonly property real segLeft: strip.width * root.cumProb(cell.probs, index)

                        objectName: "segment_" + index
                        x: segLeft
                        width: index === root._actionCount - 1
                               ? Math.max(0, strip.width - segLeft)
                               : strip.width * PW.clamp01(cell.probs[index])
                        height: strip.height
                        color: root._actionColor(root.actionTypes[index])
                        opacity: 0.85
                    }
                }
            }

            Text {
                objectName: "label"
                anchors.centerIn: parent
                visible: root.showLabels || cell.weight > 0
                opacity: cell.weight > 0 ? 1 : 0.6
                text: cell.hand
                color: root._text
                font.family: root._fontMono
                font.pointSize: root._labelPointSize
                renderType: Text.NativeRendering
            }
        }
    }

    // One pointer area for the whole grid: hit testing is arithmetic on the position.
    MouseArea {
        id: pointer
        objectName: "pointer"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: root.editable || root.selectable ? Qt.LeftButton : Qt.NoButton
        cursorShape: root.editable || root.selectable ? Qt.PointingHandCursor : Qt.ArrowCursor
        // Keep the pointer while a button is held, so an enclosing flickable cannot take the drag.
        preventStealing: true

        function moved(x, y) {
            const idx = root.indexAt(x, y)
            if (idx !== root._hoverIndex) {
                root._hoverIndex = idx
                root._emitHoverAtIndex(idx)
            }
            if (root._dragActive) {
                root._visitMove(root._strokeX, root._strokeY, x, y)
                root._strokeX = x
                root._strokeY = y
            }
        }

        // Entering reports no position change of its own, but it is a move onto a cell.
        onEntered: moved(mouseX, mouseY)
        onPositionChanged: mouse => moved(mouse.x, mouse.y)
        onExited: root._hoverIndex = -1
        onPressed: mouse => {
            const idx = root.indexAt(mouse.x, mouse.y)
            root._hoverIndex = idx
            root._emitHoverAtIndex(idx)
            if (idx < 0 || !root.editable)
                return
            const hand = root.handAt(Math.floor(idx / 13), idx % 13)
            root._dragActive = true
            root._dragLastIndex = -1
            root._dragDesiredOn = !root._isOn(root.weightFor(hand))
            root._strokeX = mouse.x
            root._strokeY = mouse.y
            root._maybePaintAtIndex(idx)
        }
        onReleased: root._endStroke()
        onCanceled: root._endStroke()
        onClicked: mouse => {
            if (root.editable || !root.selectable)
                return
            const idx = root.indexAt(mouse.x, mouse.y)
            if (idx < 0)
                return
            const hand = root.handAt(Math.floor(idx / 13), idx % 13)
            root.handClicked(hand, root.weightFor(hand))
        }
    }
}
