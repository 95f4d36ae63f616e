import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "RangeEditor"
    when: windowShown
    visible: true
    width: 600
    height: 640

    // An editor whose owner records every new text and, unless told otherwise, writes it back at
    // once, as the owner is expected to.
    Component {
        id: ownedEditor

        RangeEditor {
            property bool writeBack: true
            property var emitted: []

            onRangeChanged: newRange => {
                emitted.push(newRange)
                if (writeBack)
                    rangeText = newRange
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeEditor(text, writeBack) {
        const e = createTemporaryObject(ownedEditor, testCase,
                                        { "rangeText": text, "writeBack": writeBack !== false })
        verify(e !== null)
        return e
    }

    // The 169 classes in grid order.
    function gridLabels(e) {
        const m = findChild(e, "matrix")
        const out = []
        for (let r = 0; r < 13; ++r)
            for (let c = 0; c < 13; ++c)
                out.push(m.handAt(r, c))
        return out
    }

    // A map as a list of [key, weight] in its own order; NaN shown as "NaN" so it compares.
    function entries(map) {
        const out = []
        for (const key in map)
            out.push([key, isNaN(map[key]) ? "NaN" : map[key]])
        return out
    }

    function allAt(e, w) {
        return gridLabels(e).map(label => [label, w])
    }

    function cellCentre(e, idx) {
        const m = findChild(e, "matrix")
        const step = m.cellSize + m.cellSpacing
        return m.mapToItem(e, (idx % 13) * step + m.cellSize / 2,
                           Math.floor(idx / 13) * step + m.cellSize / 2)
    }

    function test_readsRangeText_data() {
        return [
            { "tag": "empty", "text": "", "map": [] },
            { "tag": "blanks only", "text": "  \t ", "map": [] },
            { "tag": "pair and blank separator", "text": "AA KK", "map": [["AA", 1], ["KK", 1]] },
            { "tag": "two ranks give both classes, any case", "text": "ak",
              "map": [["AKs", 1], ["AKo", 1]] },
            { "tag": "pair plus", "text": "JJ+",
              "map": [["AA", 1], ["KK", 1], ["QQ", 1], ["JJ", 1]] },
            { "tag": "three characters re-cased", "text": "aks,KQO", "map": [["AKs", 1], ["KQo", 1]] },
            { "tag": "unexpanded pieces stay keys", "text": "A8s+, 99-22:0.5, AhKd",
              "map": [["A8s+", 1], ["99-22", 0.5], ["AhKd", 1]] },
            { "tag": "weight and later override", "text": "AA:0.5, KK:0.25, AA",
              "map": [["AA", 1], ["KK", 0.25]] },
            { "tag": "weight leading number only", "text": "AA:0.5abc, KK:0.5:0.7, QQ:5e-1",
              "map": [["AA", 0.5], ["KK", 0.5], ["QQ", 0.5]] },
            { "tag": "weight without a number", "text": "AA:x", "map": [["AA", "NaN"]] },
            { "tag": "one-character pieces skipped", "text": "A, K, QQ", "map": [["QQ", 1]] },
            { "tag": "blank before percentage is a piece", "text": " 50%", "map": [["50%", 1]] }
        ]
    }

    function test_readsRangeText(data) {
        const e = makeEditor(data.text)
        compare(entries(e.parseRangeText(data.text)), data.map)
        compare(entries(e.weights), data.map)
    }

    function test_readsPercentagesInGridOrder_data() {
        return [
            { "tag": "100%", "text": "100%", "w": 1 },
            { "tag": "12.5 %", "text": "12.5 %", "w": 0.125 },
            { "tag": "150%", "text": "150%", "w": 1.5 }
        ]
    }

    function test_readsPercentagesInGridOrder(data) {
        const e = makeEditor(data.text)
        const got = entries(e.weights)
        // The digit-only pair keys come first in a script map; compare as sets of entries.
        compare(got.slice().sort(), allAt(e, data.w).sort())
        compare(findChild(e, "count").text, "169 hands")
    }

    function test_countsEntriesAboveZero_data() {
        return [
            { "tag": "empty", "text": "", "count": "0 hands" },
            { "tag": "two classes", "text": "AK", "count": "2 hands" },
            { "tag": "unexpanded piece", "text": "99-22", "count": "1 hands" },
            { "tag": "zero and no number left out", "text": "AA:0, KK:x, QQ:0.1", "count": "1 hands" }
        ]
    }

    function test_countsEntriesAboveZero(data) {
        compare(findChild(makeEditor(data.text), "count").text, data.count)
    }

    // One press on a cell rewrites the whole text, keeping every other entry and its weight.
    function test_matrixClickKeepsEveryWeight_data() {
        return [
            { "tag": "add beside a partial weight", "text": "AA:0.5, KK", "cell": 28,
              "out": "AA:0.5, KK, QQ" },
            { "tag": "remove beside a partial weight", "text": "AA:0.5, KK", "cell": 14,
              "out": "AA:0.5" },
            { "tag": "remove the partial weight", "text": "AA:0.5, KK", "cell": 0, "out": "KK" },
            { "tag": "classes in grid order", "text": "22, KQo:0.75, AA", "cell": 1,
              "out": "AA, AKs, KQo:0.75, 22" },
            { "tag": "unexpanded pieces keep text and weight", "text": "AA, A8s+, 99-22:0.4",
              "cell": 14, "out": "A8s+, 99-22:0.4, AA, KK" },
            { "tag": "exact weights", "text": "AA:0.0625, KK:0.333", "cell": 28,
              "out": "AA:0.0625, KK:0.333, QQ" },
            { "tag": "zero weight kept", "text": "AA:0, KK", "cell": 28, "out": "AA:0, KK, QQ" },
            { "tag": "weight without a number dropped", "text": "AA:x, KK", "cell": 28,
              "out": "KK, QQ" },
            { "tag": "empty text", "text": "", "cell": 0, "out": "AA" },
            { "tag": "last class removed", "text": "AA", "cell": 0, "out": "" }
        ]
    }

    function test_matrixClickKeepsEveryWeight(data) {
        const e = makeEditor(data.text)
        const p = cellCentre(e, data.cell)
        mouseClick(e, p.x, p.y)
        compare(e.emitted, [data.out])
    }

    function test_percentageKeepsItsWeightOnEveryOtherClass() {
        const e = makeEditor("50%")
        const p = cellCentre(e, 14)      // KK
        mouseClick(e, p.x, p.y)
        compare(e.emitted.length, 1)
        const expected = gridLabels(e).filter(l => l !== "KK").map(l => l + ":0.5").join(", ")
        compare(e.emitted[0], expected)
        compare(e.weights["AA"], 0.5)
        verify(!("KK" in e.weights))
    }

    // Reading what the editor wrote gives back the map it wrote.
    function test_writeReadRoundTrip_data() {
        return [
            { "tag": "weights", "text": "AA:0.5, KK, QQ:0.125, 72o:0.001" },
            { "tag": "pieces and classes", "text": "T9s+:0.3, AhKd, AK, 22:0" },
            { "tag": "percentage", "text": "33.3%" }
        ]
    }

    function test_writeReadRoundTrip(data) {
        const e = makeEditor("")
        const map = e.parseRangeText(data.text)
        const back = e.parseRangeText(e.weightsToText(map))
        const sorted = m => entries(m).map(kv => [kv[0], Number(Number(kv[1]).toPrecision(7))]).sort()
        compare(sorted(back), sorted(map))
    }

    function test_paintedStrokeKeepsPartialWeights() {
        const e = makeEditor("AA:0.5, KK")
        // From A2s leftwards along the top row to AA: every empty suited ace goes in, AA is
        // passed over as already on.
        const from = cellCentre(e, 12), to = cellCentre(e, 0)
        mousePress(e, from.x, from.y)
        for (let i = 11; i >= 0; --i) {
            const p = cellCentre(e, i)
            mouseMove(e, p.x, p.y, -1, Qt.LeftButton)
        }
        mouseRelease(e, to.x, to.y)
        compare(e.emitted.length, 12)
        compare(e.rangeText, "AA:0.5, AKs, AQs, AJs, ATs, A9s, A8s, A7s, A6s, A5s, A4s, A3s, A2s, KK")
        compare(findChild(findChild(e, "matrix"), "cell_0").weight, 0.5)
    }

    function test_strokeWithoutWriteBackChangesOneClassPerSignal() {
        const e = makeEditor("AA:0.5, 50-20", false)
        const a = cellCentre(e, 1), b = cellCentre(e, 2)
        mousePress(e, a.x, a.y)
        mouseMove(e, b.x, b.y, -1, Qt.LeftButton)
        mouseRelease(e, b.x, b.y)
        compare(e.emitted, ["50-20, AA:0.5, AKs", "50-20, AA:0.5, AQs"])
    }

    function test_presetsAndTypingEmitWholeTexts() {
        const e = makeEditor("AA", false)
        for (const label of ["100%", "50%", "25%", "Clear"])
            mouseClick(findChild(e, "preset_" + label))
        compare(e.emitted, ["100%", "50%", "25%", ""])
        const field = findChild(e, "rangeField")
        field.forceActiveFocus()
        field.cursorPosition = field.text.length
        keyClick(Qt.Key_Comma)
        keyClick("K")
        compare(e.emitted.slice(4), ["AA,", "AA,K"])
        compare(e.rangeText, "AA")
    }

    function test_sizes() {
        const e = makeEditor("")
        compare(e.implicitWidth, 480)
        compare(findChild(e, "matrix").implicitWidth, 414)
        compare(findChild(e, "countBox").height, findChild(e, "rangeField").height)
    }
}
