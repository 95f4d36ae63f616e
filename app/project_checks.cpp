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
QString objectProblem(const JsonValue &object, std::initializer_list<Key> keys)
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

QString listOfObjectsProblem(const JsonValue &data, std::initializer_list<Key> keys)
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

QString cacheDataProblem(CacheData kind, const JsonValue &data)
{
    switch (kind) {
    case CacheData::HandStrategy:
        if (!data.isObject())
            return data.isUndefined() ? QString() : at(QString(), "is not an object");
        return objectProblem(data,
                             {{"weights", Type::Map, Type::Number},
                              {"dominantActionTypes", Type::Map, Type::Text},
                              {"actionNames", Type::List, Type::Text},
                              {"actionTypeList", Type::List, Type::TextOrNull},
                              {"actionProbs", Type::Map, Type::List}});
    case CacheData::ActionStats:
        return listOfObjectsProblem(data,
                                    {{"name", Type::Text, Type::Text},
                                     {"actionType", Type::Text, Type::Text},
                                     {"frequency", Type::Number, Type::Number},
                                     {"combos", Type::Number, Type::Number},
                                     {"equity", Type::Number, Type::Number},
                                     {"ev", Type::Number, Type::Number}});
    case CacheData::HandCombos:
        return listOfObjectsProblem(data,
                                    {{"c1", Type::Text, Type::Text},
                                     {"c2", Type::Text, Type::Text},
                                     {"weight", Type::Number, Type::Number},
                                     {"ev", Type::Number, Type::Number},
                                     {"actionEvs", Type::List, Type::Number},
                                     {"buckets", Type::List, Type::Text},
                                     {"actionProbs", Type::List, Type::Number}});
    case CacheData::HandBuckets:
        return listOfObjectsProblem(data,
                                    {{"name", Type::Text, Type::Text},
                                     {"combos", Type::Number, Type::Number},
                                     {"actionProbs", Type::List, Type::Number}});
    case CacheData::SeatHandCombos:
        return listOfObjectsProblem(data,
                                    {{"c1", Type::Text, Type::Text},
                                     {"c2", Type::Text, Type::Text},
                                     {"weight", Type::Number, Type::Number}});
    }
    return QString();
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
