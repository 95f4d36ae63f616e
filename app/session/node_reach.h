// The reach of each seat at the nodes of a solved game, and the one weight that every aggregate
// of a node is taken with.
//
// A hand's reach at a node is its range weight times its own average strategy at each of its
// decisions on the path from the root, and 0 when it holds a card dealt on the way (a turn or a
// river of the path). At a node, every aggregate of the acting seat (the action frequencies,
// the combos per action, the hand-class cells, the buckets, the hand-details weights) weighs a
// hand by its reach there; values and equity are taken against the opponent's reach there (its
// weights thinned the same way). An action's frequency is its share of the combos: the sum over
// hands of reach x p(action | hand), divided by the sum over all actions. An action's EV and
// equity count deals, as the players' EVs do: each hand weighs reach x p(action | hand) x the
// opponent's reach that shares no card with it.
//
// Not reached: a node where either seat arrives with less than kReachedCombos combos (the sum of
// its reach over its hands). Discounted CFR's average strategy keeps tiny positive probabilities
// for actions that only the first iterations of an averaging window played, so a line the
// solution never takes is seldom reached by exactly 0. Measured on a narrow turn spot of 5400
// decision nodes solved for 300, 600 and 1000 iterations: 644, 513 and 481 nodes had a seat
// with no reach at all, and some 1200 to 1400 more a seat with a cluster of such residues whose
// top edge falls from about 3e-4 combos (300 iterations) to 6e-5 (1000 iterations), with the
// fewest nodes just above it; the threshold, a thousandth of one combination (which one decimal
// shows as 0.0), lies above that cluster. Such a node has every action frequency 0 (in the tree
// lists and in the action statistics), which the interface reads as "not reached"; its other
// answers are made as at any node. Everything below a node that is not reached is not reached
// either, as reach only shrinks down the tree.
//
// Threads: the functions are pure; fillReachFrequencies runs on the caller and the pool it is
// given (see there).
#pragma once

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tarvena {
class Game;
class DiscountedCfr;
class ThreadPool;
} // namespace tarvena

namespace tarvena_app {

class NodeParents;

// Whether a weight, a reach or a probability counts: positive and finite (anything else counts
// as 0).
inline bool positiveFinite(double value)
{
    return value > 0.0 && std::isfinite(value);
}

// A seat's reach after it takes action `action` at one of its decisions: each hand's `reach`
// times its probability of the action in `strategy` (A x H, action-major), a probability that
// does not count taken as 0. `out` has one entry per hand and may be `reach` itself.
void reachAfterAction(std::span<const float> reach, std::span<const float> strategy,
                      std::size_t action, std::span<float> out);

// Combos (sum of reach) a seat needs at a node for the node to count as reached.
inline constexpr double kReachedCombos = 1e-3;

// Whether a node where the seats arrive with these combos is reached (both at least
// kReachedCombos).
bool nodeReached(double actingCombos, double opponentCombos);

// The combos of a reach list: the sum of its positive finite entries, in double, in list order.
double reachCombos(std::span<const float> reach);

// Per action, the combos of `reach` (H entries) that take it: the sum over hands of reach[h] x
// p(a, h) from `strategy` (A x H, action-major), in double, in hand order. Entries of either
// factor that are not positive and finite count as 0.
void actionCombos(std::span<const float> reach, std::span<const float> strategy,
                  std::size_t actions, std::vector<double> &combos);

// Each action's share of the combos, as float; all 0 when the node is not `reached` or no combo
// takes any action.
std::vector<float> actionShares(std::span<const double> combos, bool reached);

// Called with a decision node and its actions' frequencies (each action's share of the combos
// of the acting seat's reach there), once per reached decision node, on any thread of the pass.
using FrequencySink = std::function<void(std::uint64_t node, std::span<const float> frequencies)>;

// One walk from the root that carries both seats' reach down the tree and hands `sink` the
// frequencies of every reached decision node; nodes that are not reached (and their subtrees)
// are left out, their frequencies being 0. A node listed by several parents is walked from the
// first (`parents`). The children of a chance node are walked side by side on `pool` (`threads`
// in all, the caller included); each node's frequencies depend on its own reach only, so they
// are the same bits whatever the thread count. Returns early, leaving nodes out, once `stop` is
// raised. Allocation failures pass through to the caller.
void fillReachFrequencies(const tarvena::Game &game, tarvena::DiscountedCfr &solver,
                          const NodeParents &parents, tarvena::ThreadPool *pool,
                          std::uint64_t threads, const std::atomic<bool> &stop,
                          const FrequencySink &sink);

} // namespace tarvena_app
