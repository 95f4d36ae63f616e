#pragma once

// Hand categories: short tags that say what two hole cards hold on a visible board, made hands
// ("top pair", "flush") and draws ("flush draw", "gutter"), and on the river the draws that
// missed. The result views show a combination's tags and group combinations by them, so these
// rules are the only place they are decided.
//
// Ranks are rank indices 0..12 over "23456789TJQKA" (cards.h). All functions are pure.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "solver_engine/cards.h"

namespace tarvena {

// The distinct ranks of the board cards, highest first.
std::vector<std::uint32_t> boardRanksDescending(std::span<const CardCode> board);

// Category 0 (high card) to 8 (straight flush) of 5 to 7 different cards, as the seven-card
// evaluator ranks them; 0 for any other count. Codes of 52 and above throw std::out_of_range
// "Card code must be in [0, 52)".
std::uint32_t madeHandCategory(std::span<const CardCode> cards);

// (flush draw, back-door flush draw) of the hand among all its cards (hole cards and board):
// four of the most frequent suit (the lowest suit on a tie) with a hole card of it; on the flop
// also three of it. Both false once a flush is made.
std::pair<bool, bool> flushDrawFlags(std::span<const CardCode> cards, HandCode hand, bool flop,
                                     bool flushMade);

// (open-ended, gutshot) among the cards' ranks: two or more missing ranks that each complete a
// straight make it open-ended (a double gutshot counts so), exactly one a gutshot. Both false
// when a straight is already there.
std::pair<bool, bool> straightDrawFlags(std::span<const CardCode> cards);

// The pair tag of a one-pair hand: "overpair" or "dry pair" for a pocket pair, "top pair",
// "middle pair", "bottom pair" or "pair" by the position of the paired board rank, and the empty
// text when the pair is the board's own. `boardRanks` highest first, `boardRankCounts` per rank.
std::string pairClassText(HandCode hand, std::span<const std::uint32_t> boardRanks,
                          std::span<const std::uint32_t, kRankCount> boardRankCounts);

// The hand's tags on a visible board of 3 to 5 cards, sorted byte-wise without repeats ("air"
// when nothing else applies); an empty list for any other board size. The hand must not share a
// card with the board.
std::vector<std::string> comboTags(std::span<const CardCode> board, HandCode hand);

} // namespace tarvena
