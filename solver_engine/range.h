#pragma once

// Range text and range weights.
//
// A range is 1,326 float weights in [0, 1] indexed by PocketIndex (cards.h). The strict reader
// takes pieces separated by commas and white space (as the interface's hand matrix reads them),
// each a pattern ("AA", "AKs", "AKo", "AK", "AhKd"), a "+" pattern ("A2s+", "77+") or a "-" span
// ("A5s-A2s", "99-22"), optionally followed by ":" and a weight, a plain decimal number in
// [0, 1]; a later piece overwrites what an earlier one set.
//
// All functions are pure apart from writing the weights they are given. A text the reader cannot
// take raises InputError (input_error.h), a sentence about the text such as "weight 50 of 98s is
// above 1"; parse_range leaves nothing behind on an error. The other checks below raise
// std::invalid_argument or std::out_of_range with fixed English messages.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver_engine/cards.h"
#include "solver_engine/input_error.h"

namespace tarvena {

using RangeWeights = std::array<float, kPocketCount>;

// Values of ComboPattern::suitedness.
inline constexpr std::uint32_t kAnySuits = 0;
inline constexpr std::uint32_t kSuited = 1;
inline constexpr std::uint32_t kOffsuit = 2;
inline constexpr std::uint32_t kExactCards = 3;

struct ComboPattern {
    std::uint8_t rank1 = 0; // the higher (or equal) rank index
    std::uint8_t rank2 = 0; // the lower (or equal) rank index
    std::uint32_t suitedness = kAnySuits;
    std::uint8_t suit1 = 0; // suits of the first and second card; only with kExactCards
    std::uint8_t suit2 = 0;
};

void clear_range(RangeWeights &weights);

// Reads range text into new weights (all others 0).
RangeWeights parse_range(std::string_view text);

// The text without any white-space character (C-locale white space).
std::string strip_whitespace(std::string_view text);

// One piece of range text without separators: "expression" or "expression:weight".
// InputError: "'%1' names no hand", "weight of %1 is missing", "weight %1 of %2 is not a number",
// "... is above 1", "... is below 0", and those of the pattern readers.
void apply_range_piece(RangeWeights &weights, std::string_view piece);

// "AA", "AKs", "AKo", "AK" or exact cards "AhKd" (higher rank first), either case.
// InputError: "'%1' is not a hand", "%1: write the higher rank first", "%1 holds the same card
// twice", "%1: a pair is neither suited nor offsuit".
ComboPattern parse_combo_pattern(std::string_view text);

// Pocket indices of every combination of a pattern, suits tried in the order c, d, h, s.
// Throws "Pair cannot be suited/offsuit" for a pair marked suited or offsuit.
std::vector<PocketIndex> expand_combo_pattern(const ComboPattern &pattern);

void set_pattern_weight(RangeWeights &weights, const ComboPattern &pattern, float weight);

// "A2s+" (the second rank climbs to below the first) or "77+", "T9s+" (both ranks climb).
// InputError "'%1' is not a hand" without the "+", and those of parse_combo_pattern.
void apply_plus_range(RangeWeights &weights, std::string_view text, float weight);

// "A5s-A2s" (second rank walks) or "99-22", "KQs-65s" (both ranks walk).
// InputError: "'%1' is not a span" (a missing side, mixed suitedness, neither the first rank nor
// the gap kept), "%1: write the higher end of the span first", and those of parse_combo_pattern.
void apply_dash_range(RangeWeights &weights, std::string_view text, float weight);

// The weight of two different cards given in either order. Throws std::out_of_range
// "Card code must be in [0, 52)" or std::invalid_argument "Cards must differ".
float range_weight(const RangeWeights &weights, CardCode a, CardCode b);

// As range_weight, then check_weight.
void set_range_weight(RangeWeights &weights, CardCode a, CardCode b, float weight);

// Accepts 0 <= w <= 1 (NaN fails). Throws std::invalid_argument "Weight must be within [0, 1]".
void check_weight(float weight);

// True when exchanging suits s1 and s2 (0..3) on every combination leaves every weight unchanged;
// false when any weight differs or is NaN.
bool is_suit_swap_symmetric(const RangeWeights &weights, std::uint32_t s1, std::uint32_t s2);

} // namespace tarvena
