// Turning a solve request into engine inputs, shared by the solve worker and the memory estimate
// so that both read a request in exactly the same way.
#pragma once

#include <string_view>

#include "app/session/solve_records.h"
#include "solver_engine/cards.h"
#include "solver_engine/tree_config.h"

namespace tarvena_app {

// Board text of exactly 6, 8 or 10 characters: flop, then turn and river when present; undealt
// cards are kNoCard. Throws std::invalid_argument "Board must include at least a flop (6 chars,
// e.g. AhKsQd)" for fewer than 6 characters, "Board must have 6, 8 or 10 characters (flop, turn,
// river), got N" for any other length, and the card readers' errors.
tarvena::BoardCards boardFromText(std::string_view text);

// Whether sizing errors carry the seat-and-street context of a solve, or leave as the engine
// raised them (the memory estimate).
enum class SizingErrors { withContext, asRaised };

// The tree configuration of a request: street, pot, stack, rake as a fraction, jam thresholds as
// fractions (0 when absent, negative or not a number) and the three streets' sizes.
// Throws the sizing translation's errors.
tarvena::TreeConfig treeConfigFromRequest(const SolveConfig &config, SizingErrors errors);

} // namespace tarvena_app
