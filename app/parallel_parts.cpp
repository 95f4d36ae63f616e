/*
 * Hands out part indices from a shared atomic counter to the calling thread and to as many helper
 * threads as could be started, then joins the helpers. A process-wide pointer, set and cleared by
 * StarterOverride, changes how those helpers are started.
 */
#include "app/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <vector>

namespace tarvena_app::parallel_parts {

namespace {

std::atomic<const ThreadStarter *> g_override{nullptr};

} // namespace

void runParts(std::size_t parts, std::size_t threads, const std::function<void(std::size_t)> &work)
{
    std::atomic<std::size_t> next{0};
    const auto takeParts = [&] {
        // fetch_add gives each index to exactly one thread, and every thread stops once the
        // counter passes parts, so parts of 0 runs no work at all.
        for (std::size_t k = next.fetch_add(1); k < parts; k = next.fetch_add(1))
            work(k);
    };
    // The caller counts as one worker: threads 4 and parts 10 start 3 helpers, while threads 0 or
    // 1, or parts 1, start none.
    const std::size_t helpers = std::min(threads, parts) > 1 ? std::min(threads, parts) - 1 : 0;
    std::vector<std::thread> started;
    try {
        started.reserve(helpers);
    } catch (const std::bad_alloc &) {
        // No room for the list: the calling thread does it all.
    }
    const ThreadStarter *starter = g_override.load();
    // Stopping at the reserved capacity means push_back never reallocates, and a failed reserve
    // leaves capacity 0 so no helper starts.
    for (std::size_t i = 0; i < helpers && started.size() < started.capacity(); ++i) {
        try {
            started.push_back(starter ? (*starter)(takeParts) : std::thread(takeParts));
        } catch (const std::system_error &) {
            break; // no more threads now: the ones started and this one share the parts
        } catch (const std::bad_alloc &) {
            break;
        }
    }
    takeParts();
    for (std::thread &thread : started)
        thread.join();
}

std::size_t readingThreads()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

StarterOverride::StarterOverride(ThreadStarter starter) : m_starter(std::move(starter))
{
    g_override.store(&m_starter);
}

StarterOverride::~StarterOverride()
{
    g_override.store(nullptr);
}

} // namespace tarvena_app::parallel_parts
