/*
 * Checks the suit isomorphism a CardContext builds from its board and two ranges. Suits that
 * neither the board nor either range tells apart are folded onto one representative suit, and each
 * non-representative turn or river card is mapped to the index of a representative child. The
 * tests inspect, for each deal, which cards are non-representatives and which child each one
 * reuses. They also check the per-seat pairs of hands that swap into each other under a suit
 * exchange, which a helper rebuilds by brute force.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "card_context_fixtures.h"
#include "solver_engine/card_context.h"

namespace tarvena {
namespace {

using testing_support::board_of;
using testing_support::full_range;

// Turns card codes into text so that a mismatch prints readable cards.
std::vector<std::string> card_texts(const std::vector<CardCode> &cards)
{
    std::vector<std::string> texts;
    for (const CardCode card : cards) {
        texts.push_back(card_to_string(card));
    }
    return texts;
}

// Counts the cards not in the dead mask, which is 49 on a three-card flop.
std::size_t live_cards(CardMask dead)
{
    return 52 - static_cast<std::size_t>(std::popcount(dead));
}

// Every listed pair (i, j) has i < j and hand j equal to hand i with suits s and t exchanged,
// and every such pair of the seat's hands is listed.
void expect_swap_pairs(const SwapPairList &pairs, std::span<const HandCode> hands, std::uint32_t s,
                       std::uint32_t t)
{
    // Exchanges suits s and t and leaves the rank and any other suit alone.
    const auto swapped = [s, t](CardCode card) {
        const std::uint32_t suit = card_suit(card);
        return make_card(card_rank(card), suit == s ? t : (suit == t ? s : suit));
    };
    // Maps each pocket index to its place in the seat's hand list, or to -1 for pockets the seat
    // does not hold.
    std::vector<int> position(kPocketCount, -1);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        position[hand_pocket_index(hands[i])] = static_cast<int>(i);
    }
    std::size_t expected = 0;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // j is -1 when the mirrored hand is absent and equals i when a hand is its own mirror, so
        // counting only j > i counts each pair once.
        const int j =
            position[pocket_index(swapped(hand_low(hands[i])), swapped(hand_high(hands[i])))];
        expected += j > static_cast<int>(i) ? 1 : 0;
    }
    EXPECT_EQ(pairs.size(), expected);
    for (const SwapPair &pair : pairs) {
        ASSERT_LT(pair.first, pair.second);
        ASSERT_LT(pair.second, hands.size());
        const HandCode mirrored =
            make_hand(swapped(hand_low(hands[pair.first])), swapped(hand_high(hands[pair.first])));
        EXPECT_EQ(hands[pair.second], mirrored);
    }
}

// Three suits show on the flop and only spades are unseen, so no two suits can be exchanged.
TEST(SuitIsomorphism, MapsNothingWhenEverySuitShowsOnTheFlop)
{
    const RangeWeights full = full_range();
    const CardContext context(board_of("Ah7d2c"), full, full);
    const SuitIsomorphism &iso = context.suit_isomorphism();
    // 49 turn children: every live card is its own representative.
    EXPECT_TRUE(iso.turn_representative_child.empty());
    EXPECT_TRUE(iso.turn_non_representatives.empty());
    // With nothing mapped, every per-suit list is empty for both seats.
    for (std::uint32_t s = 0; s < 4; ++s) {
        EXPECT_TRUE(iso.river_non_representatives[s].empty());
        for (Seat seat = 0; seat < 2; ++seat) {
            EXPECT_TRUE(iso.turn_swap_pairs[s][seat].empty());
            for (std::uint32_t u = 0; u < 4; ++u) {
                EXPECT_TRUE(iso.river_swap_pairs[s][u][seat].empty());
            }
        }
    }
    for (const auto &children : iso.river_representative_child) {
        EXPECT_TRUE(children.empty());
    }
}

TEST(SuitIsomorphism, DealsOneRepresentativePerGroupOnAMonotoneFlop)
{
    const RangeWeights full = full_range();
    const CardContext context(board_of("AhKhQh"), full, full);
    const SuitIsomorphism &iso = context.suit_isomorphism();

    // Turn: diamonds and spades map to clubs, hearts stay.
    std::vector<std::string> expected_cards;
    // Non-representatives come ordered by rank, diamond before spade: 2d, 2s, 3d, 3s and so on.
    for (const char rank : std::string("23456789TJQKA")) {
        expected_cards.push_back(std::string{rank, 'd'});
        expected_cards.push_back(std::string{rank, 's'});
    }
    EXPECT_EQ(card_texts(iso.turn_non_representatives), expected_cards);
    // There is one entry per non-representative, so 49 live cards minus these 26 leaves 23
    // representatives: 13 clubs and 10 hearts.
    ASSERT_EQ(iso.turn_representative_child.size(), 26u);
    EXPECT_EQ(live_cards(context.dead_mask()) - iso.turn_representative_child.size(), 23u);
    EXPECT_EQ(iso.turn_representative_child[10], 10); // 7d -> 7c, the eleventh representative
    EXPECT_EQ(iso.turn_representative_child[11], 10); // 7s -> 7c
    EXPECT_EQ(iso.turn_representative_child[0], 0);   // 2d -> 2c
    EXPECT_EQ(iso.turn_representative_child[25], 22); // As -> Ac, the last representative
    // Swap pairs are indexed by the mapped suit: diamonds (1) and spades (3) pair with clubs (0),
    // while clubs and hearts, as representatives, have no pairs.
    for (Seat seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(iso.turn_swap_pairs[0][seat].empty());
        EXPECT_TRUE(iso.turn_swap_pairs[2][seat].empty());
        ASSERT_FALSE(iso.turn_swap_pairs[1][seat].empty());
        expect_swap_pairs(iso.turn_swap_pairs[1][seat], context.hands(seat), 1, 0);
        expect_swap_pairs(iso.turn_swap_pairs[3][seat], context.hands(seat), 3, 0);
    }

    // River after the turn 2c: clubs now differ from diamonds, so only spades map (to diamonds).
    const CardCode two_clubs = parse_card("2c");
    const CardCode jack_clubs = parse_card("Jc");
    // This list is indexed by the suit of the dealt turn, clubs here.
    const std::vector<CardCode> &after_clubs = iso.river_non_representatives[0];
    ASSERT_EQ(after_clubs.size(), 13u);
    for (const CardCode card : after_clubs) {
        EXPECT_EQ(card_suit(card), 3u);
    }
    const CardMask dead = context.dead_mask() | card_bit(two_clubs);
    // 48 cards are live after 2c, and 13 spades map, leaving 35 representatives.
    EXPECT_EQ(live_cards(dead) - iso.river_representative_child[two_clubs].size(), 35u);
    EXPECT_EQ(iso.river_representative_child[jack_clubs].size(), 13u);
    // Both turns map 13 spades, yet the child indices differ, so each turn card keeps a list of
    // its own.
    EXPECT_NE(iso.river_representative_child[two_clubs],
              iso.river_representative_child[jack_clubs]);
    for (Seat seat = 0; seat < 2; ++seat) {
        // Diamonds are now the representative suit, so only spades pair with them.
        EXPECT_TRUE(iso.river_swap_pairs[0][1][seat].empty());
        expect_swap_pairs(iso.river_swap_pairs[0][3][seat], context.hands(seat), 3, 1);
    }
}

TEST(SuitIsomorphism, ARangeWithOneSuitGivesThatSuitAClassOfItsOwn)
{
    const RangeWeights full = full_range();
    // IP's range holds only AsKs, which sets spades apart, so only diamonds still map onto clubs.
    const CardContext context(board_of("AhKhQh"), full, parse_range("AsKs"));
    const SuitIsomorphism &iso = context.suit_isomorphism();
    ASSERT_EQ(iso.turn_non_representatives.size(), 13u);
    for (const CardCode card : iso.turn_non_representatives) {
        EXPECT_EQ(card_suit(card), 1u) << card_to_string(card);
    }
    // 49 live cards minus 13 diamonds leaves 36 representatives.
    EXPECT_EQ(live_cards(context.dead_mask()) - iso.turn_representative_child.size(), 36u);
    for (Seat seat = 0; seat < 2; ++seat) {
        EXPECT_TRUE(iso.turn_swap_pairs[3][seat].empty());
        expect_swap_pairs(iso.turn_swap_pairs[1][seat], context.hands(seat), 1, 0);
    }
}

TEST(SuitIsomorphism, FillsOnlyTheDealsThatRemain)
{
    const RangeWeights full = full_range();
    // With five board cards no deal remains, so the isomorphism must hash the same as a
    // default-constructed one.
    const CardContext river(board_of("AhKhQh2c3d"), full, full);
    testing_support::FieldHash river_hash;
    testing_support::hash_isomorphism(river_hash, river.suit_isomorphism());
    testing_support::FieldHash empty_hash;
    testing_support::hash_isomorphism(empty_hash, SuitIsomorphism{});
    EXPECT_EQ(river_hash.result(), empty_hash.result());

    // On a turn board only the river after the dealt turn is filled; spades map to diamonds.
    const CardContext turn(board_of("AhKhQh2c"), full, full);
    const SuitIsomorphism &iso = turn.suit_isomorphism();
    EXPECT_TRUE(iso.turn_non_representatives.empty());
    EXPECT_TRUE(iso.turn_representative_child.empty());
    for (CardCode card = 0; card < 52; ++card) {
        // Only the river list for the dealt turn, 2c, may be filled.
        EXPECT_EQ(iso.river_representative_child[card].empty(), card != parse_card("2c"));
    }
    EXPECT_EQ(iso.river_non_representatives[0].size(), 13u);
}

TEST(SuitIsomorphism, HashesRangesWithASeed)
{
    const RangeWeights zeros{};
    EXPECT_NE(hash_range(zeros), 0u);
    RangeWeights one = zeros;
    one[7] = 1.0f;
    EXPECT_NE(hash_range(one), hash_range(zeros));
    const BoardCards board = board_of("AhKhQh");
    // Swapping which seat holds which range changes the key, so cache_key depends on seat order.
    EXPECT_NE(cache_key(board, zeros, one), cache_key(board, one, zeros));
    // Equal inputs give equal keys on every call.
    EXPECT_EQ(cache_key(board, zeros, one), cache_key(board, zeros, one));
}

} // namespace
} // namespace tarvena
