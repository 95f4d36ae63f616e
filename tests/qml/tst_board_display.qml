import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "BoardDisplay"
    when: windowShown
    visible: true
    width: 600
    height: 300

    Theme {
        id: darkTheme
    }

    Component {
        id: boardComponent

        BoardDisplay {
            property var clicks: []
            theme: darkTheme
            onCardClicked: index => clicks.push(index)
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeBoard(props) {
        const board = createTemporaryObject(boardComponent, testCase, props)
        verify(board !== null)
        return board
    }

    function placeTexts(board) {
        return board.cards.map(c => c.rank + c.suit)
    }

    function test_readsTheBoardText_data() {
        return [
            { "tag": "empty", "text": "", "places": ["", "", "", "", ""], "street": "Preflop" },
            { "tag": "flop", "text": "AhKsQd", "places": ["Ah", "Ks", "Qd", "", ""],
              "street": "Flop" },
            { "tag": "river", "text": "AhKsQd2c9h", "places": ["Ah", "Ks", "Qd", "2c", "9h"],
              "street": "River" },
            { "tag": "case is normalised", "text": "ahKSqD", "places": ["Ah", "Ks", "Qd", "", ""],
              "street": "Flop" },
            { "tag": "blanks between cards", "text": " Ah Ks\tQd 2c ",
              "places": ["Ah", "Ks", "Qd", "2c", ""], "street": "Turn" },
            { "tag": "placeholder keeps its place", "text": "AhKs__",
              "places": ["Ah", "Ks", "", "", ""], "street": "Preflop" },
            { "tag": "cards counted wherever they stand", "text": "AhKs__2c",
              "places": ["Ah", "Ks", "", "2c", ""], "street": "Flop" },
            { "tag": "ten written as 10", "text": "10h", "places": ["", "", "", "", ""],
              "street": "Preflop" },
            { "tag": "lone last character", "text": "AhK", "places": ["Ah", "", "", "", ""],
              "street": "Preflop" },
            { "tag": "six cards", "text": "AhKsQd2c9h3d",
              "places": ["Ah", "Ks", "Qd", "2c", "9h", "3d"], "street": "River" }
        ]
    }

    function test_readsTheBoardText(data) {
        const board = makeBoard({ "boardText": data.text })
        compare(placeTexts(board), data.places)
        compare(board.streetLabel, data.street)
        const label = findChild(board, "streetLabel")
        compare(label.text, data.street)
        compare(label.font.capitalization, Font.AllUppercase)
        // Only the first five places are drawn.
        for (let i = 0; i < 5; ++i) {
            const card = findChild(board, "boardCard" + i)
            compare(card.rank + card.suit, data.places[i])
        }
    }

    function test_whichPlacesShow_data() {
        return [
            { "tag": "empty, full size", "text": "", "compact": false, "editable": false,
              "shown": [false, true, true], "riverDisabled": false },
            { "tag": "empty, editable", "text": "", "compact": false, "editable": true,
              "shown": [true, true, true], "riverDisabled": true },
            { "tag": "flop, editable", "text": "AhKsQd", "compact": false, "editable": true,
              "shown": [true, true, true], "riverDisabled": true },
            { "tag": "turn, editable", "text": "AhKsQd2c", "compact": false, "editable": true,
              "shown": [true, true, true], "riverDisabled": false },
            { "tag": "placeholder first, read-only", "text": "__Ks", "compact": false,
              "editable": false, "shown": [false, true, true], "riverDisabled": false },
            { "tag": "one card, compact", "text": "Ah", "compact": true, "editable": false,
              "shown": [true, false, false], "riverDisabled": false },
            { "tag": "turn, compact", "text": "AhKsQd2c", "compact": true, "editable": false,
              "shown": [true, true, false], "riverDisabled": false },
            { "tag": "flop, compact and editable", "text": "AhKsQd", "compact": true,
              "editable": true, "shown": [true, true, true], "riverDisabled": true }
        ]
    }

    function test_whichPlacesShow(data) {
        const board = makeBoard({ "boardText": data.text, "compact": data.compact,
                                  "editable": data.editable })
        compare(findChild(board, "flopGroup").visible, data.shown[0])
        compare(findChild(board, "boardCard3").visible, data.shown[1])
        compare(findChild(board, "boardCard4").visible, data.shown[2])
        compare(findChild(board, "boardCard4").disabled, data.riverDisabled)
        compare(findChild(board, "streetLabel").visible, !data.compact)
        for (let i = 0; i < 5; ++i)
            compare(findChild(board, "boardCard" + i).mini, data.compact)
    }

    function test_sizeAndPadding() {
        const board = makeBoard({ "boardText": "AhKsQd" })
        const row = findChild(board, "cardRow")
        compare(board.horizontalPadding, 10)
        compare(board.implicitWidth, row.implicitWidth)
        compare(board.implicitHeight,
                row.implicitHeight + findChild(board, "streetLabel").implicitHeight + 4)
        // Flop group: three cards 52 wide, 4 apart, plus 16.
        compare(findChild(board, "flopGroup").width, 3 * 52 + 2 * 4 + 16)
        board.compact = true
        compare(board.horizontalPadding, 0)
        compare(board.implicitHeight, row.implicitHeight)
        board.horizontalPadding = 25
        board.compact = false
        compare(board.horizontalPadding, 25)
    }

    function clickPlace(board, i) {
        const card = findChild(board, "boardCard" + i)
        mouseClick(card, card.width / 2, card.height / 2)
    }

    function test_clickablePlaces_data() {
        return [
            { "tag": "read-only", "text": "AhKsQd2c9h", "editable": false, "indices": null,
              "clicked": [] },
            { "tag": "editable, all places", "text": "AhKsQd2c9h", "editable": true,
              "indices": null, "clicked": [0, 1, 2, 3, 4] },
            { "tag": "turn and river only, flop on the board", "text": "AhKsQd",
              "editable": true, "indices": [3, 4], "clicked": [3] },
            { "tag": "turn and river only, turn on the board", "text": "AhKsQd2c",
              "editable": true, "indices": [3, 4], "clicked": [3, 4] },
            { "tag": "empty list", "text": "AhKsQd2c9h", "editable": true, "indices": [],
              "clicked": [] },
            { "tag": "not a list", "text": "AhKsQd2c9h", "editable": true, "indices": 3,
              "clicked": [] }
        ]
    }

    function test_clickablePlaces(data) {
        const board = makeBoard({ "boardText": data.text, "editable": data.editable,
                                  "clickableIndices": data.indices })
        for (let i = 0; i < 5; ++i) {
            clickPlace(board, i)
            // Clickable places give hover feedback, the others none.
            const clickable = data.editable && (data.indices === null
                                                || (Array.isArray(data.indices)
                                                    && data.indices.indexOf(i) >= 0))
            compare(findChild(board, "boardCard" + i).hoverable, clickable)
        }
        compare(board.clicks, data.clicked)
    }
}
