import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena
import "../components/PokerWidgets.js" as PW

// The Hand Details card: every combo of the acting player at the current node with its EV per
// action (each in its action's colour) and its action mix, in the controller's order (EV
// descending). The list is narrowed by the class clicked in the matrix, the selected bucket and
// the search field; on turn and river nodes combos of negligible reach are left out.
Card {
    id: root

    property var page: null

    readonly property var _combos: root.page ? root.page.currentHandCombos : []
    // The node has no numbers to show (not reached, or not stored in the project): the card says
    // so in place of its combos.
    readonly property bool _notice: !!root.page && root.page.currentNodeNotice !== ""
    readonly property bool _hasCombos: !root._notice && Array.isArray(root._combos)
                                       && root._combos.length > 0
    readonly property var _visible: root.page ? root.page.visibleHandCombos : []
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    // The search field's width that shows its whole hint.
    readonly property real _searchNeed: Math.ceil(searchHint.advanceWidth) + handSearch.leftPadding
                                        + handSearch.rightPadding + 4

    TextMetrics {
        id: searchHint
        font: handSearch.font
        text: handSearch.placeholderText
    }

    function _ev(value) {
        const n = Number(value)
        return value !== null && value !== undefined && isFinite(n) ? PW.fixed(n, 2) : "—"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        // The search field stands beside the title while its hint fits there, else below it.
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 10
            rowSpacing: 8
            columns: detailsTitle.implicitWidth + 10 + root._searchNeed <= width ? 3 : 1

            Text {
                id: detailsTitle
                text: qsTr("Hand Details")
                font.pixelSize: 14
                font.bold: true
                color: root._text
            }

            Item {
                Layout.fillWidth: true
            }

            ResultsTextField {
                id: handSearch
                objectName: "handSearch"
                Layout.preferredWidth: 260
                Layout.maximumWidth: 260
                Layout.fillWidth: true
                theme: root.theme
                placeholderText: qsTr("Search (JJ, 56s, JcJd, ...)")
                text: root.page ? root.page.handSearchText : ""
                onTextEdited: root.page.handSearchText = text
            }
        }

        ResultsNodeNotice {
            objectName: "handDetailsNotice"
            Layout.fillWidth: true
            visible: root._notice
            theme: root.theme
            text: root.page ? root.page.currentNodeNotice : ""
        }

        Text {
            objectName: "noCombosMessage"
            Layout.fillWidth: true
            visible: !root._hasCombos && !root._notice
            text: qsTr("No hand combos to display for this node.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: root._textMuted
        }

        RowLayout {
            objectName: "classFilterRow"
            Layout.fillWidth: true
            visible: root.page ? root.page.selectedHandClass !== "" : false
            spacing: 8

            Text {
                text: qsTr("Filter: %1").arg(root.page ? root.page.selectedHandClass : "")
                font.pixelSize: 12
                color: root._textMuted
            }

            Item {
                Layout.fillWidth: true
            }

            SecondaryButton {
                objectName: "clearClassFilterButton"
                Layout.preferredWidth: 80
                theme: root.theme
                text: qsTr("Clear")
                onClicked: root.page.selectedHandClass = ""
            }
        }

        Text {
            objectName: "noMatchMessage"
            Layout.fillWidth: true
            visible: root._hasCombos && root._visible.length === 0
            text: qsTr("No combos match the current filters.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            color: root._textMuted
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: root._stroke
            opacity: 0.5
        }

        Item {
            Layout.fillHeight: true
            visible: !root._hasCombos
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root._hasCombos
            radius: root._radiusSm
            color: root.theme ? root.theme.bg0 : "#0D1117"
            border.width: 1
            border.color: root.theme ? root.theme.strokeLight : "#21262D"

            ListView {
                id: list
                objectName: "comboList"
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                clip: true
                model: root._visible
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property var _actions: root.page ? root.page.currentActions : []
                    readonly property int _evCount: Array.isArray(row.modelData.actionEvs)
                                                    ? Math.min(row.modelData.actionEvs.length,
                                                               row._actions.length) : 0

                    objectName: "comboRow" + row.index
                    width: list.width
                    height: content.implicitHeight + 12
                    radius: root._radiusSm
                    color: root.theme ? root.theme.surface2 : "#21262D"
                    border.width: 1
                    border.color: root._stroke

                    // The bar stands beside the EVs while it keeps 60 px there, else under
                    // them across the row.
                    GridLayout {
                        id: content
                        readonly property real _besideWidth: firstCard.implicitWidth
                                                             + secondCard.implicitWidth + 26
                                                             + comboEvs.implicitWidth + 4 * 8
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 6
                        columns: width >= content._besideWidth + 8 + 60 ? 5 : 4
                        columnSpacing: 8
                        rowSpacing: 6

                        PlayingCard {
                            id: firstCard
                            theme: root.theme
                            mini: true
                            hoverable: false
                            enableHoverScale: false
                            rank: root.page ? root.page._cardRank(row.modelData.c1) : ""
                            suit: root.page ? root.page._cardSuit(row.modelData.c1) : ""
                        }

                        PlayingCard {
                            id: secondCard
                            theme: root.theme
                            mini: true
                            hoverable: false
                            enableHoverScale: false
                            rank: root.page ? root.page._cardRank(row.modelData.c2) : ""
                            suit: root.page ? root.page._cardSuit(row.modelData.c2) : ""
                        }

                        Text {
                            Layout.preferredWidth: 26
                            text: qsTr("EV:")
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: root._textMuted
                        }

                        Column {
                            id: comboEvs
                            objectName: "comboEvs"
                            Layout.maximumWidth: 80
                            spacing: 2

                            Text {
                                visible: row._evCount === 0
                                text: root._ev(row.modelData.ev)
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: root._text
                            }

                            Repeater {
                                model: row._evCount

                                Text {
                                    required property int index
                                    text: root._ev(row.modelData.actionEvs[index])
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                    color: root.theme
                                           ? root.theme.actionColor(row._actions[index].actionType)
                                           : root._text
                                }
                            }
                        }

                        ActionBar {
                            objectName: "comboBar"
                            Layout.fillWidth: true
                            Layout.columnSpan: content.columns === 5 ? 1 : 4
                            Layout.minimumWidth: 60
                            Layout.preferredHeight: 16
                            theme: root.theme
                            showLabels: false
                            actions: root.page ? root.page._handActionsForProbs(
                                                     row.modelData.actionProbs) : []
                        }
                    }
                }
            }
        }
    }
}
