.pragma library
.import "StoredLists.js" as StoredLists

// Range library trees: lists of nodes, a range {id, type "range", name, value} or a folder
// {id, type "folder", name, children}. Every function here is pure: trees are read and new
// lists are returned, never changed in place.

// "n_", the time in milliseconds in base 36, "_", six base-36 digits of a random number.
function newNodeId() {
    return "n_" + Date.now().toString(36) + "_" + Math.random().toString(36).substring(2, 8)
}

function normalizeName(name) {
    return name === undefined || name === null ? "" : String(name).trim()
}

function isList(value) {
    return Array.isArray(value) || (value !== undefined && value !== null
                                    && typeof value === "object" && typeof value.length === "number")
}

// The members of a node that this version reads; any other member (written by a later version,
// or by hand) is kept as it is, after them.
var _NODE_MEMBERS = { "id": true, "type": true, "name": true, "value": true, "children": true }

// `out` with the members of `node` that are not read here appended.
function _withOtherMembers(out, node) {
    for (var key in node) {
        if (!_NODE_MEMBERS.hasOwnProperty(key) && node[key] !== undefined)
            out[key] = node[key]
    }
    return out
}

// Any value as a valid tree, order kept: nodes without a usable name are dropped with their
// content, a missing id gets a new one, a node is a folder when its type says so or when it has
// a children list; a folder's value and a range's children are dropped, members this version
// does not read are kept. Cleaning a clean tree keeps it equal.
function sanitize(arr) {
    var out = []
    if (!isList(arr))
        return out
    for (var i = 0; i < arr.length; ++i) {
        var node = arr[i]
        if (node === undefined || node === null || typeof node !== "object")
            continue
        var name = normalizeName(node.name)
        if (name.length === 0)
            continue
        var id = node.id !== undefined && node.id !== null && String(node.id).trim().length > 0
                ? String(node.id) : newNodeId()
        if (node.type === "folder" || isList(node.children)) {
            out.push(_withOtherMembers({ "id": id, "type": "folder", "name": name,
                                         "children": sanitize(node.children) }, node))
        } else {
            out.push(_withOtherMembers({ "id": id, "type": "range", "name": name,
                                         "value": node.value === undefined || node.value === null
                                                  ? "" : String(node.value) }, node))
        }
    }
    return out
}

// The first node, depth first in list order, whose id equals `id`; null when there is none.
function findNodeById(nodes, id) {
    if (!isList(nodes) || id === undefined || id === null || String(id).length === 0)
        return null
    for (var i = 0; i < nodes.length; ++i) {
        var node = nodes[i]
        if (!node)
            continue
        if (String(node.id) === String(id))
            return node
        if (node.type === "folder") {
            var inner = findNodeById(node.children, id)
            if (inner)
                return inner
        }
    }
    return null
}

// The id of the folder that directly holds the node `targetId`; `parentFolderId` for a node at
// this level, "" when the node is not in the tree.
function findParentFolderId(nodes, targetId, parentFolderId) {
    if (!isList(nodes))
        return ""
    for (var i = 0; i < nodes.length; ++i) {
        var node = nodes[i]
        if (!node)
            continue
        if (String(node.id) === String(targetId))
            return parentFolderId
        if (node.type === "folder") {
            var found = findParentFolderId(node.children, targetId, String(node.id))
            if (found !== "")
                return found
        }
    }
    return ""
}

// All nodes inside a folder at every depth, folders included; 0 for a range or nothing.
function countDescendants(node) {
    if (!node || node.type !== "folder" || !isList(node.children))
        return 0
    var n = 0
    for (var i = 0; i < node.children.length; ++i)
        n += 1 + countDescendants(node.children[i])
    return n
}

// A name that no node of the one list `existingRanges` carries: the trimmed name, else the
// first free "name (2)", "name (3)", ...; "" for an empty name. Compared exactly, with case.
function uniqueRangeName(existingRanges, desiredName) {
    var base = normalizeName(desiredName)
    if (base.length === 0)
        return ""
    var used = {}
    if (isList(existingRanges)) {
        for (var i = 0; i < existingRanges.length; ++i) {
            if (existingRanges[i])
                used[String(existingRanges[i].name)] = true
        }
    }
    if (!used.hasOwnProperty(base))
        return base
    for (var k = 2; ; ++k) {
        var candidate = base + " (" + k + ")"
        if (!used.hasOwnProperty(candidate))
            return candidate
    }
}

// The list that holds the children of folder `folderId` in `tree` (the top level for ""),
// or null when there is no such folder. The list is the tree's own: callers pass a copy.
function childListOf(tree, folderId) {
    if (folderId === "")
        return tree
    var folder = findNodeById(tree, folderId)
    return folder && folder.type === "folder" ? folder.children : null
}

// A copy of `tree` without the first node (depth first) whose id is `id`, with its content.
function removeNode(tree, id) {
    var done = false
    var walk = function (nodes) {
        var out = []
        for (var i = 0; i < nodes.length; ++i) {
            var node = nodes[i]
            if (!done && String(node.id) === String(id)) {
                done = true
                continue
            }
            if (node.type === "folder") {
                var copy = _withOtherMembers({ "id": node.id, "type": "folder",
                                               "name": node.name,
                                               "children": walk(node.children) }, node)
                out.push(copy)
            } else {
                out.push(node)
            }
        }
        return out
    }
    return walk(sanitize(tree))
}

// The rows of a tree as a library list shows them: a list whose level holds an open folder
// shows only the first open one (and its rows below it), otherwise every item in order.
// `openIds` maps folder id to true; `displayName` turns a stored name into the shown one.
function flatten(tree, openIds, displayName) {
    var rows = []
    var isOpen = function (node) {
        return node.type === "folder" && openIds && openIds[node.id] === true
    }
    var walk = function (nodes, depth, parent) {
        var shown = nodes
        for (var i = 0; i < nodes.length; ++i) {
            if (isOpen(nodes[i])) {
                shown = [nodes[i]]
                break
            }
        }
        for (var k = 0; k < shown.length; ++k) {
            var node = shown[k]
            var row = { "id": node.id, "kind": node.type, "name": node.name,
                        "displayName": displayName(node.name), "depth": depth,
                        "parentFolderId": parent }
            if (node.type === "range")
                row.value = node.value
            rows.push(row)
            if (isOpen(node))
                walk(node.children, depth + 1, node.id)
        }
    }
    walk(sanitize(tree), 0, "")
    return rows
}

// Compact JSON of a clean tree, keys in the order id, type, name, value or children, then the
// members this version does not read.
function toJson(tree) {
    return JSON.stringify(sanitize(tree))
}

// A stored node that can be used: an object with a name, and every other field it has of its
// kind (id and value as text, type as a string, a folder's children as a list).
function _usableNode(node) {
    if (!StoredLists.isRecord(node) || !StoredLists.isName(node.name))
        return false
    if (!StoredLists.isAbsent(node.id) && !StoredLists.isTextLike(node.id))
        return false
    if (!StoredLists.isAbsent(node.type) && typeof node.type !== "string")
        return false
    if (node.type === "folder" || Array.isArray(node.children))
        return StoredLists.isAbsent(node.children) || Array.isArray(node.children)
    return StoredLists.isAbsent(node.value) || StoredLists.isTextLike(node.value)
}

// The usable nodes of a stored list, at every depth: an unusable node is left out with its
// content, and `state.complete` becomes false. Nodes that are null are passed over.
function _usableNodes(nodes, state) {
    var out = []
    for (var i = 0; i < nodes.length; ++i) {
        var node = nodes[i]
        if (StoredLists.isAbsent(node))
            continue
        if (!_usableNode(node)) {
            state.complete = false
            continue
        }
        if (node.type === "folder" || Array.isArray(node.children)) {
            out.push(_withOtherMembers({ "id": node.id, "type": "folder", "name": node.name,
                                         "children": _usableNodes(node.children || [], state) },
                                       node))
        } else {
            out.push(node)
        }
    }
    return out
}

// The tree of a stored value: { tree, complete }. `tree` is the cleaned tree of every usable
// node; `complete` is false when the value held anything else (text that is not a JSON list, or
// a node that is not a range or folder), which must then be kept.
function read(stored) {
    var parsed = StoredLists.parse(stored)
    if (!parsed.ok)
        return { "tree": [], "complete": false }
    if (StoredLists.isAbsent(parsed.value))
        return { "tree": [], "complete": true }
    if (!Array.isArray(parsed.value))
        return { "tree": [], "complete": false }
    var state = { "complete": parsed.whole }
    return { "tree": sanitize(_usableNodes(parsed.value, state)), "complete": state.complete }
}
