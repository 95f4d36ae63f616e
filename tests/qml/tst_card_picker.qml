import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "CardPicker"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Theme {
        id: darkTheme
    }

    Theme {
        id: lightTheme
        dark: false
    }

    Component {
        id: pickerComponent

        CardPicker {
            property var picks: []
            onCardSelected: card => picks.push(card)
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makePicker(props) {
        const picker = createTemporaryObject(pickerComponent, testCase, props)
        verify(picker !== null)
        return picker
    }

    function button(picker, card) {
        const b = findChild(picker, "cardBtn_" + card)
        verify(b !== null, card)
        return b
    }

    function allCards(picker) {
        const cards = []
        for (const s of picker.suits)
            for (const r of picker.ranks)
                cards.push(r + s)
        return cards
    }

    function test_usedCardsAreDimmedAndIgnoreClicks_data() {
        return [
            { "tag": "exact and upper-case entries", "used": ["Ah", "KS"], "marked": ["Ah", "Ks"] },
            // A board typed in lower case must not offer its cards again.
            { "tag": "lower-case entries", "used": ["ah", "qd"], "marked": ["Ah", "Qd"] },
            { "tag": "ten written otherwise", "used": ["10h", "th"], "marked": ["Th"] },
            { "tag": "not a list", "used": "Ah", "marked": [] }
        ]
    }

    function test_usedCardsAreDimmedAndIgnoreClicks(data) {
        const picker = makePicker({ "theme": darkTheme, "usedCards": data.used })
        for (const card of allCards(picker)) {
            const used = data.marked.indexOf(card) >= 0
            const b = button(picker, card)
            compare(b.used, used, card)
            compare(b.opacity, used ? 0.3 : 1)
            mouseClick(b)
        }
        compare(picker.picks, allCards(picker).filter(c => data.marked.indexOf(c) < 0))
    }

    function test_picksReportRankAndSuit() {
        const picker = makePicker({})
        mouseClick(button(picker, "Td"))
        mouseClick(button(picker, "2c"))
        mouseClick(button(picker, "As"))
        compare(picker.picks, ["Td", "2c", "As"])
        // A newly assigned list takes effect at once.
        picker.usedCards = ["Td"]
        mouseClick(button(picker, "Td"))
        compare(picker.picks.length, 3)
        verify(picker.isCardUsed("T", "d"))
        verify(!picker.isCardUsed("9", "d"))
    }

    function test_allCardsUsedPicksNothing() {
        const picker = makePicker({})
        picker.usedCards = allCards(picker)
        for (const card of allCards(picker))
            mouseClick(button(picker, card))
        compare(picker.picks, [])
    }

    function test_rowColours_data() {
        return [
            { "tag": "dark: spades take the text colour", "theme": "dark",
              "rows": { "s": "#F0F6FC", "h": "#F85149", "d": "#58A6FF", "c": "#3FB950" } },
            { "tag": "light: spades take their suit colour", "theme": "light",
              "rows": { "s": "#1F2937", "h": "#DC2626", "d": "#2563EB", "c": "#16A34A" } },
            { "tag": "no theme: all white", "theme": "",
              "rows": { "s": "white", "h": "white", "d": "white", "c": "white" } }
        ]
    }

    function test_rowColours(data) {
        const theme = data.theme === "dark" ? darkTheme : data.theme === "light" ? lightTheme
                                                                                 : null
        const picker = makePicker({ "theme": theme })
        for (const s of picker.suits) {
            verify(Qt.colorEqual(findChild(picker, "suitRow_" + s).rowColor, data.rows[s]), s)
            const b = button(picker, "A" + s)
            mouseMove(b)
            verify(Qt.colorEqual(b.border.color, data.rows[s]), "hover border " + s)
        }
    }

    function test_suitHeaders() {
        const picker = makePicker({})
        const header = findChild(picker, "suitHeader_h")
        verify(header.visible)
        compare(button(picker, "Ah").x, 4 + 4 + 28 + 4)
        picker.showSuitHeaders = false
        verify(!header.visible)
        // The row lays itself out again on the next polish.
        tryCompare(button(picker, "Ah"), "x", 4 + 4)
        tryCompare(picker, "implicitWidth", 4 + 13 * 28 + 14 * 4 + 4)
    }
}
