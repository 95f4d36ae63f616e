#include "solver_engine/dcfr_solver.h"

#include "solver_engine/card_context.h"
#include "solver_engine/game.h"
#include "solver_engine/kernels.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <exception>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tarvena {

namespace {

// The scratch stack of the pass this thread runs: the solver's own on the solving thread, for
// the length of a pass, and a stack of the thread's own on a pool worker. Lanes a thread runs
// take their buffers from it, on top of the buffers of the step that waits for them.
thread_local ScratchStack *t_stack = nullptr;

// What the lists of a river subtree's nodes and terminals (solve_river_subtree) and the lane
// of each terminal (Game::terminal_values_batch) take at most per node of the subtree.
constexpr std::uint64_t kRiverListBytesPerNode = 72;

ScratchStack &thread_stack()
{
    if (t_stack == nullptr) {
        thread_local ScratchStack own;
        t_stack = &own;
    }
    return *t_stack;
}

// Makes `stack` this thread's stack for the length of a pass.
class PassStack
{
public:
    explicit PassStack(ScratchStack &stack) : saved_(t_stack) { t_stack = &stack; }
    ~PassStack() { t_stack = saved_; }
    PassStack(const PassStack &) = delete;
    PassStack &operator=(const PassStack &) = delete;

private:
    ScratchStack *saved_;
};

// A lock entry applies when its sign bit is clear (+0 and above); -1 and -0 mean "not locked".
inline bool locked(float entry)
{
    return !std::signbit(entry);
}

// Locked hands play their locked probabilities: every locked entry of the node's lock vector
// replaces the regret-matched one (the first `size` entries at most), as the node kernels take
// it.
inline const float *lock_data(const std::vector<float> *lock)
{
    return lock != nullptr ? lock->data() : nullptr;
}
inline std::size_t lock_size(const std::vector<float> *lock, std::size_t size)
{
    return lock != nullptr ? std::min(size, lock->size()) : 0;
}

// Average strategy of one node for `hands` hands: p(a | h) = max(S[a][h], 0) / sum[h] with the
// per-hand sums in `sums`, or 1/A where the sum is not positive or S is empty (a hand that never
// accumulated strategy plays uniformly). That is regret matching applied to S.
void average_strategy_into(float *strategy, float *sums, std::span<const float> cumulative,
                           std::size_t num_actions, std::size_t hands)
{
    if (cumulative.size() < num_actions * hands) {
        std::fill(strategy, strategy + num_actions * hands, 1.0f / static_cast<float>(num_actions));
        std::fill(sums, sums + hands, 0.0f);
        return;
    }
    regret_matching(strategy, sums, cumulative.data(), num_actions, hands);
}

// Asks the processor to fetch the n entries at p into its caches ahead of their use.
template <typename T> void prefetch_for_update(const T *p, std::size_t n)
{
    constexpr std::size_t kPerLine = 64 / sizeof(T);
    for (std::size_t i = 0; i < n; i += kPerLine)
        __builtin_prefetch(p + i, 1, 3);
}

// Sum over i of weights[i] * values[i] in double, index order, over the common length.
float weighted_sum(std::span<const float> weights, const std::vector<float> &values)
{
    const std::size_t n = std::min(weights.size(), values.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += static_cast<double>(weights[i]) * static_cast<double>(values[i]);
    return static_cast<float>(sum);
}

// The evaluation entry points walk node states that only solve() creates.
void require_states(std::uint64_t state_nodes, const Game &game)
{
    if (state_nodes != game.nodes().size())
        throw std::logic_error("The solver holds no node states for this game: run solve first");
}

} // namespace

DiscountedCfr::TerminalPairDone
DiscountedCfr::terminal_pair_step(const Game &game, std::uint64_t node,
                                  std::uint16_t terminal_pair, Seat seat, const float *reach,
                                  std::size_t reach_stride, std::size_t reach_size, float *rows,
                                  std::size_t hands) const
{
    const std::uint16_t pair = terminal_pair;
    if (pair == kNoTerminalPair)
        return {};
    const GameNode &n = game.nodes()[node];
    const std::size_t fold = pair >> 8;
    const std::size_t showdown = pair & 0xFF;
    if (!game.fold_and_showdown_values(
            game.nodes()[n.children[fold]], game.nodes()[n.children[showdown]], seat,
            ConstSpan(reach + fold * reach_stride, reach_size),
            ConstSpan(reach + showdown * reach_stride, reach_size),
            Span(rows + fold * hands, hands), Span(rows + showdown * hands, hands)))
        return {};
    return {true, fold, showdown};
}

void DiscountedCfr::prefetch_entry(std::uint64_t node, Seat seat, bool strategy_sums) const
{
    const NodeState *found = this->state(node);
    if (found == nullptr || !found->prepared || found->player == seat)
        return;
    const NodeState &state = *found;
    const std::size_t size = std::size_t{state.num_actions} * state.num_hands;
    if (compress_)
        prefetch_for_update((strategy_sums ? state.packed_strategy : state.packed_regrets).data(),
                            size);
    else
        prefetch_for_update(
            (strategy_sums ? state.cumulative_strategy : state.regrets).data(), size);
}

void DiscountedCfr::prefetch_acting_node(const GameNode &node, const NodeState &state, Seat seat,
                                         std::size_t hands) const
{
    const std::size_t actions = node.children.size();
    const std::size_t size = actions * hands;
    if (!compress_) {
        // The update kernel asks for its later blocks itself: the first two of every row.
        const std::size_t first = std::min<std::size_t>(hands, 128);
        for (std::size_t a = 0; a < actions; ++a) {
            prefetch_for_update(state.regrets.data() + a * hands, first);
            prefetch_for_update(state.cumulative_strategy.data() + a * hands, first);
        }
    } else {
        prefetch_for_update(state.packed_regrets.data(), size);
        prefetch_for_update(state.packed_strategy.data(), size);
    }
    // So are the regrets of the other seat's nodes below, read as soon as they are reached.
    for (const std::uint64_t child : node.children)
        prefetch_entry(child, seat, false);
}

void DiscountedCfr::current_reach_rows(NodeState &state, const std::vector<float> *lock,
                                       const float *opp, float *reach, std::size_t num_actions,
                                       std::size_t hands, ScratchStack &stack)
{
    // The strategy is only needed for the reach rows: its buffers are given back at once.
    const std::size_t size = num_actions * hands;
    ScratchScope scope(stack);
    float *strategy = scope.take(size);
    float *unpacked = compress_ ? scope.take(size) : nullptr;
    regret_matched_reach(reach, strategy, unpacked_regrets(state, compress_, unpacked).data(), opp,
                         lock_data(lock), lock_size(lock, size), num_actions, hands);
}

void DiscountedCfr::average_reach_rows(NodeState &state, const float *opp, float *reach,
                                       std::size_t num_actions, std::size_t hands,
                                       ScratchStack &stack)
{
    ScratchScope scope(stack);
    float *strategy = scope.take(num_actions * hands);
    average_strategy_of(state, strategy, num_actions, hands, stack);
    for (std::size_t a = 0; a < num_actions; ++a)
        multiply_elementwise(reach + a * hands, strategy + a * hands, opp, hands);
}

void DiscountedCfr::update_acting_state(NodeState &state, const std::vector<float> *lock,
                                        float *out, const float *action_values,
                                        std::size_t num_actions, std::size_t hands,
                                        ScratchStack &stack)
{
    const std::size_t size = num_actions * hands;
    ScratchScope scope(stack);
    const std::span<float> regrets =
        unpacked_regrets(state, compress_, compress_ ? scope.take(size) : nullptr);
    const std::span<float> cumulative =
        unpacked_strategy_sum(state, compress_, compress_ ? scope.take(size) : nullptr);
    float *strategy = scope.take(size);
    // The strategy sum is not weighted by this seat's own reach.
    update_acting_node(regrets.data(), cumulative.data(), out, strategy, action_values,
                       lock_data(lock), lock_size(lock, size), num_actions, hands,
                       strategy_weight_, positive_discount_, negative_discount_);
    pack_regrets(state, compress_, regrets);
    pack_strategy_sum(state, compress_, cumulative);
}

void DiscountedCfr::terminal_step(const Game &game, const GameNode &node, Seat seat, ConstSpan opp,
                                  Span out)
{
    // Outside a lane the other threads are idle: an all-in's run-outs may use them.
    if (in_lane() || threads_ <= 1)
        game.terminal_values(node, seat, opp, out);
    else
        game.terminal_values(node, seat, opp, out, pool_.get(), threads_);
}

DiscountFactors discount_schedule(std::uint32_t t)
{
    DiscountFactors factors;
    const double k = t >= 1 ? static_cast<double>(t - 1) : 0.0;
    const double k15 = std::sqrt(k) * k;
    const double denominator = k15 + 1.0;
    factors.positive = denominator > 0.0 ? static_cast<float>(k15 / denominator) : 0.0f;
    factors.negative = 0.5f;

    // Largest power of 4 not above t (1 counts), in 32-bit arithmetic; 0 for t = 0.
    std::uint32_t power = 0;
    if (t >= 1) {
        power = 1;
        for (;;) {
            const std::uint32_t next = power * 4u;
            if (next == 0 || next > t)
                break;
            power = next;
        }
    }
    const double y = static_cast<double>(t - power);
    const double r = y / (y + 1.0);
    factors.strategy_weight = static_cast<float>((r * r) * r);
    return factors;
}

std::uint64_t DiscountedCfr::memory_bytes(const std::vector<PlanNode> &nodes,
                                          const CardContext &context, bool compress,
                                          std::uint64_t threads)
{
    const std::uint64_t count = nodes.size();
    const std::uint64_t hands_max =
        std::max(context.hands(0).size(), context.hands(1).size());
    threads = std::max<std::uint64_t>(threads, 1);

    // The tables of prepare_states per node (its temporaries included): the state index, the
    // chance flags and, while it runs, which subtrees hold a chance node.
    std::uint64_t bytes = (count + 63) / 64 * (sizeof(StateIndexWord) + sizeof(std::uint64_t)) +
                          count * sizeof(std::uint8_t);

    // Per decision node: its state, its entries of the per-state tables (and, while
    // prepare_states runs, its place in the block), and in the block A x H floats or codes,
    // twice; the strategy half starts on a slot boundary.
    const std::uint64_t per_state = sizeof(NodeState) + sizeof(std::uint8_t) +
                                    sizeof(std::uint16_t) + sizeof(std::uint64_t);
    bytes += 2 * StateBlock::kSlotBytes;
    bool splits = false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const PlanNode &node = nodes[i];
        if (node.kind == kNodeTerminal || node.children.empty())
            continue;
        if (node.kind == kNodeChance) {
            splits = true;
            continue;
        }
        const std::uint64_t entries = node.children.size() * context.hands(node.player).size();
        bytes += per_state + 2 * StateBlock::slot_bytes(entries, compress);
    }

    // A scratch stack holds, at most, the buffers of every step on one path from the root down:
    // per step the buffers kept while its children run, and at the step itself the largest set
    // it takes at once. With H the larger hand count and every buffer rounded up to a whole
    // alignment unit: a decision node keeps at most two A x H buffers while its children run and
    // takes at most four A x H and one H at once; a chance node keeps its reach, one row per
    // child and one more row. Parents come before their children in the node list.
    // The regret pass takes a river subtree (a decision node on a full board with no chance node
    // below) in one go: it keeps at most two A x H buffers for every decision node of the
    // subtree at once, and on top of them at most three A x H at a time.
    const std::uint64_t unit = ScratchStack::kAlignFloats;
    std::vector<std::uint64_t> need(count, 0);
    std::vector<std::uint64_t> river_kept(count, 0);
    std::vector<std::uint64_t> river_temporary(count, 0);
    std::vector<std::uint8_t> chance_below(count, 0);
    std::vector<std::uint64_t> river_nodes(count, 0); // nodes of a river subtree
    std::uint64_t largest_river_subtree = 0;
    for (std::uint64_t i = count; i-- > 0;) {
        const PlanNode &node = nodes[i];
        river_nodes[i] = 1;
        if (node.kind == kNodeTerminal || node.children.empty())
            continue;
        std::uint64_t below = 0;
        std::uint64_t kept_below = 0;
        std::uint64_t temporary_below = 0;
        for (const std::uint64_t child : node.children)
            if (child > i && child < count) {
                below = std::max(below, need[child]);
                kept_below += river_kept[child];
                temporary_below = std::max(temporary_below, river_temporary[child]);
                chance_below[i] |= chance_below[child];
                river_nodes[i] += river_nodes[child];
            }
        const std::uint64_t k = node.children.size();
        if (node.kind == kNodeChance) {
            chance_below[i] = 1;
            need[i] = (k + 2) * hands_max + 3 * unit + below;
            continue;
        }
        const std::uint64_t kept = 2 * k * hands_max + hands_max + 3 * unit;
        const std::uint64_t at_once = 4 * k * hands_max + hands_max + 5 * unit;
        need[i] = std::max(kept + below, at_once);
        if (chance_below[i] == 0 && node.river != kNoCard) {
            river_kept[i] = 2 * k * hands_max + 2 * unit + kept_below;
            river_temporary[i] = std::max(3 * k * hands_max + 3 * unit, temporary_below);
            need[i] = std::max(need[i], river_kept[i] + river_temporary[i]);
            largest_river_subtree = std::max(largest_river_subtree, river_nodes[i]);
        }
    }
    const std::uint64_t stack_floats = count > 0 ? need[0] : 0;
    // The solving thread's stack, and with several threads every thread's stack with lanes
    // nested on it up to the cap, each lane at most a whole path.
    std::uint64_t levels = 1;
    if (threads > 1 && splits)
        levels += threads * kMaxLaneLevels;
    bytes += levels * stack_floats * sizeof(float) + threads * sizeof(ScratchStack);

    // Terminal sweeps: one double per hand on every thread, and on the solving thread the rows
    // of the all-in run-outs it hands to the pool in blocks of 64; the batched walks' rows on
    // every thread (eight reach values per hand in float, sixteen sums per showdown order
    // entry in double, and the lists of a river subtree's nodes and terminals).
    bytes += (threads + (threads > 1 ? 64 : 0)) * hands_max * sizeof(double);
    bytes += threads * (8 * hands_max * sizeof(float) + 16 * (hands_max + 2) * sizeof(double) +
                        largest_river_subtree * kRiverListBytesPerNode);
    return bytes;
}

DiscountedCfr::DiscountedCfr(SolverConfig config)
    : config_(std::move(config)), stop_(config_.stop), compress_(config_.compress),
      progress_(std::move(config_.progress)), threads_(std::max<std::uint64_t>(config_.threads, 1))
{
    config_.progress = nullptr;
    if (threads_ > 1)
        pool_ = std::make_unique<ThreadPool>(threads_ - 1);
}

DiscountedCfr::~DiscountedCfr() = default;

void DiscountedCfr::solve(const Game &game)
{
    using Clock = std::chrono::steady_clock;
    exploitability = 0.0f;
    iterations_done = 0;
    prepare_states(game);
    const Clock::time_point run_start = Clock::now();

    const std::uint32_t limit = config_.iterations;
    const std::uint32_t interval = config_.check_interval;
    const bool raked = game.config().rake_fraction > 0.0 && game.config().rake_cap > 0.0;
    for (std::uint32_t i = 1; i <= limit && limit > 0; ++i) {
        if (config_.cancel && config_.cancel())
            break;
        check_stop();
        const Clock::time_point start = Clock::now();
        iterations_done = i;
        run_iteration(game, i - 1);

        const bool check = i == limit || (interval > 0 && i % interval == 0);
        if (check) {
            const std::array<float, 2> br = best_response_values(game);
            double sum;
            if (raked) {
                const std::array<float, 2> ev = expected_values(game);
                const float gain_ip = br[1] - ev[1];
                const float gain_oop = br[0] - ev[0];
                sum = static_cast<double>(gain_ip) + static_cast<double>(gain_oop);
            } else {
                sum = static_cast<double>(br[1]) + static_cast<double>(br[0]);
            }
            exploitability = static_cast<float>(sum * 0.5);
        }

        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        const double millis = static_cast<double>(micros) / 1000.0;
        if (progress_)
            progress_(iterations_done, exploitability, millis);
        if (config_.verbose && (i % 50 == 0 || i == limit))
            std::cout << "[CFR] iteration " << i << " / " << limit << "  exploitability\u2248"
                      << exploitability << "  iter\u2248" << millis << "ms" << std::endl;
        // A NaN exploitability compares false and never stops the run.
        if (interval > 0 && check && config_.target_exploitability >= exploitability)
            break;
        if (i == limit)
            break; // keeps i from wrapping when the limit is the largest u32
    }

    if (config_.verbose) {
        const auto total =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - run_start).count();
        std::cout << "[CFR] completed " << iterations_done << " iterations in " << total << "ms"
                  << "  exploitability\u2248" << exploitability << std::endl;
    }
}

void DiscountedCfr::run_iteration(const Game &game, std::uint32_t t)
{
    const DiscountFactors factors = discount_schedule(t);
    positive_discount_ = factors.positive;
    negative_discount_ = factors.negative;
    strategy_weight_ = factors.strategy_weight;

    const PassStack pass_stack(scratch_);
    for (Seat seat = 0; seat < 2; ++seat) {
        std::vector<float> &values = iteration_values_[seat];
        values.assign(game.context().hands(seat).size(), 0.0f);
        solve_recursive(game, 0, seat, game.context().weights(1 - seat), values, 0, scratch_);
    }
}

void DiscountedCfr::prepare_states(const Game &game)
{
    // Drop the states of an earlier solve first: the new ones take their place.
    state_nodes_ = 0;
    state_index_ = std::vector<StateIndexWord>();
    states_ = std::vector<NodeState>();
    state_block_.release();
    try {
        build_states(game);
    } catch (...) {
        // No half-built states: queries see a solver without any.
        state_index_ = std::vector<StateIndexWord>();
        states_ = std::vector<NodeState>();
        throw;
    }
    state_nodes_ = game.nodes().size();
}

void DiscountedCfr::build_states(const Game &game)
{
    const std::vector<GameNode> &nodes = game.nodes();
    const std::size_t count = nodes.size();

    // Every decision node with actions gets a state, in node order.
    state_index_.assign((count + 63) / 64, StateIndexWord{});
    std::uint64_t decisions = 0;
    for (std::size_t w = 0; w < state_index_.size(); ++w) {
        StateIndexWord &word = state_index_[w];
        word.before = decisions;
        for (std::size_t n = w * 64; n < std::min<std::size_t>(count, w * 64 + 64); ++n) {
            if (nodes[n].kind != kNodeDecision || nodes[n].actions.empty())
                continue;
            if (nodes[n].actions.size() > UINT16_MAX)
                throw std::length_error("too many actions at one node");
            word.holds |= std::uint64_t{1} << (n & 63);
        }
        decisions += static_cast<std::uint64_t>(std::popcount(word.holds));
    }

    chance_children_distinct_.assign(count, true);
    for (std::size_t n = 0; n < count; ++n) {
        if (nodes[n].kind != kNodeChance)
            continue;
        const std::vector<std::uint64_t> &children = nodes[n].children;
        for (std::size_t i = 0; i < children.size() && chance_children_distinct_[n]; ++i)
            for (std::size_t j = i + 1; j < children.size(); ++j)
                if (children[i] == children[j]) {
                    chance_children_distinct_[n] = false;
                    break;
                }
    }

    // A decision node is split when its subtree holds a chance node: only then is there enough
    // work below it. Computed children first; a chance node may list one child several times.
    state_flags_.assign(decisions, 0);
    {
        std::vector<std::uint8_t> holds_chance(count, 2); // 2 = not computed yet
        auto visit = [&](auto &self, std::uint64_t v) -> std::uint8_t {
            if (holds_chance[v] != 2)
                return holds_chance[v];
            std::uint8_t below = 0;
            for (const std::uint64_t c : nodes[v].children)
                if (c < count && self(self, c) != 0)
                    below = 1;
            if (nodes[v].children.size() >= 2 && below != 0 && state_slot(v) != kNoState)
                state_flags_[state_slot(v)] |= kSplit;
            if (below == 0 && nodes[v].river != kNoCard && state_slot(v) != kNoState)
                state_flags_[state_slot(v)] |= kRiverSubtree;
            holds_chance[v] = nodes[v].kind == kNodeChance ? 1 : below;
            return holds_chance[v];
        };
        if (count > 0)
            visit(visit, 0);
    }

    // Fold and showdown children of one decision node: the fold of the acting seat and the
    // showdown on the same river that calling reaches.
    terminal_pair_.assign(decisions, kNoTerminalPair);
    for (std::size_t v = 0; v < count; ++v) {
        const GameNode &node = nodes[v];
        if (state_slot(v) == kNoState || node.children.size() > 255)
            continue;
        std::size_t fold = kNoTerminalPair;
        std::size_t showdown = kNoTerminalPair;
        for (std::size_t a = 0; a < node.children.size(); ++a) {
            const std::uint64_t c = node.children[a];
            if (c >= count || nodes[c].kind != kNodeTerminal || nodes[c].river == kNoCard)
                continue;
            if (nodes[c].last_betting_action == kActionFold) {
                if (nodes[c].last_actor == node.player && fold == kNoTerminalPair)
                    fold = a;
            } else if (showdown == kNoTerminalPair) {
                showdown = a;
            }
        }
        if (fold != kNoTerminalPair && showdown != kNoTerminalPair)
            terminal_pair_[state_slot(v)] = static_cast<std::uint16_t>(fold << 8 | showdown);
    }

    // The passes look locks up per node visit: a flag per state, then a search in the short
    // list, instead of a map lookup.
    std::uint64_t locked = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint64_t i = state_slot(n);
        const std::vector<float> *lock = game.find_locked_strategy(n);
        if (i != kNoState && lock != nullptr && !lock->empty()) {
            state_flags_[i] |= kLocked;
            ++locked;
        }
    }
    locks_ = {};
    locks_.reserve(locked);
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint64_t i = state_slot(n);
        if (i != kNoState && (state_flags_[i] & kLocked) != 0)
            locks_.emplace_back(i, game.find_locked_strategy(n));
    }

    // The states, in node order, with their shapes.
    states_.resize(decisions);
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint64_t i = state_slot(n);
        if (i == kNoState)
            continue;
        const GameNode &node = nodes[n];
        NodeState &state = states_[i];
        state.player = node.player;
        state.prepared = true;
        state.num_actions = static_cast<std::uint16_t>(node.actions.size());
        state.num_hands = static_cast<std::uint32_t>(game.context().hands(node.player).size());
    }
    const bool compress = compress_;

    // Every state's arrays get their place in one block: all regrets in state order, then all
    // strategy sums (from a 32-byte boundary on), as floats or (packed) as 16-bit codes. When
    // the block cannot be had the arrays come from the heap.
    std::vector<std::uint64_t> slot_of(decisions, 0); // byte offsets
    std::uint64_t half_bytes = 0;
    for (std::size_t i = 0; i < decisions; ++i) {
        slot_of[i] = half_bytes;
        half_bytes += StateBlock::slot_bytes(
            std::size_t{states_[i].num_actions} * states_[i].num_hands, compress);
    }
    half_bytes = (half_bytes + StateBlock::kSlotBytes - 1) / StateBlock::kSlotBytes *
                 StateBlock::kSlotBytes;
    if (!state_block_.reset(2 * half_bytes / sizeof(float)))
        slot_of = std::vector<std::uint64_t>();
    char *const block = reinterpret_cast<char *>(state_block_.data());
    check_stop();
    parallel_for(decisions, [&](std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t i = begin; i < end; ++i) {
            // A raised stop flag ends every chunk at its next block of states.
            if ((i - begin) % 4096 == 0 && stop_ && stop_->load(std::memory_order_relaxed))
                return;
            char *regret_slot = nullptr;
            char *strategy_slot = nullptr;
            if (!slot_of.empty()) {
                regret_slot = block + slot_of[i];
                strategy_slot = regret_slot + half_bytes;
            }
            reset_state_values(states_[i], compress, regret_slot, strategy_slot);
        }
    });
    check_stop();
}

template <typename Body>
void DiscountedCfr::for_each_child(std::uint64_t count, bool split, ScratchStack &stack,
                                   Body &&body)
{
    if (!split || !lanes_available(pool_.get(), threads_, count)) {
        for (std::uint64_t i = 0; i < count; ++i)
            body(i, stack);
        return;
    }
    // Whichever thread runs a child takes its scratch from that thread's stack: the caller's
    // lane from `stack` (its buffers below this step stay in use), the others from their own.
    auto lane_body = [&body](std::uint64_t i) { body(i, thread_stack()); };
    run_lanes(pool_.get(), threads_, count, lane_body);
}

template <typename Pass>
void DiscountedCfr::chance_step(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp,
                                Span out, std::uint64_t depth, ScratchStack &stack, bool split,
                                bool strategy_sums, Pass &&pass)
{
    check_stop();
    const GameNode &n = game.nodes()[node];
    const std::size_t num_children = n.children.size();
    const std::size_t hands = out.size();
    const std::size_t other_hands = opp.size();
    ScratchScope scope(stack);

    // 45 (turn) or 44 (river) cards remain for any given pair of hands, so weighting every dealt
    // card by 1/c makes the sum over dealt cards the expectation for every pair.
    float outcomes = game.chance_outcome_count(n);
    if (outcomes <= 0.0f)
        outcomes = static_cast<float>(num_children);
    const float probability = outcomes == 0.0f ? 1.0f : 1.0f / outcomes;
    float *reach = scope.take(other_hands);
    scale_into(reach, opp.data(), probability, other_hands);
    const ConstSpan child_reach(reach, other_hands);

    // The children's values are summed in child order, starting from +0. When they run one
    // after another on this thread and no card borrows a child's row, each row is added as soon
    // as it is computed; otherwise all rows are kept and added once every child has finished.
    // Both give the same additions in the same order.
    float *sum = out.data();
    std::fill(sum, sum + hands, 0.0f);
    const std::vector<std::uint8_t> &representatives = game.representative_children(n);
    const bool lanes = split && lanes_available(pool_.get(), threads_, num_children);
    if (!lanes && representatives.empty()) {
        float *row = scope.take(hands);
        for (std::size_t a = 0; a < num_children; ++a) {
            if (a + 1 < num_children)
                prefetch_entry(n.children[a + 1], seat, strategy_sums);
            pass(n.children[a], child_reach, Span(row, hands), depth + 1, stack);
            add_rows(sum, row, 1, hands);
        }
        return;
    }

    float *child_values = scope.take(num_children * hands);
    for_each_child(num_children, lanes, stack, [&](std::uint64_t a, ScratchStack &s) {
        if (!lanes && a + 1 < num_children)
            prefetch_entry(n.children[a + 1], seat, strategy_sums);
        pass(n.children[a], child_reach, Span(child_values + a * hands, hands), depth + 1, s);
    });
    add_rows(sum, child_values, num_children, hands);

    // The cards that have no child of their own: each adds its representative's row with this
    // seat's hand indices exchanged by the swap pairs.
    float *permuted = representatives.empty() ? nullptr : scope.take(hands);
    for (std::size_t j = 0; j < representatives.size(); ++j) {
        const std::size_t c = representatives[j];
        if (c >= num_children)
            continue;
        const float *row = child_values + c * hands;
        const auto &pairs = game.deal_swap_pairs(n, j)[seat];
        if (pairs.empty()) {
            add_scaled(sum, row, hands, 1.0f);
            continue;
        }
        std::copy(row, row + hands, permuted);
        for (const auto &pair : pairs) {
            const std::size_t x = pair.first, y = pair.second;
            if (x < hands && y < hands)
                std::swap(permuted[x], permuted[y]);
        }
        add_scaled(sum, permuted, hands, 1.0f);
    }
}

void DiscountedCfr::solve_recursive(const Game &game, std::uint64_t node, Seat seat, ConstSpan opp,
                                    Span out, std::uint64_t depth, ScratchStack &stack)
{
    const GameNode &n = game.nodes()[node];
    if (n.kind == kNodeTerminal) {
        terminal_step(game, n, seat, opp, out);
        return;
    }
    const std::size_t num_actions = n.children.size();
    const std::size_t hands = out.size();
    if (num_actions == 0 || hands == 0) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    if (n.kind == kNodeChance) {
        // Only large chance nodes are worth the split.
        const bool split =
            num_actions >= 12 && hands >= 128 && chance_children_distinct_[node] != 0;
        chance_step(game, node, seat, opp, out, depth, stack, split, false,
                    [this, &game, seat](std::uint64_t child, ConstSpan reach, Span values,
                                        std::uint64_t d, ScratchStack &s) {
                        solve_recursive(game, child, seat, reach, values, d, s);
                    });
        return;
    }

    const Decision d = decision(node);
    if (d.river_subtree && config_.batch_river_terminals) {
        river_subtree<RiverPass::regrets>(game, node, seat, opp, out, stack);
        return;
    }
    NodeState &state = d.state;
    const std::vector<float> *lock = d.lock;
    ScratchScope scope(stack);

    if (state.player == seat) {
        if (state.num_hands != hands) {
            std::fill(out.begin(), out.end(), 0.0f);
            return;
        }
        const std::size_t size = num_actions * hands;
        float *action_values = scope.take(size);
        // The regrets and strategy sums are updated once the children return; ask for them
        // now, so that they arrive while the children (terminal sweeps, mostly) compute.
        prefetch_acting_node(n, state, seat, hands);
        const TerminalPairDone paired =
            terminal_pair_step(game, node, d.terminal_pair, seat, opp.data(), 0, opp.size(),
                               action_values, hands);
        for_each_child(num_actions, d.split, stack,
                       [&](std::uint64_t a, ScratchStack &s) {
                           if (paired.covers(a))
                               return;
                           solve_recursive(game, n.children[a], seat, opp,
                                           Span(action_values + a * hands, hands), depth + 1, s);
                       });

        update_acting_state(state, lock, out.data(), action_values, num_actions, hands, stack);
        return;
    }

    // The opponent's node: split its reach by its current strategy, sum the children.
    if (num_actions == 1) {
        solve_recursive(game, n.children[0], seat, opp, out, depth + 1, stack);
        return;
    }
    const std::size_t other_hands = opp.size();
    if (state.num_hands != other_hands) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    float *action_reach = scope.take(num_actions * other_hands);
    float *action_values = scope.take(num_actions * hands);
    current_reach_rows(state, lock, opp.data(), action_reach, num_actions, other_hands, stack);
    const TerminalPairDone paired =
        terminal_pair_step(game, node, d.terminal_pair, seat, action_reach, other_hands,
                           other_hands, action_values, hands);
    for_each_child(num_actions, d.split, stack,
                   [&](std::uint64_t a, ScratchStack &s) {
                       if (paired.covers(a))
                           return;
                       solve_recursive(game, n.children[a], seat,
                                       ConstSpan(action_reach + a * other_hands, other_hands),
                                       Span(action_values + a * hands, hands), depth + 1, s);
                   });
    sum_rows_in_double(out.data(), action_values, num_actions, hands);
}

namespace {

// A decision node of a river subtree whose update waits for its children's values.
struct RiverStep {
    NodeState *state;
    const std::vector<float> *lock;
    bool acting; // the seat being solved acts here
    std::uint32_t num_actions;
    float *action_values; // A x H, child a's row at a x H
    float *out;
};

static_assert(sizeof(RiverStep) + sizeof(Game::TerminalJob) + sizeof(std::uint32_t) <=
              kRiverListBytesPerNode);

thread_local std::vector<RiverStep> t_river_steps;
thread_local std::vector<Game::TerminalJob> t_river_terminals;

} // namespace

template <DiscountedCfr::RiverPass kPass>
void DiscountedCfr::river_subtree(const Game &game, std::uint64_t root, Seat seat,
                                  ConstSpan root_opp, Span root_out, ScratchStack &stack)
{
    constexpr bool kRegrets = kPass == RiverPass::regrets;
    const std::vector<GameNode> &nodes = game.nodes();
    const std::size_t hands = root_out.size();
    const std::size_t other_hands = root_opp.size();
    std::vector<RiverStep> &steps = t_river_steps;
    std::vector<Game::TerminalJob> &terminals = t_river_terminals;
    steps.clear();
    terminals.clear();
    ScratchScope scope(stack);

    // 1. From the top down, as solve_recursive (evaluate_recursive) visits the nodes: the other
    //    seat's reach rows at its nodes, a row of values per child of every decision node, and
    //    the terminals.
    auto plan = [&](auto &self, std::uint64_t node, const float *opp, float *out) -> void {
        const GameNode &n = nodes[node];
        if (n.kind == kNodeTerminal) {
            terminals.push_back({&n, opp, out});
            return;
        }
        const std::size_t num_actions = n.children.size();
        if (num_actions == 0 || (kRegrets && hands == 0)) {
            std::fill(out, out + hands, 0.0f);
            return;
        }
        const Decision d = decision(node);
        NodeState &state = d.state;
        if ((kRegrets ? state.player : n.player) == seat) {
            if (kRegrets && state.num_hands != hands) {
                std::fill(out, out + hands, 0.0f);
                return;
            }
            float *action_values = scope.take(num_actions * hands);
            steps.push_back({&state, d.lock, true, static_cast<std::uint32_t>(num_actions),
                             action_values, out});
            // Updated once the terminals are valued: asked for now.
            if constexpr (kRegrets)
                prefetch_acting_node(n, state, seat, hands);
            for (std::size_t a = 0; a < num_actions; ++a)
                self(self, n.children[a], opp, action_values + a * hands);
            return;
        }
        if (num_actions == 1) {
            self(self, n.children[0], opp, out);
            return;
        }
        if (kRegrets && state.num_hands != other_hands) {
            std::fill(out, out + hands, 0.0f);
            return;
        }
        float *action_reach = scope.take(num_actions * other_hands);
        float *action_values = scope.take(num_actions * hands);
        if constexpr (kRegrets) {
            current_reach_rows(state, d.lock, opp, action_reach, num_actions, other_hands, stack);
        } else {
            average_reach_rows(state, opp, action_reach, num_actions, other_hands, stack);
        }
        steps.push_back(
            {&state, d.lock, false, static_cast<std::uint32_t>(num_actions), action_values, out});
        for (std::size_t a = 0; a < num_actions; ++a)
            self(self, n.children[a], action_reach + a * other_hands, action_values + a * hands);
    };
    plan(plan, root, root_opp.data(), root_out.data());

    // 2. Every terminal's values.
    game.terminal_values_batch(seat, terminals);

    // 3. From the bottom up (children come after their parents in `steps`): each node's update
    //    as solve_recursive makes it once its children have returned.
    for (std::size_t i = steps.size(); i-- > 0;) {
        const RiverStep &step = steps[i];
        const std::size_t num_actions = step.num_actions;
        if (!step.acting) {
            sum_rows_in_double(step.out, step.action_values, num_actions, hands);
            continue;
        }
        NodeState &state = *step.state;
        if constexpr (!kRegrets) {
            evaluated_node_values<kPass == RiverPass::best_response>(
                state, step.lock, step.out, step.action_values, num_actions, hands, stack);
            continue;
        }
        update_acting_state(state, step.lock, step.out, step.action_values, num_actions, hands,
                            stack);
    }
}

template <bool kBestResponse>
void DiscountedCfr::evaluated_node_values(NodeState &state, const std::vector<float> *lock,
                                          float *out, const float *child_values,
                                          std::size_t num_actions, std::size_t hands,
                                          ScratchStack &stack)
{
    const std::size_t size = num_actions * hands;
    if constexpr (kBestResponse) {
        const bool use_lock = lock != nullptr && lock->size() >= size;
        for (std::size_t h = 0; h < hands; ++h) {
            if (use_lock && locked((*lock)[h])) {
                double total = 0.0;
                for (std::size_t a = 0; a < num_actions; ++a) {
                    const float p = (*lock)[a * hands + h];
                    if (locked(p))
                        total += static_cast<double>(p) *
                                 static_cast<double>(child_values[a * hands + h]);
                }
                out[h] = static_cast<float>(total);
                continue;
            }
            float best = child_values[h];
            for (std::size_t a = 1; a < num_actions; ++a)
                best = std::max(best, child_values[a * hands + h]);
            out[h] = best;
        }
    } else {
        ScratchScope scope(stack);
        float *strategy = scope.take(size);
        average_strategy_of(state, strategy, num_actions, hands, stack);
        for (std::size_t h = 0; h < hands; ++h) {
            double total = 0.0;
            for (std::size_t a = 0; a < num_actions; ++a)
                total += static_cast<double>(child_values[a * hands + h]) *
                         static_cast<double>(strategy[a * hands + h]);
            out[h] = static_cast<float>(total);
        }
    }
}

template <bool kBestResponse>
void DiscountedCfr::evaluate_recursive(const Game &game, std::uint64_t node, Seat seat,
                                       ConstSpan opp, Span out, std::uint64_t depth,
                                       ScratchStack &stack)
{
    const GameNode &n = game.nodes()[node];
    if (n.kind == kNodeTerminal) {
        terminal_step(game, n, seat, opp, out);
        return;
    }
    const std::size_t num_actions = n.children.size();
    const std::size_t hands = out.size();
    if (num_actions == 0) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    if (n.kind == kNodeChance) {
        chance_step(game, node, seat, opp, out, depth, stack, chance_children_distinct_[node] != 0,
                    true, [this, &game, seat](std::uint64_t child, ConstSpan reach, Span values,
                                        std::uint64_t d, ScratchStack &s) {
                        evaluate_recursive<kBestResponse>(game, child, seat, reach, values, d, s);
                    });
        return;
    }

    const Decision d = decision(node);
    if (d.river_subtree && config_.batch_river_terminals) {
        river_subtree<kBestResponse ? RiverPass::best_response : RiverPass::expected>(
            game, node, seat, opp, out, stack);
        return;
    }
    NodeState &state = d.state;
    ScratchScope scope(stack);
    if (n.player == seat) {
        const std::size_t size = num_actions * hands;
        float *child_values = scope.take(size);
        const TerminalPairDone paired =
            terminal_pair_step(game, node, d.terminal_pair, seat, opp.data(), 0, opp.size(),
                               child_values, hands);
        for_each_child(num_actions, d.split, stack,
                       [&](std::uint64_t a, ScratchStack &s) {
                           if (paired.covers(a))
                               return;
                           evaluate_recursive<kBestResponse>(game, n.children[a], seat, opp,
                                                             Span(child_values + a * hands, hands),
                                                             depth + 1, s);
                       });
        evaluated_node_values<kBestResponse>(state, d.lock, out.data(), child_values, num_actions,
                                             hands, stack);
        return;
    }

    if (num_actions == 1) {
        evaluate_recursive<kBestResponse>(game, n.children[0], seat, opp, out, depth + 1, stack);
        return;
    }
    const std::size_t other_hands = opp.size();
    const std::size_t other_size = num_actions * other_hands;
    float *child_values = scope.take(num_actions * hands);
    const bool split = d.split && threads_ > 1;
    if (split || d.terminal_pair != kNoTerminalPair) {
        // Every child needs its reach row at once while they run side by side, and a fold and
        // a showdown valued in one sweep need theirs together.
        float *action_reach = scope.take(other_size);
        average_reach_rows(state, opp.data(), action_reach, num_actions, other_hands, stack);
        const TerminalPairDone paired =
            terminal_pair_step(game, node, d.terminal_pair, seat, action_reach, other_hands,
                               other_hands, child_values, hands);
        for_each_child(num_actions, split, stack, [&](std::uint64_t a, ScratchStack &s) {
            if (paired.covers(a))
                return;
            evaluate_recursive<kBestResponse>(
                game, n.children[a], seat, ConstSpan(action_reach + a * other_hands, other_hands),
                Span(child_values + a * hands, hands), depth + 1, s);
        });
    } else {
        float *strategy = scope.take(other_size);
        average_strategy_of(state, strategy, num_actions, other_hands, stack);
        float *reach = scope.take(other_hands);
        for (std::size_t a = 0; a < num_actions; ++a) {
            multiply_elementwise(reach, strategy + a * other_hands, opp.data(), other_hands);
            evaluate_recursive<kBestResponse>(
                game, n.children[a], seat, ConstSpan(reach, other_hands),
                Span(child_values + a * hands, hands), depth + 1, stack);
        }
    }
    sum_rows_in_double(out.data(), child_values, num_actions, hands);
}

void DiscountedCfr::average_strategy_of(NodeState &state, float *strategy,
                                        std::size_t num_actions, std::size_t hands,
                                        ScratchStack &stack)
{
    ScratchScope scope(stack);
    float *sums = scope.take(hands);
    float *unpacked = compress_ ? scope.take(num_actions * hands) : nullptr;
    average_strategy_into(strategy, sums, unpacked_strategy_sum(state, compress_, unpacked),
                          num_actions, hands);
}

void DiscountedCfr::compute_cfvalue_recursive(const Game &game, std::uint64_t node, Seat seat,
                                              ConstSpan opp, Span out, std::uint64_t depth,
                                              ScratchStack &stack)
{
    evaluate_recursive<false>(game, node, seat, opp, out, depth, stack);
}

void DiscountedCfr::compute_best_cfvalue_recursive(const Game &game, std::uint64_t node, Seat seat,
                                                   ConstSpan opp, Span out, std::uint64_t depth,
                                                   ScratchStack &stack)
{
    evaluate_recursive<true>(game, node, seat, opp, out, depth, stack);
}

template <bool kBestResponse> std::array<float, 2> DiscountedCfr::root_evaluation(const Game &game)
{
    require_states(state_nodes_, game);
    std::array<float, 2> result{0.0f, 0.0f};
    const PassStack pass_stack(scratch_);
    for (Seat seat = 0; seat < 2; ++seat) {
        std::vector<float> &values = evaluation_values_[seat];
        values.assign(game.context().hands(seat).size(), 0.0f);
        // The solver's scratch stack: evaluations never overlap a running pass.
        evaluate_recursive<kBestResponse>(game, 0, seat, game.context().weights(1 - seat), values,
                                          0, scratch_);
        result[seat] = weighted_sum(game.context().weights(seat), values);
    }
    return result;
}

std::array<float, 2> DiscountedCfr::best_response_values(const Game &game)
{
    return root_evaluation<true>(game);
}

std::array<float, 2> DiscountedCfr::expected_values(const Game &game)
{
    return root_evaluation<false>(game);
}

std::vector<float> DiscountedCfr::average_strategy(std::uint64_t node)
{
    std::vector<float> strategy;
    std::vector<float> sums;
    std::vector<float> unpacked;
    if (!average_strategy(node, strategy, sums, unpacked))
        return {};
    return strategy;
}

bool DiscountedCfr::average_strategy(std::uint64_t node, std::vector<float> &strategy,
                                     std::vector<float> &sums, std::vector<float> &unpacked)
{
    const std::uint64_t i = state_slot(node);
    if (i == kNoState)
        return false;
    NodeState &state = states_[i];
    const std::size_t num_actions = state.num_actions;
    const std::size_t hands = state.num_hands;
    if (!state.prepared || num_actions == 0 || hands == 0)
        return false;
    strategy.resize(num_actions * hands);
    sums.resize(hands);
    average_strategy_into(strategy.data(), sums.data(),
                          unpacked_strategy_sum(state, compress_, unpacked), num_actions, hands);
    return true;
}

std::vector<float> DiscountedCfr::action_frequencies(std::uint64_t node)
{
    const std::vector<float> strategy = average_strategy(node);
    if (strategy.empty())
        return {};
    const std::size_t num_actions = state(node)->num_actions;
    const std::size_t hands = state(node)->num_hands;
    std::vector<float> frequencies(num_actions);
    for (std::size_t a = 0; a < num_actions; ++a) {
        double total = 0.0;
        for (std::size_t h = 0; h < hands; ++h)
            total += static_cast<double>(strategy[a * hands + h]);
        frequencies[a] = static_cast<float>(total / static_cast<double>(hands));
    }
    return frequencies;
}

std::vector<float> DiscountedCfr::node_cfvalues(const Game &game, std::uint64_t node, Seat seat)
{
    return node_cfvalues_for_reach(game, node, seat, game.context().weights(1 - seat));
}

std::vector<float> DiscountedCfr::node_cfvalues_for_reach(const Game &game, std::uint64_t node,
                                                          Seat seat,
                                                          std::span<const float> other_reach)
{
    if (node >= game.nodes().size())
        throw std::out_of_range("Node index out of range");
    if (seat > 1)
        throw std::invalid_argument("Seat must be 0 or 1");
    if (other_reach.size() != game.context().hands(1 - seat).size())
        throw std::invalid_argument("Reach must hold one entry per hand of the other seat");
    require_states(state_nodes_, game);
    std::vector<float> values(game.context().hands(seat).size(), 0.0f);
    if (values.empty())
        return values;
    const PassStack pass_stack(scratch_);
    compute_cfvalue_recursive(game, node, seat, other_reach, values, 0, scratch_);
    return values;
}

std::vector<std::vector<float>>
DiscountedCfr::nodes_cfvalues_for_reach(const Game &game, std::span<const std::uint64_t> nodes,
                                        Seat seat, std::span<const float> other_reach)
{
    for (const std::uint64_t node : nodes) {
        if (node >= game.nodes().size())
            throw std::out_of_range("Node index out of range");
    }
    if (seat > 1)
        throw std::invalid_argument("Seat must be 0 or 1");
    if (other_reach.size() != game.context().hands(1 - seat).size())
        throw std::invalid_argument("Reach must hold one entry per hand of the other seat");
    require_states(state_nodes_, game);
    const std::size_t hands = game.context().hands(seat).size();
    std::vector<std::vector<float>> values(nodes.size(), std::vector<float>(hands, 0.0f));
    if (hands == 0 || nodes.empty())
        return values;
    const PassStack pass_stack(scratch_);
    // Every evaluation gives the same bits whichever threads run its parts, so the rows do not
    // depend on how the nodes are shared out.
    for_each_child(nodes.size(), true, scratch_, [&](std::uint64_t i, ScratchStack &s) {
        compute_cfvalue_recursive(game, nodes[i], seat, other_reach, values[i], 0, s);
    });
    return values;
}

std::vector<std::vector<float>>
DiscountedCfr::acting_node_cfvalues(const Game &game, std::uint64_t node, Seat seat,
                                    std::span<const float> other_reach)
{
    if (node >= game.nodes().size())
        throw std::out_of_range("Node index out of range");
    const GameNode &n = game.nodes()[node];
    if (n.kind != kNodeDecision || n.player != seat || n.children.empty())
        throw std::invalid_argument("The seat must act at a decision node with actions");
    std::vector<std::vector<float>> rows =
        nodes_cfvalues_for_reach(game, n.children, seat, other_reach);
    const std::size_t num_actions = n.children.size();
    const std::size_t hands = game.context().hands(seat).size();
    std::vector<float> values(hands, 0.0f);
    if (hands > 0) {
        const PassStack pass_stack(scratch_);
        ScratchScope scope(scratch_);
        float *child_values = scope.take(num_actions * hands);
        for (std::size_t a = 0; a < num_actions; ++a)
            std::copy(rows[a].begin(), rows[a].end(), child_values + a * hands);
        const Decision d = decision(node);
        evaluated_node_values<false>(d.state, d.lock, values.data(), child_values, num_actions,
                                     hands, scratch_);
    }
    rows.insert(rows.begin(), std::move(values));
    return rows;
}

} // namespace tarvena
