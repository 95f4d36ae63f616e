.pragma library

// Pure helpers of the results page's walk through the solved tree: card texts, the board of a
// path and the mapping of a clicked card onto the card a chance node lists.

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

// The board after the first `rowCount` rows of a path: `baseBoard` without whitespace followed by
// the card chosen at every row whose chosen action is a card. At a chance row the card the user
// clicked (`displayByNode`, node index as text) stands in place of the listed card.
//   rows: [{ nodeIndex, selectedActionIndex }] root first
//   actionsFor(nodeIndex), metaFor(nodeIndex): the node queries
function boardOfRows(baseBoard, rows, rowCount, actionsFor, metaFor, displayByNode) {
    let board = String(baseBoard === undefined || baseBoard === null ? "" : baseBoard)
                    .replace(/\s+/g, "")
    const n = Math.min(rowCount, rows.length)
    for (let k = 0; k < n; ++k) {
        const row = rows[k]
        const chosen = Number(row.selectedActionIndex)
        if (!isFinite(chosen) || chosen < 0)
            continue
        const actions = actionsFor(row.nodeIndex)
        const action = actions && chosen < actions.length ? actions[chosen] : null
        if (!action || !isCardName(action.name))
            continue
        const display = displayByNode ? displayByNode[String(row.nodeIndex)] : undefined
        const meta = metaFor(row.nodeIndex)
        if (meta && meta.nodeType === "chance" && isCardName(display))
            board += normalizeCardText(display)
        else
            board += normalizeCardText(action.name)
    }
    return board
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
