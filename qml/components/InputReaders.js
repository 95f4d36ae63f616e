.pragma library

// The strict reading of what the user types as a range or a size list, as the solve reads it:
// the page says why a text will be refused before the solve is asked, in the solve's own words.
// The solve's readers are the engine's range reader and the session's sizing reader
// (app/session/sizing_translation.h); both sides are held to one table of cases,
// tests/data/reader_cases.tsv, so that they take the same texts and refuse the rest with the same
// sentences. (The hand matrix keeps its own lenient reading, RangeText.js, which never refuses.)
//
// A refusal is a problem record { sentence, args, place }: a fixed English sentence with numbered
// places, the pieces of the text that fill them, and where the text came from ("OOP range", empty
// when not said). describe() translates it; the application translates the solve's refusals from
// the same sentences, in the same translation context.

var CONTEXT = "InputReaders"

// Every sentence and place, so that the catalogues carry them.
var SENTENCES = [
    QT_TRANSLATE_NOOP("InputReaders", "'%1' is not a hand"),
    QT_TRANSLATE_NOOP("InputReaders", "%1: write the higher rank first"),
    QT_TRANSLATE_NOOP("InputReaders", "%1 holds the same card twice"),
    QT_TRANSLATE_NOOP("InputReaders", "%1: a pair is neither suited nor offsuit"),
    QT_TRANSLATE_NOOP("InputReaders", "'%1' is not a span"),
    QT_TRANSLATE_NOOP("InputReaders", "%1: write the higher end of the span first"),
    QT_TRANSLATE_NOOP("InputReaders", "'%1' names no hand"),
    QT_TRANSLATE_NOOP("InputReaders", "weight of %1 is missing"),
    QT_TRANSLATE_NOOP("InputReaders", "weight %1 of %2 is not a number"),
    QT_TRANSLATE_NOOP("InputReaders", "weight %1 of %2 is above 1"),
    QT_TRANSLATE_NOOP("InputReaders", "weight %1 of %2 is below 0"),
    QT_TRANSLATE_NOOP("InputReaders", "'%1' is not a percentage"),
    QT_TRANSLATE_NOOP("InputReaders", "percentage %1 is above 100%"),
    QT_TRANSLATE_NOOP("InputReaders", "percentage %1 is below 0%"),
    QT_TRANSLATE_NOOP("InputReaders", "too many sizes: %1 (at most %2)"),
    QT_TRANSLATE_NOOP("InputReaders", "'%1' is not a size"),
    QT_TRANSLATE_NOOP("InputReaders", "size %1 is not a positive number"),
    QT_TRANSLATE_NOOP("InputReaders", "size %1 is too large"),
    QT_TRANSLATE_NOOP("InputReaders", "relative raise %1 is only allowed among raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "relative raise %1 must be above 1x"),
    QT_TRANSLATE_NOOP("InputReaders", "raise cap %1 is only allowed among raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "raise cap of %1 must be at least 1"),
    QT_TRANSLATE_NOOP("InputReaders", "chip amount %1 must be a whole number"),
    QT_TRANSLATE_NOOP("InputReaders", "geometric size %1 needs at least one street"),
    QT_TRANSLATE_NOOP("InputReaders", "the starting street %1 does not match a board of %2 cards"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP range"),
    QT_TRANSLATE_NOOP("InputReaders", "IP range"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP flop bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP flop raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP turn bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP turn raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP river bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "OOP river raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP flop bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP flop raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP turn bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP turn raise sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP river bet sizes"),
    QT_TRANSLATE_NOOP("InputReaders", "IP river raise sizes")
]

// The most sizes one list may hold, the all-in "a" not counted (the session's kMaxSizesPerList).
var MAX_SIZES_PER_LIST = 10

function _problem(sentence, args) {
    return { "sentence": sentence, "args": args, "place": "" }
}

// The sentence with %1 .. %9 replaced by args[0] .. args[8]; a place without an argument stays.
function fill(sentence, args) {
    return String(sentence).replace(/%([1-9])/g, function (whole, digit) {
        const i = Number(digit) - 1
        return i < args.length ? String(args[i]) : whole
    })
}

// The problem as the user reads it, translated: "OOP range: weight 50 of 98s is above 1".
function describe(problem) {
    if (!problem)
        return ""
    const text = fill(qsTranslate(CONTEXT, problem.sentence), problem.args || [])
    return problem.place ? qsTranslate(CONTEXT, problem.place) + ": " + text : text
}

// ---- Numbers ----

// A whole text that is one plain decimal number: an optional sign, digits with an optional
// fraction or a fraction alone, an optional exponent. The value (+-Infinity when it overflows,
// +-0 when it underflows), or null when the text is not of that form.
function readPlainNumber(text) {
    const t = String(text)
    return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : null
}

function _isBlank(c) {
    return c === " " || c === "\t" || c === "\n" || c === "\v" || c === "\f" || c === "\r"
}

function _isDigit(c) {
    return c >= "0" && c <= "9"
}

// Letters as the engine compares them: ASCII only.
function _lower(c) {
    return c >= "A" && c <= "Z" ? String.fromCharCode(c.charCodeAt(0) + 32) : c
}

function _upper(c) {
    return c >= "a" && c <= "z" ? String.fromCharCode(c.charCodeAt(0) - 32) : c
}

function _isLetter(c) {
    return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z")
}

function _withoutBlanks(text) {
    let out = ""
    for (const c of text) {
        if (!_isBlank(c))
            out += c
    }
    return out
}

// ---- Range text ----

function _rankOf(c) {
    return "23456789TJQKA".indexOf(_upper(c))
}

function _suitOf(c) {
    return "cdhs".indexOf(_lower(c))
}

// A hand pattern: { rank1, rank2, suitedness } (0 any, 1 suited, 2 offsuit, 3 exact cards), or
// { problem }.
function _pattern(text) {
    const notHand = { "problem": _problem(SENTENCES[0], [text]) }
    if (text.length === 4 && _isLetter(text.charAt(1)) && _isLetter(text.charAt(3))) {
        const r1 = _rankOf(text.charAt(0)), s1 = _suitOf(text.charAt(1))
        const r2 = _rankOf(text.charAt(2)), s2 = _suitOf(text.charAt(3))
        if (r1 < 0 || s1 < 0 || r2 < 0 || s2 < 0)
            return notHand
        if (r1 < r2)
            return { "problem": _problem(SENTENCES[1], [text]) }
        if (r1 === r2 && s1 === s2)
            return { "problem": _problem(SENTENCES[2], [text]) }
        return { "rank1": r1, "rank2": r2, "suitedness": 3 }
    }
    if (text.length !== 2 && text.length !== 3)
        return notHand
    const r1 = _rankOf(text.charAt(0)), r2 = _rankOf(text.charAt(1))
    if (r1 < 0 || r2 < 0)
        return notHand
    let suitedness = 0
    if (text.length === 3) {
        const suffix = _lower(text.charAt(2))
        if (suffix === "s")
            suitedness = 1
        else if (suffix === "o")
            suitedness = 2
        else
            return notHand
    }
    if (r1 < r2)
        return { "problem": _problem(SENTENCES[1], [text]) }
    if (r1 === r2 && suitedness !== 0)
        return { "problem": _problem(SENTENCES[3], [text]) }
    return { "rank1": r1, "rank2": r2, "suitedness": suitedness }
}

function _spanProblem(text) {
    const notSpan = _problem(SENTENCES[4], [text])
    const dash = text.indexOf("-")
    if (dash <= 0 || dash + 1 === text.length)
        return notSpan
    const first = _pattern(text.substring(0, dash))
    if (first.problem)
        return first.problem
    const second = _pattern(text.substring(dash + 1))
    if (second.problem)
        return second.problem
    if (first.suitedness !== second.suitedness)
        return notSpan
    const gap1 = first.rank1 - first.rank2
    const gap2 = second.rank1 - second.rank2
    if (gap1 !== gap2) {
        if (first.rank1 !== second.rank1)
            return notSpan
        if (first.rank2 <= second.rank2)
            return _problem(SENTENCES[5], [text])
        return null
    }
    if (first.rank1 <= second.rank1)
        return _problem(SENTENCES[5], [text])
    return null
}

function _pieceProblem(piece) {
    let expression = piece
    const colon = piece.indexOf(":")
    if (colon >= 0) {
        expression = piece.substring(0, colon)
        if (expression === "")
            return _problem(SENTENCES[6], [piece])
        const weightText = piece.substring(colon + 1)
        if (weightText === "")
            return _problem(SENTENCES[7], [expression])
        const w = readPlainNumber(weightText)
        if (w === null)
            return _problem(SENTENCES[8], [weightText, expression])
        if (w > 1)
            return _problem(SENTENCES[9], [weightText, expression])
        if (w < 0)
            return _problem(SENTENCES[10], [weightText, expression])
    }
    if (expression.indexOf("-") >= 0)
        return _spanProblem(expression)
    if (expression.charAt(expression.length - 1) === "+") {
        if (expression.length <= 1)
            return _problem(SENTENCES[0], [expression])
        return _pattern(expression.substring(0, expression.length - 1)).problem || null
    }
    return _pattern(expression).problem || null
}

// Why the solve will refuse one piece of a range text (a hand, span or "+" pattern with an
// optional ":weight", no separators), or null when it takes it.
function pieceProblem(piece) {
    return _pieceProblem(String(piece))
}

// Why the solve will refuse a range text, or null when it takes it: pieces separated by commas
// and blanks, or a lone percentage ("50%", blanks anywhere) from 0 to 100.
function rangeProblem(text) {
    const t = text === undefined || text === null ? "" : String(text)
    const compact = _withoutBlanks(t)
    if (compact.length > 0 && compact.charAt(compact.length - 1) === "%"
            && compact.indexOf(",") < 0 && compact.indexOf(":") < 0) {
        const percent = readPlainNumber(compact.substring(0, compact.length - 1))
        if (percent === null)
            return _problem(SENTENCES[11], [compact])
        if (percent > 100)
            return _problem(SENTENCES[12], [compact])
        if (percent < 0)
            return _problem(SENTENCES[13], [compact])
        return null
    }
    const pieces = t.split(/[, \t\n\v\f\r]+/)
    for (const piece of pieces) {
        if (piece === "")
            continue
        const problem = _pieceProblem(piece)
        if (problem)
            return problem
    }
    return null
}

// ---- Size lists ----

function _isSizeChar(c) {
    return _isDigit(c) || ".%+-acerx".indexOf(_lower(c)) >= 0
}

function _trim(text) {
    let first = 0, last = text.length
    while (first < last && _isBlank(text.charAt(first)))
        ++first
    while (last > first && _isBlank(text.charAt(last - 1)))
        --last
    return text.substring(first, last)
}

// A positive number of a size: a problem, or null.
function _positiveProblem(text, piece) {
    const value = readPlainNumber(text)
    if (value === null)
        return _problem(SENTENCES[15], [piece])
    if (value === Infinity)
        return _problem(SENTENCES[17], [piece])
    if (!(value > 0))
        return _problem(SENTENCES[16], [piece])
    return null
}

// A whole number of a size: { value } or { problem }.
function _whole(text, piece) {
    if (!/^[+-]?\d+$/.test(text))
        return { "problem": _problem(SENTENCES[15], [piece]) }
    const digits = text.replace(/^[+-]/, "").replace(/^0+(?=\d)/, "")
    if (digits.length > 10 || Number(digits) > 2147483647)
        return { "problem": _problem(SENTENCES[17], [piece]) }
    return { "value": text.charAt(0) === "-" ? -Number(digits) : Number(digits) }
}

function _sizeProblem(piece, raiseList) {
    const notSize = _problem(SENTENCES[15], [piece])
    let q = ""
    for (let i = 0; i < piece.length; ++i) {
        const c = piece.charAt(i)
        if (!_isBlank(c)) {
            if (!_isSizeChar(c))
                return notSize
            q += c
            continue
        }
        // Blanks between two digits would join two sizes into one number.
        let next = i
        while (next < piece.length && _isBlank(piece.charAt(next)))
            ++next
        const before = q.length > 0 ? q.charAt(q.length - 1) : " "
        const after = next < piece.length ? piece.charAt(next) : " "
        if ((_isDigit(before) || before === ".") && (_isDigit(after) || after === "."))
            return notSize
        i = next - 1
    }
    const last = _lower(q.charAt(q.length - 1))
    const body = q.substring(0, q.length - 1)
    let firstC = -1
    for (let k = 0; k < q.length; ++k) {
        if (_lower(q.charAt(k)) === "c") {
            firstC = k
            break
        }
    }
    if (last === "a")
        return null
    if (last === "x") {
        if (!raiseList)
            return _problem(SENTENCES[18], [piece])
        const positive = _positiveProblem(body, piece)
        if (positive)
            return positive
        return readPlainNumber(body) > 1 ? null : _problem(SENTENCES[19], [piece])
    }
    if (last === "c" || (last === "r" && firstC >= 0)) {
        const amount = q.substring(0, firstC)
        if (readPlainNumber(amount) === null)
            return notSize
        if (/[.eE]/.test(amount))
            return _problem(SENTENCES[22], [piece])
        const chips = _whole(amount, piece)
        if (chips.problem)
            return chips.problem
        if (chips.value <= 0)
            return _problem(SENTENCES[16], [piece])
        if (firstC + 1 < q.length) {
            if (!raiseList)
                return _problem(SENTENCES[20], [piece])
            if (last !== "r")
                return notSize
            const cap = _whole(q.substring(firstC + 1, q.length - 1), piece)
            if (cap.problem)
                return cap.problem
            if (cap.value < 1)
                return _problem(SENTENCES[21], [piece])
        }
        return null
    }
    if (last === "e") {
        if (body === "")
            return notSize // a lone "e" is a slip more often than "the streets that remain"
        let streets = body
        const percent = body.indexOf("%")
        if (percent >= 0) {
            const limit = _positiveProblem(body.substring(percent + 1), piece)
            if (limit)
                return limit
            streets = body.substring(0, percent)
        }
        if (streets !== "") {
            const count = _whole(streets, piece)
            if (count.problem)
                return count.problem
            if (count.value < 1)
                return _problem(SENTENCES[23], [piece])
        }
        return null
    }
    if (last === "%")
        return _positiveProblem(body, piece)
    return _positiveProblem(q, piece)
}

// Why the solve will refuse one size list (a bet list, or a raise list with `raiseList`), or null
// when it takes it: at most MAX_SIZES_PER_LIST sizes (and the all-in) separated by commas, each a
// pot percentage ("75", "75%"), a relative raise ("2.5x", raise lists), chips ("100c", "50c3r" in
// raise lists), a geometric size ("2e", "2%150e") or the all-in "a".
function sizingProblem(text, raiseList) {
    const t = text === undefined || text === null ? "" : String(text)
    const pieces = []
    for (const part of t.split(",")) {
        const piece = _trim(part)
        if (piece !== "")
            pieces.push(piece)
    }
    // The all-in is not counted: it adds one action however many sizes there are.
    const sizeCount = pieces.filter(function (p) { return p !== "a" && p !== "A" }).length
    if (sizeCount > MAX_SIZES_PER_LIST)
        return _problem(SENTENCES[14], [String(sizeCount), String(MAX_SIZES_PER_LIST)])
    for (const piece of pieces) {
        const problem = _sizeProblem(piece, raiseList === true)
        if (problem)
            return problem
    }
    return null
}

// The problem said of where the text came from: one of the places of SENTENCES.
function at(problem, place) {
    return problem ? { "sentence": problem.sentence, "args": problem.args, "place": place } : null
}

// The place name of a player's range ("oop" or "ip") and of one of the twelve size lists.
function rangePlace(player) {
    return player === "ip" ? SENTENCES[26] : SENTENCES[25]
}

function sizingPlace(player, street, raiseList) {
    const streets = ["flop", "turn", "river"]
    const s = Math.max(0, streets.indexOf(street))
    return SENTENCES[27 + (player === "ip" ? 6 : 0) + 2 * s + (raiseList ? 1 : 0)]
}
