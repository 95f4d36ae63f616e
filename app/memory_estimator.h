#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

#include "app/session/solve_records.h"

namespace tarvena_app {

// Estimates the memory of a planned solve in the background, one request at a time.
//
// An estimate of a large flop spot builds a whole betting tree, so a burst of requests must not
// build several at once: at most one estimate computes and at most one request waits, the newest.
// A request that a newer one replaces before it starts never runs. Only the answer to the newest
// request is applied; an answer that a later request overtook is dropped.
//
// Threads: every public member runs on the thread that owns the object (the interface thread);
// the estimates run on one worker thread at a time, which hands each answer back as a queued call.
// The destructor drops the waiting request and waits for the running estimate.
class MemoryEstimator : public QObject
{
    Q_OBJECT

public:
    // Computes one estimate; may throw. Runs on the worker thread.
    using EstimateFn = std::function<MemoryEstimate(const SolveConfig &)>;
    // Starts a thread that runs `work`; may throw std::system_error like std::thread.
    using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

    // Empty arguments give SolveSession::estimateMemory and std::thread.
    explicit MemoryEstimator(EstimateFn estimate = {}, ThreadStarter startThread = {},
                             QObject *parent = nullptr);
    ~MemoryEstimator() override;

    // Asks for an estimate of `config` and returns at once; the shown figures stay until an
    // answer is applied.
    void request(SolveConfig config);

    // Forgets the shown figures (the spot they belong to is gone) and drops the waiting request;
    // an answer still being computed is dropped when it arrives.
    void clear();

    // An estimate as shown: whole megabytes below one gigabyte (at least "1 MB", so a small spot
    // never reads as nothing), else as SystemInfo::formatGigabytes; "—" for 0.
    static QString formatBytes(quint64 bytes);

    QString text() const { return m_text; }    // "—" when unknown
    quint64 bytes() const { return m_bytes; }  // 0 when unknown
    // Why the newest answered request has no estimate; kind none while there is one, or none
    // was asked for.
    const RequestProblem &problem() const { return m_problem; }
    bool pending() const { return m_pending; } // a request is not answered yet

signals:
    void estimateChanged(); // text, bytes or problem changed
    void pendingChanged();

private:
    struct Shared;

    void runWorker();
    void apply(quint64 sequence, quint64 bytes, const QString &text, const RequestProblem &problem);
    void setPending(bool pending);

    std::shared_ptr<Shared> m_shared;
    ThreadStarter m_startThread;
    std::thread m_worker;
    quint64 m_sequence = 0; // number of the newest request
    QString m_text;
    quint64 m_bytes = 0;
    RequestProblem m_problem;
    bool m_pending = false;
};

} // namespace tarvena_app
