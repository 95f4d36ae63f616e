import QtQuick
import "PokerWidgets.js" as PW

// One playing card: a face (rank and suit), a back, or an empty slot where a card can go. It only
// reports left clicks; what a click means is the parent's business.
Item {
    id: root

    property var theme: null
    property string rank: ""
    property string suit: ""
    property bool faceDown: false
    property bool selected: false
    property bool disabled: false
    property bool mini: false
    property bool hoverable: true
    property real sizeScale: 1.0
    property bool enableHoverScale: true

    signal clicked()

    readonly property real _baseW: root.mini ? 32 : 52
    readonly property real _baseH: root.mini ? 44 : 72
    // Every length and font size inside the card is multiplied by this (not the border widths,
    // the corner radius, the shadow offset and the back's pattern).
    readonly property real _s: Math.max(0.1, root.sizeScale)

    readonly property string suitSymbol: PW.suitSymbol(root.suit)
    // A face whose suit is not a suit letter would get the theme's text colour, which is light in
    // the dark scheme and unreadable on the light face: such a face uses a dark ink instead.
    readonly property color suitColor: !root.theme ? "black"
                                                   : root.suitSymbol !== ""
                                                     ? root.theme.suitColor(root.suit)
                                                     : root._unknownSuitInk
    readonly property color _unknownSuitInk: "#1F2937"

    readonly property real _radius: root.theme ? root.theme.radiusSm : 8
    readonly property color _cardFace: root.theme ? root.theme.cardFace : "#FFFEF5"
    readonly property color _accent: root.theme ? root.theme.accent : "#3FB950"
    readonly property color _cardBorder: root.theme ? root.theme.cardBorder : "#30363D"
    readonly property real _shadowAlpha: (root.theme ? root.theme.shadowOpacity : 0.4) * 0.5
    readonly property string _fontFamily: PW.fontFamily(root.theme ? root.theme.fontFamily
                                                                   : "Segoe UI")
    readonly property color _cardBack: root.theme ? root.theme.cardBack : "#1C4B82"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _textFaint: root.theme ? root.theme.textFaint : "#6E7681"

    readonly property bool _showsBack: root.faceDown
    readonly property bool _showsFace: !root.faceDown && root.rank !== "" && root.suit !== ""
    readonly property bool _showsSlot: !root._showsBack && !root._showsFace
    // The pointer is over the card and hover feedback is on.
    readonly property bool _hovered: pointer.containsMouse && root.hoverable && !root.disabled

    implicitWidth: root._baseW * root._s
    implicitHeight: root._baseH * root._s
    opacity: root.disabled ? 0.4 : 1.0
    scale: root.enableHoverScale && root._hovered ? 1.05 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
    }

    // Face. The soft drop shadow is two offset translucent layers behind the face, which draw
    // under every scene-graph backend.
    Item {
        id: face
        objectName: "face"
        anchors.fill: parent
        visible: root._showsFace

        Rectangle {
            x: 0
            y: 2
            width: parent.width
            height: parent.height
            radius: root._radius
            color: Qt.rgba(0, 0, 0, root._shadowAlpha * 0.6)
        }
        Rectangle {
            x: -0.5
            y: 1.5
            width: parent.width + 1
            height: parent.height + 1
            radius: root._radius + 0.5
            color: Qt.rgba(0, 0, 0, root._shadowAlpha * 0.4)
        }

        Rectangle {
            anchors.fill: parent
            radius: root._radius
            border.width: root.selected ? 2 : 1
            border.color: root.selected ? root._accent : root._cardBorder
            gradient: Gradient {
                GradientStop { position: 0.0; color: root._cardFace }
                GradientStop { position: 1.0; color: Qt.darker(root._cardFace, 1.03) }
            }
        }

        Text {
            objectName: "topRank"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: (root.mini ? 3 : 5) * root._s
            anchors.topMargin: (root.mini ? 2 : 4) * root._s
            text: root.rank
            color: root.suitColor
            font.family: root._fontFamily
            font.bold: true
            font.pixelSize: (root.mini ? 12 : 18) * root._s
        }
        Text {
            objectName: "topSuit"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: (root.mini ? 3 : 5) * root._s
            anchors.topMargin: (root.mini ? 14 : 22) * root._s
            text: root.suitSymbol
            color: root.suitColor
            font.pixelSize: (root.mini ? 10 : 14) * root._s
        }
        Text {
            objectName: "centreSuit"
            anchors.centerIn: parent
            visible: !root.mini
            text: root.suitSymbol
            color: root.suitColor
            font.pixelSize: 28 * root._s
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: (root.mini ? 3 : 5) * root._s
            anchors.bottomMargin: (root.mini ? 2 : 4) * root._s
            visible: !root.mini
            rotation: 180
            text: root.rank
            color: root.suitColor
            font.family: root._fontFamily
            font.bold: true
            font.pixelSize: (root.mini ? 12 : 18) * root._s
        }
        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: (root.mini ? 3 : 5) * root._s
            anchors.bottomMargin: (root.mini ? 14 : 22) * root._s
            visible: !root.mini
            rotation: 180
            text: root.suitSymbol
            color: root.suitColor
            font.pixelSize: (root.mini ? 10 : 14) * root._s
        }

        Rectangle {
            objectName: "hoverShade"
            anchors.fill: parent
            radius: root._radius
            color: "black"
            opacity: root._hovered ? 0.05 : 0
            Behavior on opacity {
                NumberAnimation { duration: 100 }
            }
        }
    }

    // Back: parallel diagonals, 8 px apart, down to the right at 45 degrees.
    Rectangle {
        id: back
        objectName: "back"
        anchors.fill: parent
        visible: root._showsBack
        radius: root._radius
        color: root._cardBack
        border.width: 1
        border.color: root._cardBorder

        Canvas {
            id: pattern
            anchors.fill: parent
            anchors.margins: 4
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onVisibleChanged: if (visible) requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const w = width
                const h = height
                ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.1)
                ctx.lineWidth = 1
                ctx.beginPath()
                for (let x0 = -h; x0 < w; x0 += 8) {
                    ctx.moveTo(x0, 0)
                    ctx.lineTo(x0 + h, h)
                }
                ctx.stroke()
            }
        }
    }

    // Empty slot: an outline with a "?" in its centre (a bare outline on a mini card).
    Item {
        id: slot
        objectName: "slot"
        anchors.fill: parent
        visible: root._showsSlot
        opacity: 0.5

        Rectangle {
            anchors.fill: parent
            radius: root._radius
            color: "transparent"
            border.width: 2
            border.color: root._stroke
        }
        Text {
            objectName: "slotMark"
            anchors.centerIn: parent
            visible: !root.mini
            text: qsTr("?")
            color: root._textFaint
            font.pixelSize: 20 * root._s
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: root.hoverable && !root.disabled
        cursorShape: root.hoverable && !root.disabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (!root.disabled)
                root.clicked()
        }
    }
}
