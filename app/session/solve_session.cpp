#include "app/session/solve_session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/session/action_labels.h"
#include "app/session/sizing_translation.h"
#include "app/session/solve_setup.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_class.h"

namespace tarvena_app {

// State shared by the session and its workers. A worker holds its own reference, so the object
// outlives a session that is destroyed while the worker returns from its last steps.
struct SolveSession::Shared {
    std::atomic<bool> running{false};
    std::atomic<bool> cancelRequested{false};

    mutable std::mutex resultMutex; // guards game and solver
    std::shared_ptr<const tarvena::Game> game;
    std::shared_ptr<tarvena::DiscountedCfr> solver;

    // Workers that may still call the progress callback; the destructor waits for 0.
    std::mutex workersMutex;
    std::condition_variable workersIdle;
    int activeWorkers = 0;
};

namespace {

constexpr std::uint32_t kCheckInterval = 50;

// The solve status texts read by the interface.
constexpr const char *kStatusBuildingGame = "Init: building game object...";
constexpr const char *kStatusBuildingTree = "Init: building game tree structures...";
constexpr const char *kStatusStartingSolver = "Init: starting solver...";
constexpr const char *kStatusComputingResults = "Finalizing: computing results...";
constexpr const char *kStatusBuildingSnapshot = "Finalizing: building result snapshot...";
constexpr const char *kStatusDone = "Done";
constexpr const char *kStatusCancelled = "Cancelled";

// Fraction done after `iteration` of `limit`: kept below 1 until the final report.
double iterationFraction(std::uint32_t iteration, std::uint32_t limit)
{
    if (limit == 0)
        return 0.0;
    const double fraction = static_cast<double>(iteration) / static_cast<double>(limit);
    return std::clamp(fraction, 0.0, 0.999);
}

// "Iter 50 | exploitability≈0.1234"; fixed notation independent of the process locale, since
// the interface reads the number back out of the text.
std::string iterationStatus(std::uint32_t iteration, float exploitability)
{
    char number[64];
    const auto written =
        std::to_chars(number, number + sizeof number, static_cast<double>(exploitability),
                      std::chars_format::fixed, 4);
    std::string status = "Iter ";
    status += std::to_string(iteration);
    status += " | exploitability\xE2\x89\x88"; // U+2248 ALMOST EQUAL TO
    status.append(number, written.ptr);
    return status;
}

void report(const ProgressCallback &progress, double fraction, std::string status)
{
    if (progress)
        progress(SolveProgress{fraction, std::move(status), std::nullopt});
}

// Solver frequencies cleaned (non-finite or negative entries become 0; missing entries are 0)
// and normalised to sum to 1; 1/n each when nothing is left.
std::vector<float> cleanFrequencies(const std::vector<float> &raw, std::size_t n)
{
    std::vector<float> frequencies(n, 0.0f);
    double sum = 0.0;
    for (std::size_t a = 0; a < n && a < raw.size(); ++a) {
        const float value = raw[a];
        frequencies[a] = std::isfinite(value) && value >= 0.0f ? value : 0.0f;
        sum += frequencies[a];
    }
    for (float &value : frequencies) {
        value = sum > 0.0 ? static_cast<float>(value / sum) : 1.0f / static_cast<float>(n);
    }
    return frequencies;
}

// Forces the strategy of whole hand classes at decision nodes. Locks that name no valid node,
// action or class, or no hand of the acting range, leave the node free.
void applyNodeLocks(tarvena::Game &game, const std::vector<NodeLock> &locks)
{
    struct ClassLock {
        std::uint64_t action = 0;
        float prob = 0.0f;
    };
    const std::uint64_t nodeCount = game.nodes().size();
    // node -> class label -> lock; a later lock of the same node and class wins.
    std::map<std::uint64_t, std::map<std::string, ClassLock>> grouped;
    for (const NodeLock &lock : locks) {
        if (lock.hand.empty() || lock.nodeIndex >= nodeCount)
            continue;
        // A probability that is not a number would poison the solve; it locks nothing.
        if (std::isnan(lock.actionProb))
            continue;
        grouped[lock.nodeIndex][lock.hand] = {lock.actionIndex,
                                              std::clamp(lock.actionProb, 0.0f, 1.0f)};
    }

    for (auto &[nodeIndex, classes] : grouped) {
        const tarvena::GameNode &node = game.nodes()[nodeIndex];
        const std::uint64_t actions = node.actions.size();
        if (node.kind != tarvena::kNodeDecision || actions == 0)
            continue;
        std::erase_if(classes, [&](const auto &entry) { return entry.second.action >= actions; });
        if (classes.empty())
            continue;
        const std::span<const tarvena::HandCode> hands = game.context().hands(node.player);
        const std::uint64_t handCount = hands.size();
        if (handCount == 0)
            continue;

        // Action-major A x H; -1 marks a hand that is not locked.
        std::vector<float> strategy(actions * handCount, -1.0f);
        bool matched = false;
        for (std::uint64_t h = 0; h < handCount; ++h) {
            const auto found = classes.find(tarvena::comboClassLabel(hands[h]));
            if (found == classes.end())
                continue;
            const ClassLock &lock = found->second;
            if (actions == 1) {
                strategy[h] = 1.0f;
            } else {
                const float rest = (1.0f - lock.prob) / static_cast<float>(actions - 1);
                for (std::uint64_t a = 0; a < actions; ++a)
                    strategy[a * handCount + h] = a == lock.action ? lock.prob : rest;
            }
            matched = true;
        }
        if (matched)
            game.set_locked_strategy(nodeIndex, std::move(strategy));
    }
}

NodeMeta nodeMeta(const tarvena::GameNode &node, std::int32_t labelPot,
                  const std::vector<float> &rawFrequencies)
{
    NodeMeta meta;
    switch (node.kind) {
    case tarvena::kNodeDecision:
        meta.nodeType = "decision";
        meta.player = node.player == tarvena::kSeatIp ? "IP" : "OOP";
        break;
    case tarvena::kNodeChance:
        meta.nodeType = "chance";
        if (node.turn == tarvena::kNoCard)
            meta.chanceDeal = "turn";
        else if (node.river == tarvena::kNoCard)
            meta.chanceDeal = "river";
        break;
    default:
        meta.nodeType = "terminal";
        break;
    }
    meta.pot = node.pot;
    meta.investedOop = node.invested[tarvena::kSeatOop];
    meta.investedIp = node.invested[tarvena::kSeatIp];

    const std::size_t n = node.actions.size();
    if (n == 0)
        return meta;
    const std::vector<float> frequencies = cleanFrequencies(rawFrequencies, n);
    meta.actions.reserve(n);
    for (std::size_t a = 0; a < n; ++a) {
        NodeActionMeta action;
        action.name = actionDisplayLabel(node.actions[a], labelPot);
        action.actionType = actionShortLabel(node.actions[a], labelPot);
        action.frequency = frequencies[a];
        action.childIndex =
            a < node.children.size() ? static_cast<std::int32_t>(node.children[a]) : 0;
        meta.actions.push_back(std::move(action));
    }
    return meta;
}

// Sends the final report, moving the snapshot into it so that a large result is not held twice
// by the worker. Nothing may leave the worker thread, so a callback that throws ends the report
// silently.
void sendFinal(const ProgressCallback &progress, double fraction, std::string status,
               ResultSnapshot &&snapshot) noexcept
{
    try {
        if (progress)
            progress(SolveProgress{fraction, std::move(status), std::move(snapshot)});
    } catch (...) {
    }
}

} // namespace

SolveSession::SolveSession() : m_shared(std::make_shared<Shared>()) {}

SolveSession::~SolveSession()
{
    m_shared->cancelRequested.exchange(true);
    {
        std::unique_lock lock(m_shared->workersMutex);
        m_shared->workersIdle.wait(lock, [&] { return m_shared->activeWorkers == 0; });
    }
    std::lock_guard lock(m_shared->resultMutex);
    m_shared->solver.reset();
    m_shared->game.reset();
}

bool SolveSession::start(const SolveConfig &config, ProgressCallback progress)
{
    if (m_shared->running.exchange(true))
        return false;
    m_shared->cancelRequested.store(false);
    {
        std::lock_guard lock(m_shared->resultMutex);
        m_shared->solver.reset();
        m_shared->game.reset();
    }
    {
        std::lock_guard lock(m_shared->workersMutex);
        ++m_shared->activeWorkers;
    }
    try {
        std::thread(&SolveSession::runWorker, m_shared, config, std::move(progress)).detach();
    } catch (...) {
        // No worker will ever clear the claim: release it so that a later start can succeed.
        {
            std::lock_guard lock(m_shared->workersMutex);
            --m_shared->activeWorkers;
        }
        m_shared->workersIdle.notify_all();
        m_shared->running.store(false);
        throw;
    }
    return true;
}

void SolveSession::cancel()
{
    m_shared->cancelRequested.exchange(true);
}

void SolveSession::clearResult()
{
    std::lock_guard lock(m_shared->resultMutex);
    m_shared->solver.reset();
    m_shared->game.reset();
}

bool SolveSession::isRunning() const
{
    return m_shared->running.load();
}

SolveSession::ResultHandles SolveSession::resultHandles() const
{
    std::lock_guard lock(m_shared->resultMutex);
    return {m_shared->game, m_shared->solver};
}

void SolveSession::runWorker(std::shared_ptr<Shared> shared, SolveConfig config,
                             ProgressCallback progress)
{
    ResultSnapshot snapshot;
    std::string failure;
    bool failed = false;
    bool cancelled = false;
    const auto hook = std::make_shared<ProgressCallback>(std::move(progress));
    const ProgressCallback &callback = *hook;

    try {
        snapshot.board = config.board;

        // Everything that holds solver memory lives in this scope, so that an error (running out
        // of memory among them) has released it before the error report is built.
        [&] {
            // 1. Translate the request.
            const tarvena::BoardCards board = boardFromText(config.board);
            const tarvena::RangeWeights oopRange = rangeWeightsFromText(config.oopRange);
            const tarvena::RangeWeights ipRange = rangeWeightsFromText(config.ipRange);
            tarvena::TreeConfig tree = treeConfigFromRequest(config, SizingErrors::withContext);
            snapshot.startingPot = config.startingPot;
            snapshot.effectiveStack = config.effectiveStack;

            // 2. Card context, betting tree and game.
            report(callback, 0.0, kStatusBuildingGame);
            tarvena::CardContext context(board, oopRange, ipRange);
            if (!(context.total_pair_weight() > 0.0)) {
                throw std::invalid_argument(
                    "No hand of the OOP range can be dealt against any hand of the IP range "
                    "(every pair shares a card)");
            }
            auto game = std::make_shared<tarvena::Game>(tree, std::move(context));
            if (!config.nodeLocks.empty())
                applyNodeLocks(*game, config.nodeLocks);

            // 3. Solver.
            tarvena::SolverConfig solverConfig;
            solverConfig.iterations = config.maxIterations;
            solverConfig.target_exploitability = config.targetExploitability;
            solverConfig.check_interval = kCheckInterval;
            solverConfig.verbose = false;
            solverConfig.compress = config.compress;
            solverConfig.threads = config.threadCount;
            // The solver keeps its hooks as long as it lives (the result queries hold it after
            // this worker has ended), so they refer to nothing the worker owns: the callback
            // through a holder that is emptied below, the session state weakly.
            const std::uint32_t limit = config.maxIterations;
            solverConfig.progress = [hook, limit](std::uint32_t iteration, float exploitability,
                                                  double) {
                if (*hook) {
                    report(*hook, iterationFraction(iteration, limit),
                           iterationStatus(iteration, exploitability));
                }
            };
            solverConfig.cancel = [weak = std::weak_ptr<Shared>(shared)] {
                const std::shared_ptr<Shared> state = weak.lock();
                return !state || state->cancelRequested.load();
            };

            report(callback, 0.0, kStatusBuildingTree);
            auto solver = std::make_shared<tarvena::DiscountedCfr>(std::move(solverConfig));
            report(callback, 0.0, kStatusStartingSolver);
            solver->solve(*game);

            if (shared->cancelRequested.load()) {
                cancelled = true;
                return;
            }

            // 4. Root results and the node list.
            const double fraction = iterationFraction(solver->iterations_done, limit);
            report(callback, fraction, kStatusComputingResults);
            snapshot.iterations = static_cast<std::int32_t>(solver->iterations_done);
            snapshot.exploitability = solver->exploitability;
            const std::array<float, 2> ev = solver->expected_values(*game);
            snapshot.evOop = ev[tarvena::kSeatOop];
            snapshot.evIp = ev[tarvena::kSeatIp];

            const std::vector<tarvena::GameNode> &nodes = game->nodes();
            const tarvena::GameNode &root = nodes.front();
            const std::int32_t rootPot = tree.starting_pot > 0 ? tree.starting_pot : root.pot;
            const NodeMeta rootMeta = nodeMeta(root, rootPot, solver->action_frequencies(0));
            snapshot.rootActionNames.clear();
            snapshot.rootActionTypes.clear();
            snapshot.rootFrequencies.clear();
            for (const NodeActionMeta &action : rootMeta.actions) {
                snapshot.rootActionNames.push_back(action.name);
                snapshot.rootActionTypes.push_back(action.actionType);
                snapshot.rootFrequencies.push_back(action.frequency);
            }

            report(callback, fraction, kStatusBuildingSnapshot);
            std::vector<NodeMeta> metas;
            metas.reserve(nodes.size());
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const std::int32_t labelPot = nodes[i].pot > 0 ? nodes[i].pot : tree.starting_pot;
                metas.push_back(nodeMeta(nodes[i], labelPot, solver->action_frequencies(i)));
            }
            snapshot.nodes = std::move(metas);

            // 5. Keep the solved game for the result queries.
            {
                std::lock_guard lock(shared->resultMutex);
                shared->game = std::move(game);
                shared->solver = std::move(solver);
            }
            snapshot.ok = true;
        }();
    } catch (const std::exception &error) {
        failed = true;
        try {
            failure = error.what();
        } catch (...) {
            failure.clear();
        }
    } catch (...) {
        failed = true;
    }

    // The running flag is cleared before the final report, so the receiver, which takes its
    // running state from isRunning, always sees the worker as finished.
    if (failed) {
        snapshot.ok = false;
        try {
            snapshot.error = failure.empty() ? "Unknown error" : failure;
        } catch (...) {
        }
        shared->running.store(false);
        std::string status;
        try {
            status = "Error: " + snapshot.error;
        } catch (...) {
        }
        sendFinal(callback, 0.0, std::move(status), std::move(snapshot));
    } else if (cancelled) {
        snapshot.ok = false;
        snapshot.error = kStatusCancelled;
        shared->running.store(false);
        sendFinal(callback, 0.0, kStatusCancelled, std::move(snapshot));
    } else {
        shared->running.store(false);
        sendFinal(callback, 1.0, kStatusDone, std::move(snapshot));
    }

    // Last touch of the session: let a waiting destructor go on. The callback and the request
    // copies are released first, as nothing may refer to the session's owner after this.
    *hook = nullptr;
    {
        std::lock_guard lock(shared->workersMutex);
        --shared->activeWorkers;
        shared->workersIdle.notify_all();
    }
}

} // namespace tarvena_app
