.pragma library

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
// The page's number fields read and write plain decimal text with "." as the decimal point,
// whatever the user's locale: a German "0,5" habit must neither turn 0.5 into 5 nor block the
// field, so no locale-aware validator or parser is involved.

// The pattern of the text a field lets the user type: up to `intDigits` digits, and for a field
// with decimals a "." followed by up to `decimals` digits.
function typingPattern(intDigits, decimals) {
    var whole = "[0-9]{0," + intDigits + "}"
    return decimals > 0 ? new RegExp("^" + whole + "(\\.[0-9]{0," + decimals + "})?$")
                        : new RegExp("^" + whole + "$")
}

// The number of digits of the whole part of `top` (the most a field can need).
function intDigitsOf(top) {
    return String(Math.floor(Math.abs(top))).length
}

// The leading number of a text: its leading whole number for a whole-number field, its leading
// decimal number otherwise; NaN when the text does not start with one.
function readNumber(text, wholeNumber) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    var match = wholeNumber ? /^[0-9]+/.exec(t) : /^([0-9]+(\.[0-9]*)?|\.[0-9]+)/.exec(t)
    return match ? Number(match[0]) : NaN
}

// Whether a field may take `text`: it is of the typed form and its number lies in [bottom, top].
function acceptsText(text, wholeNumber, decimals, bottom, top) {
    var t = String(text === undefined || text === null ? "" : text)
    if (!typingPattern(intDigitsOf(top), wholeNumber ? 0 : decimals).test(t))
        return false
    var n = readNumber(t, wholeNumber)
    return isFinite(n) && n >= bottom && n <= top
}

function clamp(value, bottom, top) {
    return Math.min(top, Math.max(bottom, value))
}

// The text a field shows for a number: whole numbers as digits, others in the shortest decimal
// form that reads back as the same number (5, 0.1, 12.5), never in exponent notation.
function formatNumber(value, wholeNumber) {
    var n = Number(value)
    if (!isFinite(n))
        return ""
    if (wholeNumber)
        return String(Math.round(n))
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
