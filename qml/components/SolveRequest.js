.pragma library

// The solve request the interface hands to the controller (startSolveWithConfig and
// requestSolveMemoryEstimate): a map of 36 snake_case keys built from the project fields. Every
// place that sends one (the shell's memory estimate and F5, the solve page's Start Solve) builds
// it here, so the three always agree.
//
// Each row: request key, project field. Values go as the fields hold them (texts untrimmed,
// numbers and flags with the field's type), except "target_exploitability": the project keeps the
// target in percent of the starting pot, the controller wants chips. The project's legacy
// `betSizesText` is not sent, IP has no don't-donk option, and "apply_node_locks" belongs to the
// controller's own re-solve.
const KEYS = [
    ["board", "boardText"],
    ["oop_range", "oopRangeText"],
    ["ip_range", "ipRangeText"],
    ["max_iterations", "maxIterations"],
    ["target_exploitability", null],
    ["starting_pot", "startingPot"],
    ["effective_stack", "effectiveStack"],
    ["rake_percent", "rakePercent"],
    ["rake_cap", "rakeCap"],
    ["starting_street", "startingStreet"],
    ["thread_count", "threadCount"],
    ["oop_flop_bet_sizes", "oopFlopBetSizesText"],
    ["oop_turn_bet_sizes", "oopTurnBetSizesText"],
    ["oop_river_bet_sizes", "oopRiverBetSizesText"],
    ["oop_flop_raise_sizes", "oopFlopRaiseSizesText"],
    ["oop_turn_raise_sizes", "oopTurnRaiseSizesText"],
    ["oop_river_raise_sizes", "oopRiverRaiseSizesText"],
    ["oop_flop_add_all_in", "oopFlopAddAllIn"],
    ["oop_turn_add_all_in", "oopTurnAddAllIn"],
    ["oop_river_add_all_in", "oopRiverAddAllIn"],
    ["oop_flop_dont_donk", "oopFlopDontDonk"],
    ["oop_turn_dont_donk", "oopTurnDontDonk"],
    ["oop_river_dont_donk", "oopRiverDontDonk"],
    ["ip_flop_bet_sizes", "ipFlopBetSizesText"],
    ["ip_turn_bet_sizes", "ipTurnBetSizesText"],
    ["ip_river_bet_sizes", "ipRiverBetSizesText"],
    ["ip_flop_raise_sizes", "ipFlopRaiseSizesText"],
    ["ip_turn_raise_sizes", "ipTurnRaiseSizesText"],
    ["ip_river_raise_sizes", "ipRiverRaiseSizesText"],
    ["ip_flop_add_all_in", "ipFlopAddAllIn"],
    ["ip_turn_add_all_in", "ipTurnAddAllIn"],
    ["ip_river_add_all_in", "ipRiverAddAllIn"],
    ["oop_add_all_in_jam_threshold_enabled", "oopAddAllInIfJamLtEnabled"],
    ["oop_add_all_in_jam_threshold_pct", "oopAddAllInIfJamLtPct"],
    ["ip_add_all_in_jam_threshold_enabled", "ipAddAllInIfJamLtEnabled"],
    ["ip_add_all_in_jam_threshold_pct", "ipAddAllInIfJamLtPct"],
]

// The target exploitability in chips: the starting pot (chips) times the target (percent of the
// pot) / 100; 0.0 when either is not a finite number or the pot is not above 0.
function targetExploitabilityAmount(startingPot, targetPercent) {
    const pot = Number(startingPot)
    const pct = Number(targetPercent)
    if (!isFinite(pot) || !isFinite(pct) || pot <= 0)
        return 0.0
    return pot * (pct / 100.0)
}

// A new request map from `fields`, any object that holds the project fields under their own
// names (the shell, or a page's bound copies of them).
function build(fields) {
    const map = {}
    for (const [key, field] of KEYS) {
        map[key] = field === null
                ? targetExploitabilityAmount(fields.startingPot, fields.targetExploitability)
                : fields[field]
    }
    return map
}
