import QtQuick
import "PokerWidgets.js" as PW

// All 52 cards as a grid of small buttons, one row per suit (spades, hearts, diamonds, clubs) and
// one column per rank (ace to deuce). Cards in `usedCards` are dimmed and cannot be picked; a
// click on any other card reports it as card text ("Ah", "Td"). The picker changes nothing itself.
Item {
    id: root

    property var theme: null
    // Card texts already in use, such as "Ah"; compared without regard to case.
    property var usedCards: []
    property bool showSuitHeaders: true

    readonly property var ranks: PW.RANKS
    readonly property var suits: PW.SUITS
    readonly property var suitSymbols: PW.SUIT_SYMBOLS

    signal cardSelected(string card)

    // The used cards as a set of upper-cased texts, so that "ah", "Ah" and "AH" all mark the ace of
    // hearts and a board typed in lower case cannot offer the same card twice.
    readonly property var _usedSet: {
        const set = {}
        const list = root.usedCards
        if (PW.isList(list)) {
            for (let i = 0; i < list.length; ++i) {
                if (list[i] !== undefined && list[i] !== null)
                    set[String(list[i]).toUpperCase()] = true
            }
        }
        return set
    }

    function isCardUsed(rank, suit) {
        return root._usedSet.hasOwnProperty((String(rank) + String(suit)).toUpperCase())
    }

    // The colour of a suit's row. In the dark scheme the picker sits on dark surfaces, where the
    // spade colour (kept dark for light card faces) would not read, so spades take the text colour.
    function _rowColor(suit) {
        if (!root.theme)
            return "white"
        if (root.theme.dark && suit === "s")
            return root.theme.text
        return root.theme.suitColor(suit)
    }

    readonly property real _spaceSm: root.theme ? root.theme.spaceSm : 8
    readonly property real _radiusXs: root.theme ? root.theme.radiusXs : 4
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Column {
        id: grid
        spacing: root._spaceSm

        Repeater {
            model: root.suits

            Row {
                id: suitRow
                required property string modelData
                readonly property string suit: modelData
                readonly property color rowColor: root._rowColor(suit)

                objectName: "suitRow_" + suit
                spacing: 4

                // Room for the hover scale at the row's start.
                Item {
                    width: 4
                    height: 1
                }

                Rectangle {
                    objectName: "suitHeader_" + suitRow.suit
                    visible: root.showSuitHeaders
                    width: 28
                    height: 28
                    radius: root._radiusXs
                    color: root._surface2

                    Text {
                        anchors.centerIn: parent
                        text: root.suitSymbols[suitRow.suit]
                        color: suitRow.rowColor
                        font.pixelSize: 16
                    }
                }

                Repeater {
                    model: root.ranks

                    Rectangle {
                        id: cardBtn
                        required property string modelData
                        readonly property string rank: modelData
                        readonly property bool used: root.isCardUsed(rank, suitRow.suit)
                        readonly property bool hovered: !used && pointer.containsMouse

                        objectName: "cardBtn_" + rank + suitRow.suit
                        width: 28
                        height: 28
                        radius: root._radiusXs
                        color: used ? root._surface3 : hovered ? root._surfaceHover : root._surface
                        border.width: 1
                        border.color: hovered ? suitRow.rowColor : root._strokeLight
                        opacity: used ? 0.3 : 1.0
                        scale: hovered ? 1.1 : 1.0
                        z: hovered ? 1 : 0

                        Behavior on scale {
                            NumberAnimation { duration: 80 }
                        }

                        Text {
                            anchors.centerIn: parent
                            text: cardBtn.rank
                            color: cardBtn.used ? root._textFaint : suitRow.rowColor
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }

                        MouseArea {
                            id: pointer
                            anchors.fill: parent
                            acceptedButtons: Qt.LeftButton
                            hoverEnabled: !cardBtn.used
                            cursorShape: cardBtn.used ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                            onClicked: {
                                if (!cardBtn.used)
                                    root.cardSelected(cardBtn.rank + suitRow.suit)
                            }
                        }
                    }
                }

                Item {
                    width: 4
                    height: 1
                }
            }
        }
    }
}
