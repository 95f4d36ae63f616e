// The solve-memory estimate: builds the card context and the betting tree of a request and adds
// up what a solve of it will hold.
#include <algorithm>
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

// Bytes per entry of a decision node's A x H per-hand, per-action state: the float regrets and
// the float cumulative strategy, or with packed storage their two int16 copies only (a pass
// unpacks a node's values into its scratch frames for the length of a visit).
constexpr std::uint64_t kPlainEntryBytes = 2 * sizeof(float);
constexpr std::uint64_t kPackedEntryBytes = 2 * sizeof(std::int16_t);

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

        const std::vector<tarvena::PlanNode> &nodes = plan.nodes();
        const std::uint64_t handsMax = std::max(estimate.oopHands, estimate.ipHands);

        // Tree: the betting tree's node list, which the game walks in place; and the result's
        // node table, built once while the solver still lives and then moved on to the
        // controller, with the per-action frequencies gathered for it.
        std::uint64_t treeBytes = capacityBytes(nodes);
        std::uint64_t actionTotal = 0;

        // Solver: one NodeState and one distinct-children flag per node, A x H entries for
        // every decision node with actions, and the scratch frames of every pass.
        const std::uint64_t entryBytes = config.compress ? kPackedEntryBytes : kPlainEntryBytes;
        std::uint64_t strategyBytes =
            estimate.nodeCount * (sizeof(tarvena::NodeState) + sizeof(std::uint8_t));

        // Largest action and chance-child counts per depth, for the scratch frames. The passes
        // stop at terminals, so the nodes below an all-in's run-out are never visited.
        std::vector<std::uint32_t> depth(nodes.size(), 0);
        std::vector<std::uint64_t> actionsAtDepth;
        std::vector<std::uint64_t> chanceChildrenAtDepth;

        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const tarvena::PlanNode &node = nodes[i];
            treeBytes += capacityBytes(node.actions) + capacityBytes(node.children);
            actionTotal += node.actions.size();
            for (const std::uint64_t child : node.children) {
                if (child < depth.size())
                    depth[child] = depth[i] + 1;
            }
            if (node.kind == tarvena::kNodeTerminal || node.actions.empty())
                continue;
            if (actionsAtDepth.size() <= depth[i]) {
                actionsAtDepth.resize(depth[i] + 1, 0);
                chanceChildrenAtDepth.resize(depth[i] + 1, 0);
            }
            if (node.kind == tarvena::kNodeChance) {
                chanceChildrenAtDepth[depth[i]] =
                    std::max<std::uint64_t>(chanceChildrenAtDepth[depth[i]], node.children.size());
                continue;
            }
            ++estimate.decisionNodeCount;
            actionsAtDepth[depth[i]] =
                std::max<std::uint64_t>(actionsAtDepth[depth[i]], node.actions.size());
            const std::uint64_t hands = context.hands(node.player).size();
            strategyBytes += hands * node.actions.size() * entryBytes;
        }

        // A frame holds up to seven A x H vectors (two of them the unpacked values of packed
        // storage) and five H vectors at a decision, and one children x H vector at a chance
        // node. Stacks: one per seat for the regret passes, one
        // for the evaluation running on the solve thread, and one per pool worker when there are
        // chance nodes (the pool splits only their children).
        std::uint64_t floatsPerStack = 0;
        bool hasChance = false;
        for (std::size_t d = 0; d < actionsAtDepth.size(); ++d) {
            floatsPerStack += (7 * actionsAtDepth[d] + 5 + chanceChildrenAtDepth[d]) * handsMax;
            hasChance = hasChance || chanceChildrenAtDepth[d] > 0;
        }
        const std::uint64_t poolWorkers = std::max<std::uint64_t>(config.threadCount, 1) - 1;
        const std::uint64_t stacks = 3 + (hasChance ? poolWorkers : 0);
        strategyBytes += stacks * (sizeof(tarvena::ScratchStack) + floatsPerStack * sizeof(float));

        treeBytes += NodeMetaTable::bytesFor(estimate.nodeCount, actionTotal);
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
