.pragma library
.import "StoredLists.js" as StoredLists

// Settings profiles of the project page: named copies of the game and sizing settings, kept in
// the settings store as compact JSON. No QML here: the page holds the list and the dialogs.
//
// A profile is { id, name, createdAt, data }; `data` is a snapshot map under the snake_case keys
// below, written in this order.

// Key, page property, kind. The sizing keys are those of the solve request; the target stays in
// percent of the starting pot.
var SNAPSHOT_KEYS = [
    ["starting_pot", "startingPot", "int"],
    ["effective_stack", "effectiveStack", "int"],
    ["rake_percent", "rakePercent", "real"],
    ["rake_cap", "rakeCap", "int"],
    ["target_exploitability_pct", "targetExploitability", "real"],
    ["max_iterations", "maxIterations", "int"],
    ["starting_street", "startingStreet", "text"],
    ["oop_flop_bet_sizes", "oopFlopBetSizesText", "size"],
    ["oop_turn_bet_sizes", "oopTurnBetSizesText", "size"],
    ["oop_river_bet_sizes", "oopRiverBetSizesText", "size"],
    ["oop_flop_raise_sizes", "oopFlopRaiseSizesText", "size"],
    ["oop_turn_raise_sizes", "oopTurnRaiseSizesText", "size"],
    ["oop_river_raise_sizes", "oopRiverRaiseSizesText", "size"],
    ["oop_flop_add_all_in", "oopFlopAddAllIn", "flag"],
    ["oop_turn_add_all_in", "oopTurnAddAllIn", "flag"],
    ["oop_river_add_all_in", "oopRiverAddAllIn", "flag"],
    ["oop_flop_dont_donk", "oopFlopDontDonk", "flag"],
    ["oop_turn_dont_donk", "oopTurnDontDonk", "flag"],
    ["oop_river_dont_donk", "oopRiverDontDonk", "flag"],
    ["ip_flop_bet_sizes", "ipFlopBetSizesText", "size"],
    ["ip_turn_bet_sizes", "ipTurnBetSizesText", "size"],
    ["ip_river_bet_sizes", "ipRiverBetSizesText", "size"],
    ["ip_flop_raise_sizes", "ipFlopRaiseSizesText", "size"],
    ["ip_turn_raise_sizes", "ipTurnRaiseSizesText", "size"],
    ["ip_river_raise_sizes", "ipRiverRaiseSizesText", "size"],
    ["ip_flop_add_all_in", "ipFlopAddAllIn", "flag"],
    ["ip_turn_add_all_in", "ipTurnAddAllIn", "flag"],
    ["ip_river_add_all_in", "ipRiverAddAllIn", "flag"],
    ["oop_add_all_in_jam_threshold_enabled", "oopAddAllInIfJamLtEnabled", "jamFlag"],
    ["oop_add_all_in_jam_threshold_pct", "oopAddAllInIfJamLtPct", "jamPct"],
    ["ip_add_all_in_jam_threshold_enabled", "ipAddAllInIfJamLtEnabled", "jamFlag"],
    ["ip_add_all_in_jam_threshold_pct", "ipAddAllInIfJamLtPct", "jamPct"]
]

// The ranges a profile's numbers are kept within when applied: the game settings fields' own,
// at least one iteration, and no negative threshold. A stored pot of 0 or 0 iterations must not
// reach a solve.
var LIMITS = {
    "startingPot": [1, 100000],
    "effectiveStack": [1, 100000],
    "rakePercent": [0, 100],
    "rakeCap": [0, 1000000],
    "targetExploitability": [0, 100],
    "maxIterations": [1, 1000000],
    "oopAddAllInIfJamLtPct": [0, Infinity],
    "ipAddAllInIfJamLtPct": [0, Infinity]
}

// Older profiles: the target in chips, and one all-in threshold for both players.
var LEGACY_TARGET_CHIPS = "target_exploitability"
var LEGACY_JAM_ENABLED = "add_all_in_jam_threshold_enabled"
var LEGACY_JAM_PCT = "add_all_in_jam_threshold_pct"

function _has(map, key) {
    return map !== null && typeof map === "object" && Object.prototype.hasOwnProperty.call(map, key)
            && map[key] !== undefined
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _emptyLike(value) {
    return value === undefined || value === null || value === false || value === 0 || value === ""
}

// The members of a profile that this version reads; any other member (written by a later
// version, or by hand) is kept as it is, after them.
var _PROFILE_MEMBERS = { "id": true, "name": true, "createdAt": true, "data": true }

// The stored list cleaned: only elements with a name, each with id, name, createdAt and data
// followed by the members this version does not read; an element without a usable id gets one
// from `makeId`.
function sanitize(arr, makeId) {
    if (!Array.isArray(arr))
        return []
    var out = []
    for (var i = 0; i < arr.length; ++i) {
        var element = arr[i]
        if (_emptyLike(element))
            continue
        var name = _text(element.name).trim()
        if (name === "")
            continue
        var id = _has(element, "id") ? _text(element.id) : ""
        var profile = {
            "id": id.trim() !== "" ? id : makeId(),
            "name": name,
            "createdAt": _has(element, "createdAt") ? _text(element.createdAt) : "",
            "data": _emptyLike(element.data) ? {} : element.data
        }
        for (var key in element) {
            if (!_PROFILE_MEMBERS.hasOwnProperty(key) && element[key] !== undefined)
                profile[key] = element[key]
        }
        out.push(profile)
    }
    return out
}

// A stored element that is a profile: an object with a name, and every other field it has of its
// kind (an id and a time as text, the settings as a map).
function _usable(element) {
    return StoredLists.isRecord(element) && StoredLists.isName(element.name)
            && (StoredLists.isAbsent(element.id) || StoredLists.isTextLike(element.id))
            && (StoredLists.isAbsent(element.createdAt)
                || StoredLists.isTextLike(element.createdAt))
            && (_emptyLike(element.data) || StoredLists.isRecord(element.data))
}

// The profiles of a stored value: { profiles, complete }. `profiles` are the cleaned profiles of
// every usable element; `complete` is false when the value held anything else (text that is not a
// JSON list, or an element that is not a profile), which must then be kept. Elements that hold
// nothing (null, false, 0, empty text) are passed over.
function read(stored, makeId) {
    var parsed = StoredLists.parse(stored)
    if (!parsed.ok)
        return { "profiles": [], "complete": false }
    if (StoredLists.isAbsent(parsed.value))
        return { "profiles": [], "complete": true }
    if (!Array.isArray(parsed.value))
        return { "profiles": [], "complete": false }
    var usable = []
    var complete = parsed.whole
    for (var i = 0; i < parsed.value.length; ++i) {
        var element = parsed.value[i]
        if (_emptyLike(element))
            continue
        if (_usable(element))
            usable.push(element)
        else
            complete = false
    }
    return { "profiles": sanitize(usable, makeId), "complete": complete }
}

// The current settings of `page` as a snapshot map.
function snapshotOf(page) {
    var data = {}
    for (var i = 0; i < SNAPSHOT_KEYS.length; ++i)
        data[SNAPSHOT_KEYS[i][0]] = page[SNAPSHOT_KEYS[i][1]]
    return data
}

function _number(value) {
    var n = Number(value)
    return isFinite(n) ? n : NaN
}

function _truth(value) {
    if (typeof value === "string")
        return value.trim().toLowerCase() === "true"
    return !!value
}

function _limited(property, n, kind) {
    var limits = LIMITS[property]
    var value = kind === "int" ? Math.trunc(n) : n
    return limits ? Math.min(limits[1], Math.max(limits[0], value)) : value
}

// The page property values a snapshot map sets, as { property: value } in the order they are to
// be assigned. Numbers that are not finite leave their property alone; numbers are kept within
// LIMITS. Sizes and switches absent from the map are cleared; game settings and threshold
// percentages absent from it keep their values. `currentPot` is the page's pot, used by an older
// profile's target in chips when the map has no pot of its own.
function valuesOf(data, currentPot) {
    var out = []
    if (data === null || data === undefined || typeof data !== "object")
        return out
    var set = function (property, value) { out.push([property, value]) }
    var pot = currentPot
    for (var i = 0; i < SNAPSHOT_KEYS.length; ++i) {
        var key = SNAPSHOT_KEYS[i][0]
        var property = SNAPSHOT_KEYS[i][1]
        var kind = SNAPSHOT_KEYS[i][2]
        var present = _has(data, key)
        if (kind === "int" || kind === "real" || kind === "jamPct") {
            var legacyJam = kind === "jamPct" && _has(data, LEGACY_JAM_PCT)
            if (legacyJam || present) {
                var n = _number(legacyJam ? data[LEGACY_JAM_PCT] : data[key])
                if (!isNaN(n)) {
                    set(property, _limited(property, n, kind))
                    // An older target in chips is read against the stored pot as it stands.
                    if (property === "startingPot")
                        pot = Math.trunc(n)
                }
            } else if (property === "targetExploitability" && _has(data, LEGACY_TARGET_CHIPS)) {
                var chips = _number(data[LEGACY_TARGET_CHIPS])
                if (!isNaN(chips)) {
                    var pct = isFinite(pot) && pot > 0 ? chips * 100 / pot : chips
                    set(property, _limited(property, pct, "real"))
                }
            }
        } else if (kind === "text") {
            if (present)
                set(property, _text(data[key]))
        } else if (kind === "size") {
            set(property, _emptyLike(data[key]) ? "" : _text(data[key]))
        } else if (kind === "flag") {
            set(property, present && _truth(data[key]))
        } else if (kind === "jamFlag") {
            set(property, _has(data, LEGACY_JAM_ENABLED) ? _truth(data[LEGACY_JAM_ENABLED])
                                                         : present && _truth(data[key]))
        }
    }
    return out
}

// The current time as ISO 8601 in UTC with milliseconds ("2026-01-31T12:00:00.000Z").
function timestamp() {
    return new Date().toISOString()
}
