import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "ToggleSwitch"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: switchComponent
        ToggleSwitch {
            x: 50
            y: 50
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    SignalSpy {
        id: toggledSpy
        signalName: "toggled"
    }

    function init() {
        failOnWarning(/.*/)
        toggledSpy.clear()
    }

    function part(control, name) {
        return findChild(control, name)
    }

    function test_geometryIsTheIndicatorAlone() {
        const control = createTemporaryObject(switchComponent, testCase)
        compare(control.implicitWidth, 44)
        compare(control.implicitHeight, 24)
        compare(control.width, 44)
        const track = part(control, "switchTrack")
        compare(track.height, 18)
        compare(track.y, 3)
        compare(track.radius, 9)
        const thumb = part(control, "switchThumb")
        compare(thumb.width, 14)
        compare(thumb.y, 5)
        compare(thumb.x, 3)
        verify(!part(control, "switchFocusRing").visible)
    }

    function test_userFlipSlidesTheThumbAndColoursTheTrack() {
        const control = createTemporaryObject(switchComponent, testCase)
        toggledSpy.target = control
        const track = part(control, "switchTrack")
        const thumb = part(control, "switchThumb")
        verify(Qt.colorEqual(track.color, "#2D333B"))
        verify(Qt.colorEqual(track.border.color, "#30363D"))

        mouseClick(control)
        compare(control.checked, true)
        compare(toggledSpy.count, 1)
        verify(thumb.x < 27, "the thumb slides rather than jumps")
        tryCompare(thumb, "x", 27, 500)
        tryVerify(() => Qt.colorEqual(track.color, "#3FB950"), 500)
        tryVerify(() => Qt.colorEqual(track.border.color, "#238636"), 500)

        // The space key flips it back while it has focus.
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(control.checked, false)
        compare(toggledSpy.count, 2)
        tryCompare(thumb, "x", 3, 500)
    }

    function test_pageSetCheckedMovesTheThumbWithoutToggledSignal() {
        const control = createTemporaryObject(switchComponent, testCase)
        toggledSpy.target = control
        control.checked = true
        tryCompare(part(control, "switchThumb"), "x", 27, 500)
        compare(toggledSpy.count, 0)
    }

    function test_disabledSwitchIsDimmedAndShowsNoFocusRing() {
        const control = createTemporaryObject(switchComponent, testCase)
        const ring = part(control, "switchFocusRing")
        control.forceActiveFocus()
        verify(ring.visible)
        compare(ring.opacity, 0.9)
        compare(ring.width, 50)
        compare(ring.height, 24)
        compare(ring.x, -3)
        compare(ring.border.width, 2)

        control.enabled = false
        compare(ring.opacity, 0)
        tryCompare(part(control, "switchTrack"), "opacity", 0.45, 500)
        tryCompare(part(control, "switchThumb"), "opacity", 0.6, 500)

        toggledSpy.target = control
        mouseClick(control)
        compare(control.checked, false)
        compare(toggledSpy.count, 0)
    }

    function test_lightThemeColours() {
        const theme = createTemporaryObject(themeComponent, testCase, {"dark": false})
        const control = createTemporaryObject(switchComponent, testCase,
                                              {"theme": theme, "checked": true})
        const track = part(control, "switchTrack")
        tryVerify(() => Qt.colorEqual(track.color, "#16A34A"), 500)
        verify(Qt.colorEqual(part(control, "switchThumb").color, "#1F2937"))
        theme.dark = true
        tryVerify(() => Qt.colorEqual(track.color, "#3FB950"), 500)
    }
}
