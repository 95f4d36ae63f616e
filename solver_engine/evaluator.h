#pragma once

// Seven-card hand evaluator.
//
// HandStrength layout (unsigned 32 bits); a larger value is a stronger hand, equal values split:
//
//     bits 30..31  0
//     bits 26..29  category: 0 high card, 1 pair, 2 two pair, 3 trips, 4 straight, 5 flush,
//                  6 full house, 7 quads, 8 straight flush
//     bits 13..25  primary rank mask (bit r = rank index r)
//     bits  0..12  kicker rank mask
//
// The evaluator uses no tables: per-suit rank masks, bit-sliced rank counts, population and
// leading-zero counts. All functions are pure and re-entrant and allocate nothing.

#include <array>
#include <cstdint>
#include <span>

#include "solver_engine/cards.h"

namespace tarvena {

using HandStrength = std::uint32_t;

inline constexpr std::uint32_t kCategoryShift = 26;
inline constexpr std::uint32_t kPrimaryShift = 13;

constexpr std::uint32_t strength_category(HandStrength strength)
{
    return strength >> kCategoryShift;
}

// Seven cards in any order; every code must be below 52, else std::out_of_range
// "Card code must be in [0, 52)". Callers pass seven different cards.
HandStrength evaluate_seven(std::span<const CardCode, 7> cards);

// The hand's two cards (low byte, then high byte) and exactly five board cards, else
// std::invalid_argument "Board must contain exactly 5 cards for evaluation".
HandStrength evaluate_hand(HandCode hand, std::span<const CardCode> board);

// The core behind evaluate_seven: seven different cards given as four 13-bit rank masks, one
// per suit (clubs, diamonds, hearts, spades). No checks; for callers that keep masks of a board
// and add hole cards per hand.
HandStrength evaluate_suit_masks(const std::array<std::uint32_t, 4> &suit_masks);

// Top rank bit of the highest five-card straight in a 13-bit rank mask (bit 3 for the
// ace-to-five straight), or 0 when the mask holds no straight.
std::uint32_t straight_top_bit(std::uint32_t rank_mask);

} // namespace tarvena
