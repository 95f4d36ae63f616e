#include "app/project_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>
#include <thread>
#include <unordered_map>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/file_location.h"
#include "app/json_tree.h"
#include "app/project_checks.h"
#include "app/regular_file.h"

namespace tarvena_app::project_file {

namespace {

const QString kFormat = QStringLiteral("tarvena_project");
constexpr std::string_view kFormatUtf8 = "tarvena_project";
constexpr int kVersion = 1;
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();

// A message of the controller's; the sources are marked with QT_TRANSLATE_NOOP where used.
QString message(const char *source)
{
    return QCoreApplication::translate("AppController", source);
}

// --- writing --------------------------------------------------------------------------------

// Streams JSON text in the layout of QJsonDocument::Compact to a device, in chunks.
class JsonWriter
{
public:
    explicit JsonWriter(QIODevice &out) : m_out(out) { m_buffer.reserve(kChunk + 4096); }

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
        if (!m_failed && !m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size())
            m_failed = true;
        m_buffer.clear();
    }

    QIODevice &m_out;
    QByteArray m_buffer;
    bool m_failed = false;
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

// Why a file is refused; thrown inside the reader only.
struct Refusal {
    QString error;
};

// `problem` is a technical detail and stays in English.
[[noreturn]] void damaged(const QString &where, const char *problem)
{
    throw Refusal{message(QT_TRANSLATE_NOOP("AppController", "Damaged project file: %1"))
                      .arg(where + QLatin1Char(' ') + QLatin1String(problem))};
}

// `detail` names the place and the problem, in English.
[[noreturn]] void damaged(const QString &detail)
{
    throw Refusal{message(QT_TRANSLATE_NOOP("AppController", "Damaged project file: %1"))
                      .arg(detail)};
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

// A board as the solver writes it: three to five distinct cards, rank upper-case, suit
// lower-case, nothing else.
bool isBoardText(const QString &text)
{
    static const QString ranks = QStringLiteral("23456789TJQKA");
    static const QString suits = QStringLiteral("cdhs");
    if (text.size() != 6 && text.size() != 8 && text.size() != 10)
        return false;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        if (!ranks.contains(text.at(i)) || !suits.contains(text.at(i + 1)))
            return false;
        for (qsizetype j = 0; j < i; j += 2)
            if (text.mid(i, 2) == text.mid(j, 2))
                return false;
    }
    return true;
}

QVariantList rootActionsOf(const Field &f)
{
    const JsonValue list = arrayOf(f);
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
struct TreePart {
    qsizetype begin = 0;
    qsizetype end = 0;
    std::vector<NodeMetaTable::Node> nodes;
    std::vector<NodeMetaTable::Action> actions;
    std::vector<std::string> texts{std::string()}; // 0 is the empty text, as in the table
    std::exception_ptr failure;                     // why the part was refused, if it was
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
    try {
        std::unordered_map<std::string, std::uint32_t, TextIds, std::equal_to<>> ids{{"", 0}};
        const auto intern = [&](const Field &f) -> std::uint32_t {
            const std::string_view text = utf8Of(f);
            if (const auto found = ids.find(text); found != ids.end())
                return found->second;
            const auto id = static_cast<std::uint32_t>(part.texts.size());
            part.texts.emplace_back(text);
            ids.emplace(part.texts.back(), id);
            return id;
        };
        part.nodes.reserve(static_cast<std::size_t>(part.end - part.begin));
        part.actions.reserve(static_cast<std::size_t>(part.end - part.begin));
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
            if (part.actions.size() + std::size_t(list.size()) >
                std::numeric_limits<std::uint32_t>::max())
                throw std::length_error("node table too large");
            node.firstAction = static_cast<std::uint32_t>(part.actions.size());
            node.actionCount = static_cast<std::uint32_t>(list.size());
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
    } catch (...) {
        part.failure = std::current_exception();
    }
}

// The tree: node i from treeNodeMeta[i] and treeNodeActions[i]; the node count is the length of
// treeNodeActions. A large tree is read in parts on several threads, each node checked on its
// own there (a child index outside the tree is refused); a refused file names the first fault in
// node order, as one thread would. Whether the nodes form one tree is checked once they are
// joined.
std::shared_ptr<const NodeMetaTable> treeOf(const JsonValue &results, const Where &where,
                                            int *effectiveStack)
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

    constexpr qsizetype kNodesPerPart = 1 << 14;
    const qsizetype threads = std::clamp<qsizetype>(
        std::min<qsizetype>(std::thread::hardware_concurrency(), 8), 1,
        (count + kNodesPerPart - 1) / kNodesPerPart);
    std::vector<TreePart> parts(static_cast<std::size_t>(threads));
    for (qsizetype k = 0; k < threads; ++k) {
        parts[std::size_t(k)].begin = count * k / threads;
        parts[std::size_t(k)].end = count * (k + 1) / threads;
    }
    const auto readPart = [&](TreePart &part) {
        readTreePart(part, metas, metaField.where, actionLists, actionsField.where, count,
                     effectiveStack);
    };
    std::vector<std::thread> workers;
    workers.reserve(parts.size() - 1);
    for (std::size_t k = 1; k < parts.size(); ++k)
        workers.emplace_back(readPart, std::ref(parts[k]));
    readPart(parts[0]);
    for (std::thread &worker : workers)
        worker.join();
    for (const TreePart &part : parts) {
        if (part.failure)
            std::rethrow_exception(part.failure);
    }

    // One list of nodes and actions, the texts numbered in the table's own list.
    auto table = std::make_shared<NodeMetaTable>();
    std::size_t actionTotal = 0;
    for (const TreePart &part : parts)
        actionTotal += part.actions.size();
    if (actionTotal > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("node table too large");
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

Results resultsOf(const Field &f)
{
    const JsonValue object = objectOf(f);
    Results r;
    r.summary = textOf(member(object, f.where, "resultsSummary"));
    r.startingPot = integerOf(member(object, f.where, "resultStartingPot"), 0, 0);
    r.iterations = integerOf(member(object, f.where, "resultIterations"), 0, 0);
    r.exploitability = numberOf(member(object, f.where, "resultExploitability"), 0.0);
    r.evOop = numberOf(member(object, f.where, "resultEvOop"), 0.0);
    r.evIp = numberOf(member(object, f.where, "resultEvIp"), 0.0);
    r.rootActions = rootActionsOf(member(object, f.where, "rootActions"));
    r.earlierVersion = !flagOf(member(object, f.where, "reachWeighted"));
    const Field board = member(object, f.where, "resultBoardText");
    r.boardText = textOf(board);
    if (!r.boardText.isEmpty() && !isBoardText(r.boardText))
        damaged(board.where, "is not a board");
    r.tree = treeOf(object, f.where, &r.effectiveStack);
    if (r.tree)
        refuseIf(project_checks::boardProblem(*r.tree, r.boardText, board.where.text()));
    return r;
}

// The rows of one cache array. Rows without a node index or with one outside the tree are
// skipped; a later row of a node replaces an earlier one.
template <typename Store>
void cacheRowsOf(const Field &f, int nodeCount, project_checks::CacheData kind, Store &&store)
{
    const bool dataIsMap = kind == project_checks::CacheData::HandStrategy;
    const JsonValue rows = arrayOf(f);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Field entry = element(rows, f.where, i);
        const JsonValue row = objectOf(entry);
        const int node = integerOf(member(row, entry.where, "nodeIndex"), -1, -1);
        const Field data = member(row, entry.where, "data");
        if (const QString problem = project_checks::cacheDataProblem(kind, data.value);
            !problem.isEmpty())
            damaged(data.where.text() + problem);
        QVariant value;
        if (dataIsMap) {
            value = objectOf(data).toVariant().toMap();
        } else {
            const JsonValue list = arrayOf(data);
            for (qsizetype k = 0; k < list.size(); ++k)
                objectOf(element(list, data.where, k));
            value = list.toVariant().toList();
        }
        if (node < 0 || node >= nodeCount)
            continue;
        store(node, row, entry.where, std::move(value));
    }
}

NodeCaches cachesOf(const Field &f, int nodeCount)
{
    const JsonValue object = objectOf(f);
    NodeCaches c;
    const auto into = [](auto &cache) {
        return [&cache](int node, const JsonValue &, const Where &, QVariant value) {
            using Value = typename std::decay_t<decltype(cache)>::mapped_type;
            cache.insert(node, value.value<Value>());
        };
    };
    cacheRowsOf(member(object, f.where, "handStrategyByNode"), nodeCount,
                project_checks::CacheData::HandStrategy, into(c.handStrategy));
    cacheRowsOf(member(object, f.where, "actionStatsByNode"), nodeCount,
                project_checks::CacheData::ActionStats, into(c.actionStats));
    cacheRowsOf(member(object, f.where, "handCombosByNode"), nodeCount,
                project_checks::CacheData::HandCombos, into(c.handCombos));
    cacheRowsOf(member(object, f.where, "handBucketsByNode"), nodeCount,
                project_checks::CacheData::HandBuckets, into(c.handBuckets));
    cacheRowsOf(member(object, f.where, "seatHandCombosByNode"), nodeCount,
                project_checks::CacheData::SeatHandCombos,
                [&](int node, const JsonValue &row, const Where &where, QVariant value) {
                    const QString seat =
                        textOf(member(row, where, "seat")).trimmed().toUpper();
                    if (seat == QLatin1String("OOP"))
                        c.seatHandCombosOop.insert(node, value.toList());
                    else if (seat == QLatin1String("IP"))
                        c.seatHandCombosIp.insert(node, value.toList());
                });
    return c;
}

// Lock rows: a row without a node, a hand or an action is skipped, and so is one whose node or
// action the tree does not have; a hand that is not a hand class is refused.
NodeLockTable locksOf(const Field &f, const NodeMetaTable *tree)
{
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
        locks[node].insert(hand.toUtf8(), LockedAction{action, std::clamp(prob, 0.0, 1.0)});
    }
    return locks;
}

// The last solve request: a map of plain values, as the interface sends it.
QVariantMap requestOf(const Field &f)
{
    const JsonValue object = objectOf(f);
    for (qsizetype i = 0; i < object.size(); ++i) {
        const JsonValue value = object.valueAt(i);
        if (value.isArray() || value.isObject())
            damaged(Where{&f.where, object.keyAt(i)}, "is not a plain value");
    }
    return object.toVariant().toMap();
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

} // namespace

bool write(QIODevice &out, const Contents &c)
{
    JsonWriter w(out);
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
    return w.finish();
}

SaveOutcome save(const QUrl &fileUrl, const Contents &contents)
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
    // The atomic save would put a regular file in the place of a FIFO, a device or a folder.
    if (file_location::targetAt(path) == file_location::Target::NotRegular) {
        qWarning().noquote() << "saveProject: not a regular file:" << path;
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not a regular file"));
        return outcome;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "saveProject: failed to open:" << path << file.errorString();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to open file: %1"))
                            .arg(file.errorString());
        return outcome;
    }
    bool written = false;
    try {
        written = write(file, contents);
    } catch (const std::bad_alloc &) {
        written = false;
    }
    if (!written)
        file.cancelWriting();
    if (!written || !file.commit()) {
        qWarning().noquote() << "saveProject: commit failed:" << path << file.errorString();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to save file: %1"))
                            .arg(file.errorString());
        return outcome;
    }
    qInfo().noquote() << "Saved project:" << path;
    outcome.ok = true;
    return outcome;
}

ReadOutcome parse(const QByteArray &json)
{
    ReadOutcome outcome;
    try {
        const std::optional<JsonTree> document =
            JsonTree::parse(std::string_view(json.constData(), std::size_t(json.size())));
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
        const JsonValue project = objectOf(member(root, top, "project"));
        refuseIf(project_checks::iterationLimitProblem(project.member("maxIterations"),
                                                       QStringLiteral("project.maxIterations")));
        c.project = project.toVariant().toMap();
        c.hasResults = flagOf(member(root, top, "hasResults"));
        if (c.hasResults)
            c.results = resultsOf(member(root, top, "results"));
        c.caches = cachesOf(member(root, top, "nodeCaches"), c.results.nodeCount());
        c.locks = locksOf(member(root, top, "nodeLocks"), c.results.tree.get());
        const Field request = member(root, top, "lastUiCfg");
        c.lastUiCfg = requestOf(request);
        refuseIf(project_checks::iterationLimitProblem(
            request.value.member("max_iterations"),
            QStringLiteral("lastUiCfg.max_iterations")));
        outcome.ok = true;
    } catch (const Refusal &refusal) {
        outcome = ReadOutcome();
        outcome.error = refusal.error;
    } catch (const std::bad_alloc &) {
        outcome = ReadOutcome();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
    } catch (const std::length_error &) {
        outcome = ReadOutcome();
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "File is too large"));
    }
    return outcome;
}

ReadOutcome load(const QUrl &fileUrl)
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
    regular_file::ReadResult file;
    try {
        file = regular_file::read(path, kMaxFileBytes);
    } catch (const std::bad_alloc &) {
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not enough memory to open file"));
        return outcome;
    }
    switch (file.status) {
    case regular_file::ReadStatus::Ok:
        break;
    case regular_file::ReadStatus::Missing:
    case regular_file::ReadStatus::OpenFailed:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to open file"));
        return outcome;
    case regular_file::ReadStatus::NotRegular:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Not a regular file"));
        return outcome;
    case regular_file::ReadStatus::TooLarge:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "File is too large"));
        return outcome;
    case regular_file::ReadStatus::ReadFailed:
        outcome.error = message(QT_TRANSLATE_NOOP("AppController", "Failed to read file"));
        return outcome;
    }
    return parse(file.bytes);
}

} // namespace tarvena_app::project_file
