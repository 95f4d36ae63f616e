#include "app/project_checks.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvena_app::project_checks {

namespace {

QString at(const QString &where, const char *problem)
{
    return where + QLatin1Char(' ') + QLatin1String(problem);
}

QString actionWhere(const QString &where, std::size_t node, std::size_t action)
{
    return QStringLiteral("%1.treeNodeActions[%2][%3].childIndex").arg(where).arg(node).arg(action);
}

// A card as "Ah" (rank upper-case, suit lower-case) to 0..51, else -1.
int cardCode(const std::string &text)
{
    static const std::string ranks = "23456789TJQKA";
    static const std::string suits = "cdhs";
    if (text.size() != 2)
        return -1;
    const auto rank = ranks.find(text[0]);
    const auto suit = suits.find(text[1]);
    if (rank == std::string::npos || suit == std::string::npos)
        return -1;
    return int(rank * 4 + suit);
}

// --- cache rows ---------------------------------------------------------------------------

enum class Type { Text, Number, List, Map, TextOrNull };

bool hasType(const JsonValue &v, Type type)
{
    switch (type) {
    case Type::Text:
        return v.isString();
    case Type::Number:
        return v.isDouble() || v.isNull();
    case Type::List:
        return v.isArray();
    case Type::Map:
        return v.isObject();
    case Type::TextOrNull:
        return v.isString() || v.isNull();
    }
    return false;
}

struct Key {
    const char *name;
    Type type;
    Type elementType; // for a list or a map: the type of each element; else unused
};

// Each known key of `object` has its type, and each element of a list or map its element type.
// The place is relative to the object's own.
QString objectProblem(const JsonValue &object, const std::vector<Key> &keys)
{
    for (const Key &key : keys) {
        const JsonValue v = object.member(key.name);
        if (v.isUndefined())
            continue;
        const auto place = [&] { return QLatin1Char('.') + QLatin1String(key.name); };
        if (!hasType(v, key.type))
            return at(place(), "has the wrong type");
        if (key.type == Type::List) {
            for (qsizetype i = 0; i < v.size(); ++i)
                if (!hasType(v.at(i), key.elementType))
                    return at(QStringLiteral("%1[%2]").arg(place()).arg(i), "has the wrong type");
        } else if (key.type == Type::Map) {
            for (qsizetype m = 0; m < v.size(); ++m) {
                const JsonValue value = v.valueAt(m);
                const auto entry = [&] {
                    const std::string_view name = v.keyAt(m);
                    return place() + QLatin1Char('.') +
                           QString::fromUtf8(name.data(), qsizetype(name.size()));
                };
                if (key.elementType == Type::List) {
                    // Probabilities per hand class: a list of numbers.
                    if (!value.isArray())
                        return at(entry(), "has the wrong type");
                    for (qsizetype i = 0; i < value.size(); ++i)
                        if (!hasType(value.at(i), Type::Number))
                            return at(QStringLiteral("%1[%2]").arg(entry()).arg(i),
                                      "has the wrong type");
                } else if (!hasType(value, key.elementType)) {
                    return at(entry(), "has the wrong type");
                }
            }
        }
    }
    return QString();
}

QString listOfObjectsProblem(const JsonValue &data, const std::vector<Key> &keys)
{
    if (!data.isArray())
        return data.isUndefined() ? QString() : at(QString(), "is not a list");
    for (qsizetype i = 0; i < data.size(); ++i) {
        const JsonValue element = data.at(i);
        const auto place = [&] { return QStringLiteral("[%1]").arg(i); };
        if (!element.isObject())
            return at(place(), "is not an object");
        const QString problem = objectProblem(element, keys);
        if (!problem.isEmpty())
            return place() + problem;
    }
    return QString();
}

} // namespace

QString treeProblem(const NodeMetaTable &tree, const QString &where)
{
    const std::size_t count = tree.size();
    if (count == 0)
        return QString();
    // 0: not reached yet, 1: on the path from the root, 2: done.
    std::vector<std::uint8_t> state(count, 0);
    struct Frame {
        std::size_t node;
        std::size_t next; // the next action to follow
    };
    std::vector<Frame> path{{0, 0}};
    state[0] = 1;
    while (!path.empty()) {
        Frame &frame = path.back();
        const auto actions = tree.actions(frame.node);
        if (frame.next == actions.size()) {
            state[frame.node] = 2;
            path.pop_back();
            continue;
        }
        const std::size_t a = frame.next++;
        const std::int32_t child = actions[a].childIndex;
        if (child < 0)
            continue; // an action without a child node
        if (std::size_t(child) >= count)
            return at(actionWhere(where, frame.node, a), "is outside the node list");
        if (state[std::size_t(child)] == 1)
            return actionWhere(where, frame.node, a) +
                   QStringLiteral(" leads back to node %1 (a cycle)").arg(child);
        if (state[std::size_t(child)] == 2)
            return actionWhere(where, frame.node, a) +
                   QStringLiteral(" reaches node %1 a second time").arg(child);
        state[std::size_t(child)] = 1;
        path.push_back({std::size_t(child), 0});
    }
    // A node the root does not reach belongs to no tree (a cycle of its own, say).
    for (std::size_t i = 0; i < count; ++i)
        if (state[i] == 0)
            return QStringLiteral("%1.treeNodeActions[%2] is not reached from the root")
                .arg(where)
                .arg(i);
    return QString();
}

QString boardProblem(const NodeMetaTable &tree, const QString &board, const QString &boardWhere)
{
    if (tree.empty() || board.isEmpty())
        return QString();
    const qsizetype boardCards = board.size() / 2;
    std::uint64_t onBoard = 0;
    for (qsizetype i = 0; i + 1 < board.size(); i += 2) {
        const int code = cardCode(board.mid(i, 2).toStdString());
        if (code >= 0)
            onBoard |= std::uint64_t(1) << code;
    }
    const QString problem = at(boardWhere, "is not the board of the tree");

    // Depth first from the root with the cards dealt on the way; the tree has no cycle.
    struct Frame {
        std::size_t node;
        std::uint64_t dealt; // board and dealt cards on the path to the node
        int cardsOut;        // how many of them
    };
    std::vector<Frame> stack{{0, onBoard, int(boardCards)}};
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        const NodeMetaTable::Node &node = tree.node(frame.node);
        const bool chance = tree.text(node.nodeType) == "chance";
        if (chance) {
            const std::string &deal = tree.text(node.chanceDeal);
            if ((deal == "turn" && frame.cardsOut != 3) || (deal == "river" && frame.cardsOut != 4))
                return problem;
            if (frame.cardsOut >= 5)
                return problem;
        }
        const auto actions = tree.actions(frame.node);
        for (const NodeMetaTable::Action &action : actions) {
            if (action.childIndex < 0)
                continue;
            Frame next{std::size_t(action.childIndex), frame.dealt, frame.cardsOut};
            if (chance) {
                const int code = cardCode(tree.text(action.name));
                if (code < 0 || (frame.dealt >> code) & 1u)
                    return problem;
                next.dealt |= std::uint64_t(1) << code;
                next.cardsOut += 1;
            }
            stack.push_back(next);
        }
    }
    return QString();
}

namespace {

// The keys of each kind of cache data that the results page reads, with their types: the
// checks and what the reader keeps of a row both follow these lists.
const std::vector<Key> kHandStrategyKeys = {{"weights", Type::Map, Type::Number},
                                            {"dominantActionTypes", Type::Map, Type::Text},
                                            {"actionNames", Type::List, Type::Text},
                                            {"actionTypeList", Type::List, Type::TextOrNull},
                                            {"actionProbs", Type::Map, Type::List}};
const std::vector<Key> kActionStatsKeys = {{"name", Type::Text, Type::Text},
                                           {"actionType", Type::Text, Type::Text},
                                           {"frequency", Type::Number, Type::Number},
                                           {"combos", Type::Number, Type::Number},
                                           {"equity", Type::Number, Type::Number},
                                           {"ev", Type::Number, Type::Number}};
const std::vector<Key> kHandCombosKeys = {{"c1", Type::Text, Type::Text},
                                          {"c2", Type::Text, Type::Text},
                                          {"weight", Type::Number, Type::Number},
                                          {"ev", Type::Number, Type::Number},
                                          {"actionEvs", Type::List, Type::Number},
                                          {"buckets", Type::List, Type::Text},
                                          {"actionProbs", Type::List, Type::Number}};
const std::vector<Key> kHandBucketsKeys = {{"name", Type::Text, Type::Text},
                                           {"combos", Type::Number, Type::Number},
                                           {"actionProbs", Type::List, Type::Number}};
const std::vector<Key> kSeatHandCombosKeys = {{"c1", Type::Text, Type::Text},
                                              {"c2", Type::Text, Type::Text},
                                              {"weight", Type::Number, Type::Number}};

const std::vector<Key> &keysOf(CacheData kind)
{
    switch (kind) {
    case CacheData::HandStrategy:
        return kHandStrategyKeys;
    case CacheData::ActionStats:
        return kActionStatsKeys;
    case CacheData::HandCombos:
        return kHandCombosKeys;
    case CacheData::HandBuckets:
        return kHandBucketsKeys;
    case CacheData::SeatHandCombos:
        break;
    }
    return kSeatHandCombosKeys;
}

// What is kept of a value of the type: a plain value as it is, a container only as its kind
// (which the checks refuse), a list or a map with its elements kept that way.
const JsonKeep kPlain{};
const JsonKeep kListOfPlain{{}, false, &kPlain, false};
const JsonKeep kMapOfPlain{{}, true, &kPlain, false};
const JsonKeep kMapOfLists{{}, true, &kListOfPlain, false};

const JsonKeep *keepOf(const Key &key)
{
    switch (key.type) {
    case Type::List:
        return &kListOfPlain;
    case Type::Map:
        return key.elementType == Type::List ? &kMapOfLists : &kMapOfPlain;
    case Type::Text:
    case Type::Number:
    case Type::TextOrNull:
        break;
    }
    return &kPlain;
}

JsonKeep objectKeep(const std::vector<Key> &keys)
{
    JsonKeep keep;
    for (const Key &key : keys)
        keep.members.push_back({key.name, keepOf(key)});
    return keep;
}

JsonKeep listOfObjectsKeep(const JsonKeep *object)
{
    JsonKeep keep;
    keep.element = object;
    keep.onlyContainers = true;
    return keep;
}

} // namespace

const JsonKeep &plainKeep()
{
    return kPlain;
}

const JsonKeep *cacheDataKeep(CacheData kind)
{
    static const JsonKeep handStrategy = objectKeep(kHandStrategyKeys);
    static const JsonKeep actionStats = objectKeep(kActionStatsKeys);
    static const JsonKeep handCombos = objectKeep(kHandCombosKeys);
    static const JsonKeep handBuckets = objectKeep(kHandBucketsKeys);
    static const JsonKeep seatHandCombos = objectKeep(kSeatHandCombosKeys);
    static const JsonKeep actionStatsList = listOfObjectsKeep(&actionStats);
    static const JsonKeep handCombosList = listOfObjectsKeep(&handCombos);
    static const JsonKeep handBucketsList = listOfObjectsKeep(&handBuckets);
    static const JsonKeep seatHandCombosList = listOfObjectsKeep(&seatHandCombos);
    switch (kind) {
    case CacheData::HandStrategy:
        return &handStrategy;
    case CacheData::ActionStats:
        return &actionStatsList;
    case CacheData::HandCombos:
        return &handCombosList;
    case CacheData::HandBuckets:
        return &handBucketsList;
    case CacheData::SeatHandCombos:
        break;
    }
    return &seatHandCombosList;
}

QString cacheDataProblem(CacheData kind, const JsonValue &data)
{
    if (kind == CacheData::HandStrategy) {
        if (!data.isObject())
            return data.isUndefined() ? QString() : at(QString(), "is not an object");
        return objectProblem(data, keysOf(kind));
    }
    return listOfObjectsProblem(data, keysOf(kind));
}

const std::vector<ProjectField> &projectFields()
{
    using K = FieldKind;
    // The solver runs on at most this many threads of this machine; a file from a larger one
    // opens (the shell keeps the count within this machine's).
    constexpr double kMaxThreads = 8192;
    static const std::vector<ProjectField> fields = {
        {"boardText", K::Text},
        {"oopRangeText", K::Text},
        {"ipRangeText", K::Text},
        {"betSizesText", K::Text},
        {"maxIterations", K::Whole, 0, kMaxIterationLimit},
        {"startingPot", K::Whole, 0, 100000},
        {"effectiveStack", K::Whole, 0, 100000},
        {"threadCount", K::Whole, 1, kMaxThreads},
        {"startingStreet", K::Street},
        {"targetExploitability", K::Number, 0, 100},
        {"rakePercent", K::Number, 0, 100},
        {"rakeCap", K::Whole, 0, 1000000},
        {"oopFlopBetSizesText", K::Text},
        {"oopTurnBetSizesText", K::Text},
        {"oopRiverBetSizesText", K::Text},
        {"oopFlopRaiseSizesText", K::Text},
        {"oopTurnRaiseSizesText", K::Text},
        {"oopRiverRaiseSizesText", K::Text},
        {"oopFlopAddAllIn", K::Flag},
        {"oopTurnAddAllIn", K::Flag},
        {"oopRiverAddAllIn", K::Flag},
        {"oopFlopDontDonk", K::Flag},
        {"oopTurnDontDonk", K::Flag},
        {"oopRiverDontDonk", K::Flag},
        {"ipFlopBetSizesText", K::Text},
        {"ipTurnBetSizesText", K::Text},
        {"ipRiverBetSizesText", K::Text},
        {"ipFlopRaiseSizesText", K::Text},
        {"ipTurnRaiseSizesText", K::Text},
        {"ipRiverRaiseSizesText", K::Text},
        {"ipFlopAddAllIn", K::Flag},
        {"ipTurnAddAllIn", K::Flag},
        {"ipRiverAddAllIn", K::Flag},
        {"oopAddAllInIfJamLtEnabled", K::Flag},
        {"oopAddAllInIfJamLtPct", K::Number, 0, 1000},
        {"ipAddAllInIfJamLtEnabled", K::Flag},
        {"ipAddAllInIfJamLtPct", K::Number, 0, 1000},
    };
    return fields;
}

QVariant projectFieldValue(const ProjectField &field, const JsonValue &value, QString *problem)
{
    const auto refuse = [&](const QString &text) {
        *problem = text;
        return QVariant();
    };
    const auto range = [&](const char *what) {
        return QStringLiteral("is not %1 from %2 to %3")
            .arg(QLatin1String(what))
            .arg(field.low, 0, 'g', 10)
            .arg(field.high, 0, 'g', 10);
    };
    switch (field.kind) {
    case FieldKind::Text:
        if (!value.isString())
            return refuse(QStringLiteral("is not a text"));
        return value.toString();
    case FieldKind::Flag:
        if (!value.isBool())
            return refuse(QStringLiteral("is not true or false"));
        return value.toBool();
    case FieldKind::Street: {
        const QString street = value.isString() ? value.toString().trimmed().toLower() : QString();
        if (street != QLatin1String("flop") && street != QLatin1String("turn") &&
            street != QLatin1String("river"))
            return refuse(QStringLiteral("is not flop, turn or river"));
        return street;
    }
    case FieldKind::Whole: {
        const double d = value.toDouble();
        if (!value.isDouble() || !(d >= field.low && d <= field.high) || d != std::floor(d))
            return refuse(range("a whole number"));
        return static_cast<int>(d);
    }
    case FieldKind::Number: {
        const double d = value.toDouble();
        if (!value.isDouble() || !(d >= field.low && d <= field.high))
            return refuse(range("a number"));
        return d;
    }
    }
    return refuse(QStringLiteral("is not known"));
}

QString boardMismatchProblem(const QVariant &recordBoard, const QString &resultsBoard,
                             const QString &where)
{
    if (resultsBoard.isEmpty())
        return QString();
    // As the interface reads a board: blanks dropped, ranks upper-case, suits lower-case.
    QString board;
    for (const QChar c : recordBoard.toString())
        if (!c.isSpace())
            board.append(board.size() % 2 == 0 ? c.toUpper() : c.toLower());
    if (recordBoard.typeId() == QMetaType::QString && board == resultsBoard)
        return QString();
    return where + QStringLiteral(" is not the board of the results (%1)").arg(resultsBoard);
}

QString iterationLimitProblem(const JsonValue &limit, const QString &where)
{
    // A text is read as its number where the request is used; one that is no number is
    // refused there.
    bool isNumber = limit.isDouble();
    const double d = isNumber ? limit.toDouble() : limit.toString().trimmed().toDouble(&isNumber);
    if (!isNumber)
        return QString();
    if (!(d >= 0.0 && d <= double(kMaxIterationLimit)) || d != std::floor(d))
        return at(where, "is not a whole number from 0 to 1000000");
    return QString();
}

} // namespace tarvena_app::project_checks
