import QtQuick
import QtQuick.Layouts
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "Card"
    when: windowShown
    // Rendered and hit-tested: a TestCase is invisible unless told otherwise.
    visible: true
    width: 600
    height: 700

    Theme {
        id: lightTheme
        dark: false
    }

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: emptyCard
        Card {}
    }

    Component {
        id: sizedChild
        Item {}
    }

    Component {
        id: columnOfCards
        ColumnLayout {
            property alias first: first
            property alias second: second
            property alias content: content
            width: 400
            spacing: 10
            Card {
                id: first
                Layout.fillWidth: true
                ColumnLayout {
                    id: content
                    anchors.fill: parent
                    Item {
                        Layout.preferredHeight: 300
                        implicitHeight: 300
                        implicitWidth: 200
                    }
                }
            }
            Card {
                id: second
                Layout.fillWidth: true
            }
        }
    }

    // A card over a mouse area that stands for whatever lies beneath it on a page.
    Component {
        id: cardOverArea
        Item {
            property alias card: card
            property int clicksBelow: 0
            width: 400
            height: 300
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBelow += 1
            }
            Card {
                id: card
                x: 50
                y: 50
                width: 300
                height: 200
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_implicitSizeIsTheLargestChildPlusPadding_data() {
        return [
            {"tag": "no children", "sizes": [], "w": 32, "h": 32},
            {"tag": "one child", "sizes": [[200, 300]], "w": 232, "h": 332},
            {"tag": "largest of two, not the sum", "sizes": [[90, 120], [150, 80]], "w": 182,
             "h": 152}
        ]
    }

    function test_implicitSizeIsTheLargestChildPlusPadding(data) {
        const card = createTemporaryObject(emptyCard, testCase)
        for (const size of data.sizes) {
            sizedChild.createObject(card.contentItem,
                                    {"implicitWidth": size[0], "implicitHeight": size[1]})
        }
        compare(card.implicitWidth, data.w)
        compare(card.implicitHeight, data.h)
    }

    function test_implicitSizeFollowsChildrenAddedRemovedAndGrowing() {
        const card = createTemporaryObject(emptyCard, testCase)
        const child = sizedChild.createObject(card.contentItem,
                                              {"implicitWidth": 100, "implicitHeight": 40})
        compare(card.implicitHeight, 72)
        child.implicitHeight = 64 // e.g. a text wrapping onto a second line
        compare(card.implicitHeight, 96)
        child.destroy()
        tryCompare(card, "implicitHeight", 32)
        compare(card.implicitWidth, 32)
    }

    function test_cardInAColumnPushesTheNextCardDown() {
        const column = createTemporaryObject(columnOfCards, testCase)
        compare(column.first.implicitHeight, 332)
        tryCompare(column.first, "height", 332)
        compare(column.second.y, 332 + 10)
        // The page's layout fills the area inside the padding.
        compare(column.content.width, 400 - 32)
        compare(column.content.height, 300)
    }

    function test_borderIsStrokeUnlessAnAccentIsSet_data() {
        return [
            {"tag": "no theme, default", "theme": null, "accent": undefined, "border": "#30363D"},
            {"tag": "no theme, gold", "theme": null, "accent": "#F0B429", "border": "#F0B429"},
            {"tag": "light, default", "theme": lightTheme, "accent": undefined,
             "border": "#D1D9E0"},
            {"tag": "light, gold", "theme": lightTheme, "accent": "#F0B429", "border": "#F0B429"}
        ]
    }

    function test_borderIsStrokeUnlessAnAccentIsSet(data) {
        const props = {"theme": data.theme}
        if (data.accent !== undefined)
            props.accentColor = data.accent
        const card = createTemporaryObject(emptyCard, testCase, props)
        const face = findChild(card, "cardFace")
        verify(Qt.colorEqual(face.border.color, data.border), String(face.border.color))
        compare(face.border.width, 1)
    }

    function test_withoutThemeDrawsTheDarkLiterals() {
        const card = createTemporaryObject(emptyCard, testCase)
        const face = findChild(card, "cardFace")
        verify(Qt.colorEqual(face.color, "#1C2128"))
        compare(face.radius, 12)
        compare(card.leftPadding, 16)
        compare(card.topPadding, 16)
        compare(card.rightPadding, 16)
        compare(card.bottomPadding, 16)
    }

    function test_followsAThemeSwitch() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const card = createTemporaryObject(emptyCard, testCase, {"theme": theme})
        const face = findChild(card, "cardFace")
        verify(Qt.colorEqual(face.color, "#1C2128"))
        theme.dark = false
        verify(Qt.colorEqual(face.color, "#FFFFFF"))
        verify(Qt.colorEqual(face.border.color, "#D1D9E0"))
    }

    function test_clickPassesThroughAPlainCard() {
        const holder = createTemporaryObject(cardOverArea, testCase)
        const card = holder.card
        mouseMove(card, 150, 100)
        mouseClick(card, 150, 100)
        compare(holder.clicksBelow, 1)
        mouseDoubleClickSequence(card, 150, 100)
        compare(holder.clicksBelow, 3)
        compare(card.scale, 1.0)
        compare(findChild(card, "cardPointerArea").cursorShape, Qt.ArrowCursor)
        compare(findChild(card, "cardHoverOverlay").opacity, 0)
    }

    function test_hoverableCardTintsAndGrowsWhileThePointerIsInside() {
        const holder = createTemporaryObject(cardOverArea, testCase)
        const card = holder.card
        card.hoverable = true
        const overlay = findChild(card, "cardHoverOverlay")
        compare(findChild(card, "cardPointerArea").cursorShape, Qt.PointingHandCursor)
        mouseMove(card, 150, 100)
        tryCompare(card, "scale", 1.01)
        tryCompare(overlay, "opacity", 0.3)
        // Still not a click target.
        mouseClick(card, 150, 100)
        compare(holder.clicksBelow, 1)
        mouseMove(holder, 10, 10)
        tryCompare(card, "scale", 1.0)
        tryCompare(overlay, "opacity", 0)
    }
}
