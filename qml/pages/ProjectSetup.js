.pragma library
.import "../components/PokerWidgets.js" as PW

// Board text and number text of the project page, without any QML: the board tests and the slot
// list of the board editor, and the locale-free reading and writing of the numbers that the
// page's text fields edit.

var RANK_CHARS = "AKQJT98765432"
var SUIT_CHARS = "shdc"

function _compact(s) {
    return String(s === undefined || s === null ? "" : s).replace(/\s/g, "")
}

function _isCardPair(rankChar, suitChar) {
    return RANK_CHARS.indexOf(String(rankChar).toUpperCase()) >= 0
            && SUIT_CHARS.indexOf(String(suitChar).toLowerCase()) >= 0
}

// A flop, turn or river of valid cards (either case, blanks ignored); a placeholder "__", an
// invalid pair or a dangling character makes it false. Repeated cards are not looked for.
function validBoard(s) {
    var t = _compact(s)
    if (t.length < 6)
        return false
    for (var i = 0; i + 1 < t.length; i += 2) {
        if (!_isCardPair(t.charAt(i), t.charAt(i + 1)))
            return false
    }
    return t.length === 6 || t.length === 8 || t.length === 10
}

// The valid cards of a board text in board order, rank upper-case and suit lower-case;
// placeholders and invalid pairs are skipped wherever they stand.
function boardCards(s) {
    var t = _compact(s)
    var cards = []
    for (var i = 0; i + 1 < t.length; i += 2) {
        if (_isCardPair(t.charAt(i), t.charAt(i + 1)))
            cards.push(t.charAt(i).toUpperCase() + t.charAt(i + 1).toLowerCase())
    }
    return cards
}

// The street a board starts on, by its number of valid cards: five or more "river", four "turn",
// anything less "flop".
function inferStreet(s) {
    var n = boardCards(s).length
    return n >= 5 ? "river" : n === 4 ? "turn" : "flop"
}

// The slots of a board text: one entry per pair, "" for the placeholder "__", every other pair
// copied as it stands (its case and invalid pairs too); a dangling character is dropped; padded
// with "" to five entries (a longer board keeps all of its pairs).
function slotsOf(s) {
    var t = _compact(s)
    var slots = []
    for (var i = 0; i + 1 < t.length; i += 2) {
        var pair = t.substr(i, 2)
        slots.push(pair === "__" ? "" : pair)
    }
    while (slots.length < 5)
        slots.push("")
    return slots
}

// The board text of a slot list: slots 0 to 4 up to the last filled one, an empty slot before it
// written as "__"; slots past the fifth are dropped.
function boardFromSlots(slots) {
    var last = -1
    for (var i = Math.min(4, slots.length - 1); i >= 0; --i) {
        if (String(slots[i] || "") !== "") {
            last = i
            break
        }
    }
    var text = ""
    for (var k = 0; k <= last; ++k) {
        var slot = String(slots[k] || "")
        text += slot === "" ? "__" : slot
    }
    return text
}

// ---- Numbers ----
// The page's number fields read what a person types in any language: "," and "." both stand for
// the decimal point, and blanks around the number do not count. They show numbers with "." (the
// one form, read back the same in every language), so no locale-aware validator or parser is
// involved. A text that is not a number the field takes is refused whole, with its reason: no
// character is dropped from it (a German "0,3" must never become 3, nor "-100" 100).

// What a field makes of `text`, for a field of whole numbers or of at most `decimals` decimals
// taking numbers from `bottom` to `top` (a minus sign only when `bottom` is below 0):
//   { kind: "empty" }                      nothing but blanks
//   { kind: "number", value }              a number the field takes
//   { kind: "sign" }                       a minus sign where no number below 0 is taken
//   { kind: "character", character }       the first character that is no part of a number
//   { kind: "separators" }                 more than one decimal point
//   { kind: "whole" }                      a decimal point in a whole-number field
//   { kind: "decimals" }                   more decimals than the field takes
//   { kind: "range" }                      no digit, or a number outside [bottom, top]
function readTyped(text, wholeNumber, decimals, bottom, top) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    if (t === "")
        return { "kind": "empty" }
    var negative = false
    var digits = ""
    var separators = 0
    var fraction = 0
    for (var i = 0; i < t.length; ++i) {
        var c = t.charAt(i)
        if (c >= "0" && c <= "9") {
            digits += c
            // Trailing zeros are no decimals: 5.250 is 5.25.
            if (separators > 0)
                fraction = c === "0" ? fraction : digits.length - digits.indexOf(".") - 1
        } else if (c === "," || c === ".") {
            ++separators
            digits += "."
        } else if ((c === "-" || c === "\u2212") && i === 0 && bottom < 0) {
            negative = true
        } else if (c === "-" || c === "\u2212") {
            return { "kind": "sign" }
        } else {
            return { "kind": "character", "character": c }
        }
    }
    if (separators > 1)
        return { "kind": "separators" }
    if (!/[0-9]/.test(digits))
        return { "kind": "range" }
    if (separators > 0 && (wholeNumber || decimals <= 0))
        return { "kind": "whole" }
    if (fraction > decimals)
        return { "kind": "decimals" }
    var value = negative ? -Number(digits) : Number(digits)
    if (!isFinite(value) || value < bottom || value > top)
        return { "kind": "range" }
    return { "kind": "number", "value": value }
}

// The text a field shows for a number: whole numbers as digits; others, for a field of `decimals`
// decimals, rounded to them with trailing zeros dropped (0.30000000000000004 shows as 0.3), and
// without `decimals` in the shortest decimal form that reads back as the same number (5, 0.1,
// 12.5); never in exponent notation.
function formatNumber(value, wholeNumber, decimals) {
    var n = Number(value)
    if (!isFinite(n))
        return ""
    if (wholeNumber)
        return String(Math.round(n))
    if (decimals !== undefined && decimals > 0)
        return PW.figure(n, decimals)
    var text = String(n)
    if (text.indexOf("e") < 0)
        return text
    // Very small or very large numbers: fixed notation, shortest digits that read back the same.
    for (var digits = 0; digits <= 20; ++digits) {
        var fixed = n.toFixed(digits)
        if (Number(fixed) === n)
            return fixed
    }
    return n.toFixed(20).replace(/\.?0+$/, "")
}
