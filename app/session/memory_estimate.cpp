// The solve-memory estimate: builds the card context and the betting tree of a request and adds
// up what a solve of it will hold.
#include <cstdint>
#include <exception>
#include <vector>

#include "app/session/sizing_translation.h"
#include "app/session/solve_session.h"
#include "app/session/solve_setup.h"
#include "solver_engine/action_plan.h"
#include "solver_engine/card_context.h"
#include "solver_engine/game.h"
#include "solver_engine/solver_storage.h"

namespace tarvena_app {

namespace {

template <typename T> std::uint64_t capacityBytes(const std::vector<T> &list)
{
    return static_cast<std::uint64_t>(list.capacity()) * sizeof(T);
}

// Bytes per entry of a decision node's A x H per-hand, per-action state. Plain storage keeps
// the float regrets and the float cumulative strategy. Packed storage keeps both int16 copies
// for good, and a float copy wherever a vector is unpacked: the evaluation passes and queries
// leave every cumulative strategy unpacked and the regret pass leaves the opponent's regrets
// unpacked, so at its peak packed storage can hold both forms of everything.
constexpr std::uint64_t kPlainEntryBytes = 2 * sizeof(float);
constexpr std::uint64_t kPackedEntryBytes = 2 * sizeof(float) + 2 * sizeof(std::int16_t);

void setError(std::string *error, const char *message) noexcept
{
    if (!error)
        return;
    try {
        *error = message;
    } catch (...) {
        // Out of memory while reporting: ok stays false, which is all the caller must read.
    }
}

} // namespace

MemoryEstimate SolveSession::estimateMemory(const SolveConfig &config, std::string *error)
{
    MemoryEstimate estimate;
    try {
        const tarvena::BoardCards board = boardFromText(config.board);
        const tarvena::RangeWeights oopRange = rangeWeightsFromText(config.oopRange);
        const tarvena::RangeWeights ipRange = rangeWeightsFromText(config.ipRange);
        const tarvena::TreeConfig tree = treeConfigFromRequest(config, SizingErrors::asRaised);

        const tarvena::CardContext context(board, oopRange, ipRange);
        const tarvena::ActionPlan plan(tree, context);

        estimate.cardContextBytes = context.memory_bytes();
        estimate.oopHands = context.hands(tarvena::kSeatOop).size();
        estimate.ipHands = context.hands(tarvena::kSeatIp).size();
        estimate.nodeCount = plan.node_count();

        // The tree is held twice during a solve: by the game's betting-tree builder and as the
        // game's own node list (reserved to the node count, lists copied to their length).
        const std::vector<tarvena::PlanNode> &nodes = plan.nodes();
        std::uint64_t treeBytes = capacityBytes(nodes);
        treeBytes += estimate.nodeCount * sizeof(tarvena::GameNode);

        // The solver keeps one NodeState and one distinct-children flag per node, and A x H
        // entries for every decision node with actions.
        const std::uint64_t entryBytes = config.compress ? kPackedEntryBytes : kPlainEntryBytes;
        std::uint64_t strategyBytes =
            estimate.nodeCount * (sizeof(tarvena::NodeState) + sizeof(std::uint8_t));

        for (const tarvena::PlanNode &node : nodes) {
            treeBytes += capacityBytes(node.actions) + capacityBytes(node.children);
            treeBytes += node.actions.size() * sizeof(tarvena::PlanAction) +
                         node.children.size() * sizeof(std::uint64_t);
            if (node.kind != tarvena::kNodeDecision || node.actions.empty())
                continue;
            ++estimate.decisionNodeCount;
            const std::uint64_t hands = context.hands(node.player).size();
            strategyBytes += hands * node.actions.size() * entryBytes;
        }
        estimate.treeBytes = treeBytes;
        estimate.strategyBytes = strategyBytes;

        const double sum = static_cast<double>(estimate.treeBytes) +
                           static_cast<double>(estimate.cardContextBytes) +
                           static_cast<double>(estimate.strategyBytes);
        estimate.totalBytes = static_cast<std::uint64_t>(sum * 1.1);
        estimate.ok = true;
    } catch (const std::exception &e) {
        estimate = MemoryEstimate{};
        setError(error, e.what());
    } catch (...) {
        estimate = MemoryEstimate{};
        setError(error, "Unknown error");
    }
    return estimate;
}

} // namespace tarvena_app
