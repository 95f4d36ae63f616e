#include "app/project_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/atomic_file.h"
#include "app/file_errors.h"
#include "app/file_location.h"
#include "app/json_tree.h"
#include "app/parallel_parts.h"
#include "app/platform_info.h"
#include "app/project_checks.h"
#include "app/read_budget.h"
#include "app/regular_file.h"
#include "app/session/node_reach.h"

namespace tarvena_app::project_file {

namespace {

const QString kFormat = QStringLiteral("tarvena_project");
constexpr std::string_view kFormatUtf8 = "tarvena_project";
constexpr int kVersion = 1;
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();

// The keys of a solve request (the interface's SolveConfigMap and the controller's re-solve flag),
// the members of "lastUiCfg" that are read; null-terminated.
const char *const kRequestKeys[] = {
    "board", "oop_range", "ip_range", "starting_pot", "effective_stack", "rake_percent",
    "rake_cap", "starting_street", "max_iterations", "target_exploitability", "thread_count",
    "oop_flop_bet_sizes", "oop_flop_raise_sizes", "oop_flop_add_all_in", "oop_flop_dont_donk",
    "oop_turn_bet_sizes", "oop_turn_raise_sizes", "oop_turn_add_all_in", "oop_turn_dont_donk",
    "oop_river_bet_sizes", "oop_river_raise_sizes", "oop_river_add_all_in", "oop_river_dont_donk",
    "ip_flop_bet_sizes", "ip_flop_raise_sizes", "ip_flop_add_all_in", "ip_flop_dont_donk",
    "ip_turn_bet_sizes", "ip_turn_raise_sizes", "ip_turn_add_all_in", "ip_turn_dont_donk",
    "ip_river_bet_sizes", "ip_river_raise_sizes", "ip_river_add_all_in", "ip_river_dont_donk",
    "oop_add_all_in_jam_threshold_enabled", "oop_add_all_in_jam_threshold_pct",
    "ip_add_all_in_jam_threshold_enabled", "ip_add_all_in_jam_threshold_pct", "apply_node_locks",
    nullptr};

// A message of the controller's; the sources are marked with QT_TRANSLATE_NOOP where used.
QString message(const char *source)
{
    return QCoreApplication::translate("AppController", source);
}

// --- writing --------------------------------------------------------------------------------

// Streams JSON text in the layout of QJsonDocument::Compact to a device, in chunks, and stops
// writing once the text would pass `maxBytes` (tooLarge then tells).
class JsonWriter
{
public:
    explicit JsonWriter(QIODevice &out, qint64 maxBytes = std::numeric_limits<qint64>::max())
        : m_out(out), m_maxBytes(maxBytes)
    {
        m_buffer.reserve(kChunk + 4096);
    }

    bool tooLarge() const { return m_tooLarge; }

    // A member of an object: its key and what writes its value.
    using Member = std::pair<QString, std::function<void()>>;

    bool finish()
    {
        flush();
        return !m_failed;
    }

    void raw(const char *text) { m_buffer.append(text); }
    void raw(const QByteArray &text) { m_buffer.append(text); }

    void string(std::string_view utf8)
    {
        static const char hex[] = "0123456789abcdef";
        m_buffer.append('"');
        for (const char c : utf8) {
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                m_buffer.append("\\\"");
                break;
            case '\\':
                m_buffer.append("\\\\");
                break;
            case '\b':
                m_buffer.append("\\b");
                break;
            case '\f':
                m_buffer.append("\\f");
                break;
            case '\n':
                m_buffer.append("\\n");
                break;
            case '\r':
                m_buffer.append("\\r");
                break;
            case '\t':
                m_buffer.append("\\t");
                break;
            default:
                if (u < 0x20) {
                    m_buffer.append("\\u00");
                    m_buffer.append(hex[u >> 4]);
                    m_buffer.append(hex[u & 0xf]);
                } else {
                    m_buffer.append(c);
                }
            }
        }
        m_buffer.append('"');
    }

    void string(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        string(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }

    void integer(qint64 value)
    {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        m_buffer.append(digits, written.ptr - digits);
    }

    // The shortest text that reads back as the same double; null when not finite.
    void number(double value)
    {
        if (std::isfinite(value))
            m_buffer.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
        else
            m_buffer.append("null");
    }

    void boolean(bool value) { m_buffer.append(value ? "true" : "false"); }

    void value(const QJsonValue &v)
    {
        switch (v.type()) {
        case QJsonValue::Bool:
            boolean(v.toBool());
            break;
        case QJsonValue::Double:
            if (v.toDouble() == double(v.toInteger()) && std::abs(v.toDouble()) < 9.0e15)
                integer(v.toInteger());
            else
                number(v.toDouble());
            break;
        case QJsonValue::String:
            string(v.toString());
            break;
        case QJsonValue::Array: {
            const QJsonArray array = v.toArray();
            this->array(array.size(),
                        [&](qsizetype i) { value(array.at(i)); });
            break;
        }
        case QJsonValue::Object: {
            const QJsonObject object = v.toObject(); // keys in ascending order
            std::vector<Member> members;
            members.reserve(static_cast<std::size_t>(object.size()));
            for (auto it = object.begin(); it != object.end(); ++it) {
                const QJsonValue member = it.value();
                members.emplace_back(it.key(), [this, member] { value(member); });
            }
            this->object(std::move(members));
            break;
        }
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            raw("null");
            break;
        }
    }

    // A value made of maps, lists, texts, numbers and flags, written as value() writes the JSON
    // value the platform makes of it, without making that value first: a result's node answers
    // are many thousand maps. Anything else goes through the JSON value.
    void variant(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QVariantMap: {
            const QVariantMap map = v.toMap(); // keys in ascending order, as value() writes them
            raw("{");
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (it != map.cbegin())
                    raw(",");
                string(it.key());
                raw(":");
                variant(it.value());
                flushIfFull();
            }
            raw("}");
            break;
        }
        case QMetaType::QVariantList: {
            const QVariantList list = v.toList();
            array(list.size(), [&](qsizetype i) { variant(list.at(i)); });
            break;
        }
        case QMetaType::QStringList: {
            const QStringList list = v.toStringList();
            array(list.size(), [&](qsizetype i) { string(list.at(i)); });
            break;
        }
        case QMetaType::QString:
            string(v.toString());
            break;
        case QMetaType::Bool:
            boolean(v.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15)
                integer(static_cast<qint64>(d));
            else
                number(d);
            break;
        }
        default:
            value(QJsonValue::fromVariant(v));
        }
    }

    // An object whose members are written in ascending key order.
    void object(std::vector<Member> members)
    {
        std::sort(members.begin(), members.end(),
                  [](const Member &a, const Member &b) { return a.first < b.first; });
        raw("{");
        for (std::size_t i = 0; i < members.size(); ++i) {
            string(members[i].first);
            raw(":");
            members[i].second();
            raw(i + 1 < members.size() ? "," : "");
            flushIfFull();
        }
        raw("}");
    }

    // An array of `count` elements, element i written by `element(i)`.
    template <typename Element>
    void array(qsizetype count, Element &&element)
    {
        raw("[");
        for (qsizetype i = 0; i < count; ++i) {
            element(i);
            raw(i + 1 < count ? "," : "");
            flushIfFull();
        }
        raw("]");
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;

    void flushIfFull()
    {
        if (m_buffer.size() >= kChunk)
            flush();
    }

    void flush()
    {
        if (!m_failed && m_buffer.size() > m_maxBytes - m_written) {
            m_tooLarge = true;
            m_failed = true;
        }
        if (!m_failed && !m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size())
            m_failed = true;
        m_written += m_buffer.size();
        m_buffer.clear();
    }

    QIODevice &m_out;
    const qint64 m_maxBytes;
    qint64 m_written = 0;
    QByteArray m_buffer;
    bool m_failed = false;
    bool m_tooLarge = false;
};

void writeNodeMeta(JsonWriter &w, const NodeMetaTable &tree, std::size_t i, int effectiveStack)
{
    const NodeMetaTable::Node &node = tree.node(i);
    const auto member = [&](const char *key) {
        w.raw(key);
    };
    w.raw("{");
    member("\"chanceDeal\":");
    w.string(tree.text(node.chanceDeal));
    w.raw(",");
    member("\"effectiveStack\":");
    w.integer(effectiveStack);
    w.raw(",");
    member("\"hasChildren\":");
    w.boolean(node.actionCount > 0);
    w.raw(",");
    member("\"investedIp\":");
    w.integer(node.investedIp);
    w.raw(",");
    member("\"investedOop\":");
    w.integer(node.investedOop);
    w.raw(",");
    member("\"nodeType\":");
    w.string(tree.text(node.nodeType));
    w.raw(",");
    member("\"player\":");
    w.string(tree.text(node.player));
    w.raw(",");
    member("\"pot\":");
    w.integer(node.pot);
    w.raw("}");
}

void writeNodeActions(JsonWriter &w, const NodeMetaTable &tree, std::size_t i)
{
    const auto actions = tree.actions(i);
    w.array(static_cast<qsizetype>(actions.size()), [&](qsizetype a) {
        const NodeMetaTable::Action &action = actions[static_cast<std::size_t>(a)];
        w.raw("{");
        w.raw("\"actionType\":");
        w.string(tree.text(action.actionType));
        w.raw(",");
        w.raw("\"childIndex\":");
        w.integer(action.childIndex);
        w.raw(",");
        w.raw("\"frequency\":");
        w.number(double(action.frequency));
        w.raw(",");
        w.raw("\"name\":");
        w.string(tree.text(action.name));
            w.raw("}");
    });
}

template <typename Value>
std::vector<int> sortedKeys(const QHash<int, Value> &hash)
{
    std::vector<int> keys;
    keys.reserve(static_cast<std::size_t>(hash.size()));
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        keys.push_back(it.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Cache rows {"data", "nodeIndex"} (and "seat" when given), in ascending node order.
template <typename Value>
void writeCacheRows(JsonWriter &w, const QHash<int, Value> &cache, const char *seat,
                    bool &first)
{
    for (const int node : sortedKeys(cache)) {
        if (!first)
            w.raw(",");
        first = false;
        std::vector<JsonWriter::Member> row;
        row.reserve(3);
        const QVariant data = QVariant::fromValue(cache.value(node));
        row.emplace_back(QStringLiteral("data"), [&w, data] { w.variant(data); });
        row.emplace_back(QStringLiteral("nodeIndex"), [&w, node] { w.integer(node); });
        if (seat)
            row.emplace_back(QStringLiteral("seat"), [&w, seat] { w.string(std::string_view(seat)); });
        w.object(std::move(row));
    }
}

template <typename Value>
void writeCache(JsonWriter &w, const QHash<int, Value> &cache)
{
    bool first = true;
    w.raw("[");
    writeCacheRows(w, cache, nullptr, first);
        w.raw("]");
}

void writeResults(JsonWriter &w, const Results &r)
{
    const NodeMetaTable *tree = r.tree.get();
    const qsizetype nodes = r.nodeCount();
    std::vector<JsonWriter::Member> m;
    m.reserve(10);
    m.emplace_back("resultBoardText", [&] { w.string(r.boardText); });
    m.emplace_back("resultEvIp", [&] { w.number(r.evIp); });
    m.emplace_back("resultEvOop", [&] { w.number(r.evOop); });
    m.emplace_back("resultExploitability", [&] { w.number(r.exploitability); });
    m.emplace_back("resultIterations", [&] { w.integer(r.iterations); });
    m.emplace_back("resultStartingPot", [&] { w.integer(r.startingPot); });
    m.emplace_back("resultsSummary", [&] { w.string(r.summary); });
    // Results made by the reach of each seat at a node carry the mark; results that came from
    // a file of an earlier version go out as they came, without it.
    if (!r.earlierVersion)
        m.emplace_back("reachWeighted", [&] { w.boolean(true); });
    m.emplace_back("rootActions",
                   [&] { w.value(QJsonValue::fromVariant(r.rootActions)); });
    m.emplace_back("treeNodeActions", [&] {
        w.array(nodes, [&](qsizetype i) {
            writeNodeActions(w, *tree, static_cast<std::size_t>(i));
        });
    });
    m.emplace_back("treeNodeMeta", [&] {
        w.array(nodes, [&](qsizetype i) {
            writeNodeMeta(w, *tree, static_cast<std::size_t>(i), r.effectiveStack);
        });
    });
    w.object(std::move(m));
}

void writeCaches(JsonWriter &w, const NodeCaches &c)
{
    std::vector<JsonWriter::Member> m;
    m.reserve(5);
    m.emplace_back("handStrategyByNode", [&] { writeCache(w, c.handStrategy); });
    m.emplace_back("actionStatsByNode", [&] { writeCache(w, c.actionStats); });
    m.emplace_back("handCombosByNode", [&] { writeCache(w, c.handCombos); });
    m.emplace_back("handBucketsByNode", [&] { writeCache(w, c.handBuckets); });
    m.emplace_back("seatHandCombosByNode", [&] {
        bool first = true;
        w.raw("[");
        writeCacheRows(w, c.seatHandCombosOop, "OOP", first);
        writeCacheRows(w, c.seatHandCombosIp, "IP", first);
                w.raw("]");
    });
    w.object(std::move(m));
}

// Lock rows of the nodes of the tree, by node, then hand.
void writeLocks(JsonWriter &w, const NodeLockTable &locks, int nodeCount)
{
    struct Row {
        int node;
        QByteArray hand;
        LockedAction lock;
    };
    std::vector<Row> rows;
    for (auto node = locks.cbegin(); node != locks.cend(); ++node) {
        if (node.key() < 0 || node.key() >= nodeCount)
            continue;
        for (auto hand = node.value().cbegin(); hand != node.value().cend(); ++hand)
            rows.push_back({node.key(), hand.key(), hand.value()});
    }
    std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.node != b.node ? a.node < b.node : a.hand < b.hand;
    });
    w.array(static_cast<qsizetype>(rows.size()), [&](qsizetype i) {
        const Row &row = rows[static_cast<std::size_t>(i)];
        std::vector<JsonWriter::Member> m;
        m.reserve(4);
        m.emplace_back("actionIndex", [&] { w.integer(row.lock.actionIndex); });
        m.emplace_back("actionProb", [&] { w.number(row.lock.actionProb); });
        m.emplace_back("hand", [&] { w.string(QString::fromUtf8(row.hand)); });
        m.emplace_back("nodeIndex", [&] { w.integer(row.node); });
        w.object(std::move(m));
    });
}

// --- reading --------------------------------------------------------------------------------

// The most that the bytes of a file of `fileBytes`, its parsed document and its tree may take
// while it is read: a few times its size (a project this program wrote takes less than twice),
// and some room for a small file.
std::uint64_t memoryCap(std::uint64_t fileBytes)
{
    return kMemoryPerFileByte * fileBytes + kMemoryAnyFile;
}

// Why a file is refused: the place and the problem, a technical detail that stays in English.
// Thrown inside the reader only.
struct Refusal {
    QString detail;
};

[[noreturn]] void damaged(const QString &where, const char *problem)
{
    throw Refusal{where + QLatin1Char(' ') + QLatin1String(problem)};
}

// `detail` names the place and the problem.
[[noreturn]] void damaged(const QString &detail)
{
    throw Refusal{detail};
}

void refuseIf(const QString &problem)
{
    if (!problem.isEmpty())
        damaged(problem);
}

// Where a value lies in the file ("results.treeNodeMeta[3].pot"), for the message of a refused
// file: a member name or an element number with a pointer to the place of its container, so
// that the text is put together only when a file is refused. The container's place must outlive
// it (each lies in a Field on the reader's stack).
struct Where {
    const Where *parent = nullptr; // null: the top of the document
    std::string_view key;          // a member's name
    qsizetype index = -1;          // an element's number, or -1 for a member

    QString text() const
    {
        if (!parent)
            return QString();
        const QString up = parent->text();
        if (index >= 0)
            return QStringLiteral("%1[%2]").arg(up).arg(index);
        const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
        return up.isEmpty() ? name : up + QLatin1Char('.') + name;
    }
};

// `problem` is a technical detail and stays in English.
[[noreturn]] void damaged(const Where &where, const char *problem)
{
    damaged(where.text(), problem);
}

// A problem whose place follows that of `where` ("[3].c1 is a card of the board").
void refuseIf(const QString &problem, const Where &where)
{
    if (!problem.isEmpty())
        damaged(where.text() + problem);
}

// A member of an object, or Undefined when it is missing.
struct Field {
    JsonValue value;
    Where where;

    bool missing() const { return value.isUndefined(); }
};

Field member(const JsonValue &object, const Where &where, const char *key)
{
    return {object.member(key), Where{&where, key}};
}

Field element(const JsonValue &array, const Where &where, qsizetype i)
{
    return {array.at(i), Where{&where, {}, i}};
}

// --- what the reader keeps -------------------------------------------------------------------

// What the reader keeps of a file: the members it reads, each as deep as it reads them. Anything
// else (a field of a later version, padding) is checked as JSON and never built. A member the
// reader is taught to read must be named here too, or it reads as missing.
const JsonKeep &fileKeep()
{
    const JsonKeep &plain = project_checks::plainKeep();
    const auto object = [&](std::initializer_list<std::string_view> names) {
        JsonKeep keep;
        for (const std::string_view name : names)
            keep.members.push_back({name, &plain});
        return keep;
    };
    const auto listOf = [](const JsonKeep *element) {
        JsonKeep keep;
        keep.element = element;
        keep.onlyContainers = true;
        return keep;
    };
    const auto cacheRows = [&](project_checks::CacheData kind) {
        JsonKeep row = object({"nodeIndex", "seat"});
        row.members.push_back({"data", project_checks::cacheDataKeep(kind)});
        return row;
    };
    static const JsonKeep project = [&] {
        JsonKeep keep;
        for (const project_checks::ProjectField &field : project_checks::projectFields())
            keep.members.push_back({field.name, &plain});
        return keep;
    }();
    static const JsonKeep rootAction = object({"name", "actionType", "frequency"});
    static const JsonKeep rootActions = listOf(&rootAction);
    static const JsonKeep nodeMeta =
        object({"nodeType", "chanceDeal", "player", "pot", "investedOop", "investedIp",
                "effectiveStack", "hasChildren"});
    static const JsonKeep nodeMetas = listOf(&nodeMeta);
    static const JsonKeep action = object({"name", "actionType", "frequency", "childIndex"});
    static const JsonKeep actionList = listOf(&action);
    static const JsonKeep actionLists = listOf(&actionList);
    static const JsonKeep results = [&] {
        JsonKeep keep = object({"resultsSummary", "resultStartingPot", "resultIterations",
                                "resultExploitability", "resultEvOop", "resultEvIp",
                                "resultBoardText", "reachWeighted"});
        keep.members.push_back({"rootActions", &rootActions});
        keep.members.push_back({"treeNodeMeta", &nodeMetas});
        keep.members.push_back({"treeNodeActions", &actionLists});
        return keep;
    }();
    using project_checks::CacheData;
    static const JsonKeep strategyRow = cacheRows(CacheData::HandStrategy);
    static const JsonKeep statsRow = cacheRows(CacheData::ActionStats);
    static const JsonKeep combosRow = cacheRows(CacheData::HandCombos);
    static const JsonKeep bucketsRow = cacheRows(CacheData::HandBuckets);
    static const JsonKeep seatRow = cacheRows(CacheData::SeatHandCombos);
    static const JsonKeep strategyRows = listOf(&strategyRow);
    static const JsonKeep statsRows = listOf(&statsRow);
    static const JsonKeep combosRows = listOf(&combosRow);
    static const JsonKeep bucketsRows = listOf(&bucketsRow);
    static const JsonKeep seatRows = listOf(&seatRow);
    static const JsonKeep caches{{{"handStrategyByNode", &strategyRows},
                                  {"actionStatsByNode", &statsRows},
                                  {"handCombosByNode", &combosRows},
                                  {"handBucketsByNode", &bucketsRows},
                                  {"seatHandCombosByNode", &seatRows}}};
    static const JsonKeep lock = object({"nodeIndex", "hand", "actionIndex", "actionProb"});
    static const JsonKeep locks = listOf(&lock);
    static const JsonKeep request = [&] {
        JsonKeep keep;
        for (const char *const *key = kRequestKeys; *key; ++key)
            keep.members.push_back({*key, &plain});
        return keep;
    }();
    static const JsonKeep file = [&] {
        JsonKeep keep = object({"format", "version", "hasResults"});
        keep.members.push_back({"project", &project});
        keep.members.push_back({"results", &results});
        keep.members.push_back({"nodeCaches", &caches});
        keep.members.push_back({"nodeLocks", &locks});
        keep.members.push_back({"lastUiCfg", &request});
        return keep;
    }();
    return file;
}

// About what the variant a value turns into takes, in bytes: charged before it is built.
std::uint64_t variantCost(const JsonValue &value)
{
    constexpr std::uint64_t kVariant = 32; // one QVariant
    constexpr std::uint64_t kText = 32;    // a QString's header and allocation overhead
    constexpr std::uint64_t kNode = 64;    // a map node with its key
    std::uint64_t cost = kVariant;
    if (value.isString()) {
        cost += kText + 2 * value.utf8().size();
    } else if (value.isArray()) {
        for (qsizetype i = 0; i < value.size(); ++i)
            cost += variantCost(value.at(i));
    } else if (value.isObject()) {
        for (qsizetype i = 0; i < value.size(); ++i)
            cost += kNode + 2 * value.keyAt(i).size() + variantCost(value.valueAt(i));
    }
    return cost;
}

// An object; a missing one reads as empty (it has no members).
JsonValue objectOf(const Field &f)
{
    if (f.missing())
        return JsonValue();
    if (!f.value.isObject())
        damaged(f.where, "is not an object");
    return f.value;
}

// An array; a missing one reads as empty.
JsonValue arrayOf(const Field &f)
{
    if (f.missing())
        return JsonValue();
    if (!f.value.isArray())
        damaged(f.where, "is not a list");
    return f.value;
}

// A text as UTF-8, valid while the parsed document lives; empty when missing.
std::string_view utf8Of(const Field &f)
{
    if (f.missing())
        return {};
    if (!f.value.isString())
        damaged(f.where, "is not a text");
    return f.value.utf8();
}

QString textOf(const Field &f)
{
    const std::string_view text = utf8Of(f);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool flagOf(const Field &f)
{
    if (f.missing())
        return false;
    if (!f.value.isBool())
        damaged(f.where, "is not true or false");
    return f.value.toBool();
}

// A whole number in [low, 2^31 - 1]; `fallback` when missing.
int integerOf(const Field &f, int low, int fallback)
{
    if (f.missing())
        return fallback;
    if (!f.value.isDouble())
        damaged(f.where, "is not a number");
    const double d = f.value.toDouble();
    if (!(d >= double(low) && d <= kIntMax) || d != std::floor(d))
        damaged(f.where, "is not a whole number in range");
    return static_cast<int>(d);
}

// A number; null (what a value that was not finite is written as) reads as NaN.
double numberOf(const Field &f, double fallback)
{
    if (f.missing())
        return fallback;
    if (f.value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    if (!f.value.isDouble())
        damaged(f.where, "is not a number");
    return f.value.toDouble();
}

// A number held in single precision.
float floatOf(const Field &f)
{
    const double d = numberOf(f, 0.0);
    if (std::abs(d) > double(std::numeric_limits<float>::max()))
        damaged(f.where, "is out of range");
    return static_cast<float>(d);
}

// The root's actions as the results page lists them: no more than the root has (`most`).
QVariantList rootActionsOf(const Field &f, std::size_t most, BudgetCharge &variants)
{
    const JsonValue list = arrayOf(f);
    if (std::size_t(list.size()) > most)
        damaged(QStringLiteral("%1 has %2 entries, more than the root's %3 actions")
                    .arg(f.where.text())
                    .arg(list.size())
                    .arg(most));
    variants.add(variantCost(list));
    QVariantList actions;
    actions.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Field entry = element(list, f.where, i);
        const JsonValue object = objectOf(entry);
        QVariantMap action;
        action.insert(QStringLiteral("name"), textOf(member(object, entry.where, "name")));
        action.insert(QStringLiteral("actionType"),
                      textOf(member(object, entry.where, "actionType")));
        action.insert(QStringLiteral("frequency"),
                      floatOf(member(object, entry.where, "frequency")));
        actions.append(action);
    }
    return actions;
}

// Nodes [begin, end) of the tree, read on one thread: node and action records whose texts are
// numbers of the part's own text list, and the actions' positions counted within the part.
// Reads items [0, count) of a list in parts, one per thread (at most 8 threads, each part at
// least `perPart` items but the last), the first part on this thread. `read(part)` fills a
// part (with `begin`, `end`, `charge` and `failure` members) and stops at its first fault;
// a fault is rethrown here, that of the lowest part first, so a refused file names the first
// fault in list order, as one thread would.
template <typename Part, typename Read>
std::vector<Part> readInParts(qsizetype count, qsizetype perPart, ReadBudget *budget, Read read)
{
    const std::size_t partCount = std::clamp<std::size_t>(
        parallel_parts::readingThreads(), 1,
        std::size_t(std::max<qsizetype>((count + perPart - 1) / perPart, 1)));
    const auto threads = static_cast<qsizetype>(partCount);
    std::vector<Part> parts(partCount);
    for (qsizetype k = 0; k < threads; ++k) {
        parts[std::size_t(k)].charge = BudgetCharge(budget);
        parts[std::size_t(k)].begin = count * k / threads;
        parts[std::size_t(k)].end = count * (k + 1) / threads;
    }
    parallel_parts::runParts(partCount, partCount, [&read, &parts](std::size_t k) {
        try {
            read(parts[k]);
        } catch (...) {
            parts[k].failure = std::current_exception();
        }
    });
    for (const Part &part : parts) {
        if (part.failure)
            std::rethrow_exception(part.failure);
    }
    return parts;
}

struct TreePart {
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<NodeMetaTable::Node> nodes;
    std::vector<NodeMetaTable::Action> actions;
    std::vector<std::string> texts{std::string()}; // 0 is the empty text, as in the table
    std::exception_ptr failure;                    // why the part was refused, if it was
    BudgetCharge charge;                           // what the lists above hold
};

struct TextIds {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const
    {
        return std::hash<std::string_view>{}(text);
    }
};

void readTreePart(TreePart &part, const JsonValue &metas, const Where &metasWhere,
                  const JsonValue &actionLists, const Where &actionsWhere, qsizetype count,
                  int *effectiveStack)
{
    std::unordered_map<std::string, std::uint32_t, TextIds, std::equal_to<>> ids{{"", 0}};
    const auto intern = [&](const Field &f) -> std::uint32_t {
        const std::string_view text = utf8Of(f);
        if (const auto found = ids.find(text); found != ids.end())
            return found->second;
        const auto id = static_cast<std::uint32_t>(part.texts.size());
        part.charge.add(2 * (sizeof(std::string) + text.size()) + 64);
        part.texts.emplace_back(text);
        ids.emplace(part.texts.back(), id);
        return id;
    };
    const auto nodes = static_cast<std::size_t>(part.end - part.begin);
    part.charge.add(nodes * (sizeof(NodeMetaTable::Node) + sizeof(NodeMetaTable::Action)));
    part.nodes.reserve(nodes);
    part.actions.reserve(nodes);
    for (qsizetype i = part.begin; i < part.end; ++i) {
        NodeMetaTable::Node node;
        if (i < metas.size()) {
            const Field entry = element(metas, metasWhere, i);
            const JsonValue meta = objectOf(entry);
            node.nodeType = intern(member(meta, entry.where, "nodeType"));
            node.chanceDeal = intern(member(meta, entry.where, "chanceDeal"));
            node.player = intern(member(meta, entry.where, "player"));
            node.pot = integerOf(member(meta, entry.where, "pot"), 0, 0);
            node.investedOop = integerOf(member(meta, entry.where, "investedOop"), 0, 0);
            node.investedIp = integerOf(member(meta, entry.where, "investedIp"), 0, 0);
            const int stack = integerOf(member(meta, entry.where, "effectiveStack"), 0, 0);
            flagOf(member(meta, entry.where, "hasChildren")); // follows from the actions
            if (i == 0)
                *effectiveStack = stack;
        }
        const Field listField = element(actionLists, actionsWhere, i);
        const JsonValue list = arrayOf(listField);
        // More actions than the node's kind may have are refused before any is read.
        if (std::size_t(list.size()) > project_checks::kMaxDecisionActions)
            refuseIf(project_checks::actionCountProblem(
                part.texts[node.nodeType], std::size_t(list.size()), listField.where.text()));
        if (part.actions.size() + std::size_t(list.size()) >
            std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("node table too large");
        node.firstAction = static_cast<std::uint32_t>(part.actions.size());
        node.actionCount = static_cast<std::uint32_t>(list.size());
        if (part.actions.capacity() - part.actions.size() < std::size_t(list.size())) {
            const std::size_t wanted = std::max(part.actions.capacity() * 2,
                                                part.actions.size() + std::size_t(list.size()));
            part.charge.add((wanted - part.actions.capacity()) * sizeof(NodeMetaTable::Action));
            part.actions.reserve(wanted);
        }
        for (qsizetype a = 0; a < list.size(); ++a) {
            const Field entry = element(list, listField.where, a);
            const JsonValue object = objectOf(entry);
            NodeMetaTable::Action action;
            action.name = intern(member(object, entry.where, "name"));
            action.actionType = intern(member(object, entry.where, "actionType"));
            action.frequency = floatOf(member(object, entry.where, "frequency"));
            const Field child = member(object, entry.where, "childIndex");
            action.childIndex = integerOf(child, -1, -1);
            if (action.childIndex >= count)
                damaged(child.where, "is outside the node list");
            part.actions.push_back(action);
        }
        part.nodes.push_back(node);
    }
}

// The tree: node i from treeNodeMeta[i] and treeNodeActions[i]; the node count is the length of
// treeNodeActions. A large tree is read in parts on several threads, each node checked on its
// own there (a child index outside the tree is refused); a refused file names the first fault in
// node order, as one thread would. Whether the nodes form one tree is checked once they are
// joined.
std::shared_ptr<const NodeMetaTable> treeOf(const JsonValue &results, const Where &where,
                                            int *effectiveStack, BudgetCharge &kept)
{
    const Field metaField = member(results, where, "treeNodeMeta");
    const Field actionsField = member(results, where, "treeNodeActions");
    const JsonValue metas = arrayOf(metaField);
    const JsonValue actionLists = arrayOf(actionsField);
    const qsizetype count = actionLists.size();
    if (count == 0)
        return nullptr;
    if (count > qsizetype(kIntMax))
        damaged(actionsField.where, "is out of range");

    constexpr qsizetype kNodesPerPart = 1 << 12;
    const std::vector<TreePart> parts =
        readInParts<TreePart>(count, kNodesPerPart, kept.budget(), [&](TreePart &part) {
            readTreePart(part, metas, metaField.where, actionLists, actionsField.where, count,
                         effectiveStack);
        });

    // One list of nodes and actions, the texts numbered in the table's own list.
    auto table = std::make_shared<NodeMetaTable>();
    std::size_t actionTotal = 0;
    for (const TreePart &part : parts)
        actionTotal += part.actions.size();
    if (actionTotal > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("node table too large");
    kept.add(std::size_t(count) * sizeof(NodeMetaTable::Node) +
             actionTotal * sizeof(NodeMetaTable::Action));
    std::vector<NodeMetaTable::Node> nodes;
    std::vector<NodeMetaTable::Action> actions;
    nodes.reserve(static_cast<std::size_t>(count));
    actions.reserve(actionTotal);
    for (const TreePart &part : parts) {
        std::vector<std::uint32_t> textIds;
        textIds.reserve(part.texts.size());
        for (const std::string &text : part.texts)
            textIds.push_back(table->intern(text));
        const auto offset = static_cast<std::uint32_t>(actions.size());
        for (NodeMetaTable::Node node : part.nodes) {
            node.nodeType = textIds[node.nodeType];
            node.chanceDeal = textIds[node.chanceDeal];
            node.player = textIds[node.player];
            node.firstAction += offset;
            nodes.push_back(node);
        }
        for (NodeMetaTable::Action action : part.actions) {
            action.name = textIds[action.name];
            action.actionType = textIds[action.actionType];
            actions.push_back(action);
        }
    }
    table->assign(std::move(nodes), std::move(actions));
    // Each node's child indexes were checked in its part; whether they form one tree from the
    // root needs the whole table.
    refuseIf(project_checks::treeProblem(*table, where.text()));
    return table;
}

// The results with their tree; the board is checked against the tree and the record apart
// (project_checks::resultsBoard).
Results resultsOf(const Field &f, BudgetCharge &kept, BudgetCharge &variants)
{
    const JsonValue object = objectOf(f);
    Results r;
    r.summary = textOf(member(object, f.where, "resultsSummary"));
    r.startingPot = integerOf(member(object, f.where, "resultStartingPot"), 0, 0);
    r.iterations = integerOf(member(object, f.where, "resultIterations"), 0, 0);
    r.exploitability = numberOf(member(object, f.where, "resultExploitability"), 0.0);
    r.evOop = numberOf(member(object, f.where, "resultEvOop"), 0.0);
    r.evIp = numberOf(member(object, f.where, "resultEvIp"), 0.0);
    r.earlierVersion = !flagOf(member(object, f.where, "reachWeighted"));
    const Field board = member(object, f.where, "resultBoardText");
    r.boardText = textOf(board);
    if (!r.boardText.isEmpty() && !project_checks::isBoardText(r.boardText))
        damaged(board.where, "is not a board");
    r.tree = treeOf(object, f.where, &r.effectiveStack, kept);
    r.rootActions = rootActionsOf(
        member(object, f.where, "rootActions"),
        r.tree ? r.tree->node(0).actionCount : project_checks::kMaxDecisionActions, variants);
    return r;
}

// One row of a cache array as read: its node, its answers as the results page reads them and,
// in the per-seat cache, its seat.
enum class CacheSeat : std::uint8_t { None, Oop, Ip };
struct CacheRow {
    int node = 0;
    CacheSeat seat = CacheSeat::None;
    QVariant value;
};
struct CacheRowsPart {
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<CacheRow> rows;
    std::exception_ptr failure;
    BudgetCharge charge; // what the rows' answers hold
};

// The rows of one cache array, in order. Rows without a node index or with one outside the tree
// are skipped; a row kept holds no more entries than its node can have and no hand with a card
// of the board (`board`, card codes). The answers of many rows are read on several threads, as
// the tree is.
std::vector<CacheRow> cacheRowsOf(const Field &f, const NodeMetaTable *tree, std::uint64_t board,
                                  project_checks::CacheData kind, BudgetCharge &variants)
{
    const int nodeCount = tree ? static_cast<int>(tree->size()) : 0;
    const bool dataIsMap = kind == project_checks::CacheData::HandStrategy;
    const bool bySeat = kind == project_checks::CacheData::SeatHandCombos;
    const bool combos = bySeat || kind == project_checks::CacheData::HandCombos;
    const JsonValue rows = arrayOf(f);
    const auto readPart = [&](CacheRowsPart &part) {
        part.rows.reserve(std::size_t(part.end - part.begin));
        for (qsizetype i = part.begin; i < part.end; ++i) {
            const Field entry = element(rows, f.where, i);
            const JsonValue row = objectOf(entry);
            const int node = integerOf(member(row, entry.where, "nodeIndex"), -1, -1);
            const Field data = member(row, entry.where, "data");
            if (const QString problem = project_checks::cacheDataProblem(kind, data.value);
                !problem.isEmpty())
                damaged(data.where.text() + problem);
            if (node < 0 || node >= nodeCount)
                continue;
            refuseIf(project_checks::cacheDataBoundsProblem(
                         kind, data.value, tree->node(std::size_t(node)).actionCount),
                     data.where);
            if (combos)
                refuseIf(project_checks::comboBoardProblem(data.value, board), data.where);
            part.charge.add(variantCost(data.value));
            CacheRow read{node, CacheSeat::None, QVariant()};
            if (dataIsMap) {
                read.value = objectOf(data).toVariant().toMap();
            } else {
                const JsonValue list = arrayOf(data);
                for (qsizetype k = 0; k < list.size(); ++k)
                    objectOf(element(list, data.where, k));
                read.value = list.toVariant().toList();
            }
            if (bySeat) {
                const QString seat = textOf(member(row, entry.where, "seat")).trimmed().toUpper();
                read.seat = seat == QLatin1String("OOP")  ? CacheSeat::Oop
                            : seat == QLatin1String("IP") ? CacheSeat::Ip
                                                          : CacheSeat::None;
            }
            part.rows.push_back(std::move(read));
        }
    };
    constexpr qsizetype kRowsPerPart = 2;
    std::vector<CacheRowsPart> parts =
        readInParts<CacheRowsPart>(rows.size(), kRowsPerPart, variants.budget(), readPart);
    std::vector<CacheRow> all;
    std::size_t total = 0;
    for (const CacheRowsPart &part : parts)
        total += part.rows.size();
    all.reserve(total);
    for (CacheRowsPart &part : parts) {
        variants.absorb(std::move(part.charge));
        std::move(part.rows.begin(), part.rows.end(), std::back_inserter(all));
    }
    return all;
}

// Action statistics as the queries answer them: an equity or an EV written as null (NaN, the
// figure of an action nobody takes) reads as NaN again, not as a null that reads as 0; and an
// action that fewer than kReachedCombos combos take has neither, also in a file written before
// such actions lost their figures.
QVariantList actionStatsOf(const QVariant &value)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    QVariantList list = value.toList();
    for (QVariant &entry : list) {
        QVariantMap action = entry.toMap();
        // The checks let only numbers and null through; a whole number reads as an integer.
        const QVariant combos = action.value(QStringLiteral("combos"));
        bool number = false;
        const double count = combos.isValid() && !combos.isNull() ? combos.toDouble(&number) : 0.0;
        const bool untaken = number && count < kReachedCombos;
        for (const char *key : {"equity", "ev"}) {
            const auto it = action.find(QLatin1String(key));
            if (it != action.end() && (it->isNull() || untaken))
                *it = kNaN;
        }
        entry = action;
    }
    return list;
}

// The caches of the nodes of `tree` on `board` (card codes); a later row of a node replaces an
// earlier one.
NodeCaches cachesOf(const Field &f, const NodeMetaTable *tree, std::uint64_t board,
                    BudgetCharge &variants)
{
    const JsonValue object = objectOf(f);
    NodeCaches c;
    const auto fill = [&](const char *key, project_checks::CacheData kind, auto &cache) {
        using Value = typename std::decay_t<decltype(cache)>::mapped_type;
        for (CacheRow &row : cacheRowsOf(member(object, f.where, key), tree, board, kind, variants))
            cache.insert(row.node, row.value.value<Value>());
    };
    fill("handStrategyByNode", project_checks::CacheData::HandStrategy, c.handStrategy);
    for (CacheRow &row : cacheRowsOf(member(object, f.where, "actionStatsByNode"), tree, board,
                                     project_checks::CacheData::ActionStats, variants))
        c.actionStats.insert(row.node, actionStatsOf(row.value));
    fill("handCombosByNode", project_checks::CacheData::HandCombos, c.handCombos);
    fill("handBucketsByNode", project_checks::CacheData::HandBuckets, c.handBuckets);
    for (CacheRow &row : cacheRowsOf(member(object, f.where, "seatHandCombosByNode"), tree, board,
                                     project_checks::CacheData::SeatHandCombos, variants)) {
        if (row.seat == CacheSeat::Oop)
            c.seatHandCombosOop.insert(row.node, row.value.toList());
        else if (row.seat == CacheSeat::Ip)
            c.seatHandCombosIp.insert(row.node, row.value.toList());
    }
    return c;
}

// Lock rows: a row without a node, a hand or an action is skipped, and so is one whose node or
// action the tree does not have; a hand that is not a hand class is refused.
NodeLockTable locksOf(const Field &f, const NodeMetaTable *tree, BudgetCharge &kept)
{
    // A lock held takes a hash node with its hand's text; about this much with the table's share.
    constexpr std::uint64_t kLockBytes = 96;
    const JsonValue rows = arrayOf(f);
    NodeLockTable locks;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Field entry = element(rows, f.where, i);
        const JsonValue row = objectOf(entry);
        const int node = integerOf(member(row, entry.where, "nodeIndex"), -1, -1);
        const Field handField = member(row, entry.where, "hand");
        const QString hand = textOf(handField);
        const int action = integerOf(member(row, entry.where, "actionIndex"), -1, -1);
        const double prob = numberOf(member(row, entry.where, "actionProb"), 1.0);
        if (!hand.isEmpty() && !isHandClassLabel(hand))
            damaged(handField.where, "is not a hand class");
        if (node < 0 || hand.isEmpty() || action < 0 || std::isnan(prob))
            continue;
        if (!tree || static_cast<std::size_t>(node) >= tree->size() ||
            static_cast<std::uint32_t>(action) >= tree->node(std::size_t(node)).actionCount)
            continue;
        kept.add(kLockBytes);
        locks[node].insert(hand.toUtf8(), LockedAction{action, std::clamp(prob, 0.0, 1.0)});
    }
    return locks;
}

// The last solve request: a map of plain values, as the interface sends it.
QVariantMap requestOf(const Field &f, BudgetCharge &variants)
{
    const JsonValue object = objectOf(f);
    variants.add(variantCost(object));
    for (qsizetype i = 0; i < object.size(); ++i) {
        const JsonValue value = object.valueAt(i);
        if (value.isArray() || value.isObject())
            damaged(Where{&f.where, object.keyAt(i)}, "is not a plain value");
        if (value.isString())
            refuseIf(project_checks::requestTextProblem(object.keyAt(i), value.utf8(),
                                                        Where{&f.where, object.keyAt(i)}.text()));
    }
    return object.toVariant().toMap();
}

// The interface's project record, field by field: each known field with its kind and range
// checked (project_checks.h), as the interface holds it. A missing field, or one that is null
// (what a number that was not finite is written as), is left out, so the interface keeps what
// it had; other fields are never built.
QVariantMap projectRecordOf(const Field &f, BudgetCharge &variants)
{
    const JsonValue object = objectOf(f);
    QVariantMap record;
    for (const project_checks::ProjectField &field : project_checks::projectFields()) {
        const Field value = member(object, f.where, field.name.data());
        if (value.missing() || value.value.isNull())
            continue;
        QString problem;
        const QVariant read = project_checks::projectFieldValue(field, value.value, &problem);
        if (!read.isValid())
            damaged(value.where.text() + QLatin1Char(' ') + problem);
        variants.add(variantCost(value.value));
        record.insert(QString::fromLatin1(field.name.data(), qsizetype(field.name.size())), read);
    }
    return record;
}

bool versionIsOne(const JsonValue &version)
{
    if (version.isDouble())
        return version.toDouble() == double(kVersion);
    if (version.isString()) {
        bool ok = false;
        return version.toString().trimmed().toInt(&ok) == kVersion && ok;
    }
    return false;
}

// The file's text of `c` to `out`, no more than `maxBytes` of it (`*tooLarge` tells when it would
// be more); false when that or a write failed.
bool writeWithin(QIODevice &out, const Contents &c, qint64 maxBytes, bool *tooLarge)
{
    JsonWriter w(out, maxBytes);
    const int nodeCount = c.hasResults ? c.results.nodeCount() : 0;
    std::vector<JsonWriter::Member> m;
    m.reserve(8);
    m.emplace_back("format", [&] { w.string(kFormat); });
    m.emplace_back("version", [&] { w.integer(kVersion); });
    m.emplace_back("project", [&] { w.value(QJsonValue::fromVariant(c.project)); });
    m.emplace_back("hasResults", [&] { w.boolean(c.hasResults); });
    if (c.hasResults) {
        m.emplace_back("results", [&] { writeResults(w, c.results); });
        m.emplace_back("nodeCaches", [&] { writeCaches(w, c.caches); });
    }
    m.emplace_back("nodeLocks", [&] { writeLocks(w, c.locks, nodeCount); });
    m.emplace_back("lastUiCfg", [&] { w.value(QJsonValue::fromVariant(c.lastUiCfg)); });
    w.object(std::move(m));
    const bool written = w.finish();
    *tooLarge = w.tooLarge();
    return written;
}

} // namespace

// What the reader says of the project record, the last request and the board of the results,
// run on them before a byte is written (the record and the request hold texts the user typed,
// which the reader holds to their bounds), and the bounds of the tree and the locks. The tree
// and the per-node answers come from a solve or from a file the reader took, and hold to the
// game's bounds by their making; the tree is checked all the same, the answers are not.
QString saveProblem(const Contents &c)
{
    try {
        // The record and the request, written and read as the file will be.
        QByteArray text;
        {
            QBuffer buffer(&text);
            buffer.open(QIODevice::WriteOnly);
            JsonWriter w(buffer);
            w.object({{QStringLiteral("lastUiCfg"),
                       [&] { w.value(QJsonValue::fromVariant(c.lastUiCfg)); }},
                      {QStringLiteral("project"),
                       [&] { w.value(QJsonValue::fromVariant(c.project)); }}});
            if (!w.finish())
                return QStringLiteral("the project record cannot be written");
        }
        const std::optional<JsonTree> document = JsonTree::parse(
            std::string_view(text.constData(), std::size_t(text.size())), &fileKeep());
        if (!document)
            return QStringLiteral("the project record is not valid JSON once written");
        BudgetCharge variants;
        const Where top;
        const QVariantMap record =
            projectRecordOf(member(document->root(), top, "project"), variants);
        const Field request = member(document->root(), top, "lastUiCfg");
        requestOf(request, variants);
        refuseIf(project_checks::iterationLimitProblem(request.value.member("max_iterations"),
                                                       QStringLiteral("lastUiCfg.max_iterations")));

        if (c.hasResults) {
            const NodeMetaTable *tree = c.results.tree.get();
            refuseIf(project_checks::resultsBoard(tree, c.results.boardText,
                                                  record.value(QStringLiteral("boardText")),
                                                  QStringLiteral("results.resultBoardText"),
                                                  QStringLiteral("project.boardText"))
                         .problem);
            if (tree && !tree->empty()) {
                refuseIf(project_checks::actionBoundsProblem(*tree, QStringLiteral("results")));
                if (std::size_t(c.results.rootActions.size()) > tree->node(0).actionCount)
                    damaged(QStringLiteral("results.rootActions has more entries than the "
                                           "root's actions"));
            }
        }
        const int nodeCount = c.hasResults ? c.results.nodeCount() : 0;
        for (auto node = c.locks.cbegin(); node != c.locks.cend(); ++node) {
            if (node.key() < 0 || node.key() >= nodeCount)
                continue; // not written
            for (auto hand = node->cbegin(); hand != node->cend(); ++hand)
                if (!isHandClassLabel(QString::fromUtf8(hand.key())))
                    damaged(QStringLiteral("nodeLocks: %1 is not a hand class")
                                .arg(QString::fromUtf8(hand.key())));
        }
    } catch (const Refusal &refusal) {
        return refusal.detail;
    }
    return QString();
}

bool write(QIODevice &out, const Contents &c)
{
    bool tooLarge = false;
    return writeWithin(out, c, std::numeric_limits<qint64>::max(), &tooLarge);
}

SaveOutcome save(const QUrl &fileUrl, const Contents &contents, qint64 maxFileBytes)
{
    SaveOutcome outcome;
    const QString path = file_location::localPath(fileUrl);
    if (path.isEmpty() && fileUrl.isValid() && fileUrl.isLocalFile()) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Empty file path"));
        return outcome;
    }
    if (path.isEmpty()) {
        qWarning().noquote() << "saveProject: invalid/non-local URL:" << fileUrl.toString();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Invalid/non-local file URL"));
        return outcome;
    }
    // Results of another board than the record's would make a file that does not open (the
    // board was changed on the setup page after the solve): the user keeps both and is told.
    if (contents.hasResults &&
        !project_checks::boardMismatchProblem(contents.project.value(QStringLiteral("boardText")),
                                              contents.results.boardText, QString())
             .isEmpty()) {
        qWarning().noquote() << "saveProject: results of another board:" << path;
        const QString record = contents.project.value(QStringLiteral("boardText")).toString();
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController",
                                      "The results are for the board %1, but the setup shows "
                                      "the board %2. Set the board back or solve again, then "
                                      "save."))
                .arg(contents.results.boardText,
                     record.trimmed().isEmpty() ? QStringLiteral("—") : record.trimmed());
        return outcome;
    }
    // What the reader would refuse is not written: the user keeps the project and is told why.
    QString problem;
    try {
        problem = saveProblem(contents);
    } catch (const std::bad_alloc &) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to save file: %1"))
                            .arg(file_errors::reason(ENOMEM));
        return outcome;
    }
    if (!problem.isEmpty()) {
        qWarning().noquote() << "saveProject: would not open again:" << path << problem;
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController", "The project was not saved, as the file "
                                                       "would not open again: %1"))
                .arg(problem);
        return outcome;
    }
    // The atomic save would put a regular file in the place of a FIFO, a device or a folder.
    if (file_location::targetAt(path) == file_location::Target::NotRegular) {
        qWarning().noquote() << "saveProject: not a regular file:" << path;
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not a regular file"));
        return outcome;
    }
    // Written beside the old file, which is replaced only by a complete new one; a failure says
    // what the system answered (a full disk, a folder that may not be written).
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString reason = file_errors::reason(file.error());
        qWarning().noquote() << "saveProject: failed to open:" << path << reason;
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1")).arg(reason);
        return outcome;
    }
    bool saved = false;
    bool tooLarge = false;
    int error = 0;
    try {
        saved = writeWithin(file, contents, maxFileBytes, &tooLarge) && file.commit();
        error = file.error();
    } catch (const std::bad_alloc &) {
        error = ENOMEM;
    }
    if (tooLarge) {
        // Not committed: the new file is removed and the earlier one stays.
        qWarning().noquote() << "saveProject: larger than a project file may be:" << path;
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController",
                                      "The project was not saved: its file would be larger than "
                                      "%1, the most a project file can hold"))
                .arg(QLocale().formattedDataSize(maxFileBytes));
        return outcome;
    }
    if (!saved) {
        const QString reason = file_errors::reason(error);
        qWarning().noquote() << "saveProject: commit failed:" << path << reason;
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController", "Failed to save file: %1")).arg(reason);
        return outcome;
    }
    qInfo().noquote() << "Saved project:" << path;
    outcome.ok = true;
    return outcome;
}

ReadOutcome parse(const QByteArray &json, std::uint64_t availableBytes)
{
    ReadOutcome outcome;
    const auto fileBytes = static_cast<std::uint64_t>(json.size());
    // Everything is held within the memory available; the file's bytes, the parsed document and
    // the tree also within a few times the file's size. The per-hand answers of the caches are
    // kept as the variants the results page reads, which take more than their text (a list of
    // pure-strategy probabilities, "[1,0,0]", several times more): they count only against the
    // memory available.
    ReadBudget memory(availableBytes);
    ReadBudget structure(memoryCap(fileBytes), &memory);
    try {
        BudgetCharge kept(&structure);
        BudgetCharge variants(&memory);
        kept.add(fileBytes); // the bytes are held while everything is read from them
        const std::optional<JsonTree> document = JsonTree::parse(
            std::string_view(json.constData(), std::size_t(json.size())), &fileKeep(), &structure);
        if (!document) {
            outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Invalid JSON"));
            return outcome;
        }
        // A document that is an array counts as an empty object.
        const JsonValue root = document->root().isObject() ? document->root() : JsonValue();
        const JsonValue format = root.member("format");
        if (!format.isString() || format.utf8() != kFormatUtf8) {
            outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Unrecognized project format"));
            return outcome;
        }
        if (!versionIsOne(root.member("version"))) {
            outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Unsupported project version"));
            return outcome;
        }

        Contents &c = outcome.contents;
        const Where top;
        c.project = projectRecordOf(member(root, top, "project"), variants);
        c.hasResults = flagOf(member(root, top, "hasResults"));
        std::uint64_t board = 0;
        if (c.hasResults) {
            c.results = resultsOf(member(root, top, "results"), kept, variants);
            // The results belong to the spot the record describes: the tree's own board. A file
            // without the results' board text has it from the record, once the tree agrees.
            const project_checks::ResultsBoard checked = project_checks::resultsBoard(
                c.results.tree.get(), c.results.boardText,
                c.project.value(QStringLiteral("boardText")),
                QStringLiteral("results.resultBoardText"), QStringLiteral("project.boardText"));
            refuseIf(checked.problem);
            c.results.boardText = checked.board;
            board = project_checks::boardCards(checked.board);
        }
        c.caches = cachesOf(member(root, top, "nodeCaches"), c.results.tree.get(), board, variants);
        c.locks = locksOf(member(root, top, "nodeLocks"), c.results.tree.get(), kept);
        const Field request = member(root, top, "lastUiCfg");
        c.lastUiCfg = requestOf(request, variants);
        refuseIf(project_checks::iterationLimitProblem(
            request.value.member("max_iterations"),
            QStringLiteral("lastUiCfg.max_iterations")));
        outcome.ok = true;
    } catch (const Refusal &refusal) {
        outcome = ReadOutcome();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Damaged project file: %1"))
                            .arg(refusal.detail);
    } catch (const ReadBudget::Exceeded &exceeded) {
        outcome = ReadOutcome();
        // Within the machine's memory, only a file of masses of tiny values in the places the
        // reader keeps needs more than its size allows; no file this program writes comes near.
        outcome.error =
            exceeded.budget == &structure
                ? message(QT_TRANSLATE_NOOP("AppController", "Damaged project file: %1"))
                      .arg(QStringLiteral("it holds more values than a file of its size can"))
                : message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
    } catch (const std::bad_alloc &) {
        outcome = ReadOutcome();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
    } catch (const std::system_error &) {
        // What the system could not give (the reading does without threads it cannot start).
        outcome = ReadOutcome();
        outcome.error =
            message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
    } catch (const std::length_error &) {
        outcome = ReadOutcome();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "File is too large"));
    }
    outcome.peakBytes = memory.peak();
    return outcome;
}

ReadOutcome load(const QUrl &fileUrl, qint64 maxFileBytes)
{
    ReadOutcome outcome;
    const QString path = file_location::localPath(fileUrl);
    if (path.isEmpty() && fileUrl.isValid() && fileUrl.isLocalFile()) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Empty file path"));
        return outcome;
    }
    if (path.isEmpty()) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Invalid/non-local file URL"));
        return outcome;
    }
    // Memory for the bytes at least, looked at before they are read; the rest is charged while
    // the file is read.
    const std::uint64_t available = platform::availablePhysicalMemory();
    const std::uint64_t limit = available > 0 ? available : std::numeric_limits<std::uint64_t>::max();
    if (const qint64 size = QFileInfo(path).size();
        size > 0 && size <= maxFileBytes && std::uint64_t(size) > limit) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
        return outcome;
    }
    regular_file::ReadResult file;
    try {
        file = regular_file::read(path, maxFileBytes);
    } catch (const std::bad_alloc &) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
        return outcome;
    }
    switch (file.status) {
    case regular_file::ReadStatus::Ok:
        break;
    case regular_file::ReadStatus::Missing:
    case regular_file::ReadStatus::OpenFailed:
        // The system's reason alone: "No such file or directory" for a missing file or a link
        // to one, "Permission denied", ...
        outcome.error = file_errors::reason(file.error);
        return outcome;
    case regular_file::ReadStatus::NotRegular:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not a regular file"));
        return outcome;
    case regular_file::ReadStatus::TooLarge:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "File is too large"));
        return outcome;
    case regular_file::ReadStatus::ReadFailed:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to read file: %1"))
                            .arg(file_errors::reason(file.error));
        return outcome;
    }
    return parse(file.bytes, limit);
}

} // namespace tarvena_app::project_file
