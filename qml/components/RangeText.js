.pragma library
.import "PokerWidgets.js" as PW

// Range text as the interface reads and writes it, without the engine: comma- or blank-separated
// pieces, each a hand pattern with an optional ":weight", or a lone percentage ("50%") that gives
// every hand class that weight. The readers here never reject a text: what they cannot expand
// stays as a key of its own, which matches no cell of the hand matrix.
//
// Two readers share this file. The range editor's (editor*) knows fewer forms; the project page's
// (page*) also reads spans and "+" patterns of suited and offsuit classes. Whatever either one
// writes back is text that the engine's reader takes with the same classes and weights, apart from
// pieces that the user typed and that the interface does not expand, which are kept as written.

// The 169 hand classes in grid order: row by row of the hand matrix, "AA", "AKs", ..., "22".
var GRID_LABELS = (function () {
    var labels = []
    for (var row = 0; row < 13; ++row) {
        for (var col = 0; col < 13; ++col) {
            if (row === col)
                labels.push(PW.RANKS[row] + PW.RANKS[col])
            else if (row < col)
                labels.push(PW.RANKS[row] + PW.RANKS[col] + "s")
            else
                labels.push(PW.RANKS[col] + PW.RANKS[row] + "o")
        }
    }
    return labels
})()

var _labelIndex = (function () {
    var index = {}
    for (var i = 0; i < GRID_LABELS.length; ++i)
        index[GRID_LABELS[i]] = i
    return index
})()

function isLabel(key) {
    return Object.prototype.hasOwnProperty.call(_labelIndex, key)
}

// Rank index of a character in either case (A is 0, 2 is 12), -1 when it is no rank.
function rankIndex(ch) {
    return PW.RANK_CHARS.indexOf(String(ch).toUpperCase())
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The percentage form: the whole text, untrimmed, is a decimal number ("50", "12.5"), optional
// blanks and "%". Gives the number, or NaN when the text is not in that form.
function percentOf(text) {
    var m = /^(\d+(?:\.\d+)?)\s*%$/.exec(_text(text))
    return m ? Number(m[1]) : NaN
}

// The longest leading decimal number of a text (sign, digits and/or a fraction, an exponent):
// "0.5", ".5", "0.5abc" and "5e-1" all give 0.5; a text without one ("", "x", "Infinity") NaN.
function leadingNumber(text) {
    var m = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/.exec(_text(text))
    return m ? Number(m[0]) : NaN
}

// Pieces of a text: separated by runs of commas and white space; empty pieces dropped.
function tokens(text) {
    var parts = _text(text).split(/[,\s]+/)
    var out = []
    for (var i = 0; i < parts.length; ++i) {
        if (parts[i].length > 0)
            out.push(parts[i])
    }
    return out
}

// A weight as written for the engine, exact up to the float precision the engine keeps:
// 0.5 -> "0.5", 0.0625 -> "0.0625", 0.33299999999999996 -> "0.333".
function formatExactWeight(w) {
    return String(Number(Number(w).toPrecision(7)))
}

// The page's short weight format: three decimals at most (halves up), trailing zeros removed.
function formatShortWeight(w) {
    var rounded = Math.floor(Number(w) * 1000 + 0.5 + 1e-9) / 1000
    return String(Number(rounded.toFixed(3)))
}

// One piece of range text: the key alone at weight 1, else "key:w".
function _piece(key, weight, format) {
    return weight === 1 ? key : key + ":" + format(weight)
}

// ---------------------------------------------------------------------------------------------
// The range editor's reader and writer.

// The keys one editor piece (without its weight) stands for.
function editorExpand(hand) {
    var h = _text(hand)
    if (h.length === 2) {
        var a = h.charAt(0).toUpperCase()
        var b = h.charAt(1).toUpperCase()
        return a === b ? [a + b] : [a + b + "s", a + b + "o"]
    }
    if (h.length === 3 && h.charAt(2) === "+" && h.charAt(0) === h.charAt(1)
            && rankIndex(h.charAt(0)) >= 0) {
        var out = []
        for (var r = 0; r <= rankIndex(h.charAt(0)); ++r)
            out.push(PW.RANKS[r] + PW.RANKS[r])
        return out
    }
    if (h.length === 3)
        return [h.substring(0, 2).toUpperCase() + h.charAt(2).toLowerCase()]
    return [h]
}

// Range text to a map from key to weight, in the script engine's key order. Weights are not
// limited; a weight text without a number gives NaN, which counts as out of the range.
function editorParse(text) {
    var map = {}
    var t = _text(text)
    if (t.trim().length === 0)
        return map
    var percent = percentOf(t)
    if (!isNaN(percent)) {
        for (var i = 0; i < GRID_LABELS.length; ++i)
            map[GRID_LABELS[i]] = percent / 100
        return map
    }
    var pieces = tokens(t)
    for (var p = 0; p < pieces.length; ++p) {
        var piece = pieces[p]
        if (piece.length < 2)
            continue
        var colon = piece.indexOf(":")
        var weight = 1.0
        var hand = piece
        if (colon >= 0) {
            hand = piece.substring(0, colon)
            weight = leadingNumber(piece.substring(colon + 1).split(":")[0])
        }
        var keys = editorExpand(hand)
        for (var k = 0; k < keys.length; ++k)
            map[keys[k]] = weight
    }
    return map
}

// An editor map back to range text that keeps every weight: the keys that are no hand class
// (pieces the editor does not expand, such as "A8s+" or "99-22") first, as written, in the map's
// order, then the hand classes in grid order, each as "key" at weight 1 and "key:w" otherwise.
// The classes come last so that a class set on the matrix wins over a piece that also covers it.
// Entries without a finite weight are dropped (the matrix shows them as empty).
function editorWrite(weights) {
    var parts = []
    var add = function (key) {
        var w = Number(weights[key])
        if (isFinite(w))
            parts.push(_piece(key, w, formatExactWeight))
    }
    if (weights === undefined || weights === null)
        return ""
    for (var key in weights) {
        if (!isLabel(key))
            add(key)
    }
    for (var i = 0; i < GRID_LABELS.length; ++i) {
        if (Object.prototype.hasOwnProperty.call(weights, GRID_LABELS[i]))
            add(GRID_LABELS[i])
    }
    return parts.join(", ")
}

// The number of entries whose weight is above 0 (classes and unexpanded pieces alike).
function countOn(weights) {
    var n = 0
    for (var key in weights) {
        if (Number(weights[key]) > 0)
            ++n
    }
    return n
}
