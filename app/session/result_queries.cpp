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
#include "app/session/solve_session.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_category.h"
#include "solver_engine/hand_class.h"

namespace tarvena_app {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool clean(double value)
{
    return value > 0.0 && std::isfinite(value);
}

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

// Names of the 21 buckets in answer order; "pair" has none.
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
                                        "air"};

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
        if (!clean(opponentWeights[j]))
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
        m_crossIndex[h] < m_weights.size() && clean(m_weights[m_crossIndex[h]]))
        m = m_weights[m_crossIndex[h]];
    const double c =
        m + m_total - m_perCard[tarvena::hand_low(hand)] - m_perCard[tarvena::hand_high(hand)];
    return clean(c) ? c : 0.0;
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

std::vector<std::uint64_t> nodesAnsweredWhileFinishing(const std::vector<tarvena::PlanNode> &nodes,
                                                       bool flopSpot)
{
    std::vector<std::uint64_t> answered;
    if (nodes.empty())
        return answered;
    answered.push_back(0);
    if (!flopSpot || nodes.front().kind != tarvena::kNodeDecision)
        return answered;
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
    // label, weight, dominant type and probabilities; the 21 buckets and the action totals.
    const std::uint64_t rows = hands * (2048 + 160 * actions);
    const std::uint64_t grid = 169 * (1024 + 128 * actions);
    const std::uint64_t buckets = 21 * (512 + 64 * actions);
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

// The exact showdown equity of the hero weights against the opponent's weights on a complete
// board; NaN when either showdown order lists no hand or nothing is compared.
double exactEquity(const tarvena::CardContext &context, const tarvena::GameNode &node,
                   tarvena::Seat seat, std::span<const double> heroWeights)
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
    const std::span<const float> otherWeights = context.weights(other);
    double total = 0.0;
    double wins = 0.0;
    double ties = 0.0;
    for (std::size_t h = 0; h < ownHands.size(); ++h) {
        if (!(heroWeights[h] > 0.0) || ownKeys[h] == 0)
            continue;
        const tarvena::CardMask mask = tarvena::hand_mask(ownHands[h]);
        for (std::size_t j = 0; j < otherHands.size(); ++j) {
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

} // namespace

std::optional<ActionStats> queryActionStats(const SolveSession::ResultHandles &live,
                                            std::uint64_t index)
{
    if (!live.game || !live.solver)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    tarvena::DiscountedCfr &solver = *live.solver;
    const tarvena::GameNode *node = decisionNode(game, index);
    if (!node)
        return std::nullopt;
    const std::size_t actions = node->actions.size();
    const tarvena::Seat seat = node->player;
    const tarvena::Seat other = 1 - seat;
    const tarvena::CardContext &context = game.context();
    const std::size_t hands = context.hands(seat).size();
    if (actions == 0 || node->children.size() < actions || hands == 0)
        return std::nullopt;
    const std::vector<float> strategy = solver.average_strategy(index);
    const std::span<const float> weights = context.weights(seat);
    if (strategy.size() != actions * hands || weights.size() != hands)
        return std::nullopt;
    // The actions' subtrees are evaluated side by side on the solver's threads.
    const std::vector<std::uint64_t> children(node->children.begin(),
                                              node->children.begin() + actions);
    const std::vector<std::vector<float>> childValues =
        solver.nodes_cfvalues_for_reach(game, children, seat, context.weights(other));
    for (const std::vector<float> &row : childValues) {
        if (row.size() != hands)
            return std::nullopt;
    }
    const std::vector<float> frequencies = solver.action_frequencies(index);

    // 1. Labels and frequencies.
    ActionStats stats;
    const std::int32_t pot = labelPot(game, *node);
    for (std::size_t a = 0; a < actions; ++a) {
        stats.names.push_back(actionDisplayLabel(node->actions[a], pot));
        stats.types.push_back(actionShortLabel(node->actions[a], pot));
        stats.frequencies.push_back(a < frequencies.size() ? frequencies[a] : 0.0f);
    }

    // 2. Combos and EV per action, in chips against the opponent's whole range.
    const double total = context.total_pair_weight();
    const std::span<const tarvena::HandCode> ownHands = context.hands(seat);
    const CompatibleWeight compatible(context.weights(other), context.hands(other),
                                      context.cross_index(seat));
    std::vector<double> compatibleOf(hands);
    for (std::size_t h = 0; h < hands; ++h)
        compatibleOf[h] = compatible.of(ownHands[h], h);
    const double offset = potOffset(game, *node);
    for (std::size_t a = 0; a < actions; ++a) {
        double combos = 0.0;
        double sum = 0.0;
        for (std::size_t h = 0; h < hands; ++h) {
            const double w = weights[h];
            const double p = strategy[a * hands + h];
            if (!(w > 0.0) || !(p > 0.0))
                continue;
            combos += p * w;
            const double v = chipValue(childValues[a][h], total, compatibleOf[h]);
            if (std::isfinite(v))
                sum += p * w * v;
        }
        double ev = combos > 0.0 ? sum / combos : 0.0;
        if (std::isfinite(offset) && offset > 0.0 && std::isfinite(ev))
            ev += offset;
        stats.combos.push_back(combos);
        stats.ev.push_back(ev);
    }

    // 3. Equity: exact on a complete board, else sampled on one stream for all actions.
    const std::span<const tarvena::CardCode> spotBoard = context.board_cards();
    const std::span<const tarvena::CardCode> flop =
        spotBoard.subspan(0, std::min<std::size_t>(3, spotBoard.size()));
    EquityGenerator generator(static_cast<std::uint32_t>(index ^ 0xC0FFEEull));
    const std::uint64_t samples = node->turn != tarvena::kNoCard ? 4000 : 6000;
    std::vector<double> heroWeights(hands);
    for (std::size_t a = 0; a < actions; ++a) {
        for (std::size_t h = 0; h < hands; ++h) {
            const double w = weights[h];
            const double p = strategy[a * hands + h];
            const double q = w > 0.0 && p > 0.0 ? p * w : 0.0;
            heroWeights[h] = std::isfinite(q) ? q : 0.0;
        }
        const double e =
            node->turn == tarvena::kNoCard || node->river == tarvena::kNoCard
                ? estimateEquity(generator, flop, node->turn, node->river, ownHands, heroWeights,
                                 context.hands(other), context.weights(other), samples)
                : exactEquity(context, *node, seat, heroWeights);
        stats.equity.push_back(std::isfinite(e) ? std::clamp(e, 0.0, 1.0) : kNaN);
    }
    return stats;
}

std::optional<HandStrategyGrid> queryHandStrategy(const SolveSession::ResultHandles &live,
                                                  std::uint64_t index)
{
    if (!live.game || !live.solver)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    const tarvena::GameNode *node = decisionNode(game, index);
    if (!node)
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const tarvena::Seat seat = node->player;
    const std::size_t hands = context.hands(seat).size();
    const std::size_t actions = node->actions.size();
    if (hands == 0 || context.initial_reach(seat).size() != hands || actions == 0)
        return std::nullopt;
    const std::vector<float> strategy = live.solver->average_strategy(index);
    if (strategy.size() != actions * hands)
        return std::nullopt;

    HandStrategyGrid grid;
    grid.labels = tarvena::handClassLabels();
    const std::size_t classes = grid.labels.size();
    std::unordered_map<std::string, std::size_t> classOf;
    for (std::size_t c = 0; c < classes; ++c)
        classOf.emplace(grid.labels[c], c);
    const std::int32_t pot = labelPot(game, *node);
    std::vector<std::string> types;
    for (const tarvena::PlanAction &action : node->actions) {
        grid.actionNames.push_back(actionDisplayLabel(action, pot));
        types.push_back(actionShortLabel(action, pot));
    }

    // Class sums weighted by each combination's blocker-adjusted starting reach.
    std::vector<double> classWeight(classes, 0.0);
    std::vector<double> classProb(classes * actions, 0.0);
    const std::span<const float> reach = context.initial_reach(seat);
    const std::span<const tarvena::HandCode> ownHands = context.hands(seat);
    for (std::size_t h = 0; h < hands; ++h) {
        const double r = reach[h];
        if (!(r > 0.0))
            continue;
        const std::size_t c = classOf.at(tarvena::comboClassLabel(ownHands[h]));
        classWeight[c] += r;
        for (std::size_t a = 0; a < actions; ++a)
            classProb[c * actions + a] += strategy[a * hands + h] * r;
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

bool bucketOrderLess(const std::string &a, const std::string &b)
{
    return bucketOrder(a) < bucketOrder(b);
}

std::optional<std::vector<HandBucket>> queryHandBuckets(const SolveSession::ResultHandles &live,
                                                        std::uint64_t index)
{
    if (!live.game || !live.solver)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    const tarvena::GameNode *node = decisionNode(game, index);
    if (!node)
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const tarvena::Seat seat = node->player;
    const std::size_t actions = node->actions.size();
    const std::size_t hands = context.hands(seat).size();
    const std::span<const float> weights = context.weights(seat);
    if (actions == 0 || hands == 0 || weights.size() != hands)
        return std::nullopt;
    const std::vector<float> strategy = live.solver->average_strategy(index);
    if (strategy.size() != actions * hands)
        return std::nullopt;
    const std::vector<tarvena::CardCode> board = nodeBoard(game, *node);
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
            const double p = strategy[a * hands + h];
            if (clean(p))
                bucket.sums[a] += p * w;
        }
        return true;
    };

    const std::span<const tarvena::HandCode> ownHands = context.hands(seat);
    for (std::size_t h = 0; h < hands; ++h) {
        const double w = weights[h];
        // A combination that holds a card dealt on the way here cannot be at this node.
        if (!clean(w) || (tarvena::hand_mask(ownHands[h]) & boardMask))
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
            if (clean(out.actionProbs.back()))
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

// --- combinations and pocket values -------------------------------------------------------

namespace {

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

// The (parent, action) steps from the root down to `index`; nullopt when no parent chain
// reaches it. The result's parent table answers at once; without one the tree is walked.
std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>>
pathTo(const SolveSession::ResultHandles &live, std::uint64_t index)
{
    if (live.parents && live.parents->covers(*live.game))
        return live.parents->pathTo(index);
    return NodeParents(*live.game).pathTo(index);
}

// Thins `reach` (one entry per hand of `seat`) by the seat's own average strategy at each of its
// decisions on the path.
void thinAlongPath(tarvena::DiscountedCfr &solver, const tarvena::Game &game,
                   const std::vector<std::pair<std::uint64_t, std::size_t>> &steps,
                   tarvena::Seat seat, std::vector<float> &reach)
{
    for (const auto &[parentIndex, action] : steps) {
        const tarvena::GameNode &parent = game.nodes()[parentIndex];
        const std::size_t actions = parent.actions.size();
        const std::size_t hands = reach.size();
        if (parent.kind != tarvena::kNodeDecision || parent.player != seat || actions == 0 ||
            action >= actions || hands == 0)
            continue;
        const std::vector<float> strategy = solver.average_strategy(parentIndex);
        if (strategy.size() != actions * hands)
            continue;
        for (std::size_t j = 0; j < hands; ++j) {
            const float p = strategy[action * hands + j];
            reach[j] *= clean(p) ? p : 0.0f;
        }
    }
}

// The opponent's weights at the node: clean range weights, none for hands holding a dead card
// (or a card of `alsoDead`), thinned by its own strategy along the path.
std::vector<float> opponentReachAt(tarvena::DiscountedCfr &solver, const tarvena::Game &game,
                                   const tarvena::GameNode &node,
                                   const std::vector<std::pair<std::uint64_t, std::size_t>> &steps,
                                   tarvena::Seat opponent, tarvena::CardMask alsoDead)
{
    const tarvena::CardContext &context = game.context();
    const tarvena::CardMask dead = deadCards(game, node) | alsoDead;
    std::vector<float> reach(context.hands(opponent).size(), 0.0f);
    for (std::size_t j = 0; j < reach.size(); ++j) {
        const float w = context.weights(opponent)[j];
        if (clean(w) && !(tarvena::hand_mask(context.hands(opponent)[j]) & dead))
            reach[j] = w;
    }
    thinAlongPath(solver, game, steps, opponent, reach);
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

} // namespace

std::optional<std::vector<ComboRow>> queryHandCombos(const SolveSession::ResultHandles &live,
                                                     std::uint64_t index)
{
    if (!live.game || !live.solver)
        return std::nullopt;
    const tarvena::Game &game = *live.game;
    tarvena::DiscountedCfr &solver = *live.solver;
    const tarvena::GameNode *node = decisionNode(game, index);
    if (!node)
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const tarvena::Seat seat = node->player;
    const tarvena::Seat other = 1 - seat;
    const std::size_t actions = node->actions.size();
    const std::size_t hands = context.hands(seat).size();
    const std::span<const float> weights = context.weights(seat);
    if (actions == 0 || hands == 0 || weights.size() != hands)
        return std::nullopt;
    const std::vector<float> strategy = solver.average_strategy(index);
    if (strategy.size() != actions * hands || context.hands(other).empty() ||
        context.weights(other).size() != context.hands(other).size())
        return std::nullopt;
    const auto steps = pathTo(live, index);
    if (!steps || node->children.size() < actions)
        return std::nullopt;

    // 1. Reach of both seats along the path.
    const std::vector<float> opponentReach = opponentReachAt(solver, game, *node, *steps, other, 0);
    const tarvena::CardMask dead = deadCards(game, *node);
    std::vector<float> ownReach(hands, 1.0f);
    for (std::size_t h = 0; h < hands; ++h) {
        if (tarvena::hand_mask(context.hands(seat)[h]) & dead)
            ownReach[h] = 0.0f;
    }
    thinAlongPath(solver, game, *steps, seat, ownReach);

    // 2. Values at the node and after each action, against the opponent's reach here: the
    // actions' subtrees evaluated once, side by side, and the node's values made from theirs.
    std::vector<std::vector<float>> childValues;
    std::vector<float> values;
    if (node->children.size() == actions) {
        childValues = solver.acting_node_cfvalues(game, index, seat, opponentReach);
        values = std::move(childValues.front());
        childValues.erase(childValues.begin());
    } else {
        values = solver.node_cfvalues_for_reach(game, index, seat, opponentReach);
        const std::vector<std::uint64_t> children(node->children.begin(),
                                                  node->children.begin() + actions);
        childValues = solver.nodes_cfvalues_for_reach(game, children, seat, opponentReach);
    }
    if (values.size() != hands || childValues.size() != actions)
        return std::nullopt;
    for (const std::vector<float> &row : childValues) {
        if (row.size() != hands)
            return std::nullopt;
    }

    // 3. One row per combination of the range.
    const double total = context.total_pair_weight();
    const CompatibleWeight compatible(opponentReach, context.hands(other),
                                      context.cross_index(seat));
    const double offset = potOffset(game, *node);
    const std::vector<tarvena::CardCode> board = nodeBoard(game, *node);
    std::vector<ComboRow> rows;
    for (std::size_t h = 0; h < hands; ++h) {
        const double w = weights[h];
        if (!clean(w))
            continue;
        const tarvena::HandCode hand = context.hands(seat)[h];
        const double c = compatible.of(hand, h);
        ComboRow row;
        row.c1 = tarvena::card_to_string(tarvena::hand_low(hand));
        row.c2 = tarvena::card_to_string(tarvena::hand_high(hand));
        const double weight = clean(ownReach[h]) ? ownReach[h] * w : 0.0;
        row.weight = std::isfinite(weight) ? weight : 0.0;
        // A combination holding a card dealt on the way cannot be here: it keeps its row with
        // weight 0 but has no category on a board that shares its card.
        if (!(tarvena::hand_mask(hand) & dead))
            row.buckets = tarvena::comboTags(board, hand);
        row.ev = chipsAtNode(values[h], total, c, offset);
        double sum = 0.0;
        for (std::size_t a = 0; a < actions; ++a) {
            row.actionEvs.push_back(chipsAtNode(childValues[a][h], total, c, offset));
            const float p = strategy[a * hands + h];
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

std::optional<std::vector<ComboRow>> SolveSession::nodeSeatHandCombos(std::uint64_t index,
                                                                      tarvena::Seat seat) const
{
    const QueryHandles live = queryHandles(*this);
    if (!live.result.game || seat > 1)
        return std::nullopt;
    const tarvena::Game &game = *live.result.game;
    if (index >= game.nodes().size())
        return std::nullopt;
    const tarvena::CardContext &context = game.context();
    const std::span<const tarvena::HandCode> hands = context.hands(seat);
    if (hands.empty() || context.weights(seat).size() != hands.size())
        return std::nullopt;
    const tarvena::CardMask dead = deadCards(game, game.nodes()[index]);
    std::vector<ComboRow> rows;
    for (std::size_t h = 0; h < hands.size(); ++h) {
        const float w = context.weights(seat)[h];
        if (!clean(w) || (tarvena::hand_mask(hands[h]) & dead))
            continue;
        ComboRow row;
        row.c1 = tarvena::card_to_string(tarvena::hand_low(hands[h]));
        row.c2 = tarvena::card_to_string(tarvena::hand_high(hands[h]));
        row.weight = w;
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
    const auto steps = pathTo(live, index);
    const tarvena::Seat other = 1 - seat;
    if (!steps || context.hands(other).empty() ||
        context.weights(other).size() != context.hands(other).size())
        return std::nullopt;

    const std::vector<float> opponentReach =
        opponentReachAt(solver, game, *node, *steps, other, tarvena::hand_mask(pocket));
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

std::optional<std::vector<double>> SolveSession::nodePocketActionEvs(std::uint64_t index,
                                                                     tarvena::Seat seat,
                                                                     std::string_view first,
                                                                     std::string_view second) const
{
    return queryPocketActionEvs(queryHandles(*this).result, index, seat, first, second);
}

} // namespace tarvena_app
