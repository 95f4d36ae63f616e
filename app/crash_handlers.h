// Last words of a dying process: handlers that write one line to the crash log files (see
// logging.h) before the process ends.
//
// - The signals SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT: "FATAL: C signal received sig=<n>",
//   then the default action is restored and the signal raised again, so the process ends by the
//   signal (and an abort inside the handler cannot recurse). The handler runs on its own stack,
//   so a stack overflow is reported too, and does only async-signal-safe work.
// - std::terminate: "FATAL: std::terminate() called", then abort.
// - Allocation failure: the new-handler writes "ERROR: std::new_handler invoked (out of memory)"
//   once per process and throws std::bad_alloc, so the failing operation (a solve) reports the
//   error instead of the program ending.
#pragma once

namespace tarvena_app {

// Installs the handlers above. Call once, after logging::setCrashLogPaths.
void installCrashHandlers();

} // namespace tarvena_app
