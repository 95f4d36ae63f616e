.pragma library

// Helpers shared by the poker widgets (cards, board, picker, hand matrix, action bar, tree node):
// card text, lenient number reading and the fixed-decimal number format.

// Ranks from ace down to deuce (index 0 is the ace; "T" is the ten) and suits in display order.
var RANKS = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]
var SUITS = ["s", "h", "d", "c"]
var SUIT_SYMBOLS = { "s": "\u2660", "h": "\u2665", "d": "\u2666", "c": "\u2663" }

var RANK_CHARS = "AKQJT98765432"
var SUIT_CHARS = "shdc"

// The symbol of a suit letter in either case; "" for anything else.
function suitSymbol(suit) {
    var key = String(suit === undefined || suit === null ? "" : suit).toLowerCase()
    return SUIT_SYMBOLS.hasOwnProperty(key) ? SUIT_SYMBOLS[key] : ""
}

// Reads a board text leniently into places { rank, suit }: blanks are dropped, the rest is read
// in pairs, a pair that is not a card (such as the placeholder "__") becomes an empty place that
// keeps the order, a lone last character is ignored, and empty places are added up to five.
// A longer board keeps all of its places.
function parseBoard(text) {
    var compact = String(text === undefined || text === null ? "" : text).replace(/\s/g, "")
    var places = []
    for (var i = 0; i + 1 < compact.length; i += 2) {
        var r = compact.charAt(i).toUpperCase()
        var s = compact.charAt(i + 1).toLowerCase()
        if (RANK_CHARS.indexOf(r) >= 0 && SUIT_CHARS.indexOf(s) >= 0)
            places.push({ "rank": r, "suit": s })
        else
            places.push({ "rank": "", "suit": "" })
    }
    while (places.length < 5)
        places.push({ "rank": "", "suit": "" })
    return places
}

// True for anything with a numeric length (a JS array or a list handed over from C++).
function isList(value) {
    return value !== undefined && value !== null && typeof value.length === "number"
}

function count(value) {
    return isList(value) ? value.length : 0
}

// True when `map` is an object holding its own entry `key`.
function hasEntry(map, key) {
    return map !== undefined && map !== null && typeof map === "object"
            && Object.prototype.hasOwnProperty.call(map, key)
}

// A field read as a number: a missing field (undefined or null) is NaN, anything else Number().
function num(value) {
    if (value === undefined || value === null)
        return NaN
    return Number(value)
}

function clamp01(value) {
    var n = Number(value)
    if (!isFinite(n))
        return 0
    return Math.min(1, Math.max(0, n))
}

// `value` with `decimals` decimals, rounded to the nearest with exact halves away from zero
// (toFixed rounds the exact binary value that way). A value that rounds to zero reads "0.00",
// never "-0.00": a sign the digits do not bear would tell of a loss that is not there.
function fixed(value, decimals) {
    var text = Number(value).toFixed(decimals)
    return /^-0(\.0*)?$/.test(text) ? text.substring(1) : text
}

// `value` as a person writes it: rounded to at most `decimals` decimals as `fixed` rounds, with
// trailing zeros and a bare point dropped (5.3999999999999995 with 4 reads "5.4", 30 reads "30",
// 0.000004 with 4 reads "0"); "" for a value that is not a finite number.
function figure(value, decimals) {
    var n = Number(value)
    if (value === undefined || value === null || !isFinite(n))
        return ""
    var text = fixed(n, Math.max(0, Math.min(20, Math.floor(decimals))))
    return text.indexOf(".") < 0 ? text : text.replace(/0+$/, "").replace(/\.$/, "")
}

// As `fixed`, with "+" before a value that rounds above zero: for figures read as a gain or a
// loss (an EV). Zero has no sign.
function signedFixed(value, decimals) {
    var text = fixed(value, decimals)
    return Number(text) > 0 ? "+" + text : text
}

// The theme's font tokens are CSS-like lists ("JetBrains Mono, Consolas, monospace"), while a Qt
// 6.4 font takes one family: use the first installed name, else the last name of the list (a
// generic such as "monospace" that fontconfig resolves).
var _installedFamilies = null

function fontFamily(list) {
    var names = String(list === undefined || list === null ? "" : list).split(",")
    var cleaned = []
    for (var i = 0; i < names.length; ++i) {
        var name = names[i].trim().replace(/^["']|["']$/g, "")
        if (name.length > 0)
            cleaned.push(name)
    }
    if (cleaned.length === 0)
        return ""
    if (_installedFamilies === null) {
        _installedFamilies = {}
        var families = Qt.fontFamilies()
        for (var j = 0; j < families.length; ++j)
            _installedFamilies[families[j].toLowerCase()] = true
    }
    for (var k = 0; k < cleaned.length; ++k) {
        if (_installedFamilies.hasOwnProperty(cleaned[k].toLowerCase()))
            return cleaned[k]
    }
    return cleaned[cleaned.length - 1]
}
