.pragma library
.import "PokerWidgets.js" as PW
.import "InputReaders.js" as InputReaders

// Range text as the interface reads and writes it, without the engine: comma- or blank-separated
// pieces, each a hand pattern with an optional ":weight", or a lone percentage ("50%") that gives
// every hand class that weight. The readers here never reject a text: what they cannot expand
// stays as a key of its own, which matches no cell of the hand matrix. The page's reader paints
// nothing for a piece that the solve's reader (InputReaders.js) refuses.
//
// Two readers share this file. The range editor's (editor*) knows fewer forms; the project page's
// (page*) also reads spans and "+" patterns of suited and offsuit classes. Whatever either one
// writes back is text that the engine's reader takes with the same classes and weights, apart from
// pieces that the user typed and that the interface does not expand, which are kept as written.

// The longest range text a project keeps, in characters: the project reader refuses a longer one.
// Every one of the 1,326 combos written as a piece of its own with a weight fits in it.
var MAX_RANGE_TEXT_LENGTH = 32768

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

// Every hand class, in grid order, at the weight of a text in the percentage form (not limited).
function _percentMap(text) {
    var map = {}
    var w = percentOf(text) / 100
    for (var i = 0; i < GRID_LABELS.length; ++i)
        map[GRID_LABELS[i]] = w
    return map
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
    if (!isNaN(percentOf(t)))
        return _percentMap(t)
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

// ---------------------------------------------------------------------------------------------
// The project page's reader and writers.

function _isPairText(two) {
    return two.length === 2 && two.charAt(0).toUpperCase() === two.charAt(1).toUpperCase()
}

// Ranks from index `from` to index `to` inclusive, walking in whichever direction leads there.
function _walk(from, to, make) {
    var out = []
    var step = from <= to ? 1 : -1
    for (var r = from; ; r += step) {
        out.push(make(PW.RANKS[r]))
        if (r === to)
            break
    }
    return out
}

// The keys one page token (without its weight) stands for: hand labels where it can be read,
// else the token itself (or a part of it) as an inert key; a "+" whose second rank is not below
// the first stands for nothing.
function expandHand(hand) {
    var h = _text(hand)
    if (h.indexOf("-") >= 0) {
        var parts = h.split("-")
        var a = parts[0], b = parts[1]
        if (parts.length === 2 && _isPairText(a) && _isPairText(b)) {
            var ra = rankIndex(a.charAt(0)), rb = rankIndex(b.charAt(0))
            if (ra < 0 || rb < 0)
                return [a]
            return _walk(ra, rb, function (r) { return r + r })
        }
        if (parts.length === 2 && a.length === 3 && b.length === 3) {
            var first = a.charAt(0).toUpperCase()
            var suffix = a.charAt(2).toLowerCase()
            if (first !== b.charAt(0).toUpperCase() || suffix !== b.charAt(2).toLowerCase()
                    || rankIndex(a.charAt(1)) < 0 || rankIndex(b.charAt(1)) < 0)
                return [a]
            return _walk(rankIndex(a.charAt(1)), rankIndex(b.charAt(1)),
                         function (r) { return first + r + suffix })
        }
    }
    if (h.length > 0 && h.charAt(h.length - 1) === "+") {
        var base = h.substring(0, h.length - 1)
        if (_isPairText(base)) {
            var pr = rankIndex(base.charAt(0))
            return pr < 0 ? [base] : _walk(0, pr, function (r) { return r + r })
        }
        if (base.length === 3) {
            var hi = rankIndex(base.charAt(0)), lo = rankIndex(base.charAt(1))
            if (hi < 0 || lo < 0)
                return [base]
            var out = []
            for (var k = lo; k > hi; --k)
                out.push(PW.RANKS[hi] + PW.RANKS[k] + base.charAt(2).toLowerCase())
            return out
        }
        return [base]
    }
    if (h.length === 2) {
        if (_isPairText(h))
            return [h.toUpperCase()]
        var pair = h.toUpperCase()
        return [pair + "s", pair + "o"]
    }
    if (h.length === 3)
        return [h.substring(0, 2).toUpperCase() + h.charAt(2).toLowerCase()]
    return [h]
}

// The weight a page token carries: 1 without ":", else the number after the first ":" (up to
// a second ":") limited to [0, 1], or 1 when no number is there.
function _tokenWeight(token) {
    var colon = token.indexOf(":")
    if (colon < 0)
        return 1.0
    var n = leadingNumber(token.substring(colon + 1).split(":")[0])
    return isFinite(n) ? PW.clamp01(n) : 1.0
}

function _tokenBase(token) {
    var colon = token.indexOf(":")
    return colon < 0 ? token : token.substring(0, colon)
}

// Range text to a map from key to weight in [0, 1]; the last token that covers a label decides
// its weight. It reads what the solve's reader takes as that reader does, and paints nothing of
// what it refuses: a lone percentage is every class at that weight, one it refuses ("150%") an
// empty map, and a piece it refuses ("98s:50", "AA:", "22-99") stands for nothing, while the
// pieces around it keep their classes.
function parseRangeWeights(text) {
    var map = {}
    if (_text(text).trim().length === 0)
        return map
    // A lone percentage, as the solve reads it (blanks anywhere).
    var compact = _text(text).replace(/\s+/g, "")
    if (/%$/.test(compact) && compact.indexOf(",") < 0 && compact.indexOf(":") < 0) {
        if (InputReaders.rangeProblem(text) !== null)
            return map
        var w = InputReaders.readPlainNumber(compact.substring(0, compact.length - 1)) / 100
        for (var i = 0; i < GRID_LABELS.length; ++i)
            map[GRID_LABELS[i]] = w
        return map
    }
    var list = tokens(text)
    for (var t = 0; t < list.length; ++t) {
        if (list[t].length < 2 || InputReaders.pieceProblem(list[t]) !== null)
            continue
        var weight = _tokenWeight(list[t])
        var keys = expandHand(_tokenBase(list[t]))
        for (var k = 0; k < keys.length; ++k)
            map[keys[k]] = weight
    }
    return map
}

function _sharesLabel(keys, labels) {
    for (var i = 0; i < keys.length; ++i) {
        if (labels.indexOf(keys[i]) >= 0)
            return true
    }
    return false
}

// The hand labels among `keys`, each once, as pieces at `weight` (exact weights).
function _labelPieces(keys, weight, skip) {
    var out = []
    for (var i = 0; i < keys.length; ++i) {
        if (isLabel(keys[i]) && skip.indexOf(keys[i]) < 0 && out.indexOf(keys[i]) < 0)
            out.push(keys[i])
    }
    return out.map(function (label) { return _piece(label, weight, formatExactWeight) })
}

// The range text after a click on one hand class. currentWeight above 0 takes the class out;
// a token that covers more than the class (a span, a "+", a percentage) is replaced by the other
// classes it covers, at its weight. Otherwise the class is appended at addWeight (in [0, 1]).
function toggleHand(rangeText, hand, currentWeight, addWeight) {
    var clicked = expandHand(hand)
    var percent = percentOf(rangeText)
    if (!isNaN(percent)) {
        if (currentWeight > 0)
            return _labelPieces(GRID_LABELS, PW.clamp01(percent / 100), clicked).join(", ")
        return _addedPiece(hand, addWeight)
    }
    var list = tokens(rangeText)
    if (currentWeight > 0) {
        var kept = []
        for (var i = 0; i < list.length; ++i) {
            var keys = expandHand(_tokenBase(list[i]))
            if (!_sharesLabel(keys, clicked))
                kept.push(list[i])
            else
                kept = kept.concat(_labelPieces(keys, _tokenWeight(list[i]), clicked))
        }
        return kept.join(", ")
    }
    list.push(_addedPiece(hand, addWeight))
    return list.join(", ")
}

// A hand at a weight in the page's short format; at 0.999 or more the hand alone.
function _withShortWeight(hand, w) {
    return w >= 0.999 ? hand : hand + ":" + formatShortWeight(w)
}

function _addedPiece(hand, addWeight) {
    var n = Number(addWeight)
    return _withShortWeight(hand, isFinite(n) ? PW.clamp01(n) : 1.0)
}

// True when a text holds two adjacent rank characters (either case) somewhere.
function _hasRankPair(text) {
    for (var i = 0; i + 1 < text.length; ++i) {
        if (rankIndex(text.charAt(i)) >= 0 && rankIndex(text.charAt(i + 1)) >= 0)
            return true
    }
    return false
}

// True when the engine's reader takes `token` for exactly `keys`, the page's reading of it:
// single classes and two-rank forms in any case, "JJ+", "A8s+" with a gap of two ranks or more,
// and spans written from the higher end down.
function _engineReadsAlike(token, keys) {
    if (keys.length === 0 || keys.some(function (k) { return !isLabel(k) }))
        return false
    if (token.length <= 3 && /^[^+-]*$/.test(token))
        return true
    if (token.length === 3 && token.charAt(2) === "+")
        return true
    if (token.length === 4 && token.charAt(3) === "+")
        return rankIndex(token.charAt(1)) - rankIndex(token.charAt(0)) >= 2
    var parts = token.split("-")
    if (parts.length !== 2)
        return false
    var at = parts[0].length === 2 ? 0 : 1
    return rankIndex(parts[0].charAt(at)) < rankIndex(parts[1].charAt(at))
}

// The text of a range file as range text. A weight after ":" applies to its own token and to
// the tokens without a weight since the previous weighted one. Tokens without two adjacent rank
// characters (percentages, numbers, words, exact two-card hands) are dropped. A token that the
// engine would read differently from the page (an ascending span, "76s+", a class the page
// cannot read) is written as the hand classes the page reads in it, or dropped without any.
function normalizeImportedRangeText(rawText) {
    var out = []
    var pending = []
    var flush = function (weight) {
        var n = Number(weight)
        var w = isFinite(n) ? PW.clamp01(n) : 1.0
        for (var i = 0; i < pending.length; ++i) {
            var token = pending[i].trim()
            if (token.length === 0 || !_hasRankPair(token))
                continue
            var keys = expandHand(token)
            var pieces = _engineReadsAlike(token, keys) ? [token] : keys.filter(function (k, idx) {
                return isLabel(k) && keys.indexOf(k) === idx
            })
            for (var p = 0; p < pieces.length; ++p)
                out.push(_withShortWeight(pieces[p], w))
        }
        pending = []
    }
    var list = tokens(rawText)
    for (var t = 0; t < list.length; ++t) {
        var token = list[t].trim()
        var colon = token.indexOf(":")
        if (colon >= 0) {
            var base = token.substring(0, colon).trim()
            if (base.length > 0)
                pending.push(base)
            flush(leadingNumber(token.substring(colon + 1).trim()))
        } else {
            pending.push(token)
        }
    }
    flush(1.0)
    return out.join(", ")
}
