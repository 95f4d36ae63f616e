// tarvena_results_bench: solves one benchmark spot through the application controller and
// measures what users of large spots meet after the solve: the time from the last iteration to
// "Done", the longest stall of the interface thread while the result arrives, when the next
// result replaces it and when it is cleared, the memory the result holds beyond the solver, and
// the memory estimate against the measured peak.
//
//   tarvena_results_bench SPOT [--threads N] [--iterations N]
//
// After each of its two solves it also times the result queries at the root (computed, then
// from the controller's cache), and it prints the load average around the run.
//
// Memory figures come from /proc/self/status (VmRSS, and VmHWM reset through
// /proc/self/clear_refs before each solve), so they count the whole process, large pages and
// Qt's own allocations included.
#include "bench/bench_support.h"
#include "bench/controller_spot.h"
#include "bench/spot_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_controller.h"

namespace {

using tarvena_app::AppController;

constexpr double kMiB = 1024.0 * 1024.0;

// One field of /proc/self/status in bytes ("VmRSS:   1234 kB").
double statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::strtod(line.c_str() + length + 1, nullptr) * 1024.0;
    }
    return -1.0;
}

double residentBytes()
{
    return statusBytes("VmRSS");
}

double peakResidentBytes()
{
    return statusBytes("VmHWM");
}

// Starts a new peak: VmHWM becomes the current resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Resident size once the allocator has returned what it can.
double settledResidentBytes()
{
    malloc_trim(0);
    return residentBytes();
}

// Ticks on the interface thread every millisecond; the longest gap between two ticks in a window
// is the longest time the thread could not run its event loop there.
class StallWatch
{
public:
    explicit StallWatch(const QElapsedTimer &clock) : m_clock(clock)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_ticks.push_back(now()); });
        m_timer.start(1);
    }

    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Longest gap between ticks (ms) among the gaps that overlap [from, to].
    double longestGap(double from, double to) const
    {
        return tarvena_bench::longest_gap(m_ticks, from, to);
    }

private:
    const QElapsedTimer &m_clock;
    QTimer m_timer;
    std::vector<double> m_ticks;
};

struct SolveFigures {
    double lastIterationToDoneMs = -1.0;
    double doneStallMs = 0.0;
    double solveStallMs = 0.0; // from the start request to the last iteration
    double residentBeforeBytes = 0.0;
    double residentAtLastIterationBytes = 0.0;
    double residentWithResultBytes = 0.0;
    double peakBytes = 0.0;
};

class Bench
{
public:
    Bench(AppController &controller, const QVariantMap &request, int iterations)
        : m_controller(controller), m_request(request), m_iterations(iterations), m_watch(m_clock)
    {
        m_clock.start();
    }

    double estimateBytes()
    {
        QEventLoop loop;
        QObject::connect(&m_controller, &AppController::memoryEstimatePendingChanged, &loop, [&] {
            if (!m_controller.memoryEstimatePending())
                loop.quit();
        });
        m_controller.requestSolveMemoryEstimate(m_request);
        loop.exec();
        return double(m_controller.solveRequiredMemoryBytes());
    }

    SolveFigures solve()
    {
        SolveFigures figures;
        const QString lastIteration = QString("Iter %1 |").arg(m_iterations);
        double lastIterationAt = -1.0;
        double doneAt = -1.0;
        QEventLoop loop;
        const auto status =
            QObject::connect(&m_controller, &AppController::statusTextChanged, &loop, [&] {
                const QString text = m_controller.statusText();
                if (text.startsWith(lastIteration)) {
                    lastIterationAt = m_watch.now();
                    figures.residentAtLastIterationBytes = residentBytes();
                } else if (text == "Done") {
                    doneAt = m_watch.now();
                } else if (text.startsWith("Error") || text.startsWith("Not ready")) {
                    std::fprintf(stderr, "solve failed: %s\n", qPrintable(text));
                    std::exit(1);
                }
            });
        const auto results = QObject::connect(&m_controller, &AppController::resultsChanged, &loop,
                                              [&] { loop.quit(); });
        figures.residentBeforeBytes = settledResidentBytes();
        resetPeak();
        const double startAt = m_watch.now();
        m_controller.startSolveWithConfig(m_request);
        loop.exec();
        QObject::disconnect(status);
        QObject::disconnect(results);
        const double resultsAt = m_watch.now();
        // The lists are in place once every part of them is: let any deferred work run.
        tarvena_bench::run_events_for(1500);
        figures.peakBytes = peakResidentBytes();
        figures.residentWithResultBytes = settledResidentBytes();
        figures.lastIterationToDoneMs = doneAt - lastIterationAt;
        figures.doneStallMs = m_watch.longestGap(doneAt, resultsAt + 1500.0);
        figures.solveStallMs = m_watch.longestGap(startAt, lastIterationAt);
        if (m_controller.resultIterations() != m_iterations)
            std::fprintf(stderr, "warning: %d iterations in the result\n",
                         m_controller.resultIterations());
        return figures;
    }

    double clear()
    {
        const double clearAt = m_watch.now();
        m_controller.clearResults();
        tarvena_bench::run_events_for(3000);
        return m_watch.longestGap(clearAt, clearAt + 3000.0);
    }

private:
    AppController &m_controller;
    QVariantMap m_request;
    int m_iterations;
    QElapsedTimer m_clock;
    StallWatch m_watch;
};

int run(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SPOT [--threads N] [--iterations N]\n", argv[0]);
        return 2;
    }
    const tarvena_bench::BenchSpot spot = tarvena_bench::load_spot(argv[1]);
    int threads = 8;
    int iterations = 2;
    for (int i = 2; i < argc; ++i) {
        if (!tarvena_bench::read_solve_option(argv[i], tarvena_bench::option_value(argc, argv, i),
                                              threads, iterations))
            throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        ++i;
    }

    // Settings and statistics of this run go to a folder of its own.
    const tarvena_bench::BenchCoreApplication app(argc, argv);

    AppController controller;
    const QVariantMap request = tarvena_bench::request_of(spot, threads, iterations);
    Bench bench(controller, request, iterations);

    const double estimate = bench.estimateBytes();
    const std::string loadBefore = tarvena_bench::load_average();

    // Result queries at the root after each solve: the first call computes (and caches), the
    // second is answered from the cache; pocket values are never cached, so both calls compute.
    struct QueryTime {
        std::string name;
        std::vector<double> firstMs;
        std::vector<double> againMs;
    };
    std::vector<QueryTime> queryTimes;
    const auto timeQuery = [&](const char *name, const std::function<void()> &query) {
        QElapsedTimer clock;
        clock.start();
        query();
        const double firstMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        query();
        const double againMs = double(clock.nsecsElapsed()) / 1e6;
        auto entry = std::find_if(queryTimes.begin(), queryTimes.end(),
                                  [&](const QueryTime &q) { return q.name == name; });
        if (entry == queryTimes.end())
            entry = queryTimes.insert(queryTimes.end(), QueryTime{name, {}, {}});
        entry->firstMs.push_back(firstMs);
        entry->againMs.push_back(againMs);
    };
    const auto timeQueries = [&] {
        timeQuery("nodeActionStats", [&] { controller.nodeActionStats(0); });
        timeQuery("nodeHandStrategy", [&] { controller.nodeHandStrategy(0); });
        timeQuery("nodeHandBuckets", [&] { controller.nodeHandBuckets(0); });
        QVariantList combos;
        timeQuery("nodeHandCombos", [&] { combos = controller.nodeHandCombos(0); });
        const QVariantMap row = combos.isEmpty() ? QVariantMap() : combos.first().toMap();
        const QString player = controller.nodeMeta(0).value("player").toString();
        timeQuery("nodePocketActionEvs", [&] {
            if (controller
                    .nodePocketActionEvs(0, player, row.value("c1").toString(),
                                         row.value("c2").toString())
                    .isEmpty())
                std::fprintf(stderr, "warning: no pocket values at the root\n");
        });
        // Let the stall watch tick again, so that the queries' time counts in no later window.
        tarvena_bench::run_events_for(200);
    };

    const SolveFigures first = bench.solve();
    timeQueries();
    const SolveFigures second = bench.solve(); // replaces the first result and its caches
    timeQueries();
    const std::string loadAfter = tarvena_bench::load_average();
    const double clearStallMs = bench.clear();
    const double residentAfterClear = settledResidentBytes();

    const double solverBytes = first.residentAtLastIterationBytes - first.residentBeforeBytes;
    const double resultBytes = first.residentWithResultBytes - first.residentAtLastIterationBytes;
    const double peakAbove = first.peakBytes - first.residentBeforeBytes;
    std::printf("spot %s, %d threads, %d iterations, through the controller\n", spot.name.c_str(),
                threads, iterations);
    std::printf("| what | figure |\n|---|---|\n");
    std::printf("| last iteration to \"Done\" | %.0f ms (second solve %.0f ms) |\n",
                first.lastIterationToDoneMs, second.lastIterationToDoneMs);
    std::printf("| longest interface stall, \"Done\" to lists in place | %.0f ms |\n",
                first.doneStallMs);
    std::printf("| longest interface stall, next result replacing it | %.0f ms |\n",
                second.doneStallMs);
    std::printf("| longest interface stall, start of the next solve to its last iteration | "
                "%.0f ms |\n",
                second.solveStallMs);
    std::printf("| longest interface stall, clear | %.0f ms |\n", clearStallMs);
    std::printf("| resident: solver (at the last iteration, above the start) | %.0f MiB |\n",
                solverBytes / kMiB);
    std::printf("| resident: held for the result beyond the solver | %.0f MiB (%.1f%% of the "
                "solver's) |\n",
                resultBytes / kMiB, solverBytes > 0 ? resultBytes / solverBytes * 100.0 : 0.0);
    std::printf("| peak resident during the solve | %.0f MiB (%.0f MiB above the start) |\n",
                first.peakBytes / kMiB, peakAbove / kMiB);
    std::printf("| memory estimate | %.0f MiB (%.1f%% of the peak above the start) |\n",
                estimate / kMiB, peakAbove > 0 ? estimate / peakAbove * 100.0 : 0.0);
    std::printf("| resident after clear | %.0f MiB (start %.0f MiB) |\n", residentAfterClear / kMiB,
                first.residentBeforeBytes / kMiB);
    for (const QueryTime &query : queryTimes) {
        std::string computed;
        std::string again;
        for (std::size_t i = 0; i < query.firstMs.size(); ++i) {
            if (i > 0) {
                computed += ", ";
                again += ", ";
            }
            computed += std::to_string(query.firstMs[i]).substr(0, 7);
            again += std::to_string(query.againMs[i]).substr(0, 7);
        }
        std::printf("| %s at the root, after each solve | %s ms (again: %s ms) |\n",
                    query.name.c_str(), computed.c_str(), again.c_str());
    }
    std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
                loadAfter.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return tarvena_bench::run_reporting_errors("tarvena_results_bench", run, argc, argv);
}
