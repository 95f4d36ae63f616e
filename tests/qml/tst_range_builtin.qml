import QtQuick
import QtTest
import Qt.labs.settings
import Tarvena

// The built-in Standard and Population libraries of the range library: how the bundled files
// are filed into trees, the template that stands in for a missing Population file, the
// developer overrides kept in the settings store, and the two export files.
TestCase {
    id: testCase
    name: "RangeBuiltin"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property string standardPath: ":/Tarvena/qml/data/standard_ranges.json"
    readonly property string exploitPath: ":/Tarvena/qml/data/exploit_ranges.json"
    readonly property var overrideKeys: ["oopStandardOverridesJson", "ipStandardOverridesJson",
        "oopExploitOverridesJson", "ipExploitOverridesJson"]

    Settings {
        id: store
        category: "ranges"
    }

    Component {
        id: libraryComponent

        Item {
            property alias library: library
            property alias tools: tools
            anchors.fill: parent

            RangeLibrary {
                id: library
                developerMode: true
            }

            RangeOverrideDialogs {
                id: tools
                library: library
                controller: appController
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        for (const key of overrideKeys.concat(["oopCustomRangesJson", "ipCustomRangesJson"]))
            store.setValue(key, "")
        store.sync()
        appController.reset()
    }

    function makeLibrary() {
        const holder = createTemporaryObject(libraryComponent, testCase)
        verify(holder !== null)
        return holder
    }

    function count(nodes) {
        let folders = 0, ranges = 0
        for (const n of nodes) {
            if (n.type === "folder") {
                const inner = count(n.children)
                folders += 1 + inner.folders
                ranges += inner.ranges
            } else {
                ranges += 1
            }
        }
        return { "folders": folders, "ranges": ranges }
    }

    // The names from the top down to the first range whose value is `value`.
    function pathOf(nodes, value) {
        for (const n of nodes) {
            if (n.type === "range" && n.value === value)
                return [n.name]
            if (n.type === "folder") {
                const inner = pathOf(n.children, value)
                if (inner)
                    return [n.name].concat(inner)
            }
        }
        return null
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

    function ids(nodes) {
        let out = []
        for (const n of nodes) {
            out.push(n.id)
            if (n.type === "folder")
                out = out.concat(ids(n.children))
        }
        return out
    }

    // Names and values only, the shape a tree shows.
    function shape(nodes) {
        return nodes.map(n => n.type === "folder" ? [n.name, shape(n.children)] : [n.name, n.value])
    }

    function resource(path) {
        return appController.builtinTextResources[path]
    }

    // ---- Loading ----

    function test_bothLibrariesHaveTheirFixedLayout() {
        const lib = makeLibrary().library
        compare(lib._presetLoadError, "")
        compare(count(lib.oopStandardRanges).folders + count(lib.oopStandardRanges).ranges, 357)
        compare(count(lib.ipStandardRanges).folders + count(lib.ipStandardRanges).ranges, 352)
        compare(count(lib.oopExploitRanges), { "folders": 81, "ranges": 193 })
        compare(count(lib.ipExploitRanges), { "folders": 81, "ranges": 202 })
        compare(lib.oopStandardRanges.map(n => n.name), ["6-max", "Heads up"])
        compare(lib.oopStandardRanges[0].children.map(n => n.name),
                ["No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"])
        compare(lib.oopStandardRanges[0].children[0].children.map(n => n.name),
                ["RFI", "vs RFI", "vs 3bet", "vs 4bet"])
        compare(nodeAt(lib.oopStandardRanges, ["6-max", "No rake", "RFI"]).children.map(n => n.name),
                ["UTG", "HJ", "CO", "BTN", "SB"])
        compare(nodeAt(lib.ipStandardRanges, ["Heads up", "50nl rake"]).children.map(n => n.name),
                ["RFI SB", "SB vs BB 3bet: SB Call", "SB vs BB 3bet: SB 4bet"])
        compare(nodeAt(lib.oopStandardRanges, ["6-max", "500nl rake", "vs 3bet", "HJ vs CO 3bet",
                                                "HJ 4bet"]).value,
                "AA, KK, QQ, JJ:0.4, AKs:0.8, A5s:0.1999, KQs:0.4, KJs:0.8, KTs:0.7998, "
                + "K8s:0.3385, AKo:0.8, AQo:0.6")
        compare(lib.oopExploitRanges.map(n => n.name),
                ["Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)", "Weaker regs",
                 "Overfolder (10-22 VPIP)", "Other"])
        compare(nodeAt(lib.oopExploitRanges, ["Other", "Bomb pot"]).value, "100%")
        // every node has an id of its own
        const all = ids(lib.oopStandardRanges).concat(ids(lib.oopExploitRanges))
        compare(new Set(all).size, all.length)
    }

    function test_standardNamesAreFiled_data() {
        return [
            { tag: "heads-up rake", name: "Heads up / 50nl rake / RFI SB",
              path: ["Heads up", "50nl rake", "RFI SB"] },
            { tag: "6-max in front", name: "6-max / No rake / RFI UTG",
              path: ["6-max", "No rake", "RFI", "UTG"] },
            { tag: "rake only", name: "No rake / RFI UTG", path: ["6-max", "No rake", "RFI", "UTG"] },
            { tag: "no rake", name: "RFI UTG", path: ["6-max", "No rake", "RFI", "UTG"] },
            { tag: "unknown rake lands whole in No rake", name: "10nl rake / RFI UTG",
              path: ["6-max", "No rake", "10nl rake / RFI UTG"] },
            { tag: "facing an open", name: "No rake / vs RFI UTG: Call SB",
              path: ["6-max", "No rake", "vs RFI", "vs UTG RFI", "Call SB"] },
            { tag: "opener without action", name: "200nl rake / vs RFI UTG",
              path: ["6-max", "200nl rake", "vs RFI", "vs UTG RFI", "UTG"] },
            { tag: "3-bettor facing a 4-bet", name: "No rake / SB 3bet vs UTG 4bet: SB Call",
              path: ["6-max", "No rake", "vs 4bet", "SB 3bet vs UTG 4bet", "SB Call"] },
            { tag: "opener 4-betting", name: "No rake / UTG vs HJ 3bet: UTG 4bet",
              path: ["6-max", "No rake", "vs 3bet", "UTG vs HJ 3bet", "UTG 4bet"] },
            { tag: "no rule", name: "No rake / Limp UTG", path: ["6-max", "No rake", "Limp UTG"] },
        ]
    }

    function test_standardNamesAreFiled(data) {
        const lib = makeLibrary().library
        const tree = lib._buildStandardTree([{ "name": data.name, "value": "QQ+" },
                                             { "name": "  ", "value": "dropped" }])
        compare(pathOf(tree, "QQ+"), data.path)
        compare(count(tree).ranges, 1)
        if (data.tag === "no rule")
            compare(nodeAt(tree, ["6-max", "No rake"]).children.map(n => n.name),
                    ["RFI", "vs RFI", "vs 3bet", "vs 4bet", "Limp UTG"])
    }

    function test_emptyStandardListKeepsTheFixedFolders() {
        const tree = makeLibrary().library._buildStandardTree(undefined)
        compare(count(tree), { "folders": 2 + 10 + 20, "ranges": 0 })
    }

    function test_stripWeights_data() {
        return [
            { tag: "weights and spans", text: "AA:0.8, KK A5s-A2s:0.5", want: "AA, KK, A5s-A2s" },
            { tag: "weight zero becomes full", text: "AA:0", want: "AA" },
            { tag: "point forms", text: "QQ:.5,JJ:1", want: "QQ, JJ" },
            { tag: "other endings stay", text: "AA:-1, KK:1e-3, QQ:0.", want: "AA:-1, KK:1e-3, QQ:0." },
            { tag: "blank", text: "  ", want: "" },
        ]
    }

    function test_stripWeights(data) {
        compare(makeLibrary().library._stripWeightsText(data.text), data.want)
    }

    function test_missingPopulationFileGivesTheTemplate() {
        appController.cannedTextResources = {
            [exploitPath]: "", ":/qt/qml/Tarvena/qml/data/exploit_ranges.json": " " }
        store.setValue("oopStandardOverridesJson",
                       JSON.stringify({ "6-max / No rake / RFI / UTG": "AA:0.5, KK" }))
        store.sync()
        const lib = makeLibrary().library
        compare(lib._presetLoadError, "")
        compare(count(lib.oopExploitRanges), { "folders": 81, "ranges": 193 })
        compare(count(lib.ipExploitRanges), { "folders": 81, "ranges": 202 })
        const passive = ["Passive (VPIP 18–65)"]
        compare(nodeAt(lib.oopExploitRanges, passive.concat(["Passive tight (VPIP 18–25)",
                                                             "UTG/HJ/CO", "RFI"])).value,
                "22+, AJs+, KQs, AQo+, AKo")
        compare(nodeAt(lib.oopExploitRanges, passive.concat(["Extreme loose (VPIP 45–65)", "BB",
                                                             "Check back"])).value, "100%")
        compare(nodeAt(lib.ipExploitRanges, ["Loose aggressive (VPIP 28–70)", "Maniac (VPIP 45–70)",
                                             "BU", "RFI"]).value,
                nodeAt(lib.ipExploitRanges, ["Loose aggressive (VPIP 28–70)", "Maniac (VPIP 45–70)",
                                             "UTG/HJ/CO", "RFI"]).value)
        compare(nodeAt(lib.oopExploitRanges, ["Overfolder (10-22 VPIP)", "Nit", "BB",
                                              "Check back"]).value, "")
        // "Weaker regs": two weightless copies of the Standard "No rake" scenarios, ids apart
        const tighter = nodeAt(lib.oopExploitRanges, ["Weaker regs", "Tighter reg"])
        const looser = nodeAt(lib.oopExploitRanges, ["Weaker regs", "Looser reg"])
        const noRake = nodeAt(lib.oopStandardRanges, ["6-max", "No rake"])
        compare(shape(tighter.children), shape(looser.children))
        compare(tighter.children.map(n => n.name), ["RFI", "vs RFI", "vs 3bet", "vs 4bet"])
        compare(nodeAt(tighter.children, ["vs 3bet", "HJ vs CO 3bet", "HJ 4bet"]).value,
                lib._stripWeightsText(nodeAt(noRake.children, ["vs 3bet", "HJ vs CO 3bet",
                                                               "HJ 4bet"]).value))
        compare(nodeAt(looser.children, ["RFI", "UTG"]).value, "AA, KK") // the override, stripped
        const copyIds = ids(tighter.children).concat(ids(looser.children))
        compare(new Set(copyIds.concat(ids(noRake.children))).size, copyIds.length
                + ids(noRake.children).length)
    }

    function test_populationFileIsToppedUpFromTheTemplate_data() {
        return [
            { tag: "only top-level ranges", exploit: [{ "name": "Loose", "value": "AA" }],
              tops: ["Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)", "Weaker regs",
                     "Overfolder (10-22 VPIP)", "Other"], bomb: "100%" },
            { tag: "no Other", exploit: [{ "type": "folder", "name": "Mine", "children": [] },
                                         { "name": "Loose", "value": "AA" }],
              tops: ["Mine", "Loose", "Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)",
                     "Weaker regs", "Overfolder (10-22 VPIP)", "Other"], bomb: "100%" },
            { tag: "own Other", exploit: [{ "type": "folder", "name": "Other", "children": [
                                              { "name": "Bomb pot", "value": "22+" }] }],
              tops: ["Other", "Passive (VPIP 18–65)", "Loose aggressive (VPIP 28–70)",
                     "Weaker regs", "Overfolder (10-22 VPIP)"], bomb: "22+" },
        ]
    }

    function test_populationFileIsToppedUpFromTheTemplate(data) {
        appController.cannedTextResources = {
            [exploitPath]: JSON.stringify({ "oop": { "exploit": data.exploit } }) }
        const lib = makeLibrary().library
        compare(lib.oopExploitRanges.map(n => n.name), data.tops)
        compare(nodeAt(lib.oopExploitRanges, ["Other", "Bomb pot"]).value, data.bomb)
        // the IP player has no tree in this file: the template
        compare(count(lib.ipExploitRanges), { "folders": 81, "ranges": 202 })
    }

    function test_missingStandardFileIsAnErrorAndEmptiesTheRegs() {
        appController.cannedTextResources = { [standardPath]: "", [exploitPath]: "" }
        ignoreWarning("[ranges] Failed to load bundled standard presets (resource file missing/empty).")
        const lib = makeLibrary().library
        compare(lib._presetLoadError,
                "Failed to load bundled standard presets (resource file missing/empty).")
        compare([lib.oopStandardRanges, lib.ipStandardRanges], [[], []])
        compare(nodeAt(lib.oopExploitRanges, ["Weaker regs", "Tighter reg"]).children, [])
        compare(nodeAt(lib.oopExploitRanges, ["Weaker regs", "Looser reg"]).children, [])
        compare(count(lib.oopExploitRanges).ranges, 193 - 2 * 43)
    }

    function test_unreadableStandardFileStopsTheLoad() {
        appController.cannedTextResources = { [standardPath]: "{ not json" }
        ignoreWarning(/^\[ranges\] Failed to load bundled presets: SyntaxError/)
        const lib = makeLibrary().library
        verify(lib._presetLoadError.startsWith("Failed to load bundled presets: "), lib._presetLoadError)
        compare([lib.oopExploitRanges, lib.ipExploitRanges], [[], []])
    }

    // ---- Overrides ----

    function selectRange(lib, player, category, names) {
        lib[player + "RangeCategory"] = category
        const node = nodeAt(lib.rangesFor(player, category), names)
        lib[player + "SelectedId"] = node.id
        return node
    }

    function test_overrideNeedsDeveloperModeARangeAndText_data() {
        return [
            { tag: "range and text", names: ["6-max", "No rake", "RFI", "UTG"], text: "AA, KK ",
              dev: true, can: true },
            { tag: "folder selected", names: ["6-max", "No rake", "RFI"], text: "AA", dev: true,
              can: false },
            { tag: "blank text", names: ["6-max", "No rake", "RFI", "UTG"], text: "  ", dev: true,
              can: false },
            { tag: "not in developer mode", names: ["6-max", "No rake", "RFI", "UTG"], text: "AA",
              dev: false, can: false },
        ]
    }

    function test_overrideNeedsDeveloperModeARangeAndText(data) {
        const lib = makeLibrary().library
        lib.developerMode = data.dev
        lib.oopRangeText = data.text
        selectRange(lib, "oop", 0, data.names)
        compare(lib.canOverrideStandard("oop"), data.can)
        compare(lib.canOverrideExploit("oop"), false) // not the shown category
        compare(lib.overrideSelectedStandardRange("oop"), data.can)
        compare(String(store.value("oopStandardOverridesJson", "")),
                data.can ? JSON.stringify({ "6-max / No rake / RFI / UTG": "AA, KK" }) : "")
    }

    function test_overrideShowsAtOnceAndOutlivesTheLibrary() {
        let holder = makeLibrary()
        let lib = holder.library
        lib.oopRangeText = "AA, KK "
        const utg = selectRange(lib, "oop", 0, ["6-max", "No rake", "RFI", "UTG"])
        lib.oopOpenFolderIds = { [lib.oopStandardRanges[0].id]: true }
        const before = ids(lib.oopStandardRanges)
        verify(lib.overrideSelectedStandardRange("oop"))
        compare(nodeAt(lib.oopStandardRanges, ["6-max", "No rake", "RFI", "UTG"]).value, "AA, KK")
        compare(ids(lib.oopStandardRanges), before)
        compare([lib.oopSelectedId, Object.keys(lib.oopOpenFolderIds).length], [utg.id, 1])
        compare(lib.oopRangeText, "AA, KK ")
        // a Population override, keyed by names with a slash inside one of them
        lib.ipRangeText = "22+"
        selectRange(lib, "ip", 1, ["Passive (VPIP 18–65)", "Passive tight (VPIP 18–25)",
                                   "UTG/HJ/CO", "RFI"])
        verify(lib.overrideSelectedExploitRange("ip"))
        compare(lib.ipExploitOverrides,
                { "Passive (VPIP 18–65) / Passive tight (VPIP 18–25) / UTG/HJ/CO / RFI": "22+" })

        holder.destroy()
        wait(0)
        lib = makeLibrary().library
        compare(nodeAt(lib.oopStandardRanges, ["6-max", "No rake", "RFI", "UTG"]).value, "AA, KK")
        compare(nodeAt(lib.ipExploitRanges, ["Passive (VPIP 18–65)", "Passive tight (VPIP 18–25)",
                                             "UTG/HJ/CO", "RFI"]).value, "22+")
        // the other player's Standard tree is the resource's
        verify(nodeAt(lib.ipStandardRanges, ["6-max", "No rake", "RFI", "UTG"]).value !== "AA, KK")
    }

    function test_storedOverrideForms_data() {
        const tight = "Passive (VPIP 18–65) / Passive tight (VPIP 18–25) / SB / RFI"
        return [
            { tag: "older list form", key: "oopStandardOverridesJson",
              stored: JSON.stringify([{ "key": " 6-max / No rake / RFI / HJ ", "value": "QQ+" },
                                      { "key": "6-max / No rake / RFI / CO", "value": "  " }]),
              tree: "Standard", names: ["6-max", "No rake", "RFI", "HJ"], want: "QQ+",
              map: { "6-max / No rake / RFI / HJ": "QQ+" } },
            { tag: "former 6-max top folder", key: "oopExploitOverridesJson",
              stored: JSON.stringify({ ["6-max / " + tight]: "KK+" }),
              tree: "Exploit", names: tight.split(" / "), want: "KK+" },
            { tag: "plain key wins", key: "oopExploitOverridesJson",
              stored: JSON.stringify({ ["6-max / " + tight]: "KK+", [tight]: "JJ+" }),
              tree: "Exploit", names: tight.split(" / "), want: "JJ+" },
            { tag: "later of two keys wins", key: "oopStandardOverridesJson",
              stored: JSON.stringify([{ "key": "6-max / No rake / RFI / HJ", "value": "QQ+" },
                                      { "key": "6-max / No rake / RFI / HJ", "value": "TT+" }]),
              tree: "Standard", names: ["6-max", "No rake", "RFI", "HJ"], want: "TT+" },
            { tag: "not json", key: "oopStandardOverridesJson", stored: "{oops",
              tree: "Standard", names: ["6-max", "No rake", "RFI", "HJ"], want: null, map: {} },
        ]
    }

    function test_storedOverrideForms(data) {
        store.setValue(data.key, data.stored)
        store.sync()
        const lib = makeLibrary().library
        const node = nodeAt(lib["oop" + data.tree + "Ranges"], data.names)
        if (data.want === null)
            verify(node.value.length > 0)
        else
            compare(node.value, data.want)
        if (data.map !== undefined)
            compare(lib["oop" + data.tree + "Overrides"], data.map)
        compare(String(store.value(data.key)), data.stored) // read, not rewritten
    }

    function test_clearingOverridesRebuildsAndKeepsTheRest() {
        store.setValue("oopStandardOverridesJson", JSON.stringify({ "6-max / No rake / RFI / UTG": "AA" }))
        store.setValue("oopExploitOverridesJson", JSON.stringify({ "Other / Bomb pot": "KK" }))
        store.setValue("ipStandardOverridesJson", JSON.stringify({ "6-max / No rake / RFI / UTG": "QQ" }))
        store.sync()
        const lib = makeLibrary().library
        lib.oopRangeText = "AA"
        lib.ipRangeText = "QQ"
        selectRange(lib, "oop", 0, ["6-max", "No rake", "RFI", "UTG"])
        const ipNode = selectRange(lib, "ip", 0, ["6-max", "No rake", "RFI", "UTG"])
        lib.oopOpenFolderIds = { [lib.oopStandardRanges[0].id]: true }
        compare(lib.clearStandardOverrides("all"), false)
        verify(lib.clearStandardOverrides("oop"))
        compare([lib.oopStandardOverrides, String(store.value("oopStandardOverridesJson"))], [{}, ""])
        compare([lib.oopSelectedId, lib.oopOpenFolderIds], ["", {}])
        verify(nodeAt(lib.oopStandardRanges, ["6-max", "No rake", "RFI", "UTG"]).value !== "AA")
        compare(nodeAt(lib.oopExploitRanges, ["Other", "Bomb pot"]).value, "KK")
        compare(nodeAt(lib.ipStandardRanges, ["6-max", "No rake", "RFI", "UTG"]).value, "QQ")
        // the range texts stay; the IP selection points at an id that no longer exists
        compare([lib.oopRangeText, lib.ipRangeText], ["AA", "QQ"])
        compare(lib.ipSelectedId, ipNode.id)
        compare(lib._findNodeById(lib.ipStandardRanges, ipNode.id), null)
    }

    function test_clearDialogAsksForThePlayer() {
        const holder = makeLibrary()
        holder.tools.openClearExploitOverrides("oop")
        compare(holder.tools.clearExploitOverridesDialog.text,
                "Clear all locally overridden population ranges for OOP?")
        holder.tools.clearExploitOverridesDialog.close()
        holder.tools.openClearStandardOverrides("ip")
        compare(holder.tools.clearStandardOverridesDialog.text,
                "Clear all locally overridden standard ranges for IP?")
        holder.tools.clearStandardOverridesDialog.close()
    }

    // ---- Export ----

    function exportedText(tools, dialog, url) {
        const before = appController.callCount("saveTextFile")
        tools[dialog].selectedFile = url
        tools[dialog].accepted()
        compare(appController.callCount("saveTextFile"), before + 1)
        const call = appController.callLog.filter(c => c.name === "saveTextFile").pop()
        compare(String(call.args[0]), url)
        return call.args[1]
    }

    function test_populationExportEqualsTheResource() {
        const holder = makeLibrary()
        const text = exportedText(holder.tools, "exportExploitDialog", "file:///tmp/x/pop.json")
        const stamp = /"generatedAt": "[^"]*"/
        verify(/"generatedAt": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z"/.test(text), text.substring(0, 120))
        compare(text.replace(stamp, ""), resource(exploitPath).replace(stamp, ""))
    }

    function test_standardExportRoundTrip() {
        const holder = makeLibrary()
        const lib = holder.library
        lib.oopRangeText = "AA, KK "
        selectRange(lib, "oop", 0, ["6-max", "No rake", "RFI", "UTG"])
        verify(lib.overrideSelectedStandardRange("oop"))
        const text = exportedText(holder.tools, "exportStandardDialog", "file:///tmp/x/std.json")
        verify(text.indexOf("\r") < 0 && !text.endsWith("\n"))
        const exported = JSON.parse(text)
        compare(Object.keys(exported), ["oop", "ip"])
        const original = JSON.parse(resource(standardPath))
        original.oop.standard[0].value = "AA, KK"
        compare(exported.oop.standard[0].name, "No rake / RFI UTG")
        compare(exported, { "oop": original.oop, "ip": original.ip })
        // reading the export back gives the same trees
        compare(shape(lib._buildStandardTree(exported.oop.standard)), shape(lib.oopStandardRanges))
        compare(shape(lib._buildStandardTree(exported.ip.standard)), shape(lib.ipStandardRanges))
    }

    function test_standardExportLeavesOutRangesOfAGameFolder() {
        const lib = makeLibrary().library
        const tree = lib._buildStandardTree([{ "name": "Heads up / 50nl rake / RFI SB", "value": "A" },
                                             { "name": "No rake / Limp UTG", "value": "B" },
                                             { "name": "No rake / vs RFI UTG: Call SB", "value": "C" }])
        tree[0].children.push({ "id": "x", "type": "range", "name": "Loose", "value": "D" })
        compare(lib._flattenStandardForExport(tree),
                [{ "name": "No rake / vs RFI UTG: Call SB", "value": "C" },
                 { "name": "No rake / Limp UTG", "value": "B" },
                 { "name": "Heads up / 50nl rake / RFI SB", "value": "A" }])
        compare(lib._flattenStandardForExport([]), [])
    }

    function test_failedExportIsShownWithItsReason() {
        const holder = makeLibrary()
        appController.cannedSaveTextFileResult = { "ok": false,
                                                   "error": "Failed to open file: Permission denied" }
        ignoreWarning(/^\[ranges\] Export failed: file:\/\/\/root\/pop\.json Failed to open file/)
        holder.tools.exportExploitDialog.selectedFile = "file:///root/pop.json"
        holder.tools.exportExploitDialog.accepted()
        const problem = holder.tools.exportProblemDialog
        verify(problem.visible)
        compare(problem.title, "Export Failed")
        verify(problem.text.indexOf("Failed to open file: Permission denied") >= 0, problem.text)
        problem.close()
    }
}
