// Dropping large results without making the caller wait: the last reference to a solved game,
// its solver or a result's node table is handed to one process-wide thread that lets go of it.
// Freeing the gigabytes of a flop solve takes long enough to freeze an interface for seconds.
//
// Threads: any thread may hand over. Objects are released in the order they arrive. The thread
// is joined at the end of the process, so nothing is left half freed when static objects go.
#pragma once

#include <memory>

namespace tarvena_app {

// Takes over `object`; when this was its last reference the object is destroyed on the release
// thread, else only the reference is dropped there. Falls back to releasing on the caller when
// the thread cannot be started.
void releaseInBackground(std::shared_ptr<const void> object) noexcept;

// Blocks until everything handed over before the call has been released (tests, benchmarks).
void waitForBackgroundReleases();

} // namespace tarvena_app
