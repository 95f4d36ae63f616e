// tarvena_project_bench: times saving and opening a project file through the application
// controller, the way the start page does it (both calls synchronous on the calling thread).
//
//   tarvena_project_bench SPOT [--threads N] [--iterations N] [--repeat N] [--keep FILE]
//   tarvena_project_bench --file PROJECT [--repeat N]
//   tarvena_project_bench --hostile FOLDER [--megabytes N]
//   tarvena_project_bench --generated THOUSANDS FOLDER [--keep FILE]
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
// process held beyond what it held before (its peak resident size, reset before each open). The
// counts no spot can have come at their own sizes: a range text of 3 MB, a node of 2,000 to
// 200,000 actions, an action-statistics row of 20,000 entries; so do texts that are not JSON.
//
// With --generated it makes a flop tree of about THOUSANDS x 1000 nodes without solving (check
// lines to a turn and a river card of every kind, then lines of bets on each river), saves it into
// FOLDER through the project writer, opens it through the controller, and prints the file's size,
// both times and the peak resident size: a tree of 6 million nodes (--generated 6000) saves above
// 1 GiB. --keep leaves the file at FILE.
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
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/app_controller.h"
#include "app/project_file.h"
#include "app/session/node_meta_table.h"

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

// A river project with a tree (a root of two actions with two terminals) and a cache row of
// each kind, in which `from` is replaced by `to`.
QByteArray riverProject(const QByteArray &from = {}, const QByteArray &to = {})
{
    QByteArray text =
        R"({"format":"tarvena_project","version":1,"project":{"boardText":"Ks Qh 7d 4c 2s"},)"
        R"("hasResults":true,"results":{"resultBoardText":"KsQh7d4c2s","resultIterations":50,)"
        R"("resultsSummary":"SUMMARY","rootActions":[{"name":"Check","actionType":"check"},)"
        R"({"name":"Bet 50%","actionType":"bet 50%"}],"treeNodeMeta":[)"
        R"({"nodeType":"decision","player":"OOP","pot":100},{"nodeType":"terminal","pot":100},)"
        R"({"nodeType":"terminal","pot":150}],"treeNodeActions":[[ACTIONS],[],[]]},)"
        R"("nodeCaches":{"actionStatsByNode":[{"nodeIndex":0,"data":[STATS]}]},)"
        R"("nodeLocks":[],"lastUiCfg":{}})";
    text.replace("ACTIONS", R"({"name":"Check","actionType":"check","childIndex":1},)"
                            R"({"name":"Bet 50%","actionType":"bet 50%","childIndex":2})");
    text.replace("STATS", R"({"name":"Check","frequency":0.5},{"name":"Bet 50%","frequency":0.5})");
    if (!from.isEmpty())
        text.replace(from, to);
    return text;
}

// `count` copies of `piece` joined by commas.
QByteArray copies(const QByteArray &piece, qint64 count)
{
    return repeated(piece, count * (piece.size() + 1), ',');
}

// The root with `count` actions: its two and more without a child.
QByteArray rootOfActions(qint64 count)
{
    return riverProject(R"(,"childIndex":2})",
                        R"(,"childIndex":2},)" +
                            copies(R"({"name":"x","actionType":"x"})", count - 2));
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
        {"a range text of 3 MB (\"AA,KK,QQ:0.5,\" 240,000 times)",
         [](qint64) {
             return riverProject(R"("boardText":"Ks Qh 7d 4c 2s")",
                                 R"("boardText":"Ks Qh 7d 4c 2s","oopRangeText":")" +
                                     QByteArray("AA,KK,QQ:0.5,").repeated(240000) + '"');
         }},
        {"a node of 2,000 actions", [](qint64) { return rootOfActions(2000); }},
        {"a node of 20,000 actions", [](qint64) { return rootOfActions(20000); }},
        {"a node of 200,000 actions", [](qint64) { return rootOfActions(200000); }},
        {"an action-statistics row of 20,000 entries",
         [](qint64) {
             return riverProject(
                 R"("data":[{"name":"Check","frequency":0.5},)",
                 R"("data":[)" + copies(R"({"name":"Check","frequency":0.5})", 20000 - 1) + ",");
         }},
        {"an escape of a letter (\\q)",
         [](qint64) { return riverProject("SUMMARY", "Board \\q"); }},
        {"a backslash before byte 0x9B",
         [](qint64) { return riverProject("SUMMARY", "Board \\" + QByteArray::fromHex("9b")); }},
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

// --- a generated tree ----------------------------------------------------------------------------

// A flop project whose tree has about `nodes` nodes, made without solving: OOP and IP check to
// the turn, every turn card is dealt, they check to the river, every river card is dealt, and on
// each river OOP faces a line of decisions (check on to the next, bet or all-in to an end).
tarvena_app::project_file::Contents generatedProject(qint64 nodes)
{
    using tarvena_app::NodeMetaTable;
    auto table = std::make_shared<NodeMetaTable>();
    const std::uint32_t decision = table->intern("decision");
    const std::uint32_t chance = table->intern("chance");
    const std::uint32_t terminal = table->intern("terminal");
    const std::uint32_t oop = table->intern("OOP");
    const std::uint32_t ip = table->intern("IP");
    const std::uint32_t turn = table->intern("turn");
    const std::uint32_t river = table->intern("river");
    const std::uint32_t check = table->intern("Check");
    const std::uint32_t checkType = table->intern("check");
    const std::uint32_t bet = table->intern("Bet 75%");
    const std::uint32_t betType = table->intern("bet 75%");
    const std::uint32_t allIn = table->intern("All-In");
    const std::uint32_t allInType = table->intern("allin");
    static const char ranks[] = "23456789TJQKA";
    static const char suits[] = "cdhs";
    std::uint32_t cardText[52];
    for (int c = 0; c < 52; ++c)
        cardText[c] = table->intern(std::string{ranks[c / 4], suits[c % 4]});
    const std::uint64_t board =
        (1ull << (11 * 4 + 3)) | (1ull << (10 * 4 + 2)) | (1ull << (5 * 4 + 1)); // Ks Qh 7d

    std::vector<NodeMetaTable::Node> list;
    std::vector<std::vector<NodeMetaTable::Action>> actionsOf;
    const auto add = [&](std::uint32_t type, std::uint32_t player, std::uint32_t deal, int pot) {
        NodeMetaTable::Node node;
        node.nodeType = type;
        node.player = player;
        node.chanceDeal = deal;
        node.pot = pot;
        list.push_back(node);
        actionsOf.emplace_back();
        return static_cast<std::int32_t>(list.size() - 1);
    };
    const auto link = [&](std::int32_t from, std::uint32_t name, std::uint32_t type,
                          std::int32_t to) {
        actionsOf[std::size_t(from)].push_back({name, type, 0.5f, to});
    };
    // Check, check: the node where the street's checks end.
    const auto checkedDown = [&](std::int32_t street, int pot) {
        const std::int32_t second = add(decision, ip, 0, pot);
        link(street, check, checkType, second);
        link(street, bet, betType, add(terminal, 0, 0, pot * 5 / 2));
        return second;
    };
    const qint64 rivers = 49 * 48;
    const qint64 riverLine = std::max<qint64>(1, (nodes - 3 - 49 * 4) / rivers / 3);
    const std::int32_t root = add(decision, oop, 0, 100);
    const std::int32_t flopIp = checkedDown(root, 100);
    const std::int32_t turnDeal = add(chance, 0, turn, 100);
    link(flopIp, check, checkType, turnDeal);
    for (int t = 0; t < 52; ++t) {
        if ((board >> t) & 1u)
            continue;
        const std::int32_t turnOop = add(decision, oop, 0, 100);
        link(turnDeal, cardText[t], 0, turnOop);
        const std::int32_t turnIp = checkedDown(turnOop, 100);
        const std::int32_t riverDeal = add(chance, 0, river, 100);
        link(turnIp, check, checkType, riverDeal);
        for (int r = 0; r < 52; ++r) {
            if (((board >> r) & 1u) || r == t)
                continue;
            std::int32_t at = add(decision, oop, 0, 100);
            link(riverDeal, cardText[r], 0, at);
            for (qint64 k = 0; k < riverLine; ++k) {
                const bool last = k + 1 == riverLine;
                const std::int32_t next = add(last ? terminal : decision, last ? 0 : oop, 0, 100);
                link(at, check, checkType, next);
                link(at, bet, betType, add(terminal, 0, 0, 250));
                link(at, allIn, allInType, add(terminal, 0, 0, 2100));
                at = next;
            }
        }
    }
    std::vector<NodeMetaTable::Action> actions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].firstAction = static_cast<std::uint32_t>(actions.size());
        list[i].actionCount = static_cast<std::uint32_t>(actionsOf[i].size());
        actions.insert(actions.end(), actionsOf[i].begin(), actionsOf[i].end());
        std::vector<NodeMetaTable::Action>().swap(actionsOf[i]);
    }
    table->assign(std::move(list), std::move(actions));

    tarvena_app::project_file::Contents contents;
    contents.project = {{"boardText", "Ks Qh 7d"}, {"startingPot", 100}, {"effectiveStack", 1000}};
    contents.hasResults = true;
    contents.results.boardText = "KsQh7d";
    contents.results.iterations = 1;
    contents.results.startingPot = 100;
    contents.results.effectiveStack = 1000;
    contents.results.rootActions = {
        QVariantMap{{"name", "Check"}, {"actionType", "check"}, {"frequency", 0.5f}},
        QVariantMap{{"name", "Bet 75%"}, {"actionType", "bet 75%"}, {"frequency", 0.5f}}};
    contents.results.tree = std::move(table);
    return contents;
}

int runGenerated(AppController &controller, qint64 nodes, const QString &folder,
                 const QString &keepPath)
{
    namespace pf = tarvena_app::project_file;
    const QString path =
        keepPath.isEmpty() ? QDir(folder).filePath("generated.tarvenaproj") : keepPath;
    qint64 size = 0;
    double saveMs = 0.0;
    int count = 0;
    {
        QElapsedTimer clock;
        clock.start();
        const pf::Contents contents = generatedProject(nodes);
        const double makeMs = double(clock.nsecsElapsed()) / 1e6;
        count = contents.results.nodeCount();
        clock.restart();
        const QString problem = pf::saveProblem(contents);
        const double checkMs = double(clock.nsecsElapsed()) / 1e6;
        if (!problem.isEmpty())
            throw std::runtime_error("the generated tree is refused: " + problem.toStdString());
        clock.restart();
        const pf::SaveOutcome saved = pf::save(QUrl::fromLocalFile(path), contents);
        saveMs = double(clock.nsecsElapsed()) / 1e6;
        if (!saved.ok)
            throw std::runtime_error("saving failed: " + saved.error.toStdString());
        size = QFileInfo(path).size();
        std::printf("generated a tree of %d nodes in %.0f ms; saved %lld bytes (%.2f GiB, %.0f "
                    "bytes a node) in %.0f ms, of which the checks of what the reader would "
                    "refuse take %.0f ms\n",
                    count, makeMs, static_cast<long long>(size), double(size) / 1073741824.0,
                    double(size) / count, saveMs, checkMs);
    }
    resetPeak();
    const qint64 before = residentAndPeak().first;
    QElapsedTimer clock;
    clock.start();
    const QVariantMap answer = controller.loadProject(QUrl::fromLocalFile(path));
    const double openMs = double(clock.nsecsElapsed()) / 1e6;
    const qint64 peak = residentAndPeak().second;
    const bool same = answer.value("ok").toBool() && controller.treeNodeCount() == count;
    std::printf("opened through the controller: %s in %.0f ms; peak resident size %.0f MiB "
                "beyond the start (%.2f x the file)\n",
                answer.value("ok").toBool()
                    ? "ok"
                    : qPrintable("refused: " + answer.value("error").toString()),
                openMs, double(peak - before) / 1048576.0, double(peak - before) / double(size));
    std::printf("the opened tree has %s nodes\n", same ? "the same" : "OTHER");
    if (keepPath.isEmpty())
        QFile::remove(path);
    return same ? 0 : 1;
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
                     "       %s --hostile FOLDER [--megabytes N]\n"
                     "       %s --generated THOUSANDS FOLDER [--keep FILE]\n",
                     argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    QString projectPath;
    QString spotPath;
    QString keepPath;
    QString hostileFolder;
    int megabytes = 50;
    qint64 generatedNodes = 0;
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
        else if (std::strcmp(argv[i], "--generated") == 0)
            generatedNodes = qint64(tarvena_bench::parse_positive_count(argv[i], value)) * 1000;
        else if (!tarvena_bench::read_solve_option(argv[i], value, threads, iterations))
            throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        ++i;
    }
    if (generatedNodes > 0) {
        // The folder is the argument that is not an option.
        hostileFolder.clear();
        if (spotPath.isEmpty())
            throw std::invalid_argument("--generated THOUSANDS needs a FOLDER");
    } else if (int(!spotPath.isEmpty()) + int(!projectPath.isEmpty()) +
                   int(!hostileFolder.isEmpty()) !=
               1) {
        throw std::invalid_argument("give either a spot, --file PROJECT or --hostile FOLDER");
    }

    // Settings and statistics of this run go to a folder of its own.
    const tarvena_bench::BenchCoreApplication app(argc, argv);

    QTemporaryDir workDir;
    AppController controller;
    if (!hostileFolder.isEmpty())
        return runHostile(controller, hostileFolder, megabytes);
    if (generatedNodes > 0)
        return runGenerated(controller, generatedNodes, QFileInfo(spotPath).absoluteFilePath(),
                            keepPath);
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
