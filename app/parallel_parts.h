// Work split into parts run on a few threads, where the threads are a help and not a need: a
// thread that cannot be started (std::system_error, when the process may not have more threads
// or the address space holds no room for another stack) leaves its share to the threads that did
// start, down to the calling thread alone. Each thread takes the next part nobody has taken yet,
// so every part runs exactly once whichever threads run it; the caller keeps each part's outcome
// apart, so what it makes of them does not depend on how many threads there were.
//
// Threads: runParts may be called from any thread; `work` runs on the calling thread and on the
// threads started for the call, which are joined before it returns.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>

namespace tarvena_app::parallel_parts {

// Starts a thread that runs `work`; throws std::system_error as std::thread does when it cannot.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

// Runs work(k) once for every k in [0, parts), on the calling thread and on up to
// `threads` - 1 threads more. `work` must not throw. Nothing throws here: a thread that does not
// start is left out.
void runParts(std::size_t parts, std::size_t threads, const std::function<void(std::size_t)> &work);

// The threads a reading may spread over: the processors there are, at most eight.
std::size_t readingThreads();

// While it lives, runParts starts its threads through `starter` instead of std::thread, on every
// thread (tests stand in one that fails). One at a time.
class StarterOverride
{
public:
    explicit StarterOverride(ThreadStarter starter);
    ~StarterOverride();
    StarterOverride(const StarterOverride &) = delete;
    StarterOverride &operator=(const StarterOverride &) = delete;

private:
    ThreadStarter m_starter;
};

} // namespace tarvena_app::parallel_parts
