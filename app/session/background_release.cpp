/*
 * Keeps one lazily started worker thread, owned by a function-local static, that drops shared
 * pointers queued by any caller. One mutex guards the queue, the stop flag and two counters, and
 * one condition variable wakes both the worker and waiters. Each hand-over raises the handed count
 * and each finished release raises the released count, which is how wait knows its hand-overs are
 * done.
 */
#include "app/session/background_release.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace tarvena_app {

namespace {

class Releaser
{
public:
    ~Releaser()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_ready.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void hand(std::shared_ptr<const void> &object)
    {
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_queue.push_back(std::move(object));
        ++m_handed;
        lock.unlock();
        m_ready.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(m_mutex);
        // The count is taken at entry, so later hand-overs do not extend the wait; a thread that
        // never started means nothing is pending.
        const std::uint64_t target = m_handed;
        m_ready.wait(lock, [&] { return m_released >= target || !m_thread.joinable(); });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, and nothing is left
            std::shared_ptr<const void> object = std::move(m_queue.front());
            m_queue.pop_front();
            // The lock is dropped while the reference goes, so a slow destructor does not block
            // callers handing over more.
            lock.unlock();
            object.reset();
            lock.lock();
            ++m_released;
            m_ready.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<std::shared_ptr<const void>> m_queue;
    std::uint64_t m_handed = 0;
    std::uint64_t m_released = 0;
    bool m_stop = false;
    std::thread m_thread;
};

Releaser &releaser()
{
    static Releaser instance;
    return instance;
}

} // namespace

void releaseInBackground(std::shared_ptr<const void> object) noexcept
{
    if (!object)
        return;
    try {
        releaser().hand(object);
    } catch (...) {
        // No thread or no queue memory: `object` still holds the reference, released here.
    }
}

void waitForBackgroundReleases()
{
    releaser().wait();
}

} // namespace tarvena_app
