/*
 * Builds the 169 starting-hand labels of the 13 x 13 class grid once, and names the class of a
 * given two-card hand. Grid indices count down from the ace, so grid index 0 is rank index 12.
 * comboClassLabel writes the higher rank first and adds 's' or 'o' by comparing the two suits.
 */
#include "solver_engine/hand_class.h"

#include <algorithm>

namespace tarvena {

namespace {

// Grid index 0..12 runs from the ace down to the deuce.
char grid_rank_char(std::size_t grid_index)
{
    // E.g. grid index 1 gives rank index 11, the king.
    return rank_char(static_cast<std::uint32_t>(kRankCount - 1 - grid_index));
}

std::vector<std::string> make_labels()
{
    std::vector<std::string> labels;
    labels.reserve(kRankCount * kRankCount);
    for (std::size_t row = 0; row < kRankCount; ++row) {
        for (std::size_t column = 0; column < kRankCount; ++column) {
            if (row == column) {
                labels.push_back({grid_rank_char(row), grid_rank_char(column)});
            } else if (row < column) {
                labels.push_back({grid_rank_char(row), grid_rank_char(column), 's'});
            } else {
                // Below the diagonal the column has the higher rank, so its character comes first:
                // row 1, column 0 gives "AKo".
                labels.push_back({grid_rank_char(column), grid_rank_char(row), 'o'});
            }
        }
    }
    return labels;
}

} // namespace

const std::vector<std::string> &handClassLabels()
{
    // Never destroyed, so that callers on threads still running at exit find it intact.
    static const std::vector<std::string> *const labels =
        new std::vector<std::string>(make_labels());
    return *labels;
}

std::string comboClassLabel(HandCode hand)
{
    const CardCode low = hand_low(hand);
    const CardCode high = hand_high(hand);
    const std::uint32_t low_rank = card_rank(low);
    const std::uint32_t high_rank = card_rank(high);
    // Either hole card may hold the higher rank, so max and min order the label.
    const char first = rank_char(std::max(low_rank, high_rank));
    const char second = rank_char(std::min(low_rank, high_rank));
    if (low_rank == high_rank) {
        return {first, second};
    }
    return {first, second, card_suit(low) == card_suit(high) ? 's' : 'o'};
}

} // namespace tarvena
