.pragma library

// Lists that the settings store keeps as JSON text: the settings profiles, the Custom range trees
// and the range overrides. A stored text is read for every entry that can be used; what cannot be
// read (a text cut short, a value of another kind or none, single entries of the wrong shape) is
// never written over. It stays in its key until the user changes that list, and is then copied
// under a dated key of its own (`keepAside`) before the new list is written. A value the store
// reads as something other than text is copied by the controller instead, with the text of its
// line, before anything is written to the store (`beforeWrite`). Nothing is written at start-up.

// What `storedValue` answers for a key that is there but holds no value the store can read
// ("@Invalid()", or a "@Variant(...)" it cannot decode): not text, so `parse` finds it unreadable.
var UNREADABLE_VALUE = { "unreadable": true }

var _ABSENT = "\u0000absent\u0000"

// The value of `key` in the settings element `settings`: undefined when the key is not there,
// UNREADABLE_VALUE when it is there without a value that can be read.
function storedValue(settings, key) {
    var value = settings.value(key, _ABSENT)
    if (value === _ABSENT)
        return undefined
    if (value === undefined || value === null)
        return UNREADABLE_VALUE
    return value
}

// To be called before the interface writes to the settings store (`controller` the application
// controller, or null).
function beforeWrite(controller) {
    if (controller && typeof controller.beforeSettingsWrite === "function")
        controller.beforeSettingsWrite()
}

// A stored value read as JSON: { ok, value, whole }. A blank text is read as holding nothing (ok,
// value undefined). A list or object whose text is not JSON as a whole (cut short, or damaged
// inside) gives the entries that read on their own (`whole` false). A value that is not text (an
// INI value with unquoted commas comes back as a list of texts) or any other text that is not
// JSON is not ok.
function parse(stored) {
    if (stored === undefined || stored === null)
        return { "ok": true, "value": undefined, "whole": true }
    if (typeof stored !== "string")
        return { "ok": false, "value": undefined, "whole": false }
    if (stored.trim().length === 0)
        return { "ok": true, "value": undefined, "whole": true }
    try {
        return { "ok": true, "value": JSON.parse(stored), "whole": true }
    } catch (e) {
        var salvaged = _salvage(stored.trim())
        return { "ok": salvaged !== null, "value": salvaged, "whole": false }
    }
}

// The entries of a JSON list ("[...]") or object ("{...}") text that did not parse, each read on
// its own: the text is split at the commas between top-level entries (outside strings and
// brackets) up to the closing bracket or the end of a text cut short; an entry that does not
// read is left out. Null for any other text.
function _salvage(text) {
    var open = text.charAt(0)
    if (open !== "[" && open !== "{")
        return null
    var entries = []
    var start = 1
    var depth = 0
    var inString = false
    var escaped = false
    var take = function (end) {
        var piece = text.substring(start, end).trim()
        if (piece.length === 0)
            return
        try {
            entries.push(open === "[" ? JSON.parse(piece) : JSON.parse("{" + piece + "}"))
        } catch (e) {
            // left out: the stored text keeps it
        }
    }
    var i = 1
    for (; i < text.length; ++i) {
        var c = text.charAt(i)
        if (inString) {
            if (escaped)
                escaped = false
            else if (c === "\\")
                escaped = true
            else if (c === "\"")
                inString = false
        } else if (c === "\"") {
            inString = true
        } else if (c === "[" || c === "{") {
            ++depth
        } else if (c === "]" || c === "}") {
            if (depth === 0)
                break
            --depth
        } else if (c === "," && depth === 0) {
            take(i)
            start = i + 1
        }
    }
    take(i)
    if (open === "[")
        return entries
    var object = {}
    for (var k = 0; k < entries.length; ++k) {
        for (var key in entries[k])
            object[key] = entries[k][key]
    }
    return object
}

// A JSON object (not a list).
function isRecord(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

// A value that reads as text: a string or a finite number.
function isTextLike(value) {
    return typeof value === "string" || (typeof value === "number" && isFinite(value))
}

function isAbsent(value) {
    return value === undefined || value === null
}

// Text that is not blank, from a string or a finite number.
function isName(value) {
    return isTextLike(value) && String(value).trim().length > 0
}

function _two(n) {
    return (n < 10 ? "0" : "") + n
}

// The local date and time as "yyyy-MM-dd_HH-mm-ss", which a settings key holds as it is.
function stamp(date) {
    return date.getFullYear() + "-" + _two(date.getMonth() + 1) + "-" + _two(date.getDate())
            + "_" + _two(date.getHours()) + "-" + _two(date.getMinutes()) + "-"
            + _two(date.getSeconds())
}

// Copies the text of `key` in the settings element `settings` to the key `key` + "_keptAside_"
// + the local date and time (with "_2", "_3", ... when that key is taken) and syncs the store.
// Answers the key written, or "" when `key` holds no text: a value of another kind has been
// copied with its line's text by `beforeWrite` (the store's own reading of it has lost that).
function keepAside(settings, key, date) {
    var value = settings.value(key)
    if (typeof value !== "string")
        return ""
    var base = key + "_keptAside_" + stamp(date)
    var name = base
    for (var k = 2; !isAbsent(settings.value(name)); ++k)
        name = base + "_" + k
    settings.setValue(name, value)
    settings.sync()
    return name
}
