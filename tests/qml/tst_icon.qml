import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "Icon"
    when: windowShown
    // Rendered and hit-tested: a TestCase is invisible unless told otherwise.
    visible: true
    width: 200
    height: 200

    readonly property var iconNames: ["bolt", "calendar", "cards", "chart", "chips", "clipboard",
        "clock", "file-text", "folder-open", "gamepad", "gear", "home", "monitor", "palette",
        "save", "scroll", "sliders", "stop", "target", "tree", "trend-up"]

    Component {
        id: iconComponent
        Icon {}
    }

    // The icon on a black field, so that every drawn pixel shows the tint unmixed with white.
    Component {
        id: onBlackComponent
        Rectangle {
            property alias icon: icon
            width: 24
            height: 24
            color: "black"
            Icon {
                id: icon
                size: 24
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function imageOf(icon) {
        return findChild(icon, "iconImage")
    }

    // Counts the pixels of a grab that carry the given channel and the pixels that carry any
    // other; on black, a picture tinted to a pure primary colour has no other channel lit.
    function channelCounts(item, channel) {
        const grab = grabImage(item)
        let lit = 0
        let foreign = 0
        for (let y = 0; y < grab.height; ++y) {
            for (let x = 0; x < grab.width; ++x) {
                const p = grab.pixel(x, y)
                const values = {"r": p.r, "g": p.g, "b": p.b}
                for (const key in values) {
                    if (key === channel) {
                        if (values[key] > 0.5)
                            ++lit
                    } else if (values[key] > 0.02) {
                        ++foreign
                    }
                }
            }
        }
        return {"lit": lit, "foreign": foreign}
    }

    function test_everyIconNameLoadsItsPicture_data() {
        return iconNames.map(n => ({"tag": n, "name": n}))
    }

    function test_everyIconNameLoadsItsPicture(data) {
        const icon = createTemporaryObject(iconComponent, testCase, {"name": data.name})
        const image = imageOf(icon)
        tryCompare(image, "status", Image.Ready)
        // Pictures are rasterised at their natural 24-unit view box and scaled to the item.
        compare(image.sourceSize.width, 24)
        compare(image.sourceSize.height, 24)
        verify(image.visible)
    }

    function test_everyPictureIsTintedEntirelyInTheGivenColour_data() {
        return iconNames.map(n => ({"tag": n, "name": n}))
    }

    function test_everyPictureIsTintedEntirelyInTheGivenColour(data) {
        const holder = createTemporaryObject(onBlackComponent, testCase)
        holder.icon.name = data.name
        holder.icon.color = "#FF0000"
        tryCompare(imageOf(holder.icon), "status", Image.Ready)
        waitForRendering(holder)
        let counts = channelCounts(holder, "r")
        verify(counts.lit > 10, "red strokes drawn: " + counts.lit)
        compare(counts.foreign, 0, "no white or other colour left in the picture")

        // A new colour re-tints the same picture.
        holder.icon.color = "#00FF00"
        waitForRendering(holder)
        counts = channelCounts(holder, "g")
        verify(counts.lit > 10, "green strokes drawn: " + counts.lit)
        compare(counts.foreign, 0, "nothing of the old tint left")
    }

    function test_missingPictureKeepsTheFootprint_data() {
        return [{"tag": "empty name", "name": "", "size": 16},
                {"tag": "unknown name", "name": "no-such-icon", "size": 18}]
    }

    function test_missingPictureKeepsTheFootprint(data) {
        if (data.name !== "")
            ignoreWarning(/no-such-icon\.svg/)
        const icon = createTemporaryObject(iconComponent, testCase,
                                           {"name": data.name, "size": data.size})
        const image = imageOf(icon)
        if (data.name === "") {
            compare(image.status, Image.Null)
            verify(!image.visible)
        } else {
            tryCompare(image, "status", Image.Error)
        }
        compare(icon.width, data.size)
        compare(icon.height, data.size)
    }

    function test_sizeScalesWithoutDistortionAndOpacityDimsOnlyThePicture() {
        const icon = createTemporaryObject(iconComponent, testCase,
                                           {"name": "gear", "size": 20, "iconOpacity": 0.35})
        const image = imageOf(icon)
        tryCompare(image, "status", Image.Ready)
        compare(icon.width, 20)
        compare(icon.height, 20)
        compare(image.paintedWidth, 20)
        compare(image.paintedHeight, 20)
        compare(image.opacity, 0.35)
        compare(icon.opacity, 1.0)
    }
}
