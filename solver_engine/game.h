// The object a solve runs on: the spot's tree configuration, its card context, the betting tree
// built from them (whose node list the solver walks) and the node locks.
//
// Index spaces: node indices as in action_plan.h; per-hand vectors follow the seat's hand list in
// `context()`; a node lock is A x H floats, entry a * H + h for action a (the node's action order)
// and hand h of the acting seat, an entry with its sign bit clear being the locked probability and
// one with its sign bit set (-1, also -0) meaning "not locked".
//
// Threads: written only by the constructor and set_locked_strategy, on one thread, before the
// solve starts; afterwards any number of threads may read it without locks.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "solver_engine/action_plan.h"
#include "solver_engine/card_context.h"
#include "solver_engine/cards.h"
#include "solver_engine/suit_isomorphism.h"
#include "solver_engine/tree_config.h"

namespace tarvena {

class ThreadPool;

// The game's nodes carry exactly the fields of the plan's nodes.
using GameNode = PlanNode;

class Game
{
public:
    // Builds the tree from a copy of `config` and the moved-in context; errors of the tree build
    // (see ActionPlan) leave the constructor.
    Game(TreeConfig config, CardContext context);

    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    const TreeConfig &config() const { return config_; }
    const CardContext &context() const { return context_; }
    const ActionPlan &plan() const { return plan_; }
    // The plan's node list: the tree is held once.
    const std::vector<GameNode> &nodes() const { return plan_.nodes(); }

    // Stores `strategy` as the node's lock (A x H, see above), replacing an earlier one.
    void set_locked_strategy(std::uint64_t node, std::vector<float> strategy);
    // The node's lock, or null. An empty list counts as no lock for the solver.
    const std::vector<float> *find_locked_strategy(std::uint64_t node) const;

    // Outcomes a chance node averages over: 45 while the turn is undealt, 44 while only the river
    // is, 0 when both are dealt.
    float chance_outcome_count(const GameNode &node) const;

    // For a chance node dealing the turn (street 1): per non-representative turn card (in the
    // order of the isomorphism's list), the index among the node's children of its
    // representative's child; for one dealing the river (street 2, turn dealt): the same for that
    // turn card; otherwise an empty list.
    const std::vector<std::uint8_t> &representative_children(const GameNode &node) const;

    // Per seat, the hand-index swap pairs that turn the representative's values into those of the
    // j-th non-representative card of the node's deal; two empty lists when j is beyond the list
    // or the node deals nothing.
    const SeatSwapPairs &deal_swap_pairs(const GameNode &node, std::uint64_t j) const;

    // Counterfactual value of every hand of `seat` at a terminal node against the other seat's
    // reach (one float per opponent hand), in chips per deal relative to an even split of the
    // pot. Output: one float per own hand; all zero when either length is wrong. Thread-safe.
    void terminal_values(const GameNode &node, Seat seat, std::span<const float> opponent_reach,
                         std::span<float> output) const;

    // The same values, bit for bit; an all-in before the river walks its run-outs on up to
    // `threads` threads of `pool` (each run-out into its own row, the rows then added in run-out
    // order). Must not be called from a pool worker's task while that pool's other workers wait
    // on the caller (parallel_for runs inline there anyway).
    void terminal_values(const GameNode &node, Seat seat, std::span<const float> opponent_reach,
                         std::span<float> output, ThreadPool *pool, std::uint64_t threads) const;

    // The values of `seat` at a fold and at a showdown on the same river, against reach vectors
    // of the other seat: the fold and call children of a decision node facing a bet on the river
    // (the same vector when `seat` acts there, the acting seat's reach for each action when the
    // other seat does). One sweep gives both when the reach sums are exact; the bits are those of
    // two terminal_values calls. False, with both outputs untouched, when that does not apply:
    // the caller then asks terminal_values for each.
    bool fold_and_showdown_values(const GameNode &fold, const GameNode &showdown, Seat seat,
                                  std::span<const float> fold_reach,
                                  std::span<const float> showdown_reach,
                                  std::span<float> fold_output,
                                  std::span<float> showdown_output) const;

    // One terminal of a batch: the node, the other seat's reach (one float per hand of that
    // seat) and the output row (one float per hand of `seat`).
    struct TerminalJob {
        const GameNode *node = nullptr;
        const float *reach = nullptr;
        float *output = nullptr;
    };
    // terminal_values(*job.node, seat, reach, output) for every job, bit for bit, on the calling
    // thread. Unraked showdowns and folds on the same river whose reach sums are exact share
    // walks of the showdown orders, several reach vectors per walk; the others are valued one by
    // one. Thread-safe.
    void terminal_values_batch(Seat seat, std::span<const TerminalJob> jobs) const;

private:
    // What `seat` gets at a fold node per unit of compatible opponent reach, in chips (before
    // the division by the total pair weight).
    double fold_chips(const GameNode &node, Seat seat) const;
    // Hands of `seat` clear of the node's dealt turn and river.
    std::span<const std::uint16_t> board_hand_list(const GameNode &node, Seat seat) const;
    // A fold: every own hand gets chips times the compatible opponent reach, divided by the
    // total pair weight.
    void fold_values(const GameNode &node, Seat seat, double chips, std::span<const float> reach,
                     std::span<float> output) const;
    // A showdown on a full board, without and with rake; false when the orders are missing.
    bool showdown_values_plain(const GameNode &node, Seat seat, std::span<const float> reach,
                               std::span<float> output) const;
    bool showdown_values_raked(const GameNode &node, Seat seat, std::span<const float> reach,
                               std::span<float> output) const;
    // An all-in before the river: the mean over every completion of the board.
    void allin_runout_values(const GameNode &node, Seat seat, std::span<const float> reach,
                             std::span<float> output, ThreadPool *pool,
                             std::uint64_t threads) const;

    TreeConfig config_;
    CardContext context_;
    ActionPlan plan_;
    std::unordered_map<std::uint64_t, std::vector<float>> locked_strategies_;
    const std::vector<std::uint8_t> empty_child_map_{};
    const SeatSwapPairs empty_swap_pairs_{};
};

} // namespace tarvena
