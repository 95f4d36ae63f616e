#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "app/activity_statistics.h"
#include "app/memory_estimator.h"
#include "app/node_locks.h"
#include "app/node_results.h"
#include "app/notices.h"
#include "app/progress_log.h"
#include "app/session/solve_records.h"
#include "app/session/solve_session.h"
#include "app/system_info.h"

namespace tarvena_app {

// The one native object the interface binds to. It keeps solve control, progress and results and
// the node locks itself, and forwards statistics, machine information and memory estimates to
// the helpers it owns. Lives on the interface thread; every method, property and signal is used
// there. Work of other threads (solve progress, memory estimates) arrives as queued calls.
class AppController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString appDir READ appDir CONSTANT)
    Q_PROPERTY(bool useTbb READ useTbb CONSTANT)
    Q_PROPERTY(int systemThreadCount READ systemThreadCount CONSTANT)
    Q_PROPERTY(QString systemMemoryText READ systemMemoryText CONSTANT)
    Q_PROPERTY(
        QString systemAvailableMemoryText READ systemAvailableMemoryText NOTIFY systemMemoryChanged)
    Q_PROPERTY(qulonglong systemMemoryBytes READ systemMemoryBytes CONSTANT)
    Q_PROPERTY(qulonglong systemAvailableMemoryBytes READ systemAvailableMemoryBytes NOTIFY
                   systemMemoryChanged)
    Q_PROPERTY(QString solveRequiredMemoryText READ solveRequiredMemoryText NOTIFY
                   solveRequiredMemoryChanged)
    Q_PROPERTY(qulonglong solveRequiredMemoryBytes READ solveRequiredMemoryBytes NOTIFY
                   solveRequiredMemoryChanged)
    // Why the newest estimate request has no estimate, or why its solve would not fit, as a
    // translated sentence: a refused range or size list ("OOP range: weight 50 of 98s is above
    // 1"), too many sizes, not enough memory. Empty while the estimate is fine or none was asked.
    Q_PROPERTY(
        QString solveEstimateProblem READ solveEstimateProblem NOTIFY solveRequiredMemoryChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // What `statusText` says, by a fixed name that does not change with the interface language
    // (the text is translated): "ready", "starting", "not_ready" (a start refused by its checks),
    // "already_running" (a start refused while the previous worker finishes), "cancelling",
    // "no_previous_solve", "project_loaded", "error" (the solve could not start) or "solver" (a
    // report of the solve itself, which stays English: "Init: ...", "Iter ...", "Finalizing: ...",
    // "Done", "Cancelled", "Error: ..."). Changes together with `statusText`.
    Q_PROPERTY(QString statusCode READ statusCode NOTIFY statusTextChanged)
    Q_PROPERTY(QString resultsSummary READ resultsSummary NOTIFY resultsChanged)
    Q_PROPERTY(int resultStartingPot READ resultStartingPot NOTIFY resultsChanged)
    Q_PROPERTY(int resultIterations READ resultIterations NOTIFY resultsChanged)
    Q_PROPERTY(double resultExploitability READ resultExploitability NOTIFY resultsChanged)
    Q_PROPERTY(double resultEvOop READ resultEvOop NOTIFY resultsChanged)
    Q_PROPERTY(double resultEvIp READ resultEvIp NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList rootActions READ rootActions NOTIFY resultsChanged)
    Q_PROPERTY(bool developerMode READ developerMode CONSTANT)
    // True from a memory estimate request until the answer to the newest request is applied,
    // whether or not that answer changed the figures, or until the estimate could not start:
    // while it is true the shown estimate may be stale, so the shell does not let the spot be
    // solved.
    Q_PROPERTY(
        bool memoryEstimatePending READ memoryEstimatePending NOTIFY memoryEstimatePendingChanged)
    // The board of the solve whose results are held, from the accepted request (its cards
    // without blanks); empty without results.
    Q_PROPERTY(QString resultBoardText READ resultBoardText NOTIFY resultsChanged)
    // Why the last saveProject or loadProject failed (a translated sentence, with the system's
    // reason where a file operation failed); empty after one that succeeded.
    Q_PROPERTY(QString lastProjectError READ lastProjectError NOTIFY lastProjectErrorChanged)
    // The settings folder (or file) that cannot be written, so settings will not be kept; empty
    // when they can be saved. Looked at once, when the controller is made.
    Q_PROPERTY(QString unwritableSettingsPath READ unwritableSettingsPath CONSTANT)
    // The results held came from a project file of an earlier version, whose frequencies and
    // node answers were made the old way (the plain mean over listed hands, range weights, values
    // against the opponent's whole range) rather than by the reach at each node. False for a
    // fresh solve, a file saved by this version, or no results.
    Q_PROPERTY(bool resultsFromEarlierVersion READ resultsFromEarlierVersion NOTIFY resultsChanged)

public:
    explicit AppController(QObject *parent = nullptr);
    // `availableMemory` replaces the system's available-memory query (tests).
    explicit AppController(SystemInfo::MemoryReader availableMemory, QObject *parent = nullptr);
    ~AppController() override;

    QString appDir() const;
    bool useTbb() const { return false; }
    int systemThreadCount() const { return m_systemInfo.threadCount(); }
    QString systemMemoryText() const { return m_systemInfo.totalMemoryText(); }
    QString systemAvailableMemoryText() const { return m_systemInfo.availableMemoryText(); }
    qulonglong systemMemoryBytes() const { return m_systemInfo.totalMemoryBytes(); }
    qulonglong systemAvailableMemoryBytes() const { return m_systemInfo.availableMemoryBytes(); }
    QString solveRequiredMemoryText() const { return m_memoryEstimator.text(); }
    qulonglong solveRequiredMemoryBytes() const { return m_memoryEstimator.bytes(); }
    QString solveEstimateProblem() const;
    bool running() const { return m_running; }
    double progress() const { return m_progress; }
    QString statusText() const { return m_statusText; }
    QString statusCode() const { return m_statusCode; }
    QString resultsSummary() const { return m_resultsSummary; }
    int resultStartingPot() const { return m_resultStartingPot; }
    int resultIterations() const { return m_resultIterations; }
    double resultExploitability() const { return m_resultExploitability; }
    double resultEvOop() const { return m_resultEvOop; }
    double resultEvIp() const { return m_resultEvIp; }
    QVariantList rootActions() const { return m_rootActions; }
    bool developerMode() const { return m_systemInfo.developerMode(); }
    bool memoryEstimatePending() const { return m_memoryEstimator.pending(); }
    QString resultBoardText() const { return m_resultBoardText; }
    QString lastProjectError() const { return m_lastProjectError; }
    QString unwritableSettingsPath() const { return m_unwritableSettingsPath; }
    bool resultsFromEarlierVersion() const { return m_resultsFromEarlierVersion; }

    Q_INVOKABLE void startSolve();
    Q_INVOKABLE void startSolveWithConfig(QVariantMap cfg);
    Q_INVOKABLE void reSolveWithNodeLocks();
    Q_INVOKABLE void cancelSolve();
    Q_INVOKABLE void clearResults();
    Q_INVOKABLE void requestSolveMemoryEstimate(QVariantMap cfg);
    // Shows no estimate until the next request is answered: the spot of the shown one is gone
    // (a new empty project, a set-up that cannot be estimated).
    Q_INVOKABLE void clearSolveMemoryEstimate();
    // The interface calls this before it writes to the settings store: a stored list that the
    // store would not write back as the file holds it is copied aside first (stored_lists.h).
    Q_INVOKABLE void beforeSettingsWrite() const;
    Q_INVOKABLE QVariantList solveActivityGridLastYear() const;
    Q_INVOKABLE int solvesToday() const;
    Q_INVOKABLE void recordPlayVsSolutionHand(bool isMistake, double evLoss);
    Q_INVOKABLE QVariantMap playVsSolutionStats() const;
    Q_INVOKABLE void clearPlayVsSolutionStats();
    Q_INVOKABLE void openLicensesFolder() const;
    Q_INVOKABLE void openThirdPartyNotices() const;
    Q_INVOKABLE QString readTextResource(QString path) const;
    Q_INVOKABLE bool saveProject(QUrl fileUrl, QVariantMap projectState);
    Q_INVOKABLE QVariantMap loadProject(QUrl fileUrl);
    Q_INVOKABLE QVariantMap saveTextFile(QUrl fileUrl, QString text) const;
    Q_INVOKABLE QVariantMap readTextFile(QUrl fileUrl) const;
    // Whether a regular file lies at the chosen location (a "file:" URL or a bare absolute
    // path): a save there would replace it, so the interface asks first.
    Q_INVOKABLE bool regularFileExists(QUrl fileUrl) const;
    Q_INVOKABLE void setNodeLock(int nodeIndex, QString handLabel169, int actionIndex,
                                 double actionProb);
    Q_INVOKABLE void clearNodeLocks(int nodeIndex);
    Q_INVOKABLE QVariantList nodeLocks(int nodeIndex) const;
    Q_INVOKABLE int treeNodeCount() const;
    Q_INVOKABLE QVariantMap nodeMeta(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeActions(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeActionStats(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodePocketActionEvs(int nodeIndex, QString player, QString c1,
                                                 QString c2) const;
    Q_INVOKABLE QVariantMap showdownWinner(QString boardText, QString oopText,
                                           QString ipText) const;
    Q_INVOKABLE QVariantMap nodeHandStrategy(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeHandCombos(int nodeIndex) const;
    Q_INVOKABLE QVariantList nodeSeatHandCombos(int nodeIndex, QString player) const;
    Q_INVOKABLE QVariantList nodeHandBuckets(int nodeIndex) const;
    // Whether the per-node queries (nodeActionStats, nodeHandStrategy, nodeHandCombos,
    // nodeHandBuckets, nodeSeatHandCombos) can answer at the node: a solved game is held, or the
    // caches hold the node's answers (stored in a project file or asked before). False without
    // results or for an index outside the tree.
    Q_INVOKABLE bool nodeAnswersAvailable(int nodeIndex) const;

    // Turns the interface's request map into the native request; never fails. Reads the node
    // locks only when `withNodeLocks` is set (then only on the interface thread).
    SolveConfig buildSolveConfig(const QVariantMap &cfg, bool withNodeLocks) const;

    // Canonical board text: blanks removed, valid rank/suit pairs kept, other pairs dropped.
    static QString normalizeCardText(const QString &text);
    // Whether two adjacent characters of the trimmed text are both rank characters.
    static bool rangeHasHand(const QString &text);
    static bool cfgHasText(const QVariantMap &cfg, const QString &key);
    // A request's problem in the interface's language: a refusal of typed text in the words of
    // the interface's own readers (translation context "InputReaders"), the place in front.
    static QString problemText(const RequestProblem &problem);

    // Replaces what hands the notice folder and file to the desktop (tests).
    void setDesktopOpener(Notices::DesktopOpener opener) { m_notices.setOpener(std::move(opener)); }

protected:
    // A change of the installed translation renders the status text anew in the new language.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void runningChanged();
    void progressChanged();
    void statusTextChanged();
    void resultsChanged();
    void solveStatsChanged();
    void playVsSolutionStatsChanged();
    void systemMemoryChanged();
    void solveRequiredMemoryChanged();
    void memoryEstimatePendingChanged();
    void lastProjectErrorChanged();

private:
    // `code` is one of the names listed at `statusCode`.
    void setStatus(const QString &code, const QString &text);
    // A status of the controller's own that stays on show: `render` makes its text in the
    // language installed, now and after every change of language.
    void setTranslatedStatus(const QString &code, std::function<QString()> render);
    void setRunning(bool running);
    void setProgress(double progress);
    void setLastProjectError(const QString &error);
    // Takes the report's result over (the node table is moved out of it) with `answers`, the
    // caches' maps of the answers that came with it.
    void applySolveProgress(SolveProgress &report, quint64 generation, const NodeCaches &answers);
    void clearNodeCaches();
    void clearResultMembers();
    // Why a request cannot be solved, found before anything is built: `status` is what a start
    // shows ("Not ready: ..."), `reason` the reason alone, as the estimate shows it. Each renders
    // in the language installed when called; both are empty when the request passes.
    struct Refusal {
        std::function<QString()> status;
        std::function<QString()> reason;
    };
    // Tests `cfg` and `request` (built from it) in the order a start does: the board, the ranges
    // (a text the reader refuses, then a range without a hand), the twelve size lists filled in,
    // the numbers within the setup page's bounds, then the starting street and the size lists as
    // the worker reads them.
    static Refusal requestRefusal(const QVariantMap &cfg, const SolveConfig &request);
    static bool boardIsStrict(const QVariantMap &cfg);
    // The first number of `cfg` outside its bounds, as a reason; empty when all are within.
    static QString numberProblem(const QVariantMap &cfg);
    // Whether the shown estimate does not fit into the available memory.
    bool memoryShort() const;

    bool m_running = false;
    double m_progress = 0.0;
    QString m_statusText;
    QString m_statusCode;
    std::function<QString()> m_renderStatus; // empty for a text that is not translated
    QString m_resultsSummary;
    int m_resultStartingPot = 0;
    int m_resultIterations = 0;
    double m_resultExploitability = 0.0;
    double m_resultEvOop = 0.0;
    double m_resultEvIp = 0.0;
    QVariantList m_rootActions;
    QString m_resultBoardText;
    QVariantMap m_lastUiCfg;
    QString m_lastProjectError;
    QString m_unwritableSettingsPath;
    bool m_resultsFromEarlierVersion = false;
    NodeLockTable m_nodeLocksByNode;
    SolveSession m_session;
    // Asks m_session, so it comes after it; mutable: the const queries fill its caches.
    mutable NodeResults m_nodeResults{m_session};
    SystemInfo m_systemInfo;
    MemoryEstimator m_memoryEstimator;
    ActivityStatistics m_statistics;
    Notices m_notices;
    ProgressLogThrottle m_progressLog;
    bool m_memoryShort = false; // memoryShort() when solveRequiredMemoryChanged was last emitted
    // The reason of the newest estimate request when a start would refuse it (nothing was
    // estimated); empty otherwise.
    std::function<QString()> m_estimateRefusal;

    // Every accepted start, clear and project load moves this on; reports of an older
    // generation may only end the running state, never touch results or status.
    quint64 m_generation = 0;
};

} // namespace tarvena_app
