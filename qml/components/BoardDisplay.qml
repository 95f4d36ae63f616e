import QtQuick
import QtQuick.Controls.Basic
import "PokerWidgets.js" as PW

// A board in five places: the three flop cards grouped on a panel, then the turn and the river,
// under a street label. When editable, clickable places report their index (0-2 flop from left
// to right, 3 turn, 4 river); what a click means is the parent's business.
Item {
    id: root

    property var theme: null
    property string boardText: ""
    property bool editable: false
    // Place indices (0-4) that are clickable while editable; null or undefined: all of them.
    property var clickableIndices: null
    property bool compact: false
    property real cardScale: 1.0
    property int horizontalPadding: root.compact ? 0 : 10

    // One { rank, suit } per pair of the board text, empty fields for an empty place; at least
    // five entries.
    readonly property var cards: PW.parseBoard(root.boardText)
    readonly property string streetLabel: {
        let dealt = 0
        for (let i = 0; i < root.cards.length; ++i) {
            if (root.cards[i].rank !== "")
                ++dealt
        }
        // The street's English name; the label shows it translated, in capitals through its
        // font.
        return dealt >= 5 ? "River" : dealt === 4 ? "Turn" : dealt === 3 ? "Flop" : "Preflop"
    }

    function _streetName(street) {
        if (street === "River")
            return qsTr("River")
        if (street === "Turn")
            return qsTr("Turn")
        if (street === "Flop")
            return qsTr("Flop")
        return qsTr("Preflop")
    }

    signal cardClicked(int index)

    function _isClickable(i) {
        if (!root.editable)
            return false
        const allowed = root.clickableIndices
        if (allowed === null || allowed === undefined)
            return true
        if (!PW.isList(allowed))
            return false
        for (let k = 0; k < allowed.length; ++k) {
            if (allowed[k] === i)
                return true
        }
        return false
    }

    function _has(i) {
        return root.cards[i].rank !== ""
    }

    function _onCardClicked(i) {
        if (root._isClickable(i))
            root.cardClicked(i)
    }

    readonly property real _spaceXs: root.theme ? root.theme.spaceXs : 4
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property real _radiusMd: root.theme ? root.theme.radiusMd : 12
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _strokeLight: root.theme ? root.theme.strokeLight : "#21262D"

    implicitWidth: cardRow.implicitWidth
    implicitHeight: cardRow.implicitHeight
                    + (root.compact ? 0 : streetText.implicitHeight + root._spaceXs)

    Column {
        anchors.fill: parent
        spacing: root._spaceXs

        Label {
            id: streetText
            objectName: "streetLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.compact
            text: root._streetName(root.streetLabel)
            color: root._textFaint
            opacity: 0.8
            font.pixelSize: 11
            font.weight: Font.DemiBold
            font.letterSpacing: 1
            font.capitalization: Font.AllUppercase
        }

        Row {
            id: cardRow
            objectName: "cardRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.compact ? 4 : 8

            Item {
                width: root.horizontalPadding
                height: 1
            }

            Rectangle {
                id: flopGroup
                objectName: "flopGroup"
                anchors.verticalCenter: parent.verticalCenter
                visible: root._has(0) || root.editable
                implicitWidth: flopRow.implicitWidth + (root.compact ? 8 : 16)
                implicitHeight: flopRow.implicitHeight + (root.compact ? 8 : 12)
                radius: root._radiusMd
                color: root._surface2
                border.width: 1
                border.color: root._strokeLight

                Row {
                    id: flopRow
                    anchors.centerIn: parent
                    spacing: root.compact ? 2 : 4

                    Repeater {
                        model: 3

                        PlayingCard {
                            required property int index
                            objectName: "boardCard" + index
                            theme: root.theme
                            rank: root.cards[index].rank
                            suit: root.cards[index].suit
                            mini: root.compact
                            sizeScale: root.cardScale
                            hoverable: root._isClickable(index)
                            enableHoverScale: false
                            onClicked: root._onCardClicked(index)
                        }
                    }
                }
            }

            PlayingCard {
                objectName: "boardCard3"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact || root.editable || root._has(3)
                theme: root.theme
                rank: root.cards[3].rank
                suit: root.cards[3].suit
                mini: root.compact
                sizeScale: root.cardScale
                hoverable: root._isClickable(3)
                enableHoverScale: false
                onClicked: root._onCardClicked(3)
            }

            PlayingCard {
                objectName: "boardCard4"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.compact || root.editable || root._has(4)
                theme: root.theme
                rank: root.cards[4].rank
                suit: root.cards[4].suit
                mini: root.compact
                sizeScale: root.cardScale
                hoverable: root._isClickable(4)
                enableHoverScale: false
                // The river cannot be chosen before the turn.
                disabled: root.editable && !root._has(3) && !root._has(4)
                onClicked: root._onCardClicked(4)
            }

            Item {
                width: root.horizontalPadding
                height: 1
            }
        }
    }
}
