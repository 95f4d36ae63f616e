#include "app/session/solve_session.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "session_test_support.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/hand_class.h"

using tarvena_app::ResultSnapshot;
using tarvena_app::SolveConfig;
using tarvena_app::SolveProgress;
using tarvena_app::SolveSession;

namespace {

// Collects every report of one solve; the test thread waits for the final one. The state lives
// in shared ownership with the callback, so the worker's last call never outlives it.
class Recorder
{
public:
    tarvena_app::ProgressCallback callback()
    {
        return [state = m_state](const SolveProgress &report) {
            // The hook runs first: once the final report is visible the worker is done with
            // everything the test owns.
            if (state->hook)
                state->hook(report);
            std::lock_guard lock(state->mutex);
            state->reports.push_back(report);
            state->changed.notify_all();
        };
    }

    // Runs on the worker thread before each report is recorded; set before start.
    void setHook(std::function<void(const SolveProgress &)> hook)
    {
        m_state->hook = std::move(hook);
    }

    // The reports once the final one (with a result) has arrived.
    std::vector<SolveProgress> waitFinal()
    {
        std::unique_lock lock(m_state->mutex);
        const bool arrived = m_state->changed.wait_for(lock, std::chrono::minutes(5), [&] {
            return !m_state->reports.empty() && m_state->reports.back().result.has_value();
        });
        EXPECT_TRUE(arrived) << "no final report";
        return m_state->reports;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<SolveProgress> reports;
        std::function<void(const SolveProgress &)> hook;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

using tarvena_app::testing_support::setAllSizing;

// A river spot that solves in well under a second: the root offers check, bet 50% and
// bet 100%.
SolveConfig riverSpot()
{
    SolveConfig config;
    config.board = "QsJh2h8d3c";
    config.startingStreet = "river";
    config.startingPot = 200;
    config.effectiveStack = 900;
    config.oopRange = "JJ,TT,99,AQs,AJs,KQs,KJs,QJs,JTs,T9s,98s,AQo,AJo,KQo,QJo";
    config.ipRange = "AA,KK,QQ,JJ,AKs,AQs,AJs,KQs,KJs,QJs,JTs,AKo,AQo,KQo,T9s";
    config.maxIterations = 60;
    config.targetExploitability = -1.0f; // never met: every test runs to its limit
    setAllSizing(config, "50, 100", "60", false);
    return config;
}

// Check and showdown only: three nodes, solved in microseconds per iteration.
SolveConfig tinySpot()
{
    SolveConfig config;
    config.board = "2c3d4h5s7c";
    config.startingStreet = "river";
    config.oopRange = "AA,KK";
    config.ipRange = "QQ,KK";
    config.targetExploitability = -1.0f;
    return config;
}

std::vector<SolveProgress> solve(const SolveConfig &config, SolveSession &session,
                                 Recorder &recorder)
{
    EXPECT_TRUE(session.start(config, recorder.callback()));
    std::vector<SolveProgress> reports = recorder.waitFinal();
    EXPECT_FALSE(session.isRunning()); // cleared before the final report
    return reports;
}

std::string iterText(int iteration, const char *exploitability)
{
    return "Iter " + std::to_string(iteration) + " | exploitability\xE2\x89\x88" + exploitability;
}

std::string fourDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return text;
}

} // namespace

TEST(SolveRecords, DefaultRequestHoldsTheControllerDefaults)
{
    const SolveConfig config;
    EXPECT_EQ(config.startingStreet, "flop");
    EXPECT_EQ(config.maxIterations, 2000u);
    EXPECT_FLOAT_EQ(config.targetExploitability, 0.1f);
    EXPECT_EQ(config.threadCount, 1u);
    EXPECT_EQ(config.startingPot, 100);
    EXPECT_EQ(config.effectiveStack, 100);
    EXPECT_FALSE(config.compress);
    EXPECT_FALSE(config.oopJamThresholdPct.has_value());
    EXPECT_FALSE(config.ipJamThresholdPct.has_value());
    EXPECT_TRUE(config.nodeLocks.empty());
}

TEST(SolveSession, ReportsEveryStageAndEndsWithACompleteSnapshot)
{
    SolveSession session;
    Recorder recorder;
    const SolveConfig config = riverSpot();
    const std::vector<SolveProgress> reports = solve(config, session, recorder);

    // 3 set-up texts, 60 iterations, 2 finalizing texts, "Done".
    ASSERT_EQ(reports.size(), 3u + 60u + 2u + 1u);
    EXPECT_EQ(reports[0].status, "Init: building game object...");
    EXPECT_EQ(reports[1].status, "Init: building game tree structures...");
    EXPECT_EQ(reports[2].status, "Init: starting solver...");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reports[i].progress, 0.0);
    const ResultSnapshot &snapshot = *reports.back().result;
    ASSERT_TRUE(snapshot.ok) << snapshot.error;

    // Iterations 1..49 precede the first measurement; 50..59 repeat it; 60 shows the last one.
    const std::string at50 = reports[3 + 49].status.substr(iterText(50, "").size());
    for (int i = 1; i <= 60; ++i) {
        const SolveProgress &report = reports[2 + i];
        const char *shown = i < 50 ? "0.0000" : i < 60 ? at50.c_str() : nullptr;
        const std::string expected =
            shown ? iterText(i, shown)
                  : iterText(60, fourDecimals(snapshot.exploitability).c_str());
        EXPECT_EQ(report.status, expected);
        EXPECT_DOUBLE_EQ(report.progress, std::min(i / 60.0, 0.999));
        EXPECT_FALSE(report.result.has_value());
    }
    EXPECT_NE(at50, "0.0000");
    EXPECT_EQ(reports[63].status, "Finalizing: computing results...");
    EXPECT_EQ(reports[64].status, "Finalizing: building result snapshot...");
    EXPECT_DOUBLE_EQ(reports[63].progress, 0.999);
    EXPECT_DOUBLE_EQ(reports[64].progress, 0.999);
    EXPECT_EQ(reports[65].status, "Done");
    EXPECT_EQ(reports[65].progress, 1.0);

    EXPECT_TRUE(snapshot.error.empty());
    EXPECT_EQ(snapshot.board, config.board);
    EXPECT_EQ(snapshot.startingPot, 200);
    EXPECT_EQ(snapshot.effectiveStack, 900);
    EXPECT_EQ(snapshot.iterations, 60);
    EXPECT_GT(snapshot.exploitability, 0.0f);

    // The stored result is the solved game: the snapshot agrees with its tree and solver.
    const SolveSession::ResultHandles live = session.resultHandles();
    ASSERT_TRUE(live.game && live.solver);
    const std::vector<tarvena::GameNode> &nodes = live.game->nodes();
    ASSERT_EQ(snapshot.nodes.size(), nodes.size());
    EXPECT_EQ(SolveSession::estimateMemory(config, nullptr).nodeCount, nodes.size());
    const std::array<float, 2> ev = live.solver->expected_values(*live.game);
    EXPECT_EQ(snapshot.evOop, ev[0]);
    EXPECT_EQ(snapshot.evIp, ev[1]);
    EXPECT_NEAR(snapshot.evOop + snapshot.evIp, 0.0f, 1e-3f); // no rake: zero-sum

    const std::vector<std::string> rootNames = {"Check", "Bet 50%", "Bet 100%"};
    const std::vector<std::string> rootTypes = {"check", "bet 50%", "bet 100%"};
    EXPECT_EQ(snapshot.rootActionNames, rootNames);
    EXPECT_EQ(snapshot.rootActionTypes, rootTypes);
    ASSERT_EQ(snapshot.rootFrequencies.size(), 3u);

    int decisions = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const tarvena_app::NodeMeta &meta = snapshot.nodes[i];
        const tarvena::GameNode &node = nodes[i];
        ASSERT_EQ(meta.actions.size(), node.actions.size());
        EXPECT_EQ(meta.pot, node.pot);
        EXPECT_EQ(meta.investedOop, node.invested[0]);
        EXPECT_EQ(meta.investedIp, node.invested[1]);
        EXPECT_TRUE(meta.chanceDeal.empty()); // nothing is dealt on the river
        if (node.kind == tarvena::kNodeDecision) {
            ++decisions;
            EXPECT_EQ(meta.nodeType, "decision");
            EXPECT_EQ(meta.player, node.player == 0 ? "OOP" : "IP");
            // Shares of the combos that reach the node: they sum to 1, or are all 0 on a line
            // the solution does not take.
            double sum = 0.0;
            for (std::size_t a = 0; a < meta.actions.size(); ++a) {
                EXPECT_EQ(meta.actions[a].childIndex, static_cast<std::int32_t>(node.children[a]));
                EXPECT_GE(meta.actions[a].frequency, 0.0f);
                sum += meta.actions[a].frequency;
            }
            EXPECT_TRUE(std::abs(sum - 1.0) < 1e-6 || sum == 0.0) << "node " << i << ": " << sum;
        } else {
            EXPECT_EQ(meta.nodeType, "terminal");
            EXPECT_TRUE(meta.player.empty());
            EXPECT_TRUE(meta.actions.empty());
        }
    }
    EXPECT_GT(decisions, 3);

    // The root entry of the node list matches the root lists.
    const tarvena_app::NodeMeta &root = snapshot.nodes.front();
    EXPECT_EQ(root.nodeType, "decision");
    EXPECT_EQ(root.player, "OOP");
    for (std::size_t a = 0; a < 3; ++a) {
        EXPECT_EQ(root.actions[a].name, snapshot.rootActionNames[a]);
        EXPECT_EQ(root.actions[a].actionType, snapshot.rootActionTypes[a]);
        EXPECT_EQ(root.actions[a].frequency, snapshot.rootFrequencies[a]);
    }
}

TEST(SolveSession, IterationFractionsStopBelowOneUntilTheEnd)
{
    SolveSession session;
    Recorder recorder;
    SolveConfig config = tinySpot();
    config.maxIterations = 2000;
    const std::vector<SolveProgress> reports = solve(config, session, recorder);
    ASSERT_EQ(reports.size(), 3u + 2000u + 3u);
    for (int i = 1; i <= 2000; ++i) {
        const SolveProgress &report = reports[2 + i];
        ASSERT_EQ(report.status.rfind("Iter " + std::to_string(i) + " | ", 0), 0u);
        ASSERT_DOUBLE_EQ(report.progress, std::min(i / 2000.0, 0.999)) << i;
    }
    EXPECT_DOUBLE_EQ(reports[2 + 1999].progress, 0.999);
    EXPECT_EQ(reports.back().status, "Done");
    EXPECT_EQ(reports.back().result->iterations, 2000);

    // No iteration at all: "Done" straight after the set-up, with a finalize fraction of 0.
    Recorder none;
    config.maxIterations = 0;
    const std::vector<SolveProgress> zero = solve(config, session, none);
    ASSERT_EQ(zero.size(), 6u);
    EXPECT_EQ(zero[3].status, "Finalizing: computing results...");
    EXPECT_EQ(zero[3].progress, 0.0);
    EXPECT_EQ(zero[4].progress, 0.0);
    EXPECT_EQ(zero[5].status, "Done");
    EXPECT_EQ(zero[5].result->iterations, 0);
    EXPECT_TRUE(zero[5].result->ok);
    // Root of the tiny spot: check only; its one frequency is 1.
    EXPECT_EQ(zero[5].result->rootFrequencies, std::vector<float>{1.0f});
}

TEST(SolveSession, CancellingEndsWithCancelledAndKeepsNoResult)
{
    struct Case {
        const char *cancelAt; // status after which the callback cancels
        std::size_t iterations;
    };
    // Cancelling right before the solver runs stops it before its first iteration; cancelling
    // after iteration 5 stops it before iteration 6.
    const Case cases[] = {{"Init: starting solver...", 0}, {"Iter 5 | ", 5}};
    for (const Case &c : cases) {
        SolveSession session;
        Recorder recorder;
        recorder.setHook([&](const SolveProgress &report) {
            if (report.status.rfind(c.cancelAt, 0) == 0)
                session.cancel();
        });
        SolveConfig config = riverSpot();
        config.maxIterations = 1000;
        const std::vector<SolveProgress> reports = solve(config, session, recorder);
        ASSERT_EQ(reports.size(), 3u + c.iterations + 1u) << c.cancelAt;
        const SolveProgress &last = reports.back();
        EXPECT_EQ(last.status, "Cancelled");
        EXPECT_EQ(last.progress, 0.0);
        EXPECT_FALSE(last.result->ok);
        EXPECT_EQ(last.result->error, "Cancelled");
        EXPECT_EQ(last.result->board, config.board);
        EXPECT_FALSE(session.resultHandles().game);
        EXPECT_FALSE(session.resultHandles().solver);
    }
}

TEST(SolveSession, RefusesASecondStartWhileTheWorkerRuns)
{
    SolveSession session;
    Recorder first;
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    first.setHook([&](const SolveProgress &report) {
        if (report.status != "Init: starting solver...")
            return;
        std::unique_lock lock(gate);
        opened.wait(lock, [&] { return open; });
    });
    ASSERT_TRUE(session.start(riverSpot(), first.callback()));

    bool secondCalled = false;
    EXPECT_FALSE(session.start(tinySpot(), [&](const SolveProgress &) { secondCalled = true; }));
    EXPECT_TRUE(session.isRunning());
    {
        std::lock_guard lock(gate);
        open = true;
    }
    opened.notify_all();

    const std::vector<SolveProgress> reports = first.waitFinal();
    EXPECT_EQ(reports.back().status, "Done");
    EXPECT_EQ(reports.back().result->board, riverSpot().board);
    EXPECT_FALSE(secondCalled);

    // Once the worker has finished, a new start is accepted and drops the previous result.
    Recorder next;
    ASSERT_TRUE(session.resultHandles().game);
    ASSERT_TRUE(session.start(tinySpot(), next.callback()));
    next.waitFinal();
    EXPECT_EQ(session.resultHandles().game->nodes().size(), 3u);
}

TEST(SolveSession, NodeLockForcesTheClassAndSplitsTheRestEvenly)
{
    SolveSession session;
    Recorder recorder;
    SolveConfig config = riverSpot();
    // Node 0 is OOP's root decision (check, bet 50%, bet 100%); node 1 (after a check) is a
    // decision of IP; the last node is a terminal.
    config.nodeLocks = {
        {0, "JJ", 2, 0.9f}, // replaced by the next lock of the same node and class
        {0, "JJ", 1, 0.3f},      {0, "", 1, 0.5f}, // no class: no effect
        {0, "AKs", 1, 0.5f},                       // not in OOP's range: matches no hand
        {1, "QQ", 7, 0.5f},                        // no such action: no effect
        {999999, "JJ", 0, 1.0f},
    };
    const std::vector<SolveProgress> reports = solve(config, session, recorder);
    ASSERT_TRUE(reports.back().result->ok) << reports.back().status;

    const SolveSession::ResultHandles live = session.resultHandles();
    const tarvena::Game &game = *live.game;
    const std::uint64_t last = game.nodes().size() - 1;
    ASSERT_EQ(game.nodes()[last].kind, tarvena::kNodeTerminal);
    EXPECT_EQ(game.find_locked_strategy(1), nullptr);
    EXPECT_EQ(game.find_locked_strategy(last), nullptr);

    const std::vector<float> *lock = game.find_locked_strategy(0);
    ASSERT_NE(lock, nullptr);
    const auto hands = game.context().hands(0);
    const std::size_t h = hands.size();
    ASSERT_EQ(lock->size(), 3 * h);
    const std::vector<float> strategy = live.solver->average_strategy(0);
    ASSERT_EQ(strategy.size(), 3 * h);
    const float rest = (1.0f - 0.3f) / 2.0f;
    int locked = 0;
    for (std::size_t i = 0; i < h; ++i) {
        if (tarvena::comboClassLabel(hands[i]) != "JJ") {
            EXPECT_EQ((*lock)[i], -1.0f);
            continue;
        }
        ++locked;
        EXPECT_EQ((*lock)[i], rest);
        EXPECT_EQ((*lock)[h + i], 0.3f);
        EXPECT_EQ((*lock)[2 * h + i], rest);
        EXPECT_NEAR(strategy[i], 0.35f, 1e-6f);
        EXPECT_NEAR(strategy[h + i], 0.3f, 1e-6f);
        EXPECT_NEAR(strategy[2 * h + i], 0.35f, 1e-6f);
    }
    EXPECT_EQ(locked, 3); // JJ less the jack of hearts on the board

    // A node with a single action: the class is locked to it whatever the probability.
    SolveConfig checkOnly = tinySpot();
    checkOnly.maxIterations = 10;
    checkOnly.nodeLocks = {{0, "AA", 0, 0.3f}};
    Recorder single;
    solve(checkOnly, session, single);
    const std::vector<float> *one = session.resultHandles().game->find_locked_strategy(0);
    ASSERT_NE(one, nullptr);
    // Hands in pocket order: the six KK combos come before the six AA combos.
    EXPECT_EQ(*one, (std::vector<float>{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f,
                                        1.0f, 1.0f, 1.0f}));
}

TEST(SolveSession, ReportsErrorsOfEveryStage)
{
    struct Case {
        const char *board;
        const char *oopRange;
        const char *ipRange;
        const char *oopRiverBets;
        const char *message;
    };
    const Case cases[] = {
        {"QsJh", "JJ", "AA", "50", "Board must include at least a flop (6 chars, e.g. AhKsQd)"},
        {"QsJh2h8d3", "JJ", "AA", "50",
         "Board must have 6, 8 or 10 characters (flop, turn, river), got 9"},
        {"QsJh2h8d3c4c", "JJ", "AA", "50",
         "Board must have 6, 8 or 10 characters (flop, turn, river), got 12"},
        {"QsJh2h8d3z", "JJ", "AA", "50", "Invalid suit character"},
        {"QsJh2h8d8d", "JJ", "AA", "50", "River conflicts with existing cards"},
        {"QsJh2h8d", "JJ", "AA", "50",
         "the starting street river does not match a board of 4 cards"},
        {"QsJh2h8d3c", "JJ:2", "AA", "50", "OOP range: weight 2 of JJ is above 1"},
        {"QsJh2h8d3c", "JJ", "1.2.3%", "50", "IP range: '1.2.3%' is not a percentage"},
        {"QsJh2h8d3c", "QsJh", "AA", "50", "Player range empty after filtering board cards"},
        {"QsJh2h8d3c", "JJ", "AA", "2.5x",
         "OOP river bet sizes: relative raise 2.5x is only allowed among raise sizes"},
        {"QsJh2h8d3c", "JJ", "AA", "3/4", "OOP river bet sizes: '3/4' is not a size"},
        {"QsJh2h8d3c", "AsKs", "AsKs", "50",
         "No hand of the OOP range can be dealt against any hand of the IP range (every pair "
         "shares a card)"},
    };
    SolveSession session;
    for (const Case &c : cases) {
        SolveConfig config = riverSpot();
        config.board = c.board;
        config.oopRange = c.oopRange;
        config.ipRange = c.ipRange;
        config.oopSizing.river.betSizes = c.oopRiverBets;
        Recorder recorder;
        const std::vector<SolveProgress> reports = solve(config, session, recorder);
        const SolveProgress &last = reports.back();
        EXPECT_EQ(last.status, std::string("Error: ") + c.message);
        EXPECT_EQ(last.progress, 0.0);
        EXPECT_FALSE(last.result->ok);
        EXPECT_EQ(last.result->error, c.message);
        EXPECT_EQ(last.result->board, c.board);
        EXPECT_FALSE(session.resultHandles().game);
        for (const SolveProgress &report : reports)
            EXPECT_EQ(report.status.rfind("Iter", 0), std::string::npos);
    }
}

TEST(SolveSession, DestroyingTheSessionCancelsAndWaitsForTheWorker)
{
    std::mutex mutex;
    std::condition_variable iterating;
    bool started = false;
    std::vector<std::string> statuses;
    bool destroyed = false;
    bool calledAfterDestruction = false;
    {
        SolveSession session;
        SolveConfig config = riverSpot();
        config.maxIterations = 1000000;
        config.threadCount = 2;
        ASSERT_TRUE(session.start(config, [&](const SolveProgress &report) {
            std::lock_guard lock(mutex);
            calledAfterDestruction = calledAfterDestruction || destroyed;
            statuses.push_back(report.status);
            if (report.status.rfind("Iter", 0) == 0)
                started = true;
            iterating.notify_all();
        }));
        std::unique_lock lock(mutex);
        iterating.wait(lock, [&] { return started; });
    }
    std::lock_guard lock(mutex);
    destroyed = true;
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), "Cancelled");
    EXPECT_FALSE(calledAfterDestruction);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(SolveSessionDeathTest, AFailedThreadStartLeavesTheSessionIdle)
{
    // In a child process whose address space cannot take another thread stack, start raises
    // the system error and leaves the session free for the next start.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SolveSession session;
            rlimit original{};
            getrlimit(RLIMIT_AS, &original);
            std::ifstream statm("/proc/self/statm");
            unsigned long pages = 0;
            statm >> pages;
            rlimit tight = original;
            tight.rlim_cur = pages * 4096ul + (1ul << 20);
            setrlimit(RLIMIT_AS, &tight);
            bool raised = false;
            try {
                session.start(tinySpot(), nullptr);
            } catch (const std::system_error &) {
                raised = true;
            }
            setrlimit(RLIMIT_AS, &original);
            if (!raised || session.isRunning())
                std::_Exit(1);
            Recorder recorder;
            if (!session.start(tinySpot(), recorder.callback()))
                std::_Exit(2);
            const bool done = recorder.waitFinal().back().status == "Done";
            std::_Exit(done ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
