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

// The problem of the exception being handled; call only inside a catch block.
RequestProblem currentRequestProblem();

// The cheap checks of a request that a solve start makes before it builds anything, in the order
// the worker would meet them: the starting street against the board, both ranges, then the twelve
// size lists. Throws what they throw (tarvena::InputError); the board itself is not checked here.
void checkRequestTexts(const SolveConfig &config);

// The request's starting street must be the street its board ends on (three cards the flop, four
// the turn, five the river): a tree started on another street would be solved for cards that are
// not there, or without cards that are. Throws tarvena::InputError "the starting street %1 does not
// match a board of %2 cards" (only for a board of 6, 8 or 10 characters; boardFromText refuses
// the others).
void checkStartingStreet(const SolveConfig &config);

// Whether sizing errors carry the seat-and-street context of a solve, or leave as the engine
// raised them (the memory estimate).
enum class SizingErrors { withContext, asRaised };

// The tree configuration of a request: street, pot, stack, rake as a fraction, jam thresholds as
// fractions (0 when absent, negative or not a number) and the three streets' sizes.
// Throws the sizing translation's errors.
tarvena::TreeConfig treeConfigFromRequest(const SolveConfig &config, SizingErrors errors);

} // namespace tarvena_app
