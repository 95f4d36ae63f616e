import QtQuick
import QtQuick.Layouts
import Tarvena
import "../components/PokerWidgets.js" as PW

// The header row of the results page's strategy card: the title, the board of the path, who is
// to act, the switch between the strategy view and the play view, and three figures of the whole
// solve (each player's EV with half the starting pot added, and the exploitability, in chips).
RowLayout {
    id: root

    property var page: null
    property var theme: null

    readonly property var _controller: root.page ? root.page.controller : null
    readonly property bool _isOop: root.page && root.page.selectedPlayer === "OOP"
    // At a chance node the pill names the card to be dealt instead of a seat.
    readonly property var _meta: root.page && root.page.currentMeta ? root.page.currentMeta : ({})
    readonly property bool _chance: root._meta.nodeType === "chance"
    readonly property color _pillColor: root._chance ? (root.theme ? root.theme.gold : "#F0B429")
                                        : root._isOop
                                          ? (root.theme ? root.theme.actionBet : "#A371F7")
                                          : (root.theme ? root.theme.info : "#58A6FF")

    // A result figure with `decimals` decimals, "—" without a controller.
    function _figure(value, decimals) {
        if (!root._controller)
            return "—"
        const n = Number(value)
        return PW.fixed(isFinite(n) ? n : 0, decimals)
    }

    function _evWithHalfPot(ev) {
        if (!root._controller)
            return NaN
        return Number(ev) + Number(root._controller.resultStartingPot) / 2
    }

    spacing: 16

    ColumnLayout {
        spacing: 4

        Text {
            text: qsTr("Strategy View")
            font.pixelSize: 18
            font.bold: true
            color: root.theme ? root.theme.text : "#F0F6FC"
        }

        RowLayout {
            spacing: 8

            BoardDisplay {
                objectName: "headerBoard"
                theme: root.theme
                compact: true
                boardText: !root.page ? "" : root.page.playMode ? root.page.playBoardText
                                                                   : root.page.treeBoardText
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.preferredHeight: 30
                color: root.theme ? root.theme.stroke : "#30363D"
            }

            Rectangle {
                id: pill
                objectName: "toActPill"
                Layout.preferredWidth: pillLabel.implicitWidth + 20
                Layout.preferredHeight: 26
                radius: root.theme ? root.theme.radiusFull : 9999
                border.width: 1
                border.color: root._pillColor
                color: Qt.rgba(root._pillColor.r, root._pillColor.g, root._pillColor.b, 0.15)

                Text {
                    id: pillLabel
                    objectName: "toActLabel"
                    anchors.centerIn: parent
                    text: !root._chance ? qsTr("%1 to act").arg(root.page ? root.page.selectedPlayer
                                                                          : "")
                          : root._meta.chanceDeal === "river" ? qsTr("River card to be dealt")
                                                              : qsTr("Turn card to be dealt")
                    font.weight: Font.DemiBold
                    font.pixelSize: 11
                    color: root._pillColor
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: 12

        SecondaryButton {
            objectName: "playModeButton"
            theme: root.theme
            text: root.page && root.page.playMode ? qsTr("Range view") : qsTr("Play vs solution")
            Layout.preferredWidth: Math.max(140, implicitWidth)
            Layout.minimumWidth: Math.max(140, implicitWidth)
            onClicked: {
                if (root.page)
                    root.page.playMode = !root.page.playMode
            }
        }

        StatCard {
            objectName: "evOopCard"
            theme: root.theme
            compact: true
            label: qsTr("EV (OOP)")
            value: root._figure(root._evWithHalfPot(root._controller ? root._controller.resultEvOop
                                                                      : 0), 3)
            accentColor: root.theme ? root.theme.success : "#3FB950"
        }

        StatCard {
            objectName: "evIpCard"
            theme: root.theme
            compact: true
            label: qsTr("EV (IP)")
            value: root._figure(root._evWithHalfPot(root._controller ? root._controller.resultEvIp
                                                                      : 0), 3)
            accentColor: root.theme ? root.theme.info : "#58A6FF"
        }

        StatCard {
            objectName: "exploitabilityCard"
            theme: root.theme
            compact: true
            label: qsTr("Exploitability")
            value: root._figure(root._controller ? root._controller.resultExploitability : 0, 4)
            accentColor: root.theme ? root.theme.gold : "#F0B429"
        }
    }
}
