// Translation of the interface's sizing and range texts into the engine's strict grammars, shared
// by the solve worker and the memory estimate. Stateless; callable from any thread.
//
// Sizing text: comma-separated sizes where a bare number is a percentage of the pot ("33, 75").
// The engine reads a bare number as chips, so every piece without a unit gets "%".
// Range text: engine range text, or a lone percentage ("50%") that gives every pocket that weight.
//
// A text that cannot be read raises tarvena::InputError, a sentence about the text ("size 0 is not
// a positive number"); the interface's own readers (qml/components/InputReaders.js) take the same
// texts with the same sentences, which tests/data/reader_cases.tsv holds both sides to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/solve_records.h"
#include "solver_engine/bet_size.h"
#include "solver_engine/input_error.h"
#include "solver_engine/range.h"
#include "solver_engine/tree_config.h"

namespace tarvena_app {

// The most sizes one list may hold, the all-in "a" not counted. Every size of a list is tried at
// every decision that uses the list, and raises repeat it at each level, so the tree grows with
// about the depth-th power of the count: two lists of a few dozen sizes already give a tree no
// machine holds, and counting it takes as long as building it. No study uses more than a handful
// of sizes per list.
inline constexpr std::size_t kMaxSizesPerList = 10;

// One list of sizing text read into the engine's sizes. Pieces are separated by commas; blanks
// around and inside a piece are dropped ("50 %"), except between two digits ("33 75" is refused,
// not read as 3375). A piece is a pot percentage ("75", "75%"), a relative raise ("2.5x", raise
// lists only), chips ("100c", with a raise cap "50c3r" in raise lists only), a geometric size
// ("2e", "2%150e"; a lone "e" is refused) or the all-in "a"; its numbers are plain decimal numbers
// (tarvena::read_plain_number) and must be positive. With `addAllIn` the all-in is appended
// unless a piece is "a" or "A". Throws tarvena::InputError: "too many sizes: %1 (at most %2)",
// "'%1' is not a size", "size %1 is not a positive number", "size %1 is too large", "relative
// raise %1 is only allowed among raise sizes", "relative raise %1 must be above 1x", "raise cap %1
// is only allowed among raise sizes", "raise cap of %1 must be at least 1", "chip amount %1 must
// be a whole number", "geometric size %1 needs at least one street".
std::vector<tarvena::SizeSpec> readSizingList(std::string_view text, bool raiseList, bool addAllIn);

// The same list rewritten into the bet-size grammar ("33, 75" -> "33%,75%", with `addAllIn`
// "33%,75%,a"), read as a raise list (the widest grammar). Throws as readSizingList.
std::string normalizeSizingText(std::string_view text, bool addAllIn);

// Fills both seats' bet and raise lists of one street block and OOP's lead list (present and
// empty when OOP may not lead). `street` is "flop", "turn" or "river". A list that cannot be read
// raises its InputError said of the list ("OOP flop bet sizes: size 0 is not a positive number").
void applyStreetSizing(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                       const StreetSizing &ip, std::string_view street);

// The memory estimate reads the lists exactly as the solve does.
void applyStreetSizingForEstimate(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                                  const StreetSizing &ip, std::string_view street);

// Reads range text, or a lone percentage such as " 50% " (the whole text without blanks is one
// plain decimal number and "%"): every one of the 1,326 pockets gets number / 100 (board cards
// are filtered later by the card context). A text without "," and ":" that ends in "%" is taken
// for a percentage: InputError "'%1' is not a percentage", "percentage %1 is above 100%",
// "percentage %1 is below 0%"; any other text raises the engine reader's errors.
tarvena::RangeWeights rangeWeightsFromText(std::string_view text);

// rangeWeightsFromText of one player's range, its InputError said of `place` ("OOP range").
tarvena::RangeWeights readRange(std::string_view text, const char *place);

// "flop" -> 0, "turn" -> 1, "river" -> 2 (exact, lower case); anything else -> 0.
std::uint32_t streetFromName(std::string_view name);

} // namespace tarvena_app
