import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena

// The range library of the project page: trees, rows, names, the Custom trees kept in the
// settings store, and the save, add-folder, import and delete dialogs.
TestCase {
    id: testCase
    name: "RangeLibrary"
    when: windowShown
    visible: true
    width: 800
    height: 600

    // The tests' own settings store (a test-only configuration folder); emptied before each test.
    Settings {
        id: store
        category: "ranges"
    }

    Component {
        id: libraryComponent

        Item {
            property alias library: library
            property alias dialogs: dialogs
            property string oopRangeText: "AA, KK:0.5"
            property string ipRangeText: "QQ+"
            // A binding on the rows, as the library panel has one.
            property var oopRows: library.listModelFor("oop")
            property int rowChanges: 0
            anchors.fill: parent
            onOopRowsChanged: ++rowChanges

            RangeLibrary {
                id: library
            }

            RangeLibraryDialogs {
                id: dialogs
                anchors.fill: parent
                library: library
                controller: appController
                oopRangeText: parent.oopRangeText
                ipRangeText: parent.ipRangeText
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        for (const key of ["oopCustomRangesJson", "ipCustomRangesJson"])
            store.setValue(key, "")
        store.sync()
        appController.reset()
    }

    function makePage() {
        const page = createTemporaryObject(libraryComponent, testCase)
        verify(page !== null)
        return page
    }

    function stored(player) {
        return String(store.value(player + "CustomRangesJson", ""))
    }

    function names(rows) {
        return rows.map(r => [r.name, r.depth])
    }

    function range(id, name, value) {
        return { "id": id, "type": "range", "name": name, "value": value }
    }

    function folder(id, name, children) {
        return { "id": id, "type": "folder", "name": name, "children": children }
    }

    // A tree of two top-level folders and a range:
    //   BTN [ open, vs 3bet [ call, fold ] ], CO [ open ], loose
    function sampleTree() {
        return [folder("f1", "BTN", [range("r1", "open", "AA"),
                                     folder("f2", "vs 3bet", [range("r2", "call", "QQ"),
                                                              range("r3", "fold", "22")])]),
                folder("f3", "CO", [range("r4", "open", "KK")]),
                range("r5", "loose", "50%")]
    }

    function test_cleaningKeepsUsableNodesOnly_data() {
        return [
            { "tag": "legacy range gets id and type", "in": [{ "name": "BTN open", "value": "AA, KK" }],
              "out": [["range", "BTN open", "AA, KK", true]] },
            { "tag": "blank name dropped with its content",
              "in": [{ "type": "folder", "name": "  ", "children": [{ "name": "x", "value": "AA" }] },
                     { "id": "k", "name": " kept ", "value": 5 }],
              "out": [["range", "kept", "5", false]] },
            { "tag": "children make a folder", "in": [{ "id": "a", "type": "range", "name": "F", "children": [] }],
              "out": [["folder", "F", undefined, false]] },
            { "tag": "unknown type is a range", "in": [{ "id": "b", "type": "thing", "name": "R" }],
              "out": [["range", "R", "", false]] },
            { "tag": "not a list", "in": { "name": "x" }, "out": [] }
        ]
    }

    function test_cleaningKeepsUsableNodesOnly(data) {
        const lib = makePage().library
        const clean = lib._sanitizeCustomTree(data.in)
        compare(clean.map(n => [n.type, n.name, n.value, n.id.startsWith("n_")]), data.out)
        compare(JSON.stringify(lib._sanitizeCustomTree(clean)), JSON.stringify(clean))
    }

    // A tree stored in an older layout is read as it is and written in the current one when the
    // user next changes it; a member this version does not read stays with its node.
    function test_legacyStoredTreeIsRewrittenAtTheNextChange() {
        const legacy = JSON.stringify([{ "name": "BTN open", "value": "AA, KK", "note": "wide" }])
        store.setValue("oopCustomRangesJson", legacy)
        store.sync()
        const lib = makePage().library
        compare(lib.oopCustomRanges.length, 1)
        const id = lib.oopCustomRanges[0].id
        verify(/^n_[0-9a-z]+_[0-9a-z]{1,6}$/.test(id), id)
        compare(stored("oop"), legacy)
        lib.saveRange("oop", "CO open", "QQ")
        compare(JSON.stringify(JSON.parse(stored("oop"))[0]),
                '{"id":"' + id + '","type":"range","name":"BTN open","value":"AA, KK",'
                + '"note":"wide"}')
        compare(lib.ipCustomRanges, [])
    }

    function test_unusableStoredTextIsIgnoredAndKept_data() {
        return [
            { "tag": "not JSON", "text": "{oops" },
            { "tag": "no usable node", "text": '[{"name":"  "}]' }
        ]
    }

    function test_unusableStoredTextIsIgnoredAndKept(data) {
        store.setValue("ipCustomRangesJson", data.text)
        store.sync()
        const lib = makePage().library
        compare(lib.ipCustomRanges, [])
        compare(stored("ip"), data.text)
    }

    function test_customLibraryPersistsAcrossPageRecreation() {
        let page = makePage()
        page.library.addFolder("oop", "BTN")
        page.library.saveRange("oop", "open", "AA:0.5, KK")
        page.library.importRange("ip", "file range", "QQ+")
        const oop = JSON.stringify(page.library.oopCustomRanges)
        const ip = JSON.stringify(page.library.ipCustomRanges)
        page.destroy()
        wait(0)
        page = makePage()
        compare(JSON.stringify(page.library.oopCustomRanges), oop)
        compare(JSON.stringify(page.library.ipCustomRanges), ip)
        compare(page.library.oopCustomRanges[0].children[0].value, "AA:0.5, KK")
        // A new run starts in Custom with nothing selected or open.
        compare([page.library.oopRangeCategory, page.library.oopSelectedId], [2, ""])
    }

    function test_rowsDrillDownTheOpenFolders() {
        const lib = makePage().library
        lib.oopCustomRanges = sampleTree()
        compare(names(lib.listModelFor("oop")), [["BTN", 0], ["CO", 0], ["loose", 0]])
        lib._toggleOpenFolder("oop", "f1")
        compare(names(lib.listModelFor("oop")), [["BTN", 0], ["open", 1], ["vs 3bet", 1]])
        lib._toggleOpenFolder("oop", "f2")
        compare(names(lib.listModelFor("oop")),
                [["BTN", 0], ["vs 3bet", 1], ["call", 2], ["fold", 2]])
        const row = lib.listModelFor("oop")[2]
        compare([row.kind, row.value, row.parentFolderId], ["range", "QQ", "f2"])
        // Opening a sibling closes BTN; BTN's inner folder stays marked for its next opening.
        lib._toggleOpenFolder("oop", "f3")
        compare(names(lib.listModelFor("oop")), [["CO", 0], ["open", 1]])
        lib._toggleOpenFolder("oop", "f3")
        lib._toggleOpenFolder("oop", "f1")
        compare(names(lib.listModelFor("oop")),
                [["BTN", 0], ["vs 3bet", 1], ["call", 2], ["fold", 2]])
        compare(lib.ipOpenFolderIds, {})
    }

    function test_categoryChangeClearsOnlyThatPlayersView() {
        const lib = makePage().library
        lib.oopCustomRanges = sampleTree()
        lib.ipCustomRanges = sampleTree()
        lib._toggleOpenFolder("oop", "f1")
        lib.oopSelectedId = "r1"
        lib._toggleOpenFolder("ip", "f3")
        lib.ipSelectedId = "r4"
        lib.oopRangeCategory = 0
        compare([lib.oopSelectedId, lib.oopOpenFolderIds], ["", {}])
        compare([lib.ipSelectedId, lib.ipOpenFolderIds], ["r4", { "f3": true }])
        lib.oopSelectedId = "x"
        lib.oopRangeCategory = 2
        compare(lib.oopSelectedId, "")
        lib.oopSelectedId = "y"
        lib.oopRangeCategory = 2     // the same category: no change
        compare(lib.oopSelectedId, "y")
    }

    function test_uniqueNamesWithinOneList_data() {
        const list = [range("a", "BTN", ""), range("b", "BTN (2)", ""), folder("c", "CO", [])]
        return [
            { "tag": "taken twice", "name": " BTN ", "out": "BTN (3)" },
            { "tag": "a folder blocks a range", "name": "CO", "out": "CO (2)" },
            { "tag": "case counts", "name": "btn", "out": "btn" },
            { "tag": "empty", "name": "  ", "out": "" }
        ].map(row => Object.assign(row, { "list": list }))
    }

    function test_uniqueNamesWithinOneList(data) {
        compare(makePage().library._uniqueRangeName(data.list, data.name), data.out)
    }

    function test_displayNames_data() {
        return [
            { "tag": "standard folder", "cat": 0, "name": "Heads up", "out": "Heads up" },
            { "tag": "vs RFI pattern", "cat": 0, "name": "vs   BTN RFI", "out": "vs BTN RFI" },
            { "tag": "3bet pattern", "cat": 0, "name": "CO  vs BTN 3bet", "out": "CO vs BTN 3bet" },
            { "tag": "two words", "cat": 0, "name": "BB   Call", "out": "BB Call" },
            { "tag": "population folder VPIP last", "cat": 1, "name": "Overfolder (10-22 VPIP)",
              "out": "Overfolder (VPIP 10-22)" },
            { "tag": "population position", "cat": 1, "name": "UTG/HJ/CO", "out": "UTG/HJ/CO" },
            { "tag": "population lower-case nit", "cat": 1, "name": "nit", "out": "Nit" },
            { "tag": "custom names as stored", "cat": 2, "name": "BB   Call", "out": "BB   Call" }
        ]
    }

    function test_displayNames(data) {
        compare(makePage().library.rangeDisplayName(data.cat, data.name), data.out)
    }

    function test_rowsFollowTheLanguage() {
        const page = makePage()
        page.library.oopRangeCategory = 1
        page.library.oopExploitRanges = [range("p", "Overfolder (10-22 VPIP)", "AA")]
        compare(page.oopRows.map(r => r.displayName), ["Overfolder (VPIP 10-22)"])
        const before = page.rowChanges
        page.library.i18nRevision += 1
        compare(page.rowChanges, before + 1)
    }

    // ---- Dialogs ----

    function test_saveGoesIntoOrBesideTheSelection_data() {
        return [
            { "tag": "selected range in a folder", "selected": "r1", "category": 2,
              "path": ["BTN", "open (2)"], "open": ["f1"] },
            { "tag": "selected folder", "selected": "f2", "category": 2,
              "path": ["BTN", "vs 3bet", "open"], "open": ["f2"] },
            { "tag": "selected top-level range", "selected": "r5", "category": 2,
              "path": ["open (2)"], "open": [] },
            { "tag": "another category shown", "selected": "r1", "category": 0,
              "path": ["open (2)"], "open": [] }
        ]
    }

    function test_saveGoesIntoOrBesideTheSelection(data) {
        const page = makePage()
        const lib = page.library
        lib.oopCustomRanges = sampleTree().concat([range("r6", "open", "JJ")])
        lib.oopRangeCategory = data.category
        lib.oopSelectedId = data.selected
        page.dialogs.openSaveRangeDialog("oop")
        compare(page.dialogs.saveRangeDialog.title, "Save OOP range")
        page.dialogs.saveRangeDialog.nameField.text = " open "
        verify(page.dialogs.commitSaveRange())
        let list = lib.oopCustomRanges
        let node = null
        for (const name of data.path) {
            const matches = list.filter(n => n.name === name)
            node = matches[matches.length - 1]
            list = node.children
        }
        compare(node.value, "AA, KK:0.5")
        compare([lib.oopRangeCategory, lib.oopSelectedId], [2, node.id])
        compare(Object.keys(lib.oopOpenFolderIds).sort(), data.open)
        compare(page.oopRangeText, "AA, KK:0.5")
    }

    function test_saveAndAddRefuseEmptyInput() {
        const page = makePage()
        page.ipRangeText = "  "
        page.dialogs.openSaveRangeDialog("ip")
        page.dialogs.saveRangeDialog.nameField.text = "x"
        verify(!page.dialogs.commitSaveRange())
        compare(page.dialogs._saveRangeError, "Current range is empty.")
        page.dialogs.saveRangeDialog.nameField.text = ""
        verify(!page.dialogs.commitSaveRange())
        compare(page.dialogs._saveRangeError, "Please enter a name.")
        verify(!page.dialogs.saveRangeDialog.confirmButton.enabled)
        page.dialogs.openAddFolderDialog("ip")
        verify(!page.dialogs.commitAddFolder())
        compare(page.dialogs._addFolderError, "Please enter a folder name.")
        compare(page.library.ipCustomRanges, [])
    }

    function test_addFolderIntoClosedSelectedFolder() {
        const page = makePage()
        const lib = page.library
        lib.oopCustomRanges = sampleTree()
        lib.oopSelectedId = "f3"
        page.dialogs.openAddFolderDialog("oop")
        compare(page.dialogs.addFolderDialog.title, "Add folder (OOP)")
        page.dialogs.addFolderDialog.nameField.text = "sub"
        mouseClick(page.dialogs.addFolderDialog.confirmButton)
        tryCompare(page.dialogs.addFolderDialog, "visible", false)
        const sub = lib.oopCustomRanges[1].children[1]
        compare([sub.type, sub.name, sub.children], ["folder", "sub", []])
        compare(lib.oopSelectedId, sub.id)
        compare(lib.oopOpenFolderIds[sub.id], true)
        // Hidden until CO is opened.
        compare(names(lib.listModelFor("oop")), [["BTN", 0], ["CO", 0], ["loose", 0]])
    }

    function test_importReadsThroughTheController_data() {
        return [
            { "tag": "plain range file", "url": "file:///ranges/BTN%20open.TXT",
              "answer": { "ok": true, "error": "", "text": "AA KK\r\nQQ:0.5, AKs\n" },
              "error": "", "text": "AA:0.5, KK:0.5, QQ:0.5, AKs", "name": "BTN open" },
            { "tag": "file with no hands", "url": "file:///ranges/notes.md",
              "answer": { "ok": true, "error": "", "text": "50%\nhello 12" },
              "error": "Import failed: file contained no recognizable hands.", "text": "",
              "name": "notes.md" },
            { "tag": "missing file", "url": "file:///ranges/gone.txt",
              "answer": { "ok": false, "error": "File does not exist.", "text": "" },
              "error": "Import failed: File does not exist.", "text": "", "name": "" },
            { "tag": "file over the size limit", "url": "file:///ranges/big.txt",
              "answer": { "ok": false, "error": "File is too large (2097153 bytes).", "text": "" },
              "error": "Import failed: File is too large (2097153 bytes).", "text": "", "name": "" },
            { "tag": "range longer than a project keeps", "url": "file:///ranges/long.txt",
              "answer": { "ok": true, "error": "", "text": new Array(4097).join("AA:0.5, KK, ") },
              "error": "Import failed: the range is longer than a project can hold (at most 32768 characters).",
              "text": "", "name": "long" },
            { "tag": "answer without a reason", "url": "file:///ranges/x.txt", "answer": {},
              "error": "Import failed: unknown error", "text": "", "name": "" }
        ]
    }

    function test_importReadsThroughTheController(data) {
        const page = makePage()
        const lib = page.library
        const d = page.dialogs
        lib.oopRangeCategory = 0
        lib.ipCustomRanges = [range("i1", "BTN open", "22")]
        lib.ipSelectedId = "i1"
        appController.cannedReadTextFileResult = data.answer
        d.openImportRangeDialog("something")
        compare(d._importRangeFocusPlayer, "oop")
        d.importRangeFileDialog.close()
        d.importRangeFile(data.url)
        compare(appController.callLog.filter(c => c.name === "readTextFile").map(c => String(c.args[0])),
                [data.url])
        compare([d._importRangeError, d._importRangeNormalizedText], [data.error, data.text])
        verify(d.importRangeNameDialog.opened || d.importRangeNameDialog.visible)
        compare(d.importRangeNameDialog.nameField.text, data.name)
        const errorLine = findChild(d.importRangeNameDialog.contentItem, "errorLine")
        compare(errorLine.visible, data.error !== "")
        compare(d.importRangeNameDialog.confirmButton.enabled, data.text !== "")
        if (data.text === "") {
            d.importRangeNameDialog.nameField.text = "anything"
            verify(!d.commitImportRange())
            compare(lib.oopCustomRanges, [])
            compare(lib.ipCustomRanges.length, 1)
            return
        }
        mouseClick(d.importRangeNameDialog.confirmButton)
        tryCompare(d.importRangeNameDialog, "visible", false)
        compare(lib.oopCustomRanges.map(n => [n.name, n.value]), [["BTN open", data.text]])
        compare(lib.ipCustomRanges.map(n => [n.name, n.value]),
                [["BTN open", "22"], ["BTN open (2)", data.text]])
        compare([lib.oopRangeCategory, lib.oopSelectedId], [2, lib.oopCustomRanges[0].id])
        compare([lib.ipRangeCategory, lib.ipSelectedId], [2, "i1"])
        verify(lib.oopCustomRanges[0].id !== lib.ipCustomRanges[1].id)
        compare([page.oopRangeText, page.ipRangeText], ["AA, KK:0.5", "QQ+"])
        compare(JSON.parse(stored("ip")).length, 2)
    }

    function test_importNameFieldTakesFocusOnlyWithoutAnError() {
        const d = makePage().dialogs
        const dialog = d.importRangeNameDialog
        const answers = [{ "ok": true, "error": "", "text": "AA" },
                         { "ok": false, "error": "File does not exist.", "text": "" },
                         { "ok": true, "error": "", "text": "KK" }]
        for (const answer of answers) {
            appController.cannedReadTextFileResult = answer
            d.importRangeFile("file:///r/a.txt")
            tryCompare(dialog, "opened", true)
            compare(dialog.nameField.activeFocus, answer.ok)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }
    }

    function test_deleteKeepsTheRangeText_data() {
        return [
            { "tag": "a range in an open folder", "open": ["f1"], "selected": "r1",
              "next": "f2", "rows": [["BTN", 0], ["vs 3bet", 1]] },
            { "tag": "the last row", "open": [], "selected": "r5", "next": "f3",
              "rows": [["BTN", 0], ["CO", 0]] },
            { "tag": "an open folder", "open": ["f1", "f2"], "selected": "f2", "next": "r1",
              "rows": [["BTN", 0], ["open", 1]] },
            { "tag": "a folder not listed", "open": ["f3"], "selected": "f1", "next": "f3",
              "rows": [["CO", 0], ["open", 1]] }
        ]
    }

    function test_deleteKeepsTheRangeText(data) {
        const page = makePage()
        const lib = page.library
        lib.oopCustomRanges = sampleTree()
        for (const id of data.open)
            lib._toggleOpenFolder("oop", id)
        lib.oopSelectedId = data.selected
        page.dialogs.openDeleteSelectedDialog("oop")
        tryCompare(page.dialogs.confirmDeleteDialog, "opened", true)
        mouseClick(page.dialogs.confirmDeleteDialog.confirmButton)
        tryCompare(page.dialogs.confirmDeleteDialog, "visible", false)
        compare(names(lib.listModelFor("oop")), data.rows)
        compare(lib.oopSelectedId, data.next)
        compare(lib._findNodeById(lib.oopCustomRanges, data.selected), null)
        compare(page.oopRangeText, "AA, KK:0.5")
        verify(stored("oop").indexOf(data.selected) < 0)
    }

    function test_deletingTheOnlyItemEmptiesTheSelectionOnly() {
        const page = makePage()
        const lib = page.library
        lib.ipCustomRanges = [range("only", "x", "AA")]
        lib.ipSelectedId = "only"
        page.dialogs.deleteSelectedItem("ip")
        compare([lib.ipCustomRanges, lib.ipSelectedId, page.ipRangeText], [[], "", "QQ+"])
    }

    function test_deleteDialogNamesWhatGoes_data() {
        return [
            { "tag": "folder with content", "selected": "f1",
              "question": "Are you sure you want to delete this folder?", "name": "\u201CBTN\u201D",
              "warning": "This will also delete 4 range(s). This cannot be undone." },
            { "tag": "range", "selected": "r5",
              "question": "Are you sure you want to delete this range?", "name": "\u201Cloose\u201D",
              "warning": "This cannot be undone." },
            { "tag": "empty folder", "selected": "e",
              "question": "Are you sure you want to delete this folder?", "name": "\u201Cempty\u201D",
              "warning": "This cannot be undone." }
        ]
    }

    function test_deleteDialogNamesWhatGoes(data) {
        const page = makePage()
        page.library.oopCustomRanges = sampleTree().concat([folder("e", "empty", [])])
        page.library.oopSelectedId = data.selected
        page.dialogs.openDeleteSelectedDialog("oop")
        const dialog = page.dialogs.confirmDeleteDialog
        tryCompare(dialog, "opened", true)
        compare(findChild(dialog.contentItem, "deleteName").text, data.name)
        compare(findChild(dialog.contentItem, "deleteWarning").text, data.warning)
        verify(findChild(dialog.contentItem, "nameField").visible === false)
        const column = dialog.contentItem.children[0]
        let questions = 0
        for (let i = 0; i < column.children.length; ++i)
            questions += column.children[i].text === data.question ? 1 : 0
        compare(questions, 1)
        dialog.close()
    }

    function test_deleteOpensNothingWithoutACustomSelection() {
        const page = makePage()
        page.library.oopCustomRanges = sampleTree()
        page.library.oopSelectedId = "missing"
        page.dialogs.openDeleteSelectedDialog("oop")
        page.library.oopSelectedId = "r1"
        page.library.oopRangeCategory = 1
        page.dialogs.openDeleteSelectedDialog("oop")
        page.dialogs.openDeleteSelectedDialog("both")
        verify(!page.dialogs.confirmDeleteDialog.visible)
        compare(page.library.oopCustomRanges.length, 3)
    }
}
