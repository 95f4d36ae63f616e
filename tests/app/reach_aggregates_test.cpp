// Every number the results show at a node is that of the range that reaches it. A naive
// reference walks the path from the root to each decision node, multiplies each hand's range
// weight by its average strategy at each of its own decisions on the way (0 for a hand holding a
// card dealt on the way) and sums; the node table, the root list and every per-node query must
// agree with it, at 1 and 4 threads, on a turn spot with locks and on a river spot. An action's
// EV and equity count deals: per own hand its reach x p(action) x the opponent's reach over the
// hands sharing no card with it, enumerated pair by pair; the EVs are mixed from the per-hand
// answers of the hand details, and at the root the mix is the players' EV in the header.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/node_reach.h"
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

namespace {

// The river spot a user met the fault on: at "Check, Bet" OOP's whole range was counted.
SolveConfig riverSpot(int threads)
{
    SolveConfig config;
    config.board = "KsQh7d4c2s";
    config.startingStreet = "river";
    config.startingPot = 100;
    config.effectiveStack = 150;
    config.oopRange = "AA,KK,QQ,JJ,TT,AK,KQ,QJs,JTs,A5s,76s,T9s:0.5";
    config.ipRange = "AA,KK,QQ,JJ,TT,99,AK,AQ,KQ,KJs,QJs,T9s,65s,A5s:0.25";
    config.maxIterations = 300;
    config.targetExploitability = -1.0f;
    config.threadCount = static_cast<std::uint64_t>(threads);
    tarvena_app::testing_support::setAllSizing(config, "50,100", "60", false);
    return config;
}

// A river spot where card removal decides: IP holds aces only, so an OOP hand with an ace meets
// half of IP's combos or fewer, one without meets all six.
SolveConfig cardRemovalRiverSpot()
{
    SolveConfig config = riverSpot(2);
    config.oopRange = "AK,AQ,A5s,KQ,QJs,76s,JTs";
    config.ipRange = "AA";
    config.maxIterations = 200;
    return config;
}

// A narrow turn spot with a check-raise, and locks at the root and at IP's first decision.
SolveConfig lockedTurnSpot(int threads)
{
    SolveConfig config = tarvena_app::testing_support::querySpot("KsQh7d4c", "turn", "50");
    tarvena_app::testing_support::setAllSizing(config, "50", "100", false);
    config.maxIterations = 40;
    config.threadCount = static_cast<std::uint64_t>(threads);
    config.nodeLocks = {{0, "AA", 1, 0.7f}, {0, "65s", 0, 1.0f}, {1, "KK", 1, 1.0f}};
    return config;
}

bool dealtAlong(const tarvena::GameNode &node, tarvena::HandCode hand)
{
    tarvena::CardMask dealt = 0;
    if (node.turn != tarvena::kNoCard)
        dealt |= tarvena::card_bit(node.turn);
    if (node.river != tarvena::kNoCard)
        dealt |= tarvena::card_bit(node.river);
    return (tarvena::hand_mask(hand) & dealt) != 0;
}

std::vector<tarvena::CardCode> boardAt(const tarvena::Game &game, const tarvena::GameNode &node)
{
    const auto spot = game.context().board_cards();
    std::vector<tarvena::CardCode> board(spot.begin(), spot.begin() + 3);
    if (spot.size() > 3)
        board.push_back(spot[3]);
    else if (node.turn != tarvena::kNoCard)
        board.push_back(node.turn);
    if (spot.size() > 4)
        board.push_back(spot[4]);
    else if (node.river != tarvena::kNoCard)
        board.push_back(node.river);
    return board;
}

// What the reference knows about one decision node.
struct Naive {
    std::vector<double> own;      // acting seat's reach per hand
    std::vector<double> opponent; // opponent's reach per hand
    std::vector<float> strategy;  // A x H
    std::vector<double> combos;   // per action
    std::vector<double> frequencies;
    std::vector<double> compatible; // per own hand, the opponent's reach sharing no card with it
    bool reached = false;
};

class ReachReference
{
public:
    ReachReference(const tarvena::Game &game, tarvena::DiscountedCfr &solver)
        : m_game(game), m_solver(solver), m_parent(game.nodes().size(), kNone),
          m_action(game.nodes().size(), 0)
    {
        const auto &nodes = game.nodes();
        for (std::uint64_t i = 0; i < nodes.size(); ++i) {
            for (std::size_t a = 0; a < nodes[i].children.size(); ++a) {
                const std::uint64_t child = nodes[i].children[a];
                if (child != 0 && m_parent[child] == kNone) {
                    m_parent[child] = i;
                    m_action[child] = a;
                }
            }
        }
    }

    // Range weight times the seat's own strategy along the path from the root, 0 for a hand
    // holding a card dealt on the way.
    std::vector<double> reach(std::uint64_t index, tarvena::Seat seat) const
    {
        const tarvena::CardContext &context = m_game.context();
        const tarvena::GameNode &node = m_game.nodes()[index];
        const std::size_t hands = context.hands(seat).size();
        std::vector<double> reach(hands);
        for (std::size_t h = 0; h < hands; ++h)
            reach[h] = dealtAlong(node, context.hands(seat)[h]) ? 0.0 : context.weights(seat)[h];
        for (std::uint64_t at = index; at != 0; at = m_parent[at]) {
            const std::uint64_t parent = m_parent[at];
            const tarvena::GameNode &decision = m_game.nodes()[parent];
            if (decision.kind != tarvena::kNodeDecision || decision.player != seat)
                continue;
            const std::vector<float> strategy = m_solver.average_strategy(parent);
            for (std::size_t h = 0; h < hands; ++h)
                reach[h] *= strategy[m_action[at] * hands + h];
        }
        return reach;
    }

    Naive at(std::uint64_t index) const
    {
        const tarvena::GameNode &node = m_game.nodes()[index];
        Naive n;
        n.own = reach(index, node.player);
        n.opponent = reach(index, 1 - node.player);
        n.strategy = m_solver.average_strategy(index);
        const std::size_t hands = n.own.size();
        const std::size_t actions = node.actions.size();
        double total = 0.0;
        for (std::size_t a = 0; a < actions; ++a) {
            double sum = 0.0;
            for (std::size_t h = 0; h < hands; ++h)
                sum += n.own[h] * n.strategy[a * hands + h];
            n.combos.push_back(sum);
            total += sum;
        }
        double ownTotal = 0.0;
        double opponentTotal = 0.0;
        for (const double r : n.own)
            ownTotal += r;
        for (const double r : n.opponent)
            opponentTotal += r;
        n.reached =
            ownTotal >= tarvena_app::kReachedCombos && opponentTotal >= tarvena_app::kReachedCombos;
        for (std::size_t a = 0; a < actions; ++a)
            n.frequencies.push_back(n.reached ? n.combos[a] / total : 0.0);
        const tarvena::CardContext &context = m_game.context();
        n.compatible.assign(hands, 0.0);
        for (std::size_t h = 0; h < hands; ++h) {
            const tarvena::CardMask mine = tarvena::hand_mask(context.hands(node.player)[h]);
            for (std::size_t j = 0; j < n.opponent.size(); ++j) {
                if (!(mine & tarvena::hand_mask(context.hands(1 - node.player)[j])))
                    n.compatible[h] += n.opponent[j];
            }
        }
        return n;
    }

    // Whether the node's seats sit so near the reach threshold that float and double sums may
    // fall on either side of it.
    bool nearThreshold(const Naive &n) const
    {
        const auto near = [](const std::vector<double> &reach) {
            double total = 0.0;
            for (const double r : reach)
                total += r;
            return std::abs(total - tarvena_app::kReachedCombos) < 1e-5;
        };
        return near(n.own) || near(n.opponent);
    }

private:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    const tarvena::Game &m_game;
    tarvena::DiscountedCfr &m_solver;
    std::vector<std::uint64_t> m_parent;
    std::vector<std::size_t> m_action;
};

// Agreement within `relative` of the expected value (at least of 1); NaN agrees with NaN only.
void expectClose(double actual, double expected, double relative, const std::string &what)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
        return;
    }
    EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::abs(expected))) << what;
}

// The share of the showdowns the hero weights win against the villain weights on a complete
// board, ties half, every pair without a common card weighted by the product of its weights.
double exactShowdown(const tarvena::CardContext &context, tarvena::Seat seat,
                     const std::vector<double> &hero, const std::vector<double> &villain,
                     const std::vector<tarvena::CardCode> &board)
{
    double total = 0.0;
    double won = 0.0;
    for (std::size_t h = 0; h < hero.size(); ++h) {
        const tarvena::HandCode mine = context.hands(seat)[h];
        if (!(hero[h] > 0.0))
            continue;
        const tarvena::HandStrength strength = tarvena::evaluate_hand(mine, board);
        for (std::size_t j = 0; j < villain.size(); ++j) {
            const tarvena::HandCode theirs = context.hands(1 - seat)[j];
            if (!(villain[j] > 0.0) || (tarvena::hand_mask(mine) & tarvena::hand_mask(theirs)))
                continue;
            const tarvena::HandStrength other = tarvena::evaluate_hand(theirs, board);
            const double x = hero[h] * villain[j];
            total += x;
            won += x * (strength > other ? 1.0 : strength == other ? 0.5 : 0.0);
        }
    }
    return total > 0.0 ? won / total : std::nan("");
}

// The figure the sampler estimates on a turn board, by enumeration of every river card: every
// deal (a hero hand and a villain hand without a common card) weighs the product of their
// weights, and a river card comes uniformly among the cards left.
double enumeratedRiverEquity(const tarvena::CardContext &context, tarvena::Seat seat,
                             const std::vector<double> &hero, const std::vector<double> &villain,
                             const std::vector<tarvena::CardCode> &turnBoard)
{
    tarvena::CardMask boardMask = 0;
    for (const tarvena::CardCode card : turnBoard)
        boardMask |= tarvena::card_bit(card);
    double heroTotal = 0.0;
    double equity = 0.0;
    for (std::size_t h = 0; h < hero.size(); ++h) {
        const tarvena::HandCode mine = context.hands(seat)[h];
        if (!(hero[h] > 0.0) || (tarvena::hand_mask(mine) & boardMask))
            continue;
        double villainTotal = 0.0;
        double share = 0.0;
        for (std::size_t j = 0; j < villain.size(); ++j) {
            const tarvena::HandCode theirs = context.hands(1 - seat)[j];
            const tarvena::CardMask used =
                boardMask | tarvena::hand_mask(mine) | tarvena::hand_mask(theirs);
            if (!(villain[j] > 0.0) || (tarvena::hand_mask(mine) & tarvena::hand_mask(theirs)) ||
                (tarvena::hand_mask(theirs) & boardMask))
                continue;
            double cards = 0.0;
            double won = 0.0;
            for (tarvena::CardCode river = 0; river < tarvena::kCardCount; ++river) {
                if (used & tarvena::card_bit(river))
                    continue;
                std::vector<tarvena::CardCode> board = turnBoard;
                board.push_back(river);
                const tarvena::HandStrength a = tarvena::evaluate_hand(mine, board);
                const tarvena::HandStrength b = tarvena::evaluate_hand(theirs, board);
                cards += 1.0;
                won += a > b ? 1.0 : a == b ? 0.5 : 0.0;
            }
            villainTotal += villain[j];
            share += villain[j] * won / cards;
        }
        heroTotal += hero[h] * villainTotal;
        equity += hero[h] * share;
    }
    return heroTotal > 0.0 ? equity / heroTotal : std::nan("");
}

// The sampler draws 4000 trials on the turn; each counts 0, 1/2 or 1, so its standard error is
// at most 0.5 / sqrt(4000) < 0.008. Five of them.
constexpr double kSampledEquityTolerance = 0.04;

// Compares everything the session answers at one decision node with the reference.
void checkNode(SolveSession &session, const tarvena::Game &game, const ReachReference &reference,
               const tarvena_app::ResultSnapshot &snapshot, std::uint64_t index)
{
    SCOPED_TRACE("node " + std::to_string(index));
    const tarvena::GameNode &node = game.nodes()[index];
    const tarvena::CardContext &context = game.context();
    const tarvena::Seat seat = node.player;
    const Naive n = reference.at(index);
    const std::size_t actions = node.actions.size();
    const std::size_t hands = n.own.size();
    const bool exactRule = !reference.nearThreshold(n);

    // Frequencies: the node table, and at the root the root list.
    const tarvena_app::NodeMeta meta = snapshot.nodes[index];
    ASSERT_EQ(meta.actions.size(), actions);
    double tableSum = 0.0;
    for (std::size_t a = 0; a < actions; ++a) {
        if (exactRule) {
            EXPECT_NEAR(meta.actions[a].frequency, n.frequencies[a], 1e-5) << "action " << a;
        }
        tableSum += meta.actions[a].frequency;
        if (index == 0) {
            EXPECT_EQ(snapshot.rootFrequencies[a], meta.actions[a].frequency);
        }
    }
    if (exactRule && !n.reached) {
        EXPECT_EQ(tableSum, 0.0); // every frequency exactly 0 at a node not reached
    }

    // Action statistics: the same frequencies, each the share of the combos beside it; EV and
    // equity against the opponent's reach at the node.
    const auto stats = session.nodeActionStats(index);
    ASSERT_TRUE(stats);
    double combosSum = 0.0;
    for (std::size_t a = 0; a < actions; ++a)
        combosSum += stats->combos[a];
    for (std::size_t a = 0; a < actions; ++a) {
        EXPECT_EQ(stats->frequencies[a], meta.actions[a].frequency) << "action " << a;
        expectClose(stats->combos[a], n.combos[a], 1e-5, "combos of action " + std::to_string(a));
        if (meta.actions[a].frequency > 0.0f) {
            EXPECT_NEAR(stats->frequencies[a], stats->combos[a] / combosSum, 1e-6);
        }
    }

    // EV and equity per action over the deals in which it is taken, from the per-hand answers
    // of the hand details: every hand weighs reach x p(action) x its compatible opponent reach.
    const auto rows = session.nodeHandCombos(index);
    ASSERT_TRUE(rows);
    std::map<std::string, const tarvena_app::ComboRow *> rowOf;
    for (const tarvena_app::ComboRow &row : *rows)
        rowOf[row.c1 + row.c2] = &row;
    const auto cardsOf = [&](tarvena::Seat s, std::size_t h) {
        const tarvena::HandCode hand = context.hands(s)[h];
        return tarvena::card_to_string(tarvena::hand_low(hand)) +
               tarvena::card_to_string(tarvena::hand_high(hand));
    };
    const std::vector<tarvena::CardCode> board = boardAt(game, node);
    double nodeValue = 0.0;
    double nodeDeals = 0.0;
    for (std::size_t h = 0; h < hands; ++h) {
        const double deals = n.own[h] * n.compatible[h];
        if (deals > 0.0) {
            ASSERT_TRUE(rowOf.count(cardsOf(seat, h)));
            nodeValue += deals * rowOf[cardsOf(seat, h)]->ev;
            nodeDeals += deals;
        }
    }
    double mixed = 0.0;
    double mixedDeals = 0.0;
    double untakenDeals = 0.0;
    for (std::size_t a = 0; a < actions; ++a) {
        SCOPED_TRACE("action " + std::to_string(a));
        double value = 0.0;
        double deals = 0.0;
        std::vector<double> hero(hands, 0.0);
        for (std::size_t h = 0; h < hands; ++h) {
            hero[h] = n.own[h] * n.strategy[a * hands + h];
            const double x = hero[h] * n.compatible[h];
            if (!(x > 0.0))
                continue;
            value += x * rowOf[cardsOf(seat, h)]->actionEvs[a];
            deals += x;
        }
        if (std::abs(n.combos[a] - tarvena_app::kReachedCombos) < 1e-6)
            continue; // float and double sums may fall on either side
        if (n.combos[a] < tarvena_app::kReachedCombos || !(deals > 0.0)) {
            // Nobody takes the action: no figure.
            EXPECT_TRUE(std::isnan(stats->ev[a])) << stats->ev[a];
            EXPECT_TRUE(std::isnan(stats->equity[a])) << stats->equity[a];
            untakenDeals += deals;
            continue;
        }
        EXPECT_NEAR(stats->ev[a], value / deals, 0.01) << "ev";
        mixed += deals * stats->ev[a];
        mixedDeals += deals;
        if (board.size() == 5) {
            expectClose(stats->equity[a], exactShowdown(context, seat, hero, n.opponent, board),
                        1e-5, "equity");
        } else {
            EXPECT_NEAR(stats->equity[a],
                        enumeratedRiverEquity(context, seat, hero, n.opponent, board),
                        kSampledEquityTolerance)
                << "equity";
        }
    }
    // The actions' EVs mixed by their deals give the node's EV (the deals of actions nobody
    // takes are too few to move it).
    if (mixedDeals > 0.0 && untakenDeals < 1e-6 * mixedDeals) {
        EXPECT_NEAR(mixed / mixedDeals, nodeValue / nodeDeals, 0.01) << "node EV";
    }
    if (index == 0) {
        ASSERT_GT(mixedDeals, 0.0);
        const double header = (seat == tarvena::kSeatOop ? snapshot.evOop : snapshot.evIp) +
                              game.config().starting_pot / 2.0;
        EXPECT_NEAR(mixed / mixedDeals, header, 0.01) << "the header's EV";
    }

    // Matrix cells: per class the reach and the reach-weighted mix.
    const auto grid = session.nodeHandStrategy(index);
    ASSERT_TRUE(grid);
    std::map<std::string, double> classWeight;
    std::map<std::string, std::vector<double>> classMix;
    for (std::size_t h = 0; h < hands; ++h) {
        const std::string label = tarvena::comboClassLabel(context.hands(seat)[h]);
        classWeight[label] += n.own[h];
        classMix[label].resize(actions);
        for (std::size_t a = 0; a < actions; ++a)
            classMix[label][a] += n.own[h] * n.strategy[a * hands + h];
    }
    for (std::size_t c = 0; c < grid->labels.size(); ++c) {
        const std::string &label = grid->labels[c];
        const double weight = classWeight.count(label) ? classWeight[label] : 0.0;
        expectClose(grid->weights[c], weight, 1e-5, "weight of " + label);
        if (weight > 1e-6) {
            for (std::size_t a = 0; a < actions; ++a)
                EXPECT_NEAR(grid->actionProbs[c * actions + a], classMix[label][a] / weight, 1e-4)
                    << label;
        }
    }

    // Buckets: each holds the reach of the combos whose categories name it.
    const auto buckets = session.nodeHandBuckets(index);
    ASSERT_TRUE(buckets);
    std::map<std::string, double> bucketCombos;
    std::map<std::string, std::vector<double>> bucketMix;
    for (std::size_t h = 0; h < hands; ++h) {
        if (!(n.own[h] > 0.0))
            continue;
        for (const std::string &name : tarvena::comboTags(board, context.hands(seat)[h])) {
            bucketCombos[name] += n.own[h];
            bucketMix[name].resize(actions);
            for (std::size_t a = 0; a < actions; ++a)
                bucketMix[name][a] += n.own[h] * n.strategy[a * hands + h];
        }
    }
    std::size_t nonEmpty = 0;
    for (const auto &[name, combos] : bucketCombos)
        nonEmpty += combos > 0.0 ? 1 : 0;
    EXPECT_EQ(buckets->size(), nonEmpty);
    for (const tarvena_app::HandBucket &bucket : *buckets) {
        expectClose(bucket.combos, bucketCombos[bucket.name], 1e-5, bucket.name);
        for (std::size_t a = 0; a < actions; ++a)
            EXPECT_NEAR(bucket.actionProbs[a], bucketMix[bucket.name][a] / bucket.combos, 1e-4)
                << bucket.name;
    }

    // Hand details: every combo of the range, at its reach.
    std::map<std::string, double> rowWeight;
    for (const tarvena_app::ComboRow &row : *rows)
        rowWeight[row.c1 + row.c2] = row.weight;
    EXPECT_EQ(rowWeight.size(), hands);
    for (std::size_t h = 0; h < hands; ++h) {
        const tarvena::HandCode hand = context.hands(seat)[h];
        const std::string cards = tarvena::card_to_string(tarvena::hand_low(hand)) +
                                  tarvena::card_to_string(tarvena::hand_high(hand));
        expectClose(rowWeight[cards], n.own[h], 1e-5, cards);
    }

    // Seat combos of both seats: the hands that reach the node, at their reach.
    for (const tarvena::Seat s : {tarvena::kSeatOop, tarvena::kSeatIp}) {
        const std::vector<double> &expected = s == seat ? n.own : n.opponent;
        const auto seatRows = session.nodeSeatHandCombos(index, s);
        ASSERT_TRUE(seatRows);
        std::map<std::string, double> weights;
        for (const tarvena_app::ComboRow &row : *seatRows)
            weights[row.c1 + row.c2] = row.weight;
        for (std::size_t h = 0; h < expected.size(); ++h) {
            const tarvena::HandCode hand = context.hands(s)[h];
            const std::string cards = tarvena::card_to_string(tarvena::hand_low(hand)) +
                                      tarvena::card_to_string(tarvena::hand_high(hand));
            const auto found = weights.find(cards);
            if (found == weights.end()) {
                EXPECT_LT(expected[h], 1e-30) << "seat " << int(s) << " " << cards;
            } else {
                expectClose(found->second, expected[h], 1e-5, cards);
            }
        }
    }
}

// The decision nodes checked: every decision before the first deal, and below each deal the
// decisions after its first two cards.
std::vector<std::uint64_t> checkedNodes(const tarvena::Game &game)
{
    const auto &nodes = game.nodes();
    std::vector<std::uint64_t> checked;
    std::vector<std::uint64_t> stack{0};
    while (!stack.empty()) {
        const std::uint64_t index = stack.back();
        stack.pop_back();
        const tarvena::GameNode &node = nodes[index];
        if (node.kind == tarvena::kNodeDecision)
            checked.push_back(index);
        const std::size_t followed = node.kind == tarvena::kNodeChance
                                         ? std::min<std::size_t>(2, node.children.size())
                                         : node.children.size();
        for (std::size_t c = 0; c < followed; ++c)
            stack.push_back(node.children[c]);
    }
    std::sort(checked.begin(), checked.end());
    return checked;
}

struct Solved {
    tarvena_app::ResultSnapshot snapshot;
    std::vector<float> tableFrequencies;
};

Solved solveAndCheck(SolveSession &session, const SolveConfig &config)
{
    tarvena_app::SolveProgress final = tarvena_app::testing_support::solveToEnd(session, config);
    if (!final.result || !final.result->ok) {
        ADD_FAILURE() << final.status;
        return {};
    }
    const auto live = session.resultHandles();
    const ReachReference reference(*live.game, *live.solver);
    for (const std::uint64_t index : checkedNodes(*live.game))
        checkNode(session, *live.game, reference, *final.result, index);
    Solved solved{std::move(*final.result), {}};
    for (std::size_t i = 0; i < solved.snapshot.nodes.size(); ++i) {
        for (const auto &action : solved.snapshot.nodes.actions(i))
            solved.tableFrequencies.push_back(action.frequency);
    }
    return solved;
}

} // namespace

TEST(ReachAggregates, TurnSpotWithLocksAgreesWithTheNaiveReference)
{
    std::vector<float> frequencies[2];
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        SolveSession session;
        frequencies[threads == 1 ? 0 : 1] =
            solveAndCheck(session, lockedTurnSpot(threads)).tableFrequencies;
    }
    // The walk that makes the node table splits at deals; the bits do not depend on it.
    EXPECT_EQ(frequencies[0], frequencies[1]);
}

TEST(ReachAggregates, RiverSpotAgreesWithTheNaiveReference)
{
    std::vector<float> frequencies[2];
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        SolveSession session;
        const Solved solved = solveAndCheck(session, riverSpot(threads));
        frequencies[threads == 1 ? 0 : 1] = solved.tableFrequencies;

        // "Check, Bet": IP's bet after OOP's check faces exactly the combos that checked.
        const auto live = session.resultHandles();
        const tarvena::GameNode &root = live.game->nodes()[0];
        ASSERT_EQ(root.actions[0].kind, tarvena::kActionCheck);
        const tarvena::GameNode &afterCheck = live.game->nodes()[root.children[0]];
        ASSERT_EQ(afterCheck.actions[1].kind, tarvena::kActionBet);
        const std::uint64_t facing = afterCheck.children[1];
        const auto atRoot = session.nodeActionStats(0);
        const auto atFacing = session.nodeActionStats(facing);
        ASSERT_TRUE(atRoot && atFacing);
        double facingCombos = 0.0;
        for (const double c : atFacing->combos)
            facingCombos += c;
        EXPECT_NEAR(facingCombos, atRoot->combos[0], 1e-4 * atRoot->combos[0]);
        double rootCombos = 0.0;
        for (const double c : atRoot->combos)
            rootCombos += c;
        EXPECT_NEAR(rootCombos, 61.0, 1e-3); // OOP's whole range, at the root only
        EXPECT_LT(facingCombos, rootCombos - 1.0);
    }
    EXPECT_EQ(frequencies[0], frequencies[1]);
}

TEST(ReachAggregates, RiverSpotWhereCardRemovalDecidesCountsDeals)
{
    SolveSession session;
    solveAndCheck(session, cardRemovalRiverSpot());

    // The spot tells deals from combos: at the root some action's EV over its combos (every hand
    // alike) stands well apart from its EV over its deals.
    const auto stats = session.nodeActionStats(0);
    const auto rows = session.nodeHandCombos(0);
    ASSERT_TRUE(stats && rows);
    double widest = 0.0;
    for (std::size_t a = 0; a < stats->ev.size(); ++a) {
        double value = 0.0;
        double combos = 0.0;
        for (const tarvena_app::ComboRow &row : *rows) {
            value += row.weight * row.actionProbs[a] * row.actionEvs[a];
            combos += row.weight * row.actionProbs[a];
        }
        if (combos >= tarvena_app::kReachedCombos)
            widest = std::max(widest, std::abs(value / combos - stats->ev[a]));
    }
    EXPECT_GT(widest, 1.0);
}
