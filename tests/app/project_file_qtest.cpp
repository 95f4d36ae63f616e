// Project files through the real controller: a solved spot saved and opened again gives the same
// figures, tree, answers and locks; damaged, foreign and unreadable files are refused with a
// message and leave the open project as it was; a load during a solve wins over that solve; files
// of the earlier indented layout open the same.
#include "app/app_controller.h"
#include "app/project_file.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/parallel_parts.h"
#include "app/project_checks.h"

// An address-space limit is no test under the sanitizers, whose shadow memory it takes away.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARVENA_ADDRESS_LIMIT_WORKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define TARVENA_ADDRESS_LIMIT_WORKS 0
#endif
#endif
#ifndef TARVENA_ADDRESS_LIMIT_WORKS
#define TARVENA_ADDRESS_LIMIT_WORKS 1
#endif

using tarvena_app::AppController;

namespace {

// A river spot that solves in a moment.
QVariantMap riverRequest(int iterations)
{
    QVariantMap cfg{{"board", "Ks Qh 7d 4c 2s"}, {"oop_range", "JJ,TT,A5s"},
                    {"ip_range", "KK,65s,AQo"},  {"starting_pot", 100},
                    {"effective_stack", 150},    {"starting_street", "river"},
                    {"max_iterations", iterations}, {"target_exploitability", 0.0},
                    {"thread_count", 2}};
    for (const char *prefix :
         {"oop_flop", "oop_turn", "oop_river", "ip_flop", "ip_turn", "ip_river"}) {
        cfg.insert(QString("%1_bet_sizes").arg(prefix), "50,100");
        cfg.insert(QString("%1_raise_sizes").arg(prefix), "60");
        cfg.insert(QString("%1_add_all_in").arg(prefix), true);
    }
    return cfg;
}

// A small flop spot that runs long enough to be interrupted.
QVariantMap flopRequest()
{
    QVariantMap cfg = riverRequest(100000);
    cfg.insert("board", "Ks Qh 7d");
    cfg.insert("starting_street", "flop");
    cfg.insert("oop_range", "AA,KK,QQ,JJ,AKs,AQs");
    cfg.insert("ip_range", "TT,99,AKo,KQs,QJs");
    return cfg;
}

// A hand-written project of a river spot: a root with two actions and two terminal children, a
// cache row per kind, one lock and the last request.
const char *const kSmallProject = R"({
"format": "tarvena_project", "version": 1,
"project": {"boardText": "Ks Qh 7d 4c 2s", "maxIterations": 50},
"hasResults": true,
"results": {"resultsSummary": "Board KsQh7d4c2s", "resultStartingPot": 100, "resultIterations": 50,
  "resultExploitability": 0.25, "resultEvOop": 40.5, "resultEvIp": 59.5,
  "resultBoardText": "KsQh7d4c2s",
  "rootActions": [{"name": "Check", "actionType": "check", "frequency": 0.75},
                  {"name": "Bet 50%", "actionType": "bet 50%", "frequency": 0.25}],
  "treeNodeMeta": [
    {"nodeType": "decision", "chanceDeal": "", "player": "OOP", "pot": 100, "effectiveStack": 200,
     "investedOop": 0, "investedIp": 0, "hasChildren": true},
    {"nodeType": "terminal", "chanceDeal": "", "player": "", "pot": 100, "effectiveStack": 200,
     "investedOop": 0, "investedIp": 0, "hasChildren": false},
    {"nodeType": "terminal", "chanceDeal": "", "player": "", "pot": 150, "effectiveStack": 200,
     "investedOop": 50, "investedIp": 0, "hasChildren": false}],
  "treeNodeActions": [
    [{"name": "Check", "actionType": "check", "frequency": 0.75, "childIndex": 1},
     {"name": "Bet 50%", "actionType": "bet 50%", "frequency": 0.25, "childIndex": 2}],
    [], []]},
"nodeCaches": {
  "handStrategyByNode": [{"nodeIndex": 0, "data": {"actionNames": ["Check", "Bet 50%"]}}],
  "actionStatsByNode": [{"nodeIndex": 0, "data": [{"name": "Check", "frequency": 0.75}]}],
  "handCombosByNode": [],
  "handBucketsByNode": [{"nodeIndex": 0, "data": [{"name": "Top pair", "combos": 6}]}],
  "seatHandCombosByNode": [{"nodeIndex": 0, "seat": "OOP", "data": []}]},
"nodeLocks": [{"nodeIndex": 0, "hand": "AA", "actionIndex": 1, "actionProb": 0.6}],
"lastUiCfg": {"board": "Ks Qh 7d 4c 2s", "max_iterations": 50}
})";

// A translation that marks every text of the controller: "«" + source + "»".
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "tarvena_app::AppController") != 0)
            return {};
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The small project with the first occurrence of `from` replaced by `to`.
QByteArray smallProjectWith(const QByteArray &from, const QByteArray &to)
{
    QByteArray text(kSmallProject);
    const qsizetype at = text.indexOf(from);
    if (at < 0)
        qFatal("test project has no %s", from.constData());
    return text.replace(at, from.size(), to);
}

// The small project with each (from, to) applied in turn to the first occurrence.
QByteArray smallProjectWith(const QList<QPair<QByteArray, QByteArray>> &changes)
{
    QByteArray text(kSmallProject);
    for (const auto &[from, to] : changes) {
        const qsizetype at = text.indexOf(from);
        if (at < 0)
            qFatal("test project has no %s", from.constData());
        text.replace(at, from.size(), to);
    }
    return text;
}

// What a file may hold at the most and just beyond, by the bounds of the game: `count` copies of
// `piece` (joined by commas) in the place of "@" in `shape`.
QByteArray listOf(const QByteArray &shape, const QByteArray &piece, int count);

// Everything the results page and the queries read of a controller, with the answers of the
// nodes in `nodes`.
QVariantList observable(AppController &c, const QList<int> &nodes)
{
    QVariantList tree;
    for (int i = 0; i < c.treeNodeCount(); ++i)
        tree << c.nodeMeta(i) << QVariant(c.nodeActions(i)) << QVariant(c.nodeLocks(i));
    QVariantList answers;
    for (int node : nodes) {
        answers << c.nodeHandStrategy(node) << QVariant(c.nodeActionStats(node))
                << QVariant(c.nodeHandBuckets(node)) << QVariant(c.nodeHandCombos(node))
                << QVariant(c.nodeSeatHandCombos(node, "OOP"))
                << QVariant(c.nodeSeatHandCombos(node, "IP"));
    }
    return {c.resultsSummary(), c.resultStartingPot(), c.resultIterations(),
            c.resultExploitability(), c.resultEvOop(), c.resultEvIp(), c.rootActions(),
            c.resultBoardText(), c.treeNodeCount(), tree, answers};
}

// `value` with every number that is not finite replaced by null, as a project file keeps it.
QVariant nanAsNull(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &v : value.toList())
            list.append(nanAsNull(v));
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = nanAsNull(it.value());
        return map;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble()) ? value : QVariant::fromValue(nullptr);
    default:
        return value;
    }
}

// A project of a river spot whose tree is a chain of kLargeTreeNodes decisions (node i's one
// action leads to i + 1, the last node a terminal), with a pot that is not a number at the nodes
// given (-1: none).
constexpr int kLargeTreeNodes = 70000;

QByteArray largeTreeProject(int badPotAt, int secondBadPotAt)
{
    constexpr int kNodes = kLargeTreeNodes;
    QByteArray meta, actions;
    for (int i = 0; i < kNodes; ++i) {
        const bool last = i + 1 == kNodes;
        const QByteArray pot = i == badPotAt || i == secondBadPotAt
                                   ? QByteArray("\"x\"")
                                   : QByteArray::number(100 + i % 7);
        meta += (i ? "," : "") + QByteArray(R"({"nodeType":")") + (last ? "terminal" : "decision") +
                R"(","player":")" +
                (last    ? ""
                 : i % 2 ? "IP"
                         : "OOP") +
                R"(","pot":)" + pot + "}";
        actions += (i ? "," : "") +
                   (last ? QByteArray("[]")
                         : R"([{"name":"Bet )" + QByteArray::number(i % 5) +
                               R"(","actionType":"bet","frequency":0.5,"childIndex":)" +
                               QByteArray::number(i + 1) + "}]");
    }
    return R"({"format":"tarvena_project","version":1,"project":{"boardText":"Ks Qh 7d 4c 2s"},)"
           R"("hasResults":true,"results":{"treeNodeMeta":[)" +
           meta + R"(],"treeNodeActions":[)" + actions + "]}}";
}

// A project record as the interface exports it: every field, with the values of the shell's
// Quick Solve preset, or of its blank start-up record (nothing set: zeros and empty texts).
QVariantMap interfaceRecord(bool blank)
{
    QVariantMap r{{"boardText", blank ? "" : "QsJh2h"},
                  {"oopRangeText", blank ? "" : "88+,A8s+,A5s-A2s:0.5"},
                  {"ipRangeText", blank ? "" : "AA:0.25,99-22"},
                  {"betSizesText", blank ? "" : "52"},
                  {"maxIterations", blank ? 0 : 400},
                  {"startingPot", blank ? 0 : 180},
                  {"effectiveStack", blank ? 0 : 910},
                  {"threadCount", blank ? 1 : 12},
                  {"startingStreet", "flop"},
                  {"targetExploitability", blank ? 0.0 : 0.5},
                  {"rakePercent", blank ? 0.0 : 5.0},
                  {"rakeCap", blank ? 0 : 30},
                  {"oopAddAllInIfJamLtEnabled", !blank},
                  {"oopAddAllInIfJamLtPct", blank ? 0.0 : 37.5},
                  {"ipAddAllInIfJamLtEnabled", false},
                  {"ipAddAllInIfJamLtPct", 0.0}};
    for (const char *seat : {"oop", "ip"}) {
        for (const char *street : {"Flop", "Turn", "River"}) {
            r.insert(QString("%1%2BetSizesText").arg(seat, street), blank ? "" : "52,75");
            r.insert(QString("%1%2RaiseSizesText").arg(seat, street), blank ? "" : "45");
            r.insert(QString("%1%2AddAllIn").arg(seat, street), !blank);
            if (QString(seat) == "oop")
                r.insert(QString("%1%2DontDonk").arg(seat, street), false);
        }
    }
    return r;
}

// `count` copies of `piece` joined by commas.
QByteArray repeated(const QByteArray &piece, int count)
{
    QByteArray out;
    out.reserve(qsizetype(count) * (piece.size() + 1));
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + piece;
    return out;
}

QByteArray listOf(const QByteArray &shape, const QByteArray &piece, int count)
{
    QByteArray text = shape;
    return text.replace("@", repeated(piece, count));
}

// The small project with `text` (JSON text, escapes and all) as its summary.
QByteArray summaryWritten(const QByteArray &text)
{
    return smallProjectWith("\"resultsSummary\": \"Board KsQh7d4c2s\"",
                            "\"resultsSummary\": \"" + text + "\"");
}

// Small projects whose summary is not JSON text, although the platform document reads it (an
// escape of another byte: a letter, or a byte that is no character of itself; a raw control
// character), or is not UTF-8.
QList<QPair<const char *, QByteArray>> notJsonFiles()
{
    const QList<QPair<const char *, QByteArray>> texts = {
        {"escape of a letter", "Board \\q"},
        {"escape of byte 0x9B", "Board \\" + QByteArray::fromHex("9b")},
        {"raw tab in a text", "Board\tKs"},
        {"overlong UTF-8", QByteArray::fromHex("c0af")},
        {"surrogate in UTF-8", QByteArray::fromHex("eda080")},
        {"cut UTF-8 sequence", QByteArray::fromHex("e282")}};
    QList<QPair<const char *, QByteArray>> files;
    for (const auto &[name, text] : texts)
        files.append({name, summaryWritten(text)});
    return files;
}

// `count` members "k0": value, "k1": value, ... joined by commas.
QByteArray members(const QByteArray &value, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\": " + value;
    return out;
}

// The small project with what a file may hold beyond the game's bounds, or at them (`beyond`
// false): each row's changes for one bound.
struct BoundCase {
    const char *name;
    QList<QPair<QByteArray, QByteArray>> changes; // for one past the bound
    QList<QPair<QByteArray, QByteArray>> atBound;
    const char *error; // of the one past the bound
};

QList<BoundCase> boundCases()
{
    namespace checks = tarvena_app::project_checks;
    const int range = int(checks::kMaxRangeTextBytes);
    const int sizes = int(checks::kMaxSizingTextBytes);
    const int decision = int(checks::kMaxDecisionActions);
    const int deals = int(checks::kMaxDeals);
    const int hands = int(checks::kMaxHandsAtNode);
    const int classes = int(checks::kHandClasses);
    const int buckets = int(tarvena_app::kHandBucketCount);
    const int tags = int(tarvena_app::kComboTagCount);
    const QByteArray record = R"("maxIterations": 50})";
    const QByteArray request = R"("max_iterations": 50})";
    const QByteArray rootActions =
        R"({"name": "Bet 50%", "actionType": "bet 50%", "frequency": 0.25}],)";
    const QByteArray rootList = R"("frequency": 0.25, "childIndex": 2}])";
    const QByteArray node1Actions = "[], []]}";
    const QByteArray node1Meta = R"("nodeType": "terminal", "chanceDeal": "")";
    const QByteArray stats = R"("data": [{"name": "Check", "frequency": 0.75}])";
    const QByteArray strategy = R"({"actionNames": ["Check", "Bet 50%"]})";
    const QByteArray combos = R"("handCombosByNode": [])";
    const QByteArray bucketRow = R"("data": [{"name": "Top pair", "combos": 6}])";
    const auto text = [](int bytes) { return QByteArray(bytes, 'A'); };
    return {
        {"range text",
         {{record, R"("maxIterations": 50, "oopRangeText": ")" + text(range + 1) + "\"}"}},
         {{record, R"("maxIterations": 50, "oopRangeText": ")" + text(range) + "\"}"}},
         "Damaged project file: project.oopRangeText is longer than such a text can be (at most "
         "32768 bytes)"},
        {"sizing text",
         {{record, R"("maxIterations": 50, "ipTurnRaiseSizesText": ")" + text(sizes + 1) + "\"}"}},
         {{record, R"("maxIterations": 50, "ipTurnRaiseSizesText": ")" + text(sizes) + "\"}"}},
         "Damaged project file: project.ipTurnRaiseSizesText is longer than such a text can be "
         "(at most 1024 bytes)"},
        {"range text of the last request",
         {{request, R"("max_iterations": 50, "ip_range": ")" + text(range + 1) + "\"}"}},
         {{request, R"("max_iterations": 50, "ip_range": ")" + text(range) + "\"}"}},
         "Damaged project file: lastUiCfg.ip_range is longer than such a text can be (at most "
         "32768 bytes)"},
        {"actions at a decision",
         {{rootList, listOf(R"("frequency": 0.25, "childIndex": 2}, @])", "{}", decision - 1)}},
         {{rootList, listOf(R"("frequency": 0.25, "childIndex": 2}, @])", "{}", decision - 2)}},
         "Damaged project file: results.treeNodeActions[0] has 14 actions, more than a decision "
         "can have (13)"},
        {"deals at a chance node",
         {{node1Meta, R"("nodeType": "chance", "chanceDeal": "river")"},
          {node1Actions, listOf("[@], []]}", "{}", deals + 1)}},
         {},
         "Damaged project file: results.treeNodeActions[1] has 50 actions, more than the cards a "
         "chance node can deal (49)"},
        {"actions at a terminal",
         {{node1Actions, listOf("[@], []]}", "{}", deals + 1)}},
         {},
         "Damaged project file: results.treeNodeActions[1] has 50 actions, more than any node "
         "can have (49)"},
        {"root actions",
         {{rootActions, R"({"name": "Bet 50%"}, {"name": "Raise"}],)"}},
         {},
         "Damaged project file: results.rootActions has 3 entries, more than the root's 2 "
         "actions"},
        {"action statistics",
         {{stats, listOf(R"("data": [@])", R"({"name": "Check"})", 3)}},
         {{stats, listOf(R"("data": [@])", R"({"name": "Check"})", 2)}},
         "Damaged project file: nodeCaches.actionStatsByNode[0].data has 3 entries, more than "
         "the node's 2 actions"},
        {"a hand class's probabilities",
         {{strategy, R"({"actionNames": ["Check", "Bet 50%"], "actionProbs": {"AA": [1, 0, 0]}})"}},
         {{strategy, R"({"actionNames": ["Check", "Bet 50%"], "actionProbs": {"AA": [1, 0]}})"}},
         "Damaged project file: nodeCaches.handStrategyByNode[0].data.actionProbs.AA has 3 "
         "entries, more than the node's 2 actions"},
        {"hand classes",
         {{strategy, R"({"weights": {)" + members("1", classes + 1) + "}}"}},
         {{strategy, R"({"weights": {)" + members("1", classes) + "}}"}},
         "Damaged project file: nodeCaches.handStrategyByNode[0].data.weights has 170 entries, "
         "more than the 169 hand classes"},
        {"hands at a node",
         {{combos,
           listOf(R"("handCombosByNode": [{"nodeIndex": 0, "data": [@]}])", "{}", hands + 1)}},
         {{combos, listOf(R"("handCombosByNode": [{"nodeIndex": 0, "data": [@]}])", "{}", hands)}},
         "Damaged project file: nodeCaches.handCombosByNode[0].data has 1177 entries, more than "
         "the 1176 hands a node can list"},
        {"hand categories",
         {{bucketRow, listOf(R"("data": [@])", "{}", buckets + 1)}},
         {{bucketRow, listOf(R"("data": [@])", "{}", buckets)}},
         "Damaged project file: nodeCaches.handBucketsByNode[0].data has 23 entries, more than "
         "the 22 hand categories"},
        {"tags of a hand",
         {{combos, listOf(R"("handCombosByNode": [{"nodeIndex": 0, "data": [{"buckets": [@]}]}])",
                          R"("air")", tags + 1)}},
         {{combos, listOf(R"("handCombosByNode": [{"nodeIndex": 0, "data": [{"buckets": [@]}]}])",
                          R"("air")", tags)}},
         "Damaged project file: nodeCaches.handCombosByNode[0].data[0].buckets has 23 entries, "
         "more than the 22 tags a hand can have"},
        {"a hand with a card of the board",
         {{combos,
           R"("handCombosByNode": [{"nodeIndex": 0, "data": [{"c1": "2h", "c2": "Ks"}]}])"}},
         {{combos,
           R"("handCombosByNode": [{"nodeIndex": 0, "data": [{"c1": "2h", "c2": "Kh"}]}])"}},
         "Damaged project file: nodeCaches.handCombosByNode[0].data[0].c2 is a card of the "
         "board"},
    };
}

// The bytes the project writer makes of `contents`.
QByteArray writtenBytes(const tarvena_app::project_file::Contents &contents)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!tarvena_app::project_file::write(buffer, contents))
        qFatal("writing a project failed");
    return bytes;
}

// The address space this process holds, in bytes (VmSize). Not used under the sanitizers.
[[maybe_unused]] std::uint64_t addressSpaceInUse()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toULongLong() * 1024;
    return 0;
}

bool waitUntilIdle(AppController &c, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (c.running() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return !c.running();
}

} // namespace

class ProjectFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        QCoreApplication::setOrganizationName("GravitaneTest");
        QCoreApplication::setApplicationName("GravitaneProjectFileTest");
        QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
        writeBytes(path("small.tarvenaproj"), kSmallProject);
    }

    void savingBeforeAnySolveWritesTheBareProject()
    {
        AppController c;
        const QUrl url = QUrl::fromLocalFile(path("bare.tarvenaproj"));
        QVERIFY(c.saveProject(url, {{"boardText", "Ks Qh 7d"}}));
        QCOMPARE(c.lastProjectError(), QString());
        const QByteArray text = readBytes(url.toLocalFile());
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        QCOMPARE(doc.object().keys(), (QStringList{"format", "hasResults", "lastUiCfg",
                                                   "nodeLocks", "project", "version"}));
        QCOMPARE(doc["format"].toString(), QString("tarvena_project"));
        QCOMPARE(doc["version"].toInt(), 1);
        QCOMPARE(doc["hasResults"].toBool(), false);
        QCOMPARE(doc["nodeLocks"].toArray().size(), 0);
        QCOMPARE(doc["lastUiCfg"].toObject().size(), 0);
        // The layout is the platform document's own compact form.
        QCOMPARE(text, doc.toJson(QJsonDocument::Compact));
    }

    // A real solve saved and opened again in a fresh controller: the figures, every node's maps,
    // the kept answers and the locks compare equal, and saving the loaded project gives the same
    // bytes. A number of the record that is not finite is written as null and reads as not set
    // (the interface keeps its own value).
    void aSavedSolveOpensWithTheSameResults()
    {
        AppController solved;
        solved.startSolveWithConfig(riverRequest(40));
        QVERIFY(waitUntilIdle(solved, 30000));
        QCOMPARE(solved.statusText(), QString("Done"));
        QVERIFY(solved.treeNodeCount() > 3);
        const QList<int> asked = {0, 1, 2};
        solved.nodeHandStrategy(1);
        solved.nodeActionStats(2);
        solved.setNodeLock(0, "JJ", 1, 0.25);
        solved.setNodeLock(0, "TT", 0, 1.0);
        solved.setNodeLock(1, "KK", 0, 0.5);
        const QUrl first = QUrl::fromLocalFile(path("solved.tarvenaproj"));
        const QVariantMap project{{"boardText", "Ks Qh 7d 4c 2s"},
                                  {"targetExploitability", std::nan("")}};
        // Asked before saving: every answer compared is one the file keeps.
        const QVariantList before = observable(solved, asked);
        QVERIFY(solved.saveProject(first, project));
        const QByteArray text = readBytes(first.toLocalFile());
        QCOMPARE(text, QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact));

        AppController loaded;
        QSignalSpy results(&loaded, &AppController::resultsChanged);
        const QVariantMap answer = loaded.loadProject(first);
        QCOMPARE(answer.value("ok").toBool(), true);
        QCOMPARE(answer.value("error").toString(), QString());
        QCOMPARE(answer.value("hasResults").toBool(), true);
        const QVariantMap back = answer.value("project").toMap();
        QCOMPARE(back, (QVariantMap{{"boardText", "Ks Qh 7d 4c 2s"}}));
        QVERIFY(text.contains(R"("targetExploitability":null)"));
        QVariantMap again = back;
        again.insert("targetExploitability", std::nan(""));
        QCOMPARE(results.count(), 1);
        QCOMPARE(loaded.running(), false);
        QCOMPARE(loaded.progress(), 0.0);
        // A river spot's every decision was answered while the solve finished.
        int decisions = 0;
        for (int i = 0; i < solved.treeNodeCount(); ++i)
            decisions += solved.nodeMeta(i).value("nodeType").toString() == "decision" ? 1 : 0;
        const QJsonObject caches = QJsonDocument::fromJson(text)["nodeCaches"].toObject();
        QCOMPARE(caches["handStrategyByNode"].toArray().size(), decisions);
        QCOMPARE(caches["handCombosByNode"].toArray().size(), decisions);
        QCOMPARE(loaded.statusText(), QString("Loaded project (%1 strategy nodes, %1 combo nodes)")
                                          .arg(decisions));
        QCOMPARE(nanAsNull(observable(loaded, asked)).toList(), nanAsNull(before).toList());

        const QUrl second = QUrl::fromLocalFile(path("resaved.tarvenaproj"));
        QVERIFY(loaded.saveProject(second, again));
        QCOMPARE(readBytes(second.toLocalFile()), readBytes(first.toLocalFile()));

        // Earlier versions wrote the same document indented (the platform document's indented
        // form, byte for byte): such a file opens with the same results and saves as this one.
        const QString indented = path("indented.tarvenaproj");
        writeBytes(indented, QJsonDocument::fromJson(text).toJson(QJsonDocument::Indented));
        AppController older;
        QVERIFY(older.loadProject(QUrl::fromLocalFile(indented)).value("ok").toBool());
        QCOMPARE(nanAsNull(observable(older, asked)).toList(), nanAsNull(before).toList());
        const QUrl third = QUrl::fromLocalFile(path("from-indented.tarvenaproj"));
        QVERIFY(older.saveProject(third, again));
        QCOMPARE(readBytes(third.toLocalFile()), text);

        // The restored request re-solves with the restored locks.
        loaded.reSolveWithNodeLocks();
        QVERIFY(waitUntilIdle(loaded, 30000));
        QCOMPARE(loaded.statusText(), QString("Done"));
        QCOMPARE(loaded.resultIterations(), 40);
    }

    // An action nobody takes has no EV and no equity: the controller answers NaN for both, the
    // file holds null, and the reopened project answers NaN again (not a null that reads as 0),
    // also once saved a second time.
    void anActionNobodyTakesHasNoFigureBeforeAndAfterAReopen()
    {
        AppController solved;
        solved.startSolveWithConfig(riverRequest(5));
        QVERIFY(waitUntilIdle(solved, 30000));
        // Every class of OOP's range checks at the root: its bets have no combo there.
        for (const char *label : {"JJ", "TT", "A5s"})
            solved.setNodeLock(0, label, 0, 1.0);
        solved.reSolveWithNodeLocks();
        QVERIFY(waitUntilIdle(solved, 30000));
        QCOMPARE(solved.statusText(), QString("Done"));

        const auto checkRoot = [](const QVariantList &stats) {
            QVERIFY(stats.size() > 2);
            for (qsizetype a = 0; a < stats.size(); ++a) {
                const QVariantMap action = stats[a].toMap();
                const bool taken = a == 0;
                QCOMPARE(action.value("combos").toDouble() > 0.0, taken);
                for (const char *key : {"ev", "equity"}) {
                    QCOMPARE(action.value(key).typeId(), int(QMetaType::Double));
                    QVERIFY2(std::isfinite(action.value(key).toDouble()) == taken,
                             qPrintable(QString("%1 of action %2").arg(key).arg(a)));
                }
            }
        };
        checkRoot(solved.nodeActionStats(0));
        const QUrl first = QUrl::fromLocalFile(path("untaken.tarvenaproj"));
        QVERIFY(solved.saveProject(first, {{"boardText", "Ks Qh 7d 4c 2s"}}));
        QVERIFY(readBytes(first.toLocalFile()).contains(R"("equity":null,"ev":null)"));

        AppController loaded;
        QVERIFY(loaded.loadProject(first).value("ok").toBool());
        checkRoot(loaded.nodeActionStats(0));
        const QUrl second = QUrl::fromLocalFile(path("untaken-again.tarvenaproj"));
        QVERIFY(loaded.saveProject(second, {{"boardText", "Ks Qh 7d 4c 2s"}}));
        QCOMPARE(readBytes(second.toLocalFile()), readBytes(first.toLocalFile()));

        // A file written before such actions lost their figures held the pot offset and an
        // equity there: they read as no figure too.
        QByteArray earlier = readBytes(first.toLocalFile());
        earlier.replace(R"("equity":null,"ev":null)", R"("equity":0.684,"ev":90)");
        const QString earlierPath = path("untaken-earlier.tarvenaproj");
        writeBytes(earlierPath, earlier);
        AppController older;
        QVERIFY(older.loadProject(QUrl::fromLocalFile(earlierPath)).value("ok").toBool());
        checkRoot(older.nodeActionStats(0));
    }

    // Results made by reach carry a mark in the file. A file without it (written before the
    // numbers at a node counted the range that reaches it) opens as it is and says so, as a
    // whole and also when saved again; a fresh solve clears the flag. A reopened turn project
    // answers its turn decisions, which came with the result, and not those after the river
    // card, which only a solved game can answer.
    void marksResultsMadeByReachAndTellsWhichNodesAnswer()
    {
        AppController solved;
        QVariantMap request = riverRequest(10);
        request.insert("board", "Ks Qh 7d 4c");
        request.insert("starting_street", "turn");
        solved.startSolveWithConfig(request);
        QVERIFY(waitUntilIdle(solved, 60000));
        QCOMPARE(solved.statusText(), QString("Done"));
        QCOMPARE(solved.resultsFromEarlierVersion(), false);
        const int count = solved.treeNodeCount();
        QList<int> turnDecisions;
        QList<int> riverDecisions;
        QList<int> stack{0};
        QSet<int> belowDeal;
        while (!stack.isEmpty()) {
            const int i = stack.takeLast();
            const QVariantMap meta = solved.nodeMeta(i);
            const bool dealt = belowDeal.contains(i) || meta.value("nodeType") == "chance";
            if (meta.value("nodeType") == "decision")
                (belowDeal.contains(i) ? riverDecisions : turnDecisions) << i;
            for (const QVariant &action : solved.nodeActions(i)) {
                const int child = action.toMap().value("childIndex").toInt();
                if (dealt)
                    belowDeal.insert(child);
                stack << child;
            }
        }
        QVERIFY(turnDecisions.size() > 3);
        QVERIFY(!riverDecisions.isEmpty());
        // With a solved game every node of the tree answers; no index outside it.
        for (const int i : {0, riverDecisions.first(), count - 1})
            QVERIFY(solved.nodeAnswersAvailable(i));
        for (const int i : {-1, count})
            QVERIFY(!solved.nodeAnswersAvailable(i));

        const QUrl marked = QUrl::fromLocalFile(path("marked.tarvenaproj"));
        QVERIFY2(solved.saveProject(marked, {{"boardText", "Ks Qh 7d 4c"}}),
                 qPrintable(solved.lastProjectError()));
        QJsonObject root = QJsonDocument::fromJson(readBytes(marked.toLocalFile())).object();
        QCOMPARE(root["results"].toObject()["reachWeighted"].toBool(), true);

        AppController loaded;
        QVERIFY(loaded.loadProject(marked).value("ok").toBool());
        QCOMPARE(loaded.resultsFromEarlierVersion(), false);
        for (const int i : turnDecisions) {
            QVERIFY2(loaded.nodeAnswersAvailable(i), qPrintable(QString::number(i)));
            QVERIFY(!loaded.nodeHandStrategy(i).isEmpty());
            QCOMPARE(nanAsNull(loaded.nodeActionStats(i)),
                     nanAsNull(QVariant(solved.nodeActionStats(i))));
        }
        for (const int i : riverDecisions) {
            QVERIFY2(!loaded.nodeAnswersAvailable(i), qPrintable(QString::number(i)));
            QVERIFY(loaded.nodeActionStats(i).isEmpty());
        }
        QVERIFY(!loaded.nodeAnswersAvailable(-1));
        QVERIFY(!loaded.nodeAnswersAvailable(count));

        // The same file without the mark: an earlier version's, shown as it is.
        QJsonObject results = root["results"].toObject();
        results.remove("reachWeighted");
        root["results"] = results;
        const QString earlier = path("earlier.tarvenaproj");
        writeBytes(earlier, QJsonDocument(root).toJson(QJsonDocument::Compact));
        AppController older;
        QSignalSpy changed(&older, &AppController::resultsChanged);
        QVERIFY(older.loadProject(QUrl::fromLocalFile(earlier)).value("ok").toBool());
        QCOMPARE(older.resultsFromEarlierVersion(), true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(older.rootActions(), loaded.rootActions());
        QCOMPARE(older.nodeActionStats(0), loaded.nodeActionStats(0));
        // Saved again it stays an earlier version's: its numbers were not made anew.
        const QUrl resaved = QUrl::fromLocalFile(path("earlier-resaved.tarvenaproj"));
        QVERIFY(older.saveProject(resaved, {{"boardText", "Ks Qh 7d 4c"}}));
        const QJsonObject again = QJsonDocument::fromJson(readBytes(resaved.toLocalFile()))
                                      .object()["results"]
                                      .toObject();
        QVERIFY(!again.contains("reachWeighted"));
        AppController reopened;
        QVERIFY(reopened.loadProject(resaved).value("ok").toBool());
        QCOMPARE(reopened.resultsFromEarlierVersion(), true);

        // Re-solving replaces the old numbers; clearing leaves no results to speak of.
        older.reSolveWithNodeLocks();
        QVERIFY(waitUntilIdle(older, 60000));
        QCOMPARE(older.statusText(), QString("Done"));
        QCOMPARE(older.resultsFromEarlierVersion(), false);
        reopened.clearResults();
        QCOMPARE(reopened.resultsFromEarlierVersion(), false);
        QVERIFY(!reopened.nodeAnswersAvailable(0));
    }

    void readsTheSmallProjectAndItsLenientCases_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("locks");    // nodeLocks(0) as "hand:action:prob,..."
        QTest::addColumn<int>("secondChild");  // childIndex of the root's second action
        QTest::addColumn<int>("strategyNodes");

        const QByteArray lock = R"({"nodeIndex": 0, "hand": "AA", "actionIndex": 1, "actionProb": 0.6})";
        QTest::newRow("as written") << QByteArray() << QByteArray() << "AA:1:0.6" << 2 << 1;
        QTest::newRow("version as text") << QByteArray(R"("version": 1)")
                                         << QByteArray(R"("version": "1")") << "AA:1:0.6" << 2 << 1;
        QTest::newRow("lock without probability")
            << lock << QByteArray(R"({"nodeIndex": 0, "hand": "AA", "actionIndex": 1})")
            << "AA:1:1" << 2 << 1;
        QTest::newRow("probability above 1") << QByteArray("0.6}") << QByteArray("1.7}")
                                             << "AA:1:1" << 2 << 1;
        QTest::newRow("probability below 0") << QByteArray("0.6}") << QByteArray("-0.2}")
                                             << "AA:1:0" << 2 << 1;
        QTest::newRow("lock without hand") << QByteArray(R"("AA")") << QByteArray(R"("")") << ""
                                           << 2 << 1;
        QTest::newRow("lock without action")
            << QByteArray(R"("actionIndex": 1, )") << QByteArray() << "" << 2 << 1;
        QTest::newRow("action the node lacks") << QByteArray(R"("actionIndex": 1)")
                                               << QByteArray(R"("actionIndex": 2)") << "" << 2 << 1;
        QTest::newRow("locks and rows beyond the tree")
            << QByteArray(R"("nodeLocks": [)")
            << QByteArray(R"("nodeLocks": [{"nodeIndex": 3, "hand": "KK", "actionIndex": 0},)")
            << "AA:1:0.6" << 2 << 1;
        QTest::newRow("cache row beyond the tree")
            << QByteArray(R"("handStrategyByNode": [)")
            << QByteArray(R"("handStrategyByNode": [{"nodeIndex": 3, "data": {}}, )")
            << "AA:1:0.6" << 2 << 1;
        QTest::newRow("second cache row")
            << QByteArray(R"("handStrategyByNode": [)")
            << QByteArray(R"("handStrategyByNode": [{"nodeIndex": 2, "data": {}}, )")
            << "AA:1:0.6" << 2 << 2;
        // A file without the results' board text: the tree's board is the record's.
        QTest::newRow("results without their board's text")
            << QByteArray(R"("resultBoardText": "KsQh7d4c2s",)") << QByteArray() << "AA:1:0.6" << 2
            << 1;
        QTest::newRow("members in another order")
            << QByteArray(R"("format": "tarvena_project", "version": 1,)")
            << QByteArray(R"("version": 1, "format": "tarvena_project",)") << "AA:1:0.6" << 2
            << 1;
    }
    void readsTheSmallProjectAndItsLenientCases()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, locks);
        QFETCH(int, secondChild);
        QFETCH(int, strategyNodes);
        writeBytes(path("lenient.tarvenaproj"),
                   from.isEmpty() ? QByteArray(kSmallProject) : smallProjectWith(from, to));
        AppController c;
        const QVariantMap answer = c.loadProject(QUrl::fromLocalFile(path("lenient.tarvenaproj")));
        QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
        QCOMPARE(c.statusText(), QString("Loaded project (%1 strategy nodes, 0 combo nodes)")
                                     .arg(strategyNodes));
        QCOMPARE(c.treeNodeCount(), 3);
        QCOMPARE(c.resultIterations(), 50);
        QCOMPARE(c.resultBoardText(), QString("KsQh7d4c2s"));
        QCOMPARE(c.nodeMeta(0).value("effectiveStack").toInt(), 200);
        QCOMPARE(c.nodeMeta(2).value("investedOop").toInt(), 50);
        QCOMPARE(c.nodeMeta(0).value("hasChildren").toBool(), true);
        QCOMPARE(c.nodeActions(0).value(1).toMap().value("childIndex").toInt(), secondChild);
        QCOMPARE(c.nodeHandStrategy(0).value("actionNames").toStringList(),
                 (QStringList{"Check", "Bet 50%"}));
        QCOMPARE(c.nodeHandBuckets(0).value(0).toMap().value("combos").toDouble(), 6.0);
        QStringList held;
        for (const QVariant &row : c.nodeLocks(0)) {
            const QVariantMap m = row.toMap();
            held << QString("%1:%2:%3")
                        .arg(m.value("hand").toString())
                        .arg(m.value("actionIndex").toInt())
                        .arg(m.value("actionProb").toDouble());
        }
        QCOMPARE(held.join(','), locks);
        QCOMPARE(c.nodeLocks(3), QVariantList());
    }

    // Records as the interface writes them open as they were saved, field for field and type for
    // type: Quick Solve's and the blank one of a program just started (pot, stack and iteration
    // limit 0).
    void recordsTheInterfaceWroteOpenAsSaved_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::newRow("quick solve") << false;
        QTest::newRow("blank start-up project") << true;
    }
    void recordsTheInterfaceWroteOpenAsSaved()
    {
        QFETCH(bool, blank);
        const QVariantMap record = interfaceRecord(blank);
        QCOMPARE(record.size(), 37);
        AppController c;
        const QUrl url = QUrl::fromLocalFile(path("record.tarvenaproj"));
        QVERIFY(c.saveProject(url, record));
        const QVariantMap answer = AppController().loadProject(url);
        QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
        const QVariantMap back = answer.value("project").toMap();
        QCOMPARE(back, record);
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            QVERIFY2(back.value(it.key()).typeId() == it.value().typeId(), qPrintable(it.key()));
    }

    // What the program does not read is never built: padding of any shape in a field it does not
    // know, in the last request or in a cache row opens, is not handed on, and costs the reading
    // no memory beyond the file's own bytes. Fields it knows are taken as the shell takes them.
    void opensWhatItReadsAndSkipsTheRest_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QVariantMap>("project");
        QTest::addColumn<bool>("padded"); // the padding is most of the file

        const QVariantMap small{{"boardText", "Ks Qh 7d 4c 2s"}, {"maxIterations", 50}};
        const QByteArray record = R"("maxIterations": 50})";
        const QByteArray zeros = "[" + repeated("0", 500000) + "]";
        const QByteArray deep = QByteArray(1000, '[') + '"' + QByteArray(500000, 'x') + '"' +
                                QByteArray(1000, ']');
        const QByteArray wide = "{" + repeated(R"("k":{"a":[1,{}]})", 40000) + "}";
        QTest::newRow("zeros in an unknown field")
            << record << R"("maxIterations": 50, "padding": )" + zeros + "}" << small << true;
        QTest::newRow("a text 1000 lists deep in an unknown field")
            << record << R"("maxIterations": 50, "padding": )" + deep + "}" << small << true;
        QTest::newRow("an unknown member of the file")
            << QByteArray(R"("hasResults": true,)")
            << R"("hasResults": true, "padding": )" + wide + "," << small << true;
        QTest::newRow("unknown keys in the last request")
            << QByteArray(R"("max_iterations": 50})")
            << R"("max_iterations": 50, "padding": )" + zeros + "}" << small << true;
        QTest::newRow("unknown keys in a cache row's data")
            << QByteArray(R"({"actionNames": ["Check", "Bet 50%"]})")
            << R"({"actionNames": ["Check", "Bet 50%"], "padding": )" + deep + "}" << small
            << true;
        QTest::newRow("a null field reads as not set")
            << record << QByteArray(R"("maxIterations": 50, "rakePercent": null})") << small
            << false;
        QVariantMap street = small;
        street.insert("startingStreet", "turn");
        QTest::newRow("a street in capitals and blanks")
            << record << QByteArray(R"("maxIterations": 50, "startingStreet": " Turn "})")
            << street << false;
        QVariantMap edges = small;
        edges.insert("startingPot", 100000);
        edges.insert("rakePercent", 100.0);
        edges.insert("threadCount", 8192);
        edges.insert("ipAddAllInIfJamLtPct", 1000.0);
        QTest::newRow("the largest values the pages take")
            << record
            << QByteArray(R"("maxIterations": 50, "startingPot": 100000, "rakePercent": 100, )"
                          R"("threadCount": 8192, "ipAddAllInIfJamLtPct": 1000})")
            << edges << false;
    }
    void opensWhatItReadsAndSkipsTheRest()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QVariantMap, project);
        QFETCH(bool, padded);
        const QByteArray bytes = smallProjectWith(from, to);
        writeBytes(path("padded.tarvenaproj"), bytes);
        AppController c;
        const QVariantMap answer = c.loadProject(QUrl::fromLocalFile(path("padded.tarvenaproj")));
        QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
        QCOMPARE(answer.value("project").toMap(), project);
        QCOMPARE(c.nodeHandStrategy(0).value("actionNames").toStringList(),
                 (QStringList{"Check", "Bet 50%"}));
        QVERIFY(!c.nodeHandStrategy(0).contains("padding"));

        namespace pf = tarvena_app::project_file;
        const pf::ReadOutcome read = pf::parse(bytes);
        QVERIFY(read.ok);
        QCOMPARE(read.contents.lastUiCfg,
                 (QVariantMap{{"board", "Ks Qh 7d 4c 2s"}, {"max_iterations", 50}}));
        if (padded) // the padding is read as text and never built
            QVERIFY2(read.peakBytes < std::uint64_t(bytes.size()) + 64 * 1024,
                     qPrintable(QString("%1 bytes held for a file of %2")
                                    .arg(read.peakBytes)
                                    .arg(bytes.size())));
    }

    // What reading may take: a file needs no more than the memory available, and no more than a
    // few times its own size; masses of tiny values where the reader looks pass the second.
    void aFileThatWouldNeedTooMuchMemoryIsRefused()
    {
        namespace pf = tarvena_app::project_file;
        const QByteArray small(kSmallProject);
        const pf::ReadOutcome fits = pf::parse(small);
        QVERIFY(fits.ok);
        QVERIFY(fits.peakBytes >= std::uint64_t(small.size()));
        const pf::ReadOutcome tight = pf::parse(small, fits.peakBytes - 1);
        QVERIFY(!tight.ok);
        QCOMPARE(tight.error, QString("Not enough memory to open file"));
        QVERIFY(tight.peakBytes < fits.peakBytes);

        const int rows = int(pf::kMemoryAnyFile / 16);
        const QByteArray locks = smallProjectWith(R"("nodeLocks": [)",
                                                  R"("nodeLocks": [)" + repeated("{}", rows) + ",");
        const pf::ReadOutcome many = pf::parse(locks);
        QVERIFY(!many.ok);
        QCOMPARE(many.error, QString("Damaged project file: it holds more values than a file of "
                                     "its size can"));
        QVERIFY(many.peakBytes <=
                pf::kMemoryPerFileByte * std::uint64_t(locks.size()) + pf::kMemoryAnyFile);

        // The per-hand answers are kept as the maps the results page reads, several times their
        // text for pure strategies: they are not held to the file's size, only to the memory.
        // (Rows of one node, each as long as a node's list can be: the reader holds all of them
        // before the last replaces the others.)
        const QByteArray combo = R"({"actionProbs":[1,0],"weight":1})";
        const int hands = int(tarvena_app::project_checks::kMaxHandsAtNode);
        const QByteArray answerRows =
            repeated(R"({"nodeIndex":0,"data":[)" + repeated(combo, hands) + "]}", 220);
        const QByteArray answers = smallProjectWith(
            R"("handCombosByNode": [])", R"("handCombosByNode": [)" + answerRows + "]");
        const pf::ReadOutcome cached = pf::parse(answers);
        QVERIFY2(cached.ok, qPrintable(cached.error));
        QVERIFY(cached.peakBytes >
                pf::kMemoryPerFileByte * std::uint64_t(answers.size()) + pf::kMemoryAnyFile);
        QCOMPARE(cached.contents.caches.handCombos.value(0).size(), hands);
    }

    // Every refused file leaves the open project, its status and its locks as they were, emits
    // nothing, and says why in the answer and in lastProjectError.
    void refusesDamagedAndForeignFiles_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("error");

        const QString dir = m_dir.path();
        const auto file = [&](const char *name, const QByteArray &bytes) {
            writeBytes(path(name), bytes);
            return QUrl::fromLocalFile(path(name));
        };
        const auto damaged = [&](const char *name, const char *from, const char *to) {
            return file(name, smallProjectWith(from, to));
        };
        QDir(dir).mkdir("folder");
        QVERIFY(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600) == 0);
        // A sparse file one byte above the limit: refused by its size, never read.
        QFile huge(path("huge.tarvenaproj"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(tarvena_app::project_file::kMaxFileBytes + 1));
        huge.close();

        QTest::newRow("not local") << QUrl("qrc:/Tarvena/Main.qml") << "Invalid/non-local file URL";
        QTest::newRow("invalid url") << QUrl("file://[bad") << "Invalid/non-local file URL";
        QTest::newRow("missing") << QUrl::fromLocalFile(path("missing.tarvenaproj"))
                                 << "No such file or directory";
        QVERIFY(QFile::link(path("missing.tarvenaproj"), path("dangling.tarvenaproj")));
        QTest::newRow("dangling link") << QUrl::fromLocalFile(path("dangling.tarvenaproj"))
                                       << "No such file or directory";
        if (::geteuid() != 0) { // the superuser reads whatever the mode bits say
            writeBytes(path("locked.tarvenaproj"), kSmallProject);
            QVERIFY(QFile::setPermissions(path("locked.tarvenaproj"), QFileDevice::WriteOwner));
            QTest::newRow("not readable") << QUrl::fromLocalFile(path("locked.tarvenaproj"))
                                          << "Permission denied";
        }
        QTest::newRow("directory") << QUrl::fromLocalFile(path("folder")) << "Not a regular file";
        QTest::newRow("fifo") << QUrl::fromLocalFile(path("fifo")) << "Not a regular file";
        QTest::newRow("device") << QUrl::fromLocalFile("/dev/zero") << "Not a regular file";
        QTest::newRow("too large") << QUrl::fromLocalFile(path("huge.tarvenaproj"))
                                   << "File is too large";
        QTest::newRow("empty") << file("empty.json", "") << "Invalid JSON";
        QTest::newRow("truncated")
            << file("cut.json", QByteArray(kSmallProject).left(int(strlen(kSmallProject) / 2)))
            << "Invalid JSON";
        QTest::newRow("array") << file("array.json", "[1, 2]") << "Unrecognized project format";
        QTest::newRow("format with blank")
            << damaged("blank.json", R"("tarvena_project")", R"("tarvena_project ")")
            << "Unrecognized project format";
        QTest::newRow("no format") << file("other.json", R"({"version": 1})")
                                   << "Unrecognized project format";
        QTest::newRow("version 2") << damaged("v2.json", R"("version": 1)", R"("version": 2)")
                                   << "Unsupported project version";
        QTest::newRow("version 1.5") << damaged("v15.json", R"("version": 1)", R"("version": 1.5)")
                                     << "Unsupported project version";
        QTest::newRow("flag as text")
            << damaged("flag.json", R"("hasResults": true)", R"("hasResults": "yes")")
            << "Damaged project file: hasResults is not true or false";
        QTest::newRow("project as text")
            << damaged("project.json",
                       R"("project": {"boardText": "Ks Qh 7d 4c 2s", "maxIterations": 50})",
                       R"("project": "Ks Qh 7d 4c 2s")")
            << "Damaged project file: project is not an object";
        QTest::newRow("huge iteration count")
            << damaged("iters.json", R"("resultIterations": 50)", R"("resultIterations": 1e300)")
            << "Damaged project file: results.resultIterations is not a whole number in range";
        QTest::newRow("negative pot")
            << damaged("pot.json", R"("pot": 100)", R"("pot": -5)")
            << "Damaged project file: results.treeNodeMeta[0].pot is not a whole number in range";
        QTest::newRow("fractional pot")
            << damaged("potf.json", R"("pot": 150)", R"("pot": 150.5)")
            << "Damaged project file: results.treeNodeMeta[2].pot is not a whole number in range";
        QTest::newRow("pot as text")
            << damaged("pott.json", R"("pot": 100)", R"("pot": "100")")
            << "Damaged project file: results.treeNodeMeta[0].pot is not a number";
        QTest::newRow("huge frequency")
            << damaged("freq.json", R"("frequency": 0.25, "childIndex")",
                       R"("frequency": 1e300, "childIndex")")
            << "Damaged project file: results.treeNodeActions[0][1].frequency is out of range";
        QTest::newRow("actions not a list")
            << damaged("acts.json", R"([], []]})", R"({}, []]})")
            << "Damaged project file: results.treeNodeActions[1] is not a list";
        QTest::newRow("bad board")
            << damaged("board.json", R"("resultBoardText": "KsQh7d4c2s")",
                       R"("resultBoardText": "KsKs7d")")
            << "Damaged project file: results.resultBoardText is not a board";
        QTest::newRow("bad hand class")
            << damaged("hand.json", R"("hand": "AA")", R"("hand": "AAx")")
            << "Damaged project file: nodeLocks[0].hand is not a hand class";
        QTest::newRow("cache data of the wrong kind")
            << damaged("cache.json", R"({"actionNames": ["Check", "Bet 50%"]})", "[]")
            << "Damaged project file: nodeCaches.handStrategyByNode[0].data is not an object";
        // Child indexes that do not form a tree from the root.
        QTest::newRow("cycle")
            << damaged("cycle.json", R"("childIndex": 2)", R"("childIndex": 0)")
            << "Damaged project file: results.treeNodeActions[0][1].childIndex leads back to "
               "node 0 (a cycle)";
        QTest::newRow("node reached twice")
            << damaged("twice.json", R"("childIndex": 2)", R"("childIndex": 1)")
            << "Damaged project file: results.treeNodeActions[0][1].childIndex reaches node 1 "
               "a second time";
        QTest::newRow("child out of range")
            << damaged("outside.json", R"("childIndex": 2)", R"("childIndex": 3)")
            << "Damaged project file: results.treeNodeActions[0][1].childIndex is outside the "
               "node list";
        QTest::newRow("node the root does not reach")
            << damaged("orphan.json", R"("childIndex": 2)", R"("childIndex": -1)")
            << "Damaged project file: results.treeNodeActions[2] is not reached from the root";
        QTest::newRow("board of another tree")
            << damaged("riverdeal.json", R"("nodeType": "terminal", "chanceDeal": "")",
                       R"("nodeType": "chance", "chanceDeal": "river")")
            << "Damaged project file: results.resultBoardText is not the board of the tree";
        QTest::newRow("bucket combos as text")
            << damaged("bucket.json", R"("combos": 6)", R"("combos": "6")")
            << "Damaged project file: nodeCaches.handBucketsByNode[0].data[0].combos has the "
               "wrong type";
        QTest::newRow("action name as number")
            << damaged("names.json", R"(["Check", "Bet 50%"]}})", R"(["Check", 5]}})")
            << "Damaged project file: nodeCaches.handStrategyByNode[0].data.actionNames[1] has "
               "the wrong type";
        QTest::newRow("seat row data as map")
            << damaged("seat.json", R"("seat": "OOP", "data": [])", R"("seat": "OOP", "data": {})")
            << "Damaged project file: nodeCaches.seatHandCombosByNode[0].data is not a list";
        // Iteration limits beyond the interface's largest, in the request and in the project.
        QTest::newRow("2^32 iterations in the request")
            << damaged("req32.json", R"("max_iterations": 50})",
                       R"("max_iterations": 4294967296})")
            << "Damaged project file: lastUiCfg.max_iterations is not a whole number from 0 to "
               "1000000";
        QTest::newRow("1e300 iterations in the project")
            << damaged("proj300.json", R"("maxIterations": 50})", R"("maxIterations": 1e300})")
            << "Damaged project file: project.maxIterations is not a whole number from 0 to "
               "1000000";
        // The project record, field by field: the ranges and kinds the setup page takes.
        const auto field = [&](const char *name, const QByteArray &member) {
            return damaged(name, R"("maxIterations": 50})",
                           QByteArray(R"("maxIterations": 50, )" + member + "}").constData());
        };
        const QString record = "Damaged project file: project.";
        QTest::newRow("negative pot") << field("r1.json", R"("startingPot": -5)")
                                      << record + "startingPot is not a whole number from 0 to "
                                                  "100000";
        QTest::newRow("pot above the page's")
            << field("r2.json", R"("startingPot": 100001)")
            << record + "startingPot is not a whole number from 0 to 100000";
        QTest::newRow("negative stack") << field("r3.json", R"("effectiveStack": -100)")
                                        << record + "effectiveStack is not a whole number from "
                                                    "0 to 100000";
        QTest::newRow("fractional stack") << field("r4.json", R"("effectiveStack": 99.5)")
                                          << record + "effectiveStack is not a whole number "
                                                      "from 0 to 100000";
        QTest::newRow("rake of 500 percent") << field("r5.json", R"("rakePercent": 500)")
                                             << record + "rakePercent is not a number from 0 "
                                                         "to 100";
        QTest::newRow("negative rake cap") << field("r6.json", R"("rakeCap": -1)")
                                           << record + "rakeCap is not a whole number from 0 "
                                                       "to 1000000";
        QTest::newRow("target above 100 percent")
            << field("r7.json", R"("targetExploitability": 100.5)")
            << record + "targetExploitability is not a number from 0 to 100";
        QTest::newRow("no thread") << field("r8.json", R"("threadCount": 0)")
                                   << record + "threadCount is not a whole number from 1 to 8192";
        QTest::newRow("jam threshold above 1000 percent")
            << field("r9.json", R"("ipAddAllInIfJamLtPct": 1000.5)")
            << record + "ipAddAllInIfJamLtPct is not a number from 0 to 1000";
        QTest::newRow("pot as text") << field("r10.json", R"("startingPot": "100")")
                                     << record + "startingPot is not a whole number from 0 to "
                                                 "100000";
        QTest::newRow("range as a number") << field("r11.json", R"("oopRangeText": 5)")
                                           << record + "oopRangeText is not a text";
        QTest::newRow("flag as text") << field("r12.json", R"("ipRiverAddAllIn": "true")")
                                      << record + "ipRiverAddAllIn is not true or false";
        QTest::newRow("unknown street") << field("r13.json", R"("startingStreet": "preflop")")
                                        << record + "startingStreet is not flop, turn or river";
        QTest::newRow("board 1000 lists deep")
            << field("r14.json", "\"boardText\": " + QByteArray(1000, '[') + "\"Ks\"" +
                                     QByteArray(1000, ']'))
            << record + "boardText is not a text";
        QTest::newRow("out of range after padding")
            << field("r15.json", "\"padding\": [" + repeated("0", 100000) +
                                     "], \"rakePercent\": -0.5")
            << record + "rakePercent is not a number from 0 to 100";
        // The results belong to the board of the record.
        QTest::newRow("record of another board")
            << damaged("b1.json", R"("boardText": "Ks Qh 7d 4c 2s")",
                       R"("boardText": "Ks Qh 7c 4c 2s")")
            << record + "boardText is not the board of the results (KsQh7d4c2s)";
        QTest::newRow("record without a board")
            << damaged("b2.json", R"("boardText": "Ks Qh 7d 4c 2s", )", "")
            << record + "boardText is not the board of the results (KsQh7d4c2s)";
        QTest::newRow("request with a list")
            << damaged("cfg.json", R"("max_iterations": 50})", R"("max_iterations": [50]})")
            << "Damaged project file: lastUiCfg.max_iterations is not a plain value";
        // What JSON is not, although the platform document reads it: an escape of another byte
        // (a letter, or a byte that is no character of itself), a raw control character, a
        // number with a bare point. Text that is not UTF-8.
        for (const auto &[name, bytes] : notJsonFiles())
            QTest::newRow(name) << file(name, bytes) << "Invalid JSON";
        QTest::newRow("number with a bare point")
            << damaged("e7.json", R"("max_iterations": 50})", R"("max_iterations": 50.})")
            << "Invalid JSON";
        // Counts no spot can have, each one past its bound (boundCases).
        for (const BoundCase &bound : boundCases()) {
            const QString name = QStringLiteral("bound-%1.json").arg(bound.name).replace(' ', '-');
            writeBytes(path(name), smallProjectWith(bound.changes));
            QTest::newRow(QByteArray("beyond the bound: ") + bound.name)
                << QUrl::fromLocalFile(path(name)) << QString(bound.error);
        }
    }
    void refusesDamagedAndForeignFiles()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, error);
        AppController c;
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj"))).value("ok").toBool());
        const QVariantList before = observable(c, {0});
        const QString status = c.statusText();
        QSignalSpy results(&c, &AppController::resultsChanged);
        QSignalSpy statusSpy(&c, &AppController::statusTextChanged);
        QSignalSpy errorSpy(&c, &AppController::lastProjectErrorChanged);

        QElapsedTimer timer;
        timer.start();
        const QVariantMap answer = c.loadProject(url);
        QVERIFY2(timer.elapsed() < 1000, "a refusal must not wait (a FIFO without a writer)");
        QCOMPARE(answer.value("ok").toBool(), false);
        QCOMPARE(answer.value("error").toString(), error);
        QCOMPARE(answer.value("project").toMap(), QVariantMap());
        QCOMPARE(answer.value("hasResults").toBool(), false);
        QCOMPARE(c.lastProjectError(), error);
        QCOMPARE(errorSpy.count(), 1);
        QCOMPARE(results.count(), 0);
        QCOMPARE(statusSpy.count(), 0);
        QCOMPARE(c.statusText(), status);
        QCOMPARE(observable(c, {0}), before);

        // The next good load clears the error.
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj"))).value("ok").toBool());
        QCOMPARE(c.lastProjectError(), QString());
    }

    // At each bound of the game a file opens, and writes back what it read: read again, it
    // writes the same bytes. So does a text with an escaped surrogate that is not half of a pair,
    // read as U+FFFD.
    void opensAtTheBoundsAndWritesBackWhatItRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const BoundCase &bound : boundCases()) {
            if (!bound.atBound.isEmpty())
                QTest::newRow(bound.name) << smallProjectWith(bound.atBound);
        }
        QTest::newRow("lone surrogate escape")
            << summaryWritten("Board \\ud800 \\udc00\\ud83d\\ude00");
        QTest::newRow("every escape")
            << summaryWritten("\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u0001 \\u00e9");
    }
    void opensAtTheBoundsAndWritesBackWhatItRead()
    {
        QFETCH(QByteArray, bytes);
        namespace pf = tarvena_app::project_file;
        const pf::ReadOutcome read = pf::parse(bytes);
        QVERIFY2(read.ok, qPrintable(read.error));
        const QByteArray written = writtenBytes(read.contents);
        const pf::ReadOutcome again = pf::parse(written);
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(writtenBytes(again.contents), written);
        QCOMPARE(again.contents.results.summary, read.contents.results.summary);
        QCOMPARE(pf::saveProblem(read.contents), QString());
    }

    // The controller's own status is written anew when the language changes: the line of a
    // loaded project, counts included, and "Ready" after the results were cleared; without the
    // translation it reads in English again.
    void theStatusLineFollowsTheLanguage()
    {
        AppController c;
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj"))).value("ok").toBool());
        const QString english("Loaded project (1 strategy nodes, 0 combo nodes)");
        QCOMPARE(c.statusText(), english);
        QSignalSpy statusSpy(&c, &AppController::statusTextChanged);
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        QCOMPARE(c.statusText(),
                 QString("«Loaded project («1 strategy nodes», «0 combo nodes»)»"));
        QCOMPARE(c.statusCode(), QString("project_loaded"));
        c.clearResults();
        QCOMPARE(c.statusText(), QString("«Ready»"));
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(c.statusText(), QString("Ready"));
        QCOMPARE(statusSpy.count(), 3);
    }

    // A tree of many nodes is read in parts on several threads: the nodes come back in order
    // with their texts and children, and of two faults the one of the lower node is named.
    void aLargeTreeReadsInOrderAndNamesItsFirstFault()
    {
        constexpr int kNodes = kLargeTreeNodes;
        const auto project = largeTreeProject;
        namespace pf = tarvena_app::project_file;
        const pf::ReadOutcome read = pf::parse(project(-1, -1));
        QVERIFY2(read.ok, qPrintable(read.error));
        const tarvena_app::NodeMetaTable &tree = *read.contents.results.tree;
        QCOMPARE(int(tree.size()), kNodes);
        for (int i : {0, 1, 16383, 16384, 40001, kNodes - 2, kNodes - 1}) {
            const tarvena_app::NodeMetaTable::Node &node = tree.node(std::size_t(i));
            const bool last = i + 1 == kNodes;
            QCOMPARE(QString::fromStdString(tree.text(node.nodeType)),
                     QString(last ? "terminal" : "decision"));
            QCOMPARE(QString::fromStdString(tree.text(node.player)), QString(last    ? ""
                                                                             : i % 2 ? "IP"
                                                                                     : "OOP"));
            QCOMPARE(node.pot, 100 + i % 7);
            QCOMPARE(tree.actions(std::size_t(i)).size(), last ? 0u : 1u);
            if (!last) {
                const auto &action = tree.actions(std::size_t(i))[0];
                QCOMPARE(action.childIndex, i + 1);
                QCOMPARE(QString::fromStdString(tree.text(action.name)),
                         QString("Bet %1").arg(i % 5));
            }
        }
        const pf::ReadOutcome refused = pf::parse(project(61000, 23000));
        QVERIFY(!refused.ok);
        QCOMPARE(refused.error,
                 QString("Damaged project file: results.treeNodeMeta[23000].pot is not a number"));
    }

    // Where threads run short the project reads the same on the threads that start: with none
    // or some refused (as a process limit refuses them) it writes back byte for byte as read on
    // all. In a process whose address space leaves little room (a tight limit: thread stacks and
    // then the reading's own lists do not fit), it ends with the project or with "Not enough
    // memory to open file", and the program goes on.
    void readsOnTheThreadsItCanStart()
    {
        namespace pf = tarvena_app::project_file;
        namespace parts = tarvena_app::parallel_parts;
        const QByteArray text = largeTreeProject(-1, -1);
        const pf::ReadOutcome all = pf::parse(text);
        QVERIFY(all.ok);
        const QByteArray expected = writtenBytes(all.contents);
        for (const int allowed : {0, 1, 3}) {
            std::atomic<int> left = allowed;
            std::atomic<int> refused = 0;
            const parts::StarterOverride override([&](std::function<void()> work) {
                if (left-- <= 0) {
                    ++refused;
                    throw std::system_error(
                        std::make_error_code(std::errc::resource_unavailable_try_again));
                }
                return std::thread(std::move(work));
            });
            const pf::ReadOutcome read = pf::parse(text);
            QVERIFY2(read.ok, qPrintable(read.error));
            QCOMPARE(writtenBytes(read.contents), expected);
            if (parts::readingThreads() > 1)
                QVERIFY(refused > 0);
        }

#if TARVENA_ADDRESS_LIMIT_WORKS
        // 0: read; 1: refused for want of memory; 2: refused otherwise; 3: read, but not as on
        // all threads; negative: the child ended by a signal.
        const auto readWithin = [&](std::uint64_t headroom) {
            const pid_t child = ::fork();
            if (child == 0) {
                const std::uint64_t limit = addressSpaceInUse() + headroom;
                const rlimit rl{limit, limit};
                ::setrlimit(RLIMIT_AS, &rl);
                const pf::ReadOutcome read = pf::parse(text);
                ::_exit(read.ok ? (read.contents.results.nodeCount() == kLargeTreeNodes ? 0 : 3)
                        : read.error == "Not enough memory to open file" ? 1
                                                                         : 2);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        };
        QSet<int> answers;
        for (const std::uint64_t megabytes : {1, 16, 256}) {
            const int answer = readWithin(megabytes << 20);
            QVERIFY2(answer == 0 || answer == 1,
                     qPrintable(QString("%1 MiB: %2").arg(megabytes).arg(answer)));
            answers.insert(answer);
        }
        QVERIFY(answers.contains(0));
#endif
    }

    // The results' board is the tree's own: a record of another board is refused whether or
    // not the results name their board (the tree tells the streets it deals, the cards it deals
    // and, through the cards a suit swap cannot tell apart, which suits hold which board cards;
    // a river tree deals nothing, and its answers list no hand with a card of the board). A file
    // whose results do not name their board takes the record's once the tree agrees.
    void theResultsBoardIsTheTreesOwn()
    {
        struct Spot {
            const char *board;
            const char *street;
        };
        const QList<Spot> spots = {
            {"Qs Jh 2h 8d", "turn"}, {"Ks Qs 7s 4s", "turn"}, {"Ks Qh 7d 4c 2s", "river"}};
        QHash<QString, QJsonObject> saved;
        for (const Spot &spot : spots) {
            AppController solved;
            QVariantMap request = riverRequest(3);
            request.insert("board", spot.board);
            request.insert("starting_street", spot.street);
            solved.startSolveWithConfig(request);
            QVERIFY(waitUntilIdle(solved, 60000));
            QCOMPARE(solved.statusText(), QString("Done"));
            const QUrl url = QUrl::fromLocalFile(path("board-spot.tarvenaproj"));
            QVERIFY2(solved.saveProject(url, {{"boardText", spot.board}}),
                     qPrintable(solved.lastProjectError()));
            saved.insert(spot.board,
                         QJsonDocument::fromJson(readBytes(url.toLocalFile())).object());
        }
        struct Case {
            const char *results; // the spot solved
            bool named;          // the results name their board
            const char *record;  // the record's board
            const char *error;   // empty: opens
        };
        const QString tree = "Damaged project file: project.boardText is not the board of the tree";
        const QList<Case> cases = {
            {"Qs Jh 2h 8d", false, "As Ks Qs 2c", "tree"},
            {"Qs Jh 2h 8d", true, "As Ks Qs 2c",
             "Damaged project file: project.boardText is not the board of the results "
             "(QsJh2h8d)"},
            {"Qs Jh 2h 8d", false, "qs jh 2H 8D", ""},
            {"Qs Jh 2h 8d", false, "Qs Jh 2h", "tree"},
            {"Qs Jh 2h 8d", false, "Qs Jh 2h 8d 3c", "tree"},
            {"Qs Jh 2h 8d", false, "", "tree"},
            // the same ranks in other suits: only the suits the tree leaves alike may swap
            {"Ks Qs 7s 4s", false, "Kh Qh 7h 4h", "tree"},
            {"Ks Qs 7s 4s", false, "Ks Qs 7s 4s", ""},
            // river results under a turn record, and under another river
            {"Ks Qh 7d 4c 2s", false, "Ks Qh 7d 4c", "tree"},
            {"Ks Qh 7d 4c 2s", false, "Ad Qh 7d 4c 2s", "card"},
            {"Ks Qh 7d 4c 2s", false, "Ks Qh 7d 4c 2s", ""},
        };
        for (const Case &c : cases) {
            QJsonObject root = saved.value(c.results);
            QJsonObject results = root["results"].toObject();
            if (!c.named)
                results["resultBoardText"] = "";
            root["results"] = results;
            QJsonObject project = root["project"].toObject();
            project["boardText"] = c.record;
            root["project"] = project;
            const QString name = path("board-case.tarvenaproj");
            writeBytes(name, QJsonDocument(root).toJson(QJsonDocument::Compact));
            AppController loaded;
            const QVariantMap answer = loaded.loadProject(QUrl::fromLocalFile(name));
            const QString what = QString("%1 results%2 under %3")
                                     .arg(c.results, c.named ? "" : " (unnamed)", c.record);
            const QString error = answer.value("error").toString();
            if (QByteArray(c.error).isEmpty()) {
                QVERIFY2(answer.value("ok").toBool(), qPrintable(what + ": " + error));
                QCOMPARE(loaded.resultBoardText(), QString(c.results).remove(' '));
            } else if (QByteArray(c.error) == "tree") {
                QCOMPARE(error, tree);
            } else if (QByteArray(c.error) == "card") {
                QVERIFY2(error.startsWith("Damaged project file: nodeCaches.handCombosByNode[") &&
                             error.endsWith("is a card of the board"),
                         qPrintable(what + ": " + error));
            } else {
                QCOMPARE(error, QString(c.error));
            }
        }
    }

    // A save writes only what opens again: a record or a request the reader would refuse, a lock
    // of something that is not a hand class (the controller takes none), and a file larger than
    // a project file may be are not written, and the earlier file stays. What a save writes
    // within a size opens within it.
    void aSaveWritesOnlyWhatOpensAgain()
    {
        namespace pf = tarvena_app::project_file;
        const QString kept = path("only-what-opens.tarvenaproj");
        const QUrl url = QUrl::fromLocalFile(kept);
        AppController c;
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj"))).value("ok").toBool());
        const QVariantMap record{{"boardText", "Ks Qh 7d 4c 2s"}};
        QVERIFY(c.saveProject(url, record));
        const QByteArray earlier = readBytes(kept);

        QVariantMap longRange = record;
        longRange.insert("oopRangeText", QString(32769, 'A'));
        QVERIFY(!c.saveProject(url, longRange));
        QCOMPARE(c.lastProjectError(),
                 QString("The project was not saved, as the file would not open again: "
                         "project.oopRangeText is longer than such a text can be (at most 32768 "
                         "bytes)"));
        QCOMPARE(readBytes(kept), earlier);

        pf::ReadOutcome read = pf::parse(earlier);
        QVERIFY(read.ok);
        QCOMPARE(pf::saveProblem(read.contents), QString());
        pf::Contents changed = read.contents;
        changed.lastUiCfg.insert("ip_range", QString(32769, 'A'));
        QCOMPARE(pf::saveProblem(changed),
                 QString("lastUiCfg.ip_range is longer than such a text can be (at most 32768 "
                         "bytes)"));
        changed = read.contents;
        changed.locks[0].insert("XYZ", tarvena_app::LockedAction{0, 1.0});
        QCOMPARE(pf::saveProblem(changed), QString("nodeLocks: XYZ is not a hand class"));

        // The size a project file may have: a file one byte larger is not committed, one as
        // large opens within the same size and not within one byte less.
        const qint64 size = earlier.size();
        const pf::SaveOutcome over = pf::save(url, read.contents, size - 1);
        QVERIFY(!over.ok);
        QCOMPARE(over.error, QString("The project was not saved: its file would be larger than "
                                     "%1, the most a project file can hold")
                                 .arg(QLocale().formattedDataSize(size - 1)));
        QCOMPARE(readBytes(kept), earlier);
        QCOMPARE(QDir(m_dir.path()).entryList({"only-what-opens*"}, QDir::Files | QDir::Hidden),
                 QStringList{"only-what-opens.tarvenaproj"});
        QVERIFY(pf::save(url, read.contents, size).ok);
        QCOMPARE(readBytes(kept), earlier);
        QVERIFY(pf::load(url, size).ok);
        QCOMPARE(pf::load(url, size - 1).error, QString("File is too large"));
    }

    void aFailedSaveSaysWhyAndKeepsTheEarlierFile()
    {
        AppController c;
        QVERIFY(!c.saveProject(QUrl("qrc:/x.tarvenaproj"), {}));
        QCOMPARE(c.lastProjectError(), QString("Invalid/non-local file URL"));
        QVERIFY(!c.saveProject(QUrl::fromLocalFile(path("no/such/dir/x.tarvenaproj")), {}));
        QCOMPARE(c.lastProjectError(), QString("Failed to open file: No such file or directory"));

        // A directory in the way of the save: the commit fails and the directory stays.
        QDir(m_dir.path()).mkpath("taken/inner");
        QVERIFY(!c.saveProject(QUrl::fromLocalFile(path("taken")), {}));
        QVERIFY(!c.lastProjectError().isEmpty());
        QVERIFY(QFileInfo(path("taken/inner")).isDir());

        const QString kept = path("kept.tarvenaproj");
        QVERIFY(c.saveProject(QUrl::fromLocalFile(kept), {{"boardText", "Ks Qh 7d"}}));
        QCOMPARE(c.lastProjectError(), QString());
        QVERIFY(QJsonDocument::fromJson(readBytes(kept)).isObject());

        // Results of another board than the setup's (changed after the solve) would make a file
        // that does not open: the save is refused, says why, and the earlier file stays.
        QVERIFY(c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj"))).value("ok").toBool());
        const QByteArray earlier = readBytes(kept);
        QVERIFY(!c.saveProject(QUrl::fromLocalFile(kept), {{"boardText", "Ks Qh 7c 2d"}}));
        QCOMPARE(c.lastProjectError(),
                 QString("The results are for the board KsQh7d4c2s, but the setup shows the board "
                         "Ks Qh 7c 2d. Set the board back or solve again, then save."));
        QCOMPARE(readBytes(kept), earlier);
        QVERIFY(c.saveProject(QUrl::fromLocalFile(kept), {{"boardText", "ks qh 7D 4C 2s"}}));
    }

    // Loading while a solve runs: the solve is cancelled and its late reports change nothing of
    // the loaded results; a new solve starts once its worker is gone.
    void aLoadDuringASolveWins()
    {
        AppController c;
        c.startSolveWithConfig(flopRequest());
        QVERIFY(c.running());
        QTRY_VERIFY_WITH_TIMEOUT(c.statusText().startsWith("Iter "), 30000);

        const QVariantMap answer = c.loadProject(QUrl::fromLocalFile(path("small.tarvenaproj")));
        QVERIFY(answer.value("ok").toBool());
        QCOMPARE(c.running(), false);
        QCOMPARE(c.progress(), 0.0);
        const QVariantList loaded = observable(c, {0});
        const QString status = c.statusText();

        QElapsedTimer timer;
        timer.start();
        do {
            QTest::qWait(20);
        } while (timer.elapsed() < 300);
        QCOMPARE(c.statusText(), status);
        QCOMPARE(c.running(), false);
        QCOMPARE(observable(c, {0}), loaded);

        QTRY_VERIFY_WITH_TIMEOUT(
            (c.startSolveWithConfig(riverRequest(20)), c.statusText() != "Already running"),
            10000);
        QVERIFY(waitUntilIdle(c, 30000));
        QCOMPARE(c.statusText(), QString("Done"));
        QCOMPARE(c.resultIterations(), 20);
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

QTEST_MAIN(ProjectFileTest)
#include "project_file_qtest.moc"
