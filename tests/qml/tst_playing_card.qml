import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "PlayingCard"
    when: windowShown
    visible: true
    width: 300
    height: 300

    Theme {
        id: darkTheme
    }

    Component {
        id: cardComponent

        PlayingCard {
            property int clicks: 0
            onClicked: ++clicks
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeCard(props) {
        const card = createTemporaryObject(cardComponent, testCase, props)
        verify(card !== null)
        return card
    }

    function test_lookFollowsRankSuitAndFaceDown_data() {
        return [
            { "tag": "face", "rank": "A", "suit": "h", "faceDown": false, "look": "face" },
            { "tag": "rank without suit", "rank": "A", "suit": "", "faceDown": false,
              "look": "slot" },
            { "tag": "suit without rank", "rank": "", "suit": "h", "faceDown": false,
              "look": "slot" },
            { "tag": "face down, empty", "rank": "", "suit": "", "faceDown": true,
              "look": "back" },
            { "tag": "face down, with a card", "rank": "K", "suit": "s", "faceDown": true,
              "look": "back" }
        ]
    }

    function test_lookFollowsRankSuitAndFaceDown(data) {
        const card = makeCard({ "theme": darkTheme, "rank": data.rank, "suit": data.suit,
                                "faceDown": data.faceDown })
        for (const look of ["face", "back", "slot"])
            compare(findChild(card, look).visible, look === data.look, look)
    }

    function test_suitSymbolAndInk_data() {
        return [
            { "tag": "hearts in capitals", "theme": true, "suit": "H", "symbol": "\u2665",
              "ink": "#F85149" },
            { "tag": "spades stay dark", "theme": true, "suit": "s", "symbol": "\u2660",
              "ink": "#1F2937" },
            { "tag": "clubs take the accent", "theme": true, "suit": "c", "symbol": "\u2663",
              "ink": "#3FB950" },
            // The theme's text colour would be near-white on the light face.
            { "tag": "unknown suit stays readable", "theme": true, "suit": "x", "symbol": "",
              "ink": "#1F2937" },
            { "tag": "no theme: diamonds black", "theme": false, "suit": "d", "symbol": "\u2666",
              "ink": "black" },
            { "tag": "no theme: unknown suit black", "theme": false, "suit": "x", "symbol": "",
              "ink": "black" }
        ]
    }

    function test_suitSymbolAndInk(data) {
        const card = makeCard({ "theme": data.theme ? darkTheme : null, "rank": "A",
                                "suit": data.suit })
        verify(findChild(card, "face").visible)
        compare(card.suitSymbol, data.symbol)
        compare(findChild(card, "topRank").text, "A")
        compare(findChild(card, "topSuit").text, data.symbol)
        verify(Qt.colorEqual(findChild(card, "topRank").color, data.ink))
    }

    function test_sizeAndMini() {
        const card = makeCard({ "rank": "Q", "suit": "d", "sizeScale": 0 })
        fuzzyCompare(card.implicitWidth, 5.2, 1e-9)
        fuzzyCompare(card.implicitHeight, 7.2, 1e-9)
        card.sizeScale = 1.25
        compare([card.implicitWidth, card.implicitHeight], [65, 90])
        card.mini = true
        compare([card.implicitWidth, card.implicitHeight], [40, 55])
        verify(!findChild(card, "centreSuit").visible)
        card.rank = ""
        verify(findChild(card, "slot").visible)
        verify(!findChild(card, "slotMark").visible)
    }

    function test_clicksAndHoverFeedback_data() {
        return [
            { "tag": "face", "props": { "rank": "A", "suit": "s" }, "clicks": 1,
              "scale": 1.05, "shade": 0.05 },
            { "tag": "back", "props": { "faceDown": true }, "clicks": 1, "scale": 1.05 },
            { "tag": "empty slot", "props": {}, "clicks": 1, "scale": 1.05 },
            { "tag": "disabled", "props": { "rank": "A", "suit": "s", "disabled": true },
              "clicks": 0, "scale": 1, "shade": 0 },
            { "tag": "not hoverable", "props": { "rank": "A", "suit": "s", "hoverable": false },
              "clicks": 1, "scale": 1, "shade": 0 },
            { "tag": "hover scale off", "props": { "rank": "A", "suit": "s",
                                                   "enableHoverScale": false },
              "clicks": 1, "scale": 1, "shade": 0.05 }
        ]
    }

    function test_clicksAndHoverFeedback(data) {
        const card = makeCard(Object.assign({ "theme": darkTheme, "x": 50, "y": 50 }, data.props))
        mouseMove(card, 20, 30)
        tryCompare(card, "scale", data.scale)
        if (data.shade !== undefined)
            tryCompare(findChild(card, "hoverShade"), "opacity", data.shade)
        mouseClick(card, 20, 30)
        compare(card.clicks, data.clicks)
        compare(card.opacity, data.props.disabled ? 0.4 : 1)
    }
}
