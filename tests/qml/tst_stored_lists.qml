import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena
import "fakes"
import "qrc:/Tarvena/qml/pages/StoredLists.js" as StoredListsHelper

// The lists the settings store keeps as JSON text (settings profiles, Custom ranges, range
// overrides), read by the real project page inside the shell when stored damaged: what reads is
// used, nothing is written at start-up, the user is told once, and the first change of that list
// keeps the text aside under a dated key before the new list is written. A value the store reads
// as something other than text is kept aside by the controller (here through the settings probe),
// with its line's text, before the store is written.
TestCase {
    id: testCase
    name: "StoredLists"
    width: 1540
    height: 1000
    when: windowShown
    visible: true

    readonly property string utg: "6-max / No rake / RFI / UTG"
    readonly property string hj: "6-max / No rake / RFI / HJ"

    readonly property string profilesNote:
        "Some saved settings profiles could not be read and were kept aside."
    readonly property string rangesNote:
        "Some saved custom ranges could not be read and were kept aside."
    readonly property string overridesNote:
        "Some saved range overrides could not be read and were kept aside."

    Settings {
        id: profileStore
        category: "settings_profiles"
    }

    Settings {
        id: rangeStore
        category: "ranges"
    }

    Settings {
        id: uiStore
        category: "ui"
    }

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

    function init() {
        failOnWarning(/.*/)
        settingsProbe.clearAll()
    }

    // Good lists in every key but the one a case damages, and a key of another category, so that
    // "nothing else changed" has something to look at.
    function writeGoodStore() {
        profileStore.setValue("profilesJson", JSON.stringify([
            { "id": "g1", "name": "Good", "createdAt": "2026-01-01T00:00:00.000Z",
              "data": { "starting_pot": 60 } }]))
        for (const p of ["oop", "ip"]) {
            rangeStore.setValue(p + "CustomRangesJson", JSON.stringify([
                { "id": p + "1", "type": "range", "name": "Good " + p, "value": "AA" }]))
        }
        rangeStore.setValue("ipStandardOverridesJson", JSON.stringify({ [hj]: "JJ+" }))
        uiStore.setValue("accentHex", "#58A6FF")
        profileStore.sync()
        rangeStore.sync()
        uiStore.sync()
    }

    function makePage() {
        settingsProbe.noteListsNotText() // as the controller does at start-up
        const fake = createTemporaryObject(fakeComponent, testCase)
        const shell = createTemporaryObject(shellComponent, testCase,
                                            { "controller": fake, "estimateDebounceMs": 20 })
        verify(shell !== null)
        shell.resetToDefaults()
        const page = findChild(shell, "projectPage")
        verify(page !== null)
        // The page tells what it could not read once it has been completed.
        tryVerify(() => page._unreadAtStart !== null)
        return { "shell": shell, "page": page, "library": page.rangeLibrary,
                 "dialog": findChild(page, "keptAsideDialog") }
    }

    function shape(nodes) {
        return nodes.map(n => n.type === "folder" ? [n.name, shape(n.children)] : [n.name, n.value])
    }

    function nodeAt(nodes, names) {
        let node = null
        let list = nodes
        for (const name of names) {
            node = list.find(n => n.name === name)
            if (!node)
                return null
            list = node.children || []
        }
        return node
    }

    // The keys of `after` that `before` lacks, and the keys whose values differ.
    function differences(before, after) {
        const added = Object.keys(after).filter(k => !(k in before)).sort()
        const changed = Object.keys(before).filter(k => !(k in after)
                                                   || JSON.stringify(before[k])
                                                      !== JSON.stringify(after[k])).sort()
        return { "added": added, "changed": changed }
    }

    // What each list in use looks like, for one comparison.
    function inUse(s, list) {
        if (list === "profiles")
            return s.page.settingsProfiles.map(p => [p.id, p.name, p.data])
        if (list === "oopCustom")
            return shape(s.library.oopCustomRanges)
        return s.library.oopStandardOverrides
    }

    // The user's change of the list, and the list it should then store.
    function changeList(s, list) {
        if (list === "profiles") {
            s.page._saveProfile("New")
            return
        }
        if (list === "oopCustom") {
            s.library.saveRange("oop", "New", "KK")
            return
        }
        s.library.oopRangeCategory = 0
        s.library.oopSelectedId = nodeAt(s.library.oopStandardRanges,
                                         ["6-max", "No rake", "RFI", "CO"]).id
        s.shell.oopRangeText = "TT+"
        verify(s.library.overrideSelectedStandardRange("oop"))
    }

    function storedList(list) {
        if (list === "profiles")
            return JSON.parse(profileStore.value("profilesJson")).map(p => [p.id, p.name, p.data])
        if (list === "oopCustom")
            return shape(JSON.parse(rangeStore.value("oopCustomRangesJson")))
        return JSON.parse(rangeStore.value("oopStandardOverridesJson"))
    }

    function test_damagedListsAreKeptAndToldOnce_data() {
        const profile = (id, name, data) => ({ "id": id, "name": name, "data": data || {} })
        const range = (id, name, value) => ({ "id": id, "type": "range", "name": name,
                                              "value": value })
        const p1 = [["p1", "Deep 200bb", { "starting_pot": 200 }]]
        return [
            { tag: "profiles cut short", list: "profiles", key: "settings_profiles/profilesJson",
              stored: '[{"id":"p1","name":"Deep 200bb","createdAt":"2026-01-02T10:00:00.000Z",'
                      + '"data":{"starting_pot":200}},{"id":"p2","name":"Shal',
              want: p1, note: profilesNote },
            { tag: "profiles damaged inside", list: "profiles",
              key: "settings_profiles/profilesJson",
              stored: '[{"id":"p1","name":"Deep, \\"200bb\\" [x]","data":{}},{oops},'
                      + '{"id":"p3","name":"Mid"}]',
              want: [["p1", 'Deep, "200bb" [x]', {}], ["p3", "Mid", {}]], note: profilesNote },
            { tag: "profiles not a list", list: "profiles", key: "settings_profiles/profilesJson",
              stored: '{"id":"p1","name":"Deep 200bb"}', want: [], note: profilesNote },
            { tag: "profiles not JSON", list: "profiles", key: "settings_profiles/profilesJson",
              stored: "Deep 200bb", want: [], note: profilesNote },
            // What an INI line edited by hand without its quotes reads as: kept aside with the
            // line's text.
            { tag: "profiles stored as a list of texts", list: "profiles",
              key: "settings_profiles/profilesJson",
              stored: ['[{"id":"p1"', '"name":"Deep 200bb"}]'], want: [], note: profilesNote,
              aside: "line" },
            // "@Invalid()", or a "@Variant(...)" the store cannot decode: no value at all.
            { tag: "profiles of no value", list: "profiles", key: "settings_profiles/profilesJson",
              stored: null, want: [], note: profilesNote, aside: "@Invalid()" },
            { tag: "custom ranges of no value", list: "oopCustom",
              key: "ranges/oopCustomRangesJson", stored: null, want: [], note: rangesNote,
              aside: "@Invalid()" },
            { tag: "overrides of no value", list: "oopOverrides",
              key: "ranges/oopStandardOverridesJson", stored: null, want: {},
              note: overridesNote, aside: "@Invalid()" },
            { tag: "profiles with bad entries", list: "profiles",
              key: "settings_profiles/profilesJson",
              stored: JSON.stringify([profile("p1", "Deep 200bb", { "starting_pot": 200 }),
                                      { "id": "p2", "name": "   ", "data": { "rake_cap": 3 } },
                                      42, null, profile("p3", "Mid")]),
              want: p1.concat([["p3", "Mid", {}]]), note: profilesNote },
            { tag: "profiles of wrong types", list: "profiles",
              key: "settings_profiles/profilesJson",
              stored: JSON.stringify([{ "id": "p1", "name": "Deep", "data": "200bb" },
                                      { "id": { "n": 1 }, "name": "Odd" },
                                      { "id": "p3", "name": ["Listed"] },
                                      { "id": "p4", "name": "Dated", "createdAt": true },
                                      profile("p5", 2026)]),
              want: [["p5", "2026", {}]], note: profilesNote },
            { tag: "custom ranges cut short", list: "oopCustom",
              key: "ranges/oopCustomRangesJson",
              stored: '[{"id":"a","type":"range","name":"BTN open","value":"AA, KK"},'
                      + '{"id":"b","type":"folder","name":"3bet","children":[{"id":"c","type":"ra',
              want: [["BTN open", "AA, KK"]], note: rangesNote },
            { tag: "custom ranges not a list", list: "oopCustom",
              key: "ranges/oopCustomRangesJson",
              stored: '{"name":"BTN open","value":"AA"}', want: [], note: rangesNote },
            { tag: "custom ranges with bad nodes", list: "oopCustom",
              key: "ranges/oopCustomRangesJson",
              stored: JSON.stringify([range("a", "BTN", "AA"),
                                      { "id": "f", "type": "folder", "name": "F", "children": [
                                          range("g", "  ", "KK"), range("h", "In", "QQ")] },
                                      "junk"]),
              want: [["BTN", "AA"], ["F", [["In", "QQ"]]]], note: rangesNote },
            { tag: "custom ranges of wrong types", list: "oopCustom",
              key: "ranges/oopCustomRangesJson",
              stored: JSON.stringify([range("a", "BTN", { "x": 1 }),
                                      { "id": "b", "type": "folder", "name": "F", "children": "x" },
                                      { "id": "c", "type": 5, "name": "T" },
                                      { "id": "d", "name": "Legacy", "value": 5 }]),
              want: [["Legacy", "5"]], note: rangesNote },
            { tag: "overrides cut short", list: "oopOverrides",
              key: "ranges/oopStandardOverridesJson",
              stored: '{"' + utg + '":"AA, KK","' + hj + '":"QQ', want: { [utg]: "AA, KK" },
              note: overridesNote },
            { tag: "overrides not a map", list: "oopOverrides",
              key: "ranges/oopStandardOverridesJson", stored: '"AA, KK"', want: {},
              note: overridesNote },
            { tag: "overrides with bad entries", list: "oopOverrides",
              key: "ranges/oopStandardOverridesJson",
              stored: JSON.stringify([{ "key": utg, "value": "AA" }, 7,
                                      { "value": "KK" }, { "key": hj, "value": " " }]),
              want: { [utg]: "AA" }, note: overridesNote },
            { tag: "overrides of wrong types", list: "oopOverrides",
              key: "ranges/oopStandardOverridesJson",
              stored: JSON.stringify({ [utg]: "AA", [hj]: { "v": "KK" }, "  ": "QQ" }),
              want: { [utg]: "AA" }, note: overridesNote },
        ]
    }

    function test_damagedListsAreKeptAndToldOnce(data) {
        writeGoodStore()
        const [category, key] = data.key.split("/")
        const store = category === "settings_profiles" ? profileStore : rangeStore
        if (Array.isArray(data.stored)) {
            settingsProbe.setTextList(data.key, data.stored)
        } else if (data.stored === null) {
            settingsProbe.setNoValue(data.key)
        } else {
            store.setValue(key, data.stored)
            store.sync()
        }
        const before = settingsProbe.allSettings()
        const fileBefore = settingsProbe.settingsFileText()
        // The text after "name=" on the damaged list's line, as the file holds it.
        const name = key + "="
        const line = fileBefore.split("\n").find(l => l.startsWith(name))
        const aside = data.aside === "line" ? line.substring(name.length)
                                            : data.aside || data.stored

        // Start-up: what reads is in use, nothing is written, the user is told.
        let s = makePage()
        compare(inUse(s, data.list), data.want)
        compare(differences(before, settingsProbe.allSettings()), { "added": [], "changed": [] })
        compare(settingsProbe.settingsFileText(), fileBefore)
        tryCompare(s.dialog, "visible", true)
        compare(s.dialog.text, data.note)
        s.dialog.accept()
        tryCompare(s.dialog, "visible", false)

        // The user's change: the stored text goes aside, then the new list is written.
        changeList(s, data.list)
        const after = settingsProbe.allSettings()
        const diff = differences(before, after)
        compare(diff.changed, [data.key], "only the changed list is written")
        compare(diff.added.length, 1, "one key kept aside")
        verify(/^[a-z_A-Z]+\/[A-Za-z]+_keptAside_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d$/.test(diff.added[0]),
               diff.added[0])
        verify(diff.added[0].startsWith(data.key + "_keptAside_"))
        compare(after[diff.added[0]], aside, "the damaged text, as it was")
        compare(storedList(data.list), inUse(s, data.list), "the new list is stored")
        verify(!s.dialog.visible, "told once")

        // The next start reads the new list in full and has nothing to tell.
        const newList = inUse(s, data.list)
        s = makePage()
        compare(inUse(s, data.list), newList)
        compare(s.page._unreadAtStart, [])
        verify(!s.dialog.visible)
        compare(settingsProbe.allSettings()[diff.added[0]], aside)
    }

    // Several damaged lists at start-up: one message names them all; each list is kept aside only
    // when it is changed.
    function test_severalDamagedListsOneMessage() {
        profileStore.setValue("profilesJson", "[{")
        profileStore.sync()
        rangeStore.setValue("ipCustomRangesJson", "{oops")
        rangeStore.setValue("ipExploitOverridesJson", "[1]")
        rangeStore.sync()
        const s = makePage()
        tryCompare(s.dialog, "visible", true)
        compare(s.dialog.text, [profilesNote, rangesNote, overridesNote].join("\n\n"))
        s.dialog.accept()
        tryCompare(s.dialog, "visible", false)

        // A range saved for OOP changes only the OOP tree: the IP text stays where it is.
        s.library.saveRange("oop", "Mine", "AA")
        compare(String(rangeStore.value("ipCustomRangesJson")), "{oops")
        // An import reaches both players' trees, so the IP text goes aside now.
        s.library.importRange("oop", "Imported", "KK")
        const keys = Object.keys(settingsProbe.allSettings()).filter(k => k.includes("_keptAside_"))
        compare(keys.length, 1)
        verify(keys[0].startsWith("ranges/ipCustomRangesJson_keptAside_"))
        compare(shape(JSON.parse(rangeStore.value("ipCustomRangesJson"))), [["Imported", "KK"]])
        compare(String(profileStore.value("profilesJson")), "[{", "untouched until changed")
        compare(String(rangeStore.value("ipExploitOverridesJson")), "[1]")

        // Clearing overrides is a change of that list too.
        verify(s.library.clearExploitOverrides("ip"))
        const all = settingsProbe.allSettings()
        const aside = Object.keys(all).filter(k => k.startsWith("ranges/ipExploitOverridesJson_keptAside_"))
        compare(aside.length, 1)
        compare(all[aside[0]], "[1]")
        compare(all["ranges/ipExploitOverridesJson"], "")
    }

    // A second change in the same second does not overwrite the first key kept aside.
    function test_keysKeptAsideNeverOverwriteEachOther() {
        profileStore.setValue("profilesJson", "not a list")
        profileStore.setValue("profilesJson_keptAside_2026-01-31_12-00-00", "earlier")
        profileStore.sync()
        const date = new Date(2026, 0, 31, 12, 0, 0)
        const first = StoredListsHelper.keepAside(profileStore, "profilesJson", date)
        compare(first, "profilesJson_keptAside_2026-01-31_12-00-00_2")
        profileStore.setValue("profilesJson", "later")
        compare(StoredListsHelper.keepAside(profileStore, "profilesJson", date),
                "profilesJson_keptAside_2026-01-31_12-00-00_3")
        const all = settingsProbe.allSettings()
        compare([all["settings_profiles/profilesJson_keptAside_2026-01-31_12-00-00"],
                 all["settings_profiles/profilesJson_keptAside_2026-01-31_12-00-00_2"],
                 all["settings_profiles/profilesJson_keptAside_2026-01-31_12-00-00_3"]],
                ["earlier", "not a list", "later"])
    }

    // Lists read in full (in older layouts too) are used, tell nothing, and stay as they were
    // stored until the user changes them. A changed Custom tree keeps the members of its nodes
    // that this version does not read.
    function test_readableListsAreNotToldNorWritten() {
        profileStore.setValue("profilesJson", JSON.stringify([{ "name": "No id" }, null, 0, ""]))
        profileStore.sync()
        rangeStore.setValue("oopCustomRangesJson", JSON.stringify([
            { "name": "BTN", "value": "AA", "note": "wide" },
            { "id": "f", "name": "3bet", "children": [], "color": "#f00" }]))
        rangeStore.setValue("oopStandardOverridesJson",
                            JSON.stringify([{ "key": utg, "value": "AA" }, { "key": hj, "value": "" }]))
        rangeStore.sync()
        const fileBefore = settingsProbe.settingsFileText()
        const s = makePage()
        compare(s.page._unreadAtStart, [])
        verify(!s.dialog.visible)
        compare(s.page.settingsProfiles.map(p => p.name), ["No id"])
        compare(s.library.oopStandardOverrides, { [utg]: "AA" })
        compare(settingsProbe.settingsFileText(), fileBefore)

        s.library.saveRange("oop", "New", "KK")
        const stored = JSON.parse(rangeStore.value("oopCustomRangesJson"))
        compare(stored.map(n => [n.type, n.name]), [["range", "BTN"], ["folder", "3bet"],
                                                     ["range", "New"]])
        compare([stored[0].note, stored[1].color], ["wide", "#f00"])
        compare(Object.keys(stored[0]), ["id", "type", "name", "value", "note"])
        compare(Object.keys(settingsProbe.allSettings()).filter(k => k.includes("_keptAside_")), [])
    }
}
