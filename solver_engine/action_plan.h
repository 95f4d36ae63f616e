// The betting tree of a heads-up postflop hand: player decisions with their generated actions,
// chance nodes that deal the turn and the river, and terminal nodes (fold, showdown, all-in before
// the river with its run-out below it).
//
// Node indices (`nodeIndex`) are positions in the node list, numbered in depth-first pre-order
// with children in the order of their parent's actions, the root being 0: every node's subtree is
// one contiguous range starting at the node itself, a node's first child is the next index, and
// each later child starts right after the previous child's whole subtree. Project files and node
// locks store these indices, so the same configuration and card context always give the same
// list, whatever the parallelism of the build.
//
// Chips are whole chips (i32). Streets: 0 flop, 1 turn, 2 river. Seats: 0 OOP, 1 IP.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver_engine/cards.h"
#include "solver_engine/tree_config.h"

namespace tarvena {

class CardContext;

// Values of `PlanAction::kind`.
inline constexpr std::uint8_t kActionFold = 1;
inline constexpr std::uint8_t kActionCheck = 2;
inline constexpr std::uint8_t kActionCall = 3;
inline constexpr std::uint8_t kActionBet = 4;
inline constexpr std::uint8_t kActionRaise = 5;
inline constexpr std::uint8_t kActionAllIn = 6;
inline constexpr std::uint8_t kActionDeal = 7;

// Values of `PlanNode::kind`.
inline constexpr std::uint8_t kNodeDecision = 0;
inline constexpr std::uint8_t kNodeChance = 1;
inline constexpr std::uint8_t kNodeTerminal = 2;

struct PlanAction {
    std::uint8_t kind = 0;
    // Fold and check: 0. Call: the chips the caller adds. Bet, raise, all-in: the acting seat's
    // total commitment on this street after the action (bet-to / raise-to). Deal: the CardCode.
    std::int32_t amount = 0;

    bool operator==(const PlanAction &) const = default;
};

struct PlanNode {
    std::uint8_t kind = kNodeDecision;
    // Seat to act at a decision; the folder at a fold terminal; 0 at every other node.
    std::uint8_t player = 0;
    // Street of a decision; a chance node carries the street it deals (1 turn, 2 river); a
    // showdown is on street 2; an all-in terminal is on the street after the call.
    std::uint8_t street = 0;
    std::uint8_t runout_pending = 0;     // 1 on an all-in terminal whose river is still to come
    std::int32_t matched = 0;            // the smaller of the two investments
    std::vector<PlanAction> actions;     // in their final order
    std::vector<std::uint64_t> children; // children[i] is the node reached by actions[i]
    std::int32_t pot = 0;                // starting pot + both investments
    std::array<std::int32_t, 2> invested{0, 0}; // chips each seat has put in since the root
    std::uint8_t last_betting_action = 0; // last fold/check/call/bet/raise/all-in; 0 at the root
    std::uint8_t last_actor = 0;          // seat that took it; 0 at the root
    CardCode turn = kNoCard;
    CardCode river = kNoCard;

    bool operator==(const PlanNode &) const = default;
};

// Builds the whole tree in its constructor; read-only (and safe to read from any thread)
// afterwards. Neither copyable nor movable.
class ActionPlan
{
public:
    // The betting state handed down while building.
    struct BuildContext {
        std::uint8_t previous_action = 0; // action that led here, deals included (7); 0 at root
        std::int32_t bets_this_street = 0;
        std::uint8_t allin = 0; // 1 once a seat has gone all-in
        // Set by a call to the seat whose bet or raise was called; 0 after any other betting
        // action; deals leave it.
        std::uint8_t closing_aggressor = 0;
        std::array<std::int32_t, 2> stack{0, 0}; // chips behind, by seat
        std::int32_t current_level = 0;          // highest street commitment on this street
        std::array<std::int32_t, 2> invested{0, 0};
        std::int32_t pot = 0;
        std::uint8_t last_actor = 0;
        std::uint8_t last_betting_action = 0;
        CardMask dead_cards = 0; // the board so far
        CardCode turn = kNoCard;
        CardCode river = kNoCard;
    };

    // One generated child before it is numbered (its node has empty lists).
    struct PlannedChild {
        PlanAction action;
        BuildContext context;
        PlanNode node;
    };

    // `context` must outlive the constructor only. Throws std::invalid_argument for a degenerate
    // or overflowing pot and stack (validate_tree_config), std::logic_error "Unknown street" for a
    // decision on a street other than 0..2, or std::bad_alloc. Every build thread has finished
    // before an error leaves the constructor.
    //
    // The subtrees below the root's grandchildren are counted, then built straight into their
    // final index ranges, by up to max_workers threads (the constructing one included):
    // max_workers is TARVENA_ACTIONPLAN_MAX_WORKERS when it reads as a decimal integer above 0
    // (leading white space and a sign accepted, trailing text ignored), else the hardware thread
    // count. With one worker the whole tree is built on the constructing thread.
    ActionPlan(TreeConfig config, const CardContext &context);

    ActionPlan(const ActionPlan &) = delete;
    ActionPlan &operator=(const ActionPlan &) = delete;

    std::uint64_t node_count() const { return nodes_.size(); }
    // The caller keeps index below node_count().
    const PlanNode &node(std::uint64_t index) const { return nodes_[index]; }
    const std::vector<PlanNode> &nodes() const { return nodes_; }
    const TreeConfig &config() const { return config_; }
    const BoardCards &board() const { return board_; }
    std::uint64_t max_workers() const { return max_workers_; }

private:
    using NodeList = std::vector<PlanNode>;

    // A node above the parallel frontier (expanded on the constructing thread), or the root of a
    // frontier subtree (counted and built by a job).
    struct TopSlot {
        PlanNode node;
        BuildContext context;
        std::vector<std::size_t> children; // slot indices, in action order
        bool frontier = false;
        std::uint64_t size = 1;  // nodes in the subtree
        std::uint64_t index = 0; // nodeIndex
    };

    // The node's children in action order; none for a terminal without a pending run-out.
    std::vector<PlannedChild> plan_children(const PlanNode &node,
                                            const BuildContext &context) const;
    // Shared by the counting passes of one build (see action_plan.cpp).
    class CountBudget;
    // Nodes in the subtree of `node`, itself included. Throws std::bad_alloc when the tree
    // counted so far could not be held; stops early (with a partial count) once another counting
    // job has failed.
    // `batch` is the calling job's count not yet added to the budget.
    std::uint64_t count_subtree(const PlanNode &node, const BuildContext &context,
                                CountBudget &budget, std::uint64_t &batch) const;
    // Writes `node` at nodes[index] and its subtree in pre-order right after it, and returns one
    // past the last index written. Throws std::logic_error rather than write at or beyond `end`.
    std::uint64_t build_recursive(NodeList &nodes, std::uint64_t index, PlanNode node,
                                  const BuildContext &context, std::uint64_t end) const;
    // Expands the slot's children until depth max_async_depth_; deeper nodes become frontier slots.
    void expand_top(std::vector<TopSlot> &slots, std::size_t slot, std::uint64_t depth) const;
    void build_parallel(PlanNode root, const BuildContext &context);
    std::vector<PlannedChild> decision_children(const PlanNode &node,
                                                const BuildContext &context) const;
    std::vector<PlannedChild> chance_children(const PlanNode &node,
                                              const BuildContext &context) const;
    std::vector<PlannedChild> runout_children(const PlanNode &node,
                                              const BuildContext &context) const;
    std::vector<PlannedChild> deal_children(const PlanNode &node, const BuildContext &context,
                                            bool runout) const;
    std::vector<CardCode> deal_cards(const BuildContext &context) const;
    static void sort_actions(std::vector<PlanAction> &actions);

    TreeConfig config_;
    BoardCards board_{};
    const CardContext *context_ = nullptr; // set during construction only
    std::vector<PlanNode> nodes_;
    std::uint64_t max_workers_ = 1;
    std::uint64_t max_async_depth_ = 2;
};

// Threads the tree build may use (see ActionPlan); reads TARVENA_ACTIONPLAN_MAX_WORKERS anew.
std::uint64_t action_plan_workers();

} // namespace tarvena
