.pragma library

.import "../components/PokerWidgets.js" as PokerWidgets
.import "../components/FileLocation.js" as FileLocation

// Texts and small rules of the start page: the trainer's counters as shown on its stat cards,
// the project file suffix, and the date and count readers of the solve-activity calendar.

var EM_DASH = "\u2014"
var PROJECT_SUFFIX = "tarvenaproj"

function _number(value) {
    return value === undefined || value === null ? NaN : Number(value)
}

// A hand count as a plain integer; missing or unreadable counts are 0.
function handCount(value) {
    var n = _number(value)
    return isFinite(n) ? Math.round(n) : 0
}

// "today / total" hand counts.
function handsText(stats) {
    var s = stats || {}
    return handCount(s.todayHands) + " / " + handCount(s.totalHands)
}

// One side's accuracy in whole percent (halves up), or the dash without hands or a number.
function _accuracySide(hands, pct) {
    var n = _number(pct)
    if (handCount(hands) <= 0 || !isFinite(n))
        return EM_DASH
    return String(Math.floor(n + 0.5))
}

function accuracyText(stats) {
    var s = stats || {}
    return _accuracySide(s.todayHands, s.todayAccuracyPct) + " / "
            + _accuracySide(s.totalHands, s.totalAccuracyPct)
}

// One side's average EV loss with three decimals, or the dash without hands or a number.
function _evLossSide(hands, loss) {
    var n = _number(loss)
    if (handCount(hands) <= 0 || !isFinite(n))
        return EM_DASH
    return PokerWidgets.fixed(n, 3)
}

function evLossText(stats) {
    var s = stats || {}
    return _evLossSide(s.todayHands, s.todayAvgEvLoss) + " / "
            + _evLossSide(s.totalHands, s.totalAvgEvLoss)
}

// The chosen save location with ".tarvenaproj" added when its file name has no suffix, so that
// the file shows under the open dialog's project filter.
function withProjectSuffix(fileUrl) {
    return FileLocation.withSuffix(fileUrl, PROJECT_SUFFIX)
}

// A file location as the path a person reads ("/home/me/spot.tarvenaproj").
function displayPath(fileUrl) {
    return FileLocation.displayPath(fileUrl)
}

// "yyyy-MM-dd" as a local date; null for an empty text, not three parts or a part that is not
// a number.
function parseIsoDate(s) {
    if (s === undefined || s === null || s === "")
        return null
    var parts = String(s).split("-")
    if (parts.length !== 3)
        return null
    var n = []
    for (var i = 0; i < 3; ++i) {
        var v = parseInt(parts[i], 10)
        if (!isFinite(v))
            return null
        n.push(v)
    }
    return new Date(n[0], n[1] - 1, n[2])
}

// A calendar cell's solve count: rounded, at least 0; missing or unreadable values are 0.
function solveCount(value) {
    var n = _number(value)
    if (!isFinite(n))
        return 0
    return Math.max(0, Math.round(n))
}
