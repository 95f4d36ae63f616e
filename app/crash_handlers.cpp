#include "app/crash_handlers.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <signal.h>
#include <unistd.h>

#include "app/logging.h"

namespace tarvena_app {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

std::atomic<bool> g_outOfMemoryLogged{false};

// Writes "FATAL: C signal received sig=<n>" without allocating.
void writeSignalLine(int signal)
{
    char line[64] = "FATAL: C signal received sig=";
    std::size_t length = sizeof("FATAL: C signal received sig=") - 1;
    char digits[12];
    int count = 0;
    unsigned value = signal < 0 ? 0u : unsigned(signal);
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < int(sizeof(digits)));
    while (count > 0)
        line[length++] = digits[--count];
    line[length] = '\0';
    logging::writeCrashLine(line);
}

void signalHandlerFatal(int signal)
{
    writeSignalLine(signal);
    // SA_RESETHAND has put the default action back: raising again ends the process by the signal.
    ::raise(signal);
}

[[noreturn]] void terminateHandlerFatal()
{
    logging::writeCrashLine("FATAL: std::terminate() called");
    std::abort();
}

void newHandlerOutOfMemory()
{
    if (!g_outOfMemoryLogged.exchange(true))
        logging::writeCrashLine("ERROR: std::new_handler invoked (out of memory)");
    throw std::bad_alloc();
}

} // namespace

void installCrashHandlers()
{
    // An alternate stack, so that a stack overflow still reaches the handler. Allocated once and
    // kept for the life of the process.
    static char *alternateStack = nullptr;
    if (!alternateStack) {
        const std::size_t size = 64 * 1024;
        alternateStack = static_cast<char *>(std::malloc(size));
        if (alternateStack) {
            stack_t stack{};
            stack.ss_sp = alternateStack;
            stack.ss_size = size;
            ::sigaltstack(&stack, nullptr);
        }
    }
    struct sigaction action {
    };
    action.sa_handler = signalHandlerFatal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
    for (int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
    std::set_terminate(terminateHandlerFatal);
    std::set_new_handler(newHandlerOutOfMemory);
}

} // namespace tarvena_app
