import QtQuick
import Qt.labs.settings
import "RangeTree.js" as Tree

// The project page's range library for both players: per player the shown category (0 Standard,
// 1 Population, 2 Custom), the selected item, the open folders, the click weight and the three
// trees. The Custom trees are the user's own and are stored in the settings category "ranges" on
// every assignment. The library never changes a player's range text, which is project data:
// deleting an item changes only the tree and the selection. Player keys are "oop" and "ip"; any
// other text means "ip".
Item {
    id: root

    // Bumped by the page after every change of language, so that display names follow.
    property int i18nRevision: 0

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

    readonly property alias rangeSettings: rangeSettings

    onOopRangeCategoryChanged: {
        root.oopSelectedId = ""
        root.oopOpenFolderIds = ({})
    }
    onIpRangeCategoryChanged: {
        root.ipSelectedId = ""
        root.ipOpenFolderIds = ({})
    }
    // Every assignment of a Custom tree is stored, from the load at start-up on (the initial
    // empty lists are not).
    property bool _storing: false
    onOopCustomRangesChanged: {
        if (root._storing)
            root.persistCustomRanges("oop")
    }
    onIpCustomRangesChanged: {
        if (root._storing)
            root.persistCustomRanges("ip")
    }

    Component.onCompleted: {
        root._storing = true
        root.loadCustomRanges()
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
        rangeSettings.setValue(player + "CustomRangesJson", Tree.toJson(root[player + "CustomRanges"]))
        rangeSettings.sync()
    }

    // The stored tree of a player, or null when there is none that holds a node.
    function _loadPersistedCustomRanges(player) {
        const text = String(rangeSettings.value(root._key(player) + "CustomRangesJson", "") || "")
        if (text.trim().length === 0)
            return null
        let parsed
        try {
            parsed = JSON.parse(text)
        } catch (e) {
            return null
        }
        const tree = Tree.sanitize(parsed)
        return tree.length > 0 ? tree : null
    }

    function loadCustomRanges() {
        const oop = root._loadPersistedCustomRanges("oop")
        if (oop)
            root.oopCustomRanges = oop
        const ip = root._loadPersistedCustomRanges("ip")
        if (ip)
            root.ipCustomRanges = ip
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
