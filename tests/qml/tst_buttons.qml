import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: primaryComponent
        // Hover effects are off by default under the offscreen platform; the desktop has them.
        PrimaryButton {
            x: 100
            y: 100
            hoverEnabled: true
            text: "Start Solve"
        }
    }

    Component {
        id: secondaryComponent
        SecondaryButton {
            x: 100
            y: 100
            hoverEnabled: true
            text: "Cancel"
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function init() {
        failOnWarning(/.*/)
        clickSpy.clear()
    }

    function slot(button, name) {
        return findChild(button, name)
    }

    function stops(button) {
        const g = button.background.gradient
        return [g.stops[0].color, g.stops[1].color]
    }

    function colorIs(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " != " + expected)
    }

    // Which content slots show: spinner, icon, glyph; the label always shows.
    function test_primaryContentSlots_data() {
        return [
            {"tag": "label only", "props": {}, "spinner": false, "icon": false, "glyph": false},
            {"tag": "glyph", "props": {"iconText": "+"}, "spinner": false, "icon": false,
             "glyph": true},
            {"tag": "icon preferred over glyph", "props": {"iconName": "bolt", "iconText": "+"},
             "spinner": false, "icon": true, "glyph": false},
            {"tag": "loading replaces both",
             "props": {"iconName": "bolt", "iconText": "+", "loading": true}, "spinner": true,
             "icon": false, "glyph": false}
        ]
    }

    function test_primaryContentSlots(data) {
        const button = createTemporaryObject(primaryComponent, testCase, data.props)
        compare(slot(button, "buttonSpinner").visible, data.spinner)
        compare(slot(button, "buttonIcon").visible, data.icon)
        compare(slot(button, "buttonGlyph").visible, data.glyph)
        verify(slot(button, "buttonLabel").visible)
    }

    function test_secondaryContentSlots_data() {
        return [
            {"tag": "label only", "props": {}, "icon": false, "glyph": false},
            {"tag": "glyph", "props": {"iconText": "✓"}, "icon": false, "glyph": true},
            {"tag": "icon preferred over glyph", "props": {"iconName": "stop", "iconText": "✓"},
             "icon": true, "glyph": false}
        ]
    }

    function test_secondaryContentSlots(data) {
        const button = createTemporaryObject(secondaryComponent, testCase, data.props)
        compare(slot(button, "buttonIcon").visible, data.icon)
        compare(slot(button, "buttonGlyph").visible, data.glyph)
    }

    function test_rowStaysCentredAndAnIconAddsTwentyFourPixels_data() {
        return [{"tag": "primary", "component": primaryComponent},
                {"tag": "secondary", "component": secondaryComponent}]
    }

    function test_rowStaysCentredAndAnIconAddsTwentyFourPixels(data) {
        const button = createTemporaryObject(data.component, testCase, {"width": 200})
        const row = slot(button, "buttonContentRow")
        const label = slot(button, "buttonLabel")
        compare(button.height, 40)
        compare(row.width, label.implicitWidth)
        const labelCentre = label.mapToItem(button, label.width / 2, 0).x
        // Centring snaps to whole pixels so that text stays sharp.
        fuzzyCompare(labelCentre, button.width / 2, 0.5)
        const labelOnly = row.width
        compare(button.implicitWidth, labelOnly + button.leftPadding + button.rightPadding)

        button.iconName = "gear"
        tryCompare(row, "width", labelOnly + 24)
        fuzzyCompare(row.mapToItem(button, row.width / 2, 0).x, button.width / 2, 0.5)

        // Narrower than its content: the row keeps its width and stays centred.
        button.width = 40
        compare(row.width, labelOnly + 24)
        fuzzyCompare(row.mapToItem(button, row.width / 2, 0).x, 20, 0.5)
    }

    function test_labelFontCanShrinkWhileTheGlyphStays() {
        const button = createTemporaryObject(secondaryComponent, testCase, {"iconText": "✓"})
        const label = slot(button, "buttonLabel")
        compare(label.font.pixelSize, 14)
        compare(label.font.weight, Font.DemiBold)
        button.font.pixelSize = 11
        compare(label.font.pixelSize, 11)
        compare(label.font.weight, Font.DemiBold)
        compare(slot(button, "buttonGlyph").font.pixelSize, 14)
    }

    function test_primaryGradientFollowsTheState() {
        const button = createTemporaryObject(primaryComponent, testCase)
        const accent = "#3FB950"
        const muted = "#238636"
        let s = stops(button)
        colorIs(s[0], accent, "rest top")
        colorIs(s[1], muted, "rest bottom")

        mouseMove(button, 20, 20)
        tryCompare(button, "hovered", true)
        s = stops(button)
        colorIs(s[0], Qt.lighter(accent, 1.1), "hover top")
        colorIs(s[1], muted, "hover bottom")
        tryCompare(button, "scale", 1.02)

        mousePress(button, 20, 20)
        s = stops(button)
        colorIs(s[0], Qt.darker(accent, 1.1), "pressed top")
        colorIs(s[1], Qt.darker(muted, 1.1), "pressed bottom")
        mouseRelease(button, 20, 20)
    }

    function test_disabledPrimaryIsGreyDimmedAndInert() {
        const button = createTemporaryObject(primaryComponent, testCase,
                                             {"enabled": false, "iconName": "bolt"})
        clickSpy.target = button
        mouseMove(button, 20, 20)
        mouseClick(button, 20, 20)
        compare(clickSpy.count, 0)
        compare(button.scale, 1.0)
        const s = stops(button)
        colorIs(s[0], "#2D333B", "top")
        colorIs(s[1], "#21262D", "bottom")
        const label = slot(button, "buttonLabel")
        colorIs(label.color, "#F0F6FC", "label")
        compare(label.opacity, 0.85)
        compare(slot(button, "buttonIcon").iconOpacity, 0.85)

        button.enabled = true
        colorIs(label.color, "white", "enabled label")
        compare(label.opacity, 1.0)
        mouseClick(button, 20, 20)
        compare(clickSpy.count, 1)
    }

    function test_primaryFollowsTheTheme() {
        const theme = createTemporaryObject(themeComponent, testCase, {"dark": false})
        const button = createTemporaryObject(primaryComponent, testCase, {"theme": theme})
        colorIs(stops(button)[0], "#16A34A", "light accent")
        button.enabled = false
        colorIs(stops(button)[0], "#E2E8F0", "light surface3")
        colorIs(slot(button, "buttonLabel").color, "#1F2937", "light text")
    }

    function test_spinnerTurnsOnlyWhileLoading() {
        const button = createTemporaryObject(primaryComponent, testCase, {"loading": true})
        const spinner = slot(button, "buttonSpinner")
        const animator = slot(button, "buttonSpinnerAnimator")
        verify(animator.running)
        compare(spinner.width, 16)
        compare(spinner.height, 16)
        button.loading = false
        verify(!animator.running)
        verify(!spinner.visible)
        button.loading = true
        verify(animator.running)
        verify(spinner.visible)
    }

    function test_secondaryBackgroundAndBorderByState_data() {
        // Colours after the 100 ms fades: rest, hovered, pressed.
        return [
            {"tag": "plain", "danger": false,
             "fills": ["#1C2128", "#30363D", "#2D333B"],
             "borders": ["#30363D", "#58A6FF", "#58A6FF"], "content": "#F0F6FC"},
            {"tag": "danger", "danger": true,
             "fills": ["#1C2128", "#30363D", "#2D333B"],
             "borders": ["#F85149", "#F85149", "#F85149"], "content": "#F85149"}
        ]
    }

    function test_secondaryBackgroundAndBorderByState(data) {
        const button = createTemporaryObject(secondaryComponent, testCase,
                                             {"danger": data.danger, "iconName": "stop"})
        const bg = button.background
        const label = slot(button, "buttonLabel")
        tryVerify(() => Qt.colorEqual(bg.color, data.fills[0]), 1000, "rest fill")
        tryVerify(() => Qt.colorEqual(bg.border.color, data.borders[0]), 1000, "rest border")
        colorIs(label.color, data.content, "label")
        colorIs(slot(button, "buttonIcon").color, data.content, "icon")

        mouseMove(button, 20, 20)
        tryVerify(() => Qt.colorEqual(bg.color, data.fills[1]), 1000, "hover fill")
        tryVerify(() => Qt.colorEqual(bg.border.color, data.borders[1]), 1000, "hover border")

        mousePress(button, 20, 20)
        tryVerify(() => Qt.colorEqual(bg.color, data.fills[2]), 1000, "pressed fill")
        tryVerify(() => Qt.colorEqual(bg.border.color, data.borders[2]), 1000, "pressed border")
        mouseRelease(button, 20, 20)
    }

    function test_disabledSecondaryKeepsItsSurfaceAndDimsItsContent() {
        const button = createTemporaryObject(secondaryComponent, testCase,
                                             {"enabled": false, "iconName": "stop"})
        clickSpy.target = button
        mouseClick(button, 20, 20)
        compare(clickSpy.count, 0)
        colorIs(button.background.color, "#1C2128", "fill")
        colorIs(button.background.border.color, "#30363D", "border")
        compare(slot(button, "buttonLabel").opacity, 0.5)
        compare(slot(button, "buttonIcon").iconOpacity, 0.5)
        compare(button.scale, 1.0)
    }
}
