#include "solver_engine/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "solver_engine/evaluator.h"
#include "solver_engine/range.h"
#include "solver_engine/worker_pool.h"
#include "tests/engine/engine_test_support.h"

using namespace tarvena;

namespace {

constexpr const char *kOopRange =
    "AA,KK,QQ:0.8,99,88,AKs,AQo:0.5,KQs,JTs,T9s:0.7,98s:0.75,76s,55:0.3,AhKd";
constexpr const char *kIpRange = "KK:0.6,QQ,JJ,TT:0.9,AK,KQo,QJs,T9s,87s,65s:0.4,A5s,K9s:0.35";

using testing_support::board_of;

struct Spot {
    std::string board = "2c3d8h";
    std::string oop = kOopRange;
    std::string ip = kIpRange;
    std::int32_t pot = 100;
    std::int32_t stack = 200;
    double rake_fraction = 0.0;
    double rake_cap = 0.0;
    std::string oop_flop_bets; // empty: the tree only checks
};

std::unique_ptr<Game> make_game(const Spot &spot)
{
    TreeConfig config;
    config.starting_street = static_cast<std::uint32_t>(spot.board.size() / 2 - 3);
    config.starting_pot = spot.pot;
    config.effective_stack = spot.stack;
    config.rake_fraction = spot.rake_fraction;
    config.rake_cap = spot.rake_cap;
    config.streets[0].seats[0].bets = parse_bet_sizes(spot.oop_flop_bets);
    CardContext context(board_of(spot.board), parse_range(spot.oop), parse_range(spot.ip));
    return std::make_unique<Game>(std::move(config), std::move(context));
}

GameNode terminal(std::int32_t pot, std::int32_t matched, std::uint8_t last_action,
                  std::uint8_t last_actor, CardCode turn, CardCode river)
{
    GameNode node;
    node.kind = kNodeTerminal;
    node.pot = pot;
    node.matched = matched;
    node.last_betting_action = last_action;
    node.last_actor = last_actor;
    node.player = last_actor;
    node.turn = turn;
    node.river = river;
    node.runout_pending = river == kNoCard ? 1 : 0;
    return node;
}

std::vector<float> random_reach(std::size_t n, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> weight(0.0f, 1.0f);
    std::vector<float> reach(n);
    for (float &r : reach)
        r = weight(rng) < 0.2f ? 0.0f : weight(rng);
    return reach;
}

// A board on which a river ten or nine makes many hands split, with pocket nines on both sides
// so that some hands of either seat hold the river card of the run-out (Tc, 9s) used below.
Spot straight_board_spot()
{
    Spot spot;
    spot.board = "6c7d8h";
    spot.oop = "AA,KK,K9,T9,65s,22,A5,QJs,J4s,9c9d";
    spot.ip = "QQ,K9,T9s,T9o:0.5,A5,54s,Q9,J5o:0.6,9h9s";
    return spot;
}

// The straight board spot without and with rake, and the run-out (Tc, 9s) its fold and showdown
// tests value.
struct StraightBoardGames {
    std::unique_ptr<Game> plain;
    std::unique_ptr<Game> raked;
    CardCode turn = parse_card("Tc");
    CardCode river = parse_card("9s");
};

StraightBoardGames straight_board_games()
{
    Spot spot = straight_board_spot();
    StraightBoardGames games;
    games.plain = make_game(spot);
    spot.rake_fraction = 0.05;
    spot.rake_cap = 4.0;
    games.raked = make_game(spot);
    return games;
}

// Reach made of multiples of 2^-12 (a third of it 0): every sum the showdown walks form from it
// is exact, whatever the order of its terms.
std::vector<float> exact_reach(std::size_t n, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<float> reach(n);
    for (float &r : reach)
        r = rng() % 3 == 0 ? 0.0f : static_cast<float>(1 + rng() % 4096) / 4096.0f;
    return reach;
}

void expect_same_bits(const std::vector<float> &got, const std::vector<float> &want,
                      const std::string &what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(want[i]))
            << what << ", hand " << i << ": " << got[i] << " vs " << want[i];
}

std::vector<float> values_of(const Game &game, const GameNode &node, Seat seat,
                             const std::vector<float> &reach)
{
    std::vector<float> out(game.context().hands(seat).size(), -7.0f);
    game.terminal_values(node, seat, reach, out);
    return out;
}

double rake_at(const TreeConfig &config, double pot)
{
    const double rake = std::min(config.rake_cap, pot * config.rake_fraction);
    return rake > 1e-9 ? rake : 0.0;
}

// Payoff definitions applied pair by pair: for every own hand, every opponent hand sharing no
// card with it or the node's board, and (for an all-in) every completion of the board avoiding
// all four hole cards.
std::vector<double> naive_values(const Game &game, const GameNode &node, Seat seat,
                                 const std::vector<float> &reach)
{
    const CardContext &ctx = game.context();
    const TreeConfig &config = game.config();
    const Seat opp = 1 - seat;
    std::vector<CardCode> board(ctx.board_cards().begin(), ctx.board_cards().begin() + 3);
    if (node.turn != kNoCard)
        board.push_back(node.turn);
    if (node.river != kNoCard)
        board.push_back(node.river);
    CardMask board_mask = 0;
    for (CardCode c : board)
        board_mask |= card_bit(c);

    double pair_weight = 0.0;
    for (std::size_t i = 0; i < ctx.hands(0).size(); ++i)
        for (std::size_t j = 0; j < ctx.hands(1).size(); ++j)
            if ((hand_mask(ctx.hands(0)[i]) & hand_mask(ctx.hands(1)[j])) == 0)
                pair_weight += double(ctx.weights(0)[i]) * ctx.weights(1)[j];

    auto showdown = [&](HandCode own, HandCode other, const std::array<CardCode, 5> &full) {
        const double pot = node.pot;
        const double rake = rake_at(config, pot);
        const HandStrength a = evaluate_hand(own, full);
        const HandStrength b = evaluate_hand(other, full);
        return a > b ? pot / 2 - rake : (a < b ? -pot / 2 : -rake / 2);
    };

    std::vector<double> out(ctx.hands(seat).size(), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const HandCode own = ctx.hands(seat)[i];
        if ((hand_mask(own) & board_mask) != 0)
            continue;
        double value = 0.0;
        for (std::size_t j = 0; j < reach.size(); ++j) {
            const HandCode other = ctx.hands(opp)[j];
            if ((hand_mask(other) & (board_mask | hand_mask(own))) != 0)
                continue;
            double payoff = 0.0;
            if (node.last_betting_action == kActionFold) {
                const double pot = config.starting_pot + 2.0 * node.matched;
                payoff = seat == node.last_actor ? -pot / 2 : pot / 2 - rake_at(config, pot);
            } else if (board.size() == 5) {
                payoff = showdown(own, other, {board[0], board[1], board[2], board[3], board[4]});
            } else {
                const CardMask used = board_mask | hand_mask(own) | hand_mask(other);
                double sum = 0.0;
                int count = 0;
                for (CardCode a = 0; a < 52; ++a) {
                    if ((used & card_bit(a)) != 0)
                        continue;
                    if (board.size() == 4) {
                        sum += showdown(own, other, {board[0], board[1], board[2], board[3], a});
                        ++count;
                        continue;
                    }
                    for (CardCode b = a + 1; b < 52; ++b) {
                        if ((used & card_bit(b)) != 0)
                            continue;
                        sum += showdown(own, other, {board[0], board[1], board[2], a, b});
                        ++count;
                    }
                }
                payoff = sum / count;
            }
            value += reach[j] * payoff;
        }
        out[i] = value / pair_weight;
    }
    return out;
}

void expect_close(const std::vector<float> &got, const std::vector<double> &want)
{
    ASSERT_EQ(got.size(), want.size());
    double scale = 0.0;
    for (double w : want)
        scale = std::max(scale, std::fabs(w));
    ASSERT_GT(scale, 0.0);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5 * scale) << "hand " << i;
}

} // namespace

TEST(TerminalValues, MatchNaivePairByPairReference)
{
    const CardCode turn = parse_card("Th");
    const CardCode river = parse_card("9s");
    struct Case {
        const char *name;
        GameNode node;
    };
    const std::vector<Case> cases = {
        {"OOP folds to a raise", terminal(300, 50, kActionFold, 0, kNoCard, kNoCard)},
        {"IP folds on the river", terminal(240, 70, kActionFold, 1, turn, river)},
        {"river showdown", terminal(260, 80, kActionCall, 0, turn, river)},
        {"all-in on the flop", terminal(500, 200, kActionCall, 1, kNoCard, kNoCard)},
        {"all-in on the turn", terminal(500, 200, kActionCall, 0, turn, kNoCard)},
    };
    for (const bool raked : {false, true}) {
        Spot spot;
        if (raked) {
            spot.rake_fraction = 0.05;
            spot.rake_cap = 12.0; // binds at the all-ins, not below pot 240
        }
        const auto game = make_game(spot);
        for (const Case &c : cases) {
            for (Seat seat = 0; seat < 2; ++seat) {
                SCOPED_TRACE(testing::Message()
                             << c.name << (raked ? ", raked" : "") << ", seat " << seat);
                const std::vector<float> reach =
                    random_reach(game->context().hands(1 - seat).size(), 17 + seat);
                expect_close(values_of(*game, c.node, seat, reach),
                             naive_values(*game, c.node, seat, reach));
            }
        }
    }
}

TEST(TerminalValues, ShowdownTiesAgainstNaiveReference)
{
    // A board straight on the river makes many hands split.
    Spot spot;
    spot.board = "6c7d8h";
    spot.oop = "AA,KK,K9,T9,65s,22,A5,QJs,J4s";
    spot.ip = "QQ,K9,T9s,T9o:0.5,A5,54s,Q9,J5o:0.6";
    for (const double cap : {0.0, 4.0}) {
        spot.rake_fraction = 0.05;
        spot.rake_cap = cap;
        const auto game = make_game(spot);
        const GameNode node =
            terminal(120, 10, kActionCheck, 1, parse_card("9s"), parse_card("Tc"));
        for (Seat seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(testing::Message() << "cap " << cap << ", seat " << seat);
            const std::vector<float> reach =
                random_reach(game->context().hands(1 - seat).size(), 3 + seat);
            expect_close(values_of(*game, node, seat, reach),
                         naive_values(*game, node, seat, reach));
        }
    }
}

TEST(TerminalValues, ShowdownGivesTheSameBitsWhicheverWalkItTakes)
{
    // Reach made of multiples of 2^-12 keeps every sum of the walks exact, and the showdown
    // takes its one-walk form; a tiny reach on a hand holding the river card (which plays no
    // part at this run-out) makes the sums inexact in principle and sends it down the two-walk
    // form. Both must give the same bits. Ties included: the board straight makes many.
    const auto game = make_game(straight_board_spot());
    const CardCode river = parse_card("9s");
    const GameNode node = terminal(120, 10, kActionCheck, 1, parse_card("Tc"), river);
    for (Seat seat = 0; seat < 2; ++seat) {
        const std::span<const HandCode> opp_hands = game->context().hands(1 - seat);
        const std::vector<float> exact = exact_reach(opp_hands.size(), 11 + seat);
        std::size_t holder = opp_hands.size();
        for (std::size_t j = 0; j < opp_hands.size(); ++j)
            if ((hand_mask(opp_hands[j]) & card_bit(river)) != 0)
                holder = j;
        ASSERT_LT(holder, opp_hands.size()) << "seat " << seat;
        std::vector<float> inexact = exact;
        inexact[holder] = 1e-30f;
        const std::vector<float> one_walk = values_of(*game, node, seat, exact);
        expect_same_bits(one_walk, values_of(*game, node, seat, inexact),
                         "seat " + std::to_string(seat));
        expect_close(one_walk, naive_values(*game, node, seat, exact));
    }
}

TEST(TerminalValues, FoldAndShowdownInOneSweepMatchTwoCalls)
{
    const StraightBoardGames games = straight_board_games();
    const auto &[plain, raked, turn, river] = games;
    const GameNode showdown = terminal(160, 80, kActionCall, 0, turn, river);
    for (Seat seat = 0; seat < 2; ++seat) {
        const std::size_t own = plain->context().hands(seat).size();
        const std::size_t opp = plain->context().hands(1 - seat).size();
        const std::vector<float> reach = exact_reach(opp, 29 + seat);
        const std::vector<float> other_reach = exact_reach(opp, 31 + seat);
        const std::vector<float> none(opp, 0.0f);
        // Who folds, and against which reach: the seat itself against the showdown's reach
        // (its own decision node), the other seat against a reach of its own (the other seat's
        // node splits its reach by action), and a fold against no reach, which pays +0.
        struct Case {
            const char *name;
            Seat folder;
            const std::vector<float> *fold_reach;
        };
        const std::vector<Case> cases = {
            {"own fold, shared reach", seat, &reach},
            {"other seat's fold, own reach", static_cast<Seat>(1 - seat), &other_reach},
            {"fold against no reach", static_cast<Seat>(1 - seat), &none},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "seat " << seat << ", " << c.name);
            const GameNode fold = terminal(120, 20, kActionFold, c.folder, turn, river);
            std::vector<float> fold_out(own, -5.0f), showdown_out(own, -5.0f);
            ASSERT_TRUE(plain->fold_and_showdown_values(fold, showdown, seat, *c.fold_reach, reach,
                                                        fold_out, showdown_out));
            expect_same_bits(fold_out, values_of(*plain, fold, seat, *c.fold_reach), "fold");
            expect_same_bits(showdown_out, values_of(*plain, showdown, seat, reach), "showdown");
        }

        // Cases left to separate calls, outputs untouched: inexact sums (of either reach), a
        // raked showdown, different run-outs.
        std::vector<float> inexact = reach;
        inexact[0] = 1e-30f;
        const GameNode fold = terminal(120, 20, kActionFold, seat, turn, river);
        const GameNode other_river = terminal(120, 20, kActionFold, seat, turn, parse_card("2s"));
        struct Refusal {
            const char *name;
            const Game *game;
            const GameNode *fold;
            const std::vector<float> *fold_reach;
            const std::vector<float> *showdown_reach;
        };
        const std::vector<Refusal> refusals = {
            {"inexact showdown reach", plain.get(), &fold, &reach, &inexact},
            {"inexact fold reach", plain.get(), &fold, &inexact, &reach},
            {"raked", raked.get(), &fold, &reach, &reach},
            {"other river", plain.get(), &other_river, &reach, &reach},
        };
        for (const Refusal &r : refusals) {
            std::vector<float> a(own, -5.0f), b(own, -5.0f);
            EXPECT_FALSE(r.game->fold_and_showdown_values(*r.fold, showdown, seat, *r.fold_reach,
                                                          *r.showdown_reach, a, b))
                << r.name;
            EXPECT_EQ(a, std::vector<float>(own, -5.0f)) << r.name;
            EXPECT_EQ(b, std::vector<float>(own, -5.0f)) << r.name;
        }
    }
}

TEST(TerminalValues, BatchOfTerminalsGivesTheBitsOfOneCallEach)
{
    // A river subtree's terminals as the regret pass hands them over: showdowns and folds on one
    // run-out, reach vectors shared by address or of their own (more than one walk's worth of
    // distinct exact ones), and the terminals a walk cannot take, valued one by one: inexact
    // reach, another run-out, an all-in before the river, and every showdown of a raked game.
    const StraightBoardGames games = straight_board_games();
    const auto &[plain, raked, turn, river] = games;
    for (Seat seat = 0; seat < 2; ++seat) {
        const Seat other = 1 - seat;
        const std::size_t own = plain->context().hands(seat).size();
        const std::size_t opp = plain->context().hands(other).size();
        std::vector<std::vector<float>> exact;
        for (std::uint32_t i = 0; i < 12; ++i)
            exact.push_back(exact_reach(opp, 100 * seat + i));
        const std::vector<float> none(opp, 0.0f);
        std::vector<float> inexact = exact[0];
        inexact[1] = 1e-30f;

        struct Case {
            GameNode node;
            const std::vector<float> *reach;
        };
        std::vector<Case> cases = {
            {terminal(160, 80, kActionCall, seat, turn, river), &exact[0]},
            {terminal(120, 20, kActionFold, seat, turn, river), &exact[0]}, // shares a lane
            {terminal(100, 0, kActionCheck, other, turn, river), &exact[1]},
            {terminal(120, 20, kActionFold, other, turn, river), &exact[2]}, // a lane of its own
            {terminal(140, 40, kActionFold, other, turn, river), &none},     // pays +0
            {terminal(300, 150, kActionCall, other, turn, river), &none},    // all +0 reach
            {terminal(180, 90, kActionCall, other, turn, river), &inexact},  // alone
            {terminal(120, 20, kActionFold, seat, turn, river), &inexact},   // alone
            {terminal(200, 100, kActionCall, seat, turn, river), &exact[1]}, // second on a lane
            {terminal(160, 80, kActionCall, seat, turn, parse_card("2s")), &exact[3]},
            {terminal(400, 200, kActionCall, seat, turn, kNoCard), &exact[3]}, // all-in run-outs
        };
        for (std::size_t i = 3; i < exact.size(); ++i)
            cases.push_back({terminal(static_cast<std::int32_t>(100 + 20 * i), 0, kActionCheck,
                                      seat, turn, river),
                             &exact[i]});

        for (const Game *game : {plain.get(), raked.get()}) {
            // Batches from one terminal up to all of them: one partly filled walk to several.
            for (const std::size_t count :
                 {std::size_t{1}, std::size_t{2}, std::size_t{6}, std::size_t{9}, cases.size()}) {
                SCOPED_TRACE(testing::Message() << "seat " << seat << ", "
                                                << (game == raked.get() ? "raked" : "no rake")
                                                << ", " << count << " terminals");
                std::vector<std::vector<float>> outputs(count, std::vector<float>(own, -5.0f));
                std::vector<Game::TerminalJob> jobs;
                for (std::size_t i = 0; i < count; ++i)
                    jobs.push_back({&cases[i].node, cases[i].reach->data(), outputs[i].data()});
                game->terminal_values_batch(seat, jobs);
                for (std::size_t i = 0; i < count; ++i)
                    expect_same_bits(outputs[i],
                                     values_of(*game, cases[i].node, seat, *cases[i].reach),
                                     "terminal " + std::to_string(i));
            }
        }
    }
}

TEST(TerminalValues, SingleMatchupValuesInChips)
{
    // One hand each, reach 1, so the pair weight is 1 and values are plain chips.
    Spot spot;
    spot.oop = "AhAs";
    spot.ip = "KhKs";
    spot.rake_fraction = 0.05;
    spot.rake_cap = 3.0;
    const auto raked = make_game(spot);
    spot.rake_cap = 0.0; // a cap of 0 means no rake, whatever the percentage
    const auto plain = make_game(spot);
    struct Case {
        const char *name;
        const Game *game;
        GameNode node;
        float oop;
        float ip;
    };
    const std::vector<Case> cases = {
        // KK wins only with one of the two kings left (Kc, Kd) among the 990 run-outs that
        // avoid all four hole cards: 907 AA wins, 83 KK wins, no ties.
        {"all-in on the flop", plain.get(), terminal(300, 100, kActionCall, 1, kNoCard, kNoCard),
         150.0f * (907 - 83) / 990, -150.0f * (907 - 83) / 990},
        // 44 rivers after 9c; Kc and Kd lose for AA.
        {"all-in on the turn", plain.get(),
         terminal(300, 100, kActionCall, 1, parse_card("9c"), kNoCard), 150.0f * (42 - 2) / 44,
         -150.0f * (42 - 2) / 44},
        // Pot 100, OOP bets 50, IP raises to 150, OOP folds: the folded pot is 200.
        {"fold, raked", raked.get(), terminal(300, 50, kActionFold, 0, kNoCard, kNoCard), -100.0f,
         97.0f},
        {"fold, cap 0", plain.get(), terminal(300, 50, kActionFold, 0, kNoCard, kNoCard), -100.0f,
         100.0f},
        {"raked showdown", raked.get(),
         terminal(300, 100, kActionCall, 0, parse_card("9c"), parse_card("Kd")), -150.0f, 147.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.game->context().total_pair_weight(), 1.0);
        EXPECT_NEAR(values_of(*c.game, c.node, 0, {1.0f})[0], c.oop, 1e-3f);
        EXPECT_NEAR(values_of(*c.game, c.node, 1, {1.0f})[0], c.ip, 1e-3f);
    }
}

TEST(TerminalValues, AFoldAndAShowdownWorthTheSameAreTheSameFloat)
{
    // QcQs beats one jack pair and loses to three ace pairs, all with the same reach r. Facing
    // a bet of 50 into 100, folding gives up 50 against 4r and calling wins 100 against r and
    // loses 100 against 3r: both are -200r chips. Equal amounts must be equal floats, or
    // rounding alone decides which of two equally good actions the next strategy prefers.
    for (const char *weight : {"0.7", "0.3", "0.9", "0.55"}) {
        Spot spot;
        spot.board = "2c3d8hTsKd";
        spot.oop = std::string("QcQs:") + weight;
        spot.ip = "JcJs,AcAd,AhAs,AdAh";
        const auto game = make_game(spot);
        const CardCode turn = parse_card("Ts");
        const CardCode river = parse_card("Kd");
        const GameNode fold = terminal(150, 0, kActionFold, 0, turn, river);
        const GameNode call = terminal(200, 50, kActionCall, 0, turn, river);
        for (const float r : {0.1f, 0.3f, 0.7f, 1.0f / 3.0f}) {
            SCOPED_TRACE(std::string("weight ") + weight + ", reach " + std::to_string(r));
            const std::vector<float> reach(4, r);
            const std::vector<float> folded = values_of(*game, fold, 0, reach);
            const std::vector<float> called = values_of(*game, call, 0, reach);
            ASSERT_EQ(folded.size(), 1u);
            EXPECT_LT(folded[0], 0.0f);
            expect_same_bits(called, folded, "two calls");
            // The same when one sweep gives both.
            std::vector<float> fold_out(1), call_out(1);
            ASSERT_TRUE(game->fold_and_showdown_values(fold, call, 0, reach, reach, fold_out,
                                                       call_out));
            expect_same_bits(fold_out, folded, "one sweep, fold");
            expect_same_bits(call_out, folded, "one sweep, showdown");
        }
    }
}

TEST(TerminalValues, SeatsSumToMinusTheExpectedRake)
{
    const CardCode turn = parse_card("Jc");
    const CardCode river = parse_card("4s");
    const std::vector<GameNode> nodes = {
        terminal(300, 50, kActionFold, 0, kNoCard, kNoCard),
        terminal(300, 50, kActionFold, 1, turn, river),
        terminal(260, 80, kActionCall, 0, turn, river),
        terminal(500, 200, kActionCall, 1, kNoCard, kNoCard),
        terminal(500, 200, kActionCall, 0, turn, kNoCard),
    };
    for (const double cap : {0.0, 10.0}) {
        Spot spot;
        spot.rake_fraction = 0.04;
        spot.rake_cap = cap;
        const auto game = make_game(spot);
        const CardContext &ctx = game->context();
        const std::vector<float> reach0 = random_reach(ctx.hands(0).size(), 5);
        const std::vector<float> reach1 = random_reach(ctx.hands(1).size(), 6);
        for (const GameNode &node : nodes) {
            SCOPED_TRACE(testing::Message() << "cap " << cap << ", pot " << node.pot << ", action "
                                            << int(node.last_betting_action));
            const std::vector<float> v0 = values_of(*game, node, 0, reach1);
            const std::vector<float> v1 = values_of(*game, node, 1, reach0);
            double sum = 0.0;
            double magnitude = 0.0;
            for (std::size_t i = 0; i < v0.size(); ++i) {
                sum += double(reach0[i]) * v0[i];
                magnitude += std::fabs(double(reach0[i]) * v0[i]);
            }
            for (std::size_t j = 0; j < v1.size(); ++j)
                sum += double(reach1[j]) * v1[j];

            // Every compatible pair pays the rake once, whoever wins.
            CardMask board = ctx.dead_mask() | card_bit(node.turn) | card_bit(node.river);
            double compatible = 0.0;
            for (std::size_t i = 0; i < v0.size(); ++i)
                for (std::size_t j = 0; j < v1.size(); ++j) {
                    const CardMask a = hand_mask(ctx.hands(0)[i]);
                    const CardMask b = hand_mask(ctx.hands(1)[j]);
                    if ((a & b) == 0 && ((a | b) & board) == 0)
                        compatible += double(reach0[i]) * reach1[j];
                }
            const double pot = node.last_betting_action == kActionFold
                                   ? spot.pot + 2.0 * node.matched
                                   : double(node.pot);
            const double expected =
                -rake_at(game->config(), pot) * compatible / ctx.total_pair_weight();
            EXPECT_NEAR(sum, expected, 1e-5 * magnitude);
            if (cap > 0.0) {
                EXPECT_LT(sum, -1e-3 * magnitude);
            }
        }
    }
}

namespace {

// Values of `seat` below `index`: chance nodes average their children over the cards a pair of
// hands can see (45 turns, 44 rivers), single-action decisions pass through, terminals are
// evaluated. Run-out children of an all-in terminal are walked like chance nodes when
// `descend_runouts` is set.
std::vector<double> walk(const Game &game, std::uint64_t index, Seat seat,
                         const std::vector<float> &reach, bool descend_runouts)
{
    const GameNode &node = game.nodes()[index];
    const bool runout = node.kind == kNodeTerminal && !node.children.empty() && descend_runouts;
    if (node.kind == kNodeTerminal && !runout) {
        const std::vector<float> v = values_of(game, node, seat, reach);
        return std::vector<double>(v.begin(), v.end());
    }
    std::vector<double> out(game.context().hands(seat).size(), 0.0);
    if (node.kind == kNodeDecision) {
        EXPECT_EQ(node.children.size(), 1u);
        return walk(game, node.children[0], seat, reach, descend_runouts);
    }
    const double p = 1.0 / (node.turn == kNoCard ? 45.0 : 44.0);
    for (const std::uint64_t child : node.children) {
        const std::vector<double> v = walk(game, child, seat, reach, descend_runouts);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] += p * v[i];
    }
    return out;
}

} // namespace

TEST(TerminalValues, AllInIsWorthTheCheckedDownPot)
{
    for (const double cap : {0.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "rake cap " << cap);
        // Pot 100 checked down through the turn and river deals...
        Spot checked;
        checked.rake_fraction = 0.05;
        checked.rake_cap = cap;
        const auto check_game = make_game(checked);
        // ...and pot 20 + 2 x 40 all-in on the flop, called.
        Spot jammed = checked;
        jammed.pot = 20;
        jammed.stack = 40;
        jammed.oop_flop_bets = "a";
        const auto jam_game = make_game(jammed);
        // The rainbow flop of three ranks and the ranges leave no interchangeable suits, so every
        // deal has one child per card.
        ASSERT_TRUE(check_game->context().suit_isomorphism().turn_non_representatives.empty());

        std::uint64_t allin = 0;
        for (std::uint64_t i = 0; i < jam_game->nodes().size(); ++i)
            if (jam_game->nodes()[i].runout_pending == 1 && jam_game->nodes()[i].turn == kNoCard)
                allin = i;
        ASSERT_NE(allin, 0u);
        ASSERT_EQ(jam_game->nodes()[allin].pot, 100);

        for (Seat seat = 0; seat < 2; ++seat) {
            SCOPED_TRACE(testing::Message() << "seat " << seat);
            const std::vector<float> reach =
                random_reach(check_game->context().hands(1 - seat).size(), 11 + seat);
            const std::vector<double> checked_down = walk(*check_game, 0, seat, reach, false);
            const std::vector<float> terminal =
                values_of(*jam_game, jam_game->nodes()[allin], seat, reach);
            expect_close(terminal, checked_down);
            // The same through the run-out nodes below the all-in: 49 turn all-ins, each the
            // mean of its river showdowns.
            expect_close(terminal, walk(*jam_game, allin, seat, reach, true));
        }
    }
}

TEST(TerminalValues, DegenerateInputsGiveZeros)
{
    const auto game = make_game(Spot{});
    const CardContext &ctx = game->context();
    const std::size_t own = ctx.hands(0).size();
    const std::size_t opp = ctx.hands(1).size();
    const CardCode turn = parse_card("Ks");
    const CardCode river = parse_card("Qd");
    const std::vector<GameNode> nodes = {
        terminal(300, 50, kActionFold, 1, kNoCard, kNoCard),
        terminal(260, 80, kActionCall, 0, turn, river),
        terminal(500, 200, kActionCall, 1, kNoCard, kNoCard),
    };
    struct Case {
        const char *name;
        std::size_t reach_size;
        std::size_t output_size;
        float reach;
    };
    const std::vector<Case> cases = {
        {"reach too short", opp - 1, own, 1.0f},
        {"reach too long", opp + 1, own, 1.0f},
        {"output too short", opp, own - 1, 1.0f},
        {"all-zero reach", opp, own, 0.0f},
    };
    for (const GameNode &node : nodes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", pot " << node.pot);
            std::vector<float> reach(c.reach_size, c.reach);
            std::vector<float> out(c.output_size, -3.0f);
            game->terminal_values(node, 0, reach, out);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
        }
    }

    // Hands holding the node's turn or river get 0 at a showdown and at a fold.
    for (const GameNode &node : {nodes[1], terminal(260, 80, kActionFold, 1, turn, river)}) {
        const std::vector<float> out = values_of(*game, node, 0, std::vector<float>(opp, 1.0f));
        int blocked = 0;
        for (std::size_t i = 0; i < own; ++i) {
            if ((hand_mask(ctx.hands(0)[i]) & (card_bit(turn) | card_bit(river))) != 0) {
                ++blocked;
                EXPECT_EQ(out[i], 0.0f) << i;
            }
        }
        EXPECT_GT(blocked, 0);
    }
}

TEST(TerminalValues, SeatWhoseWholeRangeHoldsTheRiverGetsNothingAtAFold)
{
    // Every OOP hand holds the river card, so OOP's list of hands clear of this run-out is
    // empty; no hand of either seat may be paid as if the card were not on the board.
    Spot spot;
    spot.oop = "AhKh,AhQh";
    spot.ip = "JJ,TT";
    const auto game = make_game(spot);
    const GameNode fold = terminal(300, 50, kActionFold, 1, parse_card("Kd"), parse_card("Ah"));
    for (Seat seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(testing::Message() << "seat " << seat);
        const std::vector<float> reach(game->context().hands(1 - seat).size(), 1.0f);
        const std::vector<float> out = values_of(*game, fold, seat, reach);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    }
}

TEST(TerminalValues, ConcurrentCallsMatchSerialBitForBit)
{
    Spot spot;
    spot.rake_fraction = 0.05;
    spot.rake_cap = 10.0;
    const auto game = make_game(spot);
    const std::vector<GameNode> nodes = {
        terminal(500, 200, kActionCall, 1, kNoCard, kNoCard),
        terminal(500, 200, kActionCall, 0, parse_card("Jc"), kNoCard),
        terminal(160, 30, kActionCall, 0, parse_card("Jc"), parse_card("4s")),
    };
    const std::vector<float> reach = random_reach(game->context().hands(1).size(), 9);
    std::vector<std::vector<float>> serial;
    for (const GameNode &node : nodes)
        serial.push_back(values_of(*game, node, 0, reach));

    std::vector<std::vector<std::vector<float>>> parallel(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < parallel.size(); ++t) {
        parallel[t].resize(nodes.size());
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round)
                for (std::size_t k = 0; k < nodes.size(); ++k) {
                    const std::size_t n = (k + t) % nodes.size(); // interleave node kinds
                    parallel[t][n] = values_of(*game, nodes[n], 0, reach);
                }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &results : parallel)
        EXPECT_EQ(results, serial);
}

TEST(TerminalValues, AllInRunOutsOnAPoolMatchSerialBitForBit)
{
    // Flop and turn all-ins (990 and 44 run-outs: several blocks and a partial one), raked and
    // not, both seats, against pools of several sizes; the other terminal kinds ignore the pool
    // and are held to the same comparison.
    for (const double rake : {0.0, 0.05}) {
        Spot spot;
        spot.rake_fraction = rake;
        spot.rake_cap = rake > 0.0 ? 10.0 : 0.0;
        const auto game = make_game(spot);
        const std::vector<GameNode> nodes = {
            terminal(500, 200, kActionCall, 1, kNoCard, kNoCard),
            terminal(500, 200, kActionCall, 0, parse_card("Jc"), kNoCard),
            terminal(160, 30, kActionCall, 0, parse_card("Jc"), parse_card("4s")),
            terminal(300, 100, kActionFold, 1, kNoCard, kNoCard),
        };
        for (Seat seat = 0; seat < 2; ++seat) {
            const std::vector<float> reach =
                random_reach(game->context().hands(1 - seat).size(), 17 + seat);
            for (const std::uint64_t threads : {2u, 3u, 8u}) {
                ThreadPool pool(threads - 1);
                for (const GameNode &node : nodes) {
                    const std::vector<float> serial = values_of(*game, node, seat, reach);
                    std::vector<float> pooled(game->context().hands(seat).size(), -7.0f);
                    game->terminal_values(node, seat, reach, pooled, &pool, threads);
                    EXPECT_EQ(pooled, serial)
                        << "rake " << rake << " seat " << seat << " threads " << threads;
                }
            }
        }
    }
}
