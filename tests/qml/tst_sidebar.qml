import QtQuick
import QtTest
import Tarvena

// The navigation panel: clicks report the entry, the selection follows only `currentIndex`.
TestCase {
    id: testCase
    name: "Sidebar"
    width: 400
    height: 700
    visible: true
    when: windowShown

    Component {
        id: sidebarComponent
        Sidebar {
            height: 700
        }
    }

    SignalSpy {
        id: navigateSpy
        signalName: "navigate"
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeSidebar(properties) {
        const bar = createTemporaryObject(sidebarComponent, testCase, properties || {})
        verify(bar !== null)
        navigateSpy.clear()
        navigateSpy.target = bar
        return bar
    }

    function entry(bar, index) {
        const list = findChild(bar, "entryList")
        tryVerify(function () { return list.itemAtIndex(index) !== null })
        return list.itemAtIndex(index)
    }

    function selectedEntries(bar) {
        let selected = ""
        for (let i = 0; i < 5; ++i) {
            const e = entry(bar, i)
            selected += e.selected ? "1" : "0"
            compare(findChild(e, "subtitle").visible, e.selected)
            compare(findChild(e, "selectionBar").visible, e.selected)
        }
        return selected
    }

    function test_clicksReportTheEntryAndMoveNothing() {
        const bar = makeSidebar({ currentIndex: 2 })
        mouseClick(entry(bar, 2))
        mouseClick(entry(bar, 4))
        compare(navigateSpy.count, 2)
        compare(navigateSpy.signalArguments[0][0], 2, "the selected entry reports itself")
        compare(navigateSpy.signalArguments[1][0], 4)
        compare(selectedEntries(bar), "00100")
        bar.currentIndex = 4
        compare(selectedEntries(bar), "00001")
    }

    function test_outOfRangeIndexSelectsNothing_data() {
        return [{ tag: "minus one", index: -1 }, { tag: "five", index: 5 }]
    }

    function test_outOfRangeIndexSelectsNothing(data) {
        const bar = makeSidebar({ currentIndex: data.index })
        compare(selectedEntries(bar), "00000")
    }

    function test_withoutAThemeTheDarkValuesApply() {
        const bar = makeSidebar()
        verify(Qt.colorEqual(bar.color, "#0D1117"))
        compare(bar.width, 240)
        compare(String(bar._accentMuted).toLowerCase(), "#238636")
    }

    function test_aShortPanelClipsAndScrollsItsEntries() {
        const bar = makeSidebar({ height: 300 })
        const list = findChild(bar, "entryList")
        verify(list.clip)
        verify(list.contentHeight > list.height)
        compare(list.contentHeight, 5 * 52 + 4 * 4)
        mouseDrag(list, list.width / 2, list.height - 5, 0, -120)
        tryVerify(function () { return list.contentY > 0 })
    }
}
