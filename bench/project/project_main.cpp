// tarvena_project_bench: times saving and opening a project file through the application
// controller, the way the start page does it (both calls synchronous on the calling thread).
//
//   tarvena_project_bench SPOT [--threads N] [--iterations N] [--repeat N] [--keep FILE]
//   tarvena_project_bench --file PROJECT [--repeat N]
//   tarvena_project_bench --hostile FOLDER [--megabytes N]
//
// With a spot it solves it first (2 iterations at 8 threads unless told otherwise), then saves
// the project, opens it and saves it again; with --file it opens an existing project file and
// saves it. Each step is repeated --repeat times (default 3) and the fastest and the median time
// are printed with the file size, then whether the project saved after opening is byte for byte
// the one that was opened (a round trip that loses nothing). --keep leaves the saved file at
// FILE. The load average is printed around the run, and each step's processor time (all threads
// of the process), which a busy machine changes less than the elapsed time.
//
// With --hostile it writes files made to cost a reader dear into FOLDER, each of about N MiB
// (default 50): padding a reader never reads (a huge list, deep nesting, a wide object), values
// in the wrong place, masses of tiny values where the reader does look. It opens each once
// through the controller and prints what the open answered, its time and the most memory the
// process held beyond what it held before (its peak resident size, reset before each open).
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
#include "app/project_file.h"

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

// --- hostile files -------------------------------------------------------------------------------

// The resident size now and the peak since the last reset, in bytes (/proc/self/status).
std::pair<qint64, qint64> residentAndPeak()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    qint64 rss = 0, peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::atoll(line.c_str() + 6) * 1024;
        else if (line.rfind("VmHWM:", 0) == 0)
            peak = std::atoll(line.c_str() + 6) * 1024;
    }
    return {rss, peak};
}

// Starts the peak resident size over from the current size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Hostile {
    const char *name;
    // The file's text for a padding of about `bytes` bytes.
    std::function<QByteArray(qint64 bytes)> text;
};

QByteArray repeated(const QByteArray &piece, qint64 bytes, char separator)
{
    const qint64 count = std::max<qint64>(1, bytes / (piece.size() + 1));
    QByteArray out;
    out.reserve(count * (piece.size() + 1));
    for (qint64 i = 0; i < count; ++i) {
        if (i)
            out += separator;
        out += piece;
    }
    return out;
}

QByteArray projectFile(const QByteArray &projectMembers, const QByteArray &otherMembers = {})
{
    return R"({"format":"tarvena_project","version":1,"project":{"boardText":"KsQh7d",)" +
           projectMembers + R"(},"hasResults":false,"nodeLocks":[],"lastUiCfg":{})" +
           otherMembers + "}";
}

std::vector<Hostile> hostileFiles()
{
    return {
        {"zeros in an unknown field of the project record",
         [](qint64 n) { return projectFile(R"("padding":[)" + repeated("0", n, ',') + "]"); }},
        {"a string 1000 lists deep in an unknown field",
         [](qint64 n) {
             return projectFile(R"("padding":)" + QByteArray(1000, '[') + '"' +
                                QByteArray(n, 'x') + '"' + QByteArray(1000, ']'));
         }},
        {"an unknown object of many members at the top",
         [](qint64 n) {
             QByteArray members;
             members.reserve(n + 64);
             for (qint64 i = 0; members.size() < n; ++i)
                 members += (i ? ",\"" : "\"") + QByteArray::number(i, 36) + "\":0";
             return projectFile(R"("startingPot":100)", R"(,"padding":{)" + members + "}");
         }},
        {"a string 1000 lists deep in the board",
         [](qint64 n) {
             QByteArray text = projectFile(R"("oopRangeText":"AA")");
             return text.replace(R"("boardText":"KsQh7d")",
                                 R"("boardText":)" + QByteArray(1000, '[') + '"' +
                                     QByteArray(n, 'x') + '"' + QByteArray(1000, ']'));
         }},
        {"a range text of the whole size",
         [](qint64 n) { return projectFile(R"("oopRangeText":")" + QByteArray(n, 'A') + '"'); }},
        {"a pot out of range before zeros in an unknown field",
         [](qint64 n) {
             return projectFile(R"("startingPot":-5,"padding":[)" + repeated("0", n, ',') + "]");
         }},
        {"empty lock rows",
         [](qint64 n) {
             QByteArray text = projectFile(R"("startingPot":100)");
             return text.replace(R"("nodeLocks":[])",
                                 R"("nodeLocks":[)" + repeated("{}", n, ',') + "]");
         }},
        {"unknown keys in the last solve request",
         [](qint64 n) {
             QByteArray members;
             members.reserve(n + 64);
             for (qint64 i = 0; members.size() < n; ++i)
                 members += (i ? ",\"" : "\"") + QByteArray::number(i, 36) + "\":0";
             QByteArray text = projectFile(R"("startingPot":100)");
             return text.replace(R"("lastUiCfg":{})", R"("lastUiCfg":{)" + members + "}");
         }},
    };
}

int runHostile(AppController &controller, const QString &folder, qint64 megabytes)
{
    const qint64 bytes = megabytes << 20;
    std::printf("hostile project files of about %lld MiB, opened once each through the "
                "controller\n",
                static_cast<long long>(megabytes));
    std::printf("| file | size | answer | time | peak memory beyond the start |\n"
                "|---|---|---|---|---|\n");
    const std::vector<Hostile> files = hostileFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QDir(folder).filePath(QString("hostile-%1.tarvenaproj").arg(i + 1));
        qint64 size = 0;
        {
            const QByteArray text = files[i].text(bytes);
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(text) != text.size())
                throw std::runtime_error("cannot write " + path.toStdString());
            size = text.size();
        }
        resetPeak();
        const qint64 before = residentAndPeak().first;
        QElapsedTimer clock;
        clock.start();
        const QVariantMap answer = controller.loadProject(QUrl::fromLocalFile(path));
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const qint64 peak = residentAndPeak().second;
        const QString outcome = answer.value("ok").toBool()
                                    ? QStringLiteral("opened")
                                    : QStringLiteral("refused: ") + answer.value("error").toString();
        std::printf("| %s | %.1f MiB | %s | %.0f ms | %.1f MiB (%.2f x the size) |\n",
                    files[i].name, double(size) / 1048576.0, qPrintable(outcome), ms,
                    double(peak - before) / 1048576.0, double(peak - before) / double(size));
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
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
                     "       %s --file PROJECT [--repeat N]\n"
                     "       %s --hostile FOLDER [--megabytes N]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    QString projectPath;
    QString spotPath;
    QString keepPath;
    QString hostileFolder;
    int megabytes = 50;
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
        else if (std::strcmp(argv[i], "--hostile") == 0)
            hostileFolder = QFileInfo(QString::fromLocal8Bit(value)).absoluteFilePath();
        else if (std::strcmp(argv[i], "--megabytes") == 0)
            megabytes = tarvena_bench::parse_positive_count(argv[i], value);
        else if (!tarvena_bench::read_solve_option(argv[i], value, threads, iterations))
            throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        ++i;
    }
    if (int(!spotPath.isEmpty()) + int(!projectPath.isEmpty()) + int(!hostileFolder.isEmpty()) != 1)
        throw std::invalid_argument("give either a spot, --file PROJECT or --hostile FOLDER");

    // Settings and statistics of this run go to a folder of its own.
    const tarvena_bench::BenchCoreApplication app(argc, argv);

    QTemporaryDir workDir;
    AppController controller;
    if (!hostileFolder.isEmpty())
        return runHostile(controller, hostileFolder, megabytes);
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
    // What the reader itself charges for the file (its bytes, the parsed document, the tree and
    // the caches) at most, against the limit it is held to.
    const tarvena_app::project_file::ReadOutcome read =
        tarvena_app::project_file::load(savedUrl);
    std::printf("opening held at most %.1f MiB (%.2f x the file; the limit is %llu x + %llu MiB)\n",
                double(read.peakBytes) / 1048576.0, double(read.peakBytes) / double(bytes),
                static_cast<unsigned long long>(tarvena_app::project_file::kMemoryPerFileByte),
                static_cast<unsigned long long>(tarvena_app::project_file::kMemoryAnyFile >> 20));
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
