/*
 * Checks Game, built from a TreeConfig and a CardContext. The tests cover whether its nodes match
 * its plan, how chance nodes count outcomes and map left-out cards to representative children with
 * seat hand swap pairs, how node locks are stored and replaced, and whether a tree error escapes
 * the constructor. make_config gives both seats on every street the same bet and raise sizes.
 * follow steps from a node along the first action of a given kind. check_deal_maps checks a chance
 * node's maps against its own actions and each seat's hand list.
 */
#include "solver_engine/game.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "solver_engine/bet_size.h"
#include "solver_engine/cards.h"
#include "solver_engine/range.h"
#include "tests/engine/engine_test_support.h"

using namespace tarvena;

namespace {

using testing_support::board_of;
using testing_support::full_range;

// Parses the same size strings twice per street, once per seat, for every block in config.streets.
TreeConfig make_config(std::int32_t pot, std::int32_t stack, std::string_view bets,
                       std::string_view raises)
{
    TreeConfig config;
    config.starting_pot = pot;
    config.effective_stack = stack;
    for (StreetBetConfig &block : config.streets)
        block.seats = {parse_bet_raise_sizes(bets, raises), parse_bet_raise_sizes(bets, raises)};
    return config;
}

std::uint64_t follow(const Game &game, std::uint64_t node, std::uint8_t kind)
{
    // Takes the child of the first action of the given kind. On a miss it records a failure and
    // returns the node itself, so the caller continues without crashing.
    const GameNode &n = game.nodes()[node];
    for (std::size_t a = 0; a < n.actions.size(); ++a) {
        if (n.actions[a].kind == kind)
            return n.children[a];
    }
    ADD_FAILURE() << "node " << node << " has no action of kind " << int(kind);
    return node;
}

CardCode exchange_suits(CardCode card, std::uint32_t s, std::uint32_t t)
{
    const std::uint32_t suit = card_suit(card);
    // Swaps suits s and t and leaves any other suit alone. For example, with s = 1 and t = 0, suit
    // 1 becomes 0, suit 0 becomes 1, and suit 2 stays 2.
    const std::uint32_t to = suit == s ? t : suit == t ? s : suit;
    return make_card(card_rank(card), to);
}

// Checks a chance node's answers against its own children: every card left out is stood for by
// the child that deals the card of the same rank in suit `representative_suit`, and every swap
// pair exchanges that suit with the left-out card's suit.
void check_deal_maps(const Game &game, std::uint64_t chance, const std::vector<CardCode> &left_out,
                     std::uint32_t representative_suit)
{
    const GameNode &node = game.nodes()[chance];
    const std::vector<std::uint8_t> &representatives = game.representative_children(node);
    // One representative per left-out card, in the same order as left_out.
    ASSERT_EQ(representatives.size(), left_out.size());
    for (std::size_t j = 0; j < left_out.size(); ++j) {
        const CardCode card = left_out[j];
        ASSERT_LT(representatives[j], node.actions.size());
        // A chance action's amount holds the code of the card it deals.
        const auto dealt = static_cast<CardCode>(node.actions[representatives[j]].amount);
        EXPECT_EQ(dealt, make_card(card_rank(card), representative_suit))
            << card_to_string(card) << " stood for by " << card_to_string(dealt);

        // Swap pairs are looked up by the same index j as the left-out card.
        const SeatSwapPairs &pairs = game.deal_swap_pairs(node, j);
        for (Seat seat = 0; seat < 2; ++seat) {
            const std::span<const HandCode> hands = game.context().hands(seat);
            // Full ranges: every hand that holds one of the two suits has a partner.
            EXPECT_FALSE(pairs[seat].empty());
            for (const auto &[first, second] : pairs[seat]) {
                // Each pair holds two indexes into the seat's hand list, with the smaller one
                // first.
                ASSERT_LT(first, second);
                ASSERT_LT(second, hands.size());
                // Both hole cards are re-suited and the hand is rebuilt with make_hand, so the
                // result can be compared with the partner hand directly.
                const HandCode exchanged = make_hand(
                    exchange_suits(hand_low(hands[first]), card_suit(card), representative_suit),
                    exchange_suits(hand_high(hands[first]), card_suit(card), representative_suit));
                EXPECT_EQ(exchanged, hands[second]);
            }
        }
    }
    // An index past the last left-out card must give empty pairs for both seats.
    const SeatSwapPairs &beyond = game.deal_swap_pairs(node, left_out.size());
    EXPECT_TRUE(beyond[0].empty() && beyond[1].empty());
}

} // namespace

TEST(Game, NodesEqualThePlanIncludingRunOuts)
{
    // A short stack so that all-ins are called on the flop and the turn.
    const Game game(make_config(100, 150, "50%, a", "a"),
                    CardContext(board_of("QsJh2h"), full_range(), full_range()));
    // The built tree must have exactly as many nodes as the plan reports.
    ASSERT_EQ(game.nodes().size(), game.plan().node_count());
    std::uint64_t runouts = 0;
    for (std::uint64_t i = 0; i < game.plan().node_count(); ++i) {
        // Each node is compared whole with the plan's node at the same index.
        EXPECT_TRUE(game.nodes()[i] == game.plan().node(i)) << "node " << i;
        // runout_pending is summed as 0 or 1, so the total counts nodes where a run-out is still
        // to be dealt.
        runouts += game.nodes()[i].runout_pending;
    }
    EXPECT_GT(runouts, 0u);
    EXPECT_EQ(game.config(), game.plan().config());
}

TEST(Game, ChanceOutcomeCountsFollowTheDealtCards)
{
    const Game game(make_config(100, 1000, "50%", "a"),
                    CardContext(board_of("Ah7d2c"), full_range(), full_range()));
    // Check, check on the flop leads to the turn deal.
    const std::uint64_t flop_chance = follow(game, follow(game, 0, kActionCheck), kActionCheck);
    const GameNode &turn_deal = game.nodes()[flop_chance];
    ASSERT_EQ(turn_deal.kind, kNodeChance);
    // The outcome count (45) is four below the number of deal actions (49). The river deal later
    // shows the same gap (44 against 48).
    EXPECT_EQ(game.chance_outcome_count(turn_deal), 45.0f);

    // Child 0 is the first turn card dealt.
    const std::uint64_t turn = turn_deal.children[0];
    const std::uint64_t turn_chance = follow(game, follow(game, turn, kActionCheck), kActionCheck);
    const GameNode &river_deal = game.nodes()[turn_chance];
    ASSERT_EQ(river_deal.kind, kNodeChance);
    EXPECT_EQ(game.chance_outcome_count(river_deal), 44.0f);
    // Children of the river deal are not deals, so their outcome count is 0.
    EXPECT_EQ(game.chance_outcome_count(game.nodes()[river_deal.children[0]]), 0.0f);

    // No interchangeable suits: nothing is left out of either deal.
    for (const GameNode *chance : {&turn_deal, &river_deal}) {
        EXPECT_TRUE(game.representative_children(*chance).empty());
        // Indexes up to 60 go beyond any deal's card count, and all must give empty pairs.
        for (std::uint64_t j = 0; j < 60; ++j) {
            const SeatSwapPairs &pairs = game.deal_swap_pairs(*chance, j);
            EXPECT_TRUE(pairs[0].empty() && pairs[1].empty());
        }
    }
    // One action per card not on the board: 52 - 3 on the turn and 52 - 4 on the river.
    EXPECT_EQ(turn_deal.actions.size(), 49u);
    EXPECT_EQ(river_deal.actions.size(), 48u);
}

TEST(Game, DealMapsPointAtTheRepresentativeChild)
{
    // Monotone flop, full ranges: diamonds and spades are stood for by clubs on the turn; after
    // the turn 2c, spades by diamonds on the river.
    const Game game(make_config(100, 1000, "50%", "a"),
                    CardContext(board_of("AhKhQh"), full_range(), full_range()));
    const std::uint64_t turn_chance = follow(game, follow(game, 0, kActionCheck), kActionCheck);
    std::vector<CardCode> diamonds_and_spades;
    // Rank-major, with suit 1 before suit 3 for each rank; the representative list must follow
    // this same order.
    for (std::uint32_t rank = 0; rank < 13; ++rank) {
        diamonds_and_spades.push_back(make_card(rank, 1));
        diamonds_and_spades.push_back(make_card(rank, 3));
    }
    {
        SCOPED_TRACE("turn");
        // Suit 0 stands for the left-out suits on the turn.
        check_deal_maps(game, turn_chance, diamonds_and_spades, 0);
    }

    const GameNode &turn_deal = game.nodes()[turn_chance];
    // The turn deal's first action must be 2c, so child 0 is the board after 2c.
    ASSERT_EQ(turn_deal.actions[0].amount, parse_card("2c"));
    const std::uint64_t turn = turn_deal.children[0];
    const std::uint64_t river_chance = follow(game, follow(game, turn, kActionCheck), kActionCheck);
    std::vector<CardCode> spades;
    for (std::uint32_t rank = 0; rank < 13; ++rank)
        spades.push_back(make_card(rank, 3));
    {
        SCOPED_TRACE("river after 2c");
        // After 2c, suit 1 stands for the left-out suit on the river.
        check_deal_maps(game, river_chance, spades, 1);
    }

    // The flop root deals nothing.
    EXPECT_TRUE(game.representative_children(game.nodes()[0]).empty());
}

TEST(Game, NodeLocksReplaceEarlierOnes)
{
    // A five-card board, so the tree starts on the river.
    Game game(make_config(100, 200, "50%", "a"),
              CardContext(board_of("QsJh2h7c3d"), full_range(), full_range()));
    // No node is locked until set_locked_strategy is called.
    EXPECT_EQ(game.find_locked_strategy(0), nullptr);
    const std::size_t hands = game.context().hands(kSeatOop).size();
    const std::size_t actions = game.nodes()[0].actions.size();
    // A lock holds one entry per (action, hand). Setting node 0 twice keeps only the second
    // vector.
    game.set_locked_strategy(0, std::vector<float>(actions * hands, -1.0f));
    std::vector<float> second(actions * hands, -1.0f);
    second[0] = 1.0f;
    game.set_locked_strategy(0, second);
    // An empty lock is still recorded: find_locked_strategy returns a non-null pointer to an empty
    // vector.
    game.set_locked_strategy(3, {});
    ASSERT_NE(game.find_locked_strategy(0), nullptr);
    EXPECT_EQ(*game.find_locked_strategy(0), second);
    ASSERT_NE(game.find_locked_strategy(3), nullptr);
    EXPECT_TRUE(game.find_locked_strategy(3)->empty());
    // A node that was never locked gives nullptr.
    EXPECT_EQ(game.find_locked_strategy(1), nullptr);
}

TEST(Game, TreeErrorsLeaveTheConstructor)
{
    // A zero starting pot makes constructing the Game throw invalid_argument.
    EXPECT_THROW(Game(make_config(0, 100, "50%", "a"),
                      CardContext(board_of("QsJh2h"), full_range(), full_range())),
                 std::invalid_argument);
}
