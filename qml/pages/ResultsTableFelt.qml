import QtQuick

// The poker table of the play view, drawn on a 1200 x 700 picture (dark background, rail, felt
// and the felt's centre line) that is scaled to fit the item with its aspect ratio kept and
// centred. `paintedX`, `paintedY`, `paintedWidth` and `paintedHeight` give the part of the item
// that the picture covers, so that elements can be placed at the table's visible edges.
Canvas {
    id: root

    readonly property real pictureWidth: 1200
    readonly property real pictureHeight: 700
    readonly property real _scale: Math.max(0, Math.min(root.width / root.pictureWidth,
                                                        root.height / root.pictureHeight))
    readonly property real paintedWidth: root.pictureWidth * root._scale
    readonly property real paintedHeight: root.pictureHeight * root._scale
    readonly property real paintedX: (root.width - root.paintedWidth) / 2
    readonly property real paintedY: (root.height - root.paintedHeight) / 2

    onPaintedWidthChanged: requestPaint()
    onPaintedHeightChanged: requestPaint()

    // An ellipse of the picture (centre and radii in picture units) added to the path.
    function _ellipse(ctx, cx, cy, rx, ry) {
        ctx.beginPath()
        ctx.ellipse(cx - rx, cy - ry, 2 * rx, 2 * ry)
        ctx.closePath()
    }

    function _verticalGradient(ctx, cy, ry, top, bottom) {
        const g = ctx.createLinearGradient(0, cy - ry, 0, cy + ry)
        g.addColorStop(0, top)
        g.addColorStop(1, bottom)
        return g
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (root._scale <= 0)
            return
        ctx.translate(root.paintedX, root.paintedY)
        ctx.scale(root._scale, root._scale)

        ctx.fillStyle = "#0b0f14"
        ctx.fillRect(0, 0, root.pictureWidth, root.pictureHeight)

        root._ellipse(ctx, 600, 380, 520, 230)
        ctx.fillStyle = root._verticalGradient(ctx, 380, 230, "#2b2b2b", "#141414")
        ctx.fill()

        root._ellipse(ctx, 600, 380, 460, 200)
        ctx.fillStyle = root._verticalGradient(ctx, 380, 200, "#156a3a", "#0f4f2c")
        ctx.fill()
        ctx.lineWidth = 6
        ctx.strokeStyle = Qt.rgba(0x2e / 255, 0xe3 / 255, 0x8a / 255, 0.25)
        ctx.stroke()

        root._ellipse(ctx, 600, 380, 300, 120)
        ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.12)
        ctx.stroke()
    }
}
