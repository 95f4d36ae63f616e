// tarvena_project_bench: times saving and opening a project file through the application
// controller, the way the start page does it (both calls synchronous on the calling thread).
//
//   tarvena_project_bench SPOT [--threads N] [--iterations N] [--repeat N] [--keep FILE]
//   tarvena_project_bench --file PROJECT [--repeat N]
//
// With a spot it solves it first (2 iterations at 8 threads unless told otherwise), then saves
// the project, opens it and saves it again; with --file it opens an existing project file and
// saves it. Each step is repeated --repeat times (default 3) and the fastest and the median time
// are printed with the file size, then whether the project saved after opening is byte for byte
// the one that was opened (a round trip that loses nothing). --keep leaves the saved file at
// FILE. The load average is printed around the run, and each step's processor time (all threads
// of the process), which a busy machine changes less than the elapsed time.
#include "bench/bench_support.h"
#include "bench/controller_spot.h"
#include "bench/spot_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/app_controller.h"

namespace {

using tarvena_app::AppController;

// A project record as the interface exports it, with the spot's texts.
QVariantMap projectStateOf(const tarvena_bench::BenchSpot &spot, int threads, int iterations)
{
    return {{"boardText", QString::fromStdString(spot.board)},
            {"oopRangeText", QString::fromStdString(spot.oop_range)},
            {"ipRangeText", QString::fromStdString(spot.ip_range)},
            {"maxIterations", iterations},
            {"startingPot", spot.pot},
            {"effectiveStack", spot.stack},
            {"threadCount", threads},
            {"startingStreet", "flop"},
            {"targetExploitability", 0.5},
            {"rakePercent", 0.0}};
}

void solve(AppController &controller, const QVariantMap &request)
{
    QEventLoop loop;
    QObject::connect(&controller, &AppController::statusTextChanged, &loop, [&] {
        const QString text = controller.statusText();
        if (text.startsWith("Error") || text.startsWith("Not ready")) {
            std::fprintf(stderr, "solve failed: %s\n", qPrintable(text));
            std::exit(1);
        }
    });
    QObject::connect(&controller, &AppController::resultsChanged, &loop, [&] { loop.quit(); });
    controller.startSolveWithConfig(request);
    loop.exec();
}

struct Timing {
    std::vector<double> ms;
    std::vector<double> cpuMs; // processor time of the whole process, all threads
    double fastest() const { return *std::min_element(ms.begin(), ms.end()); }
    double fastestCpu() const { return *std::min_element(cpuMs.begin(), cpuMs.end()); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs `step` and records its time and the processor time it took.
void timed(Timing &timing, const std::function<void()> &step)
{
    const double cpuFrom = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    step();
    timing.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    timing.cpuMs.push_back(processCpuMs() - cpuFrom);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

int run(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s SPOT [--threads N] [--iterations N] [--repeat N] [--keep FILE]\n"
                     "       %s --file PROJECT [--repeat N]\n",
                     argv[0], argv[0]);
        return 2;
    }
    QString projectPath;
    QString spotPath;
    QString keepPath;
    int threads = 8;
    int iterations = 2;
    int repeat = 3;
    for (int i = 1; i < argc; ++i) {
        const bool option = std::strncmp(argv[i], "--", 2) == 0;
        if (!option) {
            spotPath = QString::fromLocal8Bit(argv[i]);
            continue;
        }
        const char *value = tarvena_bench::option_value(argc, argv, i);
        if (std::strcmp(argv[i], "--repeat") == 0)
            repeat = tarvena_bench::parse_positive_count(argv[i], value);
        else if (std::strcmp(argv[i], "--file") == 0)
            projectPath = QFileInfo(QString::fromLocal8Bit(value)).absoluteFilePath();
        else if (std::strcmp(argv[i], "--keep") == 0)
            keepPath = QFileInfo(QString::fromLocal8Bit(value)).absoluteFilePath();
        else if (!tarvena_bench::read_solve_option(argv[i], value, threads, iterations))
            throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        ++i;
    }
    if (spotPath.isEmpty() == projectPath.isEmpty())
        throw std::invalid_argument("give either a spot or --file PROJECT");

    // Settings and statistics of this run go to a folder of its own.
    const tarvena_bench::BenchCoreApplication app(argc, argv);

    QTemporaryDir workDir;
    AppController controller;
    const std::string loadBefore = tarvena_bench::load_average();
    QVariantMap projectState;
    std::string what;
    if (!spotPath.isEmpty()) {
        const tarvena_bench::BenchSpot spot = tarvena_bench::load_spot(spotPath.toStdString());
        solve(controller, tarvena_bench::request_of(spot, threads, iterations));
        projectState = projectStateOf(spot, threads, iterations);
        what = "spot " + spot.name + ", " + std::to_string(threads) + " threads, " +
               std::to_string(iterations) + " iterations";
    } else {
        const QVariantMap answer = controller.loadProject(QUrl::fromLocalFile(projectPath));
        if (!answer.value("ok").toBool())
            throw std::runtime_error("cannot open " + projectPath.toStdString() + ": " +
                                     answer.value("error").toString().toStdString());
        projectState = answer.value("project").toMap();
        what = "project " + projectPath.toStdString();
    }

    const QString savedPath = keepPath.isEmpty() ? workDir.filePath("saved.tarvenaproj") : keepPath;
    const QString againPath = workDir.filePath("again.tarvenaproj");
    const QUrl savedUrl = QUrl::fromLocalFile(savedPath);
    Timing save, open, saveOpened;
    for (int i = 0; i < repeat; ++i) {
        timed(save, [&] {
            if (!controller.saveProject(savedUrl, projectState))
                throw std::runtime_error("saving failed");
        });
    }
    for (int i = 0; i < repeat; ++i) {
        timed(open, [&] {
            if (!controller.loadProject(savedUrl).value("ok").toBool())
                throw std::runtime_error("opening failed");
        });
    }
    for (int i = 0; i < repeat; ++i) {
        timed(saveOpened, [&] {
            if (!controller.saveProject(QUrl::fromLocalFile(againPath), projectState))
                throw std::runtime_error("saving the opened project failed");
        });
    }
    const qint64 bytes = QFileInfo(savedPath).size();
    const bool same = contentOf(savedPath) == contentOf(againPath);
    const std::string loadAfter = tarvena_bench::load_average();

    std::printf("%s, %d nodes, through the controller, %d runs each\n", what.c_str(),
                controller.treeNodeCount(), repeat);
    std::printf("| step | fastest | median | processor time (fastest) |\n|---|---|---|---|\n");
    for (const auto &[name, timing] : {std::pair<const char *, const Timing &>{"save", save},
                                       {"open", open},
                                       {"save the opened project", saveOpened}}) {
        std::printf("| %s | %.0f ms | %.0f ms | %.0f ms |\n", name, timing.fastest(),
                    timing.median(), timing.fastestCpu());
    }
    std::printf("file size: %lld bytes (%.1f MiB)\n", static_cast<long long>(bytes),
                double(bytes) / (1024.0 * 1024.0));
    std::printf("saved again after opening: %s\n",
                same ? "byte for byte the same file" : "DIFFERENT FILE");
    std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
                loadAfter.c_str());
    return same ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    return tarvena_bench::run_reporting_errors("tarvena_project_bench", run, argc, argv);
}
