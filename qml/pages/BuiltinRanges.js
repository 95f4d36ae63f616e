.pragma library
.import "RangeTree.js" as Tree
.import "PopulationTemplate.js" as Template
.import "StoredLists.js" as StoredLists

// The built-in range libraries: the Standard tree built from the flat list of
// "standard_ranges.json", the Population template, the developer overrides keyed by a range's
// path of names, and the two export files. Every function is pure: trees are read and new
// lists are returned.

var RAKES = ["No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"]
var SCENARIOS = ["RFI", "vs RFI", "vs 3bet", "vs 4bet"]
var PATH_SEPARATOR = " / "

function _folder(name, children) {
    return { "id": Tree.newNodeId(), "type": "folder", "name": name, "children": children || [] }
}

function _range(name, value) {
    return { "id": Tree.newNodeId(), "type": "range", "name": name,
             "value": value === undefined || value === null ? "" : String(value) }
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The entries of a Standard list that have a name: {name (trimmed), value (text)}.
function sanitizePresetList(arr) {
    var out = []
    if (!Tree.isList(arr))
        return out
    for (var i = 0; i < arr.length; ++i) {
        var e = arr[i]
        if (!e || typeof e !== "object")
            continue
        var name = Tree.normalizeName(e.name)
        if (name.length > 0)
            out.push({ "name": name, "value": _text(e.value) })
    }
    return out
}

// The rake folder of a flat name and the preset after it; names without a known rake in
// front go, whole, to "No rake".
function routeRake(name) {
    var n = _text(name).trim()
    var at = n.indexOf(PATH_SEPARATOR)
    if (at >= 1) {
        var rake = n.substring(0, at).trim()
        if (RAKES.indexOf(rake) >= 0)
            return { "rake": rake, "preset": n.substring(at + PATH_SEPARATOR.length).trim() }
    }
    return { "rake": "No rake", "preset": n }
}

function _child(folder, name) {
    for (var i = 0; i < folder.children.length; ++i) {
        var c = folder.children[i]
        if (c.type === "folder" && c.name === name)
            return c
    }
    var made = _folder(name, [])
    folder.children.push(made)
    return made
}

// A preset split at its first ":" into the spot and the action (later colons kept).
function _spotAndAction(preset) {
    var at = preset.indexOf(":")
    if (at < 0)
        return null
    var spot = preset.substring(0, at).trim()
    var action = preset.substring(at + 1).trim()
    return spot.length > 0 && action.length > 0 ? { "spot": spot, "action": action } : null
}

// Where a 6-max preset is filed below its rake folder: {path, name}.
function _fileSixMaxPreset(p) {
    if (p.indexOf("RFI ") === 0)
        return { "path": ["RFI"], "name": p.substring(4).trim() }
    if (p.indexOf("vs RFI ") === 0) {
        var rest = p.substring(7).trim()
        var pieces = rest.split(":")
        var opener = pieces[0].trim()
        var action = pieces.length > 1 ? pieces.slice(1).join(":").trim() : rest
        if (opener.length > 0 && action.length > 0)
            return { "path": ["vs RFI", "vs " + opener + " RFI"], "name": action }
        return { "path": ["vs RFI"], "name": rest }
    }
    var split
    if (p.indexOf("3bet vs") >= 0 && p.indexOf("4bet") >= 0) {
        split = _spotAndAction(p)
        return split ? { "path": ["vs 4bet", split.spot], "name": split.action }
                     : { "path": ["vs 4bet"], "name": p }
    }
    if (p.indexOf("3bet") >= 0 && p.indexOf(":") >= 0) {
        split = _spotAndAction(p)
        return split ? { "path": ["vs 3bet", split.spot], "name": split.action }
                     : { "path": ["vs 3bet"], "name": p }
    }
    return { "path": [], "name": p }
}

function _rakeFolders(withScenarios) {
    return RAKES.map(function (rake) {
        return _folder(rake, withScenarios ? SCENARIOS.map(function (s) { return _folder(s, []) })
                                           : [])
    })
}

function buildStandard6MaxTree(flatRanges) {
    var game = _folder("6-max", _rakeFolders(true))
    var list = sanitizePresetList(flatRanges)
    for (var i = 0; i < list.length; ++i) {
        var routed = routeRake(list[i].name)
        var filed = _fileSixMaxPreset(routed.preset)
        var folder = game.children[RAKES.indexOf(routed.rake)]
        for (var k = 0; k < filed.path.length; ++k)
            folder = _child(folder, filed.path[k])
        folder.children.push(_range(filed.name, list[i].value))
    }
    return [game]
}

function buildStandardHeadsUpTree(flatRanges) {
    var game = _folder("Heads up", _rakeFolders(false))
    var list = sanitizePresetList(flatRanges)
    for (var i = 0; i < list.length; ++i) {
        var routed = routeRake(list[i].name)
        game.children[RAKES.indexOf(routed.rake)].children.push(_range(routed.preset,
                                                                       list[i].value))
    }
    return [game]
}

// Splits the flat list by game ("Heads up" or "6-max" anywhere in the name, the first one
// found deciding; neither means 6-max) and files each game's entries.
function buildStandardTree(flatRanges) {
    var list = sanitizePresetList(flatRanges)
    var sixMax = [], headsUp = []
    for (var i = 0; i < list.length; ++i) {
        var parts = list[i].name.split(PATH_SEPARATOR).map(function (s) { return s.trim() })
                .filter(function (s) { return s.length > 0 })
        var at = -1
        for (var k = 0; k < parts.length; ++k) {
            if (parts[k] === "Heads up" || parts[k] === "6-max") {
                at = k
                break
            }
        }
        if (at < 0) {
            sixMax.push(list[i])
            continue
        }
        var game = parts[at]
        parts.splice(at, 1)
        var entry = { "name": parts.join(PATH_SEPARATOR), "value": list[i].value }
        if (game === "Heads up")
            headsUp.push(entry)
        else
            sixMax.push(entry)
    }
    return buildStandard6MaxTree(sixMax).concat(buildStandardHeadsUpTree(headsUp))
}

// ---- Weights ----

// The range text without weight suffixes: tokens split at commas and blanks, a final ":" and
// plain decimal number removed from each, joined with ", ".
function stripWeightsText(text) {
    var t = _text(text)
    if (t.trim().length === 0)
        return ""
    var out = []
    var tokens = t.split(/[\s,]+/)
    for (var i = 0; i < tokens.length; ++i) {
        var tok = tokens[i].trim().replace(/:(\d+(\.\d+)?|\.\d+)$/, "")
        if (tok.length > 0)
            out.push(tok)
    }
    return out.join(", ")
}

function cloneTreeStripWeights(nodes) {
    var out = []
    var clean = Tree.sanitize(nodes)
    for (var i = 0; i < clean.length; ++i) {
        var n = clean[i]
        out.push(n.type === "folder" ? _folder(n.name, cloneTreeStripWeights(n.children))
                                     : _range(n.name, stripWeightsText(n.value)))
    }
    return out
}

// ---- Population template ----

function _topFolder(tree, name) {
    for (var i = 0; i < tree.length; ++i) {
        if (tree[i].type === "folder" && tree[i].name === name)
            return tree[i]
    }
    return null
}

// The Population template of one player ("oop", anything else the in-position form); its
// "Weaker regs" hold weightless copies of the Standard tree's 6-max "No rake" scenarios.
function buildExploitTree(player, standardTree) {
    var oop = player === "oop"

    function columns(cols, value) {
        return cols.map(function (col) {
            return _folder(col[0], col[1].map(function (name) {
                return _range(name, value(col[0] === "BU" ? "UTG/HJ/CO" : col[0], name))
            }))
        })
    }

    var passiveCols = oop
            ? [["UTG/HJ/CO", ["Limp", "Limp-call", "Limp-3b", "RFI", "Call 3b", "4b"]],
               ["SB", ["Limp", "Limp-3b", "RFI", "3b", "4b", "Call 3b", "Call 4b"]],
               ["BB", ["Check back", "Call raise", "3b", "Call 4b"]]]
            : [["UTG/HJ/CO", ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b",
                              "Call 4b"]],
               ["BU", ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"]],
               ["BB", ["Call raise", "3b", "Call 4b"]]]
    var passive = ["Passive tight (VPIP 18–25)", "Passive neutral (VPIP 25–35)",
                   "Passive loose (VPIP 35–45)", "Extreme loose (VPIP 45–65)"].map(function (t) {
        var kids = columns(passiveCols, function (col, name) {
            return Template.passiveRange(t, col, name)
        })
        kids.push(_range("3b cold call", Template.passiveRange(t, "", "3b cold call")))
        return _folder(t, kids)
    })

    var five = ["RFI", "3b", "Call 3b", "4b", "Call 4b"]
    var lagCols = oop
            ? [["UTG/HJ/CO", ["RFI", "Call 3b", "4b"]],
               ["SB", ["RFI", "3b", "4b", "Call 3b", "Call 4b"]],
               ["BB", ["Call raise", "3b", "Call 4b"]]]
            : [["UTG/HJ/CO", five], ["BU", five], ["BB", ["Call", "3b"]]]
    var lag = ["Standard LAG (VPIP 28–40)", "Maniac (VPIP 45–70)"].map(function (t) {
        return _folder(t, columns(lagCols, function (col, name) {
            return Template.looseAggressiveRange(t, col, name)
        }))
    })

    var regSource = []
    var sixMax = _topFolder(Tree.sanitize(standardTree), "6-max")
    if (sixMax) {
        var noRake = _topFolder(sixMax.children, "No rake")
        regSource = noRake ? noRake.children : sixMax.children
    }

    var nitCols = oop
            ? [["UTG/HJ/CO", ["RFI", "Call 3b", "4b"]],
               ["SB", ["RFI", "3b", "4b", "Call 3b", "Call 4b"]],
               ["BB", ["Check back", "Call raise", "3b", "Call 4b"]]]
            : [["UTG/HJ/CO", five], ["BU", five], ["BB", ["Call raise", "3b", "Call 4b"]]]

    return [
        _folder("Passive (VPIP 18–65)", passive),
        _folder("Loose aggressive (VPIP 28–70)", lag),
        _folder("Weaker regs", [_folder("Tighter reg", cloneTreeStripWeights(regSource)),
                                _folder("Looser reg", cloneTreeStripWeights(regSource))]),
        _folder("Overfolder (10-22 VPIP)", [_folder("Nit", columns(nitCols, function () {
            return ""
        }))]),
        _folder("Other", [_range("Bomb pot", "100%")])
    ]
}

// The Population tree from the file's tree and the template: the template when the file has
// no top-level folder, otherwise the file's tree and then the template's top-level folders
// whose names the file lacks.
function choosePopulationTree(fileTree, template) {
    var file = Tree.sanitize(fileTree)
    var tmpl = Tree.sanitize(template)
    var names = {}
    var hasFolder = false
    for (var i = 0; i < file.length; ++i) {
        if (file[i].type === "folder") {
            hasFolder = true
            names[file[i].name] = true
        }
    }
    if (!hasFolder)
        return tmpl
    var out = file.slice()
    for (var k = 0; k < tmpl.length; ++k) {
        if (tmpl[k].type === "folder" && names[tmpl[k].name] !== true)
            out.push(tmpl[k])
    }
    return out
}

// ---- Overrides ----

// A map of path key to range text: keys trimmed and not empty, values not blank, the later of
// two equal keys winning. Reads an object of members or the older list of {key, value}.
function sanitizeOverrideMap(obj) {
    var out = {}
    if (obj === undefined || obj === null || typeof obj !== "object")
        return out
    var put = function (key, value) {
        var k = _text(key).trim()
        if (k.length === 0 || value === undefined || value === null)
            return
        var v = String(value)
        if (v.trim().length > 0)
            out[k] = v
    }
    if (Tree.isList(obj)) {
        for (var i = 0; i < obj.length; ++i) {
            if (obj[i] && typeof obj[i] === "object")
                put(obj[i].key, obj[i].value)
        }
    } else {
        for (var key in obj)
            put(key, obj[key])
    }
    return out
}

// One stored override: true when it can be used, false when it holds something that must be
// kept, null when it holds nothing (no range text).
function _usableOverride(key, value) {
    if (StoredLists.isAbsent(value) || (typeof value === "string" && value.trim().length === 0))
        return null
    return StoredLists.isName(key) && StoredLists.isTextLike(value)
}

// The overrides of a stored value: { map, complete }. `map` holds every usable override, read
// from an object of key and range text or from the older list of { key, value }; `complete` is
// false when the value held anything else (text that is not JSON, a value of another kind, an
// entry without a key or with a value that is no text), which must then be kept. Entries without
// a range text hold nothing and are passed over.
function readOverrides(stored) {
    var parsed = StoredLists.parse(stored)
    if (!parsed.ok)
        return { "map": {}, "complete": false }
    var value = parsed.value
    if (StoredLists.isAbsent(value))
        return { "map": {}, "complete": true }
    var entries = []
    var complete = parsed.whole
    if (Array.isArray(value)) {
        for (var i = 0; i < value.length; ++i) {
            if (StoredLists.isAbsent(value[i]))
                continue
            if (StoredLists.isRecord(value[i]))
                entries.push([value[i].key, value[i].value])
            else
                complete = false
        }
    } else if (StoredLists.isRecord(value)) {
        for (var key in value)
            entries.push([key, value[key]])
    } else {
        return { "map": {}, "complete": false }
    }
    var usable = []
    for (var k = 0; k < entries.length; ++k) {
        var ok = _usableOverride(entries[k][0], entries[k][1])
        if (ok === true)
            usable.push({ "key": entries[k][0], "value": entries[k][1] })
        else if (ok === false)
            complete = false
    }
    return { "map": sanitizeOverrideMap(usable), "complete": complete }
}

function _override(overrides, key) {
    var v = overrides ? overrides[key] : undefined
    return typeof v === "string" && v.length > 0 ? v : ""
}

// A copy of the tree in which each range whose path key (folder names and its own name joined
// by " / ") has an override takes it; keys written when the Population trees still had a
// "6-max" or "Heads up" folder at the top apply as well, after the plain key.
function applyOverridesToTree(nodes, overrides, pathParts) {
    var out = []
    if (!Tree.isList(nodes))
        return out
    var path = pathParts || []
    for (var i = 0; i < nodes.length; ++i) {
        var n = nodes[i]
        if (!n)
            continue
        if (n.type === "folder") {
            out.push({ "id": n.id, "type": "folder", "name": n.name,
                       "children": applyOverridesToTree(n.children, overrides,
                                                        path.concat([n.name])) })
            continue
        }
        var key = path.concat([n.name]).join(PATH_SEPARATOR)
        var value = _override(overrides, key) || _override(overrides, "6-max / " + key)
                || _override(overrides, "Heads up / " + key) || _text(n.value)
        out.push({ "id": n.id, "type": "range", "name": n.name, "value": value })
    }
    return out
}

// The path key of the range `targetId`; "" for a folder, an unknown or an empty id.
function findPathKeyById(nodes, targetId, pathParts) {
    if (!Tree.isList(nodes) || targetId === undefined || targetId === null
            || String(targetId).length === 0)
        return ""
    var path = pathParts || []
    for (var i = 0; i < nodes.length; ++i) {
        var n = nodes[i]
        if (!n)
            continue
        if (String(n.id) === String(targetId))
            return n.type === "folder" ? "" : path.concat([n.name]).join(PATH_SEPARATOR)
        if (n.type === "folder") {
            var inner = findPathKeyById(n.children, targetId, path.concat([n.name]))
            if (inner !== "")
                return inner
        }
    }
    return ""
}

// A copy of the tree in which the range `targetId` has `newValue`; ids are kept.
function updateRangeValueById(nodes, targetId, newValue) {
    return Tree.sanitize(nodes).map(function walk(n) {
        if (n.type === "folder")
            return { "id": n.id, "type": "folder", "name": n.name,
                     "children": n.children.map(walk) }
        return { "id": n.id, "type": "range", "name": n.name,
                 "value": String(n.id) === String(targetId) ? _text(newValue) : n.value }
    })
}

// ---- Export ----

// The export form of a tree: folders {type, name, children}, ranges {name, value}, no ids.
function stripIdsForExport(nodes) {
    return Tree.sanitize(nodes).map(function walk(n) {
        if (n.type === "folder")
            return { "type": "folder", "name": n.name, "children": n.children.map(walk) }
        return { "name": n.name, "value": n.value }
    })
}

// The flat Standard list of a Standard tree, named as "standard_ranges.json" names them; the
// inverse of buildStandardTree. Ranges placed directly in a game folder are not exported.
function flattenStandardForExport(nodes) {
    var tree = Tree.sanitize(nodes)
    var out = []
    var games = [["6-max", ""], ["Heads up", "Heads up / "]]
    for (var g = 0; g < games.length; ++g) {
        var game = _topFolder(tree, games[g][0])
        if (!game)
            continue
        for (var r = 0; r < game.children.length; ++r) {
            if (game.children[r].type === "folder")
                _flattenRake(game.children[r], [game.children[r].name], games[g][1], out)
        }
    }
    return out
}

function _flattenRake(folder, path, prefix, out) {
    for (var i = 0; i < folder.children.length; ++i) {
        var n = folder.children[i]
        if (n.type === "folder") {
            _flattenRake(n, path.concat([n.name]), prefix, out)
            continue
        }
        var rake = path[0].trim()
        var leaf = n.name.trim()
        if (rake.length === 0 || leaf.length === 0)
            continue
        out.push({ "name": prefix + rake + PATH_SEPARATOR + _presetName(path, leaf),
                   "value": _text(n.value) })
    }
}

function _presetName(path, leaf) {
    if (path.length === 1)
        return leaf
    var scenario = path[1]
    var next = path.length > 2 ? path[2].trim() : ""
    if (scenario === "RFI")
        return "RFI " + leaf
    if (scenario === "vs RFI") {
        var opener = next.indexOf("vs ") === 0 && next.length >= 7
                && next.substring(next.length - 4) === " RFI"
                ? next.substring(3, next.length - 4).trim() : ""
        return opener.length > 0 ? "vs RFI " + opener + ": " + leaf : "vs RFI " + leaf
    }
    if (scenario === "vs 3bet" || scenario === "vs 4bet")
        return next.length > 0 ? next + ": " + leaf : leaf
    return path.slice(1).join(PATH_SEPARATOR) + PATH_SEPARATOR + leaf
}

// The export files: JSON indented by two blanks, LF line breaks, no final line break,
// characters outside ASCII written as they are.
function standardExportText(oopTree, ipTree) {
    return JSON.stringify({ "oop": { "standard": flattenStandardForExport(oopTree) },
                            "ip": { "standard": flattenStandardForExport(ipTree) } }, null, 2)
}

function populationExportText(oopTree, ipTree, now) {
    return JSON.stringify({
        "format": "tarvena_ranges_export",
        "version": 1,
        "generatedAt": (now || new Date()).toISOString(),
        "oop": { "standard": [], "exploit": stripIdsForExport(oopTree) },
        "ip": { "standard": [], "exploit": stripIdsForExport(ipTree) }
    }, null, 2)
}
