#include "solver_engine/action_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <future>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "solver_engine/bet_size.h"
#include "solver_engine/card_context.h"

namespace tarvena {

namespace {

// The betting state a child node records from the context it is built with.
template <typename Context> void copy_betting_state(PlanNode &node, const Context &context)
{
    node.pot = context.pot;
    node.invested = context.invested;
    node.last_betting_action = context.last_betting_action;
    node.last_actor = context.last_actor;
    node.turn = context.turn;
    node.river = context.river;
}

// Depth of the parallel frontier: subtrees below the root's grandchildren are built by jobs.
constexpr std::uint64_t kMaxAsyncDepth = 2;

bool is_sized(const PlanAction &action)
{
    return action.kind >= kActionBet && action.kind <= kActionAllIn && action.amount >= 1;
}

// The larger of `low` and the smaller of `value` and `high` (never undefined when low > high).
std::int64_t clamp_low_wins(std::int64_t value, std::int64_t low, std::int64_t high)
{
    return std::max(low, std::min(value, high));
}

// Runs job(0) .. job(count - 1) on up to `workers` threads, the calling thread included, and
// returns only when every thread has finished. Once a job has failed, jobs not yet begun are
// skipped; the error of the lowest failed job is then raised again. A helper thread that cannot
// start leaves its share to the others.
template <typename Job> void run_jobs(std::size_t count, std::uint64_t workers, const Job &job)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t j = next.fetch_add(1); j < count; j = next.fetch_add(1)) {
            if (failed.load())
                continue;
            try {
                job(j);
            } catch (...) {
                errors[j] = std::current_exception();
                failed.store(true);
            }
        }
    };
    const std::size_t helper_count =
        count == 0 ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(workers, count)) - 1;
    std::vector<std::future<void>> helpers;
    helpers.reserve(helper_count);
    for (std::size_t h = 0; h < helper_count; ++h) {
        try {
            helpers.push_back(std::async(std::launch::async, work));
        } catch (...) {
            break;
        }
    }
    work();
    for (std::future<void> &helper : helpers)
        helper.wait();
    for (const std::exception_ptr &error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

} // namespace

// The running total of nodes counted by all counting jobs of one build. Counting needs almost no
// memory, so a tree far too large for memory would otherwise be counted to the end before its
// list is allocated. Each time the total passes the next power of two (from 2^20 nodes on), the
// space the node list will need at least is allocated once and released: a tree that cannot be
// held fails with std::bad_alloc while it is being counted, and the other jobs then stop.
class ActionPlan::CountBudget
{
public:
    // Called once per node counted; batches the shared updates.
    void count_one(std::uint64_t &batch)
    {
        if (++batch < kBatch)
            return;
        const std::uint64_t total = total_.fetch_add(batch) + batch;
        batch = 0;
        if (total >= next_probe_.load(std::memory_order_relaxed))
            probe(total);
    }

    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }

private:
    static constexpr std::uint64_t kBatch = 4096;

    void probe(std::uint64_t total)
    {
        const std::lock_guard<std::mutex> lock(probe_mutex_);
        std::uint64_t next = next_probe_.load();
        if (total < next)
            return;
        while (next <= total)
            next *= 2;
        next_probe_.store(next);
        try {
            // The pointer goes through a volatile member so the pair cannot be optimised away.
            sink_ = ::operator new(total * sizeof(PlanNode));
            ::operator delete(sink_);
            sink_ = nullptr;
        } catch (...) {
            stopped_.store(true);
            throw;
        }
    }

    std::atomic<std::uint64_t> total_{0};
    std::atomic<std::uint64_t> next_probe_{std::uint64_t{1} << 20};
    std::atomic<bool> stopped_{false};
    std::mutex probe_mutex_;
    void *volatile sink_ = nullptr; // guarded by probe_mutex_
};

std::uint64_t action_plan_workers()
{
    std::uint64_t workers = std::max<std::uint64_t>(1, std::thread::hardware_concurrency());
    if (const char *text = std::getenv("TARVENA_ACTIONPLAN_MAX_WORKERS")) {
        // Read like a standard string-to-int conversion: trailing text is ignored, and a value
        // that is not a positive int leaves the default.
        const NumberScan<std::int64_t> scan = scan_c_integer(text);
        if (scan.status == NumberScanStatus::ok && scan.value > 0 &&
            scan.value <= std::numeric_limits<std::int32_t>::max())
            workers = static_cast<std::uint64_t>(scan.value);
    }
    return workers;
}

ActionPlan::ActionPlan(TreeConfig config, const CardContext &context)
    : config_(std::move(config)), board_(context.board()), context_(&context)
{
    validate_tree_config(config_);
    max_workers_ = action_plan_workers();
    max_async_depth_ = kMaxAsyncDepth;

    PlanNode root;
    root.kind = kNodeDecision;
    root.player = static_cast<std::uint8_t>(kSeatOop);
    root.street = static_cast<std::uint8_t>(std::min<std::uint32_t>(config_.starting_street, 255));
    root.pot = config_.starting_pot;
    root.turn = board_[3];
    root.river = board_[4];

    BuildContext root_context;
    root_context.stack = {config_.effective_stack, config_.effective_stack};
    root_context.pot = config_.starting_pot;
    for (const CardCode card : board_)
        root_context.dead_cards |= card_bit(card);
    root_context.turn = board_[3];
    root_context.river = board_[4];

    if (max_workers_ > 1) {
        build_parallel(std::move(root), root_context);
    } else {
        // The sequential build that defines the numbering: depth-first pre-order, children in
        // action order. Counting first lets the list be allocated once.
        CountBudget budget;
        std::uint64_t batch = 0;
        const std::uint64_t total = count_subtree(root, root_context, budget, batch);
        nodes_.resize(total);
        build_recursive(nodes_, 0, std::move(root), root_context, total);
    }
    context_ = nullptr;
}

std::vector<ActionPlan::PlannedChild> ActionPlan::plan_children(const PlanNode &node,
                                                                const BuildContext &context) const
{
    if (node.kind == kNodeDecision)
        return decision_children(node, context);
    if (node.kind == kNodeChance)
        return chance_children(node, context);
    if (node.kind == kNodeTerminal && node.runout_pending != 0)
        return runout_children(node, context);
    return {};
}

std::uint64_t ActionPlan::count_subtree(const PlanNode &node, const BuildContext &context,
                                        CountBudget &budget, std::uint64_t &batch) const
{
    budget.count_one(batch);
    if (budget.stopped())
        return 1;
    std::uint64_t count = 1;
    for (const PlannedChild &child : plan_children(node, context))
        count += count_subtree(child.node, child.context, budget, batch);
    return count;
}

std::uint64_t ActionPlan::build_recursive(NodeList &nodes, std::uint64_t index, PlanNode node,
                                          const BuildContext &context, std::uint64_t end) const
{
    if (index >= end)
        throw std::logic_error("Betting tree build overran its index range");
    std::vector<PlannedChild> planned = plan_children(node, context);
    node.actions.reserve(planned.size());
    node.children.reserve(planned.size());
    std::uint64_t next = index + 1;
    for (PlannedChild &child : planned) {
        node.actions.push_back(child.action);
        node.children.push_back(next);
        next = build_recursive(nodes, next, std::move(child.node), child.context, end);
    }
    nodes[index] = std::move(node);
    return next;
}

void ActionPlan::expand_top(std::vector<TopSlot> &slots, std::size_t slot,
                            std::uint64_t depth) const
{
    if (depth >= max_async_depth_) {
        slots[slot].frontier = true;
        return;
    }
    std::vector<PlannedChild> planned = plan_children(slots[slot].node, slots[slot].context);
    slots[slot].node.actions.reserve(planned.size());
    slots[slot].node.children.reserve(planned.size());
    for (PlannedChild &child : planned) {
        const std::size_t child_slot = slots.size();
        slots[slot].node.actions.push_back(child.action);
        slots[slot].children.push_back(child_slot);
        slots.push_back(TopSlot{std::move(child.node), child.context, {}, false, 1, 0});
        expand_top(slots, child_slot, depth + 1);
    }
}

void ActionPlan::build_parallel(PlanNode root, const BuildContext &context)
{
    // 1. The root, its children and grandchildren, in pre-order; the subtrees below them are the
    //    frontier.
    std::vector<TopSlot> slots;
    slots.push_back(TopSlot{std::move(root), context, {}, false, 1, 0});
    expand_top(slots, 0, 0);
    std::vector<std::size_t> frontier;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        if (slots[s].frontier)
            frontier.push_back(s);
    }

    // 2. Count every frontier subtree.
    CountBudget budget;
    run_jobs(frontier.size(), max_workers_, [&](std::size_t j) {
        TopSlot &slot = slots[frontier[j]];
        std::uint64_t batch = 0;
        slot.size = count_subtree(slot.node, slot.context, budget, batch);
    });

    // 3. Sizes of the expanded subtrees (children have larger slot numbers), then the indices:
    //    each child starts right after the previous child's whole subtree.
    for (std::size_t s = slots.size(); s-- > 0;) {
        if (slots[s].frontier)
            continue;
        slots[s].size = 1;
        for (const std::size_t child : slots[s].children)
            slots[s].size += slots[child].size;
    }
    for (std::size_t s = 0; s < slots.size(); ++s) {
        std::uint64_t next = slots[s].index + 1;
        for (const std::size_t child : slots[s].children) {
            slots[child].index = next;
            next += slots[child].size;
        }
    }

    // 4. Write the expanded nodes here and every frontier subtree into its own index range,
    //    largest first so that the long jobs start early.
    nodes_.resize(slots[0].size);
    for (TopSlot &slot : slots) {
        if (slot.frontier)
            continue;
        for (const std::size_t child : slot.children)
            slot.node.children.push_back(slots[child].index);
        nodes_[slot.index] = std::move(slot.node);
    }
    std::stable_sort(frontier.begin(), frontier.end(),
                     [&](std::size_t a, std::size_t b) { return slots[a].size > slots[b].size; });
    run_jobs(frontier.size(), max_workers_, [&](std::size_t j) {
        TopSlot &slot = slots[frontier[j]];
        const std::uint64_t end = slot.index + slot.size;
        if (build_recursive(nodes_, slot.index, std::move(slot.node), slot.context, end) != end)
            throw std::logic_error("Betting tree build overran its index range");
    });
}

std::vector<ActionPlan::PlannedChild>
ActionPlan::decision_children(const PlanNode &node, const BuildContext &context) const
{
    if (node.street > 2)
        throw std::logic_error("Unknown street");
    const StreetBetConfig &block = config_.streets[node.street];
    const Seat seat = node.player;
    const Seat other = 1 - seat;

    // 1. The facts of this decision. The pot and stacks were validated to fit in 32 bits with
    //    both stacks in, so every sum below does too; 64-bit keeps that obvious.
    const std::int64_t own = context.stack[seat];
    const std::int64_t opp = context.stack[other];
    const std::int64_t to_call = own - opp;
    const std::int64_t level = context.current_level;
    BetSizingContext sizing;
    sizing.pot_if_call =
        static_cast<std::int32_t>(config_.starting_pot + 2 * (node.matched + to_call));
    sizing.current_level = context.current_level;
    sizing.to_call = static_cast<std::int32_t>(to_call);
    sizing.allin_amount = static_cast<std::int32_t>(level + opp);
    sizing.min_amount =
        static_cast<std::int32_t>(std::max<std::int64_t>(1, level + std::min(to_call, opp)));
    sizing.streets_left = 3 - static_cast<std::int32_t>(node.street);
    sizing.bets_this_street = context.bets_this_street;
    sizing.stack_to_pot =
        sizing.pot_if_call > 0 ? static_cast<double>(opp) / sizing.pot_if_call : 0.0;
    const double pot_if_call = sizing.pot_if_call;

    // 2. A lead: OOP's first decision of the starting street, or its first one after a deal when
    //    IP made the bet or raise that OOP called.
    const bool lead =
        seat == kSeatOop && block.lead_sizes.has_value() &&
        ((context.previous_action == kActionDeal && context.closing_aggressor == kSeatIp) ||
         (context.previous_action == 0 && node.street == config_.starting_street));

    std::vector<PlanAction> actions;
    const auto add_sized = [&](const SizeSpec &size, bool raise) {
        std::int32_t amount;
        if (raise && size.kind == kSizePotFraction)
            amount = clamp_rounded_amount(std::round(size.value * pot_if_call) +
                                              static_cast<double>(level),
                                          sizing.min_amount, sizing.allin_amount);
        else
            amount = bet_amount(size, sizing);
        const std::uint8_t kind = amount == sizing.allin_amount ? kActionAllIn
                                  : raise                       ? kActionRaise
                                                                : kActionBet;
        actions.push_back(PlanAction{kind, amount});
    };

    // 3. The base list.
    if (lead) {
        actions.push_back(PlanAction{kActionCheck, 0});
        for (const SizeSpec &size : *block.lead_sizes)
            add_sized(size, /*raise=*/false);
    } else if (context.previous_action == 0 || context.previous_action == kActionCheck ||
               context.previous_action == kActionDeal) {
        actions.push_back(PlanAction{kActionCheck, 0});
        for (const SizeSpec &size : block.seats[seat].bets)
            add_sized(size, /*raise=*/false);
    } else {
        actions.push_back(PlanAction{kActionFold, 0});
        actions.push_back(
            PlanAction{kActionCall, static_cast<std::int32_t>(clamp_low_wins(to_call, 0, own))});
        if (!context.allin) {
            for (const SizeSpec &size : block.seats[seat].raises) {
                if (size.kind == kSizeFixed && size.raise_cap >= 1 &&
                    context.bets_this_street >= size.raise_cap)
                    continue;
                add_sized(size, /*raise=*/true);
            }
        }
    }

    // 4. Jam threshold: an all-in small against the pot after a call (bound included).
    const double jam = config_.jam_threshold[seat];
    if (!context.allin && jam > 0.0 && sizing.allin_amount >= 1 &&
        static_cast<double>(sizing.allin_amount) <= std::round(pot_if_call * jam)) {
        const bool has_allin = std::any_of(actions.begin(), actions.end(), [](const PlanAction &a) {
            return a.kind == kActionAllIn;
        });
        if (!has_allin)
            actions.push_back(PlanAction{kActionAllIn, sizing.allin_amount});
    }

    // 5. All-in conversion of bets and raises that leave too little behind.
    for (PlanAction &action : actions) {
        if (action.kind != kActionBet && action.kind != kActionRaise)
            continue;
        const std::int64_t amount =
            clamp_low_wins(action.amount, sizing.min_amount, sizing.allin_amount);
        const double pot_after =
            static_cast<double>(context.pot) + 2.0 * static_cast<double>(amount - level);
        const double bound =
            static_cast<double>(level) + std::round(pot_after * config_.allin_conversion_ratio);
        if (static_cast<double>(sizing.allin_amount) <= bound || amount == sizing.allin_amount)
            action = PlanAction{kActionAllIn, sizing.allin_amount};
        else
            action.amount = static_cast<std::int32_t>(amount);
    }

    // 6. Order, then 7. merge sizes closer than the gap (equal ones with gap 0), keeping the
    //    larger of two near sizes. Compared as pot fractions in floating point.
    sort_actions(actions);
    if (sizing.pot_if_call > 0) {
        const double gap = config_.min_size_gap;
        double previous = std::numeric_limits<std::int32_t>::max();
        std::vector<bool> keep(actions.size(), true);
        for (std::size_t i = actions.size(); i-- > 0;) {
            const PlanAction &action = actions[i];
            if (action.kind < kActionBet || action.kind > kActionAllIn || action.amount <= 0)
                continue;
            const double fraction = (static_cast<double>(action.amount) - level) / pot_if_call;
            const double previous_fraction = (previous - level) / pot_if_call;
            if (fraction < (previous_fraction - gap) / (gap + 1.0) * 0.999999999999)
                previous = action.amount;
            else
                keep[i] = false;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (keep[i])
                actions[kept++] = actions[i];
        }
        actions.resize(kept);
    }

    // 8. One child per action.
    std::vector<PlannedChild> children;
    children.reserve(actions.size());
    for (const PlanAction &action : actions) {
        PlannedChild child;
        child.action = action;
        BuildContext &next = child.context;
        next = context;
        next.previous_action = action.kind;
        next.closing_aggressor = 0;
        next.last_actor = static_cast<std::uint8_t>(seat);
        next.last_betting_action = action.kind;

        PlanNode &child_node = child.node;
        child_node.kind = kNodeDecision;
        child_node.player = static_cast<std::uint8_t>(seat);
        child_node.street = node.street;
        child_node.runout_pending = 0;
        child_node.matched = node.matched;

        switch (action.kind) {
        case kActionFold:
            child_node.kind = kNodeTerminal; // the folder stays the node's player
            break;
        case kActionCheck:
            if (seat == kSeatOop) {
                child_node.player = static_cast<std::uint8_t>(kSeatIp);
            } else if (node.street >= 2) {
                child_node.kind = kNodeTerminal; // showdown
                child_node.player = static_cast<std::uint8_t>(kSeatOop);
            } else {
                child_node.kind = kNodeChance;
                child_node.player = static_cast<std::uint8_t>(kSeatOop);
                child_node.street = static_cast<std::uint8_t>(node.street + 1);
            }
            break;
        case kActionCall: {
            const std::int32_t chips = action.amount;
            next.bets_this_street = 0;
            next.closing_aggressor = static_cast<std::uint8_t>(other);
            next.stack[seat] -= chips;
            next.current_level = 0;
            next.pot += chips;
            next.invested[seat] += chips;
            child_node.matched += chips;
            child_node.player = static_cast<std::uint8_t>(kSeatOop);
            if (node.street >= 2) {
                child_node.kind = kNodeTerminal; // showdown
            } else if (next.allin || next.stack[0] <= 0 || next.stack[1] <= 0) {
                child_node.kind = kNodeTerminal; // all-in: the board is run out below
                child_node.runout_pending = 1;
                child_node.street = static_cast<std::uint8_t>(node.street + 1);
                next.allin = 1;
            } else {
                child_node.kind = kNodeChance;
                child_node.street = static_cast<std::uint8_t>(node.street + 1);
            }
            break;
        }
        default: { // bet, raise or all-in to action.amount
            const std::int64_t matched_now = clamp_low_wins(to_call, 0, own);
            const std::int64_t chips = clamp_low_wins(
                std::max<std::int64_t>(action.amount - level, 0) + matched_now, 0, own);
            next.stack[seat] -= static_cast<std::int32_t>(chips);
            next.current_level = action.amount;
            next.invested[seat] += static_cast<std::int32_t>(chips);
            next.pot += static_cast<std::int32_t>(chips);
            next.bets_this_street += 1;
            next.allin = action.kind == kActionAllIn ? 1 : 0;
            child_node.matched += static_cast<std::int32_t>(matched_now);
            child_node.player = static_cast<std::uint8_t>(other);
            break;
        }
        }

        copy_betting_state(child_node, next);
        children.push_back(std::move(child));
    }
    return children;
}

void ActionPlan::sort_actions(std::vector<PlanAction> &actions)
{
    // Unsized actions first in their order; sized ones ascending by amount, then by kind.
    std::stable_sort(actions.begin(), actions.end(), [](const PlanAction &a, const PlanAction &b) {
        const bool sized_a = is_sized(a);
        const bool sized_b = is_sized(b);
        if (sized_a != sized_b)
            return !sized_a;
        if (!sized_a)
            return false;
        if (a.amount != b.amount)
            return a.amount < b.amount;
        return a.kind < b.kind;
    });
}

std::vector<CardCode> ActionPlan::deal_cards(const BuildContext &context) const
{
    // Only one representative of each group of interchangeable cards is dealt.
    const SuitIsomorphism &isomorphism = context_->suit_isomorphism();
    const bool dealing_turn = context.turn == kNoCard;
    const std::vector<CardCode> &left_out =
        dealing_turn ? isomorphism.turn_non_representatives
                     : isomorphism.river_non_representatives[card_suit(context.turn)];
    CardMask excluded = context.dead_cards;
    for (const CardCode card : left_out)
        excluded |= card_bit(card);
    std::vector<CardCode> cards;
    for (std::uint32_t card = 0; card < kCardCount; ++card) {
        if ((excluded & card_bit(static_cast<CardCode>(card))) == 0)
            cards.push_back(static_cast<CardCode>(card));
    }
    return cards;
}

std::vector<ActionPlan::PlannedChild>
ActionPlan::deal_children(const PlanNode &node, const BuildContext &context, bool runout) const
{
    if (context.turn != kNoCard && context.river != kNoCard)
        return {};
    const bool dealing_turn = context.turn == kNoCard;
    const std::vector<CardCode> cards = deal_cards(context);
    std::vector<PlannedChild> children;
    children.reserve(cards.size());
    for (const CardCode card : cards) {
        PlannedChild child;
        child.action = PlanAction{kActionDeal, card};
        BuildContext &next = child.context;
        next = context;
        next.previous_action = kActionDeal;
        next.dead_cards |= card_bit(card);
        if (dealing_turn)
            next.turn = card;
        else
            next.river = card;

        PlanNode &child_node = child.node;
        child_node.kind = runout ? kNodeTerminal : kNodeDecision;
        child_node.player = static_cast<std::uint8_t>(kSeatOop);
        child_node.street = dealing_turn ? 1 : 2;
        child_node.runout_pending = runout && next.river == kNoCard ? 1 : 0;
        child_node.matched = node.matched;
        copy_betting_state(child_node, next);
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<ActionPlan::PlannedChild> ActionPlan::chance_children(const PlanNode &node,
                                                                  const BuildContext &context) const
{
    return deal_children(node, context, /*runout=*/false);
}

std::vector<ActionPlan::PlannedChild> ActionPlan::runout_children(const PlanNode &node,
                                                                  const BuildContext &context) const
{
    return deal_children(node, context, /*runout=*/true);
}

} // namespace tarvena
