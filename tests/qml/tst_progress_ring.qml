import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "ProgressRing"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // The ring on a black field, so that grabbed pixels are the ring's colours or black.
    Component {
        id: ringOnBlack
        Rectangle {
            property alias ring: ring
            width: 100
            height: 100
            color: "black"
            ProgressRing {
                id: ring
                anchors.fill: parent
                trackColor: "#0000FF"
                progressColor: "#FF0000"
            }
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: ringComponent
        ProgressRing {}
    }

    function init() {
        failOnWarning(/.*/)
    }

    function part(ring, name) {
        return findChild(ring, name)
    }

    // Colour on the ring's circle at a clock angle in degrees (0 = 12 o'clock, clockwise).
    function colourAt(grab, ring, degrees) {
        const a = degrees * Math.PI / 180
        const r = (Math.min(ring.width, ring.height) - ring.strokeWidth) / 2
        const x = Math.round(ring.width / 2 + r * Math.sin(a))
        const y = Math.round(ring.height / 2 - r * Math.cos(a))
        const p = grab.pixel(x, y)
        if (p.r > 0.8 && p.g < 0.2 && p.b < 0.2)
            return "progress"
        if (p.b > 0.8 && p.r < 0.2 && p.g < 0.2)
            return "track"
        return "other " + p
    }

    // Waits for the eased arc to reach `value`, then reads the circle at every eighth of a turn.
    function arcCoverage(holder) {
        const canvas = part(holder.ring, "ringProgress")
        tryCompare(canvas, "animatedValue", holder.ring.indeterminate ? 0 : holder.ring.value,
                   1000)
        // Grabbing renders the window, pending canvas paints included.
        const grab = grabImage(holder)
        const result = []
        for (let deg = 22.5; deg < 360; deg += 45)
            result.push(colourAt(grab, holder.ring, deg))
        return result
    }

    function test_arcRunsClockwiseFromTwelve_data() {
        const p = "progress"
        const t = "track"
        return [
            {"tag": "empty", "value": 0, "coverage": [t, t, t, t, t, t, t, t]},
            {"tag": "quarter", "value": 0.25, "coverage": [p, p, t, t, t, t, t, t]},
            {"tag": "five eighths", "value": 0.625, "coverage": [p, p, p, p, p, t, t, t]},
            {"tag": "full", "value": 1, "coverage": [p, p, p, p, p, p, p, p]}
        ]
    }

    function test_arcRunsClockwiseFromTwelve(data) {
        const holder = createTemporaryObject(ringOnBlack, testCase)
        // Start from a full circle, so that a paint that did not clear would leave it visible.
        holder.ring.value = 1
        arcCoverage(holder)
        holder.ring.value = data.value
        compare(arcCoverage(holder), data.coverage)
    }

    function test_percentageTextRounding_data() {
        return [
            {"tag": "0", "value": 0, "text": "0%"},
            {"tag": "0.125", "value": 0.125, "text": "13%"},
            {"tag": "0.994", "value": 0.994, "text": "99%"},
            {"tag": "0.375", "value": 0.375, "text": "38%"},
            {"tag": "1", "value": 1, "text": "100%"}
        ]
    }

    function test_percentageTextRounding(data) {
        const ring = createTemporaryObject(ringComponent, testCase, {"value": data.value})
        compare(part(ring, "ringPercentage").text, data.text)
    }

    function test_geometryAndTextSizes_data() {
        return [
            {"tag": "default 100", "w": 100, "h": 100, "stroke": 8, "radius": 46, "pct": 22,
             "dots": 18},
            {"tag": "solve page 140", "w": 140, "h": 140, "stroke": 10, "radius": 65, "pct": 30,
             "dots": 25},
            {"tag": "wider than high", "w": 200, "h": 100, "stroke": 8, "radius": 46, "pct": 44,
             "dots": 36}
        ]
    }

    function test_geometryAndTextSizes(data) {
        const ring = createTemporaryObject(ringComponent, testCase,
                                           {"width": data.w, "height": data.h,
                                            "strokeWidth": data.stroke})
        compare(ring._radius, data.radius)
        compare(part(ring, "ringPercentage").font.pixelSize, data.pct)
        compare(part(ring, "ringIndeterminate").font.pixelSize, data.dots)
    }

    function test_defaultsWithoutTheme() {
        const ring = createTemporaryObject(ringComponent, testCase)
        compare(ring.width, 100)
        compare(ring.height, 100)
        verify(Qt.colorEqual(ring.trackColor, "#2D333B"))
        verify(Qt.colorEqual(ring.progressColor, "#3FB950"))
        verify(Qt.colorEqual(part(ring, "ringPercentage").color, "#F0F6FC"))
        verify(Qt.colorEqual(part(ring, "ringIndeterminate").color, "#8B949E"))
    }

    function test_textChangesAtOnceWhileTheArcEases() {
        const ring = createTemporaryObject(ringComponent, testCase, {"value": 0.2})
        const canvas = part(ring, "ringProgress")
        tryCompare(canvas, "animatedValue", 0.2, 1000)
        ring.value = 0.6
        compare(part(ring, "ringPercentage").text, "60%")
        verify(canvas.animatedValue < 0.6)
        tryCompare(canvas, "animatedValue", 0.6, 1000)
    }

    function test_showPercentageHidesOnlyTheNumber() {
        const ring = createTemporaryObject(ringComponent, testCase,
                                           {"value": 0.5, "showPercentage": false})
        verify(!part(ring, "ringPercentage").visible)
        ring.indeterminate = true
        verify(part(ring, "ringIndeterminate").visible)
        compare(part(ring, "ringIndeterminate").text, "...")
    }

    function test_indeterminateModeShrinksTurnsAndComesBackUpright() {
        const holder = createTemporaryObject(ringOnBlack, testCase)
        const ring = holder.ring
        const canvas = part(ring, "ringProgress")
        const spin = part(ring, "ringSpin")
        ring.value = 0.5
        tryCompare(canvas, "animatedValue", 0.5, 1000)

        ring.indeterminate = true
        verify(part(ring, "ringIndeterminate").visible)
        verify(!part(ring, "ringPercentage").visible)
        verify(spin.running)
        tryCompare(canvas, "animatedValue", 0, 1000)
        tryVerify(() => canvas.rotation > 30, 1000)
        // Only the progress layer turns.
        compare(part(ring, "ringTrack").rotation, 0)

        ring.indeterminate = false
        verify(!spin.running)
        compare(canvas.rotation, 0)
        verify(part(ring, "ringPercentage").visible)
        compare(arcCoverage(holder), ["progress", "progress", "progress", "progress",
                                      "track", "track", "track", "track"])

        // Each new start of the mode turns from 0 again.
        ring.indeterminate = true
        verify(canvas.rotation < 30)
    }

    function test_colourChangeRepaintsAtOnce() {
        const holder = createTemporaryObject(ringOnBlack, testCase)
        holder.ring.value = 0.5
        compare(arcCoverage(holder)[0], "progress")
        holder.ring.trackColor = "#FF0000"
        holder.ring.progressColor = "#0000FF"
        const grab = grabImage(holder)
        compare(colourAt(grab, holder.ring, 45), "track")
        compare(colourAt(grab, holder.ring, 225), "progress")
    }

    function test_followsAThemeSwitch() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const ring = createTemporaryObject(ringComponent, testCase, {"theme": theme})
        theme.dark = false
        verify(Qt.colorEqual(ring.trackColor, "#E2E8F0"))
        verify(Qt.colorEqual(ring.progressColor, "#16A34A"))
        verify(Qt.colorEqual(part(ring, "ringPercentage").color, "#1F2937"))
    }
}
