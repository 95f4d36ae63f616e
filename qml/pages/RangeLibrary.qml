import QtQuick
import Qt.labs.settings
import "RangeTree.js" as Tree
import "BuiltinRanges.js" as Builtin
import "StoredLists.js" as StoredLists

// The project page's range library for both players: per player the shown category (0 Standard,
// 1 Population, 2 Custom), the selected item, the open folders, the click weight and the three
// trees. The Custom trees are the user's own and are stored in the settings category "ranges" on
// every assignment. The Standard and Population trees are built from the bundled resources
// (through the controller's resource reader) with the developer overrides, which are stored in
// the same category, applied on top. The library never changes a player's range text, which is
// project data: deleting an item or clearing overrides changes only the trees and the selection.
// Player keys are "oop" and "ip"; any other text means "ip".
Item {
    id: root

    // Bumped by the page after every change of language, so that display names follow.
    property int i18nRevision: 0
    // The application controller: readTextResource for the bundled libraries.
    property var controller: typeof appController !== "undefined" ? appController : null
    // Developer mode allows overriding built-in ranges.
    property bool developerMode: false
    // The players' range texts, read by the override tools.
    property string oopRangeText: ""
    property string ipRangeText: ""

    property int oopRangeCategory: 2
    property string oopSelectedId: ""
    property var oopOpenFolderIds: ({})
    property real oopClickWeightPct: 100.0
    property var oopStandardRanges: []
    property var oopExploitRanges: []
    property var oopCustomRanges: []

    property int ipRangeCategory: 2
    property string ipSelectedId: ""
    property var ipOpenFolderIds: ({})
    property real ipClickWeightPct: 100.0
    property var ipStandardRanges: []
    property var ipExploitRanges: []
    property var ipCustomRanges: []

    // The last error of loading the built-in trees.
    property string _presetLoadError: ""

    // Developer overrides of the built-in trees: path key ("6-max / No rake / RFI / UTG") to
    // range text, in the order they were first set.
    property var oopStandardOverrides: ({})
    property var ipStandardOverrides: ({})
    property var oopExploitOverrides: ({})
    property var ipExploitOverrides: ({})
    // The player whose overrides the open clear-overrides confirmation is about.
    property string _clearStandardPlayer: ""
    property string _clearExploitPlayer: ""

    readonly property var _standardResourcePaths: [":/Tarvena/qml/data/standard_ranges.json",
        ":/qt/qml/Tarvena/qml/data/standard_ranges.json"]
    readonly property var _exploitResourcePaths: [":/Tarvena/qml/data/exploit_ranges.json",
        ":/qt/qml/Tarvena/qml/data/exploit_ranges.json"]

    readonly property alias rangeSettings: rangeSettings

    onOopRangeCategoryChanged: {
        root.oopSelectedId = ""
        root.oopOpenFolderIds = ({})
    }
    onIpRangeCategoryChanged: {
        root.ipSelectedId = ""
        root.ipOpenFolderIds = ({})
    }
    // Every assignment of a Custom tree is stored, after the load at start-up (which stores
    // nothing).
    property bool _storing: false
    onOopCustomRangesChanged: {
        if (root._storing)
            root.persistCustomRanges("oop")
    }
    onIpCustomRangesChanged: {
        if (root._storing)
            root.persistCustomRanges("ip")
    }

    // The settings keys whose stored text held something that could not be read: key to true.
    // Such a text stays as it is until its list is next written, and is kept aside then.
    property var _unreadKeys: ({})
    // What the store held at start-up that could not be read: "customRanges" and "overrides".
    property var unreadAtStart: []

    // Start-up: the overrides, then the built-in trees with them applied, then the Custom trees.
    Component.onCompleted: {
        root.oopStandardOverrides = root._loadPersistedStandardOverrides("oop")
        root.ipStandardOverrides = root._loadPersistedStandardOverrides("ip")
        root.oopExploitOverrides = root._loadPersistedExploitOverrides("oop")
        root.ipExploitOverrides = root._loadPersistedExploitOverrides("ip")
        root._loadBundledPresetRanges()
        root.loadCustomRanges()
        root._storing = true
        const kinds = []
        if (root._unreadKeys["oopCustomRangesJson"] || root._unreadKeys["ipCustomRangesJson"])
            kinds.push("customRanges")
        for (const key in root._unreadKeys) {
            if (key.endsWith("OverridesJson")) {
                kinds.push("overrides")
                break
            }
        }
        root.unreadAtStart = kinds
    }

    // The reading of the stored list under `key` by `reader` (RangeTree.read or
    // BuiltinRanges.readOverrides); a reading that is not complete marks the key.
    function _readStored(key, reader) {
        const read = reader(StoredLists.storedValue(rangeSettings, key))
        if (!read.complete) {
            const unread = Object.assign({}, root._unreadKeys)
            unread[key] = true
            root._unreadKeys = unread
        }
        return read
    }

    // Writes `text` under `key` at once, after keeping aside a stored text that could not be
    // read.
    function _writeStored(key, text) {
        StoredLists.beforeWrite(root.controller)
        if (root._unreadKeys[key] === true) {
            StoredLists.keepAside(rangeSettings, key, new Date())
            const unread = Object.assign({}, root._unreadKeys)
            delete unread[key]
            root._unreadKeys = unread
        }
        rangeSettings.setValue(key, text)
        rangeSettings.sync()
    }

    Settings {
        id: rangeSettings
        category: "ranges"
    }

    function _key(player) {
        return player === "oop" ? "oop" : "ip"
    }

    function categoryOf(player) {
        return root[root._key(player) + "RangeCategory"]
    }

    function rangesFor(player, category) {
        const p = root._key(player)
        const cat = Number(category)
        if (cat === 0)
            return root[p + "StandardRanges"]
        if (cat === 1)
            return root[p + "ExploitRanges"]
        return root[p + "CustomRanges"]
    }

    function listModelFor(player) {
        return root._flattenTreeFor(player, root.categoryOf(player))
    }

    function _flattenTreeFor(player, cat) {
        root.i18nRevision // re-evaluated on a change of language
        const p = root._key(player)
        return Tree.flatten(root.rangesFor(p, cat), root[p + "OpenFolderIds"],
                            name => root.rangeDisplayName(cat, name))
    }

    function categoryLabel(cat) {
        if (Number(cat) === 0)
            return qsTr("Standard Ranges")
        if (Number(cat) === 1)
            return qsTr("Population Ranges")
        return qsTr("Custom Ranges")
    }

    // ---- Tree queries (pure; see RangeTree.js) ----
    function _findNodeById(nodes, id) {
        return Tree.findNodeById(nodes, id)
    }

    function _findParentFolderId(nodes, targetId, parentFolderId) {
        return Tree.findParentFolderId(nodes, targetId, parentFolderId)
    }

    function _countDescendants(node) {
        return Tree.countDescendants(node)
    }

    function _newNodeId() {
        return Tree.newNodeId()
    }

    function _sanitizeCustomTree(arr) {
        return Tree.sanitize(arr)
    }

    function _normalizeName(name) {
        return Tree.normalizeName(name)
    }

    function _uniqueRangeName(existingRanges, desiredName) {
        return Tree.uniqueRangeName(existingRanges, desiredName)
    }

    // Opens a folder of the player's shown category, closing the open folders beside it, or
    // closes it; the open marks inside a closed folder are kept for its next opening.
    function _toggleOpenFolder(player, folderId) {
        if (!folderId)
            return
        const p = root._key(player)
        const open = Object.assign({}, root[p + "OpenFolderIds"])
        if (open[folderId] === true) {
            delete open[folderId]
        } else {
            const tree = Tree.sanitize(root.rangesFor(p, root.categoryOf(p)))
            const siblings = Tree.childListOf(tree, Tree.findParentFolderId(tree, folderId, ""))
                    || tree
            for (const node of siblings) {
                if (node.type === "folder")
                    delete open[node.id]
            }
            open[folderId] = true
        }
        root[p + "OpenFolderIds"] = open
    }

    // ---- Persistence of the Custom trees ----
    function persistCustomRanges(player) {
        if (player !== "oop" && player !== "ip")
            return
        root._writeStored(player + "CustomRangesJson", Tree.toJson(root[player + "CustomRanges"]))
    }

    // The usable part of the stored tree of a player, or null when it holds no node.
    function _loadPersistedCustomRanges(player) {
        const tree = root._readStored(root._key(player) + "CustomRangesJson", Tree.read).tree
        return tree.length > 0 ? tree : null
    }

    // The stored trees become the Custom trees; nothing is written (an older layout is stored in
    // the current one when the user next changes that tree). A tree that could not be read in
    // full stays as it is in the store until then.
    function loadCustomRanges() {
        for (const p of ["oop", "ip"]) {
            const tree = root._loadPersistedCustomRanges(p)
            if (tree)
                root[p + "CustomRanges"] = tree
        }
    }

    // ---- Changes of a Custom tree ----

    // Where a new node of `player` goes: the selected folder, else the folder that holds the
    // selected item, else the top ("" is the top). Only the Custom tree is searched.
    function _targetFolderId(tree, player) {
        const selected = root[root._key(player) + "SelectedId"]
        if (!selected)
            return ""
        const node = Tree.findNodeById(tree, selected)
        if (node && node.type === "folder")
            return String(node.id)
        return Tree.findParentFolderId(tree, selected, "")
    }

    // Appends `node` (its name made unique in the list it joins) to the player's Custom tree,
    // into the target folder when `useTarget`, and assigns the tree. Gives the folder id used.
    function _appendCustomNode(player, node, useTarget) {
        const p = root._key(player)
        const tree = Tree.sanitize(root[p + "CustomRanges"])
        const folderId = useTarget ? root._targetFolderId(tree, p) : ""
        const list = Tree.childListOf(tree, folderId)
        node.name = Tree.uniqueRangeName(list, node.name)
        list.push(node)
        root[p + "CustomRanges"] = tree
        return folderId
    }

    function _markOpen(player, folderId) {
        if (!folderId)
            return
        const p = root._key(player)
        const open = Object.assign({}, root[p + "OpenFolderIds"])
        open[folderId] = true
        root[p + "OpenFolderIds"] = open
    }

    // Saves `value` under `name` into the player's Custom tree (beside or into the selection
    // while Custom is shown), shows Custom and selects the new range.
    function saveRange(player, name, value) {
        const p = root._key(player)
        const node = { "id": Tree.newNodeId(), "type": "range", "name": name, "value": value }
        const folderId = root._appendCustomNode(p, node, root.categoryOf(p) === 2)
        root._markOpen(p, folderId)
        root[p + "RangeCategory"] = 2
        root[p + "SelectedId"] = node.id
        return node
    }

    // Adds an empty folder beside or into the selection, shows Custom, selects and opens it.
    function addFolder(player, name) {
        const p = root._key(player)
        const node = { "id": Tree.newNodeId(), "type": "folder", "name": name, "children": [] }
        root._appendCustomNode(p, node, true)
        root[p + "RangeCategory"] = 2
        root[p + "SelectedId"] = node.id
        root._markOpen(p, node.id)
        return node
    }

    // Adds an imported range to both players' Custom trees: the focus player's beside or into
    // its selection (while Custom is shown) and selected, the other player's at the top.
    function importRange(focusPlayer, name, value) {
        const focus = root._key(focusPlayer)
        const other = focus === "oop" ? "ip" : "oop"
        const node = { "id": Tree.newNodeId(), "type": "range", "name": name, "value": value }
        const folderId = root._appendCustomNode(focus, node, root.categoryOf(focus) === 2)
        root._markOpen(focus, folderId)
        root[focus + "RangeCategory"] = 2
        root[focus + "SelectedId"] = node.id
        root._appendCustomNode(other, { "id": Tree.newNodeId(), "type": "range", "name": name,
                                        "value": value }, false)
        root[other + "RangeCategory"] = 2
        return node
    }

    // Deletes the selected Custom item with its content and selects the row that takes its
    // place. The player's range text is project data: it is left as it is, also when the list
    // becomes empty; selecting a range row does not load it either.
    function deleteSelectedItem(player) {
        if (player !== "oop" && player !== "ip")
            return
        const selected = root[player + "SelectedId"]
        if (root.categoryOf(player) !== 2 || !selected)
            return
        const before = root.listModelFor(player)
        const index = before.findIndex(row => row.id === selected)
        const tree = Tree.removeNode(root[player + "CustomRanges"], selected)
        const open = {}
        for (const id in root[player + "OpenFolderIds"]) {
            const node = Tree.findNodeById(tree, id)
            if (node && node.type === "folder")
                open[id] = true
        }
        root[player + "OpenFolderIds"] = open
        root[player + "CustomRanges"] = tree
        const rows = root.listModelFor(player)
        root[player + "SelectedId"] = rows.length === 0 ? ""
                                                        : rows[Math.min(Math.max(index, 0),
                                                                        rows.length - 1)].id
    }

    // ---- Built-in trees ----

    // The first non-blank resource text of `paths`: {path, text}, or null.
    function _readFirstResource(paths) {
        const reader = root.controller && typeof root.controller.readTextResource === "function"
        for (const path of paths) {
            const text = reader ? String(root.controller.readTextResource(path) || "") : ""
            if (text.trim().length > 0)
                return { "path": path, "text": text }
        }
        return null
    }

    // Builds both players' Standard and Population trees from the bundled resources, with the
    // overrides applied. A missing Standard resource leaves empty Standard trees and an error;
    // a missing Population resource gives the template. Any other failure stops the load with
    // its error; trees not yet assigned keep what they held.
    function _loadBundledPresetRanges() {
        root._presetLoadError = ""
        try {
            const standard = root._readFirstResource(root._standardResourcePaths)
            if (standard) {
                const standardDoc = JSON.parse(standard.text)
                console.debug("[ranges] Loaded STANDARD presets via AppController from",
                              standard.path, "bytes=", standard.text.length)
                for (const p of ["oop", "ip"]) {
                    const list = standardDoc && standardDoc[p] ? standardDoc[p].standard
                                                               : undefined
                    root[p + "StandardRanges"] = Builtin.applyOverridesToTree(
                                Tree.sanitize(root._buildStandardTree(list)),
                                root[p + "StandardOverrides"], [])
                }
            } else {
                root._presetLoadError = qsTr("Failed to load bundled standard presets (resource file missing/empty).")
                console.warn("[ranges] " + root._presetLoadError)
                root.oopStandardRanges = []
                root.ipStandardRanges = []
            }
            const population = root._readFirstResource(root._exploitResourcePaths)
            let doc = { "oop": { "exploit": [] }, "ip": { "exploit": [] } }
            if (population) {
                doc = JSON.parse(population.text)
                console.debug("[ranges] Loaded POPULATION presets via AppController from",
                              population.path, "bytes=", population.text.length)
            }
            for (const p of ["oop", "ip"]) {
                const fileTree = doc && doc[p] ? doc[p].exploit : undefined
                const template = root._buildExploitTree(p, root[p + "StandardRanges"])
                root[p + "ExploitRanges"] = Builtin.applyOverridesToTree(
                            Tree.sanitize(Builtin.choosePopulationTree(fileTree, template)),
                            root[p + "ExploitOverrides"], [])
            }
        } catch (e) {
            root._presetLoadError = qsTr("Failed to load bundled presets: %1").arg(String(e))
            console.warn("[ranges] " + root._presetLoadError)
        }
    }

    function _sanitizePresetList(arr) {
        return Builtin.sanitizePresetList(arr)
    }

    function _buildStandardTree(flatRanges) {
        return Builtin.buildStandardTree(flatRanges)
    }

    function _buildStandard6MaxTree(flatRanges) {
        return Builtin.buildStandard6MaxTree(flatRanges)
    }

    function _buildStandardHeadsUpTree(flatRanges) {
        return Builtin.buildStandardHeadsUpTree(flatRanges)
    }

    function _buildExploitTree(player, standardTree) {
        return Builtin.buildExploitTree(player, standardTree)
    }

    function _stripWeightsText(text) {
        return Builtin.stripWeightsText(text)
    }

    function _cloneTreeStripWeights(nodes) {
        return Builtin.cloneTreeStripWeights(nodes)
    }

    // ---- Developer overrides ----
    // `kind` is "Standard" (category 0) or "Exploit" (category 1, Population).

    function _canOverride(player, kind) {
        const p = root._key(player)
        if (!root.developerMode || root.categoryOf(p) !== (kind === "Standard" ? 0 : 1))
            return false
        const selected = root[p + "SelectedId"]
        if (!selected)
            return false
        const node = Tree.findNodeById(Tree.sanitize(root[p + kind + "Ranges"]), selected)
        return node !== null && node.type === "range" && root[p + "RangeText"].trim().length > 0
    }

    // Stores the player's range text, trimmed, as the override of its selected built-in range
    // and shows it in the tree at once (ids, selection and open folders unchanged).
    function _overrideSelected(player, kind) {
        if (!root._canOverride(player, kind))
            return false
        const p = root._key(player)
        const tree = Tree.sanitize(root[p + kind + "Ranges"])
        const selected = root[p + "SelectedId"]
        const key = Builtin.findPathKeyById(tree, selected, [])
        const value = root[p + "RangeText"].trim()
        if (key === "" || value === "")
            return false
        const map = Object.assign({}, root[p + kind + "Overrides"])
        map[key] = value
        root[p + kind + "Overrides"] = map
        root._persistOverrides(p, kind)
        root[p + kind + "Ranges"] = Builtin.updateRangeValueById(tree, selected, value)
        return true
    }

    // Removes all of the player's overrides of one category and rebuilds the built-in trees of
    // both players. The player's range text is project data and stays as it is.
    function _clearOverrides(player, kind) {
        if (player !== "oop" && player !== "ip")
            return false
        root[player + kind + "Overrides"] = ({})
        root._writeStored(player + kind + "OverridesJson", "")
        root[player + "SelectedId"] = ""
        root[player + "OpenFolderIds"] = ({})
        root._loadBundledPresetRanges()
        return true
    }

    function _persistOverrides(player, kind) {
        const p = root._key(player)
        root._writeStored(p + kind + "OverridesJson",
                          JSON.stringify(Builtin.sanitizeOverrideMap(root[p + kind + "Overrides"])))
    }

    function canOverrideStandard(player) {
        return root._canOverride(player, "Standard")
    }

    function canOverrideExploit(player) {
        return root._canOverride(player, "Exploit")
    }

    function overrideSelectedStandardRange(player) {
        return root._overrideSelected(player, "Standard")
    }

    function overrideSelectedExploitRange(player) {
        return root._overrideSelected(player, "Exploit")
    }

    function clearStandardOverrides(player) {
        return root._clearOverrides(player, "Standard")
    }

    function clearExploitOverrides(player) {
        return root._clearOverrides(player, "Exploit")
    }

    function persistStandardOverrides(player) {
        root._persistOverrides(player, "Standard")
    }

    function persistExploitOverrides(player) {
        root._persistOverrides(player, "Exploit")
    }

    function _loadPersistedStandardOverrides(player) {
        return root._readStored(root._key(player) + "StandardOverridesJson",
                                Builtin.readOverrides).map
    }

    function _loadPersistedExploitOverrides(player) {
        return root._readStored(root._key(player) + "ExploitOverridesJson",
                                Builtin.readOverrides).map
    }

    function _sanitizeOverrideMap(obj) {
        return Builtin.sanitizeOverrideMap(obj)
    }

    function _applyOverridesToTree(nodes, overrides, pathParts) {
        return Builtin.applyOverridesToTree(nodes, overrides, pathParts)
    }

    function _findPathKeyById(nodes, targetId, pathParts) {
        return Builtin.findPathKeyById(nodes, targetId, pathParts)
    }

    function _updateRangeValueById(nodes, targetId, newValue) {
        return Builtin.updateRangeValueById(nodes, targetId, newValue)
    }

    function _stripIdsForExport(nodes) {
        return Builtin.stripIdsForExport(nodes)
    }

    function _flattenStandardForExport(nodes) {
        return Builtin.flattenStandardForExport(nodes)
    }

    // The texts of the two export files, from the trees as they are now (overrides included).
    function standardExportText() {
        return Builtin.standardExportText(root.oopStandardRanges, root.ipStandardRanges)
    }

    function populationExportText() {
        return Builtin.populationExportText(root.oopExploitRanges, root.ipExploitRanges,
                                            new Date())
    }

    // ---- Names of built-in items in the current language ----
    function rangeDisplayName(category, rawName) {
        root.i18nRevision // re-evaluated on a change of language
        const name = rawName === undefined || rawName === null ? "" : String(rawName)
        const cat = Number(category)
        if (cat === 0)
            return root._trStandardLabel(name)
        if (cat === 1)
            return root._trPopulationLabel(name)
        return name
    }

    function _trRakeFolderName(s) {
        switch (s) {
        case "No rake": return qsTr("No rake")
        case "50nl rake": return qsTr("50nl rake")
        case "100nl rake": return qsTr("100nl rake")
        case "200nl rake": return qsTr("200nl rake")
        case "500nl rake": return qsTr("500nl rake")
        }
        return s
    }

    function _trStdToken(tok) {
        switch (tok) {
        case "Call": return qsTr("Call")
        case "Fold": return qsTr("Fold")
        case "RFI": return qsTr("RFI")
        case "3bet": return qsTr("3bet")
        case "4bet": return qsTr("4bet")
        }
        return tok
    }

    function _trStandardLabel(s) {
        switch (s) {
        case "6-max": return qsTr("6-max")
        case "Heads up": return qsTr("Heads up")
        case "RFI": return qsTr("RFI")
        case "vs RFI": return qsTr("vs RFI")
        case "vs 3bet": return qsTr("vs 3bet")
        case "vs 4bet": return qsTr("vs 4bet")
        }
        const rake = root._trRakeFolderName(s)
        if (rake !== s)
            return rake
        if (s.startsWith("vs ") && s.endsWith(" RFI") && s.length >= 7) {
            const middle = s.substring(3, s.length - 4).trim()
            if (middle.length > 0)
                return qsTr("vs %1 RFI").arg(middle)
        }
        let m
        if (s.indexOf(" vs ") >= 0 && s.indexOf(" 3bet") >= 0
                && (m = /^(.+?)\s+vs\s+(.+?)\s+3bet$/.exec(s)))
            return qsTr("%1 vs %2 3bet").arg(m[1]).arg(m[2])
        if (s.indexOf(" 3bet vs ") >= 0 && s.indexOf(" 4bet") >= 0
                && (m = /^(.+?)\s+3bet\s+vs\s+(.+?)\s+4bet$/.exec(s)))
            return qsTr("%1 3bet vs %2 4bet").arg(m[1]).arg(m[2])
        const words = s.split(/\s+/).filter(w => w.length > 0)
        if (words.length === 2)
            return qsTr("%1 %2").arg(words[0]).arg(root._trStdToken(words[1]))
        return s
    }

    function _trPopulationLabel(s) {
        if (["UTG/HJ/CO", "UTG", "HJ", "CO", "BTN", "BU", "SB", "BB"].indexOf(s) >= 0)
            return s
        switch (s) {
        case "Limp": return qsTr("Limp")
        case "Limp-call": return qsTr("Limp-call")
        case "Limp-3b": return qsTr("Limp-3b")
        case "RFI": return qsTr("RFI")
        case "Call": return qsTr("Call")
        case "Call raise": return qsTr("Call raise")
        case "Check back": return qsTr("Check back")
        case "3b": return qsTr("3b")
        case "4b": return qsTr("4b")
        case "Call 3b": return qsTr("Call 3b")
        case "Call 4b": return qsTr("Call 4b")
        case "3b cold call": return qsTr("3b cold call")
        case "Bomb pot": return qsTr("Bomb pot")
        case "Weaker regs": return qsTr("Weaker regs")
        case "Tighter reg": return qsTr("Tighter reg")
        case "Looser reg": return qsTr("Looser reg")
        case "Other": return qsTr("Other")
        case "Nit":
        case "nit": return qsTr("Nit")
        case "Overfolder":
        case "overfolder": return qsTr("Overfolder")
        }
        const m = /^(.+?)\s*\(VPIP\s*([^\)]+)\)$/.exec(s)
                || /^(.+?)\s*\(\s*([^\)]+?)\s*VPIP\s*\)$/i.exec(s)
        if (m)
            return qsTr("%1 (VPIP %2)").arg(root._trPlayerType(m[1].trim())).arg(m[2].trim())
        return root._trStandardLabel(s)
    }

    function _trPlayerType(label) {
        switch (label) {
        case "Passive": return qsTr("Passive")
        case "Passive tight": return qsTr("Passive tight")
        case "Passive neutral": return qsTr("Passive neutral")
        case "Passive loose": return qsTr("Passive loose")
        case "Extreme loose": return qsTr("Extreme loose")
        case "Loose aggressive": return qsTr("Loose aggressive")
        case "Standard LAG": return qsTr("Standard LAG")
        case "Maniac": return qsTr("Maniac")
        case "Overfolder": return qsTr("Overfolder")
        }
        return label
    }
}
