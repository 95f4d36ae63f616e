#include "app/app_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/file_location.h"
#include "app/project_checks.h"
#include "app/project_file.h"
#include "app/queued_call.h"
#include "app/result_maps.h"
#include "app/session/background_release.h"
#include "app/session/sizing_translation.h"
#include "app/session/solve_setup.h"
#include "app/settings_folder.h"
#include "app/stored_lists.h"
#include "app/text_files.h"

namespace tarvena_app {

namespace {

const char *const kStreetPrefixes[] = {"oop_flop", "oop_turn", "oop_river",
                                       "ip_flop",  "ip_turn",  "ip_river"};

const char *const kSizingKeys[] = {
    "oop_flop_bet_sizes",  "oop_flop_raise_sizes",  "oop_turn_bet_sizes", "oop_turn_raise_sizes",
    "oop_river_bet_sizes", "oop_river_raise_sizes", "ip_flop_bet_sizes",  "ip_flop_raise_sizes",
    "ip_turn_bet_sizes",   "ip_turn_raise_sizes",   "ip_river_bet_sizes", "ip_river_raise_sizes"};

QVariant valueOr(const QVariantMap &cfg, const char *key, const QVariant &fallback)
{
    const auto it = cfg.constFind(QLatin1String(key));
    return it == cfg.constEnd() ? fallback : it.value();
}

std::string utf8(const QVariant &value)
{
    return value.toString().toUtf8().toStdString();
}

void readStreetSizing(const QVariantMap &cfg, StreetSizing &sizing, const QString &prefix)
{
    sizing.betSizes = utf8(cfg.value(prefix + QStringLiteral("_bet_sizes"), QString()));
    sizing.raiseSizes = utf8(cfg.value(prefix + QStringLiteral("_raise_sizes"), QString()));
    sizing.addAllIn = cfg.value(prefix + QStringLiteral("_add_all_in"), false).toBool();
    sizing.dontDonk = cfg.value(prefix + QStringLiteral("_dont_donk"), false).toBool();
}

// Blanks dropped, every other character as its Latin-1 byte (0 outside Latin-1, which no card
// reader accepts).
std::string toCompactLatin1(const QString &text)
{
    std::string out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0');
    }
    return out;
}

} // namespace

AppController::AppController(QObject *parent) : AppController(SystemInfo::MemoryReader{}, parent) {}

AppController::AppController(SystemInfo::MemoryReader availableMemory, QObject *parent)
    : QObject(parent), m_systemInfo(std::move(availableMemory))
{
    connect(&m_systemInfo, &SystemInfo::availableMemoryChanged, this,
            &AppController::systemMemoryChanged);
    // The estimate's problem says "not enough memory" with both figures while the estimate does
    // not fit, so it changes with the available memory too.
    connect(&m_systemInfo, &SystemInfo::availableMemoryChanged, this, [this] {
        const bool memoryShortNow = memoryShort();
        if (memoryShortNow || m_memoryShort)
            emit solveRequiredMemoryChanged();
        m_memoryShort = memoryShortNow;
    });
    connect(&m_memoryEstimator, &MemoryEstimator::estimateChanged, this, [this] {
        m_memoryShort = memoryShort();
        emit solveRequiredMemoryChanged();
    });
    connect(&m_memoryEstimator, &MemoryEstimator::pendingChanged, this,
            &AppController::memoryEstimatePendingChanged);
    setTranslatedStatus(QStringLiteral("ready"), [] { return tr("Ready"); });
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    m_unwritableSettingsPath = settings_folder::unwritablePath();
    stored_lists::noteListsNotText();
    if (!m_unwritableSettingsPath.isEmpty())
        qWarning().noquote() << "Settings cannot be saved:" << m_unwritableSettingsPath
                             << "cannot be written";
}

AppController::~AppController()
{
    // The session's destructor cancels a running solve and waits for its worker, whose
    // reports are posted to this (still existing) object and discarded with it.
    m_session.cancel();
}

QString AppController::appDir() const
{
    return QCoreApplication::applicationDirPath();
}

// --- status and state writers -------------------------------------------------------------

void AppController::setStatus(const QString &code, const QString &text)
{
    m_renderStatus = nullptr;
    if (m_statusText == text && m_statusCode == code)
        return;
    m_statusText = text;
    m_statusCode = code;
    emit statusTextChanged();
}

void AppController::setTranslatedStatus(const QString &code, std::function<QString()> render)
{
    setStatus(code, render());
    m_renderStatus = std::move(render);
}

bool AppController::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application, this filter sees every event of every object, also those
    // posted from other threads: only the application's own events are looked into.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange &&
        m_renderStatus) {
        const QString text = m_renderStatus();
        if (text != m_statusText) {
            m_statusText = text;
            emit statusTextChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

void AppController::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void AppController::setProgress(double progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void AppController::setLastProjectError(const QString &error)
{
    if (m_lastProjectError == error)
        return;
    m_lastProjectError = error;
    emit lastProjectErrorChanged();
}

// --- text helpers ------------------------------------------------------------------------

QString AppController::normalizeCardText(const QString &text)
{
    QString compact;
    for (const QChar c : text)
        if (!c.isSpace())
            compact.append(c);
    if (compact.size() < 2)
        return QString();
    static const QString ranks = QStringLiteral("AKQJT98765432");
    static const QString suits = QStringLiteral("shdc");
    QString out;
    for (qsizetype i = 0; i + 1 < compact.size(); i += 2) {
        const QChar rank = compact.at(i).toUpper();
        const QChar suit = compact.at(i + 1).toLower();
        if (ranks.contains(rank) && suits.contains(suit)) {
            out.append(rank);
            out.append(suit);
        }
    }
    return out;
}

bool AppController::rangeHasHand(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    static const QString ranks = QStringLiteral("AKQJT98765432");
    for (qsizetype i = 0; i + 1 < trimmed.size(); ++i)
        if (ranks.contains(trimmed.at(i).toUpper()) && ranks.contains(trimmed.at(i + 1).toUpper()))
            return true;
    return false;
}

bool AppController::cfgHasText(const QVariantMap &cfg, const QString &key)
{
    return !cfg.value(key).toString().trimmed().isEmpty();
}

// --- solve control ------------------------------------------------------------------------

SolveConfig AppController::buildSolveConfig(const QVariantMap &cfg, bool withNodeLocks) const
{
    SolveConfig config;
    config.board =
        normalizeCardText(valueOr(cfg, "board", QString()).toString()).toUtf8().toStdString();
    config.startingPot = valueOr(cfg, "starting_pot", 100).toInt();
    config.effectiveStack = valueOr(cfg, "effective_stack", 100).toInt();
    config.rakePercent = valueOr(cfg, "rake_percent", 0.0).toDouble();
    config.rakeCap = valueOr(cfg, "rake_cap", 0.0).toDouble();
    config.startingStreet = utf8(valueOr(cfg, "starting_street", QStringLiteral("flop")));
    // Read as a number first: a limit beyond 32 bits must not wrap onto a small one (the checks
    // refuse any limit outside 1 to the interface's largest before a solve starts).
    const double iterations = valueOr(cfg, "max_iterations", 2000).toDouble();
    config.maxIterations =
        iterations >= 1.0 && iterations <= double(project_checks::kMaxIterationLimit)
            ? static_cast<std::uint32_t>(iterations)
            : 0u;
    config.targetExploitability =
        static_cast<float>(valueOr(cfg, "target_exploitability", 0.1).toDouble());
    config.threadCount = valueOr(cfg, "thread_count", 1u).toUInt();
    config.oopRange = utf8(valueOr(cfg, "oop_range", QString()));
    config.ipRange = utf8(valueOr(cfg, "ip_range", QString()));

    StreetSizing *targets[] = {&config.oopSizing.flop,  &config.oopSizing.turn,
                               &config.oopSizing.river, &config.ipSizing.flop,
                               &config.ipSizing.turn,   &config.ipSizing.river};
    for (int i = 0; i < 6; ++i)
        readStreetSizing(cfg, *targets[i], QLatin1String(kStreetPrefixes[i]));

    if (valueOr(cfg, "oop_add_all_in_jam_threshold_enabled", false).toBool())
        config.oopJamThresholdPct =
            valueOr(cfg, "oop_add_all_in_jam_threshold_pct", 0.0).toDouble();
    if (valueOr(cfg, "ip_add_all_in_jam_threshold_enabled", false).toBool())
        config.ipJamThresholdPct = valueOr(cfg, "ip_add_all_in_jam_threshold_pct", 0.0).toDouble();

    if (withNodeLocks) {
        for (auto node = m_nodeLocksByNode.cbegin(); node != m_nodeLocksByNode.cend(); ++node) {
            if (node.key() < 0)
                continue;
            for (auto hand = node.value().cbegin(); hand != node.value().cend(); ++hand) {
                if (hand.value().actionIndex < 0)
                    continue;
                NodeLock lock;
                lock.nodeIndex = static_cast<std::uint64_t>(node.key());
                lock.hand = hand.key().toStdString();
                lock.actionIndex = static_cast<std::uint64_t>(hand.value().actionIndex);
                lock.actionProb = static_cast<float>(std::clamp(hand.value().actionProb, 0.0, 1.0));
                config.nodeLocks.push_back(std::move(lock));
            }
        }
    }
    return config;
}

// The board must be three to five distinct valid cards with nothing else but blanks.
bool AppController::boardIsStrict(const QVariantMap &cfg)
{
    QString compact;
    for (const QChar c : cfg.value(QStringLiteral("board")).toString())
        if (!c.isSpace())
            compact.append(c);
    const QString normalized = normalizeCardText(compact);
    if (normalized.size() != compact.size() ||
        (normalized.size() != 6 && normalized.size() != 8 && normalized.size() != 10))
        return false;
    for (qsizetype i = 0; i < normalized.size(); i += 2)
        for (qsizetype j = i + 2; j < normalized.size(); j += 2)
            if (normalized.mid(i, 2) == normalized.mid(j, 2))
                return false;
    return true;
}

// Numbers of the request are outside input (they come back from project files too): they are
// checked before they reach the engine, each against the bounds the setup page keeps. A value
// that is no number at all reads as too small.
QString AppController::numberProblem(const QVariantMap &cfg)
{
    const auto number = [&](const char *key, double fallback) {
        bool ok = true;
        const double d = valueOr(cfg, key, fallback).toDouble(&ok);
        return ok ? d : qQNaN();
    };
    const auto tooSmall = [](double value, double low) { return !(value >= low); };
    double value = number("starting_pot", 100);
    if (tooSmall(value, 1.0))
        return tr("the starting pot must be above 0");
    if (value > project_checks::kMaxChips)
        return tr("the starting pot must be at most %1").arg(project_checks::kMaxChips);
    value = number("effective_stack", 100);
    if (tooSmall(value, 1.0))
        return tr("the effective stack must be above 0");
    if (value > project_checks::kMaxChips)
        return tr("the effective stack must be at most %1").arg(project_checks::kMaxChips);
    value = number("max_iterations", 2000);
    if (tooSmall(value, 1.0))
        return tr("the iteration limit must be at least 1");
    // Above the largest limit the interface offers: refused rather than cut or wrapped.
    if (value > double(project_checks::kMaxIterationLimit))
        return tr("the iteration limit must be at most %1").arg(project_checks::kMaxIterationLimit);
    value = number("rake_percent", 0.0);
    if (tooSmall(value, 0.0) || value > 100.0)
        return tr("the rake percent must be within 0 to 100");
    value = number("rake_cap", 0.0);
    if (tooSmall(value, 0.0) || !std::isfinite(value))
        return tr("the rake cap must be at least 0");
    value = number("target_exploitability", 0.1);
    if (tooSmall(value, 0.0) || !std::isfinite(value))
        return tr("the target exploitability must be at least 0");
    return QString();
}

AppController::Refusal AppController::requestRefusal(const QVariantMap &cfg,
                                                     const SolveConfig &request)
{
    const auto because = [](std::function<QString()> reason) {
        Refusal refusal;
        refusal.status = [reason] { return tr("Not ready: %1").arg(reason()); };
        refusal.reason = std::move(reason);
        return refusal;
    };
    const auto becauseOf = [&](const RequestProblem &problem) {
        return because([problem] { return problemText(problem); });
    };

    if (!boardIsStrict(cfg)) {
        return {[] { return tr("Not ready: enter a valid board first"); },
                [] { return tr("enter a valid board first"); }};
    }
    // A range the reader refuses says why; one that reads but deals no hand at a weight above 0
    // has the fixed refusal.
    bool bothHoldHands = true;
    const std::pair<const std::string *, const char *> ranges[] = {{&request.oopRange, "OOP range"},
                                                                   {&request.ipRange, "IP range"}};
    for (const auto &[text, place] : ranges) {
        try {
            const tarvena::RangeWeights weights = readRange(*text, place);
            bothHoldHands = bothHoldHands && std::any_of(weights.begin(), weights.end(),
                                                         [](float w) { return w > 0.0f; });
        } catch (...) {
            return becauseOf(currentRequestProblem());
        }
    }
    if (!bothHoldHands) {
        return {[] { return tr("Not ready: select at least one hand in both ranges"); },
                [] { return tr("select at least one hand in both ranges"); }};
    }
    for (const char *key : kSizingKeys) {
        if (!cfgHasText(cfg, QLatin1String(key))) {
            return {[] { return tr("Not ready: fill out both OOP and IP sizing"); },
                    [] { return tr("fill out both OOP and IP sizing"); }};
        }
    }
    if (!numberProblem(cfg).isEmpty())
        return because([cfg] { return numberProblem(cfg); });
    // The request's texts as the worker will read them: a starting street that is not the
    // board's, a size list the readers refuse, too many sizes in a list.
    try {
        checkRequestTexts(request);
    } catch (...) {
        return becauseOf(currentRequestProblem());
    }
    return {};
}

void AppController::startSolve()
{
    startSolveWithConfig(QVariantMap());
}

void AppController::startSolveWithConfig(QVariantMap cfg)
{
    if (m_running)
        return;
    setTranslatedStatus(QStringLiteral("starting"), [] { return tr("Starting..."); });

    const auto item = [&](const char *key, const QVariant &fallback) {
        return valueOr(cfg, key, fallback).toString();
    };
    qInfo().noquote().nospace()
        << "UI startSolveWithConfig: board=" << item("board", QString())
        << " oop_range.len=" << item("oop_range", QString()).size()
        << " ip_range.len=" << item("ip_range", QString()).size()
        << " pot=" << item("starting_pot", 100) << " stack=" << item("effective_stack", 100)
        << " rake%=" << item("rake_percent", 0.0) << " rake_cap=" << item("rake_cap", 0.0)
        << " iters=" << item("max_iterations", 2000)
        << " target_expl=" << item("target_exploitability", 0.1)
        << " oop_flop_bets=" << item("oop_flop_bet_sizes", QString())
        << " oop_flop_raises=" << item("oop_flop_raise_sizes", QString())
        << " ip_flop_bets=" << item("ip_flop_bet_sizes", QString())
        << " ip_flop_raises=" << item("ip_flop_raise_sizes", QString())
        << " oop_jam_thr_en=" << item("oop_add_all_in_jam_threshold_enabled", false)
        << " oop_jam_thr_pct=" << item("oop_add_all_in_jam_threshold_pct", 0.0)
        << " ip_jam_thr_en=" << item("ip_add_all_in_jam_threshold_enabled", false)
        << " ip_jam_thr_pct=" << item("ip_add_all_in_jam_threshold_pct", 0.0);

    m_lastUiCfg = cfg;
    const bool applyLocks = valueOr(cfg, "apply_node_locks", false).toBool();
    SolveConfig request = buildSolveConfig(cfg, applyLocks);

    // Refused before anything is built, with the reason the memory estimate gives.
    Refusal refusal = requestRefusal(cfg, request);
    if (refusal.status) {
        setTranslatedStatus(QStringLiteral("not_ready"), std::move(refusal.status));
        return;
    }
    request.threadCount = std::clamp<std::uint64_t>(
        request.threadCount, 1, static_cast<std::uint64_t>(m_systemInfo.threadCount()));

    setRunning(true);
    const quint64 generation = ++m_generation;
    bool started = false;
    try {
        // The report travels by move: a large result is never copied on its way.
        started = m_session.start(request, [this, generation](SolveProgress report) {
            auto delivery = std::make_shared<SolveProgress>(std::move(report));
            // The answers made for the first questions are turned into the caches' maps here,
            // on the worker's thread, instead of on the interface thread.
            auto answers = std::make_shared<NodeCaches>();
            if (delivery->result && delivery->result->ok) {
                try {
                    *answers = NodeResults::convert(delivery->result->nodeAnswers,
                                                    delivery->result->nodes);
                } catch (const std::exception &) {
                    // The queries answer when asked instead.
                }
            }
            postQueuedCall(this, [this, delivery, answers, generation] {
                applySolveProgress(*delivery, generation, *answers);
            });
        });
    } catch (...) {
        // No worker could be started (no thread, no memory): said in the user's words.
        setRunning(false);
        const RequestProblem problem = currentRequestProblem();
        qWarning().noquote() << "Solve could not start:" << QString::fromStdString(problem.message);
        setTranslatedStatus(QStringLiteral("error"),
                            [problem] { return tr("Error: %1").arg(problemText(problem)); });
        return;
    }
    if (!started) {
        setTranslatedStatus(QStringLiteral("already_running"),
                            [] { return tr("Already running"); });
        return;
    }
    // Locks name nodes by their number in the tree they were set on. A fresh solve may build
    // another tree, on which those numbers are other nodes: it starts without locks. A re-solve
    // repeats the request, so its tree and numbers are the same and the locks stay.
    if (!applyLocks)
        m_nodeLocksByNode.clear();
}

void AppController::reSolveWithNodeLocks()
{
    if (m_running)
        return;
    if (m_lastUiCfg.isEmpty()) {
        setTranslatedStatus(QStringLiteral("no_previous_solve"),
                            [] { return tr("No previous solve config (solve once first)"); });
        return;
    }
    QVariantMap cfg = m_lastUiCfg;
    cfg.insert(QStringLiteral("apply_node_locks"), true);
    startSolveWithConfig(cfg);
}

void AppController::cancelSolve()
{
    m_session.cancel();
    // Cancelling while idle has nothing to wait for: no "Cancelling..." would ever be replaced.
    if (m_running || m_session.isRunning())
        setTranslatedStatus(QStringLiteral("cancelling"), [] { return tr("Cancelling..."); });
}

void AppController::clearNodeCaches()
{
    m_nodeResults.clearCaches();
}

void AppController::clearResultMembers()
{
    m_rootActions.clear();
    m_resultBoardText.clear();
    m_nodeResults.clear();
    m_resultStartingPot = 0;
    m_resultIterations = 0;
    m_resultExploitability = 0.0;
    m_resultEvOop = 0.0;
    m_resultEvIp = 0.0;
    m_resultsFromEarlierVersion = false;
}

void AppController::clearResults()
{
    m_session.cancel();
    m_session.clearResult();
    ++m_generation; // reports of the cancelled worker may no longer touch results
    clearNodeCaches();
    m_nodeLocksByNode.clear();
    clearResultMembers();
    m_lastUiCfg.clear();
    m_resultsSummary.clear();
    setProgress(0.0);
    setTranslatedStatus(QStringLiteral("ready"), [] { return tr("Ready"); });
    setRunning(false);
    emit resultsChanged();
}

void AppController::setNodeLock(int nodeIndex, QString handLabel169, int actionIndex,
                                double actionProb)
{
    if (nodeIndex < 0 || handLabel169.isEmpty())
        return;
    // Only a real hand class and an action the node has: anything else could never be applied
    // and would only be carried into project files.
    if (!isHandClassLabel(handLabel169))
        return;
    if (actionIndex < 0 || actionIndex >= m_nodeResults.actionCount(nodeIndex))
        return;
    if (std::isnan(actionProb))
        return;
    m_nodeLocksByNode[nodeIndex].insert(
        handLabel169.toUtf8(), LockedAction{actionIndex, std::clamp(actionProb, 0.0, 1.0)});
}

void AppController::clearNodeLocks(int nodeIndex)
{
    if (nodeIndex < 0)
        return;
    m_nodeLocksByNode.remove(nodeIndex);
}

QVariantList AppController::nodeLocks(int nodeIndex) const
{
    QVariantList out;
    const auto node = m_nodeLocksByNode.constFind(nodeIndex);
    if (nodeIndex < 0 || node == m_nodeLocksByNode.constEnd())
        return out;
    for (auto it = node->cbegin(); it != node->cend(); ++it) {
        QVariantMap lock;
        lock.insert(QStringLiteral("hand"), QString::fromUtf8(it.key()));
        lock.insert(QStringLiteral("actionIndex"), it.value().actionIndex);
        lock.insert(QStringLiteral("actionProb"), it.value().actionProb);
        out.append(lock);
    }
    return out;
}

// --- progress application --------------------------------------------------------------

void AppController::applySolveProgress(SolveProgress &report, quint64 generation,
                                       const NodeCaches &answers)
{
    const auto runningUpdate = [this] {
        if (!m_session.isRunning() && m_running)
            setRunning(false);
    };
    if (generation != m_generation) {
        // A superseded solve (results cleared or a project loaded meanwhile): it may only end
        // the running state it left behind. Its node table is freed off this thread.
        if (report.result)
            releaseInBackground(
                std::make_shared<const NodeMetaTable>(std::move(report.result->nodes)));
        runningUpdate();
        return;
    }

    QString progressLine;
    QDebug(&progressLine).noquote().nospace()
        << "UI solve progress: p=" << report.progress
        << " status=" << QString::fromStdString(report.status)
        << " has_result=" << (report.result ? "true" : "false");
    for (const std::string &line : m_progressLog.take(report.status, progressLine.toStdString()))
        qInfo().noquote() << QString::fromStdString(line);
    setProgress(report.progress);
    // A failure of a kind the user has words for (a refused text, no memory, no thread) is told
    // in those words rather than by the worker's message, which may be a library's
    // ("std::bad_alloc"). "Error: " stays as the solver writes it: the pages read it.
    const bool toldInWords = report.result && !report.result->ok &&
                             (report.result->problem.kind == RequestProblem::Kind::input ||
                              report.result->problem.kind == RequestProblem::Kind::outOfMemory ||
                              report.result->problem.kind == RequestProblem::Kind::threads);
    if (toldInWords) {
        setTranslatedStatus(QStringLiteral("solver"), [problem = report.result->problem] {
            return QStringLiteral("Error: ") + problemText(problem);
        });
    } else {
        setStatus(QStringLiteral("solver"), QString::fromStdString(report.status));
    }
    // The worker clears the session's running flag before it sends its last reports: only the
    // final report (the one with a result) may end the running state, or the interface would show
    // an idle solver whose results have not arrived yet.
    if (!report.result)
        return;

    ResultSnapshot &result = *report.result;
    QString summary;
    clearNodeCaches();
    // The answers' records came here already made into the caches' maps (`answers`); on a flop
    // spot they are a few thousand rows, freed off this thread.
    releaseInBackground(
        std::make_shared<const std::vector<NodeAnswers>>(std::move(result.nodeAnswers)));
    if (!result.ok) {
        summary = tr("Solve failed: %1")
                      .arg(toldInWords ? problemText(result.problem)
                                       : QString::fromStdString(result.error));
        clearResultMembers();
        releaseInBackground(std::make_shared<const NodeMetaTable>(std::move(result.nodes)));
    } else {
        summary = tr("Board %1 | iters %2 | expl≈%3 | EV(oop)=%4 EV(ip)=%5")
                      .arg(QString::fromStdString(result.board))
                      .arg(result.iterations)
                      .arg(double(result.exploitability), 0, 'f', 4)
                      .arg(double(result.evOop), 0, 'f', 3)
                      .arg(double(result.evIp), 0, 'f', 3);
        m_statistics.recordSolveActivity(result.iterations, double(result.exploitability));
        emit solveStatsChanged();
        m_resultStartingPot = result.startingPot;
        m_resultIterations = result.iterations;
        m_resultExploitability = double(result.exploitability);
        m_resultEvOop = double(result.evOop);
        m_resultEvIp = double(result.evIp);
        m_resultsFromEarlierVersion = false;

        bool mismatch = false;
        m_rootActions = result_maps::rootActionList(result, &mismatch);
        if (mismatch) {
            qWarning().noquote() << "Result root action arrays have mismatched sizes:"
                                 << "names=" << result.rootActionNames.size()
                                 << "types=" << result.rootActionTypes.size()
                                 << "freqs=" << result.rootFrequencies.size()
                                 << "(using n=" << m_rootActions.size() << ")";
        }
        m_resultBoardText = QString::fromStdString(result.board);
        // The node table is taken over as it is; the maps of a node are made when asked for.
        m_nodeResults.setTree(std::make_shared<const NodeMetaTable>(std::move(result.nodes)),
                              result.effectiveStack);
        // The answers the pages ask for first came with the result.
        m_nodeResults.seed(answers);
    }

    m_resultsSummary = summary;
    qInfo().noquote().nospace() << "UI about to emit resultsChanged: root_actions="
                                << m_rootActions.size() << " summary.len=" << summary.size();
    emit resultsChanged();
    qInfo().noquote() << "UI emitted resultsChanged";
    runningUpdate();
}

// --- statistics ---------------------------------------------------------------------------

QVariantList AppController::solveActivityGridLastYear() const
{
    return m_statistics.solveActivityGridLastYear();
}

int AppController::solvesToday() const
{
    return m_statistics.solvesToday();
}

void AppController::recordPlayVsSolutionHand(bool isMistake, double evLoss)
{
    m_statistics.recordPlayVsSolutionHand(isMistake, evLoss);
    emit playVsSolutionStatsChanged();
}

QVariantMap AppController::playVsSolutionStats() const
{
    return m_statistics.playVsSolutionStats();
}

void AppController::clearPlayVsSolutionStats()
{
    m_statistics.clearPlayVsSolutionStats();
    emit playVsSolutionStatsChanged();
}

// --- memory estimates ------------------------------------------------------------------------

void AppController::requestSolveMemoryEstimate(QVariantMap cfg)
{
    // Built without node locks: the estimate needs none and reads nothing of the controller.
    const SolveConfig request = buildSolveConfig(cfg, false);
    // A request a start would refuse is not estimated: it has the start's reason instead.
    Refusal refusal = requestRefusal(cfg, request);
    const bool wasRefused = bool(m_estimateRefusal);
    m_estimateRefusal = std::move(refusal.reason);
    if (m_estimateRefusal) {
        m_memoryEstimator.clear();
        m_memoryShort = false;
        emit solveRequiredMemoryChanged();
        return;
    }
    m_memoryEstimator.request(request);
    if (wasRefused)
        emit solveRequiredMemoryChanged();
}

void AppController::clearSolveMemoryEstimate()
{
    m_memoryEstimator.clear();
    if (m_estimateRefusal) {
        m_estimateRefusal = nullptr;
        emit solveRequiredMemoryChanged();
    }
}

void AppController::beforeSettingsWrite() const
{
    stored_lists::keepAsideBeforeWrite();
}

bool AppController::memoryShort() const
{
    const quint64 need = m_memoryEstimator.bytes();
    const quint64 available = m_systemInfo.availableMemoryBytes();
    return need > 0 && available > 0 && need >= available;
}

QString AppController::solveEstimateProblem() const
{
    if (m_estimateRefusal)
        return m_estimateRefusal();
    const RequestProblem &problem = m_memoryEstimator.problem();
    if (problem.kind != RequestProblem::Kind::none)
        return problemText(problem);
    if (memoryShort()) {
        return tr("not enough memory: the solve needs %1, %2 available")
            .arg(solveRequiredMemoryText(), systemAvailableMemoryText());
    }
    return QString();
}

QString AppController::problemText(const RequestProblem &problem)
{
    switch (problem.kind) {
    case RequestProblem::Kind::none:
        return QString();
    case RequestProblem::Kind::input: {
        // The places are filled in one pass, so a piece holding "%1" stays as it is.
        const QString sentence =
            QCoreApplication::translate("InputReaders", problem.sentence.c_str());
        QString text;
        for (qsizetype i = 0; i < sentence.size(); ++i) {
            const QChar next = i + 1 < sentence.size() ? sentence.at(i + 1) : QChar();
            const int place = next.digitValue() - 1;
            if (sentence.at(i) == QLatin1Char('%') && place >= 0 &&
                place < static_cast<int>(problem.args.size())) {
                text += QString::fromStdString(problem.args[static_cast<std::size_t>(place)]);
                ++i;
            } else {
                text += sentence.at(i);
            }
        }
        if (problem.place.empty())
            return text;
        return QCoreApplication::translate("InputReaders", problem.place.c_str()) +
               QStringLiteral(": ") + text;
    }
    case RequestProblem::Kind::outOfMemory:
        return tr("not enough memory to set up this spot");
    case RequestProblem::Kind::threads:
        return tr("the system could not start the threads this spot needs");
    case RequestProblem::Kind::other:
        break;
    }
    return tr("this spot cannot be set up: %1").arg(QString::fromStdString(problem.message));
}

// --- text files, resources and notices -------------------------------------------------------

QVariantMap AppController::readTextFile(QUrl fileUrl) const
{
    return text_files::readTextFile(fileUrl);
}

QVariantMap AppController::saveTextFile(QUrl fileUrl, QString text) const
{
    return text_files::saveTextFile(fileUrl, text);
}

QString AppController::readTextResource(QString path) const
{
    return text_files::readTextResource(path);
}

void AppController::openLicensesFolder() const
{
    m_notices.openLicensesFolder(appDir());
}

void AppController::openThirdPartyNotices() const
{
    m_notices.openThirdPartyNotices(appDir());
}

// --- project files ------------------------------------------------------------------------

bool AppController::regularFileExists(QUrl fileUrl) const
{
    const QString path = file_location::localPath(fileUrl);
    return !path.isEmpty() && file_location::targetAt(path) == file_location::Target::Regular;
}

bool AppController::saveProject(QUrl fileUrl, QVariantMap projectState)
{
    project_file::Contents contents;
    contents.project = projectState;
    const int nodes = treeNodeCount();
    contents.hasResults = m_resultIterations > 0 || nodes > 0 || !m_rootActions.isEmpty();
    if (contents.hasResults) {
        if (nodes > 0) {
            // While a solved game is held this puts node 0's answers into the caches, so that
            // every saved project with a tree carries them.
            nodeHandStrategy(0);
            nodeHandCombos(0);
            nodeHandBuckets(0);
            nodeActionStats(0);
        }
        project_file::Results &r = contents.results;
        r.summary = m_resultsSummary;
        r.startingPot = m_resultStartingPot;
        r.iterations = m_resultIterations;
        r.exploitability = m_resultExploitability;
        r.evOop = m_resultEvOop;
        r.evIp = m_resultEvIp;
        r.rootActions = m_rootActions;
        r.boardText = m_resultBoardText;
        r.tree = m_nodeResults.tree();
        r.effectiveStack = m_nodeResults.effectiveStack();
        r.earlierVersion = m_resultsFromEarlierVersion;
        contents.caches = m_nodeResults.caches();
    }
    contents.locks = m_nodeLocksByNode;
    contents.lastUiCfg = m_lastUiCfg;
    const project_file::SaveOutcome outcome = project_file::save(fileUrl, contents);
    setLastProjectError(outcome.error);
    return outcome.ok;
}

QVariantMap AppController::loadProject(QUrl fileUrl)
{
    project_file::ReadOutcome read = project_file::load(fileUrl);
    QVariantMap answer{{QStringLiteral("ok"), read.ok},
                       {QStringLiteral("error"), read.error},
                       {QStringLiteral("project"), QVariantMap()},
                       {QStringLiteral("hasResults"), false}};
    setLastProjectError(read.error);
    if (!read.ok)
        return answer;

    // A solve still running would otherwise deliver its results over the loaded ones: it is
    // cancelled, and its reports (of an older generation) may only end its running state.
    m_session.cancel();
    m_session.clearResult();
    ++m_generation;

    project_file::Contents &c = read.contents;
    project_file::Results &r = c.results;
    clearResultMembers();
    m_resultsSummary = r.summary;
    m_resultStartingPot = r.startingPot;
    m_resultIterations = r.iterations;
    m_resultExploitability = r.exploitability;
    m_resultEvOop = r.evOop;
    m_resultEvIp = r.evIp;
    m_rootActions = r.rootActions;
    m_resultBoardText = r.boardText;
    m_resultsFromEarlierVersion = c.hasResults && r.earlierVersion;
    const int strategyNodes = static_cast<int>(c.caches.handStrategy.size());
    const int comboNodes = static_cast<int>(c.caches.handCombos.size());
    m_nodeResults.restore(std::move(r.tree), r.effectiveStack, std::move(c.caches));
    m_nodeLocksByNode = std::move(c.locks);
    m_lastUiCfg = std::move(c.lastUiCfg);

    setRunning(false);
    setProgress(0.0);
    setTranslatedStatus(QStringLiteral("project_loaded"), [strategyNodes, comboNodes] {
        return tr("Loaded project (%1, %2)")
            .arg(tr("%n strategy nodes", "", strategyNodes), tr("%n combo nodes", "", comboNodes));
    });
    emit resultsChanged();
    qInfo().noquote() << "Loaded project:" << file_location::localPath(fileUrl)
                      << "hasResults=" + QString::fromLatin1(c.hasResults ? "true" : "false");
    answer.insert(QStringLiteral("project"), c.project);
    answer.insert(QStringLiteral("hasResults"), c.hasResults);
    return answer;
}

// --- tree metadata ----------------------------------------------------------------------------

int AppController::treeNodeCount() const
{
    return m_nodeResults.nodeCount();
}

QVariantMap AppController::nodeMeta(int nodeIndex) const
{
    return m_nodeResults.nodeMeta(nodeIndex);
}

QVariantList AppController::nodeActions(int nodeIndex) const
{
    return m_nodeResults.nodeActions(nodeIndex);
}

QVariantList AppController::nodeActionStats(int nodeIndex) const
{
    return m_nodeResults.nodeActionStats(nodeIndex);
}

QVariantMap AppController::nodeHandStrategy(int nodeIndex) const
{
    return m_nodeResults.nodeHandStrategy(nodeIndex);
}

QVariantList AppController::nodeHandBuckets(int nodeIndex) const
{
    return m_nodeResults.nodeHandBuckets(nodeIndex);
}

QVariantList AppController::nodeHandCombos(int nodeIndex) const
{
    return m_nodeResults.nodeHandCombos(nodeIndex);
}

QVariantList AppController::nodeSeatHandCombos(int nodeIndex, QString player) const
{
    return m_nodeResults.nodeSeatHandCombos(nodeIndex, player);
}

QVariantList AppController::nodePocketActionEvs(int nodeIndex, QString player, QString c1,
                                                QString c2) const
{
    return m_nodeResults.nodePocketActionEvs(nodeIndex, player, c1, c2);
}

bool AppController::nodeAnswersAvailable(int nodeIndex) const
{
    return m_nodeResults.answersAvailable(nodeIndex);
}

QVariantMap AppController::showdownWinner(QString boardText, QString oopText, QString ipText) const
{
    return result_maps::showdownWinnerMap(tarvena_app::showdownWinner(
        toCompactLatin1(boardText), toCompactLatin1(oopText), toCompactLatin1(ipText)));
}

} // namespace tarvena_app
