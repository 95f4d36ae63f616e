#include "app/memory_estimator.h"

#include <QDebug>
#include <QMetaObject>

#include <exception>
#include <mutex>
#include <optional>

#include "app/queued_call.h"
#include "app/session/solve_session.h"
#include "app/session/solve_setup.h"
#include "app/system_info.h"

namespace tarvena_app {

struct MemoryEstimator::Shared {
    struct Job {
        quint64 sequence = 0;
        SolveConfig config;
    };

    EstimateFn estimate;
    std::mutex mutex;
    std::optional<Job> waiting; // the newest request not yet started
    bool workerBusy = false;    // a worker thread is running (computing or about to take a job)
    bool closed = false;        // the estimator is being destroyed
};

MemoryEstimator::MemoryEstimator(EstimateFn estimate, ThreadStarter startThread, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()), m_startThread(std::move(startThread)),
      m_text(QStringLiteral("—"))
{
    m_shared->estimate = estimate ? std::move(estimate) : [](const SolveConfig &config) {
        return SolveSession::estimateMemory(config, nullptr);
    };
    if (!m_startThread)
        m_startThread = [](std::function<void()> work) { return std::thread(std::move(work)); };
}

MemoryEstimator::~MemoryEstimator()
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->closed = true;
        m_shared->waiting.reset();
    }
    if (m_worker.joinable())
        m_worker.join();
}

void MemoryEstimator::request(SolveConfig config)
{
    const quint64 sequence = ++m_sequence;
    setPending(true);
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->waiting = Shared::Job{sequence, std::move(config)};
        if (m_shared->workerBusy)
            return; // the running worker takes it when its estimate ends
        m_shared->workerBusy = true;
    }
    // The previous worker has left its loop; collect it before starting the next one.
    if (m_worker.joinable())
        m_worker.join();
    try {
        m_worker = m_startThread([this] { runWorker(); });
    } catch (const std::exception &e) {
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->workerBusy = false;
            m_shared->waiting.reset();
        }
        qWarning().noquote() << "Memory estimate could not start:" << e.what();
        // The old figures stay; the interface must not wait for an answer that never comes.
        setPending(false);
    }
}

void MemoryEstimator::clear()
{
    ++m_sequence; // an answer in flight belongs to an older request now
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->waiting.reset();
    }
    if (m_bytes != 0 || m_text != QStringLiteral("—") ||
        m_problem.kind != RequestProblem::Kind::none) {
        m_bytes = 0;
        m_text = QStringLiteral("—");
        m_problem = RequestProblem{};
        emit estimateChanged();
    }
    setPending(false);
}

QString MemoryEstimator::formatBytes(quint64 bytes)
{
    constexpr quint64 kMiB = 1024 * 1024;
    if (bytes == 0 || bytes >= 1024 * kMiB)
        return SystemInfo::formatGigabytes(bytes);
    return QStringLiteral("%1 MB").arg((bytes + kMiB - 1) / kMiB);
}

// Worker thread: runs the waiting request until none is left. Reads no member but m_shared and
// posts its answers to this object's thread; the destructor joins it before `this` goes away.
void MemoryEstimator::runWorker()
{
    const std::shared_ptr<Shared> shared = m_shared;
    for (;;) {
        Shared::Job job;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (!shared->waiting || shared->closed) {
                shared->workerBusy = false;
                return;
            }
            job = std::move(*shared->waiting);
            shared->waiting.reset();
        }
        quint64 bytes = 0;
        QString text = QStringLiteral("—");
        RequestProblem problem;
        try {
            const MemoryEstimate estimate = shared->estimate(job.config);
            if (estimate.ok && estimate.totalBytes > 0) {
                bytes = estimate.totalBytes;
                text = formatBytes(bytes);
            } else if (!estimate.ok) {
                problem = estimate.problem;
                if (problem.kind == RequestProblem::Kind::none) {
                    problem.kind = RequestProblem::Kind::other; // a failure always has a why
                    problem.message = "Unknown error";
                }
            }
        } catch (...) {
            text = QStringLiteral("—");
            try {
                problem = currentRequestProblem();
            } catch (...) {
                problem.kind = RequestProblem::Kind::outOfMemory;
            }
        }
        const quint64 sequence = job.sequence;
        postQueuedCall(this, [this, sequence, bytes, text, problem] {
            apply(sequence, bytes, text, problem);
        });
    }
}

void MemoryEstimator::apply(quint64 sequence, quint64 bytes, const QString &text,
                            const RequestProblem &problem)
{
    if (sequence != m_sequence)
        return;
    if (bytes != m_bytes || text != m_text || !(problem == m_problem)) {
        m_bytes = bytes;
        m_text = text;
        m_problem = problem;
        emit estimateChanged();
    }
    setPending(false);
}

void MemoryEstimator::setPending(bool pending)
{
    if (m_pending == pending)
        return;
    m_pending = pending;
    emit pendingChanged();
}

} // namespace tarvena_app
