import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena
import "../components/PokerWidgets.js" as PW

// The selected logged hand under the play table: its actions street by street (flop, turn,
// river), both players' hole cards and a summary (winner, amount won, rake and, for a mistake,
// the EV lost with the wrong and the right action). Reads the trainer's `playSelectedDetails`
// and `playSelectedLog`.
Rectangle {
    id: root

    property var session: null
    property var theme: null

    readonly property var details: root.session ? root.session.playSelectedDetails : ({})
    readonly property var entry: root.session ? root.session.playSelectedLog : ({})
    readonly property real _entryEvLoss: root.entry && root.entry.evLoss !== undefined
                                         ? Number(root.entry.evLoss) : NaN
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    // Five columns share the width left by the four dividers; each column's text is that share
    // less its side margins (10 each). Where that would leave a column less than 120 px of text,
    // the columns stack: the three streets above, the hands and the summary below.
    readonly property real _columnMargin: 10
    readonly property real _minimumColumnWidth: 120
    readonly property bool stacked: Math.floor(Math.max(0, area.width - 4) / 5)
                                    - 2 * root._columnMargin < root._minimumColumnWidth
    readonly property int _columnCount: root.stacked ? 3 : 5
    readonly property real _columnWidth: Math.max(
        root._minimumColumnWidth,
        Math.floor(Math.max(0, area.width - (root._columnCount - 1)) / root._columnCount)
        - 2 * root._columnMargin)
    // The height the panel asks for: its margins and title row, the street columns' 196 px and
    // the hands and the summary, beside the streets or below them, whichever is taller.
    readonly property real _lowerHeight: Math.max(handsColumn.implicitHeight,
                                                  summaryColumn.implicitHeight)
    readonly property real preferredHeight: 2 * 10 + titleRow.implicitHeight + 8
                                            + (root.stacked ? 196 + 8 + root._lowerHeight
                                                            : Math.max(196, root._lowerHeight))

    function _amount(value) {
        const n = Number(value)
        return value !== undefined && value !== null && isFinite(n) ? PW.fixed(n, 0) : "—"
    }

    function _list(value) {
        return value && value.length !== undefined ? value : []
    }

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.surface2 : "#21262D"
    border.width: 1
    border.color: root._stroke
    clip: true

    component ColumnTitle: Text {
        font.pixelSize: 12
        font.weight: Font.DemiBold
        color: root._text
    }

    component Divider: Rectangle {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: root._stroke
        opacity: 0.9
    }

    // A divider that stands between two columns of one line only: none after the last column
    // of a line.
    component LineDivider: Divider {
        property int after: 0
        visible: (after + 1) % root._columnCount !== 0
        // On the second line of stacked columns the divider is as tall as what it parts, so
        // that line keeps its own height.
        Layout.fillHeight: !root.stacked || after < 3
        Layout.preferredHeight: root._lowerHeight
    }

    // One street: its title, its cards (the flop's three, or the street's one card) and a chip per
    // action step ("—" without steps).
    component StreetColumn: ColumnLayout {
        id: street
        property string title: ""
        property string cards: ""
        property bool singleCard: false
        property var steps: []
        Layout.preferredWidth: root._columnWidth
        Layout.maximumWidth: root._columnWidth
        Layout.fillHeight: true
        Layout.leftMargin: root._columnMargin
        Layout.rightMargin: root._columnMargin
        spacing: 8

        ColumnTitle {
            text: street.title
        }

        BoardDisplay {
            visible: !street.singleCard
            theme: root.theme
            compact: true
            boardText: street.cards
        }

        PlayingCard {
            visible: street.singleCard
            theme: root.theme
            mini: true
            hoverable: false
            enableHoverScale: false
            rank: street.cards.substr(0, 1)
            suit: street.cards.substr(1, 1)
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root.theme ? root.theme.strokeLight : "#21262D"
            opacity: 0.8
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            Column {
                width: scroll.availableWidth
                spacing: 6

                Text {
                    visible: street.steps.length === 0
                    text: "—"
                    font.pixelSize: 12
                    color: root._textMuted
                }

                Repeater {
                    model: street.steps

                    Rectangle {
                        required property string modelData
                        width: parent.width
                        height: stepText.implicitHeight + 6
                        radius: root.theme ? root.theme.radiusXs : 4
                        color: root.theme ? root.theme.surface3 : "#2D333B"

                        Text {
                            id: stepText
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: root._text
                        }
                    }
                }
            }
        }
    }

    // A seat's label and hole cards.
    component HandRow: RowLayout {
        id: handRow
        property string label: ""
        property string cards: ""
        spacing: 8

        Text {
            text: handRow.label
            font.pixelSize: 12
            color: root._textMuted
        }

        Row {
            spacing: 6

            Repeater {
                model: 2

                PlayingCard {
                    required property int index
                    theme: root.theme
                    mini: true
                    hoverable: false
                    enableHoverScale: false
                    rank: handRow.cards.length >= 2 * index + 2 ? handRow.cards.substr(2 * index, 1)
                                                                : ""
                    suit: handRow.cards.length >= 2 * index + 2
                          ? handRow.cards.substr(2 * index + 1, 1) : ""
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            spacing: 10

            ColumnTitle {
                text: qsTr("Hand details")
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "handDetailsClose"
                theme: root.theme
                text: qsTr("Close")
                Layout.preferredWidth: Math.max(90, implicitWidth)
                onClicked: root.session.selectPlayLog(-1)
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // Five columns in a line, or three above two; a divider after each column but the
            // last of its line.
            GridLayout {
                height: area.height
                columns: 2 * root._columnCount - 1
                columnSpacing: 0
                rowSpacing: 8

                StreetColumn {
                    objectName: "detailsFlop"
                    title: qsTr("Flop")
                    cards: root.details.flopBoard || ""
                    steps: root._list(root.details.flopActions)
                }

                LineDivider {
                    after: 0
                }

                StreetColumn {
                    objectName: "detailsTurn"
                    title: qsTr("Turn")
                    cards: root.details.turnCard || ""
                    singleCard: true
                    steps: root._list(root.details.turnActions)
                }

                LineDivider {
                    after: 1
                }

                StreetColumn {
                    objectName: "detailsRiver"
                    title: qsTr("River")
                    cards: root.details.riverCard || ""
                    singleCard: true
                    steps: root._list(root.details.riverActions)
                }

                LineDivider {
                    after: 2
                }

                ColumnLayout {
                    id: handsColumn
                    objectName: "detailsHands"
                    Layout.preferredWidth: root._columnWidth
                    Layout.maximumWidth: root._columnWidth
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: root._columnMargin
                    Layout.rightMargin: root._columnMargin
                    spacing: 10

                    ColumnTitle {
                        text: qsTr("Hands")
                    }

                    HandRow {
                        objectName: "detailsIpHand"
                        label: qsTr("IP")
                        cards: root.details.ipText || ""
                    }

                    HandRow {
                        objectName: "detailsOopHand"
                        label: qsTr("OOP")
                        cards: root.details.oopText || ""
                    }
                }

                LineDivider {
                    after: 3
                }

                ColumnLayout {
                    id: summaryColumn
                    objectName: "detailsSummary"
                    // Stacked, the summary takes the room of two columns.
                    Layout.columnSpan: root.stacked ? 3 : 1
                    Layout.preferredWidth: root.stacked ? 2 * root._columnWidth
                                                          + 2 * root._columnMargin + 1
                                                        : root._columnWidth
                    Layout.maximumWidth: Layout.preferredWidth
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: root._columnMargin
                    Layout.rightMargin: root._columnMargin
                    spacing: 10

                    ColumnTitle {
                        text: qsTr("Summary")
                    }

                    Text {
                        objectName: "detailsWinner"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTr("Winner: %1").arg(root.details.winner || "—")
                        font.pixelSize: 12
                        color: root._text
                    }

                    Text {
                        objectName: "detailsWon"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTr("Won: %1").arg(root._amount(root.details.wonAmount))
                        font.pixelSize: 12
                        color: root._textMuted
                    }

                    Text {
                        objectName: "detailsRake"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTr("Rake: %1").arg(root._amount(root.details.rakeTaken))
                        font.pixelSize: 12
                        color: root._textMuted
                    }

                    Text {
                        objectName: "detailsEvLost"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        visible: isFinite(root._entryEvLoss) && root._entryEvLoss > 0
                        text: qsTr("EV lost: %1").arg(PW.fixed(root._entryEvLoss, 3))
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: root.theme ? root.theme.danger : "#F85149"
                    }

                    Text {
                        objectName: "detailsIncorrect"
                        Layout.fillWidth: true
                        visible: isFinite(root._entryEvLoss) && root._entryEvLoss > 0
                                 && root.entry.mistakeAction !== undefined
                        text: qsTr("Incorrect: %1").arg(root.entry.mistakeAction || "")
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: root.theme ? root.theme.danger : "#F85149"
                    }

                    Text {
                        objectName: "detailsCorrect"
                        Layout.fillWidth: true
                        visible: isFinite(root._entryEvLoss) && root._entryEvLoss > 0
                                 && !!root.entry.correctAction
                        text: qsTr("Correct: %1").arg(root.entry.correctAction || "")
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: root.theme ? root.theme.success : "#3FB950"
                    }
                }
            }
        }
    }
}
