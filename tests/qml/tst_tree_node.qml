import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "TreeNode"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Theme {
        id: darkTheme
    }

    Theme {
        id: lightTheme
        dark: false
    }

    Component {
        id: nodeComponent

        TreeNode {
            property int clicks: 0
            property int toggles: 0
            onClicked: ++clicks
            onToggleExpand: ++toggles
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeNode(props) {
        const node = createTemporaryObject(nodeComponent, testCase, props)
        verify(node !== null)
        return node
    }

    function near(actual, expected) {
        const a = Qt.color(String(actual)), e = Qt.color(expected)
        return Math.abs(a.r - e.r) <= 1.5 / 255 && Math.abs(a.g - e.g) <= 1.5 / 255
                && Math.abs(a.b - e.b) <= 1.5 / 255
    }

    function themeByName(name) {
        return name === "dark" ? darkTheme : name === "light" ? lightTheme : null
    }

    function test_coloursStayReadable_data() {
        return [
            { "tag": "defaults, dark", "theme": "dark", "props": {}, "bg": "#3F454D",
              "caption": "OOP", "fg": "#F0F6FC", "muted": "#8B949E", "expand": true,
              "dot": "" },
            { "tag": "fold, dark", "theme": "dark", "props": { "actionType": "fold" },
              "bg": "#563A41", "caption": "OOP", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": true, "dot": "" },
            { "tag": "fold, light", "theme": "light", "props": { "actionType": "fold" },
              "bg": "#E1B8BB", "caption": "OOP", "fg": "#0B0F14", "muted": "#2D333B",
              "expand": true, "dot": "" },
            { "tag": "chance without caption", "theme": "dark",
              "props": { "nodeType": "chance", "player": "", "actionType": "fold" },
              "bg": "#4F452C", "caption": "Deal", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": false, "dot": "#F0B429" },
            { "tag": "chance with caption", "theme": "dark",
              "props": { "nodeType": "chance", "player": "Turn" }, "bg": "#4F452C",
              "caption": "Turn", "fg": "#F0F6FC", "muted": "#8B949E", "expand": false,
              "dot": "#F0B429" },
            { "tag": "terminal", "theme": "dark", "props": { "nodeType": "terminal" },
              "bg": "#2D333B", "caption": "Terminal", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": false, "dot": "#6E7681" },
            { "tag": "leaf decision for OOP", "theme": "dark",
              "props": { "hasChildren": false, "actionType": "check" }, "bg": "",
              "caption": "OOP", "fg": "#F0F6FC", "muted": "#8B949E", "expand": false,
              "dot": "#A371F7" },
            { "tag": "leaf decision for IP", "theme": "dark",
              "props": { "hasChildren": false, "player": "IP" }, "bg": "#3F454D",
              "caption": "IP", "fg": "#F0F6FC", "muted": "#8B949E", "expand": false,
              "dot": "#58A6FF" },
            { "tag": "unknown type draws as a decision", "theme": "dark",
              "props": { "nodeType": "split" }, "bg": "#3F454D", "caption": "OOP",
              "fg": "#F0F6FC", "muted": "#8B949E", "expand": true, "dot": "" },
            { "tag": "no theme, decision", "theme": "", "props": { "actionType": "fold" },
              "bg": "#21262D", "caption": "OOP", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": true, "dot": "" },
            { "tag": "no theme, chance", "theme": "", "props": { "nodeType": "chance" },
              "bg": "#21262D", "caption": "OOP", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": false, "dot": "#F0B429" },
            { "tag": "no theme, terminal", "theme": "", "props": { "nodeType": "terminal" },
              "bg": "#2D333B", "caption": "Terminal", "fg": "#F0F6FC", "muted": "#8B949E",
              "expand": false, "dot": "#6E7681" }
        ]
    }

    function test_coloursStayReadable(data) {
        const props = Object.assign({ "theme": themeByName(data.theme), "pot": 10 }, data.props)
        const node = makeNode(props)
        const box = findChild(node, "box")
        if (data.bg !== "")
            verify(near(box.color, data.bg), "background " + box.color)
        const caption = findChild(node, "caption")
        compare(caption.text, data.caption)
        verify(near(caption.color, data.fg), "caption " + caption.color)
        verify(near(findChild(node, "potText").color, data.muted), "figures")
        compare(findChild(node, "expandButton").visible, data.expand)
        const dot = findChild(node, "typeDot")
        compare(dot.visible, !data.expand)
        if (data.dot !== "")
            verify(near(dot.color, data.dot), "dot " + dot.color)
    }

    function test_chipColourFollowsTheAction_data() {
        return [
            { "tag": "sized bet label", "type": "bet", "action": "Bet 33%", "key": "Bet 33%" },
            { "tag": "plain bet", "type": "bet", "action": "Bet", "key": "bet" },
            { "tag": "type in capitals", "type": "Raise", "action": "Raise 50%",
              "key": "raise 50%" },
            { "tag": "check", "type": "check", "action": "Check", "key": "check" },
            { "tag": "sized label of another type", "type": "call", "action": "Call 33%",
              "key": "call" }
        ]
    }

    function test_chipColourFollowsTheAction(data) {
        const node = makeNode({ "theme": darkTheme, "actionType": data.type,
                                "action": data.action })
        const chip = findChild(node, "actionChip")
        verify(chip.visible)
        verify(Qt.colorEqual(chip.color, darkTheme.actionColor(data.key)))
        compare(chip.opacity, 0.8)
        compare(findChild(node, "actionChipText").text, data.action)
    }

    function test_chipWithoutThemeAndWithoutAction() {
        const node = makeNode({ "action": "Call" })
        verify(Qt.colorEqual(findChild(node, "actionChip").color, "#888"))
        verify(Qt.colorEqual(findChild(node, "actionChipText").color, "#F0F6FC"))
        node.action = ""
        verify(!findChild(node, "actionChip").visible)
    }

    function test_figures_data() {
        return [
            { "tag": "defaults hide the row", "props": {}, "row": false },
            { "tag": "frequency 0", "props": { "frequency": 0 }, "row": true,
              "freq": "Freq: 0%" },
            { "tag": "frequency rounded", "props": { "frequency": 0.333 }, "row": true,
              "freq": "Freq: 33%" },
            { "tag": "frequency clamped", "props": { "frequency": 1.7 }, "row": true,
              "freq": "Freq: 100%" },
            { "tag": "negative frequency hidden", "props": { "frequency": -0.5, "pot": 4 },
              "row": true, "pot": "Pot: 4" },
            { "tag": "pot rounded", "props": { "pot": 12.5 }, "row": true, "pot": "Pot: 13" },
            { "tag": "positive EV", "props": { "ev": 0.5 }, "row": true, "ev": "EV: +0.50",
              "evColor": "#3FB950" },
            { "tag": "negative EV", "props": { "ev": -1.234 }, "row": true, "ev": "EV: -1.23",
              "evColor": "#F85149" },
            { "tag": "a loss that rounds to zero has no sign", "props": { "ev": -0.004 },
              "row": true, "ev": "EV: 0.00", "evColor": "#3FB950" },
            { "tag": "a gain that rounds to zero has no sign", "props": { "ev": 0.004 },
              "row": true, "ev": "EV: 0.00", "evColor": "#3FB950" }
        ]
    }

    function test_figures(data) {
        const node = makeNode(Object.assign({ "theme": darkTheme }, data.props))
        compare(findChild(node, "figures").visible, data.row)
        const check = (name, expected) => {
            const item = findChild(node, name)
            compare(item.visible, expected !== undefined, name)
            if (expected !== undefined)
                compare(item.text, expected)
        }
        check("frequencyText", data.freq)
        check("potText", data.pot)
        check("evText", data.ev)
        if (data.evColor)
            verify(Qt.colorEqual(findChild(node, "evText").color, data.evColor))
    }

    function test_expandGlyphAndBorder() {
        const node = makeNode({ "theme": darkTheme })
        compare(findChild(node, "expandGlyph").text, "+")
        node.expanded = true
        compare(findChild(node, "expandGlyph").text, "\u2212")
        const box = findChild(node, "box")
        compare(box.border.width, 1)
        verify(Qt.colorEqual(box.border.color, darkTheme.stroke))
        mouseMove(node, 100, 24)
        verify(Qt.colorEqual(box.border.color, darkTheme.strokeFocus))
        node.selected = true
        compare(box.border.width, 2)
        verify(Qt.colorEqual(box.border.color, darkTheme.accent))
    }

    function test_clickOnTheExpandButtonIsABoxClick() {
        const node = makeNode({ "theme": darkTheme, "width": 200, "height": 48 })
        const button = findChild(node, "expandButton")
        const p = button.mapToItem(node, button.width / 2, button.height / 2)
        mouseMove(node, p.x, p.y)
        verify(Qt.colorEqual(button.color, darkTheme.surface3))
        mouseClick(node, p.x, p.y)
        mouseClick(node, 150, 24)
        compare(node.clicks, 2)
        compare(node.toggles, 0)
        node.enabled = false
        mouseClick(node, 150, 24)
        compare(node.clicks, 2)
    }
}
