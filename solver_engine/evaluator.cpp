#include "solver_engine/evaluator.h"

#include <bit>
#include <stdexcept>

namespace tarvena {

namespace {

constexpr std::uint32_t kWheelMask = 0x100F; // ace, two, three, four, five

// Number of set bits. Written out because without a hardware popcount instruction in the
// target baseline std::popcount becomes a library call, and this is the hot path.
inline int bit_count(std::uint32_t mask)
{
    mask = mask - ((mask >> 1) & 0x55555555u);
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((mask * 0x01010101u) >> 24);
}

// Highest set bit of a non-zero mask, as a mask.
inline std::uint32_t top_bit(std::uint32_t mask)
{
    return std::uint32_t{1} << (31 - std::countl_zero(mask));
}

// The `count` highest set bits of a mask (all of them when it has fewer): the lowest bits are
// cleared, which takes at most two steps for the masks of seven cards.
inline std::uint32_t top_bits(std::uint32_t mask, int count)
{
    for (int extra = bit_count(mask) - count; extra > 0; --extra) {
        mask &= mask - 1;
    }
    return mask;
}

constexpr HandStrength make_strength(std::uint32_t category, std::uint32_t primary,
                                     std::uint32_t kickers)
{
    return category << kCategoryShift | primary << kPrimaryShift | kickers;
}

} // namespace

std::uint32_t straight_top_bit(std::uint32_t rank_mask)
{
    std::uint32_t runs = rank_mask;
    for (int i = 0; i < 4; ++i) {
        runs = (runs << 1) & rank_mask;
    }
    if (runs != 0) {
        return top_bit(runs);
    }
    if ((rank_mask & kWheelMask) == kWheelMask) {
        return std::uint32_t{1} << 3;
    }
    return 0;
}

HandStrength evaluate_suit_masks(const std::array<std::uint32_t, 4> &suit_masks)
{
    // A flush excludes quads and full houses with seven different cards, so it is tested first.
    for (const std::uint32_t suited : suit_masks) {
        if (bit_count(suited) >= 5) {
            const std::uint32_t straight = straight_top_bit(suited);
            if (straight != 0) {
                return make_strength(8, straight, 0);
            }
            return make_strength(5, top_bits(suited, 5), 0);
        }
    }

    // Bit-sliced count of each rank over the four suits: bit r of (twos, ones) is the count of
    // rank r modulo 4; a count of four shows as 0 there and is kept in `quads`.
    const std::uint32_t c = suit_masks[0];
    const std::uint32_t d = suit_masks[1];
    const std::uint32_t h = suit_masks[2];
    const std::uint32_t s = suit_masks[3];
    const std::uint32_t sum_cd = c ^ d;
    const std::uint32_t carry_cd = c & d;
    const std::uint32_t sum_hs = h ^ s;
    const std::uint32_t carry_hs = h & s;
    const std::uint32_t ones = sum_cd ^ sum_hs;
    const std::uint32_t twos = carry_cd ^ carry_hs ^ (sum_cd & sum_hs);
    const std::uint32_t all = c | d | h | s;
    const std::uint32_t quads = c & d & h & s;
    const std::uint32_t singles = ones & ~twos;
    const std::uint32_t pairs = twos & ~ones;
    const std::uint32_t trips = ones & twos;

    if (quads != 0) {
        return make_strength(7, quads, top_bit(all & ~quads));
    }
    if (bit_count(trips) >= 2) {
        const std::uint32_t high = top_bit(trips);
        return make_strength(6, high, top_bit(trips & ~high));
    }
    if (trips != 0 && pairs != 0) {
        return make_strength(6, trips, top_bit(pairs));
    }
    const std::uint32_t straight = straight_top_bit(all);
    if (straight != 0) {
        return make_strength(4, straight, 0);
    }
    if (trips != 0) {
        return make_strength(3, trips, top_bits(singles, 2));
    }
    if (bit_count(pairs) >= 2) {
        const std::uint32_t two = top_bits(pairs, 2);
        return make_strength(2, two, top_bit(all & ~two));
    }
    if (pairs != 0) {
        return make_strength(1, pairs, top_bits(singles, 3));
    }
    return make_strength(0, top_bits(all, 5), 0);
}

HandStrength evaluate_seven(std::span<const CardCode, 7> cards)
{
    std::array<std::uint32_t, 4> suit_masks{};
    for (const CardCode card : cards) {
        check_card_code(card);
        suit_masks[card_suit(card)] |= std::uint32_t{1} << card_rank(card);
    }
    return evaluate_suit_masks(suit_masks);
}

HandStrength evaluate_hand(HandCode hand, std::span<const CardCode> board)
{
    if (board.size() != 5) {
        throw std::invalid_argument("Board must contain exactly 5 cards for evaluation");
    }
    const std::array<CardCode, 7> cards{hand_low(hand), hand_high(hand), board[0], board[1],
                                        board[2],       board[3],        board[4]};
    return evaluate_seven(cards);
}

} // namespace tarvena
