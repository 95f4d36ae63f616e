import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "Chip"
    when: windowShown
    visible: true
    width: 400
    height: 200

    // A chip over a mouse area that stands for whatever lies beneath it.
    Component {
        id: chipOverArea
        Item {
            property alias chip: chip
            property int clicksBelow: 0
            width: 400
            height: 100
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBelow += 1
            }
            Chip {
                id: chip
                x: 20
                y: 20
                text: "Flop 33, 75"
            }
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: chipComponent
        Chip {}
    }

    SignalSpy {
        id: clickedSpy
        signalName: "clicked"
    }

    SignalSpy {
        id: removeSpy
        signalName: "removeClicked"
    }

    function init() {
        failOnWarning(/.*/)
        clickedSpy.clear()
        removeSpy.clear()
    }

    // Clicks on the body and on the remove sign, and the hover feedback, for every combination.
    function test_clickAndRemoveCombinations_data() {
        return [
            {"tag": "plain", "clickable": false, "removable": false, "clicked": 0, "removed": 0,
             "below": 1, "grows": false},
            {"tag": "clickable", "clickable": true, "removable": false, "clicked": 1,
             "removed": 0, "below": 0, "grows": true},
            {"tag": "removable", "clickable": false, "removable": true, "clicked": 0,
             "removed": 1, "below": 1, "grows": false},
            {"tag": "clickable and removable", "clickable": true, "removable": true,
             "clicked": 0, "removed": 1, "below": 1, "grows": false}
        ]
    }

    function test_clickAndRemoveCombinations(data) {
        const holder = createTemporaryObject(chipOverArea, testCase)
        const chip = holder.chip
        chip.clickable = data.clickable
        chip.removable = data.removable
        clickedSpy.target = chip
        removeSpy.target = chip

        mouseMove(chip, 12, 14)
        if (data.grows) {
            tryCompare(chip, "scale", 1.05, 500)
            tryVerify(() => Qt.colorEqual(chip.color, Qt.lighter("#21262D", 1.1)), 500)
        } else {
            wait(120)
            compare(chip.scale, 1.0)
            verify(Qt.colorEqual(chip.color, "#21262D"))
        }
        mouseClick(chip, 12, 14)
        compare(clickedSpy.count, data.clicked)
        compare(holder.clicksBelow, data.below)

        if (data.removable) {
            const remove = findChild(chip, "chipRemoveButton")
            mouseMove(remove, 8, 8)
            verify(Qt.colorEqual(remove.color, "#F85149"))
            mouseClick(remove, 8, 8)
            compare(removeSpy.count, data.removed)
            compare(clickedSpy.count, data.clicked)
        }

        mouseMove(holder, 390, 90)
        tryCompare(chip, "scale", 1.0, 500)
    }

    function test_emptyChipIsASixteenPixelPill() {
        const chip = createTemporaryObject(chipComponent, testCase)
        compare(chip.implicitWidth, 16)
        compare(chip.width, 16)
        compare(chip.height, 28)
    }

    function test_cappedChipElidesOnlyItsLabel() {
        const chip = createTemporaryObject(chipComponent, testCase,
                                           {"text": "OOP range: AA, KK, QQ, JJ, AKs, AQs, KQs",
                                            "iconText": "♠", "removable": true})
        const full = chip.implicitWidth
        const glyph = findChild(chip, "chipGlyph")
        tryVerify(() => glyph.width > 0, 500)
        const glyphWidth = glyph.width
        chip.width = 100
        const label = findChild(chip, "chipLabel")
        tryVerify(() => label.truncated, 500)
        verify(full > 100)
        compare(glyph.width, glyphWidth)
        compare(findChild(chip, "chipRemoveButton").width, 16)
        compare(chip.height, 28)
        compare(chip.radius, 9999)
    }

    function test_coloursFollowTheThemeUntilAssigned() {
        const chip = createTemporaryObject(chipComponent, testCase, {"text": "Rake 5%"})
        verify(Qt.colorEqual(chip.color, "#21262D"))
        verify(Qt.colorEqual(chip.border.color, "#30363D"))
        verify(Qt.colorEqual(findChild(chip, "chipLabel").color, "#F0F6FC"))

        const theme = createTemporaryObject(themeComponent, testCase, {"dark": false})
        chip.theme = theme
        tryVerify(() => Qt.colorEqual(chip.color, "#F1F5F9"), 500)
        verify(Qt.colorEqual(chip.border.color, "#D1D9E0"))
        verify(Qt.colorEqual(findChild(chip, "chipLabel").color, "#1F2937"))

        chip.textColor = "#F0B429"
        theme.dark = true
        verify(Qt.colorEqual(findChild(chip, "chipLabel").color, "#F0B429"))
        verify(Qt.colorEqual(chip.border.color, "#30363D"))
    }
}
