// tarvena_window_bench: the program's main window (offscreen, the real controller) through the
// steps where a user of a large spot waits, timed with a tick on the interface thread.
//
//   tarvena_window_bench SPOT [--threads N] [--iterations N] [--dir FOLDER]
//
// The spot is set up through the shell and solved (F5, 2 iterations at 8 threads unless told
// otherwise); then, per step, the longest stall of the interface thread (the longest gap between
// two ticks of a 1 ms timer) and the time the step takes are measured:
// - the result arriving with the solve page shown, and opening the results page;
// - clicks in the results tree: each of the root's actions, the two checks of the first street,
//   the turn card and two checks below it (a flop spot), the river card and two decisions below
//   it (a flop or turn spot);
// - the language switched to German and back with the result loaded;
// - node-lock mode, the start of a re-solve, and its result arriving with the results page shown;
// - saving the project and opening it again (with the file's size);
// - Cancel (Escape) during "Init", during the iterations and during finalizing, up to
//   "Cancelled" (each solve started with F5, the question about unsaved results answered).
// A step's time runs from its action to the first frame the window shows after the action's
// effects (or, for the solve steps, from the event named in the table to the event that ends it);
// its stall window reaches 300 ms past its end, so that deferred work counts.
//
// It prints a table, one line per step `STEP name=... stall_ms=... time_ms=...` (project steps
// also `bytes=...`), and the load average before and after. Project files go to a temporary
// folder unless --dir names one.
#include "bench/bench_support.h"
#include "bench/controller_spot.h"
#include "bench/spot_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
#include "main_window_harness.h"
#include "page_drivers.h"

namespace {

using tarvena_app::AppController;

struct StepFigures {
    std::string name;
    double stallMs = 0.0;
    double timeMs = 0.0;
    qint64 bytes = -1;
    std::string note;
};

class WindowBench
{
public:
    WindowBench(MainWindowHarness &harness, int iterations)
        : m_h(harness), m_c(harness.controller()), m_iterations(iterations)
    {
        m_clock.start();
        QObject::connect(&m_tick, &QTimer::timeout, [this] { m_ticks.push_back(now()); });
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.start(1);
        QObject::connect(m_h.window(), &QQuickWindow::frameSwapped,
                         [this] { m_lastFrame = now(); });
        QObject::connect(&m_c, &AppController::statusTextChanged, [this] {
            m_statusLog.push_back({now(), m_c.statusText()});
        });
        QObject::connect(&m_c, &AppController::resultsChanged,
                         [this] { m_resultTimes.push_back(now()); });
    }

    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Longest gap between ticks among those that overlap [from, to].
    double longestGap(double from, double to) const
    {
        return tarvena_bench::longest_gap(m_ticks, from, to);
    }

    // Runs the event loop for `ms` milliseconds.
    static void runFor(int ms) { tarvena_bench::run_events_for(ms); }

    // Runs the event loop until `done` holds (checked every millisecond) or `timeoutMs` passes.
    static bool waitFor(const std::function<bool()> &done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            runFor(1);
        }
        return true;
    }

    // The time the window has shown its first frame after `after`, or the time the event loop
    // was free again when no frame comes within 2 s.
    double settledAfter(double after)
    {
        m_h.window()->update();
        const double freeAt = [&] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
            return now();
        }();
        if (waitFor([&] { return m_lastFrame > after; }, 2000))
            return std::max(m_lastFrame, freeAt);
        return freeAt;
    }

    // A step that is one action of the user: the time to the first frame after it, the stall
    // over that time and 300 ms more.
    StepFigures action(const std::string &name, const std::function<bool()> &act)
    {
        runFor(100);
        const double start = now();
        if (!act())
            std::fprintf(stderr, "warning: step %s could not act\n", name.c_str());
        const double end = settledAfter(start);
        runFor(300);
        return record({name, longestGap(start, end + 300.0), end - start, -1, ""});
    }

    // The time from the first status `from` (starting with it) to the status `to`, and the stall
    // from `from` to 300 ms past the first frame after `to`; `endSignalTime`, when given, ends
    // the step instead of the status (a result arriving ends with resultsChanged).
    StepFigures solveStep(const std::string &name, std::size_t logStart, const QString &from,
                          double endAt)
    {
        double startAt = -1.0;
        for (std::size_t i = logStart; i < m_statusLog.size(); ++i) {
            if (m_statusLog[i].second.startsWith(from)) {
                startAt = m_statusLog[i].first;
                break;
            }
        }
        const double end = settledAfter(endAt);
        runFor(300);
        return record({name, startAt < 0 ? -1.0 : longestGap(startAt, end + 300.0),
                       startAt < 0 ? -1.0 : end - startAt, -1, ""});
    }

    // How many times resultsChanged has been emitted so far.
    std::size_t resultCount() const { return m_resultTimes.size(); }

    // Waits for a solve to send its result (resultsChanged after the final status), up to 15 min;
    // answers the time of resultsChanged. `count` is resultCount() before the solve was started:
    // a result that arrived meanwhile (a quick solve ends while the step that started it still
    // runs the event loop) is taken at once instead of waited for.
    double waitForResult(std::size_t count)
    {
        if (!waitFor([&] { return m_resultTimes.size() > count; }, 15 * 60 * 1000))
            throw std::runtime_error("no result within 15 minutes");
        if (m_c.statusText() != "Done")
            throw std::runtime_error("the solve ended with " + m_c.statusText().toStdString());
        return m_resultTimes[count];
    }

    // Starts a solve with F5, waits for a status starting with `phase`, presses Escape and
    // measures the time to "Cancelled".
    StepFigures cancelIn(const std::string &name, const QString &phase)
    {
        runFor(200);
        const std::size_t logStart = m_statusLog.size();
        m_h.pressKey(Qt::Key_F5);
        // A solve over results that are not saved asks first: answered as a user who goes on.
        QObject *question = page_drivers::discardQuestion(m_h);
        const bool started = waitFor(
            [&] { return m_c.running() || (question && question->property("visible").toBool()); },
            5000);
        if (!started && logStart == m_statusLog.size())
            throw std::runtime_error(
                "F5 started no solve (status \"" + m_c.statusText().toStdString() +
                "\", canSolve " +
                (m_h.shell()->property("canSolve").toBool() ? "true" : "false") + ")");
        if (!m_c.running() && question && question->property("visible").toBool() &&
            !page_drivers::answerDiscardQuestion(m_h, "Discard"))
            throw std::runtime_error("the question before a new solve could not be answered");
        // The phase may pass between two looks at the status (a short "Init" while the question
        // closes): the status log since F5 counts too, and the step then says so.
        const auto phaseSeen = [&] {
            if (m_c.statusText().startsWith(phase))
                return true;
            for (std::size_t i = logStart; i < m_statusLog.size(); ++i) {
                if (m_statusLog[i].second.startsWith(phase))
                    return true;
            }
            return false;
        };
        if (!waitFor(phaseSeen, 15 * 60 * 1000))
            throw std::runtime_error("no status " + phase.toStdString());
        const bool inPhase = m_c.statusText().startsWith(phase);
        const double start = now();
        m_h.pressKey(Qt::Key_Escape);
        if (!waitFor([&] { return !m_c.running(); }, 15 * 60 * 1000))
            throw std::runtime_error("the cancelled solve did not end");
        double cancelledAt = -1.0;
        for (std::size_t i = logStart; i < m_statusLog.size(); ++i) {
            if (m_statusLog[i].second == "Cancelled")
                cancelledAt = m_statusLog[i].first;
        }
        std::string note = cancelledAt < 0 ? "ended as " + m_c.statusText().toStdString() : "";
        if (!inPhase)
            note += (note.empty() ? "" : "; ") + ("pressed after " + phase.toStdString());
        const double end = settledAfter(std::max(start, cancelledAt));
        runFor(300);
        return record({name, longestGap(start, end + 300.0),
                       (cancelledAt < 0 ? end : cancelledAt) - start, -1, note});
    }

    std::size_t statusCount() const { return m_statusLog.size(); }
    const std::vector<StepFigures> &steps() const { return m_steps; }

private:
    StepFigures record(StepFigures figures)
    {
        m_steps.push_back(figures);
        std::fprintf(stderr, "  %-24s stall %8.1f ms  time %8.1f ms\n", figures.name.c_str(),
                     figures.stallMs, figures.timeMs);
        return figures;
    }

    MainWindowHarness &m_h;
    AppController &m_c;
    int m_iterations;
    QElapsedTimer m_clock;
    QTimer m_tick;
    std::vector<double> m_ticks;
    double m_lastFrame = -1.0;
    std::vector<std::pair<double, QString>> m_statusLog;
    std::vector<double> m_resultTimes; // when each resultsChanged came
    std::vector<StepFigures> m_steps;

public:
    // Records a step measured outside (project steps carry the file size).
    void add(StepFigures figures) { record(std::move(figures)); }
    // Sets the last step's file size.
    void setLastBytes(qint64 bytes) { m_steps.back().bytes = bytes; }
};

// Answers a file dialog of the start page the way it does once the user has picked `file`.
bool chooseFile(MainWindowHarness &h, const char *dialogName, const QString &file)
{
    QObject *dialog = h.item("homePage")->findChild<QObject *>(QString::fromLatin1(dialogName));
    if (!dialog)
        return false;
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(file));
    QMetaObject::invokeMethod(dialog, "accepted");
    QMetaObject::invokeMethod(dialog, "close");
    return true;
}

// The box of results tree level `level` at `index`, waiting a moment for the tree to list it
// (a level's boxes are made anew after a click); null when it does not.
QQuickItem *treeBox(MainWindowHarness &h, int level, int index)
{
    QQuickItem *box = nullptr;
    WindowBench::waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            box = h.item(QStringLiteral("treeLevel%1Action%2").arg(level).arg(index));
            return box != nullptr;
        },
        index == 0 ? 5000 : 200);
    return box;
}

int treeBoxCount(MainWindowHarness &h, int level)
{
    int count = 0;
    while (treeBox(h, level, count))
        ++count;
    return count;
}

// The index of the box at `level` whose action starts with `prefix`, else -1.
int treeBoxNamed(MainWindowHarness &h, int level, const QString &prefix)
{
    for (int i = 0; QQuickItem *box = treeBox(h, level, i); ++i) {
        if (box->property("action").toString().startsWith(prefix))
            return i;
    }
    return -1;
}

// Opens the card picker of chance level `level` and answers the first card offered of `cards`.
QQuickItem *chanceCard(MainWindowHarness &h, int level, const QStringList &cards)
{
    if (!h.click(h.item(QStringLiteral("treeLevel%1Deal").arg(level))))
        return nullptr;
    QQuickItem *card = nullptr;
    WindowBench::waitFor(
        [&] {
            for (const QString &text : cards) {
                QQuickItem *item = h.item("chanceCard_" + text);
                if (item && item->isVisible() && item->isEnabled() &&
                    !item->childItems().isEmpty()) {
                    card = item->childItems().at(0);
                    return true;
                }
            }
            return false;
        },
        5000);
    return card;
}

int run(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SPOT [--threads N] [--iterations N] [--dir FOLDER]\n",
                     argv[0]);
        return 2;
    }
    const tarvena_bench::BenchSpot spot = tarvena_bench::load_spot(argv[1]);
    int threads = 8;
    int iterations = 2;
    QString folder;
    for (int i = 2; i < argc; ++i) {
        const char *value = tarvena_bench::option_value(argc, argv, i);
        if (std::strcmp(argv[i], "--dir") == 0)
            folder = QString::fromLocal8Bit(value);
        else if (!tarvena_bench::read_solve_option(argv[i], value, threads, iterations))
            throw std::invalid_argument(std::string("unknown option ") + argv[i]);
        ++i;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TarvenaBench");
    QCoreApplication::setApplicationName("TarvenaWindowBench");
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    QTemporaryDir scratch;
    if (folder.isEmpty())
        folder = scratch.path();

    MainWindowHarness h(20);
    if (!h.load())
        throw std::runtime_error("the window did not load: " + h.loadError().toStdString());
    AppController &c = h.controller();
    QQuickItem *shell = h.shell();
    WindowBench bench(h, iterations);
    const std::string loadBefore = tarvena_bench::load_average();

    // The spot, through the shell as a project opened on the setup page.
    h.callShell("resetToNewProject");
    h.callShell("applyProjectState", tarvena_bench::project_state_of(spot, threads, iterations));
    if (!WindowBench::waitFor([&] { return shell->property("canSolve").toBool(); }, 60000))
        throw std::runtime_error("the spot cannot be solved");

    // 1. The result arriving with the solve page shown (F5 shows it), then the results page.
    std::size_t log = bench.statusCount();
    std::size_t results = bench.resultCount();
    h.pressKey(Qt::Key_F5);
    double resultAt = bench.waitForResult(results);
    bench.solveStep("result_solve_page", log, "Finalizing", resultAt);
    QQuickItem *solvePage = h.item("solvePage");
    bench.action("open_results_page", [&] {
        return h.click(MainWindowHarness::itemBelow(solvePage, "viewResultsButton"));
    });
    QQuickItem *page = h.item("resultsPage");
    if (!page || shell->property("navIndex").toInt() != 3)
        throw std::runtime_error("the results page is not shown");

    // 2. The root's actions, then down the tree through the cards the spot deals.
    // A level whose action is chosen shows only that action; the root is shown whole again by
    // going back to its level, as a click on its chosen action does.
    const auto backToRoot = [&] {
        QMetaObject::invokeMethod(page, "navigateToBreadcrumb", Q_ARG(QVariant, 0));
        WindowBench::runFor(100);
    };
    const int rootActions = treeBoxCount(h, 0);
    for (int i = 0; i < rootActions; ++i) {
        backToRoot();
        QQuickItem *box = treeBox(h, 0, i);
        const QString label = box ? box->property("action").toString() : QString();
        bench.action("root_action_" + std::to_string(i), [&] { return h.click(treeBox(h, 0, i)); });
        std::fprintf(stderr, "    (root action %d: %s)\n", i, qPrintable(label));
    }
    // The tree's levels follow the spot's street: after the two checks of the first street
    // comes the next card, on a flop spot the turn (and the river two levels below it), on a turn
    // spot the river; a river spot deals nothing.
    const QStringList turnCards{"7c", "8d", "3s", "4c"};
    const QStringList riverCards{"5d", "9c", "3c", "6s"};
    const std::size_t street = spot.board.size() / 2 - 3; // 0 flop, 1 turn, 2 river
    backToRoot();
    bench.action("root_check", [&] { return h.click(treeBox(h, 0, treeBoxNamed(h, 0, "Check"))); });
    bench.action("ip_check", [&] { return h.click(treeBox(h, 1, treeBoxNamed(h, 1, "Check"))); });
    int level = 2;
    if (street == 0) {
        QQuickItem *card = chanceCard(h, level, turnCards);
        bench.action("turn_card", [&] { return h.click(card); });
        bench.action("turn_oop_check", [&] {
            return h.click(treeBox(h, level + 1, treeBoxNamed(h, level + 1, "Check")));
        });
        bench.action("turn_ip_check", [&] {
            return h.click(treeBox(h, level + 2, treeBoxNamed(h, level + 2, "Check")));
        });
        level += 3;
    }
    if (street <= 1) {
        // The river card, then OOP's second action (a bet) and IP's last answer to it.
        QQuickItem *card = chanceCard(h, level, riverCards);
        bench.action("river_card", [&] { return h.click(card); });
        bench.action("river_decision_1", [&] { return h.click(treeBox(h, level + 1, 1)); });
        bench.action("river_decision_2", [&] {
            return h.click(treeBox(h, level + 2, std::max(0, treeBoxCount(h, level + 2) - 1)));
        });
    }

    // 3. The language switched with the result loaded, and back.
    QObject *languages =
        h.engine().rootContext()->contextProperty("languageManager").value<QObject *>();
    if (languages) {
        bench.action("language_de", [&] {
            return QMetaObject::invokeMethod(languages, "setLanguage", Q_ARG(QString, "de"));
        });
        bench.action("language_en", [&] {
            return QMetaObject::invokeMethod(languages, "setLanguage", Q_ARG(QString, "en"));
        });
    }

    // 4. Saving the project and opening it again, from the start page.
    const QString projectFile = QDir(folder).filePath("window-bench.tarvenaproj");
    QFile::remove(projectFile);
    h.click(h.item("tab0"));
    WindowBench::runFor(200);
    h.click(h.item("heroSaveButton"));
    // The file is read or written once the busy sign is on screen: a step ends with the sign.
    const auto chooseAndWait = [&](const char *dialogName) {
        return chooseFile(h, dialogName, projectFile) &&
               WindowBench::waitFor(
                   [&] { return !h.item("busyOverlay")->property("busy").toBool(); }, 600000);
    };
    bench.action("project_save", [&] { return chooseAndWait("saveProjectDialog"); });
    bench.setLastBytes(QFileInfo(projectFile).size());
    if (!QFileInfo::exists(projectFile))
        throw std::runtime_error("the project was not saved: " +
                                 c.lastProjectError().toStdString());
    h.click(h.item("heroOpenButton"));
    bench.action("project_open", [&] { return chooseAndWait("openProjectDialog"); });
    bench.setLastBytes(QFileInfo(projectFile).size());
    if (shell->property("navIndex").toInt() != 3)
        throw std::runtime_error("the opened project shows no results: " +
                                 c.lastProjectError().toStdString());

    // 5. Node-lock mode and a re-solve from the results page; its result arrives there.
    backToRoot();
    bench.action("lock_mode", [&] { return h.click(h.item("nodeLockModeButton")); });
    log = bench.statusCount();
    results = bench.resultCount();
    // Re-solve sits below the matrix: scrolled into view as a user would.
    bench.action("resolve_start",
                 [&] { return page_drivers::clickScrolledTo(h, h.item("reSolveButton")); });
    resultAt = bench.waitForResult(results);
    bench.solveStep("result_results_page", log, "Finalizing", resultAt);

    // 6. Cancel in each phase.
    bench.cancelIn("cancel_init", "Init:");
    bench.cancelIn("cancel_iterations", "Iter 1 |");
    bench.cancelIn("cancel_finalizing", "Finalizing");
    const std::string loadAfter = tarvena_bench::load_average();

    std::printf("spot %s, %d threads, %d iterations, main window (%s)\n", spot.name.c_str(),
                threads, iterations, qPrintable(QGuiApplication::platformName()));
    std::printf("| step | longest stall | time | note |\n|---|---|---|---|\n");
    for (const StepFigures &step : bench.steps()) {
        std::string note = step.note;
        if (step.bytes >= 0)
            note +=
                (note.empty() ? "" : "; ") + std::to_string(step.bytes / (1024 * 1024)) + " MiB";
        std::printf("| %s | %.0f ms | %.0f ms | %s |\n", step.name.c_str(), step.stallMs,
                    step.timeMs, note.c_str());
    }
    for (const StepFigures &step : bench.steps()) {
        std::printf("STEP name=%s stall_ms=%.1f time_ms=%.1f", step.name.c_str(), step.stallMs,
                    step.timeMs);
        if (step.bytes >= 0)
            std::printf(" bytes=%lld", static_cast<long long>(step.bytes));
        std::printf("\n");
    }
    std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
                loadAfter.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    return tarvena_bench::run_reporting_errors("tarvena_window_bench", run, argc, argv);
}
