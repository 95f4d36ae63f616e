#pragma once
// Runs a functor on the thread of a QObject by a queued call, from any thread.
//
// ThreadSanitizer builds: Debian's Qt is not built with the sanitizer, and the event queue that
// carries the call is locked with futexes it cannot see, so everything the sending thread wrote
// before posting would look raced with the call, and with whatever the receiving thread hands on
// to a third thread. There the post is marked as a release and the call as an acquire; other
// builds post the functor as it is.
#include <QMetaObject>
#include <QObject>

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

#ifdef TARVENA_TSAN_HANDOVER
// The address the hand-over is marked on: a fixed one, since the call must not read what it
// carries before it has acquired it.
inline char queuedCallHandover = 0;
#endif

template <typename Functor>
void postQueuedCall(QObject *receiver, Functor &&functor)
{
#ifdef TARVENA_TSAN_HANDOVER
    __tsan_release(&queuedCallHandover);
    QMetaObject::invokeMethod(
        receiver,
        [call = std::forward<Functor>(functor)]() mutable {
            __tsan_acquire(&queuedCallHandover);
            call();
        },
        Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(receiver, std::forward<Functor>(functor), Qt::QueuedConnection);
#endif
}

} // namespace tarvena_app
