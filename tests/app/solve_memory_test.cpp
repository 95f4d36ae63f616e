// Memory behaviour of a solve, measured by this program's own operator new: the estimate bounds
// what a solve really holds, and an allocation failure ends a solve with an error report.
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "app/app_controller.h"
#include "app/session/background_release.h"
#include "app/session/solve_session.h"
#include "controller_test_support.h"
#include "session_test_support.h"

namespace {

std::atomic<long long> g_liveBytes{0};
std::atomic<long long> g_peakBytes{0};
// Allocations of at least this many bytes fail while it is not 0.
std::atomic<std::size_t> g_failFrom{0};

} // namespace

void *operator new(std::size_t size)
{
    const std::size_t failFrom = g_failFrom.load(std::memory_order_relaxed);
    if (failFrom != 0 && size >= failFrom)
        throw std::bad_alloc();
    void *block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    const long long live = g_liveBytes += static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void operator delete(void *block) noexcept
{
    if (block == nullptr)
        return;
    g_liveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    operator delete(block);
}

// Every other plain form goes through the two above, so that no block is freed by a different
// allocator than the one that made it (sanitizer builds replace each form separately).
void *operator new[](std::size_t size)
{
    return operator new(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept
{
    return operator new(size, tag);
}

void operator delete[](void *block) noexcept
{
    operator delete(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    operator delete(block);
}

void operator delete(void *block, const std::nothrow_t &) noexcept
{
    operator delete(block);
}

void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    operator delete(block);
}

using tarvena_app::SolveConfig;
using tarvena_app::SolveProgress;
using tarvena_app::SolveSession;

namespace {

// The final report of one solve; the state lives in shared ownership with the callback.
class FinalReport
{
public:
    tarvena_app::ProgressCallback callback(std::function<void(const SolveProgress &)> before = {})
    {
        return [state = m_state, before](const SolveProgress &report) {
            if (before)
                before(report);
            if (!report.result)
                return;
            std::lock_guard lock(state->mutex);
            state->final = report;
            state->changed.notify_all();
        };
    }

    SolveProgress wait()
    {
        std::unique_lock lock(m_state->mutex);
        EXPECT_TRUE(m_state->changed.wait_for(lock, std::chrono::minutes(5),
                                              [&] { return m_state->final.has_value(); }));
        return m_state->final.value_or(SolveProgress{});
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<SolveProgress> final;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

SolveConfig spot(const char *board, const char *street)
{
    SolveConfig config;
    config.board = board;
    config.startingStreet = street;
    config.startingPot = 200;
    config.effectiveStack = 900;
    config.oopRange = "JJ-66,AQs-ATs,KQs-KTs,QJs,JTs,T9s,98s,87s,AQo-ATo,KQo,QJo";
    config.ipRange = "AA-99,AKs-AJs,KQs,KJs,QJs,JTs,T9s,AKo-AJo,KQo";
    config.maxIterations = 3; // the last iteration measures exploitability
    config.targetExploitability = -1.0f;
    tarvena_app::testing_support::setAllSizing(config, "50, 100", "60", true);
    return config;
}

} // namespace

TEST(SolveMemory, EstimateBoundsWhatTheSolveHolds)
{
    struct Case {
        const char *board;
        const char *street;
        bool compress;
    };
    const Case cases[] = {{"QsJh2h8d3c", "river", false},
                          {"QsJh2h8d3c", "river", true},
                          {"QsJh2h8d", "turn", false},
                          {"QsJh2h8d", "turn", true}};
    for (const Case &c : cases) {
        SolveConfig config = spot(c.board, c.street);
        config.compress = c.compress;
        config.threadCount = 2;
        const tarvena_app::MemoryEstimate estimate = SolveSession::estimateMemory(config, nullptr);
        ASSERT_TRUE(estimate.ok);

        long long held = 0;
        {
            SolveSession session;
            FinalReport report;
            const long long before = g_liveBytes.load();
            g_peakBytes = before;
            ASSERT_TRUE(session.start(config, report.callback()));
            const SolveProgress final = report.wait();
            ASSERT_EQ(final.status, "Done");
            held = g_peakBytes.load() - before;
        }
        std::printf("%s compress=%d: estimate %llu bytes, peak heap of the solve %lld bytes\n",
                    c.street, int(c.compress), static_cast<unsigned long long>(estimate.totalBytes),
                    held);
        EXPECT_GE(static_cast<long long>(estimate.totalBytes), held)
            << c.street << " compress=" << c.compress;
    }
}

TEST(SolveMemory, EstimateBoundsWhatASolveThroughTheControllerHolds)
{
    // The whole way: the solve, the final report on its way to the controller, and the result
    // the controller and the session keep afterwards, with a node's maps asked for.
    for (const auto &[board, street] : {std::pair{"QsJh2h8d3c", "river"}, {"QsJh2h8d", "turn"}}) {
        SolveConfig config = spot(board, street);
        config.targetExploitability = 0.0f;
        config.threadCount = 2;
        const QVariantMap request = tarvena_app::testing_support::requestMapOf(config);

        tarvena_app::AppController controller;
        const tarvena_app::MemoryEstimate estimate =
            SolveSession::estimateMemory(controller.buildSolveConfig(request, false), nullptr);
        ASSERT_TRUE(estimate.ok);
        tarvena_app::waitForBackgroundReleases();
        const long long before = g_liveBytes.load();
        g_peakBytes = before;
        ASSERT_TRUE(tarvena_app::testing_support::solveThroughController(controller, request));
        for (int i = 0; i < controller.treeNodeCount(); ++i) {
            EXPECT_FALSE(controller.nodeMeta(i).isEmpty());
            controller.nodeActions(i);
        }
        const long long held = g_peakBytes.load() - before;
        std::printf("%s through the controller: estimate %llu bytes, peak heap %lld bytes\n",
                    street, static_cast<unsigned long long>(estimate.totalBytes), held);
        EXPECT_GE(static_cast<long long>(estimate.totalBytes), held) << street;
    }
}

TEST(SolveMemory, AllocationFailureEndsTheSolveWithAnErrorReport)
{
    // The failure starts once the solver exists: its node states cannot be allocated, on the
    // calling thread alone or on the solver's pool as well.
    for (std::uint64_t threads : {1u, 3u}) {
        SolveSession session;
        FinalReport report;
        SolveConfig config = spot("QsJh2h8d3c", "river");
        config.threadCount = threads;
        ASSERT_TRUE(session.start(config, report.callback([](const SolveProgress &progress) {
            if (progress.status == "Init: starting solver...")
                g_failFrom = 256;
            if (progress.result)
                g_failFrom = 0; // the test records the report below
        })));
        const SolveProgress final = report.wait();
        g_failFrom = 0;
        // The library's "std::bad_alloc" is no report of ours: the kind travels with the result,
        // for the application to say in the user's words.
        EXPECT_EQ(final.status, "Error: not enough memory") << threads;
        EXPECT_EQ(final.progress, 0.0);
        ASSERT_TRUE(final.result);
        EXPECT_FALSE(final.result->ok);
        EXPECT_EQ(final.result->error, "not enough memory");
        EXPECT_EQ(final.result->problem.kind, tarvena_app::RequestProblem::Kind::outOfMemory);
        EXPECT_FALSE(session.isRunning());
        EXPECT_FALSE(session.resultHandles().game);

        // The process and the session carry on.
        FinalReport next;
        ASSERT_TRUE(session.start(config, next.callback()));
        EXPECT_EQ(next.wait().status, "Done");
    }
}

TEST(SolveMemory, ASpotTooLargeForMemoryHasOneReasonForTheSolveAndTheEstimate)
{
    // Ten sizes on every list at the largest stack: a tree whose node list alone is far beyond
    // this program's memory, which here ends at 64 MiB a block. The estimate and the solve both
    // stop while the tree is counted, before its list is made, and say so in the same words.
    SolveConfig config = spot("QsJh2h", "flop");
    config.effectiveStack = 100000;
    config.targetExploitability = 0.0f;
    config.threadCount = 2;
    const char *ten = "10, 20, 30, 40, 50, 60, 70, 80, 90, 100";
    tarvena_app::testing_support::setAllSizing(config, ten, ten, true);
    const QVariantMap request = tarvena_app::testing_support::requestMapOf(config);
    const std::string reason = "not enough memory to set up this spot";

    tarvena_app::AppController controller;
    g_failFrom = std::size_t(64) << 20;
    QElapsedTimer clock;
    clock.start();
    controller.requestSolveMemoryEstimate(request);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller.memoryEstimatePending(); }, 120000));
    const qint64 estimateMs = clock.restart();
    EXPECT_EQ(controller.solveEstimateProblem().toStdString(), reason);
    EXPECT_FALSE(tarvena_app::testing_support::solveThroughController(controller, request));
    const qint64 solveMs = clock.elapsed();
    g_failFrom = 0;
    EXPECT_EQ(controller.statusText().toStdString(), "Error: " + reason);
    EXPECT_EQ(controller.resultsSummary().toStdString(), "Solve failed: " + reason);
    EXPECT_EQ(controller.resultIterations(), 0);
    std::printf("refused for memory: estimate after %lld ms, solve after %lld ms\n",
                static_cast<long long>(estimateMs), static_cast<long long>(solveMs));
}
