import QtQuick
import QtQuick.Layouts
import "PokerWidgets.js" as PW

// One box of the game-tree view: an action chip, the player or a caption, and a line of figures
// (pot, frequency, EV) on a background tinted by the action's colour. The box mixes the tint
// itself and picks dark or light text from the perceived luminance beneath, so text stays
// readable on any tint. It reports clicks anywhere on the box.
Item {
    id: root

    property var theme: null
    // "decision", "chance" or "terminal"; anything else is drawn as a decision node.
    property string nodeType: "decision"
    // The acting player ("OOP" or "IP"); for a chance node an optional caption.
    property string player: "OOP"
    property string action: ""
    property string actionType: ""
    property real pot: 0
    property real ev: 0
    // 0..1; below 0 hides the frequency.
    property real frequency: -1
    property bool selected: false
    property bool expanded: false
    property bool hasChildren: true
    property int depth: 0

    signal clicked()
    // Part of the box's interface for an expand button; the box-wide pointer area takes every
    // press, so the box itself never emits it.
    signal toggleExpand()

    implicitWidth: 200
    implicitHeight: 48

    readonly property string _kind: root.nodeType === "chance" || root.nodeType === "terminal"
                                    ? root.nodeType : "decision"

    readonly property real _radiusSm: root.theme ? root.theme.radiusSm : 8
    readonly property real _radiusXs: root.theme ? root.theme.radiusXs : 4
    readonly property color _surface2: root.theme ? root.theme.surface2 : "#21262D"
    readonly property color _surface3: root.theme ? root.theme.surface3 : "#2D333B"
    readonly property color _gold: root.theme ? root.theme.gold : "#F0B429"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _strokeFocus: root.theme ? root.theme.strokeFocus : "#58A6FF"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _text: root.theme ? root.theme.text : "#F0F6FC"
    readonly property color _textMuted: root.theme ? root.theme.textMuted : "#8B949E"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"
    readonly property color _actionBet: root.theme ? root.theme.actionBet : "#A371F7"
    readonly property color _info: root.theme ? root.theme.info : "#58A6FF"
    readonly property color _success: root.theme ? root.theme.success : "#3FB950"
    readonly property color _danger: root.theme ? root.theme.danger : "#F85149"

    function _asColor(c) {
        return typeof c === "string" ? Qt.color(c) : c
    }

    // Perceived luminance on the channel values as they are (no linear-light conversion).
    function _luma(c) {
        if (c === undefined || c === null)
            return 0
        const k = root._asColor(c)
        return 0.2126 * k.r + 0.7152 * k.g + 0.0722 * k.b
    }

    // a * (1 - t) + b * t per channel, t clamped to [0, 1]; always fully opaque.
    function _mix(a, b, t) {
        const u = Math.max(0, Math.min(1, t))
        const ca = root._asColor(a)
        const cb = root._asColor(b)
        return Qt.rgba(ca.r * (1 - u) + cb.r * u, ca.g * (1 - u) + cb.g * u,
                       ca.b * (1 - u) + cb.b * u, 1)
    }

    function _actionColor() {
        if (!root.theme)
            return "#888"
        const k = root.actionType.toLowerCase()
        // A sized label such as "Bet 33%" carries the colour of its size.
        if ((k === "bet" || k === "raise") && root.action !== "" && root.action.indexOf("%") >= 0)
            return root.theme.actionColor(root.action)
        return root.theme.actionColor(k)
    }

    function _bgColor() {
        if (root._kind === "terminal")
            return root._surface3
        if (!root.theme)
            return "#21262D"
        if (root._kind === "chance")
            return root._mix(root._surface2, root._gold, 0.22)
        return root._mix(root._surface2, root._actionColor(), 0.28)
    }

    function _fgOn(bg) {
        return root._luma(bg) >= 0.62 ? "#0B0F14" : root._text
    }

    function _mutedOn(bg) {
        return root._luma(bg) >= 0.62 ? "#2D333B" : root._textMuted
    }

    readonly property color _background: root._bgColor()
    readonly property color _chipColor: root._actionColor()
    readonly property bool _hovered: area.containsMouse
    readonly property bool _showExpand: root.hasChildren && root._kind === "decision"
    // The expand button's own hover look, read from the box-wide pointer area above it.
    readonly property bool _expandHovered: {
        if (!root._showExpand || !area.containsMouse)
            return false
        const p = expandButton.mapToItem(root, 0, 0)
        return area.mouseX >= p.x && area.mouseX < p.x + expandButton.width
                && area.mouseY >= p.y && area.mouseY < p.y + expandButton.height
    }

    scale: root._hovered ? 1.02 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    Rectangle {
        objectName: "box"
        anchors.fill: parent
        radius: root._radiusSm
        color: root._background
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? root._accent : root._hovered ? root._strokeFocus : root._stroke
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        Rectangle {
            id: expandButton
            objectName: "expandButton"
            visible: root._showExpand
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            radius: 4
            color: root._expandHovered ? root._surface3 : "transparent"

            Text {
                objectName: "expandGlyph"
                anchors.centerIn: parent
                text: root.expanded ? "\u2212" : "+"
                color: root._textMuted
                font.pixelSize: 14
                font.bold: true
            }
        }

        Rectangle {
            objectName: "typeDot"
            visible: !root._showExpand
            Layout.preferredWidth: 8
            Layout.preferredHeight: 8
            Layout.alignment: Qt.AlignVCenter
            radius: 4
            color: root._kind === "terminal" ? root._textFaint
                                             : root._kind === "chance" ? root._gold
                                                                       : root.player === "OOP"
                                                                         ? root._actionBet
                                                                         : root._info
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            RowLayout {
                spacing: 6

                Rectangle {
                    objectName: "actionChip"
                    visible: root.action !== ""
                    Layout.preferredHeight: 18
                    Layout.preferredWidth: chipText.implicitWidth + 12
                    radius: root._radiusXs
                    color: root._chipColor
                    opacity: 0.8

                    Text {
                        id: chipText
                        objectName: "actionChipText"
                        anchors.centerIn: parent
                        text: root.action
                        color: root._fgOn(root._chipColor)
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }

                Text {
                    objectName: "caption"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: root._kind === "chance" ? (root.player !== "" ? root.player : qsTr("Deal"))
                                                  : root._kind === "terminal" ? qsTr("Terminal")
                                                                              : root.player
                    color: root._fgOn(root._background)
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                }
            }

            Row {
                objectName: "figures"
                visible: root.pot > 0 || root.ev !== 0 || root.frequency >= 0
                spacing: 12

                Text {
                    objectName: "potText"
                    visible: root.pot > 0
                    text: qsTr("Pot: %1").arg(PW.fixed(root.pot, 0))
                    color: root._mutedOn(root._background)
                    font.pixelSize: 10
                }
                Text {
                    objectName: "frequencyText"
                    visible: root.frequency >= 0
                    text: qsTr("Freq: %1%").arg(Math.round(PW.clamp01(root.frequency) * 100))
                    color: root._mutedOn(root._background)
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "evText"
                    visible: root.ev !== 0
                    text: qsTr("EV: %1").arg(PW.signedFixed(root.ev, 2))
                    color: Number(PW.fixed(root.ev, 2)) >= 0 ? root._success : root._danger
                    font.pixelSize: 10
                }
            }
        }
    }

    // Covers the whole box above all content, the expand button included.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
