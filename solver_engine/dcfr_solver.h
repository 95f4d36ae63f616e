// Discounted counterfactual-regret minimisation over one Game, with alternating updates, and the
// strategy and value queries answered from its node states after the run.
//
// Units and index spaces:
// - Values are chips per deal: terminal payoffs are divided by the total weight of all
//   compatible hand pairs, and a seat's expected value is the sum of its hands' values times
//   their range weights. Exploitability uses the same unit (the mean of the two seats' gains from
//   a best response), so it compares directly with a target in chips.
// - Per-hand vectors follow the seat's hand list in the game's CardContext (entry i = hand i).
// - Per-action matrices are action-major, A x H floats, entry a * H + h.
//
// Threads: solve(), the evaluation entry points and the queries run on the calling thread and
// must not overlap on one solver (they share the node states and scratch memory). The solver's
// pool of (threads - 1) workers is used only inside them, to prepare node states and to evaluate
// the children of chance nodes and of decision nodes with chance nodes below, nested splits
// included; every child writes its own rows and the parent combines them in child order, so
// results are bit-for-bit the same for every thread count.
#pragma once

#include "solver_engine/cards.h"
#include "solver_engine/solver_storage.h"
#include "solver_engine/worker_pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tarvena {

class CardContext;
class Game;
struct PlanNode;

struct SolverConfig {
    std::uint32_t iterations = 0;       // iteration limit N
    float target_exploitability = 0.0f; // chips; stop once a measurement is at or below it
    // Measure the exploitability every this many iterations; 0 = only after the last one.
    std::uint32_t check_interval = 50;
    bool verbose = false;      // write "[CFR] ..." progress lines to standard output
    bool compress = false;     // keep regrets and strategy sums int16-packed between visits
    std::uint64_t threads = 1; // total threads of the parallel loops, the caller included
    // Called on the solving thread after every iteration with (iteration, last measured
    // exploitability or 0 before the first measurement, the iteration's milliseconds).
    std::function<void(std::uint32_t, float, double)> progress;
    // Polled on the solving thread before every iteration; true stops the run.
    std::function<bool()> cancel;
    // The passes value all terminals of a river subtree in one batch of showdown walks
    // (Game::terminal_values_batch); false values them node by node. Both give the same bits:
    // the switch is there to compare the two.
    bool batch_river_terminals = true;
    // A flag the solver reads while it works: once it holds true, the state preparation, a pass
    // of solve() and the evaluations stop at their next chance node (or block of states) and
    // throw SolveCancelled. Unlike `cancel` it also ends an iteration half done; the solver's
    // states are then of no use. Null: never stopped.
    std::shared_ptr<const std::atomic<bool>> stop;
};

// Thrown when the stop flag of the solver's configuration is raised while it works.
class SolveCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "Cancelled"; }
};

// Discount factors of one iteration t (0-based), in the notation of discounted CFR (Brown and
// Sandholm, "Solving Imperfect-Information Games via Discounted Regret Minimization", 2019):
// before an iteration adds its own regrets, stored positive regrets are multiplied by
// k^alpha / (k^alpha + 1), stored negative ones by k^beta / (k^beta + 1), and the stored
// cumulative strategy by (y / (y + 1))^gamma. The values used:
// - alpha = 1.5, with k = max(t - 1, 0): the paper's recommended value. k lags the iteration by
//   one, so the positive regrets of the first iteration (t = 0, taken against uniform play) are
//   dropped at t = 1 instead of halved.
// - beta = 0: negative regrets are halved every iteration (k^0 / (k^0 + 1) = 1/2), the paper's
//   recommended value; actions that turned bad recover quickly when they become good again.
// - gamma = 3 (the paper recommends 2): later strategies weigh more in the average.
// - Averaging restart: y = t - p with p the largest power of 4 not above t, so the weight is 0
//   at t = 0, 1, 4, 16, 64, 256, ... and the average strategy starts over from that iteration's
//   strategy alone. The early iterations' strategies are far from an equilibrium; restarting at
//   growing intervals drops them while keeping ever longer stretches of recent ones.
struct DiscountFactors {
    float positive = 0.0f;        // multiplies stored regrets >= 0
    float negative = 0.5f;        // multiplies stored regrets < 0
    float strategy_weight = 0.0f; // multiplies the stored cumulative strategy
};

// positive = k^1.5 / (k^1.5 + 1) with k = max(t - 1, 0); strategy_weight = (y / (y + 1))^3 with
// y = t minus the largest power of 4 not above t (so the averaging restarts at t = 0, 1, 4, 16,
// 64, ...).
DiscountFactors discount_schedule(std::uint32_t t);

class DiscountedCfr
{
public:
    // Starts a pool of threads - 1 workers when config.threads > 1. Raises std::system_error
    // when a worker thread cannot be started.
    explicit DiscountedCfr(SolverConfig config);
    ~DiscountedCfr();

    DiscountedCfr(const DiscountedCfr &) = delete;
    DiscountedCfr &operator=(const DiscountedCfr &) = delete;

    // Bytes a solve of the game with these nodes and this card context holds in the solver, at
    // most (plus 16 bytes per node the game holds a lock for): the node states and per-node
    // tables, the block of regrets and strategy sums (floats, or 16-bit codes with
    // compression), the scratch stacks (the solving thread's, and with several threads every
    // thread's with lanes nested on it up to the cap, each at most the buffers of the tree's
    // deepest path) and the terminal sweeps' rows.
    static std::uint64_t memory_bytes(const std::vector<PlanNode> &nodes,
                                      const CardContext &context, bool compress,
                                      std::uint64_t threads);

    // Runs until the iteration limit, a measurement at or below the target, or cancel() answers
    // true (polled between iterations). Rebuilds all node states first, so a second call starts
    // over. Errors of the operations it calls (allocation failures) pass through, and
    // SolveCancelled when the stop flag is raised meanwhile.
    void solve(const Game &game);

    // Per seat (OOP, IP): the value of a best response against the other seat's average strategy
    // (hands locked in the game keep their locked strategy), summed with the seat's hand weights.
    std::array<float, 2> best_response_values(const Game &game);

    // Per seat: the expected value when both seats play their average strategies.
    std::array<float, 2> expected_values(const Game &game);

    // Average strategy of a decision node, A x H action-major; empty for an index out of range,
    // a node that is not a prepared decision node, or one without actions or hands. This and
    // action_frequencies only read the node's own state (packed sums unpack into memory of the
    // call's own), so calls may run on several threads at once, though never beside solve() or
    // the value queries.
    std::vector<float> average_strategy(std::uint64_t node);
    // The same into `strategy` (resized to A x H), with `sums` and `unpacked` as scratch memory
    // of the caller that grows once and is reused: for a walk over many nodes that allocates
    // nothing per node. False, with `strategy` left as it was, where average_strategy answers
    // empty. May run on several threads at once, each with its own three vectors.
    bool average_strategy(std::uint64_t node, std::vector<float> &strategy,
                          std::vector<float> &sums, std::vector<float> &unpacked);

    // Per action, the mean over the acting seat's hands of the average strategy (every listed
    // hand counts equally); empty in the same cases as average_strategy.
    std::vector<float> action_frequencies(std::uint64_t node);

    // One value per hand of `seat` at `node` under both average strategies, the other seat
    // arriving with its whole range (its hand weights) as reach. node must be a valid index.
    std::vector<float> node_cfvalues(const Game &game, std::uint64_t node, Seat seat);

    // The same with the other seat's reach given (one entry per hand of the other seat).
    std::vector<float> node_cfvalues_for_reach(const Game &game, std::uint64_t node, Seat seat,
                                               std::span<const float> other_reach);

    // node_cfvalues_for_reach of each node of `nodes`, bit for bit: the nodes are evaluated side
    // by side on the solver's threads (each on the scratch of the thread that runs it) and the
    // rows are returned in the order of `nodes`.
    std::vector<std::vector<float>> nodes_cfvalues_for_reach(const Game &game,
                                                             std::span<const std::uint64_t> nodes,
                                                             Seat seat,
                                                             std::span<const float> other_reach);

    // At a decision node where `seat` acts: entry 0 holds the node's values, entries 1 to A the
    // values after each action, all as node_cfvalues_for_reach gives them, bit for bit. The
    // children are evaluated once, side by side, and the node's values are made from theirs as
    // the node's own evaluation makes them. Throws std::invalid_argument for another node.
    std::vector<std::vector<float>> acting_node_cfvalues(const Game &game, std::uint64_t node,
                                                         Seat seat,
                                                         std::span<const float> other_reach);

    // The node states the run left, one per decision node with actions, in node order (read
    // access for inspection and tests).
    const std::vector<NodeState> &states() const { return states_; }
    // The state of one node, or null for a node without one (chance, terminal, out of range).
    const NodeState *state(std::uint64_t node) const
    {
        const std::uint64_t i = state_slot(node);
        return i == kNoState ? nullptr : &states_[i];
    }

    // Per seat, the root values of the latest regret-update pass.
    const std::array<std::vector<float>, 2> &iteration_values() const { return iteration_values_; }

    const SolverConfig &config() const { return config_; }

    // Read by the caller after solve(): the number of the last iteration started (so the
    // iterations performed) and the last measured exploitability in chips (0 without any).
    std::uint32_t iterations_done = 0;
    float exploitability = 0.0f;

private:
    using Span = std::span<float>;
    using ConstSpan = std::span<const float>;

    void run_iteration(const Game &game, std::uint32_t t);
    // Makes every node state of the game anew (all zero); on an error the solver holds none.
    void prepare_states(const Game &game);
    void build_states(const Game &game);

    // Regret-update pass for `seat` below `node`: opp is the other seat's reach, out receives the
    // seat's counterfactual values.
    void solve_recursive(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp, Span out,
                         std::uint64_t depth, ScratchStack &stack);
    // A pass below a node whose subtree holds no chance node, in three sweeps: the other seat's
    // reach at every node from the top down, the values of every terminal in one batch
    // (Game::terminal_values_batch), and the nodes' updates (regrets) or values (evaluations)
    // from the bottom up. Bit for bit what solve_recursive or evaluate_recursive gives.
    enum class RiverPass { regrets, expected, best_response };
    template <RiverPass kPass>
    void river_subtree(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp, Span out,
                       ScratchStack &stack);

    // Evaluation passes: both seats on their average strategies, or `seat` best-responding.
    template <bool kBestResponse>
    void evaluate_recursive(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp,
                            Span out, std::uint64_t depth, ScratchStack &stack);
    void compute_cfvalue_recursive(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp,
                                   Span out, std::uint64_t depth, ScratchStack &stack);
    void compute_best_cfvalue_recursive(const Game &game, std::uint64_t node, Seat seat,
                                        ConstSpan opp, Span out, std::uint64_t depth,
                                        ScratchStack &stack);

    // The values at a node where `seat` acts from its children's (A x hands): the best of them
    // per hand (locked hands: their locked mix), or their mix by the average strategy.
    template <bool kBestResponse>
    void evaluated_node_values(NodeState &state, const std::vector<float> *lock, float *out,
                               const float *child_values, std::size_t num_actions,
                               std::size_t hands, ScratchStack &stack);

    // A node's average strategy (A x H) into strategy, its temporaries taken from stack.
    void average_strategy_of(NodeState &state, float *strategy, std::size_t num_actions,
                             std::size_t hands, ScratchStack &stack);

    // Asks the processor for the array a visit of `node` in a pass for `seat` reads first, so
    // that it arrives while the work before that visit runs: at a node where the other seat
    // acts, its regrets (`strategy_sums`: its strategy sums, what evaluations read).
    void prefetch_entry(std::uint64_t node, Seat seat, bool strategy_sums) const;
    // Asks for the arrays the update of a node where `seat` acts (`hands` hands) writes first
    // and, through prefetch_entry, for what its children read first.
    void prefetch_acting_node(const PlanNode &node, const NodeState &state, Seat seat,
                              std::size_t hands) const;

    // The reach rows at a node where the other seat acts (`hands` of its hands): its reach
    // `opp` split by the strategy of regret matching of its regrets, locks applied, into
    // `reach` (A x hands); the temporaries come from `stack` and go back to it.
    void current_reach_rows(NodeState &state, const std::vector<float> *lock, const float *opp,
                            float *reach, std::size_t num_actions, std::size_t hands,
                            ScratchStack &stack);
    // The same with the average strategy (what the evaluation passes split reach by).
    void average_reach_rows(NodeState &state, const float *opp, float *reach,
                            std::size_t num_actions, std::size_t hands, ScratchStack &stack);

    // The regret pass's update at a node where the seat being solved acts, once its children's
    // values (A x hands) are in: node values into out, the strategy sum and the regrets
    // advanced (packed values unpacked into scratch from `stack` and packed again).
    void update_acting_state(NodeState &state, const std::vector<float> *lock, float *out,
                             const float *action_values, std::size_t num_actions,
                             std::size_t hands, ScratchStack &stack);

    // A terminal node's values (see Game::terminal_values).
    void terminal_step(const Game &game, const PlanNode &node, Seat seat, ConstSpan opp, Span out);

    // The chance step shared by all passes. `pass` evaluates one child:
    // pass(child node, reach, output, depth, stack).
    template <typename Pass>
    void chance_step(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp, Span out,
                     std::uint64_t depth, ScratchStack &stack, bool split, bool strategy_sums,
                     Pass &&pass);

    // Calls body(i, stack) for every i in [0, count): in lanes on the pool (run_lanes) when
    // `split` and lanes are available, each call with the scratch stack of the thread running
    // it; else in order with `stack`. body must only write data of its own index; the caller
    // combines the results in index order afterwards.
    template <typename Body>
    void for_each_child(std::uint64_t count, bool split, ScratchStack &stack, Body &&body);

    // Runs both seats' evaluation from the root and returns each seat's weighted sum.
    template <bool kBestResponse> std::array<float, 2> root_evaluation(const Game &game);

    template <typename F> void parallel_for(std::uint64_t n, F &&body)
    {
        tarvena::parallel_for(pool_.get(), threads_, n, body);
    }

    // Throws SolveCancelled when the configuration's stop flag is raised.
    void check_stop() const
    {
        if (stop_ && stop_->load(std::memory_order_relaxed))
            throw SolveCancelled();
    }

    SolverConfig config_;
    std::shared_ptr<const std::atomic<bool>> stop_;
    std::array<std::vector<float>, 2> iteration_values_;
    std::array<std::vector<float>, 2> evaluation_values_;
    // Only decision nodes hold a state (about a third of a tree's nodes; most are terminals),
    // so the states and the tables that only decision nodes need are kept per state, and an
    // index of two bits per node tells where a node's state is: per 64 nodes, a bit per node
    // that holds a state and the number of states before them.
    static constexpr std::uint64_t kNoState = ~std::uint64_t{0};
    struct StateIndexWord {
        std::uint64_t holds = 0;
        std::uint64_t before = 0;
    };
    StateBlock state_block_; // before states_: their vectors may live in it
    std::vector<NodeState> states_;
    std::vector<StateIndexWord> state_index_;
    std::uint64_t state_nodes_ = 0; // the node count of the game the states were made for
    // The index in states_ of the node's state, or kNoState.
    std::uint64_t state_slot(std::uint64_t node) const
    {
        if ((node >> 6) >= state_index_.size())
            return kNoState;
        const StateIndexWord &word = state_index_[node >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (node & 63);
        if ((word.holds & bit) == 0)
            return kNoState;
        return word.before + static_cast<std::uint64_t>(std::popcount(word.holds & (bit - 1)));
    }
    // What a node without a state reads: no actions, no hands, never written.
    NodeState no_state_;
    bool compress_ = false;
    // Per node, true unless a chance node lists one child more than once.
    std::vector<bool> chance_children_distinct_;
    // Per state: kSplit for a decision node with two or more actions whose subtree holds a
    // chance node (its children are worth evaluating on several threads); kLocked for one the
    // game holds a lock for; kRiverSubtree for one on a full board whose subtree holds no chance
    // node.
    static constexpr std::uint8_t kSplit = 1;
    static constexpr std::uint8_t kLocked = 2;
    static constexpr std::uint8_t kRiverSubtree = 4;
    std::vector<std::uint8_t> state_flags_;
    // Per state: the fold and showdown children whose values one sweep can give
    // (fold index << 8 | showdown index), or kNoTerminalPair.
    static constexpr std::uint16_t kNoTerminalPair = 0xFFFF;
    std::vector<std::uint16_t> terminal_pair_;
    // The fold and showdown children a terminal_pair_step has filled, if any.
    struct TerminalPairDone {
        bool done = false;
        std::size_t fold = 0;
        std::size_t showdown = 0;
        bool covers(std::uint64_t child) const
        {
            return done && (child == fold || child == showdown);
        }
    };
    // Fills the evaluated seat's rows of a fold and a showdown child at once when the node has
    // such a pair (terminal_pair, its entry of terminal_pair_) and the game can; those two
    // children are then done. The reach of child a is
    // reach_size floats at reach + a * reach_stride (stride 0: one reach for all children).
    TerminalPairDone terminal_pair_step(const Game &game, std::uint64_t node,
                                        std::uint16_t terminal_pair, Seat seat,
                                        const float *reach, std::size_t reach_stride,
                                        std::size_t reach_size, float *rows,
                                        std::size_t hands) const;
    // The game's non-empty locks (taken from the game by prepare_states) by state index, in
    // ascending order: locks are few, so a list of them rather than a pointer per state.
    std::vector<std::pair<std::uint64_t, const std::vector<float> *>> locks_;

    // A decision node's entries of the tables above; the defaults for a node without a state.
    struct Decision {
        NodeState &state;
        const std::vector<float> *lock = nullptr;
        bool split = false;
        std::uint16_t terminal_pair = kNoTerminalPair;
        bool river_subtree = false;
    };
    Decision decision(std::uint64_t node)
    {
        const std::uint64_t i = state_slot(node);
        if (i == kNoState)
            return {no_state_};
        const std::vector<float> *lock = nullptr;
        if ((state_flags_[i] & kLocked) != 0)
            lock = std::lower_bound(locks_.begin(), locks_.end(), i,
                                    [](const auto &entry, std::uint64_t key) {
                                        return entry.first < key;
                                    })
                       ->second;
        return {states_[i], lock, (state_flags_[i] & kSplit) != 0, terminal_pair_[i],
                (state_flags_[i] & kRiverSubtree) != 0};
    }
    float positive_discount_ = 0.0f;
    float negative_discount_ = 0.5f;
    float strategy_weight_ = 0.0f;
    std::function<void(std::uint32_t, float, double)> progress_;
    std::uint64_t threads_ = 1;
    std::unique_ptr<ThreadPool> pool_;
    ScratchStack scratch_; // of the passes on the solving thread
};

} // namespace tarvena
