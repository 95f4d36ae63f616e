.pragma library

// How the interface follows a solve: the current iteration, the size of a full progress wheel and
// the wheel value, read from the controller's status text, progress fraction and result. The top
// bar and the solve page read a run by these functions, so both always show the same figures.
//
// A running solve reports "Iter <n> | exploitability≈<e>" once per iteration; before and after the
// iterations come texts without a number ("Init: ...", "Finalizing: ...", the controller's own
// "Starting..." and "Cancelling..."). The solver stops once a measured exploitability reaches the
// target, often long before the iteration limit, so the wheel is measured against an iteration
// count chosen from the target, not against the limit.

// The solver measures its exploitability every kMeasureInterval iterations and after its last
// one; the reports before the first measurement carry 0, which is no measurement.
const kMeasureInterval = 50
// While a solve runs the wheel stops short of full: "100%" means that the solve is done.
const kRunningWheelCap = 0.99

const _iterationPattern = /Iter\s+(\d+)/
const _exploitabilityPattern = /exploitability≈([0-9]+(?:\.[0-9]+)?)/

// The iteration named in a status text; 0 when there is none.
function parseIteration(text) {
    if (text === undefined || text === null || text === "")
        return 0
    const match = _iterationPattern.exec(String(text))
    return match ? Number(match[1]) : 0
}

// The exploitability named in a status text (chips); NaN when there is none.
function parseExploitability(text) {
    if (text === undefined || text === null || text === "")
        return NaN
    const match = _exploitabilityPattern.exec(String(text))
    return match ? Number(match[1]) : NaN
}

// Whether a status text belongs to the finishing phase after the last iteration.
function isFinalizingText(text) {
    return typeof text === "string" && text.startsWith("Finalizing:")
}

// Whether `value`, reported with `iteration`, is a measurement rather than the 0 that the reports
// carry before the first one. `maxIterations` is the run's limit (the last iteration measures too).
function isMeasured(iteration, value, maxIterations) {
    if (!isFinite(value))
        return false
    if (value > 0 || iteration >= kMeasureInterval)
        return true
    return maxIterations > 0 && iteration >= maxIterations
}

// The iterations that fill the wheel: a coarse target fills it sooner than the limit would.
// `targetPercent` is the target exploitability in percent of the starting pot.
function wheelTotalIterations(maxIterations, targetPercent) {
    const maxIt = Math.max(1, Number(maxIterations) || 0)
    const t = Number(targetPercent)
    if (!isFinite(t) || t <= 0)
        return maxIt
    if (t >= 1.0)
        return Math.min(maxIt, 150)
    if (t >= 0.5)
        return Math.min(maxIt, 200)
    if (t >= 0.1)
        return Math.min(maxIt, 300)
    return maxIt
}

// The current iteration of a running solve. `lastIteration` is the last iteration that a status
// text of this run named (0 before the first). A text without an iteration falls back on the
// progress fraction times `fallbackScale`, but only once this run has reported a fraction
// (`progressIsFresh`): until then the controller still holds the previous run's fraction.
function runningIteration(statusText, lastIteration, progress, progressIsFresh, fallbackScale) {
    if (isFinalizingText(statusText) && lastIteration > 0)
        return lastIteration
    const parsed = parseIteration(statusText)
    if (isFinite(parsed) && parsed > 0)
        return Math.floor(parsed)
    if (!progressIsFresh)
        return 0
    const fraction = Number(progress)
    const scaled = Math.floor((isFinite(fraction) ? fraction : 0) * fallbackScale)
    return isFinite(scaled) ? Math.max(0, scaled) : 0
}

// The wheel value, 0 to 1: while running the share of the full wheel reached, at most
// kRunningWheelCap; when idle 1 exactly when a result exists.
function wheelValue(running, iteration, totalIterations, resultIterations) {
    if (!running)
        return Number(resultIterations) > 0 ? 1.0 : 0.0
    const share = Math.max(0, iteration) / Math.max(1, totalIterations)
    return Math.min(kRunningWheelCap, Math.max(0, share))
}

// A wheel value as the whole percentage shown ("0%" to "100%"), halves upward.
function percentText(value) {
    return Math.floor(value * 100 + 0.5) + "%"
}
