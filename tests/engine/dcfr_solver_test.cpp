#include "solver_engine/dcfr_solver.h"

#include "solver_engine/bet_size.h"
#include "solver_engine/card_context.h"
#include "solver_engine/cards.h"
#include "solver_engine/evaluator.h"
#include "solver_engine/game.h"
#include "solver_engine/range.h"
#include "solver_engine/tree_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvena;

// ---------------------------------------------------------------------------------------------
// Spot set-up

BoardCards board_of(const std::string &text)
{
    BoardCards board{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    for (std::size_t i = 0; i * 2 < text.size(); ++i)
        board[i] = parse_card(text.substr(i * 2, 2));
    return board;
}

// Sizes per street (flop, turn, river) and seat, in the engine's grammar.
struct Sizing {
    std::array<std::array<std::string, 2>, 3> bets;   // [street][seat]
    std::array<std::array<std::string, 2>, 3> raises; // [street][seat]
};

Sizing same_sizing(const std::string &bets, const std::string &raises)
{
    Sizing sizing;
    for (auto &street : sizing.bets)
        street = {bets, bets};
    for (auto &street : sizing.raises)
        street = {raises, raises};
    return sizing;
}

struct SpotSpec {
    std::string board;
    std::string oop_range;
    std::string ip_range;
    int pot = 100;
    int stack = 100;
    Sizing sizing;
    double rake_fraction = 0.0;
    double rake_cap = 0.0;
};

std::unique_ptr<Game> make_game(const SpotSpec &setup, const RangeWeights &oop,
                                const RangeWeights &ip)
{
    TreeConfig config;
    config.starting_street = static_cast<std::uint32_t>((setup.board.size() - 6) / 2);
    config.starting_pot = setup.pot;
    config.effective_stack = setup.stack;
    config.rake_fraction = setup.rake_fraction;
    config.rake_cap = setup.rake_cap;
    for (std::size_t street = 0; street < 3; ++street)
        for (Seat seat = 0; seat < 2; ++seat)
            config.streets[street].seats[seat] = parse_bet_raise_sizes(
                setup.sizing.bets[street][seat], setup.sizing.raises[street][seat]);
    return std::make_unique<Game>(config, CardContext(board_of(setup.board), oop, ip));
}

std::unique_ptr<Game> make_game(const SpotSpec &setup)
{
    return make_game(setup, parse_range(setup.oop_range), parse_range(setup.ip_range));
}

SolverConfig solver_config(std::uint32_t iterations, std::uint64_t threads = 1,
                           std::uint32_t check_interval = 0)
{
    SolverConfig config;
    config.iterations = iterations;
    config.threads = threads;
    config.check_interval = check_interval;
    config.target_exploitability = -1.0f; // never stop early unless a test asks for it
    return config;
}

// The river game with a known equilibrium: board Ks Qh 7d 4c 2s, pot 100, stack 100. OOP holds
// JJ (6 combos) and may only check, then call or fold; IP holds KK (3 combos) and 65 (16) and
// may check or bet one size; no raises. Every pair of hands is compatible: 6 x 19 = 114 pairs.
SpotSpec bluff_catcher_spot(const std::string &ip_bet)
{
    SpotSpec setup;
    setup.board = "KsQh7d4c2s";
    setup.oop_range = "JJ";
    setup.ip_range = "KK,65";
    setup.sizing.bets[2] = {"", ip_bet};
    return setup;
}

// Node indices of the bluff-catcher game: OOP's root check leads to IP's decision (check, bet);
// the bet leads to OOP's decision (fold, call).
struct BluffCatcherNodes {
    std::uint64_t ip_decision;
    std::uint64_t oop_facing_bet;
};

BluffCatcherNodes bluff_catcher_nodes(const Game &game)
{
    const std::vector<GameNode> &nodes = game.nodes();
    EXPECT_EQ(nodes[0].actions.size(), 1u);
    const std::uint64_t ip = nodes[0].children[0];
    EXPECT_EQ(nodes[ip].player, kSeatIp);
    EXPECT_EQ(nodes[ip].actions.size(), 2u);
    const std::uint64_t facing = nodes[ip].children[1];
    EXPECT_EQ(nodes[facing].player, kSeatOop);
    EXPECT_EQ(nodes[facing].actions.size(), 2u);
    EXPECT_EQ(nodes[facing].actions[0].kind, kActionFold);
    return {ip, facing};
}

bool holds_rank(HandCode hand, std::uint32_t rank)
{
    return card_rank(hand_low(hand)) == rank || card_rank(hand_high(hand)) == rank;
}

constexpr std::uint32_t kRankKing = 11;

// Seat s's values dotted with its hand weights, in double (the unit of the EVs).
double weighted(const Game &game, Seat seat, const std::vector<float> &values)
{
    const std::span<const float> weights = game.context().weights(seat);
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += static_cast<double>(weights[i]) * static_cast<double>(values[i]);
    return sum;
}

std::array<std::uint32_t, 2> float_bits(float a, float b)
{
    std::uint32_t x, y;
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    return {x, y};
}

void expect_bitwise_equal(std::span<const float> a, std::span<const float> b,
                          const std::string &what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto bits = float_bits(a[i], b[i]);
        ASSERT_EQ(bits[0], bits[1]) << what << " entry " << i << ": " << a[i] << " vs " << b[i];
    }
}

// ---------------------------------------------------------------------------------------------
// Discount schedule

TEST(DiscountSchedule, MatchesTheTableOfTellingValues)
{
    struct Row {
        std::uint32_t t;
        double positive;
        double strategy_weight;
    };
    // Values printed to seven decimals.
    const Row rows[] = {
        {0, 0.0, 0.0},
        {1, 0.0, 0.0},
        {2, 0.5, 0.125},
        {3, 0.7387961, 0.2962963},
        {4, 0.8386095, 0.0},
        {5, 0.8888889, 0.125},
        {15, 0.9812675, 0.7702546},
        {16, 0.9830780, 0.0},
        {17, 0.9846154, 0.125},
        {100, 0.9989858, 0.9210905},
    };
    for (const Row &row : rows) {
        const DiscountFactors f = discount_schedule(row.t);
        EXPECT_NEAR(f.positive, row.positive, 5e-8) << "t = " << row.t;
        EXPECT_NEAR(f.strategy_weight, row.strategy_weight, 5e-8) << "t = " << row.t;
        EXPECT_EQ(f.negative, 0.5f) << "t = " << row.t;
    }
    // Positive regrets are dropped, not halved, in the first two iterations, and the averaging
    // restarts exactly at powers of 4.
    EXPECT_EQ(discount_schedule(0).positive, 0.0f);
    EXPECT_EQ(discount_schedule(1).positive, 0.0f);
    for (std::uint32_t t : {0u, 1u, 4u, 16u, 64u, 256u, 1024u, 1u << 30})
        EXPECT_EQ(discount_schedule(t).strategy_weight, 0.0f) << "t = " << t;
    for (std::uint32_t t : {63u, 65u, 255u, 257u})
        EXPECT_GT(discount_schedule(t).strategy_weight, 0.0f) << "t = " << t;
    // The power search must stop when multiplying by 4 wraps around.
    EXPECT_GT(discount_schedule(0xFFFFFFFFu).strategy_weight, 0.99f);
}

// ---------------------------------------------------------------------------------------------
// One and two iterations computed by hand

TEST(RegretUpdate, FirstIterationsMatchHandComputedRegretsAndStrategySums)
{
    // Payoffs in units u = 1 / 114 chips (114 compatible pairs, all weights 1). OOP's bluff
    // catcher JJ loses to KK and beats 65; after a check it is worth +-50, after a call +-100, a
    // fold gives up 50. Iteration 1 starts from uniform strategies; iteration 2 (t = 1) drops
    // positive regrets (discount 0), halves negative ones and restarts the strategy sums.
    struct Expected {
        float oop_regrets[2]; // facing the bet: fold, call
        float oop_sums[2];
        float kk_regrets[2]; // IP: check, bet
        float kk_sums[2];
        float bluff_regrets[2]; // IP's 65
        float bluff_sums[2];
    };
    struct Case {
        const char *name;
        bool lock_kings_to_check;
        std::uint32_t iterations;
        Expected expected;
    };
    const Case cases[] = {
        {"free, 1 iteration",
         false,
         1,
         {{-562.5f, 562.5f}, {0.5f, 0.5f}, {-150, 150}, {0.5f, 0.5f}, {150, -150}, {0.5f, 0.5f}}},
        {"free, 2 iterations",
         false,
         2,
         {{-131.25f, 0}, {0, 1}, {-225, 0}, {0, 1}, {0, 75}, {1, 0}}},
        // KK locked to check: its strategy and strategy sum are the lock, its regrets still move,
        // and OOP sees only 65 betting.
        {"KK locked, 1 iteration",
         true,
         1,
         {{-600, 600}, {0.5f, 0.5f}, {0, 300}, {1, 0}, {150, -150}, {0.5f, 0.5f}}},
        {"KK locked, 2 iterations",
         true,
         2,
         {{-300, 0}, {0, 1}, {0, 150}, {1, 0}, {0, 75}, {1, 0}}},
    };
    constexpr float u = 1.0f / 114.0f;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto game = make_game(bluff_catcher_spot("50%"));
        ASSERT_DOUBLE_EQ(game->context().total_pair_weight(), 114.0);
        const BluffCatcherNodes nodes = bluff_catcher_nodes(*game);
        const std::span<const HandCode> ip_hands = game->context().hands(kSeatIp);
        const std::size_t ip_count = ip_hands.size();
        ASSERT_EQ(ip_count, 19u);
        if (c.lock_kings_to_check) {
            std::vector<float> lock(2 * ip_count, -1.0f);
            for (std::size_t h = 0; h < ip_count; ++h) {
                if (holds_rank(ip_hands[h], kRankKing)) {
                    lock[h] = 1.0f;
                    lock[ip_count + h] = 0.0f;
                }
            }
            game->set_locked_strategy(nodes.ip_decision, lock);
        }

        DiscountedCfr solver(solver_config(c.iterations));
        solver.solve(*game);
        ASSERT_EQ(solver.iterations_done, c.iterations);

        const Expected &e = c.expected;
        const NodeState &oop = *solver.state(nodes.oop_facing_bet);
        ASSERT_EQ(oop.num_hands, 6u);
        for (std::size_t h = 0; h < 6; ++h) {
            for (std::size_t a = 0; a < 2; ++a) {
                EXPECT_NEAR(oop.regrets[a * 6 + h] / u, e.oop_regrets[a], 1e-3) << "a " << a;
                EXPECT_NEAR(oop.cumulative_strategy[a * 6 + h], e.oop_sums[a], 1e-6);
            }
        }
        const NodeState &ip = *solver.state(nodes.ip_decision);
        for (std::size_t h = 0; h < ip_count; ++h) {
            const bool king = holds_rank(ip_hands[h], kRankKing);
            const float *regrets = king ? e.kk_regrets : e.bluff_regrets;
            const float *sums = king ? e.kk_sums : e.bluff_sums;
            for (std::size_t a = 0; a < 2; ++a) {
                EXPECT_NEAR(ip.regrets[a * ip_count + h] / u, regrets[a], 1e-3)
                    << "hand " << h << " action " << a;
                EXPECT_NEAR(ip.cumulative_strategy[a * ip_count + h], sums[a], 1e-6)
                    << "hand " << h << " action " << a;
            }
        }
        // The root is OOP's single check: its strategy is 1 and its value the child's.
        const NodeState &root = *solver.state(0);
        ASSERT_EQ(root.num_actions, 1u);
        for (std::size_t h = 0; h < 6; ++h)
            EXPECT_EQ(root.cumulative_strategy[h], 1.0f);
    }
}

TEST(BestResponse, LockedHandsKeepTheirLockedStrategy)
{
    // After two iterations OOP's average strategy facing the bet is "call" (sums [0, 1]). A free
    // KK would bet for +100 per OOP combo; locked to check it gets +50. 65 best-responds by
    // checking (-50) rather than bluffing into a call (-100).
    for (const bool lock_kings : {false, true}) {
        SCOPED_TRACE(lock_kings ? "KK locked to check" : "free");
        auto game = make_game(bluff_catcher_spot("50%"));
        const BluffCatcherNodes nodes = bluff_catcher_nodes(*game);
        const std::span<const HandCode> ip_hands = game->context().hands(kSeatIp);
        if (lock_kings) {
            // A lock on the first action only marks the hand as locked; its bet entry stays
            // unlocked (-1) and contributes nothing to the best response.
            std::vector<float> lock(2 * ip_hands.size(), -1.0f);
            for (std::size_t h = 0; h < ip_hands.size(); ++h)
                if (holds_rank(ip_hands[h], kRankKing))
                    lock[h] = 1.0f;
            game->set_locked_strategy(nodes.ip_decision, lock);
        }
        DiscountedCfr solver(solver_config(2));
        solver.solve(*game);
        const std::vector<float> facing = solver.average_strategy(nodes.oop_facing_bet);
        ASSERT_EQ(facing.size(), 12u);
        for (std::size_t h = 0; h < 6; ++h)
            ASSERT_EQ(facing[6 + h], 1.0f);

        const double kings = 3 * (lock_kings ? 300.0 : 600.0);
        const double bluffs = 16 * -300.0;
        EXPECT_NEAR(solver.best_response_values(*game)[kSeatIp], (kings + bluffs) / 114.0, 1e-4);
    }
}

// ---------------------------------------------------------------------------------------------
// Games without betting: values are exact equities

// Exact value of every hand of `seat` when both players check to showdown: the payoff against
// each compatible opponent hand, averaged over every completion of the board that avoids both
// hands, weighted by the opponent's weight, in chips per deal relative to an even split.
std::vector<double> checked_down_values(const Game &game, Seat seat, int pot)
{
    const CardContext &context = game.context();
    const std::span<const CardCode> board = context.board_cards();
    const std::span<const HandCode> own = context.hands(seat);
    const std::span<const HandCode> other = context.hands(1 - seat);
    const std::span<const float> other_weights = context.weights(1 - seat);
    std::vector<double> values(own.size(), 0.0);
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t j = 0; j < other.size(); ++j) {
            const CardMask dead = context.dead_mask() | hand_mask(own[i]) | hand_mask(other[j]);
            if ((hand_mask(own[i]) & hand_mask(other[j])) != 0)
                continue;
            double total = 0.0;
            int runouts = 0;
            std::array<CardCode, 5> full{};
            std::copy(board.begin(), board.end(), full.begin());
            auto score = [&] {
                const HandStrength mine = evaluate_hand(own[i], full);
                const HandStrength theirs = evaluate_hand(other[j], full);
                total += mine > theirs ? 1.0 : mine < theirs ? -1.0 : 0.0;
                ++runouts;
            };
            if (board.size() == 5) {
                score();
            } else if (board.size() == 4) {
                for (CardCode r = 0; r < 52; ++r)
                    if ((dead & card_bit(r)) == 0) {
                        full[4] = r;
                        score();
                    }
            } else {
                for (CardCode t = 0; t < 52; ++t)
                    for (CardCode r = t + 1; r < 52; ++r)
                        if ((dead & (card_bit(t) | card_bit(r))) == 0) {
                            full[3] = t;
                            full[4] = r;
                            score();
                        }
            }
            values[i] += other_weights[j] * (pot / 2.0) * total / runouts;
        }
        values[i] /= context.total_pair_weight();
    }
    return values;
}

TEST(Evaluation, CheckedDownGamesGiveExactEquities)
{
    // Hearts monotone flop: clubs, diamonds and spades are interchangeable for these suit-free
    // ranges, so the chance nodes deal representatives only and rebuild the other cards from swap
    // pairs.
    const SpotSpec specs[] = {
        {"Kh8h3h2c", "AA,KQs,JTs,76s,A5s,99", "QQ,AKs,T9s,98o,KJo,22", 60, 200, {}},
        {"Kh8h3h", "AA,KQs,JTs,76s,A5s", "QQ,AKs,T9s,KJo,44", 60, 200, {}},
    };
    for (const SpotSpec &setup : specs) {
        SCOPED_TRACE(setup.board);
        auto game = make_game(setup);
        DiscountedCfr solver(solver_config(1, /*threads=*/4));
        solver.solve(*game);

        const std::array<float, 2> ev = solver.expected_values(*game);
        const std::array<float, 2> br = solver.best_response_values(*game);
        for (Seat seat = 0; seat < 2; ++seat) {
            const std::vector<double> exact = checked_down_values(*game, seat, setup.pot);
            const std::vector<float> values = solver.node_cfvalues(*game, 0, seat);
            ASSERT_EQ(values.size(), exact.size());
            double exact_ev = 0.0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                EXPECT_NEAR(values[i], exact[i], 1e-6 + 1e-5 * std::abs(exact[i])) << "hand " << i;
                exact_ev += game->context().weights(seat)[i] * exact[i];
            }
            EXPECT_NEAR(ev[seat], exact_ev, 1e-4);
            // Nobody can deviate: the best response is the average-strategy value.
            EXPECT_EQ(br[seat], ev[seat]);
        }
        EXPECT_NEAR(solver.exploitability, 0.0f, 1e-6);
    }
}

// ---------------------------------------------------------------------------------------------
// Suit symmetry

RangeWeights permute_suits(const RangeWeights &range, const std::array<std::uint32_t, 4> &to)
{
    RangeWeights out{};
    for (CardCode a = 0; a < 52; ++a)
        for (CardCode b = a + 1; b < 52; ++b) {
            const CardCode pa = make_card(card_rank(a), to[card_suit(a)]);
            const CardCode pb = make_card(card_rank(b), to[card_suit(b)]);
            out[pocket_index(pa, pb)] = range[pocket_index(a, b)];
        }
    return out;
}

TEST(Evaluation, PermutingSuitsLeavesValuesUnchanged)
{
    SpotSpec setup;
    setup.board = "Ah9h4c7s";
    setup.oop_range = "AA,KK,QQ,AKs,KQs,QJs,JTs,T9s,98s,A5s,KJo,QTo";
    setup.ip_range = "TT,99,AQs,KTs,87s,65s,AJo,KQo,AhKd,Qh7h";
    setup.pot = 100;
    setup.stack = 300;
    setup.sizing = same_sizing("50%,a", "a");

    const std::array<std::uint32_t, 4> permutation = {2, 3, 1, 0}; // c->h, d->s, h->d, s->c
    SpotSpec permuted = setup;
    permuted.board.clear();
    for (std::size_t i = 0; i < setup.board.size(); i += 2) {
        const CardCode card = parse_card(setup.board.substr(i, 2));
        permuted.board += card_to_string(make_card(card_rank(card), permutation[card_suit(card)]));
    }
    const RangeWeights oop = parse_range(setup.oop_range);
    const RangeWeights ip = parse_range(setup.ip_range);
    auto original_game = make_game(setup, oop, ip);
    auto permuted_game =
        make_game(permuted, permute_suits(oop, permutation), permute_suits(ip, permutation));
    ASSERT_EQ(original_game->nodes().size(), permuted_game->nodes().size());

    // Two iterations: later ones would amplify rounding. Where two actions are worth exactly the
    // same, the regret between them is a rounding residue of either sign, and regret matching
    // turns that residue into a pure strategy; the summation order (which follows the hand lists
    // and the dealt representatives) decides its sign, so long runs of the two spots drift apart
    // by more than rounding.
    DiscountedCfr original(solver_config(2, 2));
    DiscountedCfr mirrored(solver_config(2, 2));
    original.solve(*original_game);
    mirrored.solve(*permuted_game);
    const std::array<float, 2> ev = original.expected_values(*original_game);
    const std::array<float, 2> ev_permuted = mirrored.expected_values(*permuted_game);
    const std::array<float, 2> br = original.best_response_values(*original_game);
    const std::array<float, 2> br_permuted = mirrored.best_response_values(*permuted_game);
    for (Seat seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat == kSeatOop ? "OOP" : "IP");
        EXPECT_NEAR(ev_permuted[seat], ev[seat], 1e-5);
        EXPECT_NEAR(br_permuted[seat], br[seat], 1e-5);
        // Hand by hand: the permuted hand sits elsewhere in the permuted hand list.
        const std::span<const HandCode> hands = original_game->context().hands(seat);
        const std::span<const HandCode> permuted_hands = permuted_game->context().hands(seat);
        const std::vector<float> values = original.node_cfvalues(*original_game, 0, seat);
        const std::vector<float> permuted_values = mirrored.node_cfvalues(*permuted_game, 0, seat);
        ASSERT_EQ(permuted_hands.size(), hands.size());
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const CardCode a = hand_low(hands[i]), b = hand_high(hands[i]);
            const HandCode image = make_hand(make_card(card_rank(a), permutation[card_suit(a)]),
                                             make_card(card_rank(b), permutation[card_suit(b)]));
            const auto at = std::find(permuted_hands.begin(), permuted_hands.end(), image);
            ASSERT_NE(at, permuted_hands.end());
            EXPECT_NEAR(permuted_values[at - permuted_hands.begin()], values[i], 1e-6)
                << "hand " << i;
        }
    }
    EXPECT_GT(original.exploitability, 0.0f);
    EXPECT_NEAR(mirrored.exploitability, original.exploitability, 1e-5);
}

// ---------------------------------------------------------------------------------------------
// Determinism across thread counts

// The turn benchmark spot: a single-raised pot, button against big blind, 4.5 pots behind.
SpotSpec turn_benchmark_spot()
{
    SpotSpec setup;
    setup.board = "QsJh2h8d";
    setup.oop_range =
        "QQ:0.5,JJ,TT,99,88,77,66,55,44,33,22,AQs:0.5,AJs,ATs,A9s,A8s,A7s,A6s,A5s:0.5,A4s:0.5,A3s,"
        "A2s,KQs:0.5,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,Q3s,"
        "Q2s,JTs,J9s,J8s,J7s,J6s,J5s,J4s,T9s,T8s,T7s,T6s,98s,97s,96s,95s,87s,86s,85s,76s,75s,74s,"
        "65s,64s,63s,54s,53s,43s,AQo:0.5,AJo,ATo,A9o,A8o,A7o,A6o,A5o,A4o,A3o,A2o:0.5,KQo,KJo,KTo,"
        "K9o,K8o:0.5,QJo,QTo,Q9o,JTo,J9o,T9o,T8o:0.5,98o,87o:0.5";
    setup.ip_range =
        "AA,KK,QQ,JJ,TT,99,88,77,66,55,44,33,22,AKs,AQs,AJs,ATs,A9s,A8s,A7s,A6s,A5s,A4s,A3s,A2s,"
        "KQs,KJs,KTs,K9s,K8s,K7s,K6s,K5s,K4s,K3s,K2s,QJs,QTs,Q9s,Q8s,Q7s,Q6s,Q5s,Q4s,JTs,J9s,J8s,"
        "J7s,J6s,T9s,T8s,T7s,T6s,98s,97s,96s,87s,86s,85s,76s,75s,65s,64s,54s,AKo,AQo,AJo,ATo,A9o,"
        "A8o,A7o,A6o,A5o,A4o,A3o,A2o,KQo,KJo,KTo,K9o,K8o,QJo,QTo,Q9o,JTo,J9o,T9o";
    setup.pot = 200;
    setup.stack = 900;
    setup.sizing.bets = {
        {{"33%,75%,a", "33%,75%,a"}, {"50%,100%,a", "50%,100%,a"}, {"50%,100%,a", "50%,100%,a"}}};
    setup.sizing.raises = {{{"60%,a", "60%,a"}, {"60%,a", "60%,a"}, {"60%,a", "60%,a"}}};
    return setup;
}

struct RunRecord {
    std::vector<NodeState> states;
    std::array<std::vector<float>, 2> iteration_values;
    std::vector<float> progress;
    float exploitability = 0.0f;
    std::array<float, 2> ev{};
    std::array<float, 2> br{};
    std::array<std::vector<float>, 2> root_values;
    std::array<std::vector<float>, 2> deep_values;
    std::vector<std::vector<float>> average_strategies; // per node
};

// Every array of every state lies in memory of its own: no two overlap (they share one block).
void expect_disjoint_arrays(const std::vector<NodeState> &states)
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
    auto add = [&ranges](const auto &array) {
        if (array.empty())
            return;
        const auto begin = reinterpret_cast<std::uintptr_t>(array.data());
        ranges.emplace_back(begin, begin + array.size() * sizeof(array[0]));
    };
    for (const NodeState &state : states) {
        add(state.regrets);
        add(state.cumulative_strategy);
        add(state.packed_regrets);
        add(state.packed_strategy);
    }
    ASSERT_FALSE(ranges.empty());
    std::sort(ranges.begin(), ranges.end());
    for (std::size_t i = 1; i < ranges.size(); ++i)
        ASSERT_LE(ranges[i - 1].second, ranges[i].first) << "two state arrays overlap";
}

RunRecord run_with_threads(const Game &game, std::uint64_t threads, std::uint32_t iterations,
                           bool compress, std::uint64_t deep_node, bool batch_river = true)
{
    SolverConfig config = solver_config(iterations, threads, 5);
    config.compress = compress;
    config.batch_river_terminals = batch_river;
    RunRecord record;
    config.progress = [&record](std::uint32_t, float exploitability, double) {
        record.progress.push_back(exploitability);
    };
    DiscountedCfr solver(config);
    solver.solve(game);
    expect_disjoint_arrays(solver.states());
    record.iteration_values = solver.iteration_values();
    record.exploitability = solver.exploitability;
    record.ev = solver.expected_values(game);
    record.br = solver.best_response_values(game);
    for (Seat seat = 0; seat < 2; ++seat) {
        record.root_values[seat] = solver.node_cfvalues(game, 0, seat);
        record.deep_values[seat] = solver.node_cfvalues(game, deep_node, seat);
    }
    for (std::uint64_t n = 0; n < game.nodes().size(); ++n)
        record.average_strategies.push_back(solver.average_strategy(n));
    record.states = solver.states();
    return record;
}

void expect_identical_runs(const RunRecord &one, const RunRecord &many)
{
    EXPECT_EQ(float_bits(one.exploitability, 0)[0], float_bits(many.exploitability, 0)[0]);
    expect_bitwise_equal(one.progress, many.progress, "progress");
    for (Seat seat = 0; seat < 2; ++seat) {
        const std::string s = " seat " + std::to_string(seat);
        EXPECT_EQ(float_bits(one.ev[seat], many.ev[seat])[0],
                  float_bits(one.ev[seat], many.ev[seat])[1]);
        EXPECT_EQ(float_bits(one.br[seat], many.br[seat])[0],
                  float_bits(one.br[seat], many.br[seat])[1]);
        expect_bitwise_equal(one.iteration_values[seat], many.iteration_values[seat],
                             "iteration values" + s);
        expect_bitwise_equal(one.root_values[seat], many.root_values[seat], "root values" + s);
        expect_bitwise_equal(one.deep_values[seat], many.deep_values[seat], "deep values" + s);
    }
    ASSERT_EQ(one.average_strategies.size(), many.average_strategies.size());
    for (std::size_t n = 0; n < one.average_strategies.size(); ++n)
        expect_bitwise_equal(one.average_strategies[n], many.average_strategies[n],
                             "average strategy of node " + std::to_string(n));
    ASSERT_EQ(one.states.size(), many.states.size());
    for (std::size_t n = 0; n < one.states.size(); ++n) {
        const std::string node = "node " + std::to_string(n);
        expect_bitwise_equal(one.states[n].regrets, many.states[n].regrets, node + " regrets");
        expect_bitwise_equal(one.states[n].cumulative_strategy, many.states[n].cumulative_strategy,
                             node + " strategy");
        EXPECT_EQ(one.states[n].packed_regrets, many.states[n].packed_regrets) << node;
        EXPECT_EQ(one.states[n].packed_strategy, many.states[n].packed_strategy) << node;
    }
}

// The first chance node below the root (the turn or river deal after check, check).
std::uint64_t first_chance_node(const Game &game)
{
    for (std::uint64_t n = 0; n < game.nodes().size(); ++n)
        if (game.nodes()[n].kind == kNodeChance)
            return n;
    return 0;
}

TEST(Determinism, OneAndEightThreadsGiveBitIdenticalResultsOnTheTurnBenchmark)
{
    // Over 128 hands per seat and a river deal with over 12 cards at a shallow depth: the update
    // pass and both evaluation passes split the chance children over the pool.
    auto game = make_game(turn_benchmark_spot());
    ASSERT_GE(game->context().hands(0).size(), 128u);
    ASSERT_GE(game->context().hands(1).size(), 128u);
    const std::uint64_t deep = first_chance_node(*game);
    ASSERT_GE(game->nodes()[deep].children.size(), 12u);

    const RunRecord one = run_with_threads(*game, 1, 12, false, deep);
    const RunRecord eight = run_with_threads(*game, 8, 12, false, deep);
    expect_identical_runs(one, eight);
    EXPECT_GT(one.exploitability, 0.0f);
}

TEST(Determinism, CompressedStorageIsThreadCountIndependentToo)
{
    SpotSpec setup = turn_benchmark_spot();
    setup.sizing = same_sizing("75%", "");
    auto game = make_game(setup);
    const std::uint64_t deep = first_chance_node(*game);
    const RunRecord one = run_with_threads(*game, 1, 8, true, deep);
    const RunRecord eight = run_with_threads(*game, 8, 8, true, deep);
    expect_identical_runs(one, eight);

    // After the run, the measurements and every query, the values are held packed only.
    std::size_t prepared = 0;
    for (const NodeState &state : eight.states) {
        if (!state.prepared)
            continue;
        ++prepared;
        EXPECT_TRUE(state.regrets.empty());
        EXPECT_TRUE(state.cumulative_strategy.empty());
        EXPECT_EQ(state.packed_regrets.size(), state.num_actions * state.num_hands);
        EXPECT_EQ(state.packed_strategy.size(), state.num_actions * state.num_hands);
    }
    EXPECT_GT(prepared, 0u);
}

TEST(Determinism, RiverSubtreesValuedInOneBatchGiveTheBitsOfTheNodeByNodePass)
{
    // The regret and evaluation passes take each river subtree in three sweeps with its
    // terminals valued in batches; the node-by-node passes are the reference (the records hold
    // the states, the measurements and the node value queries). Turn games (raises and all-ins on
    // the river, a chance node above every river subtree) and river games (the whole tree one
    // subtree; with rake its showdowns leave the batch, and a lock on the root), both storage
    // modes, on one thread and on eight.
    SpotSpec turn = turn_benchmark_spot();
    SpotSpec turn_small = turn;
    turn_small.sizing = same_sizing("75%", "");
    SpotSpec river = turn;
    river.board = "QsJh2h8d3c";
    SpotSpec raked_river = river;
    raked_river.rake_fraction = 0.05;
    raked_river.rake_cap = 3.0;
    struct Case {
        const char *name;
        const SpotSpec *spot;
        std::uint64_t threads;
        bool compress;
        std::uint32_t iterations;
        bool lock_root;
    };
    const Case cases[] = {
        {"turn, 1 thread", &turn, 1, false, 8, false},
        {"turn, 8 threads", &turn, 8, false, 8, false},
        {"turn compressed, 8 threads", &turn_small, 8, true, 8, false},
        {"river, 1 thread", &river, 1, false, 12, false},
        {"river compressed, 8 threads, root locked", &river, 8, true, 12, true},
        {"raked river, 1 thread, root locked", &raked_river, 1, false, 12, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto game = make_game(*c.spot);
        if (c.lock_root) {
            // Every third hand of the first seat checks; the others stay free.
            const GameNode &root = game->nodes()[0];
            const std::size_t hands = game->context().hands(root.player).size();
            std::vector<float> lock(root.children.size() * hands, -1.0f);
            for (std::size_t h = 0; h < hands; h += 3) {
                for (std::size_t a = 0; a < root.children.size(); ++a)
                    lock[a * hands + h] = a == 0 ? 1.0f : 0.0f;
            }
            game->set_locked_strategy(0, lock);
        }
        const std::uint64_t deep = game->nodes()[0].children.back();
        const RunRecord batched =
            run_with_threads(*game, c.threads, c.iterations, c.compress, deep, true);
        const RunRecord node_by_node =
            run_with_threads(*game, c.threads, c.iterations, c.compress, deep, false);
        expect_identical_runs(batched, node_by_node);
        EXPECT_GT(batched.exploitability, 0.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Convergence

TEST(Convergence, BluffCatcherGameReachesItsAnalyticEquilibrium)
{
    // With pot P and bet B, OOP calls P / (P + B) and IP bluffs 3B / (16 (P + B)) of its 65
    // combos (so that OOP is indifferent); IP's value is (3 x KK's value - 16 x 50) / 19.
    struct Case {
        const char *bet;
        double call;
        double bluff;
        double ip_value;
    };
    const Case cases[] = {
        {"50%", 2.0 / 3.0, 0.0625, -550.0 / 19.0},
        {"100%", 0.5, 0.09375, -500.0 / 19.0}, // the whole stack: an all-in
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bet);
        auto game = make_game(bluff_catcher_spot(c.bet));
        const BluffCatcherNodes nodes = bluff_catcher_nodes(*game);
        SolverConfig config = solver_config(5000, 1, 50);
        config.target_exploitability = 0.0005f * 100.0f; // 0.05% of the pot
        DiscountedCfr solver(config);
        solver.solve(*game);
        EXPECT_LT(solver.iterations_done, 5000u);
        EXPECT_LE(solver.exploitability, 0.05f);

        const std::vector<float> facing = solver.average_strategy(nodes.oop_facing_bet);
        for (std::size_t h = 0; h < 6; ++h)
            EXPECT_NEAR(facing[6 + h], c.call, 0.01) << "JJ combo " << h;

        const std::vector<float> ip = solver.average_strategy(nodes.ip_decision);
        const std::span<const HandCode> hands = game->context().hands(kSeatIp);
        double bluff_total = 0.0;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            if (holds_rank(hands[h], kRankKing))
                EXPECT_NEAR(ip[hands.size() + h], 1.0, 0.01) << "KK bets";
            else
                bluff_total += ip[hands.size() + h];
        }
        EXPECT_NEAR(bluff_total / 16.0, c.bluff, 0.01);

        const std::array<float, 2> ev = solver.expected_values(*game);
        EXPECT_NEAR(ev[kSeatIp], c.ip_value, 0.1);
        EXPECT_NEAR(ev[kSeatOop], -c.ip_value, 0.1);
    }
}

TEST(Convergence, ValuesAreZeroSumAndExploitabilityFallsWithinARestartSegment)
{
    SpotSpec setup;
    setup.board = "QsJh2h8d3c";
    setup.oop_range = "JJ-22,AJs-A2s,KTs+,QTs+,JTs,T9s,98s,87s,AJo-A8o,KJo,QJo,JTo";
    setup.ip_range = "AA-TT,AKs-ATs,KQs,QJs,JTs,T9s,AKo-AJo,KQo,65s,54s";
    setup.pot = 200;
    setup.stack = 900;
    setup.sizing = same_sizing("50%,100%,a", "60%,a");
    auto game = make_game(setup);

    // The strategy average restarts at iteration 65 (t = 64) and next at 257: measurements at
    // 100, 150, 200 and 250 lie in one segment.
    std::vector<std::pair<std::uint32_t, float>> measurements;
    SolverConfig config = solver_config(250, 2, 50);
    config.progress = [&](std::uint32_t iteration, float exploitability, double) {
        if (iteration % 50 == 0)
            measurements.emplace_back(iteration, exploitability);
    };
    DiscountedCfr solver(config);
    solver.solve(*game);
    ASSERT_EQ(measurements.size(), 5u);
    for (std::size_t k = 2; k < measurements.size(); ++k)
        EXPECT_LT(measurements[k].second, measurements[k - 1].second)
            << "iteration " << measurements[k].first;

    const std::array<float, 2> ev = solver.expected_values(*game);
    const std::array<float, 2> br = solver.best_response_values(*game);
    EXPECT_NEAR(static_cast<double>(ev[0]) + ev[1], 0.0, 1e-4);
    EXPECT_GT(br[0], ev[0]);
    EXPECT_GT(br[1], ev[1]);
    for (Seat seat = 0; seat < 2; ++seat) {
        // The root values of the query, weighted by the seat's range, are its EV.
        const double root = weighted(*game, seat, solver.node_cfvalues(*game, 0, seat));
        EXPECT_EQ(static_cast<float>(root), ev[seat]);
    }
    // Every decision node's frequencies are a distribution.
    for (std::uint64_t n = 0; n < game->nodes().size(); ++n) {
        const std::vector<float> frequencies = solver.action_frequencies(n);
        if (game->nodes()[n].kind != kNodeDecision) {
            EXPECT_TRUE(frequencies.empty()) << "node " << n;
            continue;
        }
        ASSERT_EQ(frequencies.size(), game->nodes()[n].actions.size());
        double total = 0.0;
        for (float f : frequencies)
            total += f;
        EXPECT_NEAR(total, 1.0, 1e-5) << "node " << n;
    }
    EXPECT_TRUE(solver.average_strategy(game->nodes().size()).empty());
    EXPECT_TRUE(solver.action_frequencies(game->nodes().size()).empty());
}

// ---------------------------------------------------------------------------------------------
// The run loop

struct LoopRun {
    std::vector<float> reports; // exploitability passed with progress report i + 1
    std::uint32_t iterations_done = 0;
    float exploitability = 0.0f;
};

LoopRun run_loop(const Game &game, SolverConfig config)
{
    LoopRun run;
    config.progress = [&run](std::uint32_t iteration, float exploitability, double millis) {
        EXPECT_EQ(iteration, run.reports.size() + 1);
        EXPECT_GE(millis, 0.0);
        run.reports.push_back(exploitability);
    };
    DiscountedCfr solver(config);
    solver.solve(game);
    run.iterations_done = solver.iterations_done;
    run.exploitability = solver.exploitability;
    return run;
}

TEST(SolveLoop, MeasuresOnCheckIterationsAndReportsEveryIteration)
{
    auto game = make_game(bluff_catcher_spot("50%"));

    // N = 120 with interval 50: measurements after 50, 100 and 120, each equal to the final
    // measurement of a run that stops there.
    const LoopRun run = run_loop(*game, solver_config(120, 1, 50));
    ASSERT_EQ(run.reports.size(), 120u);
    EXPECT_EQ(run.iterations_done, 120u);
    const float at50 = run_loop(*game, solver_config(50, 1, 50)).exploitability;
    const float at100 = run_loop(*game, solver_config(100, 1, 50)).exploitability;
    const float at120 = run.exploitability;
    EXPECT_GT(at50, 0.0f);
    for (std::uint32_t i = 1; i <= 120; ++i) {
        const float expected = i < 50 ? 0.0f : i < 100 ? at50 : i < 120 ? at100 : at120;
        EXPECT_EQ(run.reports[i - 1], expected) << "report " << i;
    }

    // Interval 0: the only measurement follows the last iteration, and no target stops the run.
    SolverConfig only_last = solver_config(30, 1, 0);
    only_last.target_exploitability = 1e9f;
    const LoopRun last = run_loop(*game, only_last);
    EXPECT_EQ(last.iterations_done, 30u);
    for (std::uint32_t i = 1; i < 30; ++i)
        EXPECT_EQ(last.reports[i - 1], 0.0f);
    EXPECT_GT(last.reports[29], 0.0f);
    EXPECT_EQ(last.reports[29], last.exploitability);
}

TEST(SolveLoop, StopsAtLimitTargetOrCancel)
{
    auto game = make_game(bluff_catcher_spot("50%"));

    // Limit 0 runs nothing.
    const LoopRun nothing = run_loop(*game, solver_config(0, 1, 50));
    EXPECT_TRUE(nothing.reports.empty());
    EXPECT_EQ(nothing.iterations_done, 0u);
    EXPECT_EQ(nothing.exploitability, 0.0f);
    {
        // The states are prepared all the same: hands without strategy sums play uniformly.
        DiscountedCfr solver(solver_config(0));
        solver.solve(*game);
        const BluffCatcherNodes nodes = bluff_catcher_nodes(*game);
        EXPECT_EQ(solver.action_frequencies(nodes.ip_decision), std::vector<float>({0.5f, 0.5f}));
        const std::vector<float> uniform(12, 0.5f);
        EXPECT_EQ(solver.average_strategy(nodes.oop_facing_bet), uniform);
    }

    // A target at or above the first measurement stops right after it.
    SolverConfig generous = solver_config(2000, 1, 50);
    generous.target_exploitability = 1e9f;
    const LoopRun early = run_loop(*game, generous);
    EXPECT_EQ(early.iterations_done, 50u);
    ASSERT_EQ(early.reports.size(), 50u);
    EXPECT_EQ(early.reports.back(), early.exploitability);
    EXPECT_GT(early.exploitability, 0.0f);

    // Cancel is polled before every iteration.
    struct CancelCase {
        int allowed; // iterations before cancel answers true
    };
    for (const CancelCase c : {CancelCase{0}, CancelCase{3}}) {
        SolverConfig config = solver_config(100, /*threads=*/0, 50);
        int polls = 0;
        config.cancel = [&polls, c] { return polls++ >= c.allowed; };
        const LoopRun cancelled = run_loop(*game, config);
        EXPECT_EQ(cancelled.iterations_done, static_cast<std::uint32_t>(c.allowed));
        EXPECT_EQ(cancelled.reports.size(), static_cast<std::size_t>(c.allowed));
        EXPECT_EQ(cancelled.exploitability, 0.0f);
    }
}

TEST(SolveLoop, RaisedStopFlagEndsTheWorkWhereItIs)
{
    // The stop flag is read inside the work as well: raised before a solve, the state
    // preparation throws and leaves no states; raised after one, an evaluation throws at its
    // first chance node; lowered again, the same solver answers as before.
    const std::unique_ptr<Game> game = make_game(turn_benchmark_spot());
    const auto stop = std::make_shared<std::atomic<bool>>(true);
    SolverConfig config = solver_config(3, /*threads=*/4);
    config.stop = stop;
    {
        DiscountedCfr solver(config);
        EXPECT_THROW(solver.solve(*game), SolveCancelled);
        EXPECT_EQ(solver.iterations_done, 0u);
        EXPECT_TRUE(solver.states().empty());
    }
    stop->store(false);
    DiscountedCfr solver(config);
    solver.solve(*game);
    EXPECT_EQ(solver.iterations_done, 3u);
    const std::array<float, 2> values = solver.expected_values(*game);
    stop->store(true);
    EXPECT_THROW(solver.expected_values(*game), SolveCancelled);
    EXPECT_THROW(solver.node_cfvalues(*game, 0, kSeatOop), SolveCancelled);
    stop->store(false);
    EXPECT_EQ(solver.expected_values(*game), values);
}

TEST(SolveLoop, RakeIsSubtractedOnlyWhenItApplies)
{
    // With a rake the game is no longer zero-sum: the gains are measured against the EVs. A rake
    // cap of 0 means no rake, so the plain sum of best responses applies.
    struct Case {
        double fraction;
        double cap;
        bool subtracts;
    };
    for (const Case c : {Case{0.05, 3.0, true}, Case{0.05, 0.0, false}}) {
        SpotSpec setup = bluff_catcher_spot("50%");
        setup.rake_fraction = c.fraction;
        setup.rake_cap = c.cap;
        auto game = make_game(setup);
        DiscountedCfr solver(solver_config(20, 1, 0));
        solver.solve(*game);
        const std::array<float, 2> br = solver.best_response_values(*game);
        const std::array<float, 2> ev = solver.expected_values(*game);
        const double sum =
            c.subtracts ? static_cast<double>(br[1] - ev[1]) + static_cast<double>(br[0] - ev[0])
                        : static_cast<double>(br[1]) + static_cast<double>(br[0]);
        EXPECT_EQ(solver.exploitability, static_cast<float>(sum * 0.5));
        if (c.subtracts)
            EXPECT_LT(static_cast<double>(ev[0]) + ev[1], -1e-3); // the rake leaves the table
        else
            EXPECT_NEAR(static_cast<double>(ev[0]) + ev[1], 0.0, 1e-5);
    }
}

TEST(Queries, RejectMisuseWithClearErrors)
{
    auto game = make_game(bluff_catcher_spot("50%"));
    DiscountedCfr solver(solver_config(3));
    EXPECT_THROW(solver.expected_values(*game), std::logic_error);
    solver.solve(*game);
    EXPECT_THROW(solver.node_cfvalues(*game, game->nodes().size(), kSeatOop), std::out_of_range);
    const std::vector<float> short_reach(3, 1.0f);
    EXPECT_THROW(solver.node_cfvalues_for_reach(*game, 0, kSeatOop, short_reach),
                 std::invalid_argument);
    // A reach of the other seat's hand count is accepted; zero reach gives zero values.
    const std::vector<float> zero_reach(game->context().hands(kSeatIp).size(), 0.0f);
    for (float v : solver.node_cfvalues_for_reach(*game, 0, kSeatOop, zero_reach))
        EXPECT_EQ(v, 0.0f);
}

} // namespace
