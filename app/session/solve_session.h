// One solve at a time on a worker thread of its own, and the solve-memory estimate.
//
// Threads: start, cancel, clearResult, isRunning and resultHandles are called from one owner
// thread (the interface thread). The worker reports through the progress callback on the worker
// thread; the callback must hand the report over to its own thread and must not block, throw or
// destroy the session. estimateMemory is static and may run on any thread, also beside a solve.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/query_records.h"
#include "app/session/solve_records.h"
#include "solver_engine/cards.h"

namespace tarvena {
class Game;
class DiscountedCfr;
} // namespace tarvena

namespace tarvena_app {

class NodeParents;

// Called on the worker thread with every report, which it receives by value: the final report is
// moved in, so a callback that keeps the result moves it on (never copies it). A callback taking
// a constant reference sees the report only during the call.
using ProgressCallback = std::function<void(SolveProgress)>;

class SolveSession
{
public:
    SolveSession();
    // Cancels a running worker and waits until it has sent its final report and let go of the
    // session: the wait lasts until the worker reaches its next check of the stop flag (see
    // cancel). Must not be called from the progress callback.
    ~SolveSession();

    SolveSession(const SolveSession &) = delete;
    SolveSession &operator=(const SolveSession &) = delete;

    // Starts a solve of a copy of `config` on a new thread and returns true; returns false at
    // once, calling nothing, when a worker is still active. Drops the previous result. If the
    // thread cannot be created the session is left idle and std::system_error is thrown.
    bool start(const SolveConfig &config, ProgressCallback progress);

    // Asks the running worker to stop where it is: a set-up step, an iteration or the finishing
    // work ends at its next check (a chance node of a pass, a block of states or nodes), and the
    // worker reports "Cancelled". No other effect.
    void cancel();

    // Drops the stored result (a running worker is not affected). The solved game and solver are
    // released on the background release thread, so the caller does not wait for their memory.
    void clearResult();

    // A worker is active (from an accepted start until just before its final report).
    bool isRunning() const;

    // The solved game and solver of the last successful solve, both empty when there is none.
    // The copies keep them alive while a caller computes, even if a new solve starts.
    struct ResultHandles {
        std::shared_ptr<const tarvena::Game> game;
        std::shared_ptr<tarvena::DiscountedCfr> solver;
        std::shared_ptr<const NodeParents> parents; // the game's parent table
    };
    ResultHandles resultHandles() const;
    // Whether a solved game is held (the result queries can answer), without copying handles.
    bool holdsResult() const;

    // Result queries about node `index` of the last successful solve. No answer (nullopt) while
    // no result is held or when the node does not fit the question (outside the tree, not a
    // decision node); a query never answers part of a record. They copy the result's handles
    // under the session's lock and compute without it, so a solve may start meanwhile; a query
    // then finishes on the old game. Owner thread only, one at a time. Values are in chips of the
    // pot at the node (see result_queries.h).
    //
    // Every aggregate weighs a hand of the acting seat by its reach at the node (range weight
    // times its own strategy on the path, none when it holds a card dealt on the way); values
    // and equity are taken against the opponent's reach there (node_reach.h).
    //
    // Per action: labels, frequencies (each action's share of the combos; all 0 at a node that
    // is not reached), combos, equity (exact on a complete board, else sampled with a generator
    // seeded from the node index) and EV.
    std::optional<ActionStats> nodeActionStats(std::uint64_t index) const;
    // The four answers below (and the action statistics above) of a decision node at once, from
    // one walk to the node and one evaluation of its values; each absent where its own query
    // has no answer.
    NodeAnswers nodeAnswers(std::uint64_t index) const;
    // The acting range at the node in the 169 hand classes.
    std::optional<HandStrategyGrid> nodeHandStrategy(std::uint64_t index) const;
    // The acting range at the node in the hand categories of its board, in the fixed bucket
    // order.
    std::optional<std::vector<HandBucket>> nodeHandBuckets(std::uint64_t index) const;
    // Every combination of the acting range with its weight on the way to the node (the range
    // weight thinned by the seat's own strategy; 0 for a combination holding a card dealt on the
    // way), its value, each action's value and probability and its hand categories, the opponent
    // arriving thinned by its own strategy. Best value first.
    std::optional<std::vector<ComboRow>> nodeHandCombos(std::uint64_t index) const;
    // The combinations of `seat` that reach any node, with their weight there (range weight
    // thinned by the seat's own strategy on the path; none for a hand holding a dealt card or
    // that the seat never plays down to the node), in hand-list order; an empty list when none
    // is left.
    std::optional<std::vector<ComboRow>> nodeSeatHandCombos(std::uint64_t index,
                                                            tarvena::Seat seat) const;
    // Each action's value for the one pocket named by two card texts (their first two
    // characters each, either order) of the seat acting at the node, as in nodeHandCombos. No
    // answer for another seat, the same card twice, or a pocket the seat's range does not hold
    // or the node's board blocks. Throws std::invalid_argument when a text does not begin with
    // a card.
    std::optional<std::vector<double>> nodePocketActionEvs(std::uint64_t index, tarvena::Seat seat,
                                                           std::string_view first,
                                                           std::string_view second) const;

    // Bytes a solve of `config` will hold: the card context and betting tree are built and
    // measured, the solver state is computed from the tree (node locks are ignored). Never
    // throws: on failure ok is false and *error (when not null) receives the message.
    static MemoryEstimate estimateMemory(const SolveConfig &config, std::string *error);

private:
    struct Shared;
    static void runWorker(std::shared_ptr<Shared> shared, SolveConfig config,
                          ProgressCallback progress, std::shared_ptr<std::atomic<bool>> stop);

    // Flags, result and worker count live in shared ownership, so that a worker that is still
    // returning from its last steps never touches freed memory.
    std::shared_ptr<Shared> m_shared;
};

} // namespace tarvena_app
