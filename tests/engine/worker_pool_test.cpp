/*
 * Exercises the thread pool and the two loop helpers built on it: parallel_for over chunked index
 * ranges and run_lanes over single indices. record_loop captures each chunk call with whether it
 * ran on the calling thread, under a mutex because chunks run concurrently, so tests can check how
 * ranges are cut and that the final chunk stays on the caller. The remaining tests cover nested
 * loops, the inline fallback, draining the queue on destruction, a waiting thread running queued
 * tasks, errors surfacing only after every chunk finishes, and a stress loop for lifetime races.
 */
#include "solver_engine/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace tarvena;

namespace {

struct Call {
    std::uint64_t begin;
    std::uint64_t end;
    bool on_caller;
};

// Runs one loop and returns its chunk calls sorted by begin.
std::vector<Call> record_loop(ThreadPool *pool, std::uint64_t threads, std::uint64_t n)
{
    // Taken before the loop so each chunk can tell whether it runs on the caller.
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<Call> calls;
    parallel_for(pool, threads, n, [&](std::uint64_t begin, std::uint64_t end) {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back({begin, end, std::this_thread::get_id() == caller});
    });
    // Chunks finish in whatever order the threads reach them, so sorting by begin lines them up
    // with the expected ranges.
    std::sort(calls.begin(), calls.end(),
              [](const Call &a, const Call &b) { return a.begin < b.begin; });
    return calls;
}

} // namespace

TEST(ParallelFor, CutsTheRangeIntoEqualChunksAndRunsTheLastOnTheCaller)
{
    struct Case {
        std::uint64_t threads;
        std::uint64_t n;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges; // the last runs on the caller
    };
    // Chunks hold ceil(n / threads) items: 10 on 4 threads gives size 3 and four chunks, while 5
    // on 4 threads gives size 2 and only three.
    const std::vector<Case> cases = {
        {4, 10, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
        {8, 5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}},
        {4, 5, {{0, 2}, {2, 4}, {4, 5}}}, // three chunks, although four threads
        {3, 7, {{0, 3}, {3, 6}, {6, 7}}},
        {2, 2, {{0, 1}, {1, 2}}},
        {4, 1, {{0, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "threads " << c.threads << ", n " << c.n);
        // One worker fewer than threads, since the calling thread runs the last chunk itself.
        ThreadPool pool(c.threads - 1);
        const std::vector<Call> calls = record_loop(&pool, c.threads, c.n);
        ASSERT_EQ(calls.size(), c.ranges.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].begin, c.ranges[i].first);
            EXPECT_EQ(calls[i].end, c.ranges[i].second);
            EXPECT_EQ(calls[i].on_caller, i + 1 == calls.size());
        }
        const ChunkPlan plan = plan_chunks(c.threads, c.n);
        EXPECT_EQ(plan.count, c.ranges.size());
    }
}

TEST(ParallelFor, RunsInlineWithoutAPoolOrASecondThread)
{
    ThreadPool pool(3);
    struct Case {
        ThreadPool *pool;
        std::uint64_t threads;
    };
    // A null pool, a single thread and zero threads must each fall back to one call over the whole
    // range on the caller.
    for (const Case c : {Case{nullptr, 4}, Case{&pool, 1}, Case{&pool, 0}}) {
        const std::vector<Call> calls = record_loop(c.pool, c.threads, 10);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].begin, 0u);
        EXPECT_EQ(calls[0].end, 10u);
        EXPECT_TRUE(calls[0].on_caller);
    }
}

TEST(ParallelFor, NestedLoopInsideATaskStaysOnThatWorker)
{
    constexpr std::uint64_t kThreads = 4;
    ThreadPool pool(kThreads - 1);
    EXPECT_FALSE(ThreadPool::in_worker());

    std::mutex mutex;
    std::vector<int> covered(8 * 16, 0);
    std::atomic<int> inner_on_other_thread{0};
    std::atomic<int> outer_in_worker{0};
    const std::thread::id caller = std::this_thread::get_id();
    // Eight items on four threads make four chunks of two, three of them on workers, which the
    // outer_in_worker count of 3 checks.
    parallel_for(&pool, kThreads, 8, [&](std::uint64_t begin, std::uint64_t end) {
        const std::thread::id outer = std::this_thread::get_id();
        const bool in_worker = ThreadPool::in_worker();
        EXPECT_EQ(in_worker, outer != caller);
        outer_in_worker += in_worker ? 1 : 0;
        for (std::uint64_t i = begin; i < end; ++i) {
            parallel_for(&pool, kThreads, 16, [&](std::uint64_t b, std::uint64_t e) {
                // Only inner chunks under an outer chunk running in a worker are counted; inner
                // loops started on the caller may spread across the pool.
                if (in_worker && std::this_thread::get_id() != outer)
                    ++inner_on_other_thread;
                std::lock_guard<std::mutex> lock(mutex);
                for (std::uint64_t j = b; j < e; ++j)
                    ++covered[i * 16 + j];
            });
        }
    });
    EXPECT_EQ(outer_in_worker.load(), 3);
    EXPECT_EQ(inner_on_other_thread.load(), 0);
    // Each of the 8 x 16 cells must be touched exactly once, whichever thread ran it.
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int v) { return v == 1; }));
    EXPECT_FALSE(ThreadPool::in_worker());
}

TEST(ThreadPool, RunsTasksQueuedBeforeDestruction)
{
    auto pool = std::make_unique<ThreadPool>(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> ran{0};
    // The shared_future is captured by value so each copy keeps the shared state alive.
    pool->submit([released, &ran] {
        released.wait();
        ++ran;
    });
    for (int i = 0; i < 100; ++i)
        pool->submit([&ran] { ++ran; });

    // The destructor sets the stop flag while the single worker is still held by the first
    // task, with 100 tasks waiting behind it; every one of them must still run.
    std::thread destroyer([&pool] { pool.reset(); });
    // A timing hint, not a guarantee, that the destructor has begun shutting down while the first
    // task still blocks.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
    destroyer.join();
    // Reaching 101 after join means the destructor returned only once the first task and all 100
    // queued behind it had run.
    EXPECT_EQ(ran.load(), 101);
}

TEST(ThreadPool, WaitingThreadRunsQueuedTasksInQueueOrder)
{
    // No workers: queued tasks run only when a waiting thread takes them.
    ThreadPool pool(0);
    std::vector<int> order;
    std::vector<bool> as_worker;
    for (int i = 0; i < 3; ++i)
        pool.submit([i, &order, &as_worker] {
            order.push_back(i);
            // try_run_one marks the thread as a worker while a task runs and clears the flag once
            // it returns.
            as_worker.push_back(ThreadPool::in_worker());
        });
    while (pool.try_run_one()) {
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(as_worker, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(ThreadPool::in_worker());
    EXPECT_FALSE(pool.try_run_one());
}

TEST(ParallelFor, ChunkErrorReachesTheCallerAfterEveryChunkHasFinished)
{
    constexpr std::uint64_t kThreads = 4;
    constexpr std::uint64_t kN = 8; // chunks [0,2) [2,4) [4,6) on the pool, [6,8) on the caller
    ThreadPool pool(kThreads - 1);
    struct Case {
        const char *name;
        std::uint64_t throwing_chunk_begin;
        bool bad_alloc;
    };
    // The rows throw a bad_alloc from a pool chunk, and a runtime_error from the caller's chunk
    // and from the first pool chunk, so the error must arrive whichever thread raised it and keep
    // its type.
    for (const Case c : {Case{"pool chunk", 2, true}, Case{"caller chunk", 6, false},
                         Case{"first pool chunk", 0, false}}) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> thrown{false};
        std::atomic<int> finished{0};
        std::vector<int> written(kN, 0);
        bool caught = false;
        try {
            parallel_for(&pool, kThreads, kN, [&](std::uint64_t begin, std::uint64_t end) {
                if (begin == c.throwing_chunk_begin) {
                    thrown = true;
                    if (c.bad_alloc)
                        throw std::bad_alloc();
                    throw std::runtime_error("chunk failed");
                }
                // The other chunks are still busy with the caller's data when the error occurs.
                while (!thrown)
                    std::this_thread::yield();
                // The pause keeps these chunks writing into written, on the caller's stack, well
                // after the throw; parallel_for must not return before they finish.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                for (std::uint64_t i = begin; i < end; ++i)
                    written[i] = 1;
                ++finished;
            });
        } catch (const std::bad_alloc &) {
            caught = c.bad_alloc;
        } catch (const std::runtime_error &e) {
            caught = !c.bad_alloc && std::string(e.what()) == "chunk failed";
        }
        EXPECT_TRUE(caught);
        EXPECT_EQ(finished.load(), 3);
        for (std::uint64_t i = 0; i < kN; ++i)
            EXPECT_EQ(written[i], i / 2 * 2 == c.throwing_chunk_begin ? 0 : 1) << i;
    }
    // The workers survived and serve the next loop.
    const std::vector<Call> calls = record_loop(&pool, kThreads, 10);
    // 10 items on 4 threads give four chunks (3, 3, 3, 1).
    EXPECT_EQ(calls.size(), 4u);
}

TEST(ParallelFor, ManyShortLoopsCoverTheirRangesExactly)
{
    // Many tiny loops make the last task's wake-up race with the caller leaving the loop; a
    // sanitizer build of this test checks that the loop's book-keeping outlives that wake-up.
    ThreadPool pool(3);
    for (int round = 0; round < 20000; ++round) {
        // n cycles through 2 to 8, so the chunk count and the caller's share keep changing.
        const std::uint64_t n = 2 + round % 7;
        std::atomic<std::uint64_t> sum{0};
        parallel_for(&pool, 4, n, [&](std::uint64_t begin, std::uint64_t end) {
            for (std::uint64_t i = begin; i < end; ++i)
                sum += i + 1;
        });
        // The sum of i + 1 over the range equals n(n + 1) / 2, e.g. 15 for n = 5, when each index
        // runs exactly once.
        ASSERT_EQ(sum.load(), n * (n + 1) / 2);
    }
}

TEST(RunLanes, NestedGroupsCoverEveryIndexOnce)
{
    ThreadPool pool(3);
    constexpr std::uint64_t kOuter = 6;
    constexpr std::uint64_t kInner = 5;
    // One counter per (i, j, k) triple, 6 x 5 x 5 = 150, atomic because lanes run concurrently.
    std::vector<std::atomic<int>> calls(kOuter * kInner * kInner);
    auto outer = [&](std::uint64_t i) {
        EXPECT_TRUE(in_lane());
        auto middle = [&](std::uint64_t j) {
            auto inner = [&](std::uint64_t k) {
                calls[(i * kInner + j) * kInner + k].fetch_add(1);
            };
            run_lanes(&pool, 4, kInner, inner);
        };
        run_lanes(&pool, 4, kInner, middle);
    };
    EXPECT_FALSE(in_lane());
    run_lanes(&pool, 4, kOuter, outer);
    EXPECT_FALSE(in_lane());
    for (const std::atomic<int> &count : calls)
        EXPECT_EQ(count.load(), 1);

    // Without a pool or a second thread the calls run in order on the caller.
    std::vector<std::uint64_t> order;
    auto record = [&](std::uint64_t i) { order.push_back(i); };
    run_lanes(nullptr, 4, 4, record);
    run_lanes(&pool, 1, 4, record);
    // Each fallback runs the indices in order on the caller, so the two calls append 0 to 3 twice.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{0, 1, 2, 3, 0, 1, 2, 3}));
}

TEST(RunLanes, ErrorReachesTheCallerAfterEveryIndexHasRun)
{
    ThreadPool pool(3);
    std::atomic<int> done{0};
    auto body = [&](std::uint64_t i) {
        if (i == 2)
            throw std::runtime_error("lane failed");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done.fetch_add(1);
    };
    // Index 2 throws; the other 11 lanes, each sleeping briefly, must all have finished before
    // run_lanes rethrows.
    EXPECT_THROW(run_lanes(&pool, 4, 12, body), std::runtime_error);
    EXPECT_EQ(done.load(), 11);
}
