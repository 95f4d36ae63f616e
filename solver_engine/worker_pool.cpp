#include "solver_engine/worker_pool.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace tarvena {

namespace {

// True while this thread runs a pool task; nested parallel loops test it to stay inline.
thread_local bool t_in_worker = false;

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
    if (state->error)
        std::rethrow_exception(state->error);
}

} // namespace tarvena
