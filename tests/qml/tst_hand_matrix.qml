import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "HandMatrix"
    when: windowShown
    visible: true
    width: 700
    height: 700

    Theme {
        id: darkTheme
    }

    // A matrix whose owner applies every paint request at once, as the range editor does, and
    // records what it was asked. Beneath it lies a pointer area that counts the presses that
    // reach it.
    Component {
        id: ownedMatrix

        Item {
            property alias matrix: matrix
            property int pressesBeneath: 0
            width: 600
            height: 600

            MouseArea {
                anchors.fill: parent
                onPressed: ++parent.pressesBeneath
            }

            HandMatrix {
                id: matrix

                property bool applyPaints: true
                property var painted: []
                property var clicked: []
                property var hovered: []

                editable: true
                onHandPainted: (hand, desiredOn, currentWeight) => {
                    painted.push([hand, desiredOn, currentWeight])
                    if (!applyPaints)
                        return
                    const next = Object.assign({}, weights)
                    if (desiredOn)
                        next[hand] = 1.0
                    else
                        delete next[hand]
                    weights = next
                }
                onHandClicked: (hand, currentWeight) => clicked.push([hand, currentWeight])
                onHandHovered: (hand, weight) => hovered.push(hand)
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeMatrix(props) {
        const holder = createTemporaryObject(ownedMatrix, testCase)
        verify(holder !== null)
        const m = holder.matrix
        for (const key in props)
            m[key] = props[key]
        return m
    }

    function step(m) {
        return m.cellSize + m.cellSpacing
    }

    function centre(m, idx) {
        return { "x": (idx % 13) * step(m) + m.cellSize / 2,
                 "y": Math.floor(idx / 13) * step(m) + m.cellSize / 2 }
    }

    // A path that wanders inside each cell and over the gap before the next one, so that each
    // cell is entered from a gap and left again several times in pointer terms.
    function wanderingPath(m, cellsInOrder) {
        const points = []
        for (let i = 0; i < cellsInOrder.length; ++i) {
            const c = centre(m, cellsInOrder[i])
            points.push({ "x": c.x - 6, "y": c.y - 6 })
            points.push({ "x": c.x + 5, "y": c.y + 3 })
            points.push({ "x": c.x, "y": c.y })
            if (i + 1 < cellsInOrder.length) {
                const n = centre(m, cellsInOrder[i + 1])
                // Halfway to the next cell: in the gap between neighbours.
                points.push({ "x": (c.x + n.x) / 2, "y": (c.y + n.y) / 2 })
                points.push({ "x": c.x, "y": c.y })
                points.push({ "x": (c.x + n.x) / 2, "y": (c.y + n.y) / 2 })
            }
        }
        return points
    }

    function stroke(m, points) {
        mousePress(m, points[0].x, points[0].y, Qt.LeftButton)
        for (let i = 1; i < points.length; ++i)
            mouseMove(m, points[i].x, points[i].y, -1, Qt.LeftButton)
        const last = points[points.length - 1]
        mouseRelease(m, last.x, last.y, Qt.LeftButton)
    }

    function weightsOf(hands, w) {
        const map = {}
        for (let i = 0; i < hands.length; ++i)
            map[hands[i]] = w
        return map
    }

    function test_sizeFollowsCellSize_data() {
        return [
            { "tag": "project page", "cellSize": 36, "side": 492 },
            { "tag": "default", "cellSize": 32, "side": 440 },
            { "tag": "range editor", "cellSize": 30, "side": 414 },
            { "tag": "results page", "cellSize": 28, "side": 388 }
        ]
    }

    function test_sizeFollowsCellSize(data) {
        const m = makeMatrix({ "cellSize": data.cellSize })
        compare(m.implicitWidth, data.side)
        compare(m.implicitHeight, data.side)
    }

    function test_cellsHoldEveryHandClassOnce() {
        const m = makeMatrix({})
        compare(m.handAt(0, 0), "AA")
        compare(m.handAt(0, 1), "AKs")
        compare(m.handAt(0, 12), "A2s")
        compare(m.handAt(1, 0), "AKo")
        compare(m.handAt(1, 1), "KK")
        compare(m.handAt(12, 12), "22")
        const seen = {}
        let pairs = 0, suited = 0, offsuit = 0
        for (let r = 0; r < 13; ++r) {
            for (let c = 0; c < 13; ++c) {
                const hand = m.handAt(r, c)
                verify(!seen[hand], hand + " appears once")
                seen[hand] = true
                compare(findChild(m, "cell_" + (r * 13 + c)).hand, hand)
                if (r === c) {
                    ++pairs
                } else {
                    // Mirrored across the diagonal; the higher rank is written first.
                    const a = m.ranks[Math.min(r, c)], b = m.ranks[Math.max(r, c)]
                    compare(hand, a + b + (r < c ? "s" : "o"))
                    r < c ? ++suited : ++offsuit
                }
            }
        }
        compare([pairs, suited, offsuit], [13, 78, 78])
    }

    function test_hitTestingAtEdgesAndGaps_data() {
        // Cell size 32, spacing 2: cell c spans [34c, 34c + 32], the gap (34c + 32, 34c + 34).
        return [
            { "tag": "origin", "x": 0, "y": 0, "idx": 0 },
            { "tag": "right edge of the first cell", "x": 32, "y": 5, "idx": 0 },
            { "tag": "bottom edge of the first cell", "x": 5, "y": 32, "idx": 0 },
            { "tag": "just into the gap", "x": 32.01, "y": 5, "idx": -1 },
            { "tag": "deep in the gap", "x": 33.99, "y": 5, "idx": -1 },
            { "tag": "gap below", "x": 5, "y": 33, "idx": -1 },
            { "tag": "gap crossing", "x": 33, "y": 33, "idx": -1 },
            { "tag": "left edge of the second cell", "x": 34, "y": 5, "idx": 1 },
            { "tag": "top edge of the second row", "x": 5, "y": 34, "idx": 13 },
            { "tag": "corner of the last cell", "x": 440, "y": 440, "idx": 168 },
            { "tag": "past the last cell", "x": 440.5, "y": 420, "idx": -1 },
            { "tag": "past the last column", "x": 443, "y": 5, "idx": -1 },
            { "tag": "negative", "x": -0.01, "y": 5, "idx": -1 },
            { "tag": "not a number", "x": NaN, "y": 5, "idx": -1 },
            { "tag": "infinite", "x": 5, "y": Infinity, "idx": -1 },
            { "tag": "middle", "x": 6 * 34 + 16, "y": 6 * 34 + 16, "idx": 84 }
        ]
    }

    function test_hitTestingAtEdgesAndGaps(data) {
        const m = makeMatrix({})
        compare(m.indexAt(data.x, data.y), data.idx)
    }

    function test_hoverReportsCellsNotGaps() {
        const m = makeMatrix({ "editable": false, "weights": { "AKs": 0.5 } })
        mouseMove(m, 16, 16)          // AA
        mouseMove(m, 20, 10)          // still AA
        mouseMove(m, 33, 16)          // gap
        compare(m._hoverIndex, -1)
        mouseMove(m, 50, 16)          // AKs
        mouseMove(m, 16, 16)          // AA again
        compare(m.hovered, ["AA", "AKs", "AA"])
        compare(m._hoverIndex, 0)
        tryCompare(findChild(m, "cell_0"), "scale", 1.1)
        mouseMove(m, 590, 590)        // outside the cells
        compare(m._hoverIndex, -1)
    }

    function test_strokePaintsEachCellOnce_data() {
        const row0 = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]
        const row3Leftwards = [51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39]
        const col5Down = [5, 18, 31, 44, 57, 70, 83, 96, 109, 122, 135, 148, 161]
        const diagonal = [0, 14, 28, 42, 56, 70, 84, 98, 112, 126, 140, 154, 168]
        return [
            { "tag": "on, rightwards, some cells already on", "path": row0,
              "preset": ["AQs", "A9s", "A2s"], "desiredOn": true },
            { "tag": "on, leftwards", "path": row3Leftwards, "preset": ["J9s"],
              "desiredOn": true },
            { "tag": "on, downwards", "path": col5Down, "preset": ["99"], "desiredOn": true },
            { "tag": "on, upwards", "path": col5Down.slice().reverse(), "preset": ["T9o"],
              "desiredOn": true },
            { "tag": "on, diagonally", "path": diagonal, "preset": ["JJ"], "desiredOn": true },
            { "tag": "off, rightwards", "path": row0, "preset": ["AA", "AQs", "A9s", "A2s"],
              "desiredOn": false },
            { "tag": "off, leftwards", "path": row3Leftwards, "preset": ["J2s", "J7s", "JJ"],
              "desiredOn": false },
            { "tag": "off, upwards", "path": col5Down.slice().reverse(),
              "preset": ["92o", "96o", "K9s", "77"], "desiredOn": false }
        ]
    }

    function test_strokePaintsEachCellOnce(data) {
        const m = makeMatrix({ "weights": weightsOf(data.preset, 1.0) })
        stroke(m, wanderingPath(m, data.path))
        // An owner that applies nothing still hears of each cell once: wandering inside a cell
        // or over a gap and back does not visit it again.
        const ignored = makeMatrix({ "weights": weightsOf(data.preset, 1.0),
                                     "applyPaints": false })
        stroke(ignored, wanderingPath(ignored, data.path))

        const expected = []
        for (let i = 0; i < data.path.length; ++i) {
            const idx = data.path[i]
            const hand = m.handAt(Math.floor(idx / 13), idx % 13)
            const wasOn = data.preset.indexOf(hand) >= 0
            if (wasOn !== data.desiredOn)
                expected.push([hand, data.desiredOn, wasOn ? 1 : 0])
        }
        compare(m.painted, expected)
        compare(ignored.painted, expected)
        compare(m._dragActive, false)
        // Painting on leaves the whole path on; painting off leaves it empty.
        for (let i = 0; i < data.path.length; ++i) {
            const idx = data.path[i]
            compare(Number(m.weightFor(m.handAt(Math.floor(idx / 13), idx % 13))) > 0,
                    data.desiredOn)
        }
    }

    function test_eraseStrokeStartsOnAPartialWeight() {
        const m = makeMatrix({ "weights": { "AA": 0.3, "AQs": 1, "AJs": 0.05, "ATs": 0,
                                             "A9s": -1, "A8s": "x" } })
        stroke(m, wanderingPath(m, [0, 1, 2, 3, 4, 5, 6]))
        compare(m.painted, [["AA", false, 0.3], ["AQs", false, 1], ["AJs", false, 0.05]])
    }

    function test_quickSweepReachesTheCellsBetweenPointerEvents_data() {
        return [
            { "tag": "along a row", "from": 0, "to": 12,
              "cells": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] },
            { "tag": "up a column", "from": 168, "to": 12,
              "cells": [168, 155, 142, 129, 116, 103, 90, 77, 64, 51, 38, 25, 12] },
            { "tag": "through the diagonal's corners", "from": 0, "to": 168,
              "cells": [0, 14, 28, 42, 56, 70, 84, 98, 112, 126, 140, 154, 168] }
        ]
    }

    function test_quickSweepReachesTheCellsBetweenPointerEvents(data) {
        const m = makeMatrix({})
        const a = centre(m, data.from), b = centre(m, data.to)
        stroke(m, [a, b])
        const expected = data.cells.map(idx => [m.handAt(Math.floor(idx / 13), idx % 13), true, 0])
        compare(m.painted, expected)
    }

    function test_ownerThatIgnoresPaintsGetsRevisitedCellsAgain() {
        const m = makeMatrix({ "applyPaints": false })
        stroke(m, [centre(m, 0), centre(m, 1), centre(m, 0), centre(m, 1)])
        compare(m.painted.map(p => p[0]), ["AA", "AKs", "AA", "AKs"])
    }

    function test_pressInAGapStartsNoStroke() {
        const m = makeMatrix({})
        stroke(m, [{ "x": 33, "y": 16 }, centre(m, 1), centre(m, 5), centre(m, 40)])
        compare(m.painted, [])
        compare(m.weights, {})
    }

    function test_strokeSurvivesLeavingTheMatrix() {
        const m = makeMatrix({})
        const c0 = centre(m, 0), c6 = centre(m, 6)
        // Out over the top edge, along outside, and back down into the seventh column.
        stroke(m, [c0, { "x": c0.x, "y": -30 }, { "x": c6.x, "y": -30 }, c6])
        compare(m.painted.map(p => p[0]), ["AA", "A8s"])
        verify(m._dragActive === false && m._dragLastIndex === -1)
    }

    function test_clicksByMode_data() {
        return [
            { "tag": "selectable", "editable": false, "selectable": true, "clicks": 1,
              "paints": 0, "pressesBeneath": 0 },
            { "tag": "editable and selectable", "editable": true, "selectable": true,
              "clicks": 0, "paints": 1, "pressesBeneath": 0 },
            { "tag": "read-only", "editable": false, "selectable": false, "clicks": 0,
              "paints": 0, "pressesBeneath": 1 }
        ]
    }

    function test_clicksByMode(data) {
        const m = makeMatrix({ "editable": data.editable, "selectable": data.selectable,
                               "weights": { "KQs": 0.25 } })
        const c = centre(m, 15)
        mouseMove(m, c.x, c.y)
        mouseClick(m, c.x, c.y)
        compare(m.clicked.length, data.clicks)
        if (data.clicks > 0)
            compare(m.clicked[0], ["KQs", 0.25])
        compare(m.painted.length, data.paints)
        compare(m.parent.pressesBeneath, data.pressesBeneath)
        // Hover is reported in every mode.
        compare(m.hovered.indexOf("KQs") >= 0, true)
        const pointer = findChild(m, "pointer")
        compare(pointer.cursorShape, data.editable || data.selectable ? Qt.PointingHandCursor
                                                                       : Qt.ArrowCursor)
    }

    function test_clickIsReportedAtTheReleaseCell() {
        const m = makeMatrix({ "editable": false, "selectable": true })
        mousePress(m, 16, 16)
        mouseMove(m, 50, 16, -1, Qt.LeftButton)
        mouseRelease(m, 50, 16)
        compare(m.clicked, [["AKs", 0]])
        mouseClick(m, 33, 16)       // a click in a gap reports nothing
        compare(m.clicked.length, 1)
    }

    function test_mixedSegmentsTileTheWeightStrip_data() {
        // Cell size 40.
        return [
            { "tag": "span, half weight", "mode": "horizontalSpan", "weight": 0.5,
              "types": ["check", "bet"], "probs": [0.2, 0.8],
              "strip": [0, 0, 20, 40], "segments": [[0, 4], [4, 16]] },
            { "tag": "vertical fill, quarter weight", "mode": "verticalFill", "weight": 0.25,
              "types": ["check", "bet"], "probs": [0.2, 0.8],
              "strip": [0, 30, 40, 10], "segments": [[0, 8], [8, 32]] },
            { "tag": "unknown mode spans", "mode": "diagonal", "weight": 1,
              "types": ["check", "bet", "raise"], "probs": [0.25, 0.25, 0.5],
              "strip": [0, 0, 40, 40], "segments": [[0, 10], [10, 10], [20, 20]] },
            { "tag": "shares below one still fill the strip", "mode": "horizontalSpan",
              "weight": 1, "types": ["check", "bet"], "probs": [0.2, 0.3],
              "strip": [0, 0, 40, 40], "segments": [[0, 8], [8, 32]] },
            { "tag": "oversized first share hides the last", "mode": "horizontalSpan",
              "weight": 1, "types": ["check", "bet"], "probs": [1.5, 0.5],
              "strip": [0, 0, 40, 40], "segments": [[0, 40], [60, 0]] },
            { "tag": "negative and non-numeric shares", "mode": "horizontalSpan",
              "weight": 2, "types": ["fold", "call", "raise"], "probs": [-0.5, "x", 0.5],
              "strip": [0, 0, 40, 40], "segments": [[0, 0], [0, 0], [0, 40]] }
        ]
    }

    function test_mixedSegmentsTileTheWeightStrip(data) {
        const probs = { "AKs": data.probs }
        const m = makeMatrix({ "theme": darkTheme, "cellSize": 40, "weightDisplayMode": data.mode,
                               "weights": { "AKs": data.weight }, "actionTypes": data.types,
                               "actionProbs": probs })
        const cell = findChild(m, "cell_1")
        verify(cell.mixed)
        const strip = findChild(cell, "strip")
        verify(strip.visible && strip.clip)
        compare([strip.x, strip.y, strip.width, strip.height], data.strip)
        verify(!findChild(cell, "singleFill").visible)
        for (let i = 0; i < data.segments.length; ++i) {
            const seg = findChild(cell, "segment_" + i)
            verify(seg !== null, "segment " + i)
            fuzzyCompare(seg.x, data.segments[i][0], 1e-9)
            fuzzyCompare(seg.width, data.segments[i][1], 1e-9)
            compare(seg.height, strip.height)
            compare(Qt.colorEqual(seg.color, darkTheme.actionColor(data.types[i])), true)
        }
        compare(findChild(cell, "segment_" + data.segments.length), null)
    }

    function test_cellsWithoutAMixOrWeightFallBack() {
        const m = makeMatrix({ "theme": darkTheme, "cellSize": 40,
                               "weights": { "AA": 0.5, "AKs": 0, "AQs": 1 },
                               "colors": { "AQs": "#123456" },
                               "actionTypes": ["check", "bet"],
                               "actionProbs": { "AA": [1], "AKs": [0.5, 0.5] } })
        // A list of the wrong length: the single-colour fill in the accent at alpha 0.8.
        const aa = findChild(m, "cell_0")
        verify(!aa.mixed)
        compare(findChild(aa, "strip").width, 20)
        const fill = findChild(aa, "singleFill")
        verify(fill.visible)
        compare(Qt.colorEqual(fill.color, Qt.rgba(darkTheme.accent.r, darkTheme.accent.g,
                                                 darkTheme.accent.b, 0.8)), true)
        // Probabilities but weight 0: no fill at all.
        verify(!findChild(findChild(m, "cell_1"), "strip").visible)
        compare(findChild(findChild(m, "cell_1"), "segment_0"), null)
        // The owner's colour wins.
        compare(Qt.colorEqual(findChild(findChild(m, "cell_2"), "singleFill").color, "#123456"),
                true)
    }

    function test_missingMapsCountAsEmpty() {
        const m = makeMatrix({ "weights": { "AA": 1 }, "actionTypes": ["check"],
                               "actionProbs": { "AA": [1] } })
        m.weights = null
        m.colors = undefined
        m.actionTypes = null
        m.actionProbs = { "AA": null }
        compare(m.weightFor("AA"), 0)
        compare(m.probsFor("AA"), null)
        verify(!findChild(findChild(m, "cell_0"), "strip").visible)
        m.actionTypes = ["check"]
        m.actionProbs = undefined
        compare(m.probsFor("AA"), [])
        verify(!findChild(m, "cell_0").mixed)
        // Painting on a matrix without weights still works.
        const c = centre(m, 0)
        mouseClick(m, c.x, c.y)
        compare(m.painted, [["AA", true, 0]])
    }

    function test_labelsByWeight_data() {
        return [
            { "tag": "labels shown, empty", "showLabels": true, "weight": 0, "visible": true,
              "opacity": 0.6 },
            { "tag": "labels shown, weighted", "showLabels": true, "weight": 0.4,
              "visible": true, "opacity": 1 },
            { "tag": "labels hidden, empty", "showLabels": false, "weight": 0, "visible": false,
              "opacity": 0.6 },
            { "tag": "labels hidden, weighted", "showLabels": false, "weight": 0.4,
              "visible": true, "opacity": 1 }
        ]
    }

    function test_labelsByWeight(data) {
        const m = makeMatrix({ "showLabels": data.showLabels, "weights": { "QQ": data.weight } })
        const label = findChild(findChild(m, "cell_28"), "label")
        compare(label.text, "QQ")
        compare(label.visible, data.visible)
        compare(label.opacity, data.opacity)
    }
}
