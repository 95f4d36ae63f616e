.pragma library

// Pure helpers of the results page's walk through the solved tree: card texts, the cards of a
// path as the user sees them and as the tree lists them, and the mapping of a clicked card onto
// the card a chance node lists.

// The first two characters of a card text, rank upper-case and suit lower-case; "" for a text
// shorter than two characters.
function normalizeCardText(text) {
    const t = String(text === undefined || text === null ? "" : text)
    if (t.length < 2)
        return ""
    return t.charAt(0).toUpperCase() + t.charAt(1).toLowerCase()
}

// An action that deals a card is named by the card's two characters.
function isCardName(name) {
    return typeof name === "string" && name.length === 2
}

// ---- Suits of the table and suits of the tree ----
//
// A chance node lists one card for each group of cards that differ only by suits absent from the
// board there (both ranges treat those suits alike). When the card the user took (the card shown)
// is not the listed one, the tree goes on as if those two absent suits were swapped: everything at
// and below that deal is the tree's, read through the swap, and every later deal composes with it.
// A relabelling is a map from a suit as the user sees it (on the table) to a suit of the tree, a
// permutation of s, h, d, c.

const kSuits = ["s", "h", "d", "c"]

function identitySuits() {
    return { "s": "s", "h": "h", "d": "d", "c": "c" }
}

function isIdentitySuits(map) {
    return !map || kSuits.every(s => map[s] === undefined || map[s] === s)
}

function sameSuits(a, b) {
    return kSuits.every(s => (a || {})[s] === (b || {})[s])
}

function toTreeCard(card, map) {
    const c = normalizeCardText(card)
    if (c === "" || !map || map[c.charAt(1)] === undefined)
        return c
    return c.charAt(0) + map[c.charAt(1)]
}

function toTableCard(card, map) {
    const c = normalizeCardText(card)
    if (c === "" || !map)
        return c
    for (const s of kSuits) {
        if (map[s] === c.charAt(1))
            return c.charAt(0) + s
    }
    return c
}

// `map` after a deal that shows `shown` where the tree follows `listed`: the table suit of the
// shown card now stands for the listed card's suit (the two tree suits trade places). A copy.
function withDeal(map, shown, listed) {
    const out = Object.assign(identitySuits(), map || {})
    const s = normalizeCardText(shown)
    const l = normalizeCardText(listed)
    if (s === "" || l === "")
        return out
    const have = out[s.charAt(1)]
    const want = l.charAt(1)
    if (have === undefined || out[want] === undefined || have === want)
        return out
    for (const suit of kSuits) {
        if (out[suit] === have)
            out[suit] = want
        else if (out[suit] === want)
            out[suit] = have
    }
    return out
}

function _suitsOf(board) {
    const present = {}
    for (let i = 1; i < board.length; i += 2)
        present[board.charAt(i).toLowerCase()] = true
    return present
}

// Whether the card shown can stand for the listed card at a deal: the same card in the tree's
// suits, or a card of the same rank whose tree suit, like the listed card's, is absent from the
// tree's board there.
function _standsFor(shown, listed, map, treeBoard) {
    if (!isCardName(shown) || shown.charAt(0) !== listed.charAt(0))
        return false
    const t = toTreeCard(shown, map)
    if (t === listed)
        return true
    const present = _suitsOf(treeBoard)
    return !present[t.charAt(1)] && !present[listed.charAt(1)]
}

// The cards of the first `rowCount` rows of a path, as the user sees them and as the tree lists
// them. A chance row shows the card the user took there (`displayByNode`, node index as text)
// when it can stand for the listed card, otherwise the listed card in the user's suits.
//   rows: [{ nodeIndex, selectedActionIndex }] root first
//   actionsFor(nodeIndex), metaFor(nodeIndex): the node queries
// Answers { board: `baseBoard` without blanks and the cards shown, treeBoard: the same with the
// listed cards, suits: the relabelling after these rows, shown: per row the card shown there
// ("" at a row that deals none) }.
function pathCards(baseBoard, rows, rowCount, actionsFor, metaFor, displayByNode) {
    const base = String(baseBoard === undefined || baseBoard === null ? "" : baseBoard)
                     .replace(/\s+/g, "")
    let board = base
    let treeBoard = base
    let suits = identitySuits()
    const shownByRow = []
    const n = Math.min(rowCount, rows.length)
    for (let k = 0; k < n; ++k) {
        shownByRow.push("")
        const row = rows[k]
        const chosen = Number(row.selectedActionIndex)
        if (!isFinite(chosen) || chosen < 0)
            continue
        const actions = actionsFor(row.nodeIndex)
        const action = actions && chosen < actions.length ? actions[chosen] : null
        if (!action || !isCardName(action.name))
            continue
        const listed = normalizeCardText(action.name)
        let shown = toTableCard(listed, suits)
        const meta = metaFor(row.nodeIndex)
        const display = displayByNode ? normalizeCardText(displayByNode[String(row.nodeIndex)])
                                      : ""
        if (meta && meta.nodeType === "chance" && _standsFor(display, listed, suits, treeBoard))
            shown = display
        suits = withDeal(suits, shown, listed)
        board += shown
        treeBoard += listed
        shownByRow[k] = shown
    }
    return { "board": board, "treeBoard": treeBoard, "suits": suits, "shown": shownByRow }
}

// Hand combos of the tree ({c1, c2, ...}, c1 the lower card) in the user's suits: copies with
// both cards relabelled, the lower first again; the list itself under no relabelling.
function tableCombos(combos, map) {
    if (!Array.isArray(combos) || isIdentitySuits(map))
        return combos
    return combos.map(combo => {
        if (!combo)
            return combo
        const a = toTableCard(combo.c1, map)
        const b = toTableCard(combo.c2, map)
        const out = Object.assign({}, combo)
        const swap = cardCode(a) > cardCode(b)
        out.c1 = swap ? b : a
        out.c2 = swap ? a : b
        return out
    })
}

// The card's code, rank x 4 + suit (ranks 2 to A, suits c, d, h, s); -1 for no card.
function cardCode(card) {
    const c = normalizeCardText(card)
    const rank = "23456789TJQKA".indexOf(c.charAt(0))
    const suit = "cdhs".indexOf(c.charAt(1))
    return c === "" || rank < 0 || suit < 0 ? -1 : rank * 4 + suit
}

// The action index a click on `cardText` takes at a chance node: the card's own entry in
// `indexByCard` when the node lists it; otherwise the listed card of the same rank in another
// suit that, like the clicked suit, is absent from `boardText` (suits tried in the order s, h, d,
// c), but only when at least two suits are absent; -1 when the card cannot be taken.
function chanceCardIndex(cardText, indexByCard, boardText) {
    const map = indexByCard || {}
    const text = String(cardText === undefined || cardText === null ? "" : cardText)
    if (map.hasOwnProperty(text))
        return map[text]
    if (text.length !== 2)
        return -1
    const rank = text.charAt(0).toUpperCase()
    const suit = text.charAt(1).toLowerCase()
    const board = String(boardText || "").replace(/\s+/g, "").toLowerCase()
    const present = {}
    for (let i = 1; i < board.length; i += 2)
        present[board.charAt(i)] = true
    const absent = ["s", "h", "d", "c"].filter(s => !present[s])
    if (absent.length < 2 || absent.indexOf(suit) < 0)
        return -1
    for (const other of absent) {
        if (other !== suit && map.hasOwnProperty(rank + other))
            return map[rank + other]
    }
    return -1
}
