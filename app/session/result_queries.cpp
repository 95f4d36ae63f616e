// The result queries of SolveSession over a finished solve, and the pieces they share.
#include "app/session/result_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/session/action_labels.h"
#include "app/session/background_release.h"
#include "app/session/equity_sampling.h"
#include "app/session/node_reach.h"
#include "app/session/solve_session.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_category.h"
#include "solver_engine/hand_class.h"

namespace tarvena_app {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The solved game and solver a query works on, copied under the session's lock. When the copy
// is the last owner (the session dropped the result meanwhile) it is released on the background
// thread, so that a query never frees a whole solve on the caller's thread.
struct QueryHandles {
    SolveSession::ResultHandles result;

    ~QueryHandles()
    {
        if (result.solver && result.solver.use_count() == 1)
            releaseInBackground(std::move(result.solver));
        if (result.game && result.game.use_count() == 1)
            releaseInBackground(std::move(result.game));
        if (result.parents && result.parents.use_count() == 1)
            releaseInBackground(std::move(result.parents));
    }
};

// The node of a query when the game holds it and it is a decision node, else null.
const tarvena::GameNode *decisionNode(const tarvena::Game &game, std::uint64_t index)
{
    if (index >= game.nodes().size())
        return nullptr;
    const tarvena::GameNode &node = game.nodes()[index];
    return node.kind == tarvena::kNodeDecision ? &node : nullptr;
}

// Names of the buckets in answer order: one per category the hand classifier gives. "pair" (a
// pair of a board rank below the second) comes after "air", where a name outside the made hands
// and draws of the order belongs; "air" holds only what no other category describes.
constexpr const char *kBucketNames[] = {"straight flush",
                                        "quads",
                                        "full house",
                                        "flush",
                                        "straight",
                                        "set",
                                        "trips",
                                        "two pair",
                                        "top pair",
                                        "overpair",
                                        "middle pair",
                                        "bottom pair",
                                        "dry pair",
                                        "flush draw",
                                        "missed FD",
                                        "open ended straight draw",
                                        "missed OESD",
                                        "gutter",
                                        "missed gutter",
                                        "back door flush draw",
                                        "air",
                                        "pair"};
static_assert(std::size(kBucketNames) == kHandBucketCount);

int bucketOrder(const std::string &name)
{
    for (int i = 0; i < static_cast<int>(std::size(kBucketNames)); ++i) {
        if (name == kBucketNames[i])
            return i;
    }
    return 9999;
}

} // namespace

std::vector<tarvena::CardCode> nodeBoard(const tarvena::Game &game, const tarvena::PlanNode &node)
{
    const std::span<const tarvena::CardCode> spot = game.context().board_cards();
    std::vector<tarvena::CardCode> board(spot.begin(), spot.end());
    if (board.size() < 3)
        return board;
    if (node.turn != tarvena::kNoCard) {
        if (board.size() >= 4)
            board[3] = node.turn;
        else
            board.push_back(node.turn);
    }
    if (node.river != tarvena::kNoCard) {
        if (board.size() >= 5)
            board[4] = node.river;
        else if (board.size() == 4)
            board.push_back(node.river);
    }
    if (board.size() > 5)
        board.resize(5);
    return board;
}

CompatibleWeight::CompatibleWeight(std::span<const float> opponentWeights,
                                   std::span<const tarvena::HandCode> opponentHands,
                                   std::span<const std::uint16_t> crossIndex)
    : m_weights(opponentWeights), m_crossIndex(crossIndex)
{
    for (std::size_t j = 0; j < opponentWeights.size() && j < opponentHands.size(); ++j) {
        if (!positiveFinite(opponentWeights[j]))
            continue;
        m_total += opponentWeights[j];
        m_perCard[tarvena::hand_low(opponentHands[j])] += opponentWeights[j];
        m_perCard[tarvena::hand_high(opponentHands[j])] += opponentWeights[j];
    }
}

double CompatibleWeight::of(tarvena::HandCode hand, std::size_t h) const
{
    double m = 0.0;
    if (h < m_crossIndex.size() && m_crossIndex[h] != tarvena::kNoHand &&
        m_crossIndex[h] < m_weights.size() && positiveFinite(m_weights[m_crossIndex[h]]))
        m = m_weights[m_crossIndex[h]];
    const double c =
        m + m_total - m_perCard[tarvena::hand_low(hand)] - m_perCard[tarvena::hand_high(hand)];
    return positiveFinite(c) ? c : 0.0;
}

double chipValue(double value, double totalPairWeight, double compatible)
{
    if (totalPairWeight > 0.0 && compatible > 0.0)
        return value * (totalPairWeight / compatible);
    return value;
}

double potOffset(const tarvena::Game &game, const tarvena::PlanNode &node)
{
    const std::int32_t pot = game.config().starting_pot + 2 * node.matched;
    return static_cast<double>(pot) / 2.0;
}

std::int32_t labelPot(const tarvena::Game &game, const tarvena::PlanNode &node)
{
    return node.pot >= 1 ? node.pot : game.config().starting_pot;
}

std::vector<std::uint64_t> nodesAnsweredWhileFinishing(const std::vector<tarvena::PlanNode> &nodes)
{
    std::vector<std::uint64_t> answered;
    if (nodes.empty() || nodes.front().kind != tarvena::kNodeDecision ||
        nodes.front().actions.empty())
        return answered;
    answered.push_back(0);
    // Breadth first from the root, through decision nodes only: a deal or a terminal ends a way.
    std::vector<bool> seen(nodes.size(), false);
    seen[0] = true;
    for (std::size_t next = 0; next < answered.size(); ++next) {
        for (const std::uint64_t child : nodes[answered[next]].children) {
            if (child >= nodes.size() || seen[child] ||
                nodes[child].kind != tarvena::kNodeDecision || nodes[child].actions.empty())
                continue;
            seen[child] = true;
            answered.push_back(child);
        }
    }
    return answered;
}

std::uint64_t nodeAnswersBytes(std::uint64_t hands, std::uint64_t actions)
{
    // Per combination row: the record (two card texts, a few category tags, a value and a
    // probability per action) and its map of seven entries with lists; per hand class the grid's
    // label, weight, dominant type and probabilities; the 22 buckets and the action totals.
    const std::uint64_t rows = hands * (2048 + 160 * actions);
    const std::uint64_t grid = 169 * (1024 + 128 * actions);
    const std::uint64_t buckets = 22 * (512 + 64 * actions);
    const std::uint64_t stats = 4096 + 512 * actions;
    return rows + grid + buckets + stats + 65536;
}

NodeParents::NodeParents(const tarvena::Game &game) : m_nodeCount(game.nodes().size())
{
    const std::vector<tarvena::GameNode> &nodes = game.nodes();
    // A node's parent is the first node, in node order, that lists it (the root is its own).
    m_parent.assign(nodes.size(), kUnset);
    m_action.assign(nodes.size(), 0);
    if (nodes.empty())
        return;
    m_parent[0] = 0;
    for (std::uint64_t i = 0; i < nodes.size(); ++i) {
        for (std::size_t j = 0; j < nodes[i].children.size(); ++j) {
            const std::uint64_t child = nodes[i].children[j];
            if (child < nodes.size() && m_parent[child] == kUnset) {
                m_parent[child] = i;
                m_action[child] = static_cast<std::uint32_t>(j);
            }
        }
    }
}

bool NodeParents::covers(const tarvena::Game &game) const
{
    return m_nodeCount == game.nodes().size();
}

std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>>
NodeParents::pathTo(std::uint64_t index) const
{
    if (index >= m_parent.size())
        return std::nullopt;
    std::vector<std::pair<std::uint64_t, std::size_t>> steps;
    std::uint64_t node = index;
    while (node != 0) {
        if (m_parent[node] == kUnset || steps.size() > m_parent.size())
            return std::nullopt;
        steps.emplace_back(m_parent[node], m_action[node]);
        node = m_parent[node];
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

// --- the queries ---------------------------------------------------------------------------

namespace {

QueryHandles queryHandles(const SolveSession &session)
{
    return {session.resultHandles()};
}

// Dead cards at a node: the spot's board and the turn and river dealt on the way.
tarvena::CardMask deadCards(const tarvena::Game &game, const tarvena::GameNode &node)
{
    tarvena::CardMask dead = game.context().dead_mask();
    if (node.turn != tarvena::kNoCard)
        dead |= tarvena::card_bit(node.turn);
    if (node.river != tarvena::kNoCard)
        dead |= tarvena::card_bit(node.river);
    return dead;
}

using Path = std::vector<std::pair<std::uint64_t, std::size_t>>;

// The (parent, action) steps from the root down to `index`; nullopt when no parent chain
// reaches it. The result's parent table answers at once; without one the tree is walked.
std::optional<Path> pathTo(const SolveSession::ResultHandles &live, std::uint64_t index)
{
    if (live.parents && live.parents->covers(*live.game))
        return live.parents->pathTo(index);
    return NodeParents(*live.game).pathTo(index);
}

// A seat's reach at a node: its clean range weights, none for hands holding a dead card of the
// node (or a card of `alsoDead`), thinned by its own average strategy at each of its decisions
// on the path. The node table's walk makes the same products in the same order.
std::vector<float> reachAt(tarvena::DiscountedCfr &solver, const tarvena::Game &game,
                           const tarvena::GameNode &node, const Path &steps, tarvena::Seat seat,
                           tarvena::CardMask alsoDead)
{
    const tarvena::CardContext &context = game.context();
    const tarvena::CardMask dead = deadCards(game, node) | alsoDead;
    std::vector<float> reach(context.hands(seat).size(), 0.0f);
    for (std::size_t j = 0; j < reach.size(); ++j) {
        const float w = context.weights(seat)[j];
        if (positiveFinite(w) && !(tarvena::hand_mask(context.hands(seat)[j]) & dead))
            reach[j] = w;
    }
    std::vector<float> strategy;
    std::vector<float> sums;
    std::vector<float> unpacked;
    for (const auto &[parentIndex, action] : steps) {
        const tarvena::GameNode &parent = game.nodes()[parentIndex];
        const std::size_t actions = parent.actions.size();
        const std::size_t hands = reach.size();
        if (parent.kind != tarvena::kNodeDecision || parent.player != seat || actions == 0 ||
            action >= actions || hands == 0)
            continue;
        if (!solver.average_strategy(parentIndex, strategy, sums, unpacked) ||
            strategy.size() != actions * hands)
            continue;
        reachAfterAction(reach, strategy, action, reach);
    }
    return reach;
}

// A value of the value queries in chips at the node, the pot offset added; 0 when not finite.
double chipsAtNode(double value, double total, double compatible, double offset)
{
    double chips = chipValue(value, total, compatible);
    if (std::isfinite(chips) && std::isfinite(offset) && offset > 0.0)
        chips += offset;
    return std::isfinite(chips) ? chips : 0.0;
}

// What the queries of a decision node read: the acting seat's average strategy there and both
// seats' reach there.
struct Decision {
    Decision(const tarvena::Game &g, tarvena::DiscountedCfr &s, const tarvena::GameNode &n,
             std::uint64_t i)
        : game(g), solver(s), node(n), index(i), seat(n.player), other(1 - n.player),
          actions(n.actions.size()), hands(g.context().hands(n.player).size())
    {
    }

    const tarvena::Game &game;
    tarvena::DiscountedCfr &solver;
    const tarvena::GameNode &node;
    std::uint64_t index = 0;
    tarvena::Seat seat = tarvena::kSeatOop;
    tarvena::Seat other = tarvena::kSeatIp;
    std::size_t actions = 0;
    std::size_t hands = 0;
    std::vector<float> strategy;      // A x H
    std::vector<float> ownReach;      // per own hand
    std::vector<float> opponentReach; // per opponent hand
};

// The decision node `index` with its strategy and reach; nullopt when there is no result, the
// node is not a decision with actions and hands, a list has the wrong length, or no path leads
// to it.
std::optional<Decision> decisionAt(const SolveSession::ResultHandles &live, std::uint64_t index)
{
    if (!live.game || !live.solver || index >= live.game->nodes().size())
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    const tarvena::GameNode &node = game.nodes()[index];
    if (node.kind != tarvena::kNodeDecision)
        return std::nullopt;
    Decision d(game, *live.solver, node, index);
    const tarvena::CardContext &context = game.context();
    if (d.actions == 0 || d.hands == 0 || context.weights(d.seat).size() != d.hands ||
        context.hands(d.other).empty() ||
        context.weights(d.other).size() != context.hands(d.other).size())
        return std::nullopt;
    d.strategy = d.solver.average_strategy(index);
    if (d.strategy.size() != d.actions * d.hands)
        return std::nullopt;
    const std::optional<Path> steps = pathTo(live, index);
    if (!steps)
        return std::nullopt;
    d.ownReach = reachAt(d.solver, game, node, *steps, d.seat, 0);
    d.opponentReach = reachAt(d.solver, game, node, *steps, d.other, 0);
    return d;
}

// The values at the node (when `withNode`) and after each action, against the opponent's reach
// at the node: rows of one value per own hand, the node's first when asked for. Empty when a row
// has the wrong length or the node has fewer children than actions.
std::vector<std::vector<float>> valuesAt(const Decision &d, bool withNode)
{
    const tarvena::GameNode &node = d.node;
    if (node.children.size() < d.actions)
        return {};
    std::vector<std::vector<float>> rows;
    if (withNode && node.children.size() == d.actions) {
        // The actions' subtrees evaluated once, side by side, and the node's values made from
        // theirs.
        rows = d.solver.acting_node_cfvalues(d.game, d.index, d.seat, d.opponentReach);
    } else {
        const std::vector<std::uint64_t> children(node.children.begin(),
                                                  node.children.begin() + d.actions);
        if (withNode)
            rows.push_back(
                d.solver.node_cfvalues_for_reach(d.game, d.index, d.seat, d.opponentReach));
        // The actions' subtrees are evaluated side by side on the solver's threads.
        std::vector<std::vector<float>> after =
            d.solver.nodes_cfvalues_for_reach(d.game, children, d.seat, d.opponentReach);
        for (std::vector<float> &row : after)
            rows.push_back(std::move(row));
    }
    if (rows.size() != d.actions + (withNode ? 1 : 0))
        return {};
    for (const std::vector<float> &row : rows) {
        if (row.size() != d.hands)
            return {};
    }
    return rows;
}

// The exact showdown equity of the hero weights against the opponent's weights on a complete
// board; NaN when either showdown order lists no hand or nothing is compared.
double exactEquity(const tarvena::CardContext &context, const tarvena::GameNode &node,
                   tarvena::Seat seat, std::span<const double> heroWeights,
                   std::span<const float> otherWeights)
{
    const tarvena::Seat other = 1 - seat;
    const tarvena::ShowdownOrder &order = context.showdown_order(node.turn, node.river);
    if (order[seat].size() <= 2 || order[other].size() <= 2)
        return kNaN;
    const auto keysOf = [&](tarvena::Seat s) {
        std::vector<std::uint32_t> keys(context.hands(s).size(), 0);
        for (const tarvena::ShowdownEntry &entry : order[s]) {
            if (entry.hand < keys.size())
                keys[entry.hand] = entry.key;
        }
        return keys;
    };
    const std::vector<std::uint32_t> ownKeys = keysOf(seat);
    const std::vector<std::uint32_t> otherKeys = keysOf(other);
    const std::span<const tarvena::HandCode> ownHands = context.hands(seat);
    const std::span<const tarvena::HandCode> otherHands = context.hands(other);
    double total = 0.0;
    double wins = 0.0;
    double ties = 0.0;
    for (std::size_t h = 0; h < ownHands.size(); ++h) {
        if (!(heroWeights[h] > 0.0) || ownKeys[h] == 0)
            continue;
        const tarvena::CardMask mask = tarvena::hand_mask(ownHands[h]);
        for (std::size_t j = 0; j < otherHands.size() && j < otherWeights.size(); ++j) {
            if (!(otherWeights[j] > 0.0f) || otherKeys[j] == 0 ||
                (tarvena::hand_mask(otherHands[j]) & mask))
                continue;
            const double x = heroWeights[h] * otherWeights[j];
            total += x;
            if (ownKeys[h] > otherKeys[j])
                wins += x;
            else if (ownKeys[h] == otherKeys[j])
                ties += x;
        }
    }
    return total > 0.0 ? (ties * 0.5 + wins) / total : kNaN;
}

// A reach entry as it counts: itself when positive and finite, else 0.
double cleanOr0(float value)
{
    return positiveFinite(value) ? double(value) : 0.0;
}

// The action statistics of a decision from the values after each action (`after`, one row per
// action).
ActionStats statsOf(const Decision &d, std::span<const std::vector<float>> after)
{
    const tarvena::Game &game = d.game;
    const tarvena::GameNode &node = d.node;
    const tarvena::CardContext &context = game.context();
    const std::size_t actions = d.actions;
    const std::size_t hands = d.hands;

    // 1. Labels, and the frequencies as each action's share of the combos that reach the node.
    ActionStats stats;
    const std::int32_t pot = labelPot(game, node);
    for (std::size_t a = 0; a < actions; ++a) {
        stats.names.push_back(actionDisplayLabel(node.actions[a], pot));
        stats.types.push_back(actionShortLabel(node.actions[a], pot));
    }
    std::vector<double> combos;
    actionCombos(d.ownReach, d.strategy, actions, combos);
    const bool reached = nodeReached(reachCombos(d.ownReach), reachCombos(d.opponentReach));
    stats.frequencies = actionShares(combos, reached);
    stats.combos = combos;

    // 2. Which actions are taken: by at least as many combos as a node needs to count as
    // reached (the node an action leads to is reached by the acting seat exactly then). An
    // action nobody takes has no deals to average over: its EV and equity are NaN.
    std::vector<bool> taken(actions);
    for (std::size_t a = 0; a < actions; ++a)
        taken[a] = combos[a] >= kReachedCombos;

    // 3. EV per action, in chips against the opponent's reach at the node: the average over the
    // deals in which the action is taken, as the players' EVs and the equity count deals. A hand
    // weighs its reach x p(action | hand) x C(h), C(h) the opponent's reach at the node that
    // shares no card with it; so the actions' EVs mixed by these weights give the node's EV, and
    // an action every combo takes has it.
    const double total = context.total_pair_weight();
    const std::span<const tarvena::HandCode> ownHands = context.hands(d.seat);
    const CompatibleWeight compatible(d.opponentReach, context.hands(d.other),
                                      context.cross_index(d.seat));
    std::vector<double> compatibleOf(hands);
    for (std::size_t h = 0; h < hands; ++h)
        compatibleOf[h] = compatible.of(ownHands[h], h);
    const double offset = potOffset(game, node);
    for (std::size_t a = 0; a < actions; ++a) {
        double sum = 0.0;
        double deals = 0.0;
        for (std::size_t h = 0; h < hands; ++h) {
            const double w =
                cleanOr0(d.ownReach[h]) * cleanOr0(d.strategy[a * hands + h]) * compatibleOf[h];
            if (!positiveFinite(w))
                continue;
            const double v = chipValue(after[a][h], total, compatibleOf[h]);
            if (!std::isfinite(v))
                continue;
            sum += w * v;
            deals += w;
        }
        double ev = taken[a] && deals > 0.0 ? sum / deals : kNaN;
        if (std::isfinite(offset) && offset > 0.0 && std::isfinite(ev))
            ev += offset;
        stats.ev.push_back(ev);
    }

    // 4. Equity against the opponent's reach, over the same deals: exact on a complete board
    // (every pair of hands weighs its own reach x the opponent's), else sampled on one stream
    // for the actions taken, each own hand drawn by its deals (reach x p x C(h)) and the
    // opponent's hand then by its reach among the hands that share no card with it.
    const std::span<const tarvena::CardCode> spotBoard = context.board_cards();
    const std::span<const tarvena::CardCode> flop =
        spotBoard.subspan(0, std::min<std::size_t>(3, spotBoard.size()));
    EquityGenerator generator(static_cast<std::uint32_t>(d.index ^ 0xC0FFEEull));
    const std::uint64_t samples = node.turn != tarvena::kNoCard ? 4000 : 6000;
    std::vector<double> heroWeights(hands);
    const bool sampled = node.turn == tarvena::kNoCard || node.river == tarvena::kNoCard;
    for (std::size_t a = 0; a < actions; ++a) {
        if (!taken[a]) {
            stats.equity.push_back(kNaN);
            continue;
        }
        for (std::size_t h = 0; h < hands; ++h) {
            const double w = cleanOr0(d.ownReach[h]);
            const double p = d.strategy[a * hands + h];
            const double q = w > 0.0 && p > 0.0 ? p * w * (sampled ? compatibleOf[h] : 1.0) : 0.0;
            heroWeights[h] = std::isfinite(q) ? q : 0.0;
        }
        const double e =
            sampled ? estimateEquity(generator, flop, node.turn, node.river, ownHands, heroWeights,
                                     context.hands(d.other), d.opponentReach, samples)
                    : exactEquity(context, node, d.seat, heroWeights, d.opponentReach);
        stats.equity.push_back(std::isfinite(e) ? std::clamp(e, 0.0, 1.0) : kNaN);
    }
    return stats;
}

HandStrategyGrid gridOf(const Decision &d)
{
    const tarvena::Game &game = d.game;
    const tarvena::CardContext &context = game.context();
    const std::size_t actions = d.actions;
    const std::size_t hands = d.hands;

    HandStrategyGrid grid;
    grid.labels = tarvena::handClassLabels();
    const std::size_t classes = grid.labels.size();
    std::unordered_map<std::string, std::size_t> classOf;
    for (std::size_t c = 0; c < classes; ++c)
        classOf.emplace(grid.labels[c], c);
    const std::int32_t pot = labelPot(game, d.node);
    std::vector<std::string> types;
    for (const tarvena::PlanAction &action : d.node.actions) {
        grid.actionNames.push_back(actionDisplayLabel(action, pot));
        types.push_back(actionShortLabel(action, pot));
    }

    // Class sums weighted by each combination's reach at the node.
    std::vector<double> classWeight(classes, 0.0);
    std::vector<double> classProb(classes * actions, 0.0);
    const std::span<const tarvena::HandCode> ownHands = context.hands(d.seat);
    for (std::size_t h = 0; h < hands; ++h) {
        const double r = cleanOr0(d.ownReach[h]);
        if (!(r > 0.0))
            continue;
        const std::size_t c = classOf.at(tarvena::comboClassLabel(ownHands[h]));
        classWeight[c] += r;
        for (std::size_t a = 0; a < actions; ++a)
            classProb[c * actions + a] += d.strategy[a * hands + h] * r;
    }

    grid.weights.assign(classes, 0.0f);
    grid.dominantActionTypes.assign(classes, std::string());
    grid.actionProbs.assign(classes * actions, 0.0f);
    for (std::size_t c = 0; c < classes; ++c) {
        if (!(classWeight[c] > 0.0))
            continue;
        grid.weights[c] = static_cast<float>(classWeight[c]);
        double best = -1.0;
        std::size_t dominant = 0;
        for (std::size_t a = 0; a < actions; ++a) {
            const double q = classProb[c * actions + a] / classWeight[c];
            grid.actionProbs[c * actions + a] = static_cast<float>(q);
            if (q > best) {
                best = q;
                dominant = a;
            }
        }
        grid.dominantActionTypes[c] = types[dominant];
    }
    return grid;
}

// nullopt when the node's board is not three to five cards.
std::optional<std::vector<HandBucket>> bucketsOf(const Decision &d)
{
    const tarvena::Game &game = d.game;
    const std::size_t actions = d.actions;
    const std::size_t hands = d.hands;
    const std::vector<tarvena::CardCode> board = nodeBoard(game, d.node);
    if (board.size() < 3 || board.size() > 5)
        return std::nullopt;
    tarvena::CardMask boardMask = 0;
    for (const tarvena::CardCode card : board)
        boardMask |= tarvena::card_bit(card);

    struct Accumulator {
        double combos = 0.0;
        std::vector<double> sums;
    };
    constexpr std::size_t kBuckets = std::size(kBucketNames);
    std::vector<Accumulator> buckets(kBuckets, Accumulator{0.0, std::vector<double>(actions)});
    // Adds one combination to the bucket of `name`; false for a name without a bucket.
    const auto addToBucket = [&](const std::string &name, double w, std::size_t h) {
        const int order = bucketOrder(name);
        if (order >= static_cast<int>(kBuckets))
            return false;
        Accumulator &bucket = buckets[static_cast<std::size_t>(order)];
        bucket.combos += w;
        for (std::size_t a = 0; a < actions; ++a) {
            const double p = d.strategy[a * hands + h];
            if (positiveFinite(p))
                bucket.sums[a] += p * w;
        }
        return true;
    };

    const std::span<const tarvena::HandCode> ownHands = game.context().hands(d.seat);
    for (std::size_t h = 0; h < hands; ++h) {
        // The combination's reach at the node; one holding a card dealt on the way has none.
        const double w = cleanOr0(d.ownReach[h]);
        if (!(w > 0.0) || (tarvena::hand_mask(ownHands[h]) & boardMask))
            continue;
        bool placed = false;
        for (const std::string &tag : tarvena::comboTags(board, ownHands[h]))
            placed = addToBucket(tag, w, h) || placed;
        if (!placed)
            addToBucket("air", w, h);
    }

    std::vector<HandBucket> answer;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        const Accumulator &bucket = buckets[b];
        if (!(bucket.combos > 0.0))
            continue;
        HandBucket out;
        out.name = kBucketNames[b];
        out.combos = bucket.combos;
        double sum = 0.0;
        for (std::size_t a = 0; a < actions; ++a) {
            out.actionProbs.push_back(static_cast<float>(bucket.sums[a] / bucket.combos));
            if (positiveFinite(out.actionProbs.back()))
                sum += out.actionProbs.back();
        }
        if (sum > 0.0) {
            const float scale = static_cast<float>(1.0 / sum);
            for (float &p : out.actionProbs)
                p *= scale;
        }
        answer.push_back(std::move(out));
    }
    std::stable_sort(answer.begin(), answer.end(), [](const HandBucket &a, const HandBucket &b) {
        return bucketOrderLess(a.name, b.name);
    });
    return answer;
}

// The combination rows of a decision from the values at the node (`values`) and after each
// action (`after`).
std::vector<ComboRow> combosOf(const Decision &d, std::span<const float> values,
                               std::span<const std::vector<float>> after)
{
    const tarvena::Game &game = d.game;
    const tarvena::CardContext &context = game.context();
    const std::size_t actions = d.actions;
    const std::size_t hands = d.hands;
    const std::span<const float> weights = context.weights(d.seat);
    const double total = context.total_pair_weight();
    const CompatibleWeight compatible(d.opponentReach, context.hands(d.other),
                                      context.cross_index(d.seat));
    const double offset = potOffset(game, d.node);
    const std::vector<tarvena::CardCode> board = nodeBoard(game, d.node);
    const tarvena::CardMask dead = deadCards(game, d.node);
    std::vector<ComboRow> rows;
    for (std::size_t h = 0; h < hands; ++h) {
        if (!positiveFinite(weights[h]))
            continue;
        const tarvena::HandCode hand = context.hands(d.seat)[h];
        const double c = compatible.of(hand, h);
        ComboRow row;
        row.c1 = tarvena::card_to_string(tarvena::hand_low(hand));
        row.c2 = tarvena::card_to_string(tarvena::hand_high(hand));
        // The reach at the node: 0 for a combination the seat never plays down to it or that
        // holds a card dealt on the way.
        row.weight = cleanOr0(d.ownReach[h]);
        // A combination holding a card dealt on the way cannot be here: it keeps its row with
        // weight 0 but has no category on a board that shares its card.
        if (!(tarvena::hand_mask(hand) & dead))
            row.buckets = tarvena::comboTags(board, hand);
        row.ev = chipsAtNode(values[h], total, c, offset);
        double sum = 0.0;
        for (std::size_t a = 0; a < actions; ++a) {
            row.actionEvs.push_back(chipsAtNode(after[a][h], total, c, offset));
            const float p = d.strategy[a * hands + h];
            row.actionProbs.push_back(std::isfinite(p) && p >= 0.0f ? p : 0.0f);
            sum += row.actionProbs.back();
        }
        if (sum > 0.0) {
            const float scale = static_cast<float>(1.0 / sum);
            for (float &p : row.actionProbs)
                p *= scale;
        } else {
            std::fill(row.actionProbs.begin(), row.actionProbs.end(),
                      1.0f / static_cast<float>(actions));
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ComboRow &a, const ComboRow &b) { return a.ev > b.ev; });
    return rows;
}

} // namespace

std::optional<ActionStats> queryActionStats(const SolveSession::ResultHandles &live,
                                            std::uint64_t index)
{
    const std::optional<Decision> d = decisionAt(live, index);
    if (!d)
        return std::nullopt;
    const std::vector<std::vector<float>> after = valuesAt(*d, /*withNode=*/false);
    if (after.empty())
        return std::nullopt;
    return statsOf(*d, after);
}

std::optional<HandStrategyGrid> queryHandStrategy(const SolveSession::ResultHandles &live,
                                                  std::uint64_t index)
{
    const std::optional<Decision> d = decisionAt(live, index);
    if (!d)
        return std::nullopt;
    return gridOf(*d);
}

bool bucketOrderLess(const std::string &a, const std::string &b)
{
    return bucketOrder(a) < bucketOrder(b);
}

std::optional<std::vector<HandBucket>> queryHandBuckets(const SolveSession::ResultHandles &live,
                                                        std::uint64_t index)
{
    const std::optional<Decision> d = decisionAt(live, index);
    if (!d)
        return std::nullopt;
    return bucketsOf(*d);
}

std::optional<std::vector<ComboRow>> queryHandCombos(const SolveSession::ResultHandles &live,
                                                     std::uint64_t index)
{
    const std::optional<Decision> d = decisionAt(live, index);
    if (!d)
        return std::nullopt;
    const std::vector<std::vector<float>> rows = valuesAt(*d, /*withNode=*/true);
    if (rows.empty())
        return std::nullopt;
    return combosOf(*d, rows.front(), std::span(rows).subspan(1));
}

NodeAnswers queryNodeAnswers(const SolveSession::ResultHandles &live, std::uint64_t index)
{
    NodeAnswers answers;
    answers.node = index;
    const std::optional<Decision> d = decisionAt(live, index);
    if (!d)
        return answers;
    answers.handStrategy = gridOf(*d);
    answers.handBuckets = bucketsOf(*d);
    // One evaluation serves the statistics and the combinations: both take the values after
    // each action against the opponent's reach at the node.
    const std::vector<std::vector<float>> rows = valuesAt(*d, /*withNode=*/true);
    if (rows.empty())
        return answers;
    const std::span<const std::vector<float>> after = std::span(rows).subspan(1);
    answers.actionStats = statsOf(*d, after);
    answers.handCombos = combosOf(*d, rows.front(), after);
    return answers;
}

std::optional<std::vector<ComboRow>> querySeatHandCombos(const SolveSession::ResultHandles &live,
                                                         std::uint64_t index, tarvena::Seat seat)
{
    if (!live.game || !live.solver || seat > 1)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    if (index >= game.nodes().size())
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const std::span<const tarvena::HandCode> hands = context.hands(seat);
    if (hands.empty() || context.weights(seat).size() != hands.size())
        return std::nullopt;
    const std::optional<Path> steps = pathTo(live, index);
    if (!steps)
        return std::nullopt;
    const std::vector<float> reach =
        reachAt(*live.solver, game, game.nodes()[index], *steps, seat, 0);
    std::vector<ComboRow> rows;
    for (std::size_t h = 0; h < hands.size(); ++h) {
        // A hand the seat never plays down to the node, or holding a dead card, has no row.
        if (!positiveFinite(reach[h]))
            continue;
        ComboRow row;
        row.c1 = tarvena::card_to_string(tarvena::hand_low(hands[h]));
        row.c2 = tarvena::card_to_string(tarvena::hand_high(hands[h]));
        row.weight = reach[h];
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::vector<double>> queryPocketActionEvs(const SolveSession::ResultHandles &live,
                                                        std::uint64_t index, tarvena::Seat seat,
                                                        std::string_view first,
                                                        std::string_view second)
{
    if (!live.game || !live.solver)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    tarvena::DiscountedCfr &solver = *live.solver;
    const tarvena::GameNode *node = decisionNode(game, index);
    if (!node || node->player != seat)
        return std::nullopt;
    const std::size_t actions = node->actions.size();
    if (actions == 0 || node->children.size() < actions || first.size() < 2 || second.size() < 2)
        return std::nullopt;
    // Text that is not a card raises the card reader's error to the caller.
    const tarvena::CardCode a = tarvena::parse_card(first.substr(0, 2));
    const tarvena::CardCode b = tarvena::parse_card(second.substr(0, 2));
    if (a == b)
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const std::span<const tarvena::HandCode> hands = context.hands(seat);
    if (hands.empty() || context.weights(seat).size() != hands.size())
        return std::nullopt;
    // A pocket holding a card of the node's board (a turn or river dealt on the way) cannot be
    // at the node.
    const tarvena::HandCode pocket = tarvena::make_hand(a, b);
    const auto found = std::find(hands.begin(), hands.end(), pocket);
    if (found == hands.end() || (tarvena::hand_mask(pocket) & deadCards(game, *node)))
        return std::nullopt;
    const std::size_t h = static_cast<std::size_t>(found - hands.begin());
    const std::optional<Path> steps = pathTo(live, index);
    const tarvena::Seat other = 1 - seat;
    if (!steps || context.hands(other).empty() ||
        context.weights(other).size() != context.hands(other).size())
        return std::nullopt;

    const std::vector<float> opponentReach =
        reachAt(solver, game, *node, *steps, other, tarvena::hand_mask(pocket));
    const double c =
        CompatibleWeight(opponentReach, context.hands(other), context.cross_index(seat))
            .of(pocket, h);
    const double total = context.total_pair_weight();
    const double offset = potOffset(game, *node);
    const std::vector<std::uint64_t> children(node->children.begin(),
                                              node->children.begin() + actions);
    const std::vector<std::vector<float>> rows =
        solver.nodes_cfvalues_for_reach(game, children, seat, opponentReach);
    std::vector<double> evs;
    for (const std::vector<float> &values : rows) {
        if (values.size() != hands.size())
            return std::nullopt;
        evs.push_back(chipsAtNode(values[h], total, c, offset));
    }
    return evs;
}

std::optional<ActionStats> SolveSession::nodeActionStats(std::uint64_t index) const
{
    return queryActionStats(queryHandles(*this).result, index);
}

NodeAnswers SolveSession::nodeAnswers(std::uint64_t index) const
{
    return queryNodeAnswers(queryHandles(*this).result, index);
}

std::optional<HandStrategyGrid> SolveSession::nodeHandStrategy(std::uint64_t index) const
{
    return queryHandStrategy(queryHandles(*this).result, index);
}

std::optional<std::vector<HandBucket>> SolveSession::nodeHandBuckets(std::uint64_t index) const
{
    return queryHandBuckets(queryHandles(*this).result, index);
}

std::optional<std::vector<ComboRow>> SolveSession::nodeHandCombos(std::uint64_t index) const
{
    return queryHandCombos(queryHandles(*this).result, index);
}

std::optional<std::vector<ComboRow>> SolveSession::nodeSeatHandCombos(std::uint64_t index,
                                                                      tarvena::Seat seat) const
{
    return querySeatHandCombos(queryHandles(*this).result, index, seat);
}

std::optional<std::vector<double>> SolveSession::nodePocketActionEvs(std::uint64_t index,
                                                                     tarvena::Seat seat,
                                                                     std::string_view first,
                                                                     std::string_view second) const
{
    return queryPocketActionEvs(queryHandles(*this).result, index, seat, first, second);
}

} // namespace tarvena_app
