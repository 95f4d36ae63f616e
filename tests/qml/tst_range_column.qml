import QtQuick
import QtTest
import Tarvena
import "qrc:/Tarvena/qml/components/RangeText.js" as RT

// One player's range column, owned as the project page owns it: every edit is written back into
// the page's range text and click weight at once.
TestCase {
    id: testCase
    name: "RangeColumn"
    when: windowShown
    visible: true
    width: 900
    height: 760

    Theme {
        id: darkTheme
    }

    Component {
        id: ownedColumn

        Item {
            property alias column: column
            property string rangeText: ""
            property real clickWeightPct: 100
            property var edits: []
            width: 860
            height: 740

            RangeColumn {
                id: column
                width: parent.width
                theme: darkTheme
                player: "ip"
                title: "IP Range"
                rangeText: parent.rangeText
                clickWeightPct: parent.clickWeightPct
                onRangeTextEdited: text => {
                    parent.edits.push(text)
                    parent.rangeText = text
                }
                onClickWeightEdited: pct => parent.clickWeightPct = pct
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeColumn(text, pct) {
        const page = createTemporaryObject(ownedColumn, testCase,
                                           { "rangeText": text, "clickWeightPct": pct })
        verify(page !== null)
        waitForRendering(page)
        return page
    }

    function cellPoint(page, idx) {
        const m = page.column.matrix
        const step = m.cellSize + m.cellSpacing
        return m.mapToItem(page, (idx % 13) * step + m.cellSize / 2,
                           Math.floor(idx / 13) * step + m.cellSize / 2)
    }

    function stroke(page, cells) {
        const first = cellPoint(page, cells[0])
        mousePress(page, first.x, first.y)
        for (let i = 1; i < cells.length; ++i) {
            const p = cellPoint(page, cells[i])
            mouseMove(page, p.x, p.y, -1, Qt.LeftButton)
        }
        const last = cellPoint(page, cells[cells.length - 1])
        mouseRelease(page, last.x, last.y)
    }

    function test_strokesWriteTheRangeText_data() {
        return [
            { "tag": "painting on at the click weight", "text": "AA:0.5, KK", "pct": 50,
              "cells": [42, 43, 44], "out": "AA:0.5, KK, JJ:0.5, JTs:0.5, J9s:0.5" },
            { "tag": "painting on passes filled cells", "text": "JTs", "pct": 12.5,
              "cells": [42, 43, 44], "out": "JTs, JJ:0.125, J9s:0.125", "skipped": 1 },
            { "tag": "painting off a covering token keeps its other classes", "text": "QQ+:0.5, AKs",
              "pct": 100, "cells": [0, 1, 14], "out": "QQ:0.5" },
            { "tag": "painting off a percentage keeps the other classes", "text": "100%", "pct": 100,
              "cells": [168, 167], "out": null },
            { "tag": "painting on a zero percentage replaces it", "text": "0%", "pct": 100,
              "cells": [0, 1], "out": "AA, AKs" }
        ]
    }

    function test_strokesWriteTheRangeText(data) {
        const page = makeColumn(data.text, data.pct)
        stroke(page, data.cells)
        const expected = data.out !== null ? data.out
                       : RT.GRID_LABELS.filter(l => l !== "32o" && l !== "22").join(", ")
        compare(page.rangeText, expected)
        compare(page.edits.length, data.cells.length - (data.skipped || 0))
    }

    function test_clearPresetEmptiesTheText() {
        const page = makeColumn("AA, KK", 100)
        mouseClick(findChild(page.column, "presetButton"))
        compare(page.edits, [""])
        compare(findChild(page.column, "rangeOverlay").text, "e.g., AA, KK, AKs, QQ+ or 50%")
    }

    // The weight is stored while typed; a text the field does not take is refused whole when the
    // edit ends (said under the field), and the weight from before the edit stays.
    function test_clickWeightFieldStoresWhatItAccepts() {
        const page = makeColumn("", 100)
        const field = page.column.clickWeightField
        const problem = findChild(page.column, "ipClickWeightProblem")
        compare(field.text, "100")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const key of ["1", "5", "0"])
            keyClick(key)
        compare(page.clickWeightPct, 15, "15 was taken while typed")
        compare(problem.text, "enter a number from 0 to 100")
        keyClick(Qt.Key_Tab)
        compare([page.clickWeightPct, field.text], [100, "100"])
        compare(problem.text, "150 was not taken: enter a number from 0 to 100")
        verify(problem.visible)
        field.forceActiveFocus()
        field.selectAll()
        for (const key of ["1", "2", ",", "5"])
            keyClick(key)
        keyClick(Qt.Key_Return)
        compare([page.clickWeightPct, field.text], [12.5, "12.5"])
        compare(problem.text, "")
        verify(!problem.visible)
        page.column.forceActiveFocus()
        page.clickWeightPct = 30
        compare(field.text, "30")
    }

    function test_typedTextIsTheRangeText() {
        const page = makeColumn("AA", 100)
        const input = page.column.rangeInput
        const overlay = findChild(page.column, "rangeOverlay")
        verify(overlay.visible)
        compare(input.color, Qt.rgba(0, 0, 0, 0))
        mouseClick(overlay)
        verify(input.activeFocus)
        verify(!overlay.visible)
        input.cursorPosition = input.text.length
        keyClick(Qt.Key_Comma)
        keyClick("K")
        keyClick("K")
        compare(page.edits, ["AA,", "AA,K", "AA,KK"])
        compare(page.column.matrix.weights, { "AA": 1, "KK": 1 })
    }

    function test_sizes() {
        const page = makeColumn("", 100)
        compare(page.column.matrix.implicitWidth, 492)
        const card = findChild(page.column, "rangeCard")
        compare(card.implicitWidth, 492 + 12 + 180 + 32)
        verify(card.width >= card.implicitWidth)
    }
}
