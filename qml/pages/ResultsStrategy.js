.pragma library
.import "ProjectSetup.js" as Setup

// The arithmetic of the results page's strategy view, free of any item: the hand classes of
// combos, the reach weight and action mix per class that the hand matrix draws, the preview of
// node locks, the lock probability typed by the user, and the filters and search of the hand
// details. Combo entries are the controller's hand combos: { c1, c2, weight, ev, actionEvs,
// buckets, actionProbs }; per-action lists follow the node's action order.

const RANK_ORDER = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _isList(value) {
    return Array.isArray(value)
}

function _finite(value) {
    return typeof value === "number" ? isFinite(value)
                                     : value !== null && value !== undefined && value !== ""
                                       && isFinite(Number(value))
}

function cardRank(cardText) {
    const t = _text(cardText)
    return t.length > 0 ? t.charAt(0) : ""
}

function cardSuit(cardText) {
    const t = _text(cardText)
    return t.length > 1 ? t.charAt(1) : ""
}

// The first two characters, rank upper-cased and suit lower-cased; "" when shorter.
function normalizeCard(cardText) {
    const t = _text(cardText)
    return t.length < 2 ? "" : t.charAt(0).toUpperCase() + t.charAt(1).toLowerCase()
}

// handLabel169 of two cards ("QQ", "AKs", "T9o"), higher rank first; "" without two ranks.
// Ranks are compared as given: the controller's card texts have upper-case ranks.
function handClassFromCards(c1, c2) {
    const r1 = cardRank(c1)
    const r2 = cardRank(c2)
    if (r1 === "" || r2 === "")
        return ""
    if (r1 === r2)
        return r1 + r2
    const i1 = RANK_ORDER.indexOf(r1)
    const i2 = RANK_ORDER.indexOf(r2)
    const firstIsHigher = i1 >= 0 && i2 >= 0 && i1 < i2
    const suffix = cardSuit(c1) === cardSuit(c2) ? "s" : "o"
    return firstIsHigher ? r1 + r2 + suffix : r2 + r1 + suffix
}

function _comboClass(combo) {
    if (!combo || _text(combo.c1).length < 2 || _text(combo.c2).length < 2)
        return ""
    return handClassFromCards(combo.c1, combo.c2)
}

// Per class, the mean reach weight of its listed combos (each clamped to [0, 1], a weight that
// is missing or not finite counting as 0). A class without a listed combo has no entry.
function reachWeightsByClass(combos) {
    if (!_isList(combos))
        return {}
    const sums = {}
    const counts = {}
    for (const combo of combos) {
        const hand = _comboClass(combo)
        if (hand === "")
            continue
        let w = _finite(combo.weight) ? Number(combo.weight) : 0
        w = Math.min(1, Math.max(0, w))
        sums[hand] = (sums[hand] || 0) + w
        counts[hand] = (counts[hand] || 0) + 1
    }
    const out = {}
    for (const hand in sums)
        out[hand] = sums[hand] / counts[hand]
    return out
}

// Per class, P(action | class) in proportion to the sum over its combos of weight x
// P(action | combo), normalised to sum 1 (a class whose probabilities are all 0 keeps zeros).
// Only combos with a finite weight above 0 and a probability list take part; a class without
// one has no entry. Every entry has exactly `actionCount` values.
function actionProbsByClass(combos, actionCount) {
    const n = Number(actionCount)
    if (!_isList(combos) || !(n > 0))
        return {}
    const sums = {}
    const totals = {}
    for (const combo of combos) {
        const hand = _comboClass(combo)
        if (hand === "" || !_finite(combo.weight) || !(Number(combo.weight) > 0)
                || !_isList(combo.actionProbs))
            continue
        const m = Math.min(n, combo.actionProbs.length)
        if (m <= 0)
            continue
        const w = Number(combo.weight)
        if (!sums.hasOwnProperty(hand)) {
            sums[hand] = new Array(n).fill(0)
            totals[hand] = 0
        }
        totals[hand] += w
        for (let a = 0; a < m; ++a) {
            const p = combo.actionProbs[a]
            if (_finite(p) && Number(p) > 0)
                sums[hand][a] += w * Number(p)
        }
    }
    const out = {}
    for (const hand in sums) {
        if (!(totals[hand] > 0))
            continue
        const v = sums[hand].map(x => {
            const y = x / totals[hand]
            return isFinite(y) && y > 0 ? y : 0
        })
        const s = v.reduce((acc, x) => acc + x, 0)
        out[hand] = s > 0 ? v.map(x => x / s) : v
    }
    return out
}

// The controller's lock list of a node ([{ hand, actionIndex, actionProb }]) as a map from the
// class to its record { actionIndex, actionProb }.
function locksByHand(lockList) {
    const out = {}
    if (!_isList(lockList))
        return out
    for (const lock of lockList) {
        const hand = lock ? _text(lock.hand) : ""
        if (hand !== "")
            out[hand] = { "actionIndex": lock.actionIndex, "actionProb": lock.actionProb }
    }
    return out
}

// The mix a lock forces on every combo of its class: p on the locked action and the rest shared
// evenly by the others ([1] at a one-action node); null when the action is not one of the node's.
function lockedMix(record, actionCount) {
    const n = Number(actionCount)
    if (!record || !(n > 0))
        return null
    const ai = record.actionIndex === undefined || record.actionIndex === null
             ? -1 : Number(record.actionIndex)
    if (!isFinite(ai) || ai < 0 || ai >= n)
        return null
    const raw = record.actionProb === undefined || record.actionProb === null
              ? 1.0 : Number(record.actionProb)
    const p = isFinite(raw) ? Math.min(1, Math.max(0, raw)) : 1.0
    if (n === 1)
        return [1.0]
    const mix = new Array(n).fill((1 - p) / (n - 1))
    mix[Math.floor(ai)] = p
    return mix
}

// `probs` with every locked class's list replaced by its locked mix (a copy; `probs` is kept).
function withLockPreview(probs, locks, actionCount) {
    const out = Object.assign({}, probs || {})
    if (!locks || !(Number(actionCount) > 0))
        return out
    for (const hand in locks) {
        const mix = lockedMix(locks[hand], actionCount)
        if (mix !== null)
            out[hand] = mix
    }
    return out
}

// The index of the largest finite value among the first `limit`; ties go to the lower index,
// and 0 when no value is finite.
function bestIndex(values, limit) {
    let best = 0
    let bestValue = -Infinity
    for (let i = 0; i < limit; ++i) {
        const v = Number(values[i])
        if (isFinite(v) && v > bestValue) {
            best = i
            bestValue = v
        }
    }
    return best
}

// The four inputs of the hand matrix for one node.
//   strategy: the controller's hand strategy map (dominantActionTypes, actionTypeList,
//             actionProbs); definitions: the node's action entries; combos: its hand combos,
//             already filtered; locks: class -> lock record of the node;
//   actionColor(key): the theme's action colour; mutedColor: colour of a class without a mix.
// Returns { weights, colors, actionTypes, actionProbs }.
function matrixInputs(strategy, definitions, combos, locks, actionColor, mutedColor) {
    const s = strategy || {}
    const dominant = s.dominantActionTypes || {}
    const typeList = _isList(s.actionTypeList) ? s.actionTypeList : []
    let probs = s.actionProbs || {}
    const defs = _isList(definitions) ? definitions : []
    const list = _isList(combos) ? combos : []

    const weights = reachWeightsByClass(list)
    let actionCount = 0
    if (list.length > 0 && _isList(list[0].actionProbs) && list[0].actionProbs.length > 0)
        actionCount = list[0].actionProbs.length
    else if (defs.length > 0)
        actionCount = defs.length
    else
        actionCount = typeList.length

    if (list.length > 0 && actionCount > 0)
        probs = actionProbsByClass(list, actionCount)
    if (locks && actionCount > 0)
        probs = withLockPreview(probs, locks, actionCount)

    const colors = {}
    for (const hand in weights) {
        let color = mutedColor
        const p = probs[hand]
        if (_isList(p) && p.length > 0 && defs.length > 0) {
            const def = defs[bestIndex(p, Math.min(p.length, defs.length))] || {}
            color = actionColor(_text(def.name) !== "" ? def.name : def.actionType)
        } else if (dominant.hasOwnProperty(hand)) {
            color = actionColor(dominant[hand])
        }
        colors[hand] = color
    }

    const keys = []
    for (let i = 0; i < actionCount; ++i) {
        if (i < defs.length) {
            const def = defs[i] || {}
            keys.push(_text(def.actionType) !== "" ? _text(def.actionType) : _text(def.name))
        } else if (i < typeList.length) {
            keys.push(_text(typeList[i]))
        } else {
            keys.push("none")
        }
    }
    return { "weights": weights, "colors": colors, "actionTypes": keys, "actionProbs": probs }
}

// Action-bar entries of a probability list, named and typed after the node's actions.
function barEntries(actions, actionProbs) {
    if (!_isList(actions) || !_isList(actionProbs))
        return []
    const out = []
    const n = Math.min(actions.length, actionProbs.length)
    for (let i = 0; i < n; ++i) {
        const a = actions[i] || {}
        out.push({ "name": _text(a.name), "actionType": _text(a.actionType),
                   "frequency": Number(actionProbs[i]) })
    }
    return out
}

// The entries of the action frequencies bar: at a chance node the one "Random <deal> card"
// entry, otherwise the node's action statistics, or its plain actions when it has none.
function currentActionEntries(meta, actionStats, actions) {
    if (meta && meta.nodeType === "chance")
        return [{ "name": "Random " + _text(meta.chanceDeal) + " card", "actionType": "chance",
                  "frequency": 1.0, "combos": NaN, "equity": NaN, "ev": NaN }]
    if (_isList(actionStats) && actionStats.length > 0)
        return actionStats
    return _isList(actions) ? actions : []
}

// Whether a decision node is one the solution never takes: it has actions and their frequencies
// (each the share of the acting seat's reach there) sum to 0. A node without actions, or any
// other kind of node, counts as reached.
function nodeNotReached(meta, actions) {
    if (!meta || meta.nodeType !== "decision" || !_isList(actions) || actions.length === 0)
        return false
    let sum = 0
    for (const a of actions) {
        const f = a ? Number(a.frequency) : NaN
        if (isFinite(f) && f > 0)
            sum += f
    }
    return !(sum > 0)
}

// The lock probability of the weight field's text: a number from 0 to 1 as the page's number
// fields read it ("," or "." for the decimal point, at most six decimals), else 1.0. The field
// hands over only texts it takes.
function parseLockWeight(text) {
    const read = Setup.readTyped(text, false, LOCK_WEIGHT_DECIMALS, 0, 1)
    return read.kind === "number" ? read.value : 1.0
}

// The decimals the lock weight field takes.
var LOCK_WEIGHT_DECIMALS = 6

// The search tokens: commas count as blanks, empty pieces dropped.
function searchTokens(text) {
    return _text(text).replace(/,/g, " ").split(/\s+/).map(t => t.trim()).filter(t => t !== "")
}

function _isRank(c) {
    return RANK_ORDER.indexOf(c) >= 0
}

function _higherFirst(a, b) {
    return RANK_ORDER.indexOf(a) <= RANK_ORDER.indexOf(b) ? a + b : b + a
}

// Whether one search token names the combo c1 c2: an exact combo of four characters in either
// order ("JcJd"), a rank pair ("JJ", "AK" or "KA": both suited and offsuit), or a class of three
// characters ("56s", "AKo"). Anything else matches nothing; an empty token matches all.
function matchSearchToken(token, c1, c2) {
    const t = _text(token).trim()
    if (t === "")
        return true
    if (t.length === 4) {
        const a = normalizeCard(c1)
        const b = normalizeCard(c2)
        const t1 = normalizeCard(t.substring(0, 2))
        const t2 = normalizeCard(t.substring(2, 4))
        return (a === t1 && b === t2) || (a === t2 && b === t1)
    }
    const hand = handClassFromCards(c1, c2)
    if (t.length === 2) {
        const r1 = t.charAt(0).toUpperCase()
        const r2 = t.charAt(1).toUpperCase()
        if (!_isRank(r1) || !_isRank(r2))
            return false
        if (r1 === r2)
            return hand === r1 + r2
        const ranks = _higherFirst(r1, r2)
        return hand === ranks + "s" || hand === ranks + "o"
    }
    if (t.length === 3) {
        const r1 = t.charAt(0).toUpperCase()
        const r2 = t.charAt(1).toUpperCase()
        const suffix = t.charAt(2).toLowerCase()
        if (!_isRank(r1) || !_isRank(r2) || (suffix !== "s" && suffix !== "o"))
            return false
        return hand === _higherFirst(r1, r2) + suffix
    }
    return false
}

function comboHasBucket(combo, bucketName) {
    if (_text(bucketName) === "")
        return true
    return !!combo && _isList(combo.buckets) && combo.buckets.indexOf(bucketName) >= 0
}

// The combos that carry `bucketName` in their order; the list itself when no bucket is given.
function filterCombosByBucket(combos, bucketName) {
    if (_text(bucketName) === "" || !_isList(combos))
        return combos
    return combos.filter(c => comboHasBucket(c, bucketName))
}

// The number of cards of a board text (two-character pieces, blanks ignored).
function boardCardCount(boardText) {
    return Math.floor(_text(boardText).replace(/\s+/g, "").length / 2)
}

// On a turn or river board, the reach weight at or below which a combo is noise: a millionth of
// the largest weight, at least 1e-10.
function noiseCutoff(combos) {
    let largest = 0
    for (const combo of combos) {
        if (combo && _finite(combo.weight))
            largest = Math.max(largest, Number(combo.weight))
    }
    return Math.max(1e-10, largest * 1e-6)
}

// The combos Hand Details lists, in their order.
//   filters: { handClass, bucket, searchText, boardText } (boardText: the board at the node)
// The list itself comes back when no filter is active.
function visibleCombos(combos, filters) {
    if (!_isList(combos))
        return []
    const f = filters || {}
    const tokens = searchTokens(f.searchText)
    const handClass = _text(f.handClass)
    const bucket = _text(f.bucket)
    const noise = boardCardCount(f.boardText) >= 4
    if (tokens.length === 0 && handClass === "" && bucket === "" && !noise)
        return combos
    const cutoff = noise ? noiseCutoff(combos) : 0
    return combos.filter(combo => {
        if (!combo)
            return false
        if (noise && !(_finite(combo.weight) && Number(combo.weight) > cutoff))
            return false
        if (handClass !== "" && handClassFromCards(combo.c1, combo.c2) !== handClass)
            return false
        if (bucket !== "" && !comboHasBucket(combo, bucket))
            return false
        if (tokens.length > 0 && !tokens.some(t => matchSearchToken(t, combo.c1, combo.c2)))
            return false
        return true
    })
}
