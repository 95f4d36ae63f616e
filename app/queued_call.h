#pragma once
// Runs a functor on the thread of a QObject by a queued call, from any thread.
//
// ThreadSanitizer builds: Debian's Qt is not built with the sanitizer, and the event queue that
// carries the call is locked with futexes it cannot see, so everything the sending thread wrote
// before posting would look raced with the call, and with whatever the receiving thread hands on
// to a third thread. There the post is marked as a release and the call as an acquire of a token
// that travels with the functor; other builds post the functor as it is.
#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define TARVENA_TSAN_HANDOVER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARVENA_TSAN_HANDOVER 1
#endif
#endif

#ifdef TARVENA_TSAN_HANDOVER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace tarvena_app {

template <typename Functor>
void postQueuedCall(QObject *receiver, Functor &&functor)
{
#ifdef TARVENA_TSAN_HANDOVER
    auto token = std::make_shared<char>(0);
    __tsan_release(token.get());
    QMetaObject::invokeMethod(
        receiver,
        [token, call = std::forward<Functor>(functor)]() mutable {
            __tsan_acquire(token.get());
            call();
        },
        Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(receiver, std::forward<Functor>(functor), Qt::QueuedConnection);
#endif
}

} // namespace tarvena_app
