import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena
import "fakes"

// Settings profiles of the project page, inside the real shell: the dialogs, the store and how a
// profile's settings reach the shell.
TestCase {
    id: testCase
    name: "ProjectProfiles"
    width: 1540
    height: 1000
    when: windowShown
    visible: true

    property var shell: null

    Component {
        id: fakeComponent
        FakeAppController {}
    }

    Component {
        id: shellComponent
        AppShell {
            width: testCase.width
            height: testCase.height
        }
    }

    Settings {
        id: store
        category: "settings_profiles"
    }

    function init() {
        failOnWarning(/.*/)
        writeStore("")
    }

    function writeStore(text) {
        store.setValue("profilesJson", text)
        store.sync()
    }

    function storedProfiles() {
        return JSON.parse(store.value("profilesJson", ""))
    }

    function makePage() {
        const fake = createTemporaryObject(fakeComponent, testCase)
        shell = createTemporaryObject(shellComponent, testCase,
                                      { "controller": fake, "estimateDebounceMs": 20 })
        verify(shell !== null)
        shell.resetToDefaults()
        shell.navIndex = 1
        const page = child(shell, "projectPage")
        waitForRendering(page)
        return page
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found !== null, "no item named " + name)
        return found
    }

    function saveThroughTheDialog(page, name) {
        mouseClick(child(page, "saveSettingsButton"))
        const dialog = child(page, "saveProfileDialog")
        tryCompare(dialog, "opened", true)
        const field = child(dialog.contentItem, "profileNameField")
        tryCompare(field, "activeFocus", true)
        for (const ch of name)
            keyClick(ch)
        mouseClick(child(dialog.footer, "saveProfileButton"))
        tryCompare(dialog, "visible", false)
    }

    function openLoadDialog(page) {
        mouseClick(child(page, "loadSettingsButton"))
        const dialog = child(page, "loadProfileDialog")
        tryCompare(dialog, "opened", true)
        waitForRendering(dialog.contentItem)
        return dialog
    }

    function names(page) {
        return page.settingsProfiles.map(p => p.name)
    }

    function test_namesGetNumberedAndDeletingFreesANumber() {
        const page = makePage()
        for (const name of ["Deep", " Deep ", "Deep", "deep"])
            saveThroughTheDialog(page, name)
        compare(names(page), ["Deep", "Deep (2)", "Deep (3)", "deep"])
        compare(storedProfiles().map(p => p.name), names(page), "each save is stored at once")

        const dialog = openLoadDialog(page)
        const load = child(dialog.footer, "loadProfileButton")
        const remove = child(dialog.footer, "deleteProfileButton")
        compare([load.enabled, remove.enabled], [false, false])
        mouseClick(child(dialog.contentItem, "profileRow_Deep (2)"))
        compare([load.enabled, remove.enabled], [true, true])
        mouseClick(remove)
        const confirm = child(page, "deleteProfileDialog")
        tryCompare(confirm, "opened", true)
        compare(confirm.profileName, "Deep (2)")
        mouseClick(child(confirm.footer, "confirmDeleteProfileButton"))
        tryCompare(confirm, "visible", false)
        compare(names(page), ["Deep", "Deep (3)", "deep"], "the others keep their order")
        compare(page._loadProfileSelectedId, "")
        compare([load.enabled, remove.enabled], [false, false])
        compare(dialog.opened, true, "the list stays open")
        dialog.close()
        tryCompare(dialog, "visible", false)

        saveThroughTheDialog(page, "Deep")
        compare(names(page), ["Deep", "Deep (3)", "deep", "Deep (2)"])
    }

    function test_returnInAnEmptyNameAsksForOne() {
        const page = makePage()
        mouseClick(child(page, "saveSettingsButton"))
        const dialog = child(page, "saveProfileDialog")
        tryCompare(dialog, "opened", true)
        const save = child(dialog.footer, "saveProfileButton")
        compare(save.enabled, false)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(child(dialog.contentItem, "saveProfileError").text, "Please enter a name.")
        compare(dialog.opened, true)
        compare(page.settingsProfiles.length, 0)
        keyClick("A")
        compare(save.enabled, true)
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "visible", false)
        compare(names(page), ["A"])
        // Opened again, the dialog starts with no name and no error.
        mouseClick(child(page, "saveSettingsButton"))
        tryCompare(dialog, "opened", true)
        compare(child(dialog.contentItem, "profileNameField").text, "")
        compare(child(dialog.contentItem, "saveProfileError").visible, false)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    // A saved profile brings back the game and sizing settings, through the page to the shell,
    // and nothing else; a double click loads it.
    function test_doubleClickLoadsASavedProfile() {
        const page = makePage()
        shell.startingPot = 250
        shell.rakePercent = 3.5
        shell.oopTurnBetSizesText = " 40, 90 "
        shell.ipRiverAddAllIn = true
        shell.oopAddAllInIfJamLtEnabled = true
        shell.oopAddAllInIfJamLtPct = 12.5
        saveThroughTheDialog(page, "Mine")
        const saved = page.settingsProfiles[0]
        compare(Object.keys(saved), ["id", "name", "createdAt", "data"])
        verify(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/.test(saved.createdAt), saved.createdAt)
        compare(Object.keys(saved.data).length, 32)

        shell.resetToNewProject()
        shell.boardText = "AsKs2d"
        shell.threadCount = 3
        const dialog = openLoadDialog(page)
        mouseDoubleClickSequence(child(dialog.contentItem, "profileRow_Mine"))
        tryCompare(dialog, "visible", false)
        compare([shell.startingPot, shell.rakePercent, shell.oopTurnBetSizesText,
                 shell.ipRiverAddAllIn, shell.oopAddAllInIfJamLtEnabled,
                 shell.oopAddAllInIfJamLtPct], [250, 3.5, " 40, 90 ", true, true, 12.5])
        compare([shell.boardText, shell.oopRangeText, shell.threadCount], ["AsKs2d", "", 3])
        compare(child(page, "startingPot").text, "250")
    }

    function test_applyingAProfile_data() {
        return [
            { tag: "older target in chips", data: { "starting_pot": 200, "target_exploitability": 5 },
              want: { "startingPot": 200, "targetExploitability": 2.5 } },
            { tag: "older target with a pot of 0", data: { "starting_pot": 0,
                                                           "target_exploitability": 5 },
              want: { "startingPot": 1, "targetExploitability": 5 } },
            { tag: "the percentage wins over chips", data: { "target_exploitability": 5,
                                                             "target_exploitability_pct": 0.3 },
              want: { "targetExploitability": 0.3 } },
            { tag: "one older threshold for both", data: {
                    "add_all_in_jam_threshold_enabled": true,
                    "add_all_in_jam_threshold_pct": 30, "ip_add_all_in_jam_threshold_pct": 50 },
              want: { "oopAddAllInIfJamLtEnabled": true, "ipAddAllInIfJamLtEnabled": true,
                      "oopAddAllInIfJamLtPct": 30, "ipAddAllInIfJamLtPct": 30 } },
            { tag: "an empty map clears sizes and switches only", data: {},
              want: { "oopFlopBetSizesText": "", "ipRiverRaiseSizesText": "",
                      "oopTurnDontDonk": false, "ipFlopAddAllIn": false,
                      "oopAddAllInIfJamLtEnabled": false, "startingPot": 180,
                      "rakePercent": 5, "maxIterations": 400, "oopAddAllInIfJamLtPct": 20 } },
            { tag: "numbers kept within their fields", data: {
                    "starting_pot": 0, "effective_stack": 250000, "rake_percent": 150,
                    "rake_cap": -5, "target_exploitability_pct": -1, "max_iterations": 0,
                    "oop_add_all_in_jam_threshold_pct": -3, "ip_add_all_in_jam_threshold_pct": 1500 },
              want: { "startingPot": 1, "effectiveStack": 100000, "rakePercent": 100,
                      "rakeCap": 0, "targetExploitability": 0, "maxIterations": 1,
                      "oopAddAllInIfJamLtPct": 0, "ipAddAllInIfJamLtPct": 1500 } },
            { tag: "whole numbers take the integer part", data: { "starting_pot": "99.9",
                                                                  "rake_cap": 7.6 },
              want: { "startingPot": 99, "rakeCap": 7 } },
            { tag: "a number that is none is skipped", data: { "starting_pot": "lots" },
              want: { "startingPot": 180 } },
            { tag: "the street follows the board", data: { "starting_street": "turn" },
              want: { "startingStreet": "flop" } }
        ]
    }

    function test_applyingAProfile(data) {
        const page = makePage()
        shell.oopTurnDontDonk = true
        shell.ipFlopAddAllIn = true
        shell.oopAddAllInIfJamLtEnabled = true
        shell.oopAddAllInIfJamLtPct = 20
        page.applySettingsSnapshot(data.data)
        for (const name in data.want) {
            compare(page[name], data.want[name], name)
            compare(shell[name], data.want[name], name + " in the shell")
        }
        compare(shell.boardText, "QsJh2h", "the board is no part of a profile")
    }

    // Start-up reads the stored list and writes nothing. The user's first change writes the
    // list cleaned, each profile with the members this version reads first and those it does not
    // read after them, as they were; an id made at start-up is stored then and kept by the next
    // start. (Lists that cannot be read in full: tst_stored_lists.qml.)
    function test_startUpWritesNothingAndAChangeKeepsOtherMembers_data() {
        return [
            { tag: "blank", stored: "   ", want: [] },
            { tag: "elements cleaned", stored: JSON.stringify([
                    { "id": "k1", "name": "  Kept ", "createdAt": "2026-01-01T00:00:00.000Z",
                      "data": { "rake_cap": 3 }, "note": "from my coach", "extra": [1, 2] },
                    null, 0, "", { "name": "New id" },
                    { "id": " ", "name": "Blank id", "data": 0 }]),
              want: [{ "id": "k1", "name": "Kept", "createdAt": "2026-01-01T00:00:00.000Z",
                       "data": { "rake_cap": 3 }, "note": "from my coach", "extra": [1, 2] },
                     { "name": "New id", "createdAt": "", "data": {} },
                     { "name": "Blank id", "createdAt": "", "data": {} }] }
        ]
    }

    function test_startUpWritesNothingAndAChangeKeepsOtherMembers(data) {
        writeStore(data.stored)
        const fileBefore = settingsProbe.settingsFileText()
        const page = makePage()
        compare(store.value("profilesJson", ""), data.stored)
        compare(settingsProbe.settingsFileText(), fileBefore)

        page._saveProfile("Added")
        const stored = store.value("profilesJson", "")
        compare(stored, JSON.stringify(page.settingsProfiles), "compact JSON of the list")
        const list = JSON.parse(stored)
        compare(list.length, data.want.length + 1)
        compare(list[list.length - 1].name, "Added")
        for (let i = 0; i < data.want.length; ++i) {
            const known = ["id", "name", "createdAt", "data"]
            compare(Object.keys(list[i]),
                    known.concat(Object.keys(data.want[i]).filter(k => known.indexOf(k) < 0)))
            verify(String(list[i].id).trim() !== "")
            for (const key in data.want[i])
                compare(list[i][key], data.want[i][key], key)
        }
        // A second start keeps the ids stored with the change.
        const again = makePage()
        compare(again.settingsProfiles.map(p => p.id), list.map(p => p.id))
    }

    function test_loadWithoutASelectionAsksForOne() {
        writeStore(JSON.stringify([{ "id": "a", "name": "A", "data": {} }]))
        const page = makePage()
        const dialog = openLoadDialog(page)
        page._loadProfileSelectedId = "gone"
        mouseClick(child(dialog.footer, "loadProfileButton"))
        compare(child(dialog.contentItem, "loadProfileError").text, "Please select a profile.")
        compare(dialog.opened, true)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        // Opened again through its button, the dialog has no selection and no error.
        openLoadDialog(page)
        compare(page._loadProfileSelectedId, "")
        compare(page._loadProfileError, "")
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
