// The session's per-combination queries over real solves: the hand combos and pocket values of a
// river spot against a showdown oracle and the solver's strategy along the path, the dead cards
// of a dealt river, and the seat lists.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/solve_session.h"
#include "session_test_support.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/evaluator.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_category.h"

using tarvena_app::ComboRow;
using tarvena_app::SolveConfig;
using tarvena_app::SolveSession;

namespace {

SolveConfig spot(const char *board, const char *street, const char *bets)
{
    return tarvena_app::testing_support::querySpot(board, street, bets);
}

std::size_t actionOf(const tarvena::GameNode &node, std::uint8_t kind)
{
    for (std::size_t a = 0; a < node.actions.size(); ++a) {
        if (node.actions[a].kind == kind)
            return a;
    }
    ADD_FAILURE() << "no action of kind " << int(kind);
    return 0;
}

// The share of the showdowns that hand `hand` wins (ties half) against the opponent's hands
// weighted by `reach`, counting only pairs without a common card; NaN without any.
double showdownShare(const tarvena::CardContext &context, tarvena::Seat opponent,
                     const std::vector<double> &reach, tarvena::HandCode hand)
{
    const std::span<const tarvena::CardCode> board = context.board_cards();
    const tarvena::HandStrength mine = tarvena::evaluate_hand(hand, board);
    double total = 0.0;
    double won = 0.0;
    for (std::size_t j = 0; j < reach.size(); ++j) {
        const tarvena::HandCode theirs = context.hands(opponent)[j];
        if ((tarvena::hand_mask(theirs) & tarvena::hand_mask(hand)) || !(reach[j] > 0.0))
            continue;
        const tarvena::HandStrength other = tarvena::evaluate_hand(theirs, board);
        total += reach[j];
        won += reach[j] * (mine > other ? 1.0 : mine == other ? 0.5 : 0.0);
    }
    return total > 0.0 ? won / total : std::nan("");
}

// Range weights of a seat times its average strategy's probability of `action` at `node`.
std::vector<double> thinned(tarvena::DiscountedCfr &solver, const tarvena::CardContext &context,
                            tarvena::Seat seat, std::uint64_t node, std::size_t action)
{
    const std::vector<float> strategy = solver.average_strategy(node);
    const std::size_t hands = context.hands(seat).size();
    std::vector<double> reach(hands);
    for (std::size_t h = 0; h < hands; ++h)
        reach[h] = double(context.weights(seat)[h]) * strategy[action * hands + h];
    return reach;
}

std::string cardsOf(const ComboRow &row)
{
    return row.c1 + row.c2;
}

class HandCombos : public ::testing::Test
{
protected:
    void solve(const SolveConfig &config)
    {
        const tarvena_app::SolveProgress final =
            tarvena_app::testing_support::solveToEnd(m_session, config);
        ASSERT_TRUE(final.result && final.result->ok) << final.status;
        m_live = m_session.resultHandles();
    }

    const tarvena::Game &game() const { return *m_live.game; }
    const tarvena::CardContext &context() const { return m_live.game->context(); }

    SolveSession m_session;
    SolveSession::ResultHandles m_live;
};

} // namespace

TEST_F(HandCombos, RiverRowsFollowTheShowdownAndTheStrategyOnTheWay)
{
    // River, OOP to act; each seat bets half the pot or checks and may only fold or call a bet.
    // Chips read from the pot at the node: a showdown after check-check pays pot x share, a
    // call of the 50 bet pays 200 x share - 50, a fold 0.
    solve(spot("Kd9s5c3h2d", "river", "50"));
    const tarvena::GameNode &root = game().nodes()[0];
    const std::uint64_t ipNode = root.children[actionOf(root, tarvena::kActionCheck)];
    const tarvena::GameNode &ip = game().nodes()[ipNode];
    ASSERT_EQ(ip.player, 1);
    const std::size_t ipCheck = actionOf(ip, tarvena::kActionCheck);
    const std::size_t ipBet = actionOf(ip, tarvena::kActionBet);
    const std::uint64_t facingNode = ip.children[ipBet];
    const tarvena::GameNode &facing = game().nodes()[facingNode];
    ASSERT_EQ(facing.player, 0);
    const std::size_t fold = actionOf(facing, tarvena::kActionFold);
    const std::size_t call = actionOf(facing, tarvena::kActionCall);
    tarvena::DiscountedCfr &solver = *m_live.solver;

    // IP after OOP's check: OOP arrives with the range it checks.
    {
        SCOPED_TRACE("IP after a check");
        const auto rows = m_session.nodeHandCombos(ipNode);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), context().hands(1).size());
        const std::vector<double> oopReach =
            thinned(solver, context(), 0, 0, actionOf(root, tarvena::kActionCheck));
        const std::vector<float> strategy = solver.average_strategy(ipNode);
        const std::size_t hands = context().hands(1).size();
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const ComboRow &row = (*rows)[r];
            SCOPED_TRACE(cardsOf(row));
            if (r > 0) {
                EXPECT_GE((*rows)[r - 1].ev, row.ev); // best first
            }
            const tarvena::HandCode hand =
                tarvena::make_hand(tarvena::parse_card(row.c1), tarvena::parse_card(row.c2));
            EXPECT_LT(tarvena::hand_low(hand), tarvena::hand_high(hand));
            EXPECT_EQ(tarvena::card_to_string(tarvena::hand_low(hand)), row.c1);
            const std::size_t h =
                std::find(context().hands(1).begin(), context().hands(1).end(), hand) -
                context().hands(1).begin();
            ASSERT_LT(h, hands);
            // IP has not acted yet: its weight is the range weight.
            EXPECT_DOUBLE_EQ(row.weight, context().weights(1)[h]);
            EXPECT_EQ(row.buckets, tarvena::comboTags(context().board_cards(), hand));
            ASSERT_EQ(row.actionEvs.size(), 2u);
            ASSERT_EQ(row.actionProbs.size(), 2u);
            const double share = showdownShare(context(), 0, oopReach, hand);
            EXPECT_NEAR(row.actionEvs[ipCheck], 100.0 * share, 1e-3);
            double sum = 0.0;
            double ev = 0.0;
            for (std::size_t a = 0; a < 2; ++a) {
                const double p = strategy[a * hands + h];
                EXPECT_NEAR(row.actionProbs[a], p, 1e-5);
                sum += row.actionProbs[a];
                ev += p * row.actionEvs[a];
            }
            EXPECT_NEAR(sum, 1.0, 1e-5);
            // The node's value is its actions' values under its own strategy.
            EXPECT_NEAR(row.ev, ev, 1e-3);

            // The pocket values of the same combination, named in either order and with
            // trailing text, are the row's action values.
            for (const auto &[first, second] :
                 {std::pair{row.c1, row.c2}, std::pair{row.c2, row.c1},
                  std::pair{row.c2 + row.c1, row.c1}}) {
                const auto evs = m_session.nodePocketActionEvs(ipNode, 1, first, second);
                ASSERT_TRUE(evs) << first << " " << second;
                ASSERT_EQ(evs->size(), 2u);
                for (std::size_t a = 0; a < 2; ++a)
                    EXPECT_NEAR((*evs)[a], row.actionEvs[a], 1e-3);
            }
        }
    }

    // OOP facing the bet after its own check: its combos are thinned by its checking, IP
    // arrives with the range it bets.
    {
        SCOPED_TRACE("OOP facing a bet");
        const auto rows = m_session.nodeHandCombos(facingNode);
        ASSERT_TRUE(rows);
        const std::vector<double> ownReach =
            thinned(solver, context(), 0, 0, actionOf(root, tarvena::kActionCheck));
        const std::vector<double> ipReach = thinned(solver, context(), 1, ipNode, ipBet);
        for (const ComboRow &row : *rows) {
            SCOPED_TRACE(cardsOf(row));
            const tarvena::HandCode hand =
                tarvena::make_hand(tarvena::parse_card(row.c1), tarvena::parse_card(row.c2));
            const std::size_t h =
                std::find(context().hands(0).begin(), context().hands(0).end(), hand) -
                context().hands(0).begin();
            EXPECT_NEAR(row.weight, ownReach[h], 1e-6);
            const double share = showdownShare(context(), 1, ipReach, hand);
            if (std::isnan(share)) {
                continue; // no bettor shares no card with it: its values are not defined
            }
            EXPECT_NEAR(row.actionEvs[fold], 0.0, 1e-3);
            EXPECT_NEAR(row.actionEvs[call], 200.0 * share - 50.0, 1e-3);
        }
        EXPECT_TRUE(std::any_of(rows->begin(), rows->end(),
                                [](const ComboRow &row) { return row.weight > 0.0; }));
    }

    // Pocket values: only the seat to act, two different cards the seat holds.
    const std::string c1 = "Kh";
    const std::string c2 = "Ac"; // AK is in IP's range
    EXPECT_TRUE(m_session.nodePocketActionEvs(ipNode, 1, c1, c2));
    EXPECT_FALSE(m_session.nodePocketActionEvs(ipNode, 0, c1, c2)); // not to act
    EXPECT_FALSE(m_session.nodePocketActionEvs(ipNode, 1, "Ac", "Ac"));
    EXPECT_FALSE(m_session.nodePocketActionEvs(ipNode, 1, "7c", "2h")); // not in the range
    EXPECT_FALSE(m_session.nodePocketActionEvs(ipNode, 1, "Kd", "Ac")); // on the board
    EXPECT_FALSE(m_session.nodePocketActionEvs(ipNode, 1, "K", "Ac"));
    EXPECT_THROW(m_session.nodePocketActionEvs(ipNode, 1, "Xx", "Ac"), std::invalid_argument);
    const std::uint64_t count = game().nodes().size();
    EXPECT_FALSE(m_session.nodeHandCombos(count));
    EXPECT_FALSE(m_session.nodePocketActionEvs(count, 1, c1, c2));
    for (std::uint64_t i = 0; i < count; ++i) {
        if (game().nodes()[i].kind != tarvena::kNodeDecision) {
            EXPECT_FALSE(m_session.nodeHandCombos(i));
            EXPECT_FALSE(m_session.nodePocketActionEvs(i, 0, c1, c2));
            EXPECT_TRUE(m_session.nodeSeatHandCombos(i, 1)); // any node
        }
    }
}

TEST_F(HandCombos, ADealtRiverIsDeadForTheCombosOfItsNodes)
{
    // Turn spot without bets: check, check, then the river. At a river node, combinations that
    // hold the river card keep a row of weight 0 in the hand combos and drop out of the seat
    // lists and the pocket values.
    solve(spot("Kd9s5c3h", "turn", ""));
    // The first river decision whose river card some combination of OOP holds.
    std::uint64_t riverNode = 0;
    for (std::uint64_t i = 0; i < game().nodes().size() && riverNode == 0; ++i) {
        const tarvena::GameNode &node = game().nodes()[i];
        if (node.kind != tarvena::kNodeDecision || node.river == tarvena::kNoCard)
            continue;
        for (const tarvena::HandCode hand : context().hands(0)) {
            if (tarvena::hand_mask(hand) & tarvena::card_bit(node.river))
                riverNode = i;
        }
    }
    ASSERT_NE(riverNode, 0u);
    const tarvena::GameNode &node = game().nodes()[riverNode];
    ASSERT_EQ(node.player, 0);
    const tarvena::CardMask river = tarvena::card_bit(node.river);

    const auto rows = m_session.nodeHandCombos(riverNode);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), context().hands(0).size());
    std::map<std::string, double> weightOf;
    std::size_t dead = 0;
    for (const ComboRow &row : *rows) {
        const tarvena::HandCode hand =
            tarvena::make_hand(tarvena::parse_card(row.c1), tarvena::parse_card(row.c2));
        weightOf[cardsOf(row)] = row.weight;
        if (tarvena::hand_mask(hand) & river) {
            ++dead;
            EXPECT_EQ(row.weight, 0.0) << cardsOf(row);
            EXPECT_TRUE(row.buckets.empty()) << cardsOf(row);
            EXPECT_FALSE(m_session.nodePocketActionEvs(riverNode, 0, row.c1, row.c2));
        } else {
            EXPECT_FALSE(row.buckets.empty()) << cardsOf(row);
            EXPECT_TRUE(m_session.nodePocketActionEvs(riverNode, 0, row.c1, row.c2));
        }
    }
    EXPECT_GT(dead, 0u);

    for (const tarvena::Seat seat : {tarvena::Seat(0), tarvena::Seat(1)}) {
        const auto seatRows = m_session.nodeSeatHandCombos(riverNode, seat);
        ASSERT_TRUE(seatRows);
        std::vector<std::string> expected;
        for (std::size_t h = 0; h < context().hands(seat).size(); ++h) {
            const tarvena::HandCode hand = context().hands(seat)[h];
            if (!(tarvena::hand_mask(hand) & river))
                expected.push_back(tarvena::card_to_string(tarvena::hand_low(hand)) +
                                   tarvena::card_to_string(tarvena::hand_high(hand)));
        }
        ASSERT_EQ(seatRows->size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r) {
            const ComboRow &row = (*seatRows)[r];
            EXPECT_EQ(cardsOf(row), expected[r]); // hand-list order
            EXPECT_EQ(row.ev, 0.0);
            EXPECT_TRUE(row.actionEvs.empty() && row.buckets.empty() && row.actionProbs.empty());
            if (seat == 0) {
                EXPECT_DOUBLE_EQ(row.weight, weightOf[cardsOf(row)]); // nobody bet on the way
            }
        }
        // At the root every combination of the range is still possible.
        EXPECT_EQ(m_session.nodeSeatHandCombos(0, seat)->size(), context().hands(seat).size());
    }
}

TEST_F(HandCombos, NoAnswerWithoutAResult)
{
    EXPECT_FALSE(m_session.nodeHandCombos(0));
    EXPECT_FALSE(m_session.nodeSeatHandCombos(0, 0));
    EXPECT_FALSE(m_session.nodePocketActionEvs(0, 0, "As", "Kd"));
    solve(spot("Kd9s5c3h2d", "river", "50"));
    ASSERT_TRUE(m_session.nodeHandCombos(0));
    m_session.clearResult();
    EXPECT_FALSE(m_session.nodeHandCombos(0));
    EXPECT_FALSE(m_session.nodeSeatHandCombos(0, 1));
    EXPECT_FALSE(m_session.nodePocketActionEvs(0, 0, "As", "Ad"));
}

TEST_F(HandCombos, QueriesMadeWhileTheResultArrivesAnswerWholeOrNot)
{
    // Queries run on the owner thread while the worker solves and stores its result: each gives
    // no answer or a whole one, never a part, and the first whole one is the final answer.
    SolveConfig config = spot("Kd9s5c3h", "turn", "50");
    config.maxIterations = 20;
    bool done = false;
    std::mutex mutex;
    ASSERT_TRUE(m_session.start(config, [&](tarvena_app::SolveProgress report) {
        if (report.result) {
            std::lock_guard lock(mutex);
            done = true;
        }
    }));
    std::optional<std::vector<ComboRow>> seen;
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (done)
                break;
        }
        if (const auto rows = m_session.nodeHandCombos(0)) {
            seen = rows;
            EXPECT_TRUE(m_session.nodeSeatHandCombos(0, 1));
            EXPECT_TRUE(m_session.nodePocketActionEvs(0, 0, rows->front().c1, rows->front().c2));
        }
    }
    while (m_session.isRunning())
        std::this_thread::yield();
    const auto final = m_session.nodeHandCombos(0);
    ASSERT_TRUE(final);
    if (seen) {
        ASSERT_EQ(seen->size(), final->size());
        for (std::size_t r = 0; r < final->size(); ++r)
            EXPECT_EQ((*seen)[r].ev, (*final)[r].ev);
    }
}
