/*
 * Drives AppController, the object the QML interface talks to, through its whole surface. The
 * tests pin the meta-object's properties and methods in declaration order and check that requests
 * are refused before anything is built. They also cover memory estimates, solving a small river
 * spot and reading its results, node queries and their caches, node locks with re-solves, and
 * trainer statistics. Each test builds its request from riverRequest and changes one key. Solves
 * finish asynchronously, so tests wait with QTRY macros on running() or statusText().
 */
#include "app/app_controller.h"

#include <QElapsedTimer>
#include <QJSValue>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using tarvena_app::AppController;

namespace {

// A small river spot that solves in well under a second.
struct TextRefusal {
    // One refused change to a request. tag names the data row, key and value replace one entry of
    // riverRequest, and reason is the text that both the start (after "Not ready: ") and the
    // estimate must give.
    const char *tag;
    QString key;
    QVariant value;
    QString reason;
};

// Changes of riverRequest() that the readers refuse, and why.
std::vector<TextRefusal> textRefusals()
{
    // The numbers 1 to 200 joined make a list of 200 sizes, twenty times the limit of 10, so the
    // list must be refused on its count alone.
    QStringList twoHundred;
    for (int i = 1; i <= 200; ++i)
        twoHundred << QString::number(i);
    // Two rows probe the number readers. 1e309 overflows a double yet is still reported as a
    // weight above 1, and 1e-9 counts as a positive size, so the refusal names -3. "River" in
    // capitals is refused with the same wording as a real street that does not fit the board.
    return {
        {"river on a flop", "board", "Ks Qh 7d",
         "the starting street river does not match a board of 3 cards"},
        {"street of another board", "starting_street", "flop",
         "the starting street flop does not match a board of 5 cards"},
        {"street name in capitals", "starting_street", "River",
         "the starting street River does not match a board of 5 cards"},
        {"weight above 1", "oop_range", "JJ, 98s:50", "OOP range: weight 50 of 98s is above 1"},
        {"weight beyond a float", "ip_range", "AA:1e309",
         "IP range: weight 1e309 of AA is above 1"},
        {"not a hand", "ip_range", "KK, AKx", "IP range: 'AKx' is not a hand"},
        {"200 sizes", "ip_flop_bet_sizes", twoHundred.join(", "),
         "IP flop bet sizes: too many sizes: 200 (at most 10)"},
        {"200 raise sizes", "oop_river_raise_sizes", twoHundred.join(","),
         "OOP river raise sizes: too many sizes: 200 (at most 10)"},
        {"a size of 0", "oop_turn_bet_sizes", "50, 0",
         "OOP turn bet sizes: size 0 is not a positive number"},
        {"a tiny exponent is a number", "oop_flop_bet_sizes", "1e-9, -3",
         "OOP flop bet sizes: size -3 is not a positive number"},
        {"percentage above 100", "oop_range", "150%", "OOP range: percentage 150% is above 100%"},
        {"no hand at all", "ip_range", "xyz!!", "IP range: 'xyz!!' is not a hand"},
    };
}

// Every key the readers look at is set, so a test can change exactly one and know which check
// answers. OOP holds JJ and TT, 6 combos each, 12 in all. IP holds KK without the board's Ks, 3
// combos, plus 65s, 4 combos, so 7. Later tests count rows with these numbers.
QVariantMap riverRequest()
{
    QVariantMap cfg;
    cfg.insert("board", "Ks Qh 7d 4c 2s");
    cfg.insert("oop_range", "JJ,TT");
    cfg.insert("ip_range", "KK,65s");
    cfg.insert("starting_pot", 100);
    cfg.insert("effective_stack", 100);
    cfg.insert("rake_percent", 0.0);
    cfg.insert("rake_cap", 0);
    cfg.insert("starting_street", "river");
    cfg.insert("max_iterations", 60);
    cfg.insert("target_exploitability", 0.0);
    cfg.insert("thread_count", 2);
    // Each of the six seat and street prefixes gets one bet size and one raise size and no extra
    // all-in; only OOP's streets have the dont_donk keys.
    for (const char *prefix :
         {"oop_flop", "oop_turn", "oop_river", "ip_flop", "ip_turn", "ip_river"}) {
        cfg.insert(QString("%1_bet_sizes").arg(prefix), "50");
        cfg.insert(QString("%1_raise_sizes").arg(prefix), "100");
        cfg.insert(QString("%1_add_all_in").arg(prefix), false);
    }
    for (const char *prefix : {"oop_flop", "oop_turn", "oop_river"})
        cfg.insert(QString("%1_dont_donk").arg(prefix), false);
    cfg.insert("oop_add_all_in_jam_threshold_enabled", false);
    cfg.insert("oop_add_all_in_jam_threshold_pct", 0.0);
    cfg.insert("ip_add_all_in_jam_threshold_enabled", false);
    cfg.insert("ip_add_all_in_jam_threshold_pct", 0.0);
    return cfg;
}

// Walks the upper triangle of the 13 ranks. 13 pairs plus 78 suited and 78 offsuit combinations
// make 169 labels, in the order AA, AKs, AKo, AQs and so on.
QStringList all169Labels()
{
    const QString ranks = "AKQJT98765432";
    QStringList labels;
    for (int i = 0; i < 13; ++i)
        for (int j = i; j < 13; ++j) {
            if (i == j) {
                labels << QString(ranks[i]) + ranks[j];
            } else {
                labels << QString(ranks[i]) + ranks[j] + "s";
                labels << QString(ranks[i]) + ranks[j] + "o";
            }
        }
    return labels;
}

// A QML answer as plain variants (JavaScript objects arrive wrapped).
QVariant plain(const QVariant &value)
{
    // A QML function called through invokeMethod returns its value as a QJSValue inside the
    // QVariant; toVariant turns objects and arrays into maps and lists that shapeOf can walk.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// The keys and value kinds of an answer, down through its maps and the first entry of its
// lists: numbers of any width are alike, as they are to QML.
QString shapeOf(const QVariant &value)
{
    // A QVariantMap iterates in key order, so two maps with the same keys give the same text
    // whatever order they were filled in. A list shows only its first entry, and an empty list
    // gives plain "list", so an empty answer and a filled one differ in shape. Any other type
    // falls back to its meta type name.
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QStringList parts;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << it.key() + ":" + shapeOf(it.value());
        return "{" + parts.join(",") + "}";
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return list.isEmpty() ? QString("list") : "list[" + shapeOf(list.first()) + "]";
    }
    case QMetaType::QString:
        return "string";
    case QMetaType::Bool:
        return "bool";
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
        return "number";
    default:
        return value.metaType().name();
    }
}

} // namespace

class AppControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // The settings go to the temporary folder before any controller exists, and clearing them
        // keeps a left-over file from changing what the tests read.
        qputenv("XDG_CONFIG_HOME", m_settingsDir.path().toUtf8());
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneTest");
        QSettings().clear();
        // One log line per progress report would drown the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    }

    void declaresTheInterfaceInOrder()
    {
        const QMetaObject &meta = AppController::staticMetaObject;
        QCOMPARE(QString(meta.className()), QString("tarvena_app::AppController"));

        // Properties are compared by index from propertyOffset, so a reordering, a rename, a
        // changed type or an extra property each fail; each property must also be read-only.
        const QList<QPair<QString, QString>> properties = {
            {"appDir", "QString"},
            {"useTbb", "bool"},
            {"systemThreadCount", "int"},
            {"systemMemoryText", "QString"},
            {"systemAvailableMemoryText", "QString"},
            {"systemMemoryBytes", "qulonglong"},
            {"systemAvailableMemoryBytes", "qulonglong"},
            {"solveRequiredMemoryText", "QString"},
            {"solveRequiredMemoryBytes", "qulonglong"},
            {"solveEstimateProblem", "QString"},
            {"running", "bool"},
            {"progress", "double"},
            {"statusText", "QString"},
            {"statusCode", "QString"},
            {"resultsSummary", "QString"},
            {"resultStartingPot", "int"},
            {"resultIterations", "int"},
            {"resultExploitability", "double"},
            {"resultEvOop", "double"},
            {"resultEvIp", "double"},
            {"rootActions", "QVariantList"},
            {"developerMode", "bool"},
            {"memoryEstimatePending", "bool"},
            {"resultBoardText", "QString"},
            {"lastProjectError", "QString"},
            {"unwritableSettingsPath", "QString"},
            {"resultsFromEarlierVersion", "bool"},
        };
        // Counting from propertyOffset leaves out QObject's own properties, so the sizes match
        // only when the controller declares exactly these 27.
        QCOMPARE(meta.propertyCount() - meta.propertyOffset(), properties.size());
        for (int i = 0; i < properties.size(); ++i) {
            const QMetaProperty p = meta.property(meta.propertyOffset() + i);
            QCOMPARE(QString(p.name()), properties[i].first);
            QCOMPARE(QString(p.typeName()), properties[i].second);
            QVERIFY(!p.isWritable());
        }

        // Signatures are compared by position, and the loop treats indices below 10 as signals, so
        // the ten change signals must come first, ahead of startSolve().
        const QStringList methods = {
            "runningChanged()",
            "progressChanged()",
            "statusTextChanged()",
            "resultsChanged()",
            "solveStatsChanged()",
            "playVsSolutionStatsChanged()",
            "systemMemoryChanged()",
            "solveRequiredMemoryChanged()",
            "memoryEstimatePendingChanged()",
            "lastProjectErrorChanged()",
            "startSolve()",
            "startSolveWithConfig(QVariantMap)",
            "reSolveWithNodeLocks()",
            "cancelSolve()",
            "clearResults()",
            "requestSolveMemoryEstimate(QVariantMap)",
            "clearSolveMemoryEstimate()",
            "beforeSettingsWrite()",
            "solveActivityGridLastYear()",
            "solvesToday()",
            "recordPlayVsSolutionHand(bool,double)",
            "playVsSolutionStats()",
            "clearPlayVsSolutionStats()",
            "openLicensesFolder()",
            "openThirdPartyNotices()",
            "readTextResource(QString)",
            "saveProject(QUrl,QVariantMap)",
            "loadProject(QUrl)",
            "saveTextFile(QUrl,QString)",
            "readTextFile(QUrl)",
            "regularFileExists(QUrl)",
            "setNodeLock(int,QString,int,double)",
            "clearNodeLocks(int)",
            "nodeLocks(int)",
            "treeNodeCount()",
            "nodeMeta(int)",
            "nodeActions(int)",
            "nodeActionStats(int)",
            "nodePocketActionEvs(int,QString,QString,QString)",
            "showdownWinner(QString,QString,QString)",
            "nodeHandStrategy(int)",
            "nodeHandCombos(int)",
            "nodeSeatHandCombos(int,QString)",
            "nodeHandBuckets(int)",
            "nodeAnswersAvailable(int)",
        };
        // methodOffset likewise skips QObject's own methods, so the controller must declare
        // exactly these 45 signals and invokables.
        QCOMPARE(meta.methodCount() - meta.methodOffset(), methods.size());
        for (int i = 0; i < methods.size(); ++i) {
            const QMetaMethod m = meta.method(meta.methodOffset() + i);
            QCOMPARE(QString(m.methodSignature()), methods[i]);
            QCOMPARE(m.methodType(), i < 10 ? QMetaMethod::Signal : QMetaMethod::Method);
        }
        // Two return types are pinned as well: the calendar comes back as a QVariantList, and
        // saveProject answers with a bool.
        const QMetaMethod grid = meta.method(meta.indexOfMethod("solveActivityGridLastYear()"));
        QCOMPARE(QString(grid.typeName()), QString("QVariantList"));
        const QMetaMethod save = meta.method(meta.indexOfMethod("saveProject(QUrl,QVariantMap)"));
        QCOMPARE(QString(save.typeName()), QString("bool"));
    }

    void startsIdle()
    {
        // Before any solve every result reads as empty or zero, the required memory reads as the
        // dash shown when there is no estimate, and TBB is off.
        AppController controller;
        QCOMPARE(controller.running(), false);
        QCOMPARE(controller.progress(), 0.0);
        QCOMPARE(controller.statusText(), QString("Ready"));
        QCOMPARE(controller.resultIterations(), 0);
        QCOMPARE(controller.treeNodeCount(), 0);
        QVERIFY(controller.rootActions().isEmpty());
        QCOMPARE(controller.solveRequiredMemoryText(), QString("—"));
        QCOMPARE(controller.solveRequiredMemoryBytes(), 0ull);
        QCOMPARE(controller.useTbb(), false);
        QVERIFY(controller.systemThreadCount() >= 1);
        // An empty unwritable path means the settings location could be written, as the temporary
        // folder from initTestCase can be.
        QCOMPARE(controller.unwritableSettingsPath(), QString()); // the test's folder is writable
    }

    void refusesRequestsThatCannotBeSolved_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("status");
        const QString board = "Not ready: enter a valid board first";
        const QString ranges = "Not ready: select at least one hand in both ranges";
        QTest::newRow("two cards") << "board" << QVariant("AhKd") << board;
        QTest::newRow("twelve characters") << "board" << QVariant("AhKdQc2s3s4s") << board;
        QTest::newRow("stray pair") << "board" << QVariant("AhXdKdQc") << board;
        QTest::newRow("repeated card") << "board" << QVariant("AhKdAh") << board;
        QTest::newRow("stray character") << "board" << QVariant("AhKdQc!") << board;
        QTest::newRow("no hand") << "oop_range" << QVariant("") << ranges;
        QTest::newRow("zero percent") << "ip_range" << QVariant("0%") << ranges;
        QTest::newRow("only zero weights") << "oop_range" << QVariant("AA:0,KK:0") << ranges;
        QTest::newRow("blank sizing") << "ip_river_raise_sizes" << QVariant("   ")
                                      << "Not ready: fill out both OOP and IP sizing";
        // A pot of 0, a text that is not a number and NaN all get the "above 0" message, while
        // 1e12 and infinity get "at most 100000", so a missing pot is told apart from an oversized
        // one.
        QTest::newRow("zero pot") << "starting_pot" << QVariant(0)
                                  << "Not ready: the starting pot must be above 0";
        QTest::newRow("pot not a number")
            << "starting_pot" << QVariant("lots") << "Not ready: the starting pot must be above 0";
        QTest::newRow("pot NaN") << "starting_pot" << QVariant(qQNaN())
                                 << "Not ready: the starting pot must be above 0";
        // The setup page's largest pot and stack bound the request, whatever its source.
        QTest::newRow("pot 1e12") << "starting_pot" << QVariant(1e12)
                                  << "Not ready: the starting pot must be at most 100000";
        QTest::newRow("pot one above the largest")
            << "starting_pot" << QVariant(100001)
            << "Not ready: the starting pot must be at most 100000";
        QTest::newRow("infinite pot") << "starting_pot" << QVariant(qInf())
                                      << "Not ready: the starting pot must be at most 100000";
        QTest::newRow("negative stack") << "effective_stack" << QVariant(-5)
                                        << "Not ready: the effective stack must be above 0";
        QTest::newRow("stack 1e12") << "effective_stack" << QVariant(1e12)
                                    << "Not ready: the effective stack must be at most 100000";
        QTest::newRow("no iterations") << "max_iterations" << QVariant(0)
                                       << "Not ready: the iteration limit must be at least 1";
        // Limits beyond the interface's largest are refused, not wrapped through 32 bits.
        const QString tooMany = "Not ready: the iteration limit must be at most 1000000";
        // 4294967296 is 2^32, which becomes 0 if cut to 32 bits; it must get the upper-limit
        // message, not the "at least 1" one.
        QTest::newRow("2^32 iterations") << "max_iterations" << QVariant(4294967296.0) << tooMany;
        QTest::newRow("1e300 iterations") << "max_iterations" << QVariant(1e300) << tooMany;
        QTest::newRow("one above the largest")
            << "max_iterations" << QVariant(1000001) << tooMany;
        QTest::newRow("rake above 100") << "rake_percent" << QVariant(150.0)
                                        << "Not ready: the rake percent must be within 0 to 100";
        QTest::newRow("negative cap")
            << "rake_cap" << QVariant(-1) << "Not ready: the rake cap must be at least 0";
        QTest::newRow("infinite target")
            << "target_exploitability" << QVariant(qInf())
            << "Not ready: the target exploitability must be at least 0";
        // Texts the worker would refuse are refused before anything is built, with the reasons
        // the memory estimate gives (estimateSaysWhyASpotCannotBeEstimated).
        for (const auto &[tag, key, value, reason] : textRefusals())
            QTest::newRow(tag) << key << value << "Not ready: " + reason;
    }
    // One refusal, one reason: the start shows it after "Not ready: ", the estimate of the same
    // request gives it alone, and nothing is built for it.
    void refusesRequestsThatCannotBeSolved()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, status);
        AppController controller;
        QVariantMap cfg = riverRequest();
        cfg.insert(key, value);
        // The spy must stay at 0: a refused start never flips running, not even on and straight
        // off again.
        QSignalSpy running(&controller, &AppController::runningChanged);
        controller.startSolveWithConfig(cfg);
        QCOMPARE(controller.statusText(), status);
        QCOMPARE(controller.statusCode(), QString("not_ready"));
        QCOMPARE(running.count(), 0);
        QCOMPARE(controller.running(), false);
        // The refused map is kept, so a re-solve retries it (and is refused the same way).
        controller.reSolveWithNodeLocks();
        QCOMPARE(controller.statusText(), status);

        // memoryEstimatePending is already false right after the call, so the refusal is answered
        // within the call itself.
        controller.requestSolveMemoryEstimate(cfg);
        QCOMPARE(controller.memoryEstimatePending(), false);
        QCOMPARE("Not ready: " + controller.solveEstimateProblem(), status);
        QCOMPARE(controller.solveRequiredMemoryBytes(), 0ull);
    }

    // The estimate of a spot the readers refuse answers the reason instead of a figure, at once:
    // nothing is built for it (no tree for 200 sizes, so no hang and no running out of memory).
    void estimateSaysWhyASpotCannotBeEstimated()
    {
        AppController controller;
        // One controller serves every refusal in turn. A fresh spy for each one shows that each
        // refused request emits solveRequiredMemoryChanged at least once, even though the figure
        // stays 0.
        for (const auto &[tag, key, value, reason] : textRefusals()) {
            QVariantMap cfg = riverRequest();
            cfg.insert(key, value);
            QSignalSpy changed(&controller, &AppController::solveRequiredMemoryChanged);
            controller.requestSolveMemoryEstimate(cfg);
            QTRY_VERIFY2(!controller.memoryEstimatePending(), tag);
            QCOMPARE(controller.solveEstimateProblem(), reason);
            QCOMPARE(controller.solveRequiredMemoryBytes(), 0ull);
            QCOMPARE(controller.solveRequiredMemoryText(), QString("—"));
            QVERIFY2(changed.count() >= 1, tag);
        }
        // A spot that can be estimated has no problem; clearing forgets the last one.
        controller.requestSolveMemoryEstimate(riverRequest());
        QTRY_VERIFY(controller.solveRequiredMemoryBytes() > 0);
        QCOMPARE(controller.solveEstimateProblem(), QString());
        QVariantMap refused = riverRequest();
        // A weight of 50 is above 1, one of the refusals listed in textRefusals.
        refused.insert("oop_range", "98s:50");
        controller.requestSolveMemoryEstimate(refused);
        QTRY_VERIFY(!controller.solveEstimateProblem().isEmpty());
        controller.clearSolveMemoryEstimate();
        QCOMPARE(controller.solveEstimateProblem(), QString());
    }

    // An estimate the available memory cannot hold says so in plain words, and stops saying it
    // once the memory is there.
    void estimateSaysWhenTheMachineHasNotEnoughMemory()
    {
        quint64 available = 1024; // far below any solve
        // The controller reads available memory through this lambda, which captures the local by
        // reference, so raising the local later changes what the controller sees without
        // rebuilding it.
        AppController controller([&] { return available; });
        controller.requestSolveMemoryEstimate(riverRequest());
        QTRY_VERIFY(controller.solveRequiredMemoryBytes() > 0);
        QCOMPARE(controller.solveEstimateProblem(),
                 QString("not enough memory: the solve needs %1, %2 available")
                     .arg(controller.solveRequiredMemoryText(),
                          controller.systemAvailableMemoryText()));
        QSignalSpy changed(&controller, &AppController::solveRequiredMemoryChanged);
        // 64 * 1073741824 bytes is 64 GiB. The problem text must clear on the controller's
        // periodic refresh, within the default QTRY timeout of 5 seconds.
        available = 64 * 1073741824ull;
        QTRY_COMPARE(controller.solveEstimateProblem(), QString()); // the 2 s refresh
        QVERIFY(changed.count() >= 1);
    }

    void acceptsBoardsAndRangesInTheirLenientForms()
    {
        // Cards in any case with stray spaces, a range given only as a percentage and an oversized
        // thread count are all accepted, and buildSolveConfig writes the board back as bare
        // rank-suit pairs.
        QVariantMap cfg = riverRequest();
        cfg.insert("board", " ks QH 7d 4C 2s ");
        cfg.insert("oop_range", "50%");
        cfg.insert("thread_count", 100000); // bounded to the machine's threads
        const tarvena_app::SolveConfig built = AppController().buildSolveConfig(cfg, false);
        QCOMPARE(QString::fromStdString(built.board), QString("KsQh7d4c2s"));
        // normalizeCardText drops pairs that name no card, such as Xd. rangeHasHand is false for
        // "50%" alone, yet a request with that range still starts and finishes a solve below.
        QCOMPARE(AppController::normalizeCardText("AhXdKdQc"), QString("AhKdQc"));
        QVERIFY(AppController::rangeHasHand("ak"));
        QVERIFY(!AppController::rangeHasHand("50%"));

        AppController controller;
        controller.startSolveWithConfig(cfg);
        QVERIFY(controller.running());
        // QTRY keeps processing events while it polls, so signals queued to this thread are
        // delivered during the 30 second wait.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(controller.statusText(), QString("Done"));
    }

    void boundsThreadCountAndReadsDefaults()
    {
        AppController controller;
        QVariantMap cfg;
        cfg.insert("starting_pot", "no number");
        // An empty map yields the defaults of pot 100 and 2000 iterations. A key that is present
        // but not a number reads as 0 rather than the default, which the readiness check then
        // refuses.
        const tarvena_app::SolveConfig defaults = controller.buildSolveConfig(QVariantMap(), false);
        QCOMPARE(defaults.startingPot, 100);
        QCOMPARE(defaults.maxIterations, 2000u);
        QCOMPARE(controller.buildSolveConfig(cfg, false).startingPot, 0);
    }

    void idleCancelAndClearLeaveReady()
    {
        AppController controller;
        // Each call works on an idle controller. Cancel leaves "Ready", clear still emits
        // resultsChanged once, a re-solve with no earlier request is refused with its own code,
        // and startSolve reports the board first.
        controller.cancelSolve();
        QCOMPARE(controller.statusText(), QString("Ready"));
        QCOMPARE(controller.statusCode(), QString("ready"));
        QSignalSpy results(&controller, &AppController::resultsChanged);
        controller.clearResults();
        QCOMPARE(results.count(), 1);
        controller.reSolveWithNodeLocks();
        QCOMPARE(controller.statusText(), QString("No previous solve config (solve once first)"));
        QCOMPARE(controller.statusCode(), QString("no_previous_solve"));
        controller.startSolve();
        QCOMPARE(controller.statusText(), QString("Not ready: enter a valid board first"));
        QCOMPARE(controller.statusCode(), QString("not_ready"));
    }

    void solvesASpotAndPublishesItsResults()
    {
        QSettings().clear();
        AppController controller;
        QStringList statuses;
        connect(&controller, &AppController::statusTextChanged,
                [&] { statuses << controller.statusText(); });
        // Spies are attached before the start: running must flip twice, on and off, and results
        // and stats must each change once for the finished solve.
        QSignalSpy running(&controller, &AppController::runningChanged);
        QSignalSpy results(&controller, &AppController::resultsChanged);
        QSignalSpy stats(&controller, &AppController::solveStatsChanged);

        controller.startSolveWithConfig(riverRequest());
        QCOMPARE(running.count(), 1);
        QVERIFY(controller.running());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(running.count(), 2);
        QCOMPARE(results.count(), 1);
        QCOMPARE(stats.count(), 1);

        // The statuses follow a fixed order: the start, three init steps, iteration reports, a
        // snapshot step, then "Done".
        QCOMPARE(statuses.first(), QString("Starting..."));
        QCOMPARE(statuses.at(1), QString("Init: building game object..."));
        QCOMPARE(statuses.at(2), QString("Init: building game tree structures..."));
        QCOMPARE(statuses.at(3), QString("Init: starting solver..."));
        QVERIFY(statuses.at(4).startsWith("Iter 1 | exploitability"));
        QCOMPARE(statuses.last(), QString("Done"));
        QCOMPARE(controller.statusCode(), QString("solver"));
        QCOMPARE(statuses.at(statuses.size() - 2),
                 QString("Finalizing: building result snapshot..."));
        QCOMPARE(controller.progress(), 1.0);

        QVERIFY(controller.resultIterations() > 0);
        QCOMPARE(controller.resultStartingPot(), 100);
        QVERIFY(controller.resultsSummary().startsWith("Board KsQh7d4c2s | iters "));
        // With rake 0 the two seats' EVs cancel to within 1e-3, and the root action frequencies
        // sum to 1 within 1e-4.
        QVERIFY(qAbs(controller.resultEvOop() + controller.resultEvIp()) < 1e-3);
        const QVariantList root = controller.rootActions();
        QVERIFY(root.size() >= 2);
        double sum = 0;
        for (const QVariant &a : root)
            sum += a.toMap().value("frequency").toDouble();
        QVERIFY(qAbs(sum - 1.0) < 1e-4);
        QVERIFY(controller.treeNodeCount() > 1);
        QCOMPARE(controller.nodeMeta(0).value("nodeType").toString(), QString("decision"));
        QCOMPARE(controller.nodeMeta(0).value("effectiveStack").toInt(), 100);
        QCOMPARE(controller.nodeActions(0).size(), root.size());
        // treeNodeCount is one past the last node, so nodeMeta at that index answers empty.
        QVERIFY(controller.nodeMeta(controller.treeNodeCount()).isEmpty());
        QCOMPARE(controller.solvesToday(), 1);
        // Exactly one calendar cell carries today's date, and it holds this single solve, since
        // the settings were cleared at the start of the test.
        const QVariantList grid = controller.solveActivityGridLastYear();
        QCOMPARE(grid.size(), 364);
        int todayCells = 0;
        for (const QVariant &cell : grid)
            if (cell.toMap().value("date").toString() ==
                QDate::currentDate().toString(Qt::ISODate)) {
                ++todayCells;
                QCOMPARE(cell.toMap().value("solves").toInt(), 1);
            }
        QCOMPARE(todayCells, 1);
    }

    void clearDuringASolveLeavesNoResults()
    {
        AppController controller;
        QVariantMap cfg = riverRequest();
        // 100000 iterations keep the solve running long enough for the clear to land mid-solve,
        // and waiting for "Iter " puts the clear inside the iteration reports.
        cfg.insert("max_iterations", 100000);
        controller.startSolveWithConfig(cfg);
        QTRY_VERIFY_WITH_TIMEOUT(controller.statusText().startsWith("Iter "), 30000);
        controller.clearResults();
        QCOMPARE(controller.running(), false);
        QCOMPARE(controller.statusText(), QString("Ready"));
        // The cancelled worker's late reports must not bring anything back.
        QTest::qWait(1500);
        QCOMPARE(controller.statusText(), QString("Ready"));
        QCOMPARE(controller.resultIterations(), 0);
        QCOMPARE(controller.treeNodeCount(), 0);
        QVERIFY(controller.resultsSummary().isEmpty());
        QCOMPARE(controller.running(), false);
    }

    void clearDuringAndAfterALargeResultLeavesTheControllerReady()
    {
        // A turn spot: thousands of nodes, so that its result is being built and dropped while
        // the clears come.
        QVariantMap cfg = riverRequest();
        // A four-card board on the turn with wide ranges, limited to 3 iterations, keeps the solve
        // short while the tree stays above 1000 nodes.
        cfg.insert("board", "Ks Qh 7d 4c");
        cfg.insert("starting_street", "turn");
        cfg.insert("oop_range", "JJ-66,AQs-ATs,KQs-KTs,QJs,JTs,T9s,98s,AQo-ATo,KQo");
        cfg.insert("ip_range", "AA-99,AKs-AJs,KQs,KJs,QJs,JTs,AKo-AJo,KQo");
        cfg.insert("max_iterations", 3);
        AppController controller;
        // Checked after each clear: not running, "Ready", no iterations, no nodes, and every query
        // at node 0 empty.
        const auto expectReady = [&] {
            QCOMPARE(controller.running(), false);
            QCOMPARE(controller.statusText(), QString("Ready"));
            QCOMPARE(controller.resultIterations(), 0);
            QCOMPARE(controller.treeNodeCount(), 0);
            QVERIFY(controller.nodeMeta(0).isEmpty());
            QVERIFY(controller.nodeActions(0).isEmpty());
            QVERIFY(controller.rootActions().isEmpty());
        };

        // During: right after the start, while the worker builds, solves or finishes.
        for (int delayMs : {0, 5, 40}) {
            controller.startSolveWithConfig(cfg);
            QVERIFY(controller.running());
            QTest::qWait(delayMs);
            controller.clearResults();
            expectReady();
            // The cancelled worker ends on its own; until then a start is refused.
            QStringList refusalCodes;
            // The lambda tries a new start on every poll. Each refusal records its status code,
            // and polling ends at the first accepted start, which must then run to "Done".
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    controller.startSolveWithConfig(cfg);
                    const bool refused = controller.statusText() == QString("Already running");
                    if (refused)
                        refusalCodes << controller.statusCode();
                    return !refused;
                }(),
                30000);
            // filter keeps only the codes that contain "already_running", so equal sizes mean
            // every refusal carried that code, while the accepted start must not.
            QCOMPARE(refusalCodes.filter("already_running").size(), refusalCodes.size());
            QCOMPARE(controller.statusCode() == QString("already_running"), false);
            QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
            QCOMPARE(controller.statusText(), QString("Done"));
            // A tree above 1000 nodes confirms that the accepted start solved the turn spot in
            // full.
            QVERIFY(controller.treeNodeCount() > 1000);
            // After: the held result goes.
            controller.clearResults();
            expectReady();
        }
    }

    void answersNodeQueriesAndKeepsThemForItsResult()
    {
        AppController controller;
        QVERIFY(controller.resultBoardText().isEmpty());
        QVERIFY(controller.nodeActionStats(0).isEmpty()); // no result yet
        controller.startSolveWithConfig(riverRequest());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        // The result's board text is empty before any result exists and is set once the solve
        // finishes.
        QCOMPARE(controller.resultBoardText(), QString("KsQh7d4c2s"));

        const QVariantList stats = controller.nodeActionStats(0);
        QCOMPARE(stats.size(), controller.nodeActions(0).size());
        const QVariantMap first = stats.first().toMap();
        // QVariantMap lists its keys sorted, so this is a row's full key set. frequency arrives as
        // a float and ev as a double.
        QCOMPARE(first.keys(),
                 QStringList({"actionType", "combos", "equity", "ev", "frequency", "name"}));
        QCOMPARE(first.value("frequency").metaType().id(), int(QMetaType::Float));
        QCOMPARE(first.value("ev").metaType().id(), int(QMetaType::Double));
        const QVariantMap grid = controller.nodeHandStrategy(0);
        QCOMPARE(grid.keys(), QStringList({"actionNames", "actionProbs", "actionTypeList",
                                           "dominantActionTypes", "weights"}));
        QCOMPARE(grid.value("weights").toMap().size(), 169);
        QCOMPARE(grid.value("actionTypeList").toList().first(),
                 controller.nodeActions(0).first().toMap().value("actionType"));
        const QVariantList buckets = controller.nodeHandBuckets(0);
        QVERIFY(!buckets.isEmpty());
        for (const QVariant &bucket : buckets) {
            const QVariantMap map = bucket.toMap();
            // With no translator installed, each bucket's display name equals its plain name.
            QCOMPARE(map.value("displayName"), map.value("name")); // no translation installed
        }

        // Bad indexes answer empty; nothing throws into the caller.
        for (int bad : {-1, controller.treeNodeCount(), 1 << 30}) {
            QVERIFY(controller.nodeActionStats(bad).isEmpty());
            QVERIFY(controller.nodeHandStrategy(bad).isEmpty());
            QVERIFY(controller.nodeHandBuckets(bad).isEmpty());
        }

        // Asked again, the node is answered from the result's cache: still so once a new solve
        // has dropped the session's result, and until that solve's result replaces it.
        QVariantMap slow = riverRequest();
        // 100000 iterations keep this solve running while the queries below are answered from the
        // earlier result's cache.
        slow.insert("max_iterations", 100000);
        controller.startSolveWithConfig(slow);
        QVERIFY(controller.running());
        QCOMPARE(controller.nodeActionStats(0), stats);
        QCOMPARE(controller.nodeHandStrategy(0), grid);
        QCOMPARE(controller.nodeHandBuckets(0), buckets);
        QCOMPARE(controller.resultBoardText(), QString("KsQh7d4c2s"));
        controller.cancelSolve();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        // The cancelled solve's final report drops the results and their caches.
        QVERIFY(controller.nodeActionStats(0).isEmpty());
        QVERIFY(controller.nodeHandStrategy(0).isEmpty());
        QVERIFY(controller.resultBoardText().isEmpty());
    }

    void destroyingDuringASolveCancelsAndWaits()
    {
        QElapsedTimer timer;
        {
            AppController controller;
            QVariantMap cfg = riverRequest();
            // 1000000 iterations would run far past the test, so only the destructor's cancel can
            // end the solve in time.
            cfg.insert("max_iterations", 1000000);
            controller.startSolveWithConfig(cfg);
            QTRY_VERIFY_WITH_TIMEOUT(controller.statusText().startsWith("Iter "), 30000);
            // The timer starts just before the block ends, so it measures the destructor alone,
            // which must return within 5 seconds.
            timer.start();
        }
        // The worker stops after its running iteration; nothing it posts reaches a dead object.
        QVERIFY(timer.elapsed() < 5000);
        // Running the event loop for 200 ms delivers anything the worker posted late, so a report
        // reaching the destroyed controller would show here.
        QTest::qWait(200);
    }

    void reSolveAppliesStoredLocks()
    {
        AppController controller;
        controller.startSolveWithConfig(riverRequest());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(controller.statusText(), QString("Done"));
        const int actions = controller.nodeActions(0).size();
        QVERIFY(actions >= 2);

        // Locks are kept only for real hand classes and actions the node has.
        controller.setNodeLock(0, "AKx", 0, 1.0);
        controller.setNodeLock(0, "AA", actions, 1.0);
        controller.setNodeLock(controller.treeNodeCount(), "AA", 0, 1.0);
        QVERIFY(controller.nodeLocks(0).isEmpty());

        // Every class checks at the root.
        for (const QString &label : all169Labels())
            controller.setNodeLock(0, label, 0, 1.7);
        // The probability 1.7 is stored as 1.0. Locking all 169 classes to action 0 at the root
        // makes that action's root frequency exactly 1 after the re-solve.
        QCOMPARE(controller.nodeLocks(0).size(), 169);
        QCOMPARE(controller.nodeLocks(0).first().toMap().value("actionProb").toDouble(), 1.0);
        controller.reSolveWithNodeLocks();
        QVERIFY(controller.running());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(controller.statusText(), QString("Done"));
        const QVariantList root = controller.rootActions();
        QCOMPARE(root.first().toMap().value("frequency").toDouble(), 1.0);
    }

    void answersCombosAndPocketValuesOfTheActingSeat()
    {
        AppController controller;
        controller.startSolveWithConfig(riverRequest());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(controller.statusText(), QString("Done"));
        const int actions = controller.nodeActions(0).size();
        QVERIFY(actions >= 2);

        // Root: OOP (JJ, TT) acts; its rows carry every key with the interface's types.
        const QVariantList combos = controller.nodeHandCombos(0);
        // 12 rows: the 6 combos each of JJ and TT.
        QCOMPARE(combos.size(), 12);
        const QVariantMap row = combos.first().toMap();
        // Keys come back sorted. weight, ev and the action EVs are doubles, action probabilities
        // are floats, bucket names are strings, and each row carries one EV per root action.
        QCOMPARE(row.keys(),
                 QStringList({"actionEvs", "actionProbs", "buckets", "c1", "c2", "ev", "weight"}));
        QCOMPARE(row.value("weight").metaType().id(), int(QMetaType::Double));
        QCOMPARE(row.value("ev").metaType().id(), int(QMetaType::Double));
        QCOMPARE(row.value("actionEvs").toList().size(), actions);
        QCOMPARE(row.value("actionEvs").toList().first().metaType().id(), int(QMetaType::Double));
        QCOMPARE(row.value("actionProbs").toList().first().metaType().id(), int(QMetaType::Float));
        QCOMPARE(row.value("buckets").toList().first().metaType().id(), int(QMetaType::QString));
        QCOMPARE(controller.nodeHandCombos(0), combos); // the same once cached

        // The seats' lists: " ip " is IP, anything else OOP; each seat its own entry.
        const QVariantList ip = controller.nodeSeatHandCombos(0, " ip ");
        const QVariantList oop = controller.nodeSeatHandCombos(0, "");
        QCOMPARE(ip.size(), 7); // KK without the board's Ks, and 65s
        QCOMPARE(oop.size(), 12);
        QCOMPARE(ip.first().toMap().keys(), QStringList({"c1", "c2", "weight"}));
        QCOMPARE(controller.nodeSeatHandCombos(0, "IP"), ip);
        QCOMPARE(controller.nodeSeatHandCombos(0, "villain"), oop);

        // Pocket values: the acting seat's from the session, matching its row; the other seat
        // has none.
        const QString c1 = row.value("c1").toString();
        const QString c2 = row.value("c2").toString();
        // The cards go in swapped and still find the row, so a pocket is matched regardless of
        // card order.
        const QVariantList evs = controller.nodePocketActionEvs(0, "OOP", c2, c1);
        QCOMPARE(evs.size(), actions);
        for (int a = 0; a < actions; ++a) {
            QCOMPARE(evs[a].metaType().id(), int(QMetaType::Double));
            QVERIFY(qAbs(evs[a].toDouble() - row.value("actionEvs").toList()[a].toDouble()) < 1e-3);
        }
        // IP does not act at the root, so it has no pocket values there, even for a pocket in its
        // own range.
        QVERIFY(controller.nodePocketActionEvs(0, "IP", c1, c2).isEmpty());
        const QVariantMap ipRow = ip.first().toMap();
        QVERIFY(controller
                    .nodePocketActionEvs(0, "IP", ipRow.value("c1").toString(),
                                         ipRow.value("c2").toString())
                    .isEmpty());

        // A new solve drops the session's result: the cached rows answer, for the acting seat
        // only, with the card texts matched loosely.
        QVariantMap slow = riverRequest();
        slow.insert("max_iterations", 100000);
        controller.startSolveWithConfig(slow);
        QVERIFY(controller.running());
        // While the new solve runs, the cached answers stand in. Case and spaces in seat and card
        // texts are ignored, IP still answers empty, and a pocket that is not among OOP's rows,
        // with 2c, finds nothing.
        QCOMPARE(controller.nodeHandCombos(0), combos);
        QCOMPARE(controller.nodeSeatHandCombos(0, "ip"), ip);
        QCOMPARE(controller.nodeSeatHandCombos(0, "oop"), oop);
        QCOMPARE(controller.nodePocketActionEvs(0, " oop ", " " + c2.toUpper() + " ", c1.toLower()),
                 row.value("actionEvs").toList());
        QVERIFY(controller.nodePocketActionEvs(0, "IP", c1, c2).isEmpty());
        QVERIFY(controller.nodePocketActionEvs(0, "OOP", c1, "2c").isEmpty());
        // Node 1's seat rows were never asked for, so there is nothing cached to answer with.
        QVERIFY(controller.nodeSeatHandCombos(1, "ip").isEmpty()); // never asked: nothing cached
        controller.cancelSolve();
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        // Once the cancelled solve reports, the caches are dropped as well and every query answers
        // empty.
        QVERIFY(controller.nodeHandCombos(0).isEmpty());
        QVERIFY(controller.nodeSeatHandCombos(0, "ip").isEmpty());
        QVERIFY(controller.nodePocketActionEvs(0, "OOP", c1, c2).isEmpty());
    }

    void queriesWithBadArgumentsAnswerEmpty()
    {
        AppController controller;
        controller.startSolveWithConfig(riverRequest());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QCOMPARE(controller.statusText(), QString("Done"));
        const int count = controller.treeNodeCount();
        // int's minimum is included so that negatives far from -1 are covered too.
        for (int bad : {-1, count, 1 << 30, std::numeric_limits<int>::min()}) {
            QVERIFY(controller.nodeMeta(bad).isEmpty());
            QVERIFY(controller.nodeActions(bad).isEmpty());
            QVERIFY(controller.nodeLocks(bad).isEmpty());
            QVERIFY(controller.nodeActionStats(bad).isEmpty());
            QVERIFY(controller.nodeHandStrategy(bad).isEmpty());
            QVERIFY(controller.nodeHandBuckets(bad).isEmpty());
            QVERIFY(controller.nodeHandCombos(bad).isEmpty());
            QVERIFY(controller.nodeSeatHandCombos(bad, "IP").isEmpty());
            QVERIFY(controller.nodePocketActionEvs(bad, "OOP", "Jc", "Jd").isEmpty());
        }
        // Node 0 with Jc Jd does answer, so the empty answers above come from the bad index alone.
        QVERIFY(!controller.nodePocketActionEvs(0, "OOP", "Jc", "Jd").isEmpty());
        // Text that names no card: an empty answer and a warning, never an exception.
        for (const QString &text : {QString("Xx"), QString("J\u00c4"), QString("1c")}) {
            // Each ignoreMessage is used up by one message and fails the test if that message
            // never comes, so it is set before every call and each text must log the warning.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("nodePocketActionEvs failed for node 0"));
            QVERIFY(controller.nodePocketActionEvs(0, "OOP", text, "Jd").isEmpty());
        }
        // These all answer empty: an empty text, a single character, the same card twice, and Ks,
        // which is on the board.
        for (const auto &[first, second] : {std::pair{"", "Jd"}, std::pair{"J", "Jd"},
                                            std::pair{"Jd", "Jd"}, std::pair{"Jc", "Ks"}})
            QVERIFY(controller.nodePocketActionEvs(0, "OOP", first, second).isEmpty());
        // Empty texts answer UNKNOWN with both strengths 0, in the same shape as a real answer.
        QCOMPARE(controller.showdownWinner("", "", ""),
                 (QVariantMap{{"winner", "UNKNOWN"}, {"oopStrength", 0}, {"ipStrength", 0}}));
    }

    void namesTheShowdownWinner()
    {
        AppController controller;
        // On A K Q J 2 the pocket T9 makes a ten-to-ace straight and 22 makes three twos, so OOP
        // wins, and the leading space and lower-case t are accepted. Swapping the pockets makes IP
        // the winner, and 34 against 34 in other suits both play A K Q J 4, a tie.
        const QVariantMap straight = controller.showdownWinner("Ah Ks Qd Jc 2h", " tc9c", "2c 2d");
        QCOMPARE(straight.keys(), QStringList({"ipStrength", "oopStrength", "winner"}));
        QCOMPARE(straight.value("winner").toString(), QString("OOP"));
        QCOMPARE(straight.value("oopStrength").metaType().id(), int(QMetaType::Int));
        QVERIFY(straight.value("oopStrength").toInt() > straight.value("ipStrength").toInt());
        QVERIFY(straight.value("ipStrength").toInt() > 0);
        QCOMPARE(controller.showdownWinner("AhKsQdJc2h", "2c2d", "Tc9c").value("winner"),
                 QVariant("IP"));
        QCOMPARE(controller.showdownWinner("AhKsQdJc2h", "3c4d", "3d4c").value("winner"),
                 QVariant("TIE"));
        // Each of these answers UNKNOWN with strengths 0: a card used twice (Ah on the board and
        // in OOP's hand, Tc in both hands), a four-card board, and a suit symbol in place of a
        // letter.
        for (const auto &[board, oop, ip] :
             {std::tuple{"AhKsQdJc2h", "AhTc", "2c2d"}, std::tuple{"AhKsQdJc", "Tc9c", "2c2d"},
              std::tuple{"AhKsQdJc2\u2660", "Tc9c", "2c2d"},
              std::tuple{"AhKsQdJc2h", "Tc9c", "Tc2d"}}) {
            const QVariantMap answer = controller.showdownWinner(board, oop, ip);
            QCOMPARE(answer.value("winner").toString(), QString("UNKNOWN"));
            QCOMPARE(answer.value("oopStrength").toInt(), 0);
            QCOMPARE(answer.value("ipStrength").toInt(), 0);
        }
    }

    // The QML tests' fake builds its canned answers with the real answers' keys and value kinds.
    void fakeAnswersHaveTheRealKeys()
    {
        AppController controller;
        controller.startSolveWithConfig(riverRequest());
        QTRY_VERIFY_WITH_TIMEOUT(!controller.running(), 30000);
        QQmlEngine engine;
        // The fake is loaded from the tests folder that TARVENA_TESTS_DIR names; if it fails to
        // load, the component's errors become the failure text.
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TARVENA_TESTS_DIR) +
                                                             "/qml/fakes/FakeAppController.qml"));
        std::unique_ptr<QObject> fake(component.create());
        QVERIFY2(fake, qPrintable(component.errorString()));
        // invokeMethod takes a fixed argument list, so the helper handles only 3 and 7 arguments,
        // the two counts used here; any other count leaves the answer invalid.
        const auto call = [&](const char *method, QVariantList args) {
            QVariant answer;
            switch (args.size()) {
            case 3:
                QMetaObject::invokeMethod(fake.get(), method, Q_RETURN_ARG(QVariant, answer),
                                          Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                          Q_ARG(QVariant, args[2]));
                break;
            case 7:
                QMetaObject::invokeMethod(
                    fake.get(), method, Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, args[0]),
                    Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]), Q_ARG(QVariant, args[3]),
                    Q_ARG(QVariant, args[4]), Q_ARG(QVariant, args[5]), Q_ARG(QVariant, args[6]));
                break;
            default:
                break;
            }
            return plain(answer);
        };

        const QVariantMap combo = controller.nodeHandCombos(0).first().toMap();
        // The fake builds a row from two cards, two numbers and three lists, and that row must
        // have the same shape as the real first row of node 0.
        const QVariant fakeCombo =
            call("handComboRow", {"Jc", "Jd", 1.0, 12.5, QVariantList{1.5, 2.5},
                                  QVariantList{"overpair"}, QVariantList{0.25, 0.75}});
        QCOMPARE(shapeOf(fakeCombo), shapeOf(combo));
        const QVariantMap seat = controller.nodeSeatHandCombos(0, "IP").first().toMap();
        QCOMPARE(shapeOf(call("seatHandComboRow", {"Kc", "Kd", 1.0})), shapeOf(seat));
        const QVariantMap winner = controller.showdownWinner("AhKsQdJc2h", "Tc9c", "2c2d");
        QCOMPARE(shapeOf(call("showdownWinnerAnswer", {"OOP", 1, 2})), shapeOf(winner));
        // The fake's own default answer too.
        QVariant cannedWinner;
        QMetaObject::invokeMethod(fake.get(), "showdownWinner",
                                  Q_RETURN_ARG(QVariant, cannedWinner), Q_ARG(QVariant, ""),
                                  Q_ARG(QVariant, ""), Q_ARG(QVariant, ""));
        QCOMPARE(shapeOf(plain(cannedWinner)), shapeOf(winner));
        QVariant pocket;
        QMetaObject::invokeMethod(fake.get(), "nodePocketActionEvs", Q_RETURN_ARG(QVariant, pocket),
                                  Q_ARG(QVariant, 0), Q_ARG(QVariant, "OOP"), Q_ARG(QVariant, "Jc"),
                                  Q_ARG(QVariant, "Jd"));
        // The fake's canned pocket answer is an empty list, which shapeOf shows as "list"; the
        // real answer is a list of numbers.
        QCOMPARE(shapeOf(plain(pocket)), QString("list"));
        QCOMPARE(shapeOf(controller.nodePocketActionEvs(0, "OOP", "Jc", "Jd")),
                 QString("list[number]"));
    }

    void countsTrainerHands()
    {
        AppController controller;
        // The clear comes first because this controller shares the settings with earlier tests in
        // the run.
        controller.clearPlayVsSolutionStats();
        controller.recordPlayVsSolutionHand(false, 0.3); // a loss is a mistake
        controller.recordPlayVsSolutionHand(false, 0.0);
        controller.recordPlayVsSolutionHand(false, -1.0);
        controller.recordPlayVsSolutionHand(true, qQNaN());
        const QVariantMap stats = controller.playVsSolutionStats();
        QCOMPARE(stats.value("totalHands").toInt(), 4);
        QCOMPARE(stats.value("totalMistakes").toInt(), 2);
        // The 2 mistakes in 4 hands, all recorded today, give 50 percent accuracy, and only the
        // loss 0.3 adds to the sum, averaged over 4.
        QCOMPARE(stats.value("todayAccuracyPct").toDouble(), 50.0);
        QCOMPARE(stats.value("totalAvgEvLoss").toDouble(), 0.3 / 4);
        controller.clearPlayVsSolutionStats();
        QCOMPARE(controller.playVsSolutionStats().value("totalHands").toInt(), 0);
    }

private:
    QTemporaryDir m_settingsDir;
};

// QTEST_GUILESS_MAIN provides the QCoreApplication that QSettings, the event loop and the QML
// engine need here.
QTEST_GUILESS_MAIN(AppControllerTest)
#include "app_controller_qtest.moc"
