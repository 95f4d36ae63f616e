#include "solver_engine/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <utility>

namespace tarvena {

namespace {

// True while this thread runs a pool task; nested parallel loops test it to stay inline.
thread_local bool t_in_worker = false;

// True while this thread runs a lane; the queued lanes it runs nested, now.
thread_local bool t_in_lane = false;
thread_local std::uint64_t t_lane_level = 0;

class LaneScope
{
public:
    LaneScope() : saved_(t_in_lane) { t_in_lane = true; }
    ~LaneScope() { t_in_lane = saved_; }
    LaneScope(const LaneScope &) = delete;
    LaneScope &operator=(const LaneScope &) = delete;

private:
    bool saved_;
};

class QueuedLaneLevel
{
public:
    QueuedLaneLevel() { ++t_lane_level; }
    ~QueuedLaneLevel() { --t_lane_level; }
    QueuedLaneLevel(const QueuedLaneLevel &) = delete;
    QueuedLaneLevel &operator=(const QueuedLaneLevel &) = delete;
};

// Book-keeping of one split loop. Every submitted task holds a share of it, so the task that
// finishes last can still signal after the caller has woken up and left.
struct LoopState {
    std::mutex mutex;
    std::condition_variable done;
    std::uint64_t outstanding = 0; // chunks handed to the pool that have not finished
    std::exception_ptr error;      // first error caught in any chunk
};

void record_error(LoopState &state, std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.error)
        state.error = std::move(error);
}

} // namespace

ThreadPool::ThreadPool(std::uint64_t n)
{
    workers_.reserve(n);
    try {
        for (std::uint64_t i = 0; i < n; ++i)
            workers_.emplace_back([this] { worker_loop(); });
    } catch (...) {
        // Joinable threads must not be destroyed: stop and join those already running.
        {
            std::lock_guard<std::mutex> lock(queue_mutex_);
            stop_ = true;
        }
        queue_ready_.notify_all();
        for (std::thread &worker : workers_)
            worker.join();
        throw;
    }
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard<std::mutex> lock(queue_mutex_);
        stop_ = true;
    }
    queue_ready_.notify_all();
    for (std::thread &worker : workers_)
        worker.join();
}

void ThreadPool::submit(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(queue_mutex_);
        tasks_.push_back(std::move(task));
    }
    queue_ready_.notify_one();
}

// Runs a queued task marked as pool work, so loops it starts run inline on this thread.
void ThreadPool::run_as_worker(const std::function<void()> &task)
{
    const bool saved = t_in_worker;
    t_in_worker = true;
    task();
    t_in_worker = saved;
}

bool ThreadPool::try_run_one()
{
    std::function<void()> task;
    {
        std::lock_guard<std::mutex> lock(queue_mutex_);
        if (tasks_.empty())
            return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    run_as_worker(task);
    return true;
}

bool ThreadPool::in_worker()
{
    return t_in_worker;
}

void ThreadPool::worker_loop()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(queue_mutex_);
            queue_ready_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            // Queued tasks are drained before a stopping pool lets its workers end.
            if (stop_ && tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        run_as_worker(task);
    }
}

ChunkPlan plan_chunks(std::uint64_t threads, std::uint64_t n)
{
    if (n == 0)
        return {};
    const std::uint64_t parts = std::min(std::max<std::uint64_t>(threads, 1), n);
    const std::uint64_t chunk = std::max<std::uint64_t>((n + parts - 1) / parts, 1);
    return {chunk, (n + chunk - 1) / chunk};
}

void parallel_for_chunks(ThreadPool *pool, std::uint64_t threads, std::uint64_t n, ChunkBody body)
{
    if (pool == nullptr || threads <= 1 || n < 2 || ThreadPool::in_worker()) {
        body(0, n);
        return;
    }
    const ChunkPlan plan = plan_chunks(threads, n);
    if (plan.count <= 1) {
        body(0, n);
        return;
    }

    const std::uint64_t submitted_chunks = plan.count - 1;
    auto state = std::make_shared<LoopState>();
    state->outstanding = submitted_chunks;

    bool all_submitted = true;
    for (std::uint64_t k = 0; k < submitted_chunks; ++k) {
        const std::uint64_t begin = k * plan.chunk;
        const std::uint64_t end = std::min((k + 1) * plan.chunk, n);
        try {
            pool->submit([state, body, begin, end] {
                std::exception_ptr error;
                try {
                    body(begin, end);
                } catch (...) {
                    error = std::current_exception();
                }
                // Signal under the lock: the caller cannot see the count reach 0, return and
                // release its frame while this task still touches the state.
                std::lock_guard<std::mutex> lock(state->mutex);
                if (error && !state->error)
                    state->error = std::move(error);
                if (--state->outstanding == 0)
                    state->done.notify_all();
            });
        } catch (...) {
            // Chunks k.. were never queued: stop counting them, skip our own chunk (the loop
            // fails anyway) and wait for the ones already queued before raising.
            std::lock_guard<std::mutex> lock(state->mutex);
            state->outstanding -= submitted_chunks - k;
            if (!state->error)
                state->error = std::current_exception();
            all_submitted = false;
            break;
        }
    }

    if (all_submitted) {
        try {
            body(submitted_chunks * plan.chunk, n);
        } catch (...) {
            record_error(*state, std::current_exception());
        }
    }

    std::unique_lock<std::mutex> lock(state->mutex);
    state->done.wait(lock, [&state] { return state->outstanding == 0; });
    // The error is taken out of the state before it is raised: the last task may still hold the
    // state, and must not be the one that frees the exception while the caller reads it.
    if (std::exception_ptr error = std::exchange(state->error, nullptr)) {
        lock.unlock();
        std::rethrow_exception(std::move(error));
    }
}

bool lanes_available(const ThreadPool *pool, std::uint64_t threads, std::uint64_t count)
{
    return pool != nullptr && pool->size() > 0 && threads > 1 && count >= 2 &&
           t_lane_level < kMaxLaneLevels;
}

bool in_lane()
{
    return t_in_lane;
}

void run_lanes(ThreadPool *pool, std::uint64_t threads, std::uint64_t count, IndexBody body)
{
    if (!lanes_available(pool, threads, count)) {
        for (std::uint64_t i = 0; i < count; ++i)
            body(i);
        return;
    }
    struct Group {
        std::atomic<std::uint64_t> next{0};
        std::atomic<std::uint64_t> pending{0};
        std::mutex mutex;
        std::exception_ptr error;
    } group;
    auto lane = [&group, &body, count] {
        const LaneScope scope;
        for (;;) {
            const std::uint64_t i = group.next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                break;
            body(i);
        }
    };
    auto record = [&group](std::exception_ptr error) {
        std::lock_guard<std::mutex> lock(group.mutex);
        if (!group.error)
            group.error = std::move(error);
    };
    const std::uint64_t queued = std::min<std::uint64_t>(threads, count) - 1;
    group.pending.store(queued, std::memory_order_relaxed);
    for (std::uint64_t k = 0; k < queued; ++k) {
        try {
            pool->submit([&group, &lane, &record] {
                try {
                    const QueuedLaneLevel level;
                    lane();
                } catch (...) {
                    record(std::current_exception());
                }
                // The last access to the group: the caller may leave once pending reaches 0.
                group.pending.fetch_sub(1, std::memory_order_acq_rel);
            });
        } catch (...) {
            // Lanes k.. were never queued; the lanes already queued (and the caller's) still
            // take every index, so only the error is kept.
            record(std::current_exception());
            group.pending.fetch_sub(queued - k, std::memory_order_acq_rel);
            break;
        }
    }
    try {
        lane();
    } catch (...) {
        record(std::current_exception());
    }
    // Queued lanes may still run on other threads or wait in the queue: run queued work
    // meanwhile rather than block.
    while (group.pending.load(std::memory_order_acquire) != 0)
        if (!pool->try_run_one())
            std::this_thread::yield();
    if (group.error)
        std::rethrow_exception(group.error);
}

} // namespace tarvena
