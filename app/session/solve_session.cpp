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
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/session/action_labels.h"
#include "app/session/background_release.h"
#include "app/session/node_reach.h"
#include "app/session/result_queries.h"
#include "app/session/sizing_translation.h"
#include "app/session/solve_setup.h"
#include "solver_engine/card_context.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_class.h"
#include "solver_engine/worker_pool.h"

namespace tarvena_app {

// State shared by the session and its workers. A worker holds its own reference, so the object
// outlives a session that is destroyed while the worker returns from its last steps.
struct SolveSession::Shared {
    std::atomic<bool> running{false};
    std::atomic<bool> cancelRequested{false};

    mutable std::mutex resultMutex; // guards game, solver and parents
    std::shared_ptr<const tarvena::Game> game;
    std::shared_ptr<tarvena::DiscountedCfr> solver;
    std::shared_ptr<const NodeParents> parents;

    // The running worker's stop flag, which also ends a pass of its solver half done; the
    // worker lets go of it before it hands its result over, so that no later cancel reaches the
    // solver the result queries use.
    std::mutex stopMutex;
    std::shared_ptr<std::atomic<bool>> stop;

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

// The label texts of actions, each made once per distinct (kind, amount, label pot): a flop tree
// repeats a few thousand labels over a million actions. Each thread keeps its own cache and
// turns to the table, under `mutex`, only for a label it has not seen.
class ActionTexts
{
public:
    ActionTexts(NodeMetaTable &table, std::mutex &mutex) : m_table(table), m_mutex(mutex) {}

    // (display label, action type) as text numbers of the table.
    std::pair<std::uint32_t, std::uint32_t> of(const tarvena::PlanAction &action,
                                               std::int32_t labelPot)
    {
        // Only bets and raises read the pot, and only bets, raises and deals the amount.
        const bool sized =
            action.kind == tarvena::kActionBet || action.kind == tarvena::kActionRaise;
        const bool amounted = sized || action.kind == tarvena::kActionDeal;
        const Key key{action.kind, amounted ? action.amount : 0, sized ? labelPot : 0};
        const auto found = m_ids.find(key);
        if (found != m_ids.end())
            return found->second;
        const std::string name = actionDisplayLabel(action, labelPot);
        const std::string type = actionShortLabel(action, labelPot);
        std::pair<std::uint32_t, std::uint32_t> ids;
        {
            std::lock_guard lock(m_mutex);
            ids = {m_table.intern(name), m_table.intern(type)};
        }
        m_ids.emplace(key, ids);
        return ids;
    }

private:
    struct Key {
        std::uint8_t kind;
        std::int32_t amount;
        std::int32_t pot;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const
        {
            const std::uint64_t bits = (std::uint64_t(std::uint32_t(key.amount)) << 32) ^
                                       std::uint64_t(std::uint32_t(key.pot)) ^
                                       (std::uint64_t(key.kind) << 56);
            return std::hash<std::uint64_t>{}(bits * 0x9E3779B97F4A7C15ull);
        }
    };

    NodeMetaTable &m_table;
    std::mutex &m_mutex;
    std::unordered_map<Key, std::pair<std::uint32_t, std::uint32_t>, KeyHash> m_ids;
};

// The root's actions as the snapshot's root lists; the label pot is the starting pot (the root's
// pot when that is not above 0). The frequencies are the shares of the range's combos, as the
// node table has them.
void fillRootActions(ResultSnapshot &snapshot, const tarvena::Game &game,
                     tarvena::DiscountedCfr &solver)
{
    const tarvena::GameNode &root = game.nodes().front();
    const std::int32_t pot = game.config().starting_pot > 0 ? game.config().starting_pot : root.pot;
    const tarvena::CardContext &context = game.context();
    const std::span<const float> own = context.weights(root.player);
    std::vector<float> frequencies(root.actions.size(), 0.0f);
    const std::vector<float> strategy = solver.average_strategy(0);
    if (root.kind == tarvena::kNodeDecision &&
        strategy.size() == root.actions.size() * own.size()) {
        std::vector<double> combos;
        actionCombos(own, strategy, root.actions.size(), combos);
        const bool reached =
            nodeReached(reachCombos(own), reachCombos(context.weights(1 - root.player)));
        frequencies = actionShares(combos, reached);
    }
    snapshot.rootActionNames.clear();
    snapshot.rootActionTypes.clear();
    snapshot.rootFrequencies.clear();
    for (std::size_t a = 0; a < root.actions.size(); ++a) {
        snapshot.rootActionNames.push_back(actionDisplayLabel(root.actions[a], pot));
        snapshot.rootActionTypes.push_back(actionShortLabel(root.actions[a], pot));
        snapshot.rootFrequencies.push_back(frequencies[a]);
    }
}

// One entry per tree node: kind, seat, deal, pot and investments, and per action its texts
// (label pot: the node's pot when above 0, else the starting pot), its frequency and its child.
// A deal's cards have 1/n each; a decision's actions have their shares of the combos that
// reach the node (all 0 at a node that is not reached), made by one walk from the root. Both
// steps run on `threads` threads and write only their own nodes' entries. Once `stop` is raised
// the table is left unfinished.
NodeMetaTable buildNodeTable(const tarvena::Game &game, tarvena::DiscountedCfr &solver,
                             const NodeParents &parents, std::uint64_t threads,
                             const std::atomic<bool> &stop)
{
    const std::vector<tarvena::GameNode> &nodes = game.nodes();
    std::vector<NodeMetaTable::Node> entries(nodes.size());
    std::size_t actionTotal = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        entries[i].firstAction = static_cast<std::uint32_t>(actionTotal);
        entries[i].actionCount = static_cast<std::uint32_t>(nodes[i].actions.size());
        actionTotal += nodes[i].actions.size();
    }
    std::vector<NodeMetaTable::Action> actions(actionTotal);

    NodeMetaTable table;
    std::mutex textsMutex;
    const std::uint32_t decision = table.intern("decision");
    const std::uint32_t chance = table.intern("chance");
    const std::uint32_t terminal = table.intern("terminal");
    const std::uint32_t oop = table.intern("OOP");
    const std::uint32_t ip = table.intern("IP");
    const std::uint32_t turn = table.intern("turn");
    const std::uint32_t river = table.intern("river");
    const std::int32_t startingPot = game.config().starting_pot;

    const auto fill = [&](std::uint64_t begin, std::uint64_t end) {
        ActionTexts texts(table, textsMutex);
        for (std::uint64_t i = begin; i < end; ++i) {
            // A cancelled solve needs no table: every piece ends at its next block of nodes.
            if ((i - begin) % 4096 == 0 && stop.load(std::memory_order_relaxed))
                return;
            const tarvena::GameNode &node = nodes[i];
            NodeMetaTable::Node &entry = entries[i];
            entry.pot = node.pot;
            entry.investedOop = node.invested[tarvena::kSeatOop];
            entry.investedIp = node.invested[tarvena::kSeatIp];
            float frequency = 0.0f; // a decision's come from the walk below
            if (node.kind == tarvena::kNodeDecision) {
                entry.nodeType = decision;
                entry.player = node.player == tarvena::kSeatIp ? ip : oop;
            } else if (node.kind == tarvena::kNodeChance) {
                entry.nodeType = chance;
                entry.chanceDeal = node.turn == tarvena::kNoCard    ? turn
                                   : node.river == tarvena::kNoCard ? river
                                                                    : 0;
                if (!node.actions.empty())
                    frequency = 1.0f / static_cast<float>(node.actions.size());
            } else {
                entry.nodeType = terminal;
            }
            const std::size_t n = node.actions.size();
            const std::int32_t labelPot = node.pot > 0 ? node.pot : startingPot;
            NodeMetaTable::Action *out = actions.data() + entry.firstAction;
            for (std::size_t a = 0; a < n; ++a) {
                const auto [name, type] = texts.of(node.actions[a], labelPot);
                const std::int32_t child =
                    a < node.children.size() ? static_cast<std::int32_t>(node.children[a]) : 0;
                out[a] = {name, type, frequency, child};
            }
        }
    };
    // Many more pieces than threads: the work per node varies with its actions.
    std::unique_ptr<tarvena::ThreadPool> pool;
    if (threads > 1)
        pool = std::make_unique<tarvena::ThreadPool>(threads - 1);
    tarvena::parallel_for(pool.get(), threads > 1 ? threads * 16 : 1, nodes.size(), fill);
    if (!stop.load())
        fillReachFrequencies(game, solver, parents, pool.get(), threads, stop,
                             [&](std::uint64_t node, std::span<const float> frequencies) {
                                 NodeMetaTable::Action *out =
                                     actions.data() + entries[node].firstAction;
                                 for (std::size_t a = 0;
                                      a < frequencies.size() && a < entries[node].actionCount; ++a)
                                     out[a].frequency = frequencies[a];
                             });
    pool.reset();

    table.assign(std::move(entries), std::move(actions));
    return table;
}

// Sends the final report, moving the snapshot into it and on to the callback, so that a large
// result is never copied. Nothing may leave the worker thread, so a callback that throws ends
// the report silently.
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
    cancel();
    {
        std::unique_lock lock(m_shared->workersMutex);
        m_shared->workersIdle.wait(lock, [&] { return m_shared->activeWorkers == 0; });
    }
    std::lock_guard lock(m_shared->resultMutex);
    m_shared->solver.reset();
    m_shared->game.reset();
    m_shared->parents.reset();
}

bool SolveSession::start(const SolveConfig &config, ProgressCallback progress)
{
    if (m_shared->running.exchange(true))
        return false;
    m_shared->cancelRequested.store(false);
    clearResult();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard lock(m_shared->stopMutex);
        m_shared->stop = stop;
    }
    {
        std::lock_guard lock(m_shared->workersMutex);
        ++m_shared->activeWorkers;
    }
    try {
        std::thread(&SolveSession::runWorker, m_shared, config, std::move(progress),
                    std::move(stop))
            .detach();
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
    std::lock_guard lock(m_shared->stopMutex);
    if (m_shared->stop)
        m_shared->stop->store(true);
}

void SolveSession::clearResult()
{
    std::shared_ptr<const tarvena::Game> game;
    std::shared_ptr<tarvena::DiscountedCfr> solver;
    std::shared_ptr<const NodeParents> parents;
    {
        std::lock_guard lock(m_shared->resultMutex);
        game = std::move(m_shared->game);
        solver = std::move(m_shared->solver);
        parents = std::move(m_shared->parents);
    }
    // The solver first: its pool and node states go before the game they were built on.
    releaseInBackground(std::move(solver));
    releaseInBackground(std::move(game));
    releaseInBackground(std::move(parents));
}

bool SolveSession::isRunning() const
{
    return m_shared->running.load();
}

SolveSession::ResultHandles SolveSession::resultHandles() const
{
    std::lock_guard lock(m_shared->resultMutex);
    return {m_shared->game, m_shared->solver, m_shared->parents};
}

bool SolveSession::holdsResult() const
{
    std::lock_guard lock(m_shared->resultMutex);
    return m_shared->game && m_shared->solver;
}

void SolveSession::runWorker(std::shared_ptr<Shared> shared, SolveConfig config,
                             ProgressCallback progress, std::shared_ptr<std::atomic<bool>> stop)
{
    ResultSnapshot snapshot;
    std::string failure;
    bool failed = false;
    bool cancelled = false;
    const auto hook = std::make_shared<ProgressCallback>(std::move(progress));
    const ProgressCallback &callback = *hook;
    // The solve's memory, held here so that a cancelled solve can hand it to the release thread
    // instead of freeing gigabytes before it reports.
    std::shared_ptr<tarvena::Game> game;
    std::shared_ptr<tarvena::DiscountedCfr> solver;
    const auto stopIfCancelled = [&] {
        if (stop->load())
            throw tarvena::SolveCancelled();
    };

    try {
        snapshot.board = config.board;

        [&] {
            // 1. Translate the request.
            const tarvena::BoardCards board = boardFromText(config.board);
            checkStartingStreet(config);
            const tarvena::RangeWeights oopRange = readRange(config.oopRange, "OOP range");
            const tarvena::RangeWeights ipRange = readRange(config.ipRange, "IP range");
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
            stopIfCancelled();
            game = std::make_shared<tarvena::Game>(tree, std::move(context));
            stopIfCancelled();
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
            solverConfig.stop = stop;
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
            stopIfCancelled();
            solver = std::make_shared<tarvena::DiscountedCfr>(std::move(solverConfig));
            report(callback, 0.0, kStatusStartingSolver);
            stopIfCancelled();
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
            fillRootActions(snapshot, *game, *solver);

            report(callback, fraction, kStatusBuildingSnapshot);
            const auto parents = std::make_shared<const NodeParents>(*game);
            snapshot.nodes = buildNodeTable(*game, *solver, *parents, config.threadCount, *stop);
            stopIfCancelled();

            // 5. The answers to the result queries at the decisions before the first card is
            // dealt (every decision on a river spot): the root and the first street, whose
            // queries evaluate the largest subtrees, and all a reopened project can show of a
            // spot it has no solved game for. Each is made by the queries themselves, so the
            // answers are the ones a later question would get.
            const ResultHandles result{game, solver, parents};
            for (const std::uint64_t node : nodesAnsweredWhileFinishing(game->nodes())) {
                stopIfCancelled();
                snapshot.nodeAnswers.push_back(queryNodeAnswers(result, node));
            }

            // 6. Keep the solved game for the result queries; from here on no cancel reaches
            // the solver.
            {
                std::lock_guard lock(shared->stopMutex);
                if (shared->stop == stop)
                    shared->stop.reset();
            }
            stopIfCancelled();
            {
                std::lock_guard lock(shared->resultMutex);
                shared->game = std::move(game);
                shared->solver = std::move(solver);
                shared->parents = result.parents;
            }
            snapshot.ok = true;
        }();
    } catch (const tarvena::SolveCancelled &) {
        cancelled = true;
    } catch (...) {
        solver.reset();
        game.reset();
        failed = true;
        // The kind of failure, for the application to say in the user's words; the message
        // itself (a library's text, say "std::bad_alloc") stays in the report and the log.
        try {
            snapshot.problem = currentRequestProblem();
            failure = snapshot.problem.message;
        } catch (...) {
            snapshot.problem = RequestProblem{};
            snapshot.problem.kind = RequestProblem::Kind::outOfMemory; // while reporting
            failure.clear();
        }
    }
    {
        std::lock_guard lock(shared->stopMutex);
        if (shared->stop == stop)
            shared->stop.reset();
    }
    // The solver first: its pool and node states go before the game they were built on.
    releaseInBackground(std::move(solver));
    releaseInBackground(std::move(game));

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
