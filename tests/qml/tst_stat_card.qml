import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "StatCard"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: cardComponent
        StatCard {}
    }

    Component {
        id: themeComponent
        Theme {}
    }

    function init() {
        failOnWarning(/.*/)
    }

    function part(card, name) {
        return findChild(card, name)
    }

    function test_sizesAndLayoutOfNormalAndCompact_data() {
        return [
            {"tag": "normal", "compact": false, "w": 160, "h": 80, "caption": 11, "value": 24,
             "unit": 14, "inset": 14, "dot": true},
            {"tag": "compact", "compact": true, "w": 120, "h": 64, "caption": 10, "value": 18,
             "unit": 12, "inset": 10, "dot": false}
        ]
    }

    function test_sizesAndLayoutOfNormalAndCompact(data) {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {"compact": data.compact, "label": "Speed",
                                            "value": "1.2k", "unit": "it/s",
                                            "accentColor": "#F0B429"})
        compare(card.width, data.w)
        compare(card.height, data.h)
        compare(part(card, "statCaption").font.pixelSize, data.caption)
        compare(part(card, "statValue").font.pixelSize, data.value)
        compare(part(card, "statUnit").font.pixelSize, data.unit)
        compare(part(card, "statAccentDot").visible, data.dot)
        const value = part(card, "statValue")
        tryVerify(() => value.width > 0, 500)
        compare(value.mapToItem(card, 0, 0).x, data.inset)
    }

    function test_captionIsUpperCaseAndElidesBeforeTheTrendArrow() {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {"label": "Elapsed", "trend": "up"})
        const caption = part(card, "statCaption")
        const arrow = part(card, "statTrend")
        compare(caption.text, "ELAPSED")
        compare(caption.font.letterSpacing, 0.5)
        tryVerify(() => arrow.width > 0, 500)
        const arrowWidth = arrow.width

        card.label = "Average exploitability over every street"
        tryVerify(() => caption.truncated, 500)
        compare(arrow.width, arrowWidth)
        // The arrow still ends at the inner edge of the card.
        compare(arrow.mapToItem(card, arrow.width, 0).x, card.width - 14)
    }

    function test_trendArrowByValue_data() {
        return [
            {"tag": "up", "trend": "up", "text": "↑", "color": "#3FB950", "visible": true},
            {"tag": "down", "trend": "down", "text": "↓", "color": "#F85149", "visible": true},
            {"tag": "other", "trend": "sideways", "text": "", "color": "transparent",
             "visible": true},
            {"tag": "none", "trend": "", "text": "", "color": "transparent", "visible": false}
        ]
    }

    function test_trendArrowByValue(data) {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {"label": "EV", "trend": data.trend})
        const arrow = part(card, "statTrend")
        compare(arrow.visible, data.visible)
        if (!data.visible)
            return
        compare(arrow.text, data.text)
        verify(Qt.colorEqual(arrow.color, data.color), String(arrow.color))
        compare(arrow.font.pixelSize, 12)
    }

    function test_unitSitsBesideTheValueBottomAligned() {
        const card = createTemporaryObject(cardComponent, testCase, {"value": "42.5"})
        const value = part(card, "statValue")
        const unit = part(card, "statUnit")
        verify(!unit.visible)

        card.unit = "%"
        verify(unit.visible)
        tryVerify(() => unit.x > 0, 500)
        compare(unit.x, value.x + value.width + 4)
        const row = unit.parent
        compare(unit.y + unit.height, row.height - 2)
    }

    function test_coloursWithoutAndWithTheme() {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {"label": "Hands", "value": "12", "unit": "EV"})
        verify(Qt.colorEqual(card.color, "#1C2128"))
        verify(Qt.colorEqual(card.border.color, "#30363D"))
        compare(card.radius, 12)
        verify(Qt.colorEqual(part(card, "statAccentDot").color, "#3FB950"))
        verify(Qt.colorEqual(part(card, "statValue").color, "#F0F6FC"))
        verify(Qt.colorEqual(part(card, "statCaption").color, "#8B949E"))

        const theme = createTemporaryObject(themeComponent, testCase, {"dark": false})
        card.theme = theme
        verify(Qt.colorEqual(card.color, "#FFFFFF"))
        verify(Qt.colorEqual(card.border.color, "#D1D9E0"))
        verify(Qt.colorEqual(part(card, "statAccentDot").color, "#16A34A"))
        verify(Qt.colorEqual(part(card, "statValue").color, "#1F2937"))
        verify(Qt.colorEqual(part(card, "statUnit").color, "#6B7280"))
    }
}
