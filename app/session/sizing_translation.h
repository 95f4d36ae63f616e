// Translation of the interface's sizing and range texts into the engine's strict grammars, shared
// by the solve worker and the memory estimate. Stateless; callable from any thread.
//
// Sizing text: comma-separated sizes where a bare number is a percentage of the pot ("33, 75").
// The engine reads a bare number as chips, so every piece without a unit gets "%".
// Range text: engine range text, or a lone percentage ("50%") that gives every pocket that weight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/session/solve_records.h"
#include "solver_engine/range.h"
#include "solver_engine/tree_config.h"

namespace tarvena_app {

// Rewrites sizing text into the bet-size grammar: white space is dropped, empty pieces are
// skipped, a piece that does not end in "%" or a unit letter (a, c, e, x, either case) gets "%",
// and with `addAllIn` the all-in token "a" is appended unless a piece is "a" or "A" already.
// Throws std::invalid_argument for a character outside digits, "%", ",", "." and the letters
// a, c, e, r, x ("Sizing: invalid character '/' in '3/4'"), for a lone "%" piece and for a lone
// unit letter c, e or x.
std::string normalizeSizingText(std::string_view text, bool addAllIn);

// Fills both seats' bet and raise lists of one street block and OOP's lead list (present and
// empty when OOP may not lead). `street` is "flop", "turn" or "river" and only names the street
// in errors. An error of the engine's size reader is rethrown as std::invalid_argument
// "OOP flop sizing (bet='...', raise='...', bet_norm='...', raise_norm='...'): <message>";
// the normaliser's own errors leave unchanged (a bad character names seat and street).
void applyStreetSizing(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                       const StreetSizing &ip, std::string_view street);

// The same translation for the memory estimate: all four texts are normalised first and the
// engine's errors leave unchanged, without the seat-and-street context.
void applyStreetSizingForEstimate(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                                  const StreetSizing &ip, std::string_view street);

// Reads range text, or a lone percentage such as " 50% " (one decimal number, then "%"): every
// one of the 1,326 pockets gets number / 100 (board cards are filtered later by the card
// context). Throws std::invalid_argument "Invalid percent range '<text>' (expected like '50%')"
// for a percentage that is not one number, "Weight must be within [0, 1]" above 100%, and the
// engine reader's errors for any other text.
tarvena::RangeWeights rangeWeightsFromText(std::string_view text);

// "flop" -> 0, "turn" -> 1, "river" -> 2 (exact, lower case); anything else -> 0.
std::uint32_t streetFromName(std::string_view name);

} // namespace tarvena_app
