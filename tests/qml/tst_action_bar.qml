import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "ActionBar"
    when: windowShown
    visible: true
    width: 1100
    height: 300

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: barComponent

        ActionBar {
            property var hovers: []
            property var clicks: []
            onActionHovered: (index, name, frequency) => hovers.push([index, name, frequency])
            onActionClicked: (index, name) => clicks.push([index, name])
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeBar(props) {
        const bar = createTemporaryObject(barComponent, testCase, props)
        verify(bar !== null)
        return bar
    }

    function freqs(list) {
        return list.map((f, i) => ({ "name": "A" + i, "actionType": "check", "frequency": f }))
    }

    function shareTexts(bar) {
        const texts = []
        for (let i = 0; ; ++i) {
            const block = findChild(bar, "labelBlock_" + i)
            if (!block)
                return texts
            texts.push(findChild(block, "share").text)
        }
    }

    function test_segmentsTileTheBarByShare_data() {
        return [
            { "tag": "shares 2, 1, 1", "width": 400, "actions": freqs([2, 1, 1]),
              "segments": [[0, 0, 200], [1, 200, 100], [2, 300, 100]], "first": 0, "last": 2,
              "shares": ["50%", "25%", "25%"] },
            { "tag": "one share among zeros", "width": 400, "actions": freqs([0, 0.7, 0]),
              "segments": [[1, 0, 400]], "first": 1, "last": 1, "shares": ["0%", "100%", "0%"] },
            { "tag": "a sliver before the first visible segment", "width": 1000,
              "actions": freqs([0.0005, 0.9995]),
              "segments": [[0, 0, 0.5], [1, 0.5, 999.5]], "first": 1, "last": 1,
              "shares": ["0%", "100%"] },
            { "tag": "negative, missing and non-numeric shares count as 0", "width": 400,
              "actions": [{ "name": "N", "frequency": -1 }, { "name": "M" },
                          { "name": "S", "frequency": "lots" }, { "name": "T", "frequency": NaN },
                          { "name": "R", "frequency": 0.3 }],
              "segments": [[4, 0, 400]], "first": 4, "last": 4,
              "shares": ["0%", "0%", "0%", "0%", "100%"] },
            { "tag": "all shares 0", "width": 400, "actions": freqs([0, 0]), "segments": [],
              "shares": ["0%", "0%"] },
            { "tag": "empty list", "width": 400, "actions": [], "segments": [], "shares": [] },
            { "tag": "not a list", "width": 400, "actions": 42, "segments": [], "shares": [] }
        ]
    }

    function test_segmentsTileTheBarByShare(data) {
        const bar = makeBar({ "width": data.width, "actions": data.actions })
        const segments = bar._segmentLayout(data.width, 20)
        compare(segments.length, data.segments.length)
        for (let i = 0; i < segments.length; ++i) {
            const s = segments[i]
            compare(s.index, data.segments[i][0])
            fuzzyCompare(s.x, data.segments[i][1], 1e-9)
            fuzzyCompare(s.w, data.segments[i][2], 1e-9)
            compare(s.first, s.index === data.first)
            compare(s.last, s.index === data.last)
            compare(s.r, Math.min(8, s.w / 2))
        }
        compare(shareTexts(bar), data.shares)
        // The painted bar is the same layout.
        tryVerify(() => bar._painted.length === data.segments.length)
    }

    function test_cornerLimitFollowsTheBarHeight() {
        const thin = makeBar({ "width": 300, "height": 16, "showLabels": false,
                               "actions": freqs([1]) })
        compare(thin.implicitHeight, 24)
        compare(findChild(thin, "bar").height, 16)
        compare(thin._segmentLayout(300, 16)[0].r, 8)
        compare(thin._segmentLayout(300, 10)[0].r, 5)
        compare(findChild(thin, "labelBlock_0"), null)
        const labelled = makeBar({ "actions": freqs([1]) })
        compare([labelled.implicitWidth, labelled.implicitHeight], [300, 40])
        compare(findChild(labelled, "bar").height, 20)
    }

    function test_percentInsideWideEnoughSegments_data() {
        return [
            { "tag": "35 px", "width": 100, "shares": [0.35, 0.65], "labels": ["", "65%"] },
            { "tag": "36 px", "width": 100, "shares": [0.36, 0.64], "labels": ["36%", "64%"] },
            { "tag": "rounds to 0 in a wide segment", "width": 10000, "shares": [0.004, 0.996],
              "labels": ["", "100%"] }
        ]
    }

    function test_percentInsideWideEnoughSegments(data) {
        const bar = makeBar({ "width": data.width, "actions": freqs(data.shares) })
        tryVerify(() => bar._painted.length === 2)
        compare(bar._painted.map(s => s.label), data.labels)
    }

    function test_labelBlockTexts_data() {
        return [
            { "tag": "whole combos", "entry": { "combos": 12 }, "field": "combos",
              "text": "12 combos" },
            { "tag": "nearly whole combos", "entry": { "combos": 12.0000005 }, "field": "combos",
              "text": "12 combos" },
            { "tag": "fractional combos", "entry": { "combos": 12.04 }, "field": "combos",
              "text": "12.0 combos" },
            { "tag": "half rounds away from zero", "entry": { "combos": 7.25 },
              "field": "combos", "text": "7.3 combos" },
            { "tag": "missing combos", "entry": {}, "field": "combos", "text": "—" },
            { "tag": "equity", "entry": { "equity": 0.5 }, "field": "equity",
              "text": "50.0% equity" },
            { "tag": "missing equity", "entry": { "equity": null }, "field": "equity",
              "text": "—" },
            { "tag": "negative EV", "entry": { "ev": -0.5 }, "field": "ev", "text": "-0.50 EV" },
            { "tag": "EV rounded", "entry": { "ev": 1.234 }, "field": "ev", "text": "1.23 EV" },
            { "tag": "EV not a number", "entry": { "ev": "abc" }, "field": "ev", "text": "—" },
            { "tag": "no EV for an action nobody takes", "entry": { "combos": 0, "ev": NaN },
              "field": "ev", "text": "—" },
            { "tag": "no equity for an action nobody takes",
              "entry": { "combos": 0, "equity": NaN }, "field": "equity", "text": "—" },
            { "tag": "no EV kept in a file", "entry": { "ev": null }, "field": "ev", "text": "—" },
            { "tag": "name", "entry": { "name": "Bet 33%" }, "field": "name", "text": "Bet 33%" },
            { "tag": "missing name", "entry": {}, "field": "name", "text": "" }
        ]
    }

    function test_labelBlockTexts(data) {
        const bar = makeBar({ "actions": [data.entry] })
        compare(findChild(findChild(bar, "labelBlock_0"), data.field).text, data.text)
    }

    function test_coloursByEntry() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const actions = [
            { "name": "Check", "actionType": "check", "frequency": 1 },
            { "name": "Bet 33%", "actionType": "bet 33%", "frequency": 1, "color": "#123456" },
            { "name": "Call", "actionType": "call", "frequency": 1, "color": undefined },
            { "name": "Fold", "actionType": "", "frequency": 1 },
            { "name": "raise", "frequency": 1 }
        ]
        const bar = makeBar({ "actions": actions })
        // Without a theme: the fixed grey, except an entry's own colour.
        const plain = ["#888", "#123456", "#888", "#888", "#888"]
        for (let i = 0; i < plain.length; ++i) {
            verify(Qt.colorEqual(bar._segmentColors[i], plain[i]), "segment " + i)
            verify(Qt.colorEqual(findChild(findChild(bar, "labelBlock_" + i), "swatch").color,
                                 plain[i]), "swatch " + i)
        }
        verify(Qt.colorEqual(bar._actionColor(undefined), "#21262D"))

        bar.theme = theme
        const segment = [theme.actionCheck, "#123456", theme.actionCall, theme.textMuted,
                         theme.actionRaise]
        // An empty type colours the segment by the empty key, the swatch by the name.
        const swatch = [theme.actionCheck, "#123456", theme.actionCall, theme.actionFold,
                        theme.actionRaise]
        for (let i = 0; i < segment.length; ++i) {
            verify(Qt.colorEqual(bar._segmentColors[i], segment[i]), "segment " + i)
            verify(Qt.colorEqual(findChild(findChild(bar, "labelBlock_" + i), "swatch").color,
                                 swatch[i]), "swatch " + i)
        }
    }

    function test_barRepaintsWhenTheThemeChanges() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const bar = makeBar({ "theme": theme, "width": 200, "showLabels": false, "height": 20,
                              "actions": [{ "name": "Fold", "actionType": "fold",
                                            "frequency": 1 }] })
        const pixelAt = () => grabImage(findChild(bar, "bar")).pixel(4, 10)
        const near = (a, b) => Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02
                               && Math.abs(a.b - b.b) < 0.02
        tryVerify(() => near(pixelAt(), Qt.color("#E06C75")), 2000, "dark fold colour")
        theme.dark = false
        tryVerify(() => near(pixelAt(), Qt.color("#B91C1C")), 2000, "light fold colour")
    }

    function test_hitTest_data() {
        return [
            { "tag": "left end", "x": 0, "idx": 0 },
            { "tag": "inside the first", "x": 199.9, "idx": 0 },
            { "tag": "boundary belongs to the next", "x": 200, "idx": 1 },
            { "tag": "third", "x": 300, "idx": 2 },
            { "tag": "beyond the right end", "x": 400, "idx": 2 },
            { "tag": "left of the bar", "x": -5, "idx": 2 }
        ]
    }

    function test_hitTest(data) {
        const bar = makeBar({ "width": 400, "actions": freqs([2, 1, 1]) })
        compare(bar.indexAtX(data.x), data.idx)
    }

    function test_hitTestWithoutSharesOrEntries() {
        compare(makeBar({ "width": 400, "actions": freqs([0, 0, 0]) }).indexAtX(10), 2)
        compare(makeBar({ "width": 400, "actions": [] }).indexAtX(10), -1)
        compare(makeBar({ "width": 0, "actions": freqs([1]) }).indexAtX(0), -1)
    }

    function test_pointerSignals_data() {
        return [
            { "tag": "display only", "interactive": false, "clicks": [],
              "cursor": Qt.ArrowCursor },
            { "tag": "interactive", "interactive": true, "clicks": [[1, "A1"]],
              "cursor": Qt.PointingHandCursor }
        ]
    }

    function test_pointerSignals(data) {
        const bar = makeBar({ "width": 400, "interactive": data.interactive,
                              "actions": freqs([1, 3]) })
        mouseMove(bar, 50, 10)
        mouseMove(bar, 300, 10)
        compare(bar.hovers[bar.hovers.length - 1], [1, "A1", 0.75])
        verify(bar.hovers.some(h => h[0] === 0 && h[2] === 0.25))
        mouseClick(bar, 300, 10)
        compare(bar.clicks, data.clicks)
        compare(findChild(bar, "pointer").cursorShape, data.cursor)
    }

    function test_allZeroBarReportsTheLastEntryOnHover() {
        const bar = makeBar({ "width": 400, "actions": freqs([0, 0]) })
        mouseMove(bar, 20, 10)
        mouseMove(bar, 30, 10)
        compare(bar.hovers[bar.hovers.length - 1], [1, "A1", 0])
    }
}
