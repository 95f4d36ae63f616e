#pragma once
// Runs a functor on the thread of a QObject by a queued call, from any thread.
//
// ThreadSanitizer builds: Debian's Qt is not built with the sanitizer, and the event queue that
// carries the call is locked with futexes it cannot see. Everything the sending thread wrote
// before posting (the functor, and the event and slot object Qt allocates for it) would look
// raced with the call and with its destruction on the receiving thread. There the post is made
// under a mutex the sanitizer sees, and the call and the functor's destruction take that mutex
// first; since the call cannot be delivered before the post has returned, this orders them after
// the post without ever waiting in practice. Other builds post the functor as it is.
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
#include <mutex>
#endif

namespace tarvena_app {

#ifdef TARVENA_TSAN_HANDOVER
// Recursive: the functor's moved-from copies are destroyed on the sending thread while it holds
// the mutex.
inline std::recursive_mutex &queuedCallMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

template <typename Functor>
class QueuedCallHandover
{
public:
    explicit QueuedCallHandover(Functor call) : m_call(std::move(call)) {}
    QueuedCallHandover(QueuedCallHandover &&) = default;
    QueuedCallHandover(const QueuedCallHandover &) = default;
    QueuedCallHandover &operator=(const QueuedCallHandover &) = delete;
    QueuedCallHandover &operator=(QueuedCallHandover &&) = delete;
    // Runs before the captured values are destroyed, also for a call that is never delivered.
    ~QueuedCallHandover() { std::lock_guard lock(queuedCallMutex()); }

    void operator()()
    {
        {
            std::lock_guard lock(queuedCallMutex());
        }
        m_call();
    }

private:
    Functor m_call;
};
#endif

template <typename Functor>
void postQueuedCall(QObject *receiver, Functor &&functor)
{
#ifdef TARVENA_TSAN_HANDOVER
    std::lock_guard lock(queuedCallMutex());
    QMetaObject::invokeMethod(
        receiver, QueuedCallHandover<std::decay_t<Functor>>(std::forward<Functor>(functor)),
        Qt::QueuedConnection);
#else
    QMetaObject::invokeMethod(receiver, std::forward<Functor>(functor), Qt::QueuedConnection);
#endif
}

} // namespace tarvena_app
