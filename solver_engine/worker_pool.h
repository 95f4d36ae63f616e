// Worker pool, the chunked parallel loop and the lanes of the solver.
//
// ThreadPool is a plain first-in, first-out task queue served by a fixed set of worker threads.
// parallel_for splits an index range into at most `threads` equal chunks, hands all but the last
// chunk to the pool, runs the last chunk on the calling thread and waits for the rest. A loop
// started from inside a pool task runs entirely on that worker, so workers never wait for other
// workers. run_lanes hands out the indices of a range one at a time to lanes on the pool, for
// work of unequal size that nests (the solver's tree walks): a thread waiting for its lanes runs
// queued tasks meanwhile.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvena {

class ThreadPool
{
public:
    // Starts n worker threads. A thread that cannot be started raises std::system_error; the
    // workers already started are stopped and joined first.
    explicit ThreadPool(std::uint64_t n);

    // Stops the pool: tasks queued before this point are still run, then every worker is joined
    // in start order.
    ~ThreadPool();

    ThreadPool(const ThreadPool &) = delete;
    ThreadPool &operator=(const ThreadPool &) = delete;

    // Queues a task and wakes one worker. A task must not let an error escape: there is nobody
    // on the worker thread to report it to (parallel_for catches its chunks' errors itself).
    void submit(std::function<void()> task);

    // Takes the oldest queued task, if any, and runs it on the calling thread; false when the
    // queue was empty. A thread waiting for tasks it queued calls this so that it keeps working
    // instead of blocking: nested splits then cannot deadlock, whatever the nesting.
    bool try_run_one();

    // True while the calling thread is a pool worker running a task.
    static bool in_worker();

    std::uint64_t size() const { return workers_.size(); }

private:
    static void run_as_worker(const std::function<void()> &task);
    void worker_loop();

    std::vector<std::thread> workers_;
    std::mutex queue_mutex_;
    std::condition_variable queue_ready_;
    std::deque<std::function<void()>> tasks_;
    bool stop_ = false;
};

// How parallel_for cuts [0, n) for a given thread count: `count` chunks of `chunk` indices, the
// last one possibly shorter. count 1 means the loop runs in one piece on the caller.
struct ChunkPlan {
    std::uint64_t chunk = 0;
    std::uint64_t count = 0;
};

// parts = min(threads, n), chunk = ceil(n / parts), count = ceil(n / chunk); n 0 gives count 0,
// threads 0 counts as 1.
ChunkPlan plan_chunks(std::uint64_t threads, std::uint64_t n);

// A non-owning reference to a chunk body `void(std::uint64_t begin, std::uint64_t end)`.
class ChunkBody
{
public:
    template <typename F>
    ChunkBody(F &body) // NOLINT: implicit on purpose, callers pass lambdas
        : object_(const_cast<void *>(static_cast<const void *>(&body))),
          call_([](void *object, std::uint64_t begin, std::uint64_t end) {
              (*static_cast<F *>(object))(begin, end);
          })
    {
    }

    void operator()(std::uint64_t begin, std::uint64_t end) const { call_(object_, begin, end); }

private:
    void *object_;
    void (*call_)(void *, std::uint64_t, std::uint64_t);
};

// Calls body with half-open ranges [begin, end) that together cover [0, n) exactly once and
// returns when all of them have finished. Runs everything inline on the caller when there is no
// pool, threads <= 1, n < 2, or the caller is itself a pool worker. Chunks must write disjoint
// data.
//
// An error raised by a chunk (an allocation failure while it grows scratch memory, say) is
// caught on the thread that ran it; the loop still waits for every chunk, because the others may
// be using the caller's data, and then raises the first error caught on the calling thread.
void parallel_for_chunks(ThreadPool *pool, std::uint64_t threads, std::uint64_t n, ChunkBody body);

template <typename F>
void parallel_for(ThreadPool *pool, std::uint64_t threads, std::uint64_t n, F &&body)
{
    parallel_for_chunks(pool, threads, n, ChunkBody(body));
}

// Lanes: a thread that runs a group of lanes waits for them by running queued tasks, so lanes
// nest on one thread. A thread running this many queued lanes nested runs further groups in
// order on itself; such a lane never waits, so the cap cannot block anyone, and it bounds the
// scratch memory a thread holds at once.
inline constexpr std::uint64_t kMaxLaneLevels = 3;

// A non-owning reference to a lane body `void(std::uint64_t index)`.
class IndexBody
{
public:
    template <typename F>
    IndexBody(F &body) // NOLINT: implicit on purpose, callers pass lambdas
        : object_(const_cast<void *>(static_cast<const void *>(&body))),
          call_([](void *object, std::uint64_t i) { (*static_cast<F *>(object))(i); })
    {
    }

    void operator()(std::uint64_t i) const { call_(object_, i); }

private:
    void *object_;
    void (*call_)(void *, std::uint64_t);
};

// True when run_lanes with these arguments would run lanes on the pool: there is a pool,
// threads > 1, count >= 2, and this thread runs fewer than kMaxLaneLevels queued lanes nested.
bool lanes_available(const ThreadPool *pool, std::uint64_t threads, std::uint64_t count);

// Calls body(i) for every i in [0, count) and returns when every call has finished. When
// lanes_available, the calls run in min(threads, count) lanes, one of them on the caller: each
// lane takes the next index not yet started until none is left, so calls of unequal size still
// keep every thread busy, and the caller runs queued pool tasks while it waits (nested groups
// therefore always make progress). Otherwise the calls run in index order on the caller. Calls
// must write only data of their own index; the caller combines the results in index order
// afterwards, so results do not depend on which thread ran what.
//
// An error raised by a call is caught on the thread that ran it; the remaining lanes still finish
// (they use the caller's data) and the first error caught is raised on the caller.
void run_lanes(ThreadPool *pool, std::uint64_t threads, std::uint64_t count, IndexBody body);

// True while this thread runs a lane of a group on the pool (the caller's own lane included).
bool in_lane();

} // namespace tarvena
