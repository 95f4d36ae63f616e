import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena

// The range library panel of a range column: its categories, the list that drills down the
// open folders, a click on a range that loads it, and which actions each category offers.
TestCase {
    id: testCase
    name: "RangeLibraryPanel"
    when: windowShown
    visible: true
    width: 700
    height: 900

    Settings {
        id: store
        category: "ranges"
    }

    Component {
        id: panelsComponent

        Item {
            property alias library: library
            property alias tools: tools
            property alias dialogs: dialogs
            property alias oop: oopPanel
            property alias ip: ipPanel
            property bool developerMode: false
            property string oopRangeText: ""
            property string ipRangeText: "QQ+"
            anchors.fill: parent

            RangeLibrary {
                id: library
                developerMode: parent.developerMode
                oopRangeText: parent.oopRangeText
                ipRangeText: parent.ipRangeText
            }
            RangeLibraryDialogs {
                id: dialogs
                anchors.fill: parent
                library: library
                controller: appController
                oopRangeText: parent.oopRangeText
                ipRangeText: parent.ipRangeText
            }
            RangeOverrideDialogs {
                id: tools
                library: library
                controller: appController
            }

            Row {
                spacing: 20
                RangeLibraryPanel {
                    id: oopPanel
                    width: 300
                    height: 492
                    player: "oop"
                    library: library
                    dialogs: dialogs
                    tools: tools
                    developerMode: parent.parent.developerMode
                    rangeText: parent.parent.oopRangeText
                    onRangeChosen: text => parent.parent.oopRangeText = text
                }
                RangeLibraryPanel {
                    id: ipPanel
                    width: 300
                    height: 492
                    player: "ip"
                    library: library
                    dialogs: dialogs
                    tools: tools
                    developerMode: parent.parent.developerMode
                    rangeText: parent.parent.ipRangeText
                    onRangeChosen: text => parent.parent.ipRangeText = text
                }
            }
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

    property var page: null

    function makePanels(props) {
        const page = createTemporaryObject(panelsComponent, testCase, props || {})
        verify(page !== null)
        testCase.page = page
        waitForRendering(page.oop)
        return page
    }

    function child(panel, name) {
        return findChild(panel, panel.player + name)
    }

    // Rows and buttons that have just appeared are placed by the next polish of the list.
    function settle(panel) {
        waitForItemPolished(panel)
        waitForItemPolished(child(panel, "LibraryList"))
        waitForItemPolished(child(panel, "LibraryRows"))
    }

    // The listed row of that name (rows the list has just replaced may linger until deleted).
    function row(panel, name) {
        settle(panel)
        const list = child(panel, "LibraryRows").children
        for (let i = 0; i < list.length; ++i) {
            if (list[i].objectName === panel.player + "LibraryRow:" + name)
                return list[i]
        }
        fail("no row " + name)
    }

    function click(item) {
        settle(testCase.page.oop)
        settle(testCase.page.ip)
        verify(item.visible)
        mouseClick(item)
    }

    // The labels of the listed rows, in order.
    function shownRows(panel) {
        return panel.rows.map(r => r.displayName)
    }

    // Object names of the action buttons that take space now.
    function visibleActions(panel) {
        return ["OverrideStandardButton", "ExportStandardButton", "ClearStandardButton",
                "OverrideExploitButton", "ExportExploitButton", "ClearExploitButton",
                "SaveRangeButton", "ImportRangeButton", "AddFolderButton", "DeleteSelectedButton"]
                .filter(name => child(panel, name).visible)
    }

    function test_categoriesSwitchOnePlayersLibrary() {
        const page = makePanels()
        const lib = page.library
        compare([lib.oopRangeCategory, child(page.oop, "LibraryHeading").text], [2, "Custom Ranges"])
        verify(child(page.oop, "Category2").checked)
        click(child(page.oop, "Category0"))
        compare([lib.oopRangeCategory, child(page.oop, "LibraryHeading").text], [0, "Standard Ranges"])
        verify(child(page.oop, "Category0").checked && !child(page.oop, "Category2").checked)
        compare(shownRows(page.oop), ["6-max", "Heads up"])
        click(row(page.oop, "6-max"))
        click(child(page.oop, "Category1"))
        compare([lib.oopSelectedId, lib.oopOpenFolderIds], ["", {}])
        compare(shownRows(page.oop), ["Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)",
                                      "Weaker regs", "Overfolder (VPIP 10-22)", "Other"])
        click(child(page.oop, "Category1")) // the same category again: stays checked
        verify(child(page.oop, "Category1").checked)
        compare([lib.ipRangeCategory, child(page.ip, "LibraryHeading").text], [2, "Custom Ranges"])
    }

    function test_drillingDownAndLoadingARange() {
        const page = makePanels()
        click(child(page.oop, "Category0"))
        click(row(page.oop, "6-max"))
        click(row(page.oop, "No rake"))
        click(row(page.oop, "RFI"))
        compare(page.oop.rows.map(r => [r.displayName, r.depth]),
                [["6-max", 0], ["No rake", 1], ["RFI", 2], ["UTG", 3], ["HJ", 3], ["CO", 3],
                 ["BTN", 3], ["SB", 3]])
        compare(page.oopRangeText, "")
        const btn = row(page.oop, "BTN")
        click(btn)
        const stored = page.library._findNodeById(page.library.oopStandardRanges,
                                                  page.library.oopSelectedId)
        compare([stored.name, page.oopRangeText], ["BTN", stored.value])
        verify(stored.value.length > 0)
        compare(page.ipRangeText, "QQ+")
        // the row of a depth-3 range starts its icon 52 from its left edge and is selected
        compare(findChild(btn, "rowIcon").mapToItem(btn, 0, 0).x, 52)
        compare(btn.border.color, page.oop._strokeFocus)
        // an open folder closes and is selected; opening it again closes its open siblings
        click(row(page.oop, "RFI"))
        compare(shownRows(page.oop), ["6-max", "No rake", "RFI", "vs RFI", "vs 3bet", "vs 4bet"])
        click(row(page.oop, "vs RFI"))
        compare(shownRows(page.oop).slice(0, 4), ["6-max", "No rake", "vs RFI", "vs UTG RFI"])
        click(row(page.oop, "No rake"))
        click(row(page.oop, "No rake"))
        compare(shownRows(page.oop).slice(2), ["vs RFI", "vs UTG RFI", "vs HJ RFI", "vs CO RFI",
                                               "vs BTN RFI"])
        // editing the text afterwards keeps the selection; clicking the range again reloads it
        click(row(page.oop, "vs RFI"))
        click(row(page.oop, "RFI"))
        page.oopRangeText = "22"
        click(row(page.oop, "BTN"))
        compare(page.oopRangeText, stored.value)
    }

    function test_actionsByCategoryAndMode_data() {
        return [
            { tag: "user Standard", dev: false, cat: 0, shown: [] },
            { tag: "user Population", dev: false, cat: 1, shown: [] },
            { tag: "user Custom", dev: false, cat: 2,
              shown: ["SaveRangeButton", "ImportRangeButton", "AddFolderButton",
                      "DeleteSelectedButton"] },
            { tag: "developer Standard", dev: true, cat: 0,
              shown: ["OverrideStandardButton", "ExportStandardButton", "ClearStandardButton"] },
            { tag: "developer Population", dev: true, cat: 1,
              shown: ["OverrideExploitButton", "ExportExploitButton", "ClearExploitButton"] },
            { tag: "developer Custom", dev: true, cat: 2,
              shown: ["SaveRangeButton", "ImportRangeButton", "AddFolderButton",
                      "DeleteSelectedButton"] },
        ]
    }

    function test_actionsByCategoryAndMode(data) {
        const page = makePanels({ "developerMode": data.dev })
        click(child(page.oop, "Category" + data.cat))
        compare(visibleActions(page.oop), data.shown)
        // the last action button ends level with the bottom of the matrix
        settle(page.oop)
        if (data.shown.length > 0) {
            const last = child(page.oop, data.shown[data.shown.length - 1])
            compare(last.mapToItem(page.oop, 0, last.height).y, 492)
        }
    }

    function test_overrideEnablesWithARangeAndText() {
        const page = makePanels({ "developerMode": true })
        const override = child(page.oop, "OverrideStandardButton")
        click(child(page.oop, "Category0"))
        verify(!override.enabled)
        click(row(page.oop, "6-max"))
        verify(!override.enabled) // a folder
        click(row(page.oop, "No rake"))
        click(row(page.oop, "RFI"))
        click(row(page.oop, "UTG")) // the click also fills the range text
        verify(override.enabled)
        page.oopRangeText = "AA, KK "
        click(override)
        compare(page.library.oopStandardOverrides, { "6-max / No rake / RFI / UTG": "AA, KK" })
        page.oopRangeText = " "
        verify(!override.enabled)
    }

    function test_clearOverridesAsksFirstAndKeepsTheText() {
        store.setValue("oopExploitOverridesJson", JSON.stringify({ "Other / Bomb pot": "KK" }))
        store.sync()
        const page = makePanels({ "developerMode": true, "oopRangeText": "KK" })
        click(child(page.oop, "Category1"))
        click(row(page.oop, "Other"))
        click(row(page.oop, "Bomb pot"))
        compare(page.oopRangeText, "KK")
        click(child(page.oop, "ClearExploitButton"))
        const dialog = page.tools.clearExploitOverridesDialog
        verify(dialog.visible)
        compare(page.library._clearExploitPlayer, "oop")
        dialog.accept()
        compare(page.library.oopExploitOverrides, {})
        compare([page.library.oopSelectedId, page.oopRangeText], ["", "KK"])
        compare(shownRows(page.oop)[4], "Other")
    }

    function test_exportButtonsOpenTheirDialogs() {
        const page = makePanels({ "developerMode": true })
        click(child(page.ip, "Category0"))
        click(child(page.ip, "ExportStandardButton"))
        verify(page.tools.exportStandardDialog.visible)
        page.tools.exportStandardDialog.close()
        click(child(page.ip, "Category1"))
        click(child(page.ip, "ExportExploitButton"))
        verify(page.tools.exportExploitDialog.visible)
        page.tools.exportExploitDialog.close()
    }

    function test_emptyCustomLibrary() {
        const page = makePanels()
        compare(child(page.oop, "LibraryHeading").text, "Custom Ranges")
        verify(child(page.oop, "LibraryEmpty").visible)
        verify(!child(page.oop, "DeleteSelectedButton").enabled)
        verify(!child(page.oop, "SaveRangeButton").enabled)
        page.oopRangeText = "   "
        verify(!child(page.oop, "SaveRangeButton").enabled)
        page.oopRangeText = "AA"
        verify(child(page.oop, "SaveRangeButton").enabled)
        // a library with only closed top-level folders is not empty
        page.library.oopCustomRanges = [{ "id": "f", "type": "folder", "name": "BTN", "children": [] }]
        verify(!child(page.oop, "LibraryEmpty").visible)
        click(row(page.oop, "BTN"))
        verify(child(page.oop, "DeleteSelectedButton").enabled)
        click(child(page.oop, "Category0"))
        click(child(page.oop, "Category2"))
        verify(!child(page.oop, "DeleteSelectedButton").enabled)
    }

    function test_loadErrorShowsUnderStandardOnly() {
        appController.cannedTextResources = { ":/Tarvena/qml/data/standard_ranges.json": "" }
        ignoreWarning(/^\[ranges\] Failed to load bundled standard presets/)
        const page = makePanels()
        const error = child(page.oop, "LibraryLoadError")
        verify(!error.visible)
        click(child(page.oop, "Category0"))
        verify(error.visible)
        compare(error.text, "Failed to load bundled standard presets (resource file missing/empty).")
        verify(child(page.oop, "LibraryEmpty").visible)
        click(child(page.oop, "Category1"))
        verify(!error.visible)
    }

    function test_customActionsOpenTheirDialogs() {
        const page = makePanels({ "oopRangeText": "AA" })
        click(child(page.oop, "SaveRangeButton"))
        verify(page.dialogs.saveRangeDialog.visible)
        compare(page.dialogs._saveRangePlayer, "oop")
        page.dialogs.saveRangeDialog.close()
        click(child(page.oop, "AddFolderButton"))
        verify(page.dialogs.addFolderDialog.visible)
        page.dialogs.addFolderDialog.close()
        click(child(page.oop, "ImportRangeButton"))
        verify(page.dialogs.importRangeFileDialog.visible)
        page.dialogs.importRangeFileDialog.close()
    }
}
