// The session's result queries over real solves: action statistics against a brute-force
// showdown oracle, the class grid and the buckets against the solver's strategy and the hand
// categories, and the seeded equity sampler.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/equity_sampling.h"
#include "app/session/node_reach.h"
#include "app/session/result_queries.h"
#include "app/session/solve_session.h"
#include "session_test_support.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/evaluator.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_category.h"
#include "solver_engine/hand_class.h"

using tarvena_app::SolveConfig;
using tarvena_app::SolveSession;
using tarvena_app::testing_support::solveToEnd;

namespace {

SolveConfig spot(const char *board, const char *street, const char *bets)
{
    return tarvena_app::testing_support::querySpot(board, street, bets);
}

class ResultQueries : public ::testing::Test
{
protected:
    void solve(const SolveConfig &config)
    {
        const tarvena_app::SolveProgress final = solveToEnd(m_session, config);
        ASSERT_TRUE(final.result && final.result->ok) << final.status;
    }

    SolveSession m_session;
};

} // namespace

TEST_F(ResultQueries, ActionStatsOfACheckDownRiverMatchABruteForceShowdown)
{
    // No sizes: both seats can only check, so the root's one action is worth the pot times the
    // range's exact showdown share, which is its equity: both count every deal (pair of hands
    // without a common card) by the product of its weights.
    solve(spot("Kd9s5c3h2d", "river", ""));
    const auto stats = m_session.nodeActionStats(0);
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->names, std::vector<std::string>{"Check"});
    EXPECT_FLOAT_EQ(stats->frequencies[0], 1.0f);

    const auto live = m_session.resultHandles();
    const tarvena::CardContext &context = live.game->context();
    const auto weights = context.weights(0);
    double combos = 0.0;
    for (std::size_t h = 0; h < weights.size(); ++h)
        combos += weights[h];
    EXPECT_NEAR(stats->combos[0], combos, 1e-6);

    double pairs = 0.0;
    double share = 0.0;
    const auto other = context.hands(1);
    for (std::size_t h = 0; h < weights.size(); ++h) {
        for (std::size_t j = 0; j < other.size(); ++j) {
            if (tarvena::hand_mask(context.hands(0)[h]) & tarvena::hand_mask(other[j]))
                continue;
            const double x = weights[h] * context.weights(1)[j];
            const tarvena::HandStrength a =
                tarvena::evaluate_hand(context.hands(0)[h], context.board_cards());
            const tarvena::HandStrength b = tarvena::evaluate_hand(other[j], context.board_cards());
            pairs += x;
            share += x * (a > b ? 1.0 : a == b ? 0.5 : 0.0);
        }
    }
    EXPECT_NEAR(stats->equity[0], share / pairs, 1e-12);
    EXPECT_NEAR(stats->ev[0], 100.0 * share / pairs, 1e-3);
}

TEST_F(ResultQueries, StatsGridAndBucketsDescribeTheSolvedStrategy)
{
    for (const auto &[board, street] :
         {std::pair{"Kd9s5c3h2d", "river"}, std::pair{"Kd9s5c3h", "turn"}}) {
        SCOPED_TRACE(street);
        solve(spot(board, street, "50"));
        const auto live = m_session.resultHandles();
        const tarvena::Game &game = *live.game;
        const tarvena::CardContext &context = game.context();

        // Action statistics: frequencies sum to 1, equities are shares (equity and EV NaN only
        // for an action no combination takes), the same numbers twice.
        const auto stats = m_session.nodeActionStats(0);
        ASSERT_TRUE(stats);
        ASSERT_EQ(stats->names.size(), 2u);
        EXPECT_NEAR(double(stats->frequencies[0]) + stats->frequencies[1], 1.0, 1e-5);
        const auto again = m_session.nodeActionStats(0);
        for (std::size_t a = 0; a < 2; ++a) {
            const double e = stats->equity[a];
            const bool taken = stats->combos[a] >= tarvena_app::kReachedCombos;
            EXPECT_TRUE((e >= 0.0 && e <= 1.0) || (std::isnan(e) && !taken)) << e;
            EXPECT_EQ(std::isnan(stats->ev[a]), !taken) << stats->ev[a];
            EXPECT_TRUE(again->equity[a] == e || (std::isnan(e) && std::isnan(again->equity[a])));
            EXPECT_TRUE(again->ev[a] == stats->ev[a] ||
                        (std::isnan(stats->ev[a]) && std::isnan(again->ev[a])));
        }

        // Grid: class weights are the combos' reach at the root (their range weights), dominant
        // types the class's most likely action under the solver's average strategy.
        const auto grid = m_session.nodeHandStrategy(0);
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->labels.size(), 169u);
        const std::vector<float> strategy = live.solver->average_strategy(0);
        const auto hands = context.hands(0);
        std::map<std::string, double> weight;
        std::map<std::string, std::array<double, 2>> probs;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            const std::string label = tarvena::comboClassLabel(hands[h]);
            const double r = context.weights(0)[h];
            weight[label] += r;
            for (std::size_t a = 0; a < 2; ++a)
                probs[label][a] += r * strategy[a * hands.size() + h];
        }
        for (std::size_t c = 0; c < 169; ++c) {
            const std::string &label = grid->labels[c];
            EXPECT_NEAR(grid->weights[c], weight[label], 1e-3) << label;
            if (weight[label] <= 0.0) {
                EXPECT_EQ(grid->dominantActionTypes[c], "") << label;
                continue;
            }
            const std::size_t best = probs[label][1] > probs[label][0] ? 1 : 0;
            EXPECT_EQ(grid->dominantActionTypes[c], stats->types[best]) << label;
            EXPECT_NEAR(grid->actionProbs[c * 2 + best], probs[label][best] / weight[label], 1e-5);
        }

        // Buckets: each holds the range weight of the combos whose tags name it; every tag has
        // its bucket.
        const auto buckets = m_session.nodeHandBuckets(0);
        ASSERT_TRUE(buckets);
        std::map<std::string, double> expected;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            for (const std::string &tag : tarvena::comboTags(context.board_cards(), hands[h]))
                expected[tag] += context.weights(0)[h];
        }
        ASSERT_EQ(buckets->size(), expected.size());
        for (std::size_t b = 0; b < buckets->size(); ++b) {
            const tarvena_app::HandBucket &bucket = (*buckets)[b];
            EXPECT_NEAR(bucket.combos, expected[bucket.name], 1e-9) << bucket.name;
            EXPECT_NEAR(double(bucket.actionProbs[0]) + bucket.actionProbs[1], 1.0, 1e-5);
            if (b > 0) {
                EXPECT_TRUE(tarvena_app::bucketOrderLess((*buckets)[b - 1].name, bucket.name));
            }
        }

        // Nodes that are not decisions, or outside the tree, have no answer.
        const std::uint64_t count = game.nodes().size();
        for (std::uint64_t i : {count, count + 1}) {
            EXPECT_FALSE(m_session.nodeActionStats(i));
            EXPECT_FALSE(m_session.nodeHandStrategy(i));
            EXPECT_FALSE(m_session.nodeHandBuckets(i));
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            if (game.nodes()[i].kind != tarvena::kNodeDecision) {
                EXPECT_FALSE(m_session.nodeActionStats(i));
                EXPECT_FALSE(m_session.nodeHandStrategy(i));
                EXPECT_FALSE(m_session.nodeHandBuckets(i));
                break;
            }
        }
    }
}

TEST_F(ResultQueries, APairOfALowBoardRankHasItsOwnBucketAfterAir)
{
    // A hand pairing a board rank below the second is a "pair": on the river it is not air, on
    // the turn not only a draw. Its bucket comes after "air", and the hand details carry the name
    // the bucket filter looks for.
    struct Case {
        const char *board;
        const char *street;
        const char *pairing; // a class whose every combo makes such a pair
    };
    for (const Case &c : {Case{"KdTh6c3s2d", "river", "65s"}, Case{"QsJh2h7c", "turn", "87s"},
                          Case{"QsJh2h7c", "turn", "T7s"}}) {
        SCOPED_TRACE(std::string(c.board) + " " + c.pairing);
        SolveConfig config = spot(c.board, c.street, "50");
        config.oopRange = "AA,KQ,A5s,65s,87s,T7s";
        config.maxIterations = 5;
        solve(config);
        const auto live = m_session.resultHandles();
        const tarvena::CardContext &context = live.game->context();
        const auto hands = context.hands(0);

        double pairing = 0.0;
        double air = 0.0;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            const std::vector<std::string> tags =
                tarvena::comboTags(context.board_cards(), hands[h]);
            if (tarvena::comboClassLabel(hands[h]) == c.pairing) {
                EXPECT_NE(std::find(tags.begin(), tags.end(), "pair"), tags.end());
                pairing += context.weights(0)[h];
            }
            if (tags == std::vector<std::string>{"air"})
                air += context.weights(0)[h];
        }
        ASSERT_GT(pairing, 0.0);

        const auto buckets = m_session.nodeHandBuckets(0);
        ASSERT_TRUE(buckets);
        ASSERT_GE(buckets->size(), 2u);
        EXPECT_EQ(buckets->back().name, "pair");
        EXPECT_GE(buckets->back().combos, pairing - 1e-9);
        EXPECT_TRUE(tarvena_app::bucketOrderLess("air", "pair"));
        EXPECT_TRUE(tarvena_app::bucketOrderLess("pair", "no such bucket"));
        double airBucket = 0.0;
        for (const tarvena_app::HandBucket &bucket : *buckets) {
            if (bucket.name == "air")
                airBucket = bucket.combos;
        }
        EXPECT_NEAR(airBucket, air, 1e-9);

        const auto rows = m_session.nodeHandCombos(0);
        ASSERT_TRUE(rows);
        double tagged = 0.0;
        for (const tarvena_app::ComboRow &row : *rows) {
            if (std::find(row.buckets.begin(), row.buckets.end(), "pair") != row.buckets.end())
                tagged += row.weight;
        }
        EXPECT_NEAR(tagged, buckets->back().combos, 1e-9);
    }
}

TEST_F(ResultQueries, NoAnswerWithoutAResultOrOnceANewSolveStarts)
{
    EXPECT_FALSE(m_session.nodeActionStats(0));
    solve(spot("Kd9s5c3h2d", "river", "50"));
    ASSERT_TRUE(m_session.nodeActionStats(0));
    // A new solve drops the result at once: queries made while it starts and runs answer
    // nothing, and never a part of a record.
    SolveConfig next = spot("Kd9s5c3h", "turn", "50");
    next.maxIterations = 200;
    ASSERT_TRUE(m_session.start(next, {}));
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(m_session.nodeActionStats(0));
        EXPECT_FALSE(m_session.nodeHandStrategy(0));
        EXPECT_FALSE(m_session.nodeHandBuckets(0));
    }
    m_session.cancel();
}

TEST(EquitySampling, SamplerMatchesTheExactEquityOnTheRiver)
{
    // Hero and villain ranges on a full board: the sampler draws hands only, so it must agree
    // with the exact pair-weighted share within the Monte-Carlo error (sigma <= 0.5 / sqrt(n)).
    const tarvena::BoardCards board = tarvena::parse_board_cards("Kd9s5c3h2d");
    const tarvena::RangeWeights oop = tarvena::parse_range("AA,KQ,QJs,T9s,88,A5s,65s");
    const tarvena::RangeWeights ip = tarvena::parse_range("KK,AK,QQ,JTs,76s,A4s,99");
    const tarvena::CardContext context(board, oop, ip);
    const auto heroHands = context.hands(0);
    std::vector<double> heroWeights(heroHands.size());
    for (std::size_t h = 0; h < heroHands.size(); ++h)
        heroWeights[h] = context.weights(0)[h];
    double pairs = 0.0;
    double share = 0.0;
    for (std::size_t h = 0; h < heroHands.size(); ++h) {
        const auto mine = tarvena::evaluate_hand(heroHands[h], context.board_cards());
        for (std::size_t j = 0; j < context.hands(1).size(); ++j) {
            if (tarvena::hand_mask(heroHands[h]) & tarvena::hand_mask(context.hands(1)[j]))
                continue;
            const auto theirs = tarvena::evaluate_hand(context.hands(1)[j], context.board_cards());
            const double x = heroWeights[h] * context.weights(1)[j];
            pairs += x;
            share += x * (mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0);
        }
    }
    const std::vector<tarvena::CardCode> flop(context.board_cards().begin(),
                                              context.board_cards().begin() + 3);
    const auto sample = [&] {
        tarvena_app::EquityGenerator generator(0xC0FFEE);
        return tarvena_app::estimateEquity(generator, flop, board[3], board[4], heroHands,
                                           heroWeights, context.hands(1), context.weights(1), 6000);
    };
    const double estimate = sample();
    EXPECT_NEAR(estimate, share / pairs, 4 * 0.5 / std::sqrt(6000.0));
    EXPECT_EQ(sample(), estimate); // the same seed gives the same number

    // Dealing turn and river from the flop gives a share too; hero weight only on hands that
    // hold a board card gives no valid trial.
    tarvena_app::EquityGenerator generator(1);
    const double flopEquity =
        tarvena_app::estimateEquity(generator, flop, tarvena::kNoCard, tarvena::kNoCard, heroHands,
                                    heroWeights, context.hands(1), context.weights(1), 2000);
    EXPECT_TRUE(flopEquity >= 0.0 && flopEquity <= 1.0);
    const std::vector<tarvena::HandCode> blocked = {
        tarvena::make_hand(flop[0], flop[1] == 0 ? 1 : 0)};
    EXPECT_TRUE(std::isnan(tarvena_app::estimateEquity(generator, flop, board[3], board[4], blocked,
                                                       std::vector<double>{1.0}, context.hands(1),
                                                       context.weights(1), 100)));
}

TEST(EquitySampling, GeneratorAndWeightedDrawsFollowTheirMappings)
{
    // The standard MT19937: the 10000th output from the default seed 5489 is 4123659995.
    tarvena_app::EquityGenerator standard(5489);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = standard.next();
    EXPECT_EQ(value, 4123659995u);

    // A uniform real is (r1 + r2 * 2^32) / 2^64 of the next two outputs.
    tarvena_app::EquityGenerator a(42);
    tarvena_app::EquityGenerator b(42);
    const double r1 = a.next();
    const double r2 = a.next();
    EXPECT_EQ(b.uniformReal(), (r1 + r2 * 4294967296.0) / 18446744073709551616.0);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(b.uniformIndex(45), 45u);

    // 0.5, 0, 0.5: the middle position is never drawn.
    tarvena_app::CumulativeWeights cum;
    tarvena_app::cumulativeWeights(cum, std::vector<double>{0.5, 0.0, 0.5});
    EXPECT_EQ(cum.prefix, (std::vector<double>{0.5, 0.5, 1.0}));
    EXPECT_EQ(cum.total, 1.0);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 2000; ++i)
        ++counts[tarvena_app::pickWeighted(cum, b)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[0], 800);
    EXPECT_GT(counts[2], 800);
    tarvena_app::cumulativeWeights(cum, std::vector<double>{0.0, -1.0});
    EXPECT_EQ(tarvena_app::pickWeighted(cum, b), -1);
}
