.pragma library

// The project record (`projectState`): the 37 project fields of the shell, exported under their
// own names and applied back from presets and project files. The order is the order in which a
// record is applied; `startingStreet` comes after `boardText`. The project page then brings the
// street in line with the board, so a stored street that disagrees with its board does not last.
//
// Kinds: "string"; "int" (a whole number); "real"; "bool"; "street" ("flop", "turn" or "river");
// "threads" (a whole number clamped to the machine's thread count).
const FIELDS = [
    { name: "boardText", kind: "string" },
    { name: "oopRangeText", kind: "string" },
    { name: "ipRangeText", kind: "string" },
    { name: "betSizesText", kind: "string" },
    { name: "maxIterations", kind: "int" },
    { name: "startingPot", kind: "int" },
    { name: "effectiveStack", kind: "int" },
    { name: "threadCount", kind: "threads" },
    { name: "startingStreet", kind: "street" },
    { name: "targetExploitability", kind: "real" },
    { name: "rakePercent", kind: "real" },
    { name: "rakeCap", kind: "int" },
    { name: "oopFlopBetSizesText", kind: "string" },
    { name: "oopTurnBetSizesText", kind: "string" },
    { name: "oopRiverBetSizesText", kind: "string" },
    { name: "oopFlopRaiseSizesText", kind: "string" },
    { name: "oopTurnRaiseSizesText", kind: "string" },
    { name: "oopRiverRaiseSizesText", kind: "string" },
    { name: "oopFlopAddAllIn", kind: "bool" },
    { name: "oopTurnAddAllIn", kind: "bool" },
    { name: "oopRiverAddAllIn", kind: "bool" },
    { name: "oopFlopDontDonk", kind: "bool" },
    { name: "oopTurnDontDonk", kind: "bool" },
    { name: "oopRiverDontDonk", kind: "bool" },
    { name: "ipFlopBetSizesText", kind: "string" },
    { name: "ipTurnBetSizesText", kind: "string" },
    { name: "ipRiverBetSizesText", kind: "string" },
    { name: "ipFlopRaiseSizesText", kind: "string" },
    { name: "ipTurnRaiseSizesText", kind: "string" },
    { name: "ipRiverRaiseSizesText", kind: "string" },
    { name: "ipFlopAddAllIn", kind: "bool" },
    { name: "ipTurnAddAllIn", kind: "bool" },
    { name: "ipRiverAddAllIn", kind: "bool" },
    { name: "oopAddAllInIfJamLtEnabled", kind: "bool" },
    { name: "oopAddAllInIfJamLtPct", kind: "real" },
    { name: "ipAddAllInIfJamLtEnabled", kind: "bool" },
    { name: "ipAddAllInIfJamLtPct", kind: "real" },
]

const _kIntMax = 2147483647
const _kIntMin = -2147483648

// A finite number from a number or a numeric text (blanks around it allowed); undefined otherwise.
function _number(value) {
    if (typeof value === "number")
        return isFinite(value) ? value : undefined
    if (typeof value === "string" && value.trim() !== "") {
        const n = Number(value.trim())
        return isFinite(n) ? n : undefined
    }
    return undefined
}

function _wholeNumber(value) {
    const n = _number(value)
    if (n === undefined)
        return undefined
    const whole = Math.round(n)
    return whole >= _kIntMin && whole <= _kIntMax ? whole : undefined
}

// `value` as the field kind `kind` holds it, or undefined when it cannot be one (the field is then
// left as it is). Stored files are JSON written by this program, but a hand-edited or foreign file
// must not turn into nonsense values: a text that is no number does not become 0, a number beyond
// the int range does not wrap, an unknown street is not taken. `maxThreads` is the machine's thread
// count, 0 when unknown (then only the lower bound 1 applies).
function coerce(kind, value, maxThreads) {
    switch (kind) {
    case "string":
        if (typeof value === "string")
            return value
        return typeof value === "number" && isFinite(value) ? String(value) : undefined
    case "int":
        return _wholeNumber(value)
    case "real":
        return _number(value)
    case "bool":
        if (typeof value === "boolean")
            return value
        if (typeof value === "number")
            return isFinite(value) ? value !== 0 : undefined
        if (typeof value === "string") {
            const word = value.trim().toLowerCase()
            if (word === "true")
                return true
            if (word === "false")
                return false
        }
        return undefined
    case "street": {
        if (typeof value !== "string")
            return undefined
        const street = value.trim().toLowerCase()
        return street === "flop" || street === "turn" || street === "river" ? street : undefined
    }
    case "threads": {
        const threads = _wholeNumber(value)
        if (threads === undefined)
            return undefined
        if (maxThreads > 0 && threads > maxThreads)
            return maxThreads
        return Math.max(1, threads)
    }
    }
    return undefined
}

// A new record holding every field of `source` (an object with the fields under their names).
function exportFrom(source) {
    const record = {}
    for (const field of FIELDS)
        record[field.name] = source[field.name]
    return record
}
