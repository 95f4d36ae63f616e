// The result queries of SolveSession on a result's handles (the session's members ask them with
// its own result; its worker asks them about the root before it hands a result over) and the
// pieces they share: the parent table, the visible board of a node and the formulas that turn the
// solver's per-hand values into chips.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <optional>
#include <string_view>
#include <utility>

#include "app/session/query_records.h"
#include "app/session/solve_records.h"
#include "app/session/solve_session.h"
#include "solver_engine/action_plan.h"
#include "solver_engine/cards.h"

namespace tarvena {
class Game;
} // namespace tarvena

namespace tarvena_app {

// The parent of every node and the action that leads to it, made once per result, so that the
// way from the root to a node is found without a walk over the whole tree.
class NodeParents
{
public:
    explicit NodeParents(const tarvena::Game &game);
    // Whether the table was made for a game with this many nodes.
    bool covers(const tarvena::Game &game) const;
    // The (parent, action) steps from the root down to `index`; nullopt when no parent chain
    // reaches it. A node listed by several parents takes the first in node order.
    std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>>
    pathTo(std::uint64_t index) const;
    // Whether `child` is walked from `parent` by its action `action` (its first parent).
    bool leadsTo(std::uint64_t parent, std::size_t action, std::uint64_t child) const
    {
        return child < m_parent.size() && m_parent[child] == parent && child != 0 &&
               m_action[child] == action;
    }

private:
    static constexpr std::uint64_t kUnset = ~std::uint64_t(0);
    std::uint64_t m_nodeCount = 0;
    std::vector<std::uint64_t> m_parent;
    std::vector<std::uint32_t> m_action;
};

// The queries of SolveSession (see there) on `result`, which must hold a game and a solver that
// no other call uses meanwhile.
std::optional<ActionStats> queryActionStats(const SolveSession::ResultHandles &result,
                                            std::uint64_t index);
std::optional<HandStrategyGrid> queryHandStrategy(const SolveSession::ResultHandles &result,
                                                  std::uint64_t index);
std::optional<std::vector<HandBucket>> queryHandBuckets(const SolveSession::ResultHandles &result,
                                                        std::uint64_t index);
std::optional<std::vector<ComboRow>> queryHandCombos(const SolveSession::ResultHandles &result,
                                                     std::uint64_t index);
std::optional<std::vector<ComboRow>> querySeatHandCombos(const SolveSession::ResultHandles &result,
                                                         std::uint64_t index, tarvena::Seat seat);
std::optional<std::vector<double>> queryPocketActionEvs(const SolveSession::ResultHandles &result,
                                                        std::uint64_t index, tarvena::Seat seat,
                                                        std::string_view first,
                                                        std::string_view second);

// The answers of queryHandStrategy, queryHandBuckets, queryActionStats and queryHandCombos at
// one node, the same records, made with one evaluation of the node's subtree where the four
// queries asked one by one make two.
NodeAnswers queryNodeAnswers(const SolveSession::ResultHandles &result, std::uint64_t index);

// The decision nodes whose answers the solve's worker makes while it finishes: the root and
// every decision node before the first deal (on a river spot, every decision node), in
// breadth-first order from the root. Those nodes' queries evaluate the largest subtrees of a
// result, and a project saved with them can be studied on its first street without a solved
// game.
std::vector<std::uint64_t> nodesAnsweredWhileFinishing(const std::vector<tarvena::PlanNode> &nodes);

// A bound on the memory that the answers at one of those nodes take, as records and then as the
// interface caches' maps: `hands` of the acting seat, `actions` of the node.
std::uint64_t nodeAnswersBytes(std::uint64_t hands, std::uint64_t actions);

// The board visible at `node`: the spot's flop, then the turn and river of the node's run-out as
// far as dealt, at most five cards.
std::vector<tarvena::CardCode> nodeBoard(const tarvena::Game &game, const tarvena::PlanNode &node);

// The weight of an opponent weight list that shares no card with a hand: built once per list,
// asked per own hand. Entries that are not positive and finite count as 0.
class CompatibleWeight
{
public:
    // `opponentWeights` per opponent hand (`opponentHands` order); `crossIndex` per own hand, the
    // position of the same two cards in the opponent's list or kNoHand.
    CompatibleWeight(std::span<const float> opponentWeights,
                     std::span<const tarvena::HandCode> opponentHands,
                     std::span<const std::uint16_t> crossIndex);
    // C(h) for own hand h (its cards and its position in the own hand list); 0 when the result is
    // not positive or not finite.
    double of(tarvena::HandCode hand, std::size_t h) const;

private:
    std::span<const float> m_weights;
    std::span<const std::uint16_t> m_crossIndex;
    double m_total = 0.0;
    std::array<double, tarvena::kCardCount> m_perCard{};
};

// A value of the solver's value queries (scaled by 1 / total pair weight) in chips against the
// compatible opponent weight c: v * (total / c) when both are above 0, else v unchanged.
double chipValue(double value, double totalPairWeight, double compatible);

// Half of the pot made of the starting pot and both seats' matched chips: added to finite values
// so that they read as chips taken from that pot.
double potOffset(const tarvena::Game &game, const tarvena::PlanNode &node);

// Whether bucket `a` comes before bucket `b` in the answer's fixed order (a name that is not a
// bucket comes last).
bool bucketOrderLess(const std::string &a, const std::string &b);

// The pot that sizes a node's action labels: the node's pot when at least 1, else the starting pot.
std::int32_t labelPot(const tarvena::Game &game, const tarvena::PlanNode &node);

} // namespace tarvena_app
