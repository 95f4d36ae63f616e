// The betting structure of one spot, and the chip amount of one size at one decision.
//
// Chips are whole chips (i32). Streets: 0 flop, 1 turn, 2 river. Seats: 0 out of position (OOP),
// 1 in position (IP). A `TreeConfig` is a plain value; the tree builder and the game each keep
// their own copy.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver_engine/bet_size.h"

namespace tarvena {

struct StreetBetConfig {
    std::array<SeatBetSizes, 2> seats; // by seat: bet list and raise list of this street
    // OOP's sizes at a lead decision (the first decision of the starting street, or the first one
    // after a deal when IP made the bet or raise OOP called). Present and empty: OOP may only
    // check there. Absent: OOP's ordinary bet list is used.
    std::optional<std::vector<SizeSpec>> lead_sizes;

    bool operator==(const StreetBetConfig &) const = default;
};

struct TreeConfig {
    std::uint32_t starting_street = 0;      // street of the root decision
    std::int32_t starting_pot = 0;          // chips in the middle at the root, > 0
    std::int32_t effective_stack = 0;       // chips behind for each seat at the root, > 0
    double rake_fraction = 0.0;             // rake as a fraction of the pot
    double rake_cap = 0.0;                  // largest rake in chips; 0 means no rake
    std::array<StreetBetConfig, 3> streets; // flop, turn, river
    // Per seat: an all-in is added when its amount is at most this fraction of the pot after a
    // call; 0 means off.
    std::array<double, 2> jam_threshold{0.0, 0.0};
    // A bet or raise becomes an all-in when the stack behind is small against the pot; 0 = only
    // when it reaches the stack.
    double allin_conversion_ratio = 0.0;
    // Sized actions closer than this (in pot fractions) are merged; 0 merges only equal amounts.
    double min_size_gap = 0.0;

    bool operator==(const TreeConfig &) const = default;
};

// Throws std::invalid_argument when the configuration cannot make a sound tree: "Starting pot must
// be positive", "Effective stack must be positive", or "Starting pot plus both stacks must not
// exceed 2147483647 chips" (every pot of the tree must fit in 32 bits).
void validate_tree_config(const TreeConfig &config);

// The facts of one decision that sizes depend on. Amounts are street commitments of the acting
// seat after the action (bet-to / raise-to), in chips.
struct BetSizingContext {
    std::int32_t pot_if_call = 0;   // starting pot + 2 x (matched + to_call)
    std::int32_t current_level = 0; // street commitment the acting seat faces, 0 when none
    std::int32_t to_call = 0;       // chips the acting seat must add to match
    std::int32_t allin_amount = 0;  // current_level + the opponent's stack behind
    std::int32_t min_amount = 0;    // current_level + min(to_call, opponent's stack), at least 1
    std::int32_t streets_left = 0;  // 3 - street, this street included
    std::int32_t bets_this_street = 0;
    double stack_to_pot = 0.0; // opponent's stack / pot_if_call; 0 when pot_if_call <= 0
};

// Bet-to or raise-to amount of `size` at this decision: rounded half away from zero, then clamped
// to max(min_amount, min(amount, allin_amount)); an all-in size gives allin_amount and an unknown
// kind min_amount, both unclamped. Pure; never fails, whatever the size holds (huge, negative).
std::int32_t bet_amount(const SizeSpec &size, const BetSizingContext &context);

// Clamps a chip amount computed in floating point into [min_amount, allin_amount] (the lower bound
// wins when the two cross) after rounding half away from zero; NaN gives min_amount. Used for every
// sized amount so that no out-of-range value is ever narrowed to 32 bits.
std::int32_t clamp_rounded_amount(double amount, std::int32_t min_amount,
                                  std::int32_t allin_amount);

} // namespace tarvena
