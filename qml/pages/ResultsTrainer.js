.pragma library

.import "ResultsTree.js" as ResultsTree
.import "../components/PokerWidgets.js" as PW

// Pure helpers of the results page's trainer (play against the solution): weighted draws, the
// deck of public cards (read into the tree's suits through ResultsTree's relabelling), the
// mistake test and the details of a logged hand. Every draw takes its uniform number u in [0, 1)
// from the caller, so a test can script every deal.

const kLineSeparator = " → "
const kSuits = ["s", "h", "d", "c"]
const kRanks = ["A", "K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2"]

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _number(value) {
    if (value === undefined || value === null || value === "")
        return NaN
    const n = Number(value)
    return isFinite(n) ? n : NaN
}

function isPositiveFinite(value) {
    const n = _number(value)
    return isFinite(n) && n > 0
}

// The normalised two-character cards of a board text; whitespace removed, an odd trailing
// character dropped.
function boardCards(boardText) {
    const t = _text(boardText).replace(/\s+/g, "")
    const cards = []
    for (let i = 0; i + 1 < t.length; i += 2)
        cards.push(ResultsTree.normalizeCardText(t.substr(i, 2)))
    return cards
}

// A used-card map (card to true) of the given card lists; empty texts are left out.
function usedCards(lists) {
    const used = {}
    for (const list of lists) {
        for (const card of list) {
            const c = ResultsTree.normalizeCardText(card)
            if (c !== "")
                used[c] = true
        }
    }
    return used
}

// The index that u in [0, 1) draws from a list of weights (weights not above 0 or not finite
// never drawn), in proportion to the weights; -1 when no weight is positive.
function pickWeightedIndex(weights, u) {
    let total = 0
    let last = -1
    for (let i = 0; i < weights.length; ++i) {
        if (isPositiveFinite(weights[i])) {
            total += Number(weights[i])
            last = i
        }
    }
    if (!(total > 0))
        return -1
    let r = u * total
    for (let i = 0; i < weights.length; ++i) {
        if (!isPositiveFinite(weights[i]))
            continue
        r -= Number(weights[i])
        if (r <= 0)
            return i
    }
    return last
}

// The dealable combos of `rows` ({c1, c2, weight}), in list order, as {c1, c2, weight} with
// normalised cards: both cards present and different, neither used, weight finite above 0.
function eligibleCombos(rows, used) {
    const out = []
    for (const row of rows || []) {
        const c1 = ResultsTree.normalizeCardText(row.c1)
        const c2 = ResultsTree.normalizeCardText(row.c2)
        if (c1 === "" || c2 === "" || c1 === c2 || used[c1] || used[c2])
            continue
        if (!isPositiveFinite(row.weight))
            continue
        out.push({ "c1": c1, "c2": c2, "weight": Number(row.weight) })
    }
    return out
}

// One combo drawn in proportion to its weight, or null.
function pickWeightedCombo(combos, u) {
    const i = pickWeightedIndex(combos.map(c => c.weight), u)
    return i < 0 ? null : combos[i]
}

// An action drawn in proportion to its "frequency"; with a used-card map, card actions whose
// card is used are left out. -1 when nothing can be drawn.
function pickWeightedActionIndex(actions, used, u) {
    const weights = (actions || []).map(a => {
        if (used && ResultsTree.isCardName(a.name) && used[ResultsTree.normalizeCardText(a.name)])
            return 0
        return a.frequency === undefined ? 0 : a.frequency
    })
    return pickWeightedIndex(weights, u)
}

// A public card dealt at a chance node: a card of the deck that is not `used` (board and hole
// cards, as on the table), drawn uniformly among those that reach a listed card; each is
// relabelled into the tree and mapped onto the listed card as the card picker maps a click.
//   actions: the chance node's actions; treeBoard: the board of the path in the tree's cards
// Answers {actionIndex, card} (card as on the table) or null when no card can be dealt.
function dealPublicCard(actions, treeBoard, used, suitMap, u) {
    const indexByCard = {}
    for (let i = 0; i < (actions || []).length; ++i) {
        if (ResultsTree.isCardName(actions[i].name))
            indexByCard[actions[i].name] = i
    }
    const candidates = []
    for (const s of kSuits) {
        for (const r of kRanks) {
            const card = r + s
            if (used[card])
                continue
            const index = ResultsTree.chanceCardIndex(ResultsTree.toTreeCard(card, suitMap),
                                                      indexByCard, treeBoard)
            if (index >= 0)
                candidates.push({ "actionIndex": index, "card": card })
        }
    }
    if (candidates.length === 0)
        return null
    return candidates[Math.min(candidates.length - 1, Math.floor(u * candidates.length))]
}

// ---- Judging ----

function handKey(c1, c2) {
    return ResultsTree.normalizeCardText(c1) + ResultsTree.normalizeCardText(c2)
}

// A node's hand table: hand key (both card orders) to its row of the controller's hand combos.
function handTable(rows) {
    const table = {}
    for (const row of rows || []) {
        const c1 = ResultsTree.normalizeCardText(row.c1)
        const c2 = ResultsTree.normalizeCardText(row.c2)
        if (c1 === "" || c2 === "")
            continue
        table[c1 + c2] = row
        table[c2 + c1] = row
    }
    return table
}

// The EV information of choosing `actionIndex` from a list of per-action EVs: {ok: false}
// unless the chosen EV is a finite number; else {ok, chosenEv, bestEv, evLoss, bestIndex}, the
// best being the largest finite EV (the lowest index among equals).
function evInfoFromList(evs, actionIndex) {
    if (!evs || actionIndex < 0 || actionIndex >= evs.length)
        return { "ok": false }
    const chosen = _number(evs[actionIndex])
    if (!isFinite(chosen))
        return { "ok": false }
    let best = -1e100
    let bestIndex = -1
    for (let i = 0; i < evs.length; ++i) {
        const ev = _number(evs[i])
        if (isFinite(ev) && ev > best) {
            best = ev
            bestIndex = i
        }
    }
    return { "ok": true, "chosenEv": chosen, "bestEv": best, "bestIndex": bestIndex,
             "evLoss": Math.max(0, best - chosen) }
}

// The first source that answers: each is a function giving a list of per-action EVs (or
// nothing). Sources that give nothing usable pass the question on; {ok: false} when none answers.
function evInfoFromSources(sources, actionIndex) {
    for (const source of sources) {
        const info = evInfoFromList(source(), actionIndex)
        if (info.ok)
            return info
    }
    return { "ok": false }
}

function _tolerancePart(value) {
    const n = _number(value)
    return isFinite(n) && n > 0 ? n : 0
}

// The EV a choice may lose before it counts as a mistake.
function mistakeTolerance(info, epsilon, relativeTol) {
    const scale = Math.max(Math.abs(info.bestEv), Math.abs(info.chosenEv), 1e-9)
    return Math.max(_tolerancePart(epsilon), _tolerancePart(relativeTol) * scale)
}

// A choice without EV information is never a mistake.
function isMistake(info, epsilon, relativeTol) {
    if (!info || !info.ok || !isFinite(info.evLoss))
        return false
    return info.evLoss > mistakeTolerance(info, epsilon, relativeTol)
}

function drillFeedbackText(wrong, bestName, evLoss) {
    if (!wrong)
        return qsTr("Correct")
    const best = _text(bestName) === "" ? "—" : _text(bestName)
    return qsTr("Wrong — best: %1 (EV %2)").arg(best).arg(PW.signedFixed(-Number(evLoss), 3))
}

// ---- Action line and table texts ----

function appendStep(line, actor, actionName) {
    const step = _text(actor) === "" ? _text(actionName) : _text(actor) + ": " + _text(actionName)
    return _text(line) === "" ? step : line + kLineSeparator + step
}

// The steps of `line` from before the deal of board card `cardIndex` (counted from 0: 3 the
// turn, 4 the river), for a public card dealt anew. The line's "Chance" steps dealt the last
// cards of the board, which holds `boardCards` cards; a line that began after that deal (play
// resumed after a drill on a later street) keeps nothing, one that has not reached it all.
function cutLineBeforeDeal(line, boardCards, cardIndex) {
    const steps = _text(line) === "" ? [] : _text(line).split(kLineSeparator)
    const chance = []
    for (let i = 0; i < steps.length; ++i) {
        if (steps[i].trim().indexOf("Chance:") === 0)
            chance.push(i)
    }
    const j = cardIndex - (boardCards - chance.length)
    if (j < 0)
        return ""
    if (j >= chance.length)
        return _text(line)
    return steps.slice(0, chance[j]).join(kLineSeparator)
}

function potText(meta) {
    const p = _number((meta || {}).pot)
    return qsTr("Pot: %1").arg(isFinite(p) ? PW.fixed(p, 0) : "—")
}

function stackText(meta, seat) {
    const m = meta || {}
    const e = _number(m.effectiveStack)
    const i = _number(seat === "OOP" ? m.investedOop : m.investedIp)
    const stack = isFinite(e) && isFinite(i) ? PW.fixed(Math.max(0, e - i), 0) : "—"
    return qsTr("Stack: %1").arg(stack)
}

// ---- Hand details ----

// The rake taken from a hand that ended with `pot` in the middle, `investedOop` and `investedIp`
// of it put in by the seats: as a cardroom takes it, the part of the last bet that nobody called
// goes back first, and the rake is rakePercent / 100 of what stays, at most rakeCap. As the solver
// takes it, a cap of 0 (or none) means no rake at all, as does a percent of 0. 0 without a pot.
function rakeTaken(pot, investedOop, investedIp, rakePercent, rakeCap) {
    const p = _number(pot)
    const rp = _number(rakePercent)
    const cap = _number(rakeCap)
    if (!(p > 0) || !(rp > 0) || !(cap > 0))
        return 0
    const a = _number(investedOop)
    const b = _number(investedIp)
    const uncalled = isFinite(a) && isFinite(b) ? Math.abs(a - b) : 0
    return Math.min(cap, Math.max(0, p - uncalled) * rp / 100)
}

// The details of a logged hand: the board by street, the steps of each street, the winner, the
// amount won and the rake. `showdown(board, oop, ip)` answers the controller's showdown map, or is
// null. A hand ended by a mistake was not played out: it has no winner, no amount won and no
// rake.
function handDetails(entry, rakePercent, rakeCap, showdown) {
    const e = entry || {}
    const board = _text(e.board)
    const details = {
        "oopText": _text(e.oop), "ipText": _text(e.ip),
        "flopBoard": board.length >= 6 ? board.substr(0, 6) : board,
        "riverBoard": board.length >= 10 ? board.substr(0, 10) : board.length >= 8
                      ? board.substr(0, 8) : board.length >= 6 ? board.substr(0, 6) : board,
        "turnCard": board.length >= 8 ? board.substr(6, 2) : "",
        "riverCard": board.length >= 10 ? board.substr(8, 2) : "",
        "flopActions": [], "turnActions": [], "riverActions": [],
        "winner": "—", "wonAmount": NaN, "rakeTaken": NaN
    }

    const parts = []
    const line = _text(e.line)
    if (line !== "") {
        for (const raw of line.split(kLineSeparator)) {
            const part = raw.trim()
            if (part !== "")
                parts.push(part)
        }
    }
    // The line starts on the street of the spot: the board at the end of the hand less the
    // cards its "Chance" steps dealt (a turn spot starts at the turn, a river spot at the river).
    const streets = [details.flopActions, details.turnActions, details.riverActions]
    let dealtInLine = 0
    for (const part of parts) {
        if (part.indexOf(":") >= 0 && part.substr(0, part.indexOf(":")).trim() === "Chance")
            ++dealtInLine
    }
    let street = Math.min(2, Math.max(0, boardCards(board).length - 3 - dealtInLine))
    for (const part of parts) {
        const colon = part.indexOf(":")
        const actor = colon < 0 ? "" : part.substr(0, colon).trim()
        const action = colon < 0 ? part : part.substr(colon + 1).trim()
        if (actor === "Chance") {
            street = Math.min(2, street + 1)
            continue
        }
        streets[street].push(actor !== "" && action !== "" ? actor + ": " + action : part)
    }

    if (_text(e.endedReason) !== "suboptimal") {
        for (let i = parts.length - 1; i >= 0; --i) {
            if (parts[i].indexOf("Fold") < 0)
                continue
            const colon = parts[i].indexOf(":")
            const actor = colon < 0 ? "" : parts[i].substr(0, colon).trim()
            if (actor === "OOP")
                details.winner = "IP"
            else if (actor === "IP")
                details.winner = "OOP"
            break
        }
        if (details.winner === "—" && showdown && details.riverBoard.length >= 10
                && details.oopText.length >= 4 && details.ipText.length >= 4) {
            const answer = showdown(details.riverBoard, details.oopText, details.ipText) || {}
            const w = _text(answer.winner)
            if (w === "OOP" || w === "IP" || w === "TIE")
                details.winner = w
        }
        const pot = _number(e.pot)
        const investedOop = _number(e.investedOop)
        const investedIp = _number(e.investedIp)
        if (isFinite(pot) && isFinite(investedOop) && isFinite(investedIp)) {
            if (details.winner === "OOP")
                details.wonAmount = pot - investedOop
            else if (details.winner === "IP")
                details.wonAmount = pot - investedIp
            else if (details.winner === "TIE")
                details.wonAmount = 0
        }
        details.rakeTaken = rakeTaken(e.pot, e.investedOop, e.investedIp, rakePercent, rakeCap)
    }
    return details
}

// Whether a log entry is drawn as a mistake.
function entryIsMistake(entry) {
    const e = entry || {}
    return e.isMistake === true || isPositiveFinite(e.evLoss)
}
