import QtQuick
import QtTest
import Tarvena

TestCase {
    id: testCase
    name: "SectionHeader"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: headerComponent
        SectionHeader {
            width: 300
        }
    }

    Component {
        id: themeComponent
        Theme {}
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_badgePillShowsOnlyWithTextAndFollowsItsWidth() {
        const header = createTemporaryObject(headerComponent, testCase, {"title": "Solve"})
        const pill = findChild(header, "sectionBadge")
        verify(!pill.visible)

        header.badge = "Ready"
        verify(pill.visible)
        compare(pill.height, 22)
        verify(Qt.colorEqual(pill.border.color, "#3FB950"))
        verify(Qt.colorEqual(pill.color, Qt.rgba(0x3F / 255, 0xB9 / 255, 0x50 / 255, 0.15)))
        const shortWidth = pill.width

        header.badge = "Running for a while"
        verify(pill.width > shortWidth)
        // The pill is 7 pixels wider than its text on each side.
        const label = pill.children[0]
        compare(pill.width, label.implicitWidth + 14)
        compare(label.x + label.width / 2, pill.width / 2)

        header.badge = ""
        verify(!pill.visible)
    }

    // The note beside the badge takes the rest of the header's width and is cut there, never
    // pushing past the header; its whole text is at hand as the tooltip.
    function test_badgeNoteStaysWithinTheHeader() {
        const header = createTemporaryObject(headerComponent, testCase,
                                             {"title": "Setup", "badge": "Not ready"})
        const note = findChild(header, "sectionBadgeNote")
        const pill = findChild(header, "sectionBadge")
        verify(!note.visible)
        header.badgeNote = "short"
        verify(note.visible)
        tryCompare(note, "x", pill.x + pill.width + 12) // the row places it on the next polish
        verify(!note.truncated)
        header.badgeNote = "OOP flop bet sizes: too many sizes: 200 (at most 10), and a lot more words"
        compare(note.x + note.width, header.width)
        verify(note.truncated)
        header.badgeNote = ""
        verify(!note.visible)
    }

    function test_badgeColourDefaultsToTheAccentAndFollowsIt() {
        const theme = createTemporaryObject(themeComponent, testCase)
        const header = createTemporaryObject(headerComponent, testCase,
                                             {"theme": theme, "title": "Solve", "badge": "Ready"})
        const pill = findChild(header, "sectionBadge")
        theme.dark = false
        verify(Qt.colorEqual(pill.border.color, "#16A34A"))
        theme.useAccentOverride = true
        theme.accentOverride = "#58A6FF"
        verify(Qt.colorEqual(pill.border.color, "#58A6FF"))
        header.badgeColor = "#F85149"
        verify(Qt.colorEqual(pill.border.color, "#F85149"))
        verify(Qt.colorEqual(findChild(header, "sectionTitle").color, "#1F2937"))
    }

    function test_subtitleAddsSpacingAndWrapsToTheWidth() {
        const header = createTemporaryObject(headerComponent, testCase, {"title": "Settings"})
        const title = findChild(header, "sectionTitle")
        const subtitle = findChild(header, "sectionSubtitle")
        compare(header.implicitWidth, 0)
        compare(header.implicitHeight, title.height)
        verify(!subtitle.visible)

        header.subtitle = "One short line"
        verify(subtitle.visible)
        compare(subtitle.width, 300)
        // The column lays out on the next polish.
        tryCompare(header, "implicitHeight", title.height + 4 + subtitle.height)
        const oneLine = subtitle.height

        header.subtitle = "A much longer explanation that cannot fit in three hundred pixels and "
                + "so has to wrap at word boundaries onto further lines"
        verify(subtitle.lineCount > 1)
        verify(subtitle.height > oneLine)
        tryCompare(header, "implicitHeight", title.height + 4 + subtitle.height)
        verify(Qt.colorEqual(subtitle.color, "#8B949E"))
    }
}
