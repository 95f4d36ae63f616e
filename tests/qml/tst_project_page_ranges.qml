import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena
import "fakes"

// The range columns and the range library inside the real shell's project page: edits reach the
// shell's project fields, and the Custom library outlives the page.
TestCase {
    id: testCase
    name: "ProjectPageRanges"
    width: 1540
    height: 1000
    when: windowShown
    visible: true

    Settings {
        id: store
        category: "ranges"
    }

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: appShell
        AppShell {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        failOnWarning(/.*/)
        for (const key of ["oopCustomRangesJson", "ipCustomRangesJson", "oopStandardOverridesJson",
                           "ipStandardOverridesJson", "oopExploitOverridesJson",
                           "ipExploitOverridesJson"])
            store.setValue(key, "")
        store.sync()
        appController.reset()
    }

    function makeShell(fields) {
        const fake = createTemporaryObject(fakeComponent, testCase)
        const shell = createTemporaryObject(appShell, testCase,
                                            { "controller": fake, "estimateDebounceMs": 20 })
        verify(shell !== null)
        shell.hasProject = true
        shell.navIndex = 1
        for (const name in fields || {})
            shell[name] = fields[name]
        waitForRendering(findChild(shell, "projectPage"))
        return shell
    }

    function press(matrix, idx) {
        const step = matrix.cellSize + matrix.cellSpacing
        mouseClick(matrix, (idx % 13) * step + matrix.cellSize / 2,
                   Math.floor(idx / 13) * step + matrix.cellSize / 2)
    }

    function test_paintingReachesTheShellPerPlayer() {
        const shell = makeShell({ "oopRangeText": "QQ+:0.5", "ipRangeText": "" })
        const page = findChild(shell, "projectPage")
        const oop = findChild(page, "oopMatrix"), ip = findChild(page, "ipMatrix")
        page.rangeLibrary.ipClickWeightPct = 25
        press(oop, 14)     // KK out of QQ+
        press(ip, 84)      // 88 in at the IP click weight
        compare([shell.oopRangeText, shell.ipRangeText], ["AA:0.5, QQ:0.5", "88:0.25"])
        compare(oop.weights["AA"], 0.5)
        compare(ip.weights["88"], 0.25)
        compare(page.recommendedWindowWidth >= 48 + 492 + 16 + 492, true)
    }

    // Whatever the library shows (built-in folders drilled down, a Custom range with a long
    // name), each range card keeps to its share of the row, also once the window is narrowed
    // after the list was shown wide: the OOP card ends before the IP card begins, and each
    // panel and its "Clear" button stay inside their card.
    function test_libraryPanelsStayInsideTheirCards_data() {
        return [ { tag: "Standard", category: 0 }, { tag: "Population", category: 1 },
                 { tag: "Custom", category: 2 } ]
    }

    function test_libraryPanelsStayInsideTheirCards(data) {
        const shell = makeShell({})
        const page = findChild(shell, "projectPage")
        const lib = page.rangeLibrary
        shell.width = 1900
        const longName = "A range with a name far longer than the panel beside the matrix is wide"
        for (const player of ["oop", "ip"]) {
            lib[player + "CustomRanges"] = [{ "id": "f", "type": "folder", "name": longName,
                                              "children": [{ "id": "r", "type": "range",
                                                             "name": longName, "value": "AA" }] }]
            lib[player + "RangeCategory"] = data.category
            // Open the first folder of each of the first three levels.
            for (let depth = 0; depth < 3; ++depth) {
                const folder = lib.listModelFor(player).find(
                    row => row.kind === "folder" && row.depth === depth)
                if (folder)
                    lib._toggleOpenFolder(player, folder.id)
            }
        }
        waitForRendering(page)
        shell.width = testCase.width
        waitForRendering(page)
        const rightOf = item => item.mapToItem(page, item.width, 0).x
        const leftOf = item => item.mapToItem(page, 0, 0).x
        const oopCard = findChild(findChild(page, "oopRangeColumn"), "rangeCard")
        const ipCard = findChild(findChild(page, "ipRangeColumn"), "rangeCard")
        compare(ipCard.mapToItem(page, 0, 0).y, oopCard.mapToItem(page, 0, 0).y, "side by side")
        verify(rightOf(oopCard) <= leftOf(ipCard) - 16 + 0.5, "the OOP card runs into the IP card")
        for (const card of [oopCard, ipCard]) {
            const inner = rightOf(card) - card.rightPadding + 0.5
            for (const name of ["libraryPanelSlot", "presetButton"])
                verify(rightOf(findChild(card, name)) <= inner, name + " leaves its card")
        }
    }

    function test_deletingALibraryItemKeepsTheProjectRange() {
        const shell = makeShell({ "oopRangeText": "AA:0.5, KK" })
        const page = findChild(shell, "projectPage")
        const lib = page.rangeLibrary
        lib.oopCustomRanges = [{ "id": "a", "type": "range", "name": "A", "value": "22" },
                               { "id": "b", "type": "range", "name": "B", "value": "33" }]
        lib.oopSelectedId = "b"
        page.rangeDialogs.deleteSelectedItem("oop")
        compare([lib.oopSelectedId, shell.oopRangeText], ["a", "AA:0.5, KK"])
        lib.oopSelectedId = "a"
        page.rangeDialogs.deleteSelectedItem("oop")
        compare([lib.oopCustomRanges, lib.oopSelectedId, shell.oopRangeText], [[], "", "AA:0.5, KK"])
    }

    function test_customLibraryOutlivesThePage() {
        let shell = makeShell({ "oopRangeText": "AA:0.5, KK", "ipRangeText": "50%" })
        let page = findChild(shell, "projectPage")
        page.rangeDialogs.openSaveRangeDialog("ip")
        page.rangeDialogs.saveRangeDialog.nameField.text = "half"
        verify(page.rangeDialogs.commitSaveRange())
        page.rangeDialogs.saveRangeDialog.close()
        appController.cannedReadTextFileResult = { "ok": true, "error": "", "text": "JJ+ AKs:0.5" }
        page.openImportRangeDialog("oop")
        page.rangeDialogs.importRangeFileDialog.close()
        page.rangeDialogs.importRangeFile("file:///r/BTN.txt")
        verify(page.rangeDialogs.commitImportRange())
        page.rangeDialogs.importRangeNameDialog.close()
        shell.destroy()
        wait(0)
        shell = makeShell({})
        page = findChild(shell, "projectPage")
        compare(page.rangeLibrary.oopCustomRanges.map(n => [n.name, n.value]),
                [["BTN", "JJ+:0.5, AKs:0.5"]])
        compare(page.rangeLibrary.ipCustomRanges.map(n => [n.name, n.value]),
                [["half", "50%"], ["BTN", "JJ+:0.5, AKs:0.5"]])
    }

    // Clicks a row of the player's library panel, found among the rows listed now.
    function clickRow(page, player, name) {
        const list = findChild(page, player + "LibraryRows")
        waitForItemPolished(list.parent.parent)
        waitForItemPolished(list.parent)
        waitForItemPolished(list)
        for (let i = 0; i < list.children.length; ++i) {
            if (list.children[i].objectName === player + "LibraryRow:" + name) {
                mouseClick(list.children[i])
                return
            }
        }
        fail("no row " + name)
    }

    // Clicks a button of a library panel, the page scrolled to show it.
    function clickButton(page, name) {
        const button = findChild(page, name)
        waitForItemPolished(button.parent)
        verify(button.visible)
        const scroller = findChild(page, "projectScroller")
        const y = button.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(y - 100, scroller.contentHeight - scroller.height))
        mouseClick(button)
    }

    function test_overrideOutlivesThePageAndClearingKeepsTheRange() {
        let shell = makeShell({ "ipRangeText": "QQ+" })
        let page = findChild(shell, "projectPage")
        clickButton(page, "oopCategory0")
        for (const name of ["6-max", "No rake", "RFI", "UTG"])
            clickRow(page, "oop", name)
        const shipped = shell.oopRangeText
        verify(shipped.length > 0)
        compare(findChild(page, "oopRangeInput").text, shipped)
        page.oopRangeText = "AA, KK " // as typed; the page no longer follows the shell's field
        clickButton(page, "oopOverrideStandardButton")
        shell.destroy()
        wait(0)

        shell = makeShell({ "oopRangeText": "22+", "ipRangeText": "QQ+" })
        page = findChild(shell, "projectPage")
        clickButton(page, "oopCategory0")
        for (const name of ["6-max", "No rake", "RFI", "UTG"])
            clickRow(page, "oop", name)
        compare(shell.oopRangeText, "AA, KK")
        page.oopRangeText = "22+"
        clickButton(page, "oopClearStandardButton")
        page.rangeTools.clearStandardOverridesDialog.accept()
        compare([shell.oopRangeText, shell.ipRangeText], ["22+", "QQ+"])
        compare(page.rangeLibrary.oopSelectedId, "")
        clickRow(page, "oop", "6-max")
        clickRow(page, "oop", "No rake")
        clickRow(page, "oop", "RFI")
        clickRow(page, "oop", "UTG")
        compare(shell.oopRangeText, shipped)
    }

    function test_developerToolsOnlyInDeveloperMode() {
        appController.developerMode = false
        const shell = makeShell({ "oopRangeText": "AA" })
        const page = findChild(shell, "projectPage")
        clickButton(page, "ipCategory0")
        waitForItemPolished(findChild(page, "ipLibraryList"))
        for (const name of ["ipOverrideStandardButton", "ipExportStandardButton",
                            "ipClearStandardButton"])
            verify(!findChild(page, name).visible, name)
        compare(page.rangeLibrary.canOverrideStandard("ip"), false)
        verify(findChild(page, "oopSaveRangeButton").visible)
    }

    function test_aLongListGrowsTheColumnInsteadOfScrolling() {
        const shell = makeShell({})
        const page = findChild(shell, "projectPage")
        const many = []
        for (let i = 0; i < 30; ++i)
            many.push({ "id": "r" + i, "type": "range", "name": "Range " + i, "value": "AA" })
        page.rangeLibrary.oopCustomRanges = many
        const list = findChild(page, "oopLibraryList")
        waitForItemPolished(list.parent)
        waitForItemPolished(list)
        const card = findChild(findChild(page, "oopRangeColumn"), "rangeCard")
        const last = findChild(page, "oopDeleteSelectedButton")
        verify(list.parent.height > 30 * 26, list.parent.height)
        verify(last.mapToItem(card, 0, last.height).y <= card.height - 16)
        // the IP column keeps its own height
        verify(findChild(page, "ipLibraryList").parent.height < 30 * 26)
    }
}
