import QtQuick
import QtQuick.Controls.Basic

// The rounded panel that holds one group of controls. A page declares its content as children;
// they land in the content item, inside a padding of `spaceLg` on every side. The card sizes
// itself to that content so that layouts can stack cards without giving them heights.
//
// Built on Control with a content item of its own rather than on Frame: Frame (a Pane) accepts
// every mouse press on its whole area, so nothing under a card could ever be clicked.
Control {
    id: root

    default property alias contentData: contentHolder.data

    property var theme: null
    property bool hoverable: false
    property bool elevated: false
    // Border colour; transparent black (the default) means the theme's `stroke`.
    property color accentColor: "transparent"

    readonly property real _padding: root.theme ? root.theme.spaceLg : 16
    readonly property real _radius: root.theme ? root.theme.radiusMd : 12
    readonly property color _surface: root.theme ? root.theme.surface : "#1C2128"
    readonly property color _stroke: root.theme ? root.theme.stroke : "#30363D"
    readonly property color _surfaceHover: root.theme ? root.theme.surfaceHover : "#30363D"
    readonly property real _shadowOpacity: root.theme ? root.theme.shadowOpacity : 0.3
    readonly property bool _accentIsSet: root.accentColor.r !== 0 || root.accentColor.g !== 0
                                         || root.accentColor.b !== 0 || root.accentColor.a !== 0
    readonly property bool _hoveredNow: root.hoverable && pointerArea.containsMouse

    // The content item does not size itself to its children, and it always holds at least two
    // (the page's content and the card's own pointer area), so the toolkit's one-child rule
    // would report 0. Take the largest implicit size among the direct children instead; the
    // binding re-runs when a child is added or removed or a child's implicit size changes.
    readonly property real __contentImplicitWidth: {
        const item = root.contentItem
        if (!item)
            return 0
        const kids = item.children
        let widest = 0
        for (let i = 0; i < kids.length; ++i)
            widest = Math.max(widest, kids[i].implicitWidth)
        return widest
    }
    readonly property real __contentImplicitHeight: {
        const item = root.contentItem
        if (!item)
            return 0
        const kids = item.children
        let tallest = 0
        for (let i = 0; i < kids.length; ++i)
            tallest = Math.max(tallest, kids[i].implicitHeight)
        return tallest
    }

    padding: root._padding
    implicitWidth: root.__contentImplicitWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.__contentImplicitHeight + root.topPadding + root.bottomPadding

    scale: root._hoveredNow ? 1.01 : 1.0
    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    background: Item {
        // Drop shadow while elevated: a few stacked translucent rounded rectangles, shifted
        // down by 4, whose alphas add up to `shadowOpacity` under the card and fade out over a
        // few pixels around it. Plain rectangles draw under every scene graph backend, which
        // a blur shader effect would not.
        Repeater {
            model: root.elevated ? 4 : 0
            delegate: Rectangle {
                required property int index
                readonly property real spread: 4 - index
                x: -spread
                y: 4 - spread
                width: parent.width + 2 * spread
                height: parent.height + 2 * spread
                radius: root._radius + spread
                color: Qt.rgba(0, 0, 0, root._shadowOpacity / 4)
            }
        }

        Rectangle {
            id: face
            objectName: "cardFace"
            anchors.fill: parent
            radius: root._radius
            color: root._surface
            border.width: 1
            border.color: root._accentIsSet ? root.accentColor : root._stroke

            // Depth: a faint white sheen at the top fading out towards the bottom.
            Rectangle {
                anchors.fill: parent
                radius: root._radius
                gradient: Gradient {
                    GradientStop {
                        position: 0.0
                        color: Qt.rgba(1, 1, 1, 0.02)
                    }
                    GradientStop {
                        position: 1.0
                        color: "transparent"
                    }
                }
            }

            Rectangle {
                objectName: "cardHoverOverlay"
                anchors.fill: parent
                radius: root._radius
                color: root._surfaceHover
                opacity: root._hoveredNow ? 0.3 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: 150
                    }
                }
            }
        }
    }

    contentItem: Item {
        id: contentHolder

        // Hover tracking only: presses are declined and composed events pass on, so a click on
        // the card reaches whatever lies under it and the card itself never reacts. Declared
        // first, so the page's content lies above it.
        MouseArea {
            id: pointerArea
            objectName: "cardPointerArea"
            anchors.fill: parent
            hoverEnabled: root.hoverable
            propagateComposedEvents: true
            cursorShape: root.hoverable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: mouse => {
                           mouse.accepted = false
                       }
        }
    }
}
