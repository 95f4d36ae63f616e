// The solve-memory estimate: builds the card context and the betting tree of a request and adds
// up what a solve of it will hold.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "app/session/result_queries.h"
#include "app/session/sizing_translation.h"
#include "app/session/solve_session.h"
#include "app/session/solve_setup.h"
#include "solver_engine/action_plan.h"
#include "solver_engine/card_context.h"
#include "solver_engine/game.h"
#include "solver_engine/dcfr_solver.h"

namespace tarvena_app {

namespace {

template <typename T> std::uint64_t capacityBytes(const std::vector<T> &list)
{
    return static_cast<std::uint64_t>(list.capacity()) * sizeof(T);
}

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
        checkStartingStreet(config);
        const tarvena::RangeWeights oopRange = readRange(config.oopRange, "OOP range");
        const tarvena::RangeWeights ipRange = readRange(config.ipRange, "IP range");
        const tarvena::TreeConfig tree = treeConfigFromRequest(config, SizingErrors::asRaised);

        const tarvena::CardContext context(board, oopRange, ipRange);
        const tarvena::ActionPlan plan(tree, context);

        estimate.cardContextBytes = context.memory_bytes();
        estimate.oopHands = context.hands(tarvena::kSeatOop).size();
        estimate.ipHands = context.hands(tarvena::kSeatIp).size();
        estimate.nodeCount = plan.node_count();

        const std::vector<tarvena::PlanNode> &nodes = plan.nodes();

        // Tree: the betting tree's node list, which the game walks in place; and the result's
        // node table, built once while the solver still lives and then moved on to the
        // controller, with the per-action frequencies gathered for it.
        std::uint64_t treeBytes = capacityBytes(nodes);
        std::uint64_t actionTotal = 0;
        for (const tarvena::PlanNode &node : nodes) {
            treeBytes += capacityBytes(node.actions) + capacityBytes(node.children);
            actionTotal += node.actions.size();
            if (node.kind == tarvena::kNodeDecision && !node.actions.empty())
                ++estimate.decisionNodeCount;
        }

        // Solver: what the engine says a solve of this tree holds (node states, regrets and
        // strategy sums, scratch memory of every thread).
        const std::uint64_t strategyBytes = tarvena::DiscountedCfr::memory_bytes(
            nodes, context, config.compress, config.threadCount);

        treeBytes += NodeMetaTable::bytesFor(estimate.nodeCount, actionTotal);
        // The answers made while the solve finishes, which come with the result.
        for (const std::uint64_t index : nodesAnsweredWhileFinishing(nodes)) {
            const tarvena::PlanNode &node = nodes[index];
            treeBytes += nodeAnswersBytes(context.hands(node.player).size(), node.actions.size());
        }
        estimate.treeBytes = treeBytes;
        estimate.strategyBytes = strategyBytes;

        const double sum = static_cast<double>(estimate.treeBytes) +
                           static_cast<double>(estimate.cardContextBytes) +
                           static_cast<double>(estimate.strategyBytes);
        estimate.totalBytes = static_cast<std::uint64_t>(sum * 1.1);
        estimate.ok = true;
    } catch (...) {
        estimate = MemoryEstimate{};
        try {
            estimate.problem = currentRequestProblem();
        } catch (...) {
            estimate.problem.kind = RequestProblem::Kind::outOfMemory; // while reporting
        }
        setError(error, estimate.problem.message.empty() ? "not enough memory"
                                                         : estimate.problem.message.c_str());
    }
    return estimate;
}

} // namespace tarvena_app
