import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvena

import "ResultsTrainer.js" as Trainer

// The play view of the results page: the trainer (`page.trainer`) shown as a poker table. Before
// a role is chosen the table holds the three role buttons; during a session both seats with their
// hole cards (the user's face up) and stacks, the board with the pot, the dealer button, the
// opponent's last action, the user's action buttons and the drill and "Another hand" controls.
// Beside the table the hand log, under it the selected hand's details. The view keeps no state:
// everything binds to the trainer and every click calls it.
Rectangle {
    id: root

    property var page: null
    property var theme: null

    readonly property var session: root.page ? root.page.trainer : null
    readonly property bool _started: !!root.session && root.session.playSessionStarted
    readonly property bool _complete: !!root.session && root.session.playHandComplete
    readonly property bool _drill: !!root.session && root.session.playDrillMode
    readonly property var _controller: root.page ? root.page.controller : null
    readonly property int _epoch: root._controller ? root._controller.resultIterations : 0
    // The play node's meta, read again when the node or the results change.
    readonly property var playMeta: {
        const epoch = root._epoch
        return root.session && root.page ? root.page._metaForNode(root.session.playNode) : ({})
    }
    readonly property var promptActions: {
        const epoch = root._epoch
        const node = root.session ? root.session.playNode : -1
        return root.session ? root.session._actionListAtPlayNode() : []
    }

    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    // The cards of the solved board: 3 on a flop spot, 4 on a turn spot, 5 on a river spot.
    readonly property int _spotCards: Math.floor(
        String(root.page ? root.page.boardText : "").replace(/\s+/g, "").length / 2)
    // The least room between a seat and the board with its pills.
    readonly property real _seatGap: 10

    // The user's role as the header names it: a seat, or both seats.
    function _roleName(role) {
        return role === "BOTH" ? qsTr("both", "the role of a user who plays both seats")
                               : String(role)
    }

    // A rounded box around a centred text: the pills of the table.
    component Pill: Rectangle {
        id: pill
        property alias text: pillText.text
        property color textColor: root._text
        property int fontSize: 11
        property real padWidth: 14
        property real padHeight: 8

        width: pillText.implicitWidth + pill.padWidth
        height: pillText.implicitHeight + pill.padHeight
        radius: root._radiusSm
        color: root._surface2
        border.width: 1
        border.color: root._stroke

        Text {
            id: pillText
            anchors.centerIn: parent
            font.pixelSize: pill.fontSize
            font.weight: Font.DemiBold
            color: pill.textColor
        }
    }

    // A seat's two hole cards above its stack: face up for a seat the user plays.
    component SeatGroup: Column {
        id: group
        property string seat: "OOP"
        readonly property bool hero: !!root.session && root.session._isHeroSeat(group.seat)
        readonly property var cards: !root.session ? ["", ""] : group.seat === "OOP"
                ? [root.session.oopCard1, root.session.oopCard2]
                : [root.session.ipCard1, root.session.ipCard2]
        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 2

                PlayingCard {
                    required property int index
                    objectName: "seat" + group.seat + "Card" + index
                    theme: root.theme
                    sizeScale: 0.95
                    hoverable: false
                    enableHoverScale: false
                    faceDown: !group.hero
                    rank: group.hero ? group.cards[index].substr(0, 1) : ""
                    suit: group.hero ? group.cards[index].substr(1, 1) : ""
                }
            }
        }

        Pill {
            objectName: "stackPill" + group.seat
            anchors.horizontalCenter: parent.horizontalCenter
            text: Trainer.stackText(root.playMeta, group.seat)
            padWidth: 12
            padHeight: 6
            opacity: 0.92
        }
    }

    radius: root.theme ? root.theme.radiusMd : 12
    color: root.theme ? root.theme.bg0 : "#080B12"
    border.width: 1
    border.color: root._stroke

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Text {
                text: qsTr("Play vs. Solution")
                font.pixelSize: 14
                font.bold: true
                color: root._text
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "playRoleText"
                text: root._started ? qsTr("Role: %1").arg(root._roleName(root.session.playRole))
                                    : qsTr("Choose a role to start")
                font.pixelSize: 11
                color: root._textMuted
            }
        }

        // Why the hand stopped before its end (it is neither logged nor counted).
        ResultsNodeNotice {
            objectName: "playHaltNotice"
            Layout.fillWidth: true
            visible: root._started && !!root.session && root.session.playHaltText !== ""
            theme: root.theme
            text: root.session ? root.session.playHaltText : ""
        }

        RowLayout {
            objectName: "tableStage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12

            // The table above the hand details; when the stage is too low for both, the
            // column scrolls rather than squeezing the seats onto the board.
            Flickable {
                id: stageScroll
                objectName: "tableStageScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: leftColumn.height
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height + 1
                ScrollBar.vertical: ScrollBar {
                    id: stageBar
                }

            ColumnLayout {
                id: leftColumn
                width: stageScroll.width - (stageScroll.interactive ? stageBar.width + 4 : 0)
                height: Math.max(stageScroll.height, implicitHeight)
                spacing: 10

                Item {
                    id: tableArea
                    objectName: "tableArea"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Room for both seats around the centred board and its pills.
                    Layout.minimumHeight: 2 * Math.max(
                        board.height / 2 + root._seatGap + oopGroup.height,
                        board.height / 2 + 6 + hint.height + 4 + potPill.height + root._seatGap
                        + ipGroup.height)

                    ResultsTableFelt {
                        id: felt
                        objectName: "playModeTableImage"
                        anchors.fill: parent
                    }

                    Item {
                        id: painted
                        objectName: "playModeTablePaintedRect"
                        x: felt.paintedX
                        y: felt.paintedY
                        width: felt.paintedWidth
                        height: felt.paintedHeight
                    }

                    SecondaryButton {
                        objectName: "playAsOopButton"
                        visible: !root._started
                        theme: root.theme
                        text: qsTr("Play as OOP")
                        x: painted.x + (painted.width - width) / 2
                        y: painted.y + 10
                        onClicked: root.session.startPlaySession("OOP")
                    }

                    SecondaryButton {
                        objectName: "playAsBothButton"
                        visible: !root._started
                        theme: root.theme
                        text: qsTr("Play as both")
                        anchors.centerIn: parent
                        onClicked: root.session.startPlaySession("BOTH")
                    }

                    SecondaryButton {
                        objectName: "playAsIpButton"
                        visible: !root._started
                        theme: root.theme
                        text: qsTr("Play as IP")
                        x: painted.x + (painted.width - width) / 2
                        y: painted.y + painted.height - height - 10
                        onClicked: root.session.startPlaySession("IP")
                    }

                    Item {
                        id: overlay
                        objectName: "playOverlay"
                        anchors.fill: parent
                        visible: root._started

                        // The seats sit a quarter of the table above and below its centre, but
                        // never closer than `_seatGap` to the board above or the pot pill below
                        // (a low table, with the hand details open, moves them out).
                        Item {
                            id: oopSeatPos
                            width: 1
                            height: 1
                            x: overlay.width / 2
                            y: Math.min(overlay.height / 2 - 0.26 * overlay.height,
                                        board.y - root._seatGap - oopGroup.height / 2)
                        }

                        Item {
                            id: ipSeatPos
                            width: 1
                            height: 1
                            x: overlay.width / 2
                            y: Math.max(overlay.height / 2 + 0.26 * overlay.height,
                                        potPill.y + potPill.height + root._seatGap
                                        + ipGroup.height / 2)
                        }

                        BoardDisplay {
                            id: board
                            objectName: "playBoardDisplay"
                            anchors.centerIn: parent
                            width: implicitWidth
                            height: implicitHeight
                            theme: root.theme
                            boardText: root.session ? root.session.playBoardText : ""
                            compact: false
                            cardScale: 1.05
                            clickableIndices: [3, 4]
                            editable: !!root.page && root.page.playMode && root._started
                                      && !root._complete && !root._drill
                            onCardClicked: index => root.session.redealPublicCard(index)
                        }

                        SecondaryButton {
                            objectName: "anotherHandButton"
                            visible: root._complete
                            theme: root.theme
                            text: qsTr("Another hand")
                            // Left of the board; on a table too narrow for that, in the drill
                            // button's corner, which is free once the hand is over.
                            readonly property bool _besideBoard: board.x - 12 - width >= painted.x
                            x: _besideBoard ? board.x - 12 - width : painted.x + 10
                            y: _besideBoard ? board.y + (board.height - height) / 2
                                            : painted.y + painted.height - height - 10
                            onClicked: root.session._resetToRootAndRestartHand()
                        }

                        SecondaryButton {
                            id: drillButton
                            objectName: "drillButton"
                            visible: root._started && !root._complete
                            enabled: root.playMeta.nodeType === "decision"
                                     && (root.playMeta.player === "OOP"
                                         || root.playMeta.player === "IP")
                                     && root.session._nodeStored(root.session.playNode)
                            theme: root.theme
                            text: root._drill ? qsTr("Stop drill") : qsTr("Drill spot")
                            x: painted.x + 10
                            y: painted.y + painted.height - height - 10
                            onClicked: root._drill ? root.session.stopDrillSpot()
                                                   : root.session.startDrillSpot()
                        }

                        Pill {
                            objectName: "drillFeedbackToast"
                            visible: root._drill && root.session.playDrillFeedbackText !== ""
                            text: root.session ? root.session.playDrillFeedbackText : ""
                            fontSize: 12
                            padWidth: 18
                            padHeight: 10
                            textColor: root.session && root.session.playDrillFeedbackWrong
                                       ? (root.theme ? root.theme.danger : "#F85149")
                                       : (root.theme ? root.theme.success : "#3FB950")
                            border.color: textColor
                            x: painted.x + 10
                            y: painted.y + painted.height - height - 10 - 48
                        }

                        Pill {
                            objectName: "oopContextBox"
                            visible: root._drill && root.session.playDrillActor === "IP"
                            text: {
                                const epoch = root._epoch
                                const rows = root.page ? root.page.treeLevels.count : 0
                                const name = root.page
                                        ? root.page._lastSelectedActionNameForActor("OOP") : ""
                                return qsTr("OOP action: %1").arg(name === "" ? "—" : name)
                            }
                            padWidth: 18
                            padHeight: 10
                            x: oopGroup.x + oopGroup.width + 14
                            y: oopGroup.y + (oopGroup.height - height) / 2
                        }

                        Pill {
                            id: hint
                            objectName: "playBoardHint"
                            // Names only the cards a hand can deal anew here: none on a
                            // river spot.
                            visible: root._started && !root._complete && root._spotCards < 5
                            text: root._spotCards === 4 ? qsTr("Click the river to change")
                                                        : qsTr("Click Turn/River to change")
                            opacity: 0.95
                            anchors.top: board.bottom
                            anchors.topMargin: 6
                            anchors.horizontalCenter: board.horizontalCenter
                        }

                        Pill {
                            id: potPill
                            objectName: "potPill"
                            text: Trainer.potText(root.playMeta)
                            fontSize: 12
                            opacity: 0.92
                            anchors.top: hint.bottom
                            anchors.topMargin: 4
                            anchors.horizontalCenter: board.horizontalCenter
                        }

                        SeatGroup {
                            id: oopGroup
                            objectName: "oopSeatGroup"
                            seat: "OOP"
                            x: oopSeatPos.x - width / 2
                            y: oopSeatPos.y - height / 2
                        }

                        SeatGroup {
                            id: ipGroup
                            objectName: "ipSeatGroup"
                            seat: "IP"
                            x: ipSeatPos.x - width / 2
                            y: ipSeatPos.y - height / 2
                        }

                        Rectangle {
                            id: dealerButton
                            objectName: "dealerButton"
                            width: 26
                            height: 26
                            radius: 13
                            x: ipSeatPos.x + 86 - width / 2
                            y: ipSeatPos.y - height / 2
                            color: root._surface3
                            border.width: 1
                            border.color: root.theme ? root.theme.strokeFocus : "#58A6FF"

                            Text {
                                anchors.centerIn: parent
                                text: "D"
                                font.pixelSize: 12
                                font.bold: true
                                color: root._text
                            }
                        }

                        Pill {
                            readonly property Item seatPos: root.session
                                && root.session.playLastActionActor === "OOP" ? oopSeatPos
                                                                              : ipSeatPos
                            objectName: "oppActionBubble"
                            visible: !!root.session && root.session.playLastActionText !== ""
                                     && !root.session._isHeroSeat(root.session.playLastActionActor)
                            text: root.session ? root.session.playLastActionText : ""
                            fontSize: 12
                            padWidth: 18
                            padHeight: 10
                            color: root._surface3
                            x: seatPos.x + 140 - width / 2
                            y: seatPos.y - height / 2
                        }

                        Item {
                            id: prompt
                            readonly property Item group: root.playMeta.player === "OOP" ? oopGroup
                                                                                          : ipGroup
                            // Beside IP's seat the dealer button comes first.
                            readonly property real _rightX: group === ipGroup
                                ? Math.max(group.x + group.width,
                                           dealerButton.x + dealerButton.width) + 14
                                : group.x + group.width + 14
                            readonly property real _roomRight: overlay.width - _rightX - 8
                            readonly property real _roomLeft: group.x - 14 - 8
                            readonly property real _widestButton: {
                                // A list property: Qt 6.4 cannot iterate it with for...of.
                                const buttons = actionFlow.children
                                let widest = 0
                                for (let i = 0; i < buttons.length; ++i)
                                    widest = Math.max(widest, buttons[i].implicitWidth || 0)
                                return widest
                            }
                            // The buttons stand right of the seat; on a table too narrow for
                            // the widest of them there, they stand left of it. They wrap to
                            // further lines rather than run off the table.
                            readonly property bool _onLeft: _roomRight < _widestButton
                                                            && _roomLeft > _roomRight
                            objectName: "playActionPrompt"
                            visible: !!root.session && root.session.playAwaitingUserAction
                                     && !root._complete
                            x: _onLeft ? group.x - 14 - width : _rightX
                            y: group.y + (group.height - height) / 2
                            width: Math.max(0, Math.min(380, 0.45 * overlay.width,
                                                        _onLeft ? _roomLeft : _roomRight))
                            height: promptColumn.implicitHeight

                            Column {
                                id: promptColumn
                                width: parent.width

                                Flow {
                                    id: actionFlow
                                    objectName: "playActionFlow"
                                    width: parent.width
                                    spacing: 6

                                    Repeater {
                                        model: root.promptActions

                                        SecondaryButton {
                                            required property var modelData
                                            required property int index
                                            objectName: "playAction" + index
                                            theme: root.theme
                                            text: modelData && modelData.name !== undefined
                                                  ? String(modelData.name) : ""
                                            onClicked: root.session.choosePlayAction(index)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                ResultsHandDetails {
                    id: handDetails
                    objectName: "handDetailsPanel"
                    Layout.fillWidth: true
                    Layout.preferredHeight: visible ? handDetails.preferredHeight : 0
                    visible: !!root.session && root.session.playSelectedLogIndex >= 0
                    session: root.session
                    theme: root.theme
                }
            }
            }

            ResultsHandLog {
                objectName: "handLogPanel"
                Layout.preferredWidth: 340
                Layout.minimumWidth: 300
                Layout.fillHeight: true
                session: root.session
                theme: root.theme
            }
        }
    }
}
