// Terminal payoffs of the game: folds, showdowns on a full board, and all-ins before the river
// averaged over every completion of the board.
//
// Every evaluation is a sweep over one seat's hand list with per-card sums: the opponent reach
// compatible with hand (c1, c2) is total - sum[c1] - sum[c2] (+ the reach of the hand holding
// both cards, which both card sums removed). Showdowns walk the card context's showdown orders,
// sorted by strength, so the reach below (or above) each hand's strength is a running sum. Values
// are chips relative to an even split of the pot, divided by the total pair weight N.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <vector>

#include "solver_engine/game.h"

namespace tarvena {

namespace {

// A rake at or below this counts as none.
constexpr double kRakeEpsilon = 1e-9;

using CardSums = std::array<double, kCardCount>;

// rake(P) = min(cap, P x fraction); a cap of 0 means no rake at all.
double rake_of(const TreeConfig &config, double pot)
{
    return std::min(config.rake_cap, pot * config.rake_fraction);
}

// The inputs of one showdown sweep for seat s against seat o on one run-out.
struct Sweep {
    const std::vector<ShowdownEntry> &own; // with both sentinels
    const std::vector<ShowdownEntry> &opp; // with both sentinels
    std::span<const HandCode> own_hands;
    std::span<const HandCode> opp_hands;
    std::span<const std::uint16_t> own_cross; // own hand -> same cards in o's list
    const float *reach;                       // per opponent hand
};

inline void add_reach(const Sweep &sweep, const ShowdownEntry &entry, double &total, CardSums &sums)
{
    const float r = sweep.reach[entry.hand];
    if (r == 0.0f)
        return;
    const HandCode hand = sweep.opp_hands[entry.hand];
    total += r;
    sums[hand_low(hand)] += r;
    sums[hand_high(hand)] += r;
}

inline double compatible(double total, const CardSums &sums, HandCode hand)
{
    return total - sums[hand_low(hand)] - sums[hand_high(hand)];
}

// Adds to out[i], for every own hand i of the order, the compatible opponent reach that it beats
// times win_factor, then the reach that beats it times lose_factor (two separate additions, so a
// float output receives the two rounded terms one after the other). The sentinels bound both
// walks: the low one has key 0 and the high one 0xFFFFFFFF, and every real key lies between.
// The opponent's hand with the same two cards has the same strength and never enters a sum.
template <typename T>
void sweep_plain(const Sweep &sweep, T *out, double win_factor, double lose_factor)
{
    const std::size_t own_last = sweep.own.size() - 2; // last real entry
    CardSums sums{};
    double total = 0.0;
    std::size_t j = 1;
    for (std::size_t k = 1; k <= own_last; ++k) {
        const ShowdownEntry &entry = sweep.own[k];
        while (sweep.opp[j].key < entry.key)
            add_reach(sweep, sweep.opp[j++], total, sums);
        out[entry.hand] +=
            static_cast<T>(compatible(total, sums, sweep.own_hands[entry.hand]) * win_factor);
    }

    sums.fill(0.0);
    total = 0.0;
    j = sweep.opp.size() - 2;
    for (std::size_t k = own_last; k >= 1; --k) {
        const ShowdownEntry &entry = sweep.own[k];
        while (sweep.opp[j].key > entry.key)
            add_reach(sweep, sweep.opp[j--], total, sums);
        out[entry.hand] +=
            static_cast<T>(compatible(total, sums, sweep.own_hands[entry.hand]) * lose_factor);
    }
}

// Showdown with rake: the winner receives P/2 - R, the loser gives up P/2, and at a tie each
// pays R/2. Factors are already divided by N. Adds each own hand's value to out.
template <typename T>
void sweep_raked(const Sweep &sweep, T *out, double win_factor, double tie_factor,
                 double lose_factor)
{
    CardSums all_sums{};
    double all_total = 0.0;
    const std::size_t opp_last = sweep.opp.size() - 2;
    for (std::size_t j = 1; j <= opp_last; ++j)
        add_reach(sweep, sweep.opp[j], all_total, all_sums);
    if (all_total == 0.0)
        return;

    // Opponent entries strictly below the current own strength, and those at or below it; both
    // sets grow in ascending order as the own strength rises.
    CardSums lower_sums{};
    CardSums le_sums{};
    double lower_total = 0.0;
    double le_total = 0.0;
    std::size_t lower_next = 1;
    std::size_t le_next = 1;
    const std::size_t own_last = sweep.own.size() - 2;
    for (std::size_t k = 1; k <= own_last; ++k) {
        const ShowdownEntry &entry = sweep.own[k];
        while (sweep.opp[lower_next].key < entry.key)
            add_reach(sweep, sweep.opp[lower_next++], lower_total, lower_sums);
        while (sweep.opp[le_next].key <= entry.key)
            add_reach(sweep, sweep.opp[le_next++], le_total, le_sums);

        const HandCode hand = sweep.own_hands[entry.hand];
        const std::uint16_t twin = sweep.own_cross[entry.hand];
        // Both card sums removed the opponent's hand with the same cards from the at-or-below
        // set, where it sits (same strength); add it back once so that the tie mass is right.
        const double same = twin == kNoHand ? 0.0 : sweep.reach[twin];
        const double all = compatible(all_total, all_sums, hand);
        const double win = compatible(lower_total, lower_sums, hand);
        const double le = compatible(le_total, le_sums, hand);
        const double tie = le - win + same;
        const double lose = all - le;
        out[entry.hand] += static_cast<T>(win * win_factor + tie * tie_factor + lose * lose_factor);
    }
}

// Factors of a showdown for pot P and rake R, divided by N (all 0 when N <= 0).
struct ShowdownFactors {
    bool raked = false;
    double win = 0.0;
    double tie = 0.0;
    double lose = 0.0;
};

ShowdownFactors showdown_factors(const TreeConfig &config, double pot, double pair_weight)
{
    ShowdownFactors f;
    const double rake = rake_of(config, pot);
    f.raked = rake > kRakeEpsilon;
    if (!(pair_weight > 0.0))
        return f;
    const double half = pot / 2.0;
    if (f.raked) {
        f.win = (half - rake) / pair_weight;
        f.tie = (-rake / 2.0) / pair_weight;
    } else {
        f.win = half / pair_weight;
    }
    f.lose = -half / pair_weight;
    return f;
}

// True when both orders can be swept (each holds at least one hand besides the sentinels).
bool orders_usable(const ShowdownOrder &order, Seat seat)
{
    return order[seat].size() >= 3 && order[1 - seat].size() >= 3;
}

// Per-thread accumulator of the all-in run-outs; grows to the largest hand list once.
thread_local std::vector<double> t_runout_sum;

} // namespace

void Game::terminal_values(const GameNode &node, Seat seat, std::span<const float> opponent_reach,
                           std::span<float> output) const
{
    std::fill(output.begin(), output.end(), 0.0f);
    const Seat opp = 1 - seat;
    if (opponent_reach.size() != context_.hands(opp).size() ||
        output.size() != context_.hands(seat).size())
        return;

    if (node.last_betting_action == kActionFold) {
        // The pot without the unmatched part of the last bet.
        const double pot = static_cast<double>(config_.starting_pot) + 2.0 * node.matched;
        const double rake = rake_of(config_, pot);
        const double pair_weight = context_.total_pair_weight();
        double win = 0.0;
        double lose = 0.0;
        if (pair_weight > 0.0) {
            win = (pot / 2.0 - (rake > kRakeEpsilon ? rake : 0.0)) / pair_weight;
            lose = -(pot / 2.0) / pair_weight;
        }
        const float payoff = static_cast<float>(seat == node.last_actor ? lose : win);
        fold_values(node, seat, payoff, opponent_reach, output);
        return;
    }

    if (node.turn != kNoCard && node.river != kNoCard) {
        if (rake_of(config_, node.pot) > kRakeEpsilon)
            showdown_values_raked(node, seat, opponent_reach, output);
        else
            showdown_values_plain(node, seat, opponent_reach, output);
        return;
    }

    allin_runout_values(node, seat, opponent_reach, output);
}

std::span<const std::uint16_t> Game::board_hand_list(const GameNode &node, Seat seat) const
{
    if (node.turn == kNoCard)
        return context_.all_hand_indices(seat);
    // A pair that is a run-out of this board has a showdown order (at least the two sentinels);
    // its hand list is then authoritative even when empty (every hand blocked).
    if (node.river != kNoCard && context_.showdown_order(node.turn, node.river)[seat].size() >= 2)
        return context_.runout_hand_indices(node.turn, node.river, seat);
    const CardCode board_turn = context_.board()[3];
    const bool possible_turn =
        node.turn < kCardCount &&
        (board_turn == kNoCard ? (context_.dead_mask() & card_bit(node.turn)) == 0
                               : board_turn == node.turn);
    if (possible_turn)
        return context_.turn_hand_indices(node.turn, seat);
    return context_.all_hand_indices(seat);
}

void Game::fold_values(const GameNode &node, Seat seat, float payoff, std::span<const float> reach,
                       std::span<float> output) const
{
    const Seat opp = 1 - seat;
    const std::span<const HandCode> opp_hands = context_.hands(opp);
    CardSums sums{};
    double total = 0.0;
    for (const std::uint16_t j : board_hand_list(node, opp)) {
        if (j >= reach.size())
            continue;
        const float r = reach[j];
        if (r == 0.0f)
            continue;
        total += r;
        sums[hand_low(opp_hands[j])] += r;
        sums[hand_high(opp_hands[j])] += r;
    }
    if (total == 0.0)
        return;

    const std::span<const HandCode> own_hands = context_.hands(seat);
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    for (const std::uint16_t i : board_hand_list(node, seat)) {
        if (i >= output.size())
            continue;
        const std::uint16_t twin = i < cross.size() ? cross[i] : kNoHand;
        const double same = twin < reach.size() ? reach[twin] : 0.0;
        output[i] = static_cast<float>(
            (total + same - sums[hand_low(own_hands[i])] - sums[hand_high(own_hands[i])]) * payoff);
    }
}

bool Game::showdown_values_plain(const GameNode &node, Seat seat, std::span<const float> reach,
                                 std::span<float> output) const
{
    const ShowdownOrder &order = context_.showdown_order(node.turn, node.river);
    if (!orders_usable(order, seat))
        return false;
    const ShowdownFactors f = showdown_factors(config_, node.pot, context_.total_pair_weight());
    const Sweep sweep{order[seat],
                      order[1 - seat],
                      context_.hands(seat),
                      context_.hands(1 - seat),
                      context_.cross_index(seat),
                      reach.data()};
    sweep_plain(sweep, output.data(), f.win, f.lose);
    return true;
}

bool Game::showdown_values_raked(const GameNode &node, Seat seat, std::span<const float> reach,
                                 std::span<float> output) const
{
    const ShowdownOrder &order = context_.showdown_order(node.turn, node.river);
    if (!orders_usable(order, seat) || context_.cross_index(seat).size() != output.size())
        return false;
    const ShowdownFactors f = showdown_factors(config_, node.pot, context_.total_pair_weight());
    const Sweep sweep{order[seat],
                      order[1 - seat],
                      context_.hands(seat),
                      context_.hands(1 - seat),
                      context_.cross_index(seat),
                      reach.data()};
    sweep_raked(sweep, output.data(), f.win, f.tie, f.lose);
    return true;
}

void Game::allin_runout_values(const GameNode &node, Seat seat, std::span<const float> reach,
                               std::span<float> output) const
{
    // 1. Live cards: everything but the starting board and the node's dealt cards.
    const CardMask dead = context_.dead_mask() | card_bit(node.turn) | card_bit(node.river);
    const int live = static_cast<int>(kCardCount) - std::popcount(dead);

    // 2. Every pair of compatible hands (four more cards gone) sees the same number of
    //    completions: C(live - 4, 2) when turn and river are to come (990 after a flop), live - 4
    //    when only the river is (44 after a turn). Completions that hit a hole card give that
    //    pair nothing and are not part of its average.
    const bool deal_turn = node.turn == kNoCard;
    const int unblocked = live - 4;
    const double per_pair = deal_turn ? unblocked * (unblocked - 1) / 2.0 : unblocked;
    if (!(per_pair > 0.0))
        return;

    const ShowdownFactors f = showdown_factors(config_, node.pot, context_.total_pair_weight());
    std::vector<double> &sum = t_runout_sum;
    if (sum.size() < output.size())
        sum.resize(output.size());
    std::fill(sum.begin(), sum.begin() + static_cast<std::ptrdiff_t>(output.size()), 0.0);

    const Seat opp = 1 - seat;
    const std::span<const HandCode> own_hands = context_.hands(seat);
    const std::span<const HandCode> opp_hands = context_.hands(opp);
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    if (f.raked && cross.size() != output.size())
        return;
    std::uint64_t evaluated = 0;
    auto run_out = [&](CardCode turn, CardCode river) {
        const ShowdownOrder &order = context_.showdown_order(turn, river);
        if (!orders_usable(order, seat))
            return;
        const Sweep sweep{order[seat], order[opp], own_hands, opp_hands, cross, reach.data()};
        if (f.raked)
            sweep_raked(sweep, sum.data(), f.win, f.tie, f.lose);
        else
            sweep_plain(sweep, sum.data(), f.win, f.lose);
        ++evaluated;
    };

    // 3. Completions: (turn, river) pairs t < r ascending, or every river with the node's turn.
    for (CardCode a = 0; a < kCardCount; ++a) {
        if ((dead & card_bit(a)) != 0)
            continue;
        if (!deal_turn) {
            run_out(node.turn, a);
            continue;
        }
        for (CardCode b = a + 1; b < kCardCount; ++b) {
            if ((dead & card_bit(b)) == 0)
                run_out(a, b);
        }
    }
    if (evaluated == 0)
        return;

    // 4. The mean over the completions each pair of hands can see.
    for (std::size_t i = 0; i < output.size(); ++i)
        output[i] = static_cast<float>(sum[i] / per_pair);
}

} // namespace tarvena
