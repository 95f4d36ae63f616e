/*
 * Checks project and results data. A solve tree's child links must form a tree reached from node 0
 * with bounded action counts, a board must fit the streets that tree deals, and cache rows must
 * have the member types and list lengths given by per-kind key tables. Project fields must also
 * lie in their ranges. Each function named for a problem returns an empty QString when the data
 * passes, else the first problem found, led by a path such as ".actionNames[2]" or "[3].c1". The
 * same key tables also build the JsonKeep descriptions of what is kept of each row.
 */
#include "app/project_checks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvena_app::project_checks {

namespace {

QString at(const QString &where, const char *problem)
{
    // With an empty where the result starts with a space, such as " is not a list", which lets a
    // caller put its own place in front.
    return where + QLatin1Char(' ') + QLatin1String(problem);
}

QString actionWhere(const QString &where, std::size_t node, std::size_t action)
{
    return QStringLiteral("%1.treeNodeActions[%2][%3].childIndex").arg(where).arg(node).arg(action);
}

// A card as "Ah" (rank upper-case, suit lower-case) to 0..51 (rank * 4 + suit), else -1.
int cardCode(std::string_view text)
{
    // "Ah" is rank index 12 and suit index 2, so code 12 * 4 + 2 = 50; "2c" is 0 and "As" 51. A
    // lower-case rank such as "ah" gives -1.
    static constexpr std::string_view ranks = "23456789TJQKA";
    static constexpr std::string_view suits = "cdhs";
    if (text.size() != 2)
        return -1;
    const auto rank = ranks.find(text[0]);
    const auto suit = suits.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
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
        // Number and TextOrNull both accept null; Text, List and Map do not.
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

// What bounds the length of a list or a map.
enum class Limit { None, Actions, Classes, Hands, Buckets, Tags };

struct Key {
    const char *name;
    Type type;
    Type elementType; // for a list or a map: the type of each element; else unused
    Limit limit = Limit::None; // for a list or a map: its length
    Limit inner = Limit::None; // for a map of lists: each list's length
};

// Actions is the node's own count passed in, and the others are fixed constants. None gives the
// largest size_t, so no count ever exceeds it.
std::size_t limitOf(Limit limit, std::size_t actions)
{
    switch (limit) {
    case Limit::None:
        break;
    case Limit::Actions:
        return actions;
    case Limit::Classes:
        return kHandClasses;
    case Limit::Hands:
        return kMaxHandsAtNode;
    case Limit::Buckets:
        return kHandBucketCount;
    case Limit::Tags:
        return kComboTagCount;
    }
    return std::size_t(-1);
}

// `place` and the problem when a list or map of `count` entries passes `limit`, else empty.
QString lengthProblem(const QString &place, qsizetype count, Limit limit, std::size_t actions)
{
    const std::size_t most = limitOf(limit, actions);
    // count comes from size() and is not negative, so the cast keeps it. With Limit::Actions and 3
    // actions, a list of 4 gives ".actionNames has 4 entries, more than the node's 3 actions".
    if (std::size_t(count) <= most)
        return QString();
    QString bound;
    switch (limit) {
    case Limit::None:
        break;
    case Limit::Actions:
        bound = QStringLiteral("the node's %1 actions").arg(most);
        break;
    case Limit::Classes:
        bound = QStringLiteral("the %1 hand classes").arg(most);
        break;
    case Limit::Hands:
        bound = QStringLiteral("the %1 hands a node can list").arg(most);
        break;
    case Limit::Buckets:
        bound = QStringLiteral("the %1 hand categories").arg(most);
        break;
    case Limit::Tags:
        bound = QStringLiteral("the %1 tags a hand can have").arg(most);
        break;
    }
    return QStringLiteral("%1 has %2 entries, more than %3").arg(place).arg(count).arg(bound);
}

// Each known key of `object` has its type, and each element of a list or map its element type.
// The place is relative to the object's own.
QString objectProblem(const JsonValue &object, const std::vector<Key> &keys)
{
    // Only the listed keys are checked: a missing key is allowed and unknown keys are ignored. The
    // first wrong value ends the walk, so a number in .actionNames[2] gives ".actionNames[2] has
    // the wrong type".
    for (const Key &key : keys) {
        const JsonValue v = object.member(key.name);
        if (v.isUndefined())
            continue;
        // The place is built in a lambda so that its strings are made only when a problem is
        // reported.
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
                // A map of lists is the one nested case, and its list elements must be numbers;
                // actionProbs is the only Map key whose element type is List.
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
    // Undefined data passes. Any other value that is not an array gives " is not a list", for the
    // caller to put its place in front.
    if (!data.isArray())
        return data.isUndefined() ? QString() : at(QString(), "is not a list");
    for (qsizetype i = 0; i < data.size(); ++i) {
        const JsonValue element = data.at(i);
        const auto place = [&] { return QStringLiteral("[%1]").arg(i); };
        if (!element.isObject())
            return at(place(), "is not an object");
        const QString problem = objectProblem(element, keys);
        // A row's problem gets the row index in front, as "[3]" + ".c1 has the wrong type".
        if (!problem.isEmpty())
            return place() + problem;
    }
    return QString();
}

// The lengths of the known lists and maps of `object` (which passed objectProblem).
QString objectBoundsProblem(const JsonValue &object, const std::vector<Key> &keys,
                            std::size_t actions)
{
    // Assumes objectProblem passed, so sizes and keys are read without checking types again. For
    // actionProbs both the map (hand classes) and each of its lists (actions) are bounded.
    for (const Key &key : keys) {
        if (key.limit == Limit::None)
            continue;
        const JsonValue v = object.member(key.name);
        const auto place = [&] { return QLatin1Char('.') + QLatin1String(key.name); };
        if (QString problem = lengthProblem(place(), v.size(), key.limit, actions);
            !problem.isEmpty())
            return problem;
        if (key.inner == Limit::None)
            continue;
        for (qsizetype m = 0; m < v.size(); ++m) {
            const std::string_view name = v.keyAt(m);
            const QString entry =
                place() + QLatin1Char('.') + QString::fromUtf8(name.data(), qsizetype(name.size()));
            if (QString problem = lengthProblem(entry, v.valueAt(m).size(), key.inner, actions);
                !problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

} // namespace

QString treeProblem(const NodeMetaTable &tree, const QString &where)
{
    // An empty table passes. Otherwise an iterative depth-first walk from node 0 marks a node 1
    // while it is on the current path and 2 once all its actions are followed. The path vector
    // stands in for recursion, so a deep tree does not grow the call stack.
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
        // next is advanced before the child is pushed because push_back may reallocate and leave
        // frame dangling; the next loop turn reads path.back() afresh.
        const std::size_t a = frame.next++;
        const std::int32_t child = actions[a].childIndex;
        if (child < 0)
            continue; // an action without a child node
        if (std::size_t(child) >= count)
            return at(actionWhere(where, frame.node, a), "is outside the node list");
        // A child in state 1 closes a cycle, and a child in state 2 has a second parent. For
        // example, node 0 has actions to 1 and 2, and both of those point to 3; the walk then
        // fails at node 2's action with "reaches node 3 a second time".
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

std::size_t maxActions(std::string_view nodeType)
{
    // Every node type other than "decision", chance included, is bounded by kMaxDeals.
    return nodeType == "decision" ? kMaxDecisionActions : kMaxDeals;
}

QString actionCountProblem(std::string_view nodeType, std::size_t count, const QString &where)
{
    const std::size_t most = maxActions(nodeType);
    if (count <= most)
        return QString();
    const char *bound = nodeType == "decision" ? "more than a decision can have"
                        : nodeType == "chance" ? "more than the cards a chance node can deal"
                                               : "more than any node can have";
    return QStringLiteral("%1 has %2 actions, %3 (%4)")
        .arg(where)
        .arg(count)
        .arg(QLatin1String(bound))
        .arg(most);
}

QString actionBoundsProblem(const NodeMetaTable &tree, const QString &where)
{
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const NodeMetaTable::Node &node = tree.node(i);
        // Only counts above kMaxDecisionActions go on to the per-type check, and the first node
        // over its bound is reported.
        if (node.actionCount > kMaxDecisionActions) {
            const QString problem =
                actionCountProblem(tree.text(node.nodeType), node.actionCount,
                                   QStringLiteral("%1.treeNodeActions[%2]").arg(where).arg(i));
            if (!problem.isEmpty())
                return problem;
        }
    }
    return QString();
}

std::uint64_t boardCards(const QString &board)
{
    std::uint64_t cards = 0;
    // Reads two characters at a time: a pair that is no card is skipped and a trailing odd
    // character is ignored, so "AhKd7" sets only the bits of Ah and Kd.
    for (qsizetype i = 0; i + 1 < board.size(); i += 2) {
        const QByteArray card = board.mid(i, 2).toLatin1();
        const int code = cardCode(std::string_view(card.constData(), std::size_t(card.size())));
        if (code >= 0)
            cards |= std::uint64_t(1) << code;
    }
    return cards;
}

QString boardProblem(const NodeMetaTable &tree, const QString &board, const QString &boardWhere)
{
    if (tree.empty() || board.isEmpty())
        return QString();
    const QString problem = at(boardWhere, "is not the board of the tree");
    const std::uint64_t onBoard = boardCards(board);
    const int boardCount = std::popcount(onBoard);
    // Each pair must be a distinct card: "AhAhKdQc" sets 3 bits in 8 characters, not 6, and fails.
    if (boardCount < 3 || boardCount > 5 || board.size() != 2 * boardCount)
        return problem;

    // Depth first from the root with the cards dealt on the way; the tree has no cycle.
    struct Frame {
        std::size_t node;
        std::uint64_t dealt; // board and dealt cards on the line to the node
    };
    // Each frame carries the cards out on its line, board included; frames are popped in any order
    // since each node's own set is all it needs.
    std::vector<Frame> stack{{0, onBoard}};
    // Starts at the board's count, so a five-card board needs no chance node. A flop board fails
    // at the end unless some line deals both the turn and the river.
    int mostCards = boardCount;
    while (!stack.empty()) {
        const Frame frame = stack.back();
        stack.pop_back();
        const int cardsOut = std::popcount(frame.dealt);
        mostCards = std::max(mostCards, cardsOut);
        const NodeMetaTable::Node &node = tree.node(frame.node);
        const auto actions = tree.actions(frame.node);
        // A node that is not a chance node passes the cards out on to each child unchanged.
        if (tree.text(node.nodeType) != "chance") {
            for (const NodeMetaTable::Action &action : actions)
                if (action.childIndex >= 0)
                    stack.push_back({std::size_t(action.childIndex), frame.dealt});
            continue;
        }
        // A chance node deals the next street's card: the turn to a flop, the river to a turn.
        const std::string &deal = tree.text(node.chanceDeal);
        // A chance node must deal the turn where three cards are out or the river where four are;
        // anything else fails.
        if (!(cardsOut == 3 && deal == "turn") && !(cardsOut == 4 && deal == "river"))
            return problem;
        // There can be no more deals than undealt cards: with 4 cards out, at most 48.
        if (actions.size() > std::size_t(52 - cardsOut))
            return problem;
        std::uint64_t dealtHere = 0;
        for (const NodeMetaTable::Action &action : actions) {
            const int code = cardCode(tree.text(action.name));
            // Each action's name must be a card that is not already out on the line and not dealt
            // by an earlier action of this node.
            if (code < 0 || ((frame.dealt | dealtHere) >> code) & 1u)
                return problem;
            dealtHere |= std::uint64_t(1) << code;
            if (action.childIndex >= 0)
                stack.push_back(
                    {std::size_t(action.childIndex), frame.dealt | (std::uint64_t(1) << code)});
        }
        // Every card left is dealt, or one a swap of two suits makes of it that leaves the cards
        // out (board and line) as they are: suits holding the same ranks among them.
        std::uint32_t ranksOf[4] = {0, 0, 0, 0};
        // ranksOf[s] has a bit for each rank of suit s among the cards out. Board Ah Kh 7d gives
        // hearts ranks 12 and 11, diamonds rank 5, and clubs and spades nothing, so those two
        // suits can be swapped.
        for (int code = 0; code < 52; ++code)
            if ((frame.dealt >> code) & 1u)
                ranksOf[code % 4] |= 1u << (code / 4);
        // An undealt card this node skips passes only if a suit with the same rank pattern deals
        // the same rank here. With the board above, leaving out 2c passes when 2s is dealt, but
        // leaving out 2h fails.
        for (int code = 0; code < 52; ++code) {
            if (((frame.dealt | dealtHere) >> code) & 1u)
                continue;
            const int rank = code / 4;
            const int suit = code % 4;
            bool covered = false;
            for (int other = 0; other < 4 && !covered; ++other)
                covered = other != suit && ranksOf[other] == ranksOf[suit] &&
                          ((dealtHere >> (rank * 4 + other)) & 1u);
            if (!covered)
                return problem;
        }
    }
    // Some line reaches the river: the board has as many cards as the tree leaves to deal.
    if (mostCards != 5)
        return problem;
    return QString();
}

QString normalizedBoard(const QVariant &board)
{
    if (board.typeId() != QMetaType::QString)
        return QString();
    QString text;
    for (const QChar c : board.toString())
        if (!c.isSpace())
            text.append(text.size() % 2 == 0 ? c.toUpper() : c.toLower());
    return text;
}

bool isBoardText(const QString &text)
{
    // Exactly 3, 4 or 5 cards with no repeat; unlike boardCards, any pair that is not a card
    // fails.
    if (text.size() != 6 && text.size() != 8 && text.size() != 10)
        return false;
    std::uint64_t seen = 0;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const QByteArray card = text.mid(i, 2).toLatin1();
        const int code = cardCode(std::string_view(card.constData(), std::size_t(card.size())));
        if (code < 0 || ((seen >> code) & 1u))
            return false;
        seen |= std::uint64_t(1) << code;
    }
    return true;
}

ResultsBoard resultsBoard(const NodeMetaTable *tree, const QString &resultsBoardText,
                          const QVariant &recordBoard, const QString &resultsWhere,
                          const QString &recordWhere)
{
    // A board named by the results must fit the tree, if there is one, and agree with the record's
    // board, and then it is used. Without one, the record's board is used only when there is a
    // tree, and only when it is a valid board that fits it. With neither, the default result is
    // returned.
    const bool hasTree = tree && !tree->empty();
    if (!resultsBoardText.isEmpty()) {
        if (hasTree) {
            if (QString problem = boardProblem(*tree, resultsBoardText, resultsWhere);
                !problem.isEmpty())
                return {QString(), problem};
        }
        if (QString problem = boardMismatchProblem(recordBoard, resultsBoardText, recordWhere);
            !problem.isEmpty())
            return {QString(), problem};
        return {resultsBoardText, QString()};
    }
    if (!hasTree)
        return {};
    const QString record = normalizedBoard(recordBoard);
    if (!isBoardText(record) || !boardProblem(*tree, record, recordWhere).isEmpty())
        return {QString(), at(recordWhere, "is not the board of the tree")};
    return {record, QString()};
}

namespace {

// The keys of each kind of cache data that the results page reads, with their types: the
// checks and what the reader keeps of a row both follow these lists.
const std::vector<Key> kHandStrategyKeys = {
    {"weights", Type::Map, Type::Number, Limit::Classes},
    {"dominantActionTypes", Type::Map, Type::Text, Limit::Classes},
    {"actionNames", Type::List, Type::Text, Limit::Actions},
    {"actionTypeList", Type::List, Type::TextOrNull, Limit::Actions},
    {"actionProbs", Type::Map, Type::List, Limit::Classes, Limit::Actions}};
// Scalar keys repeat their type as the element type, which goes unused for them.
const std::vector<Key> kActionStatsKeys = {{"name", Type::Text, Type::Text},
                                           {"actionType", Type::Text, Type::Text},
                                           {"frequency", Type::Number, Type::Number},
                                           {"combos", Type::Number, Type::Number},
                                           {"equity", Type::Number, Type::Number},
                                           {"ev", Type::Number, Type::Number}};
const std::vector<Key> kHandCombosKeys = {
    {"c1", Type::Text, Type::Text},
    {"c2", Type::Text, Type::Text},
    {"weight", Type::Number, Type::Number},
    {"ev", Type::Number, Type::Number},
    {"actionEvs", Type::List, Type::Number, Limit::Actions},
    {"buckets", Type::List, Type::Text, Limit::Tags},
    {"actionProbs", Type::List, Type::Number, Limit::Actions}};
const std::vector<Key> kHandBucketsKeys = {
    {"name", Type::Text, Type::Text},
    {"combos", Type::Number, Type::Number},
    {"actionProbs", Type::List, Type::Number, Limit::Actions}};
const std::vector<Key> kSeatHandCombosKeys = {{"c1", Type::Text, Type::Text},
                                              {"c2", Type::Text, Type::Text},
                                              {"weight", Type::Number, Type::Number}};

// How many rows a list of each kind may hold: one per action, per hand, per bucket.
Limit rowsLimitOf(CacheData kind)
{
    // HandStrategy is one object with no rows to count, so it falls through to Limit::None.
    switch (kind) {
    case CacheData::HandStrategy:
        break;
    case CacheData::ActionStats:
        return Limit::Actions;
    case CacheData::HandCombos:
    case CacheData::SeatHandCombos:
        return Limit::Hands;
    case CacheData::HandBuckets:
        return Limit::Buckets;
    }
    return Limit::None;
}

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
    // SeatHandCombos leaves the switch for this return, which also covers any value outside the
    // enum.
    return kSeatHandCombosKeys;
}

// What is kept of a value of the type: a plain value as it is, a container only as its kind
// (which the checks refuse), a list or a map with its elements kept that way.
const JsonKeep kPlain{};
// The containers point at kPlain or kListOfPlain, so a keep nests at most two levels: a map of
// lists of plain values.
const JsonKeep kListOfPlain{{}, false, &kPlain, false};
const JsonKeep kMapOfPlain{{}, true, &kPlain, false};
const JsonKeep kMapOfLists{{}, true, &kListOfPlain, false};

// Follows the key's type as hasType does: a List keeps plain elements, and a Map keeps plain
// values or, for a map of lists, lists of plain values.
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
    // Function-local statics are built once, on the first call, even when several threads call at
    // once. Each list keep's element points at a row keep that lives for the rest of the program.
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
    // HandStrategy data is one object and the other kinds are lists of row objects; undefined data
    // passes in both cases.
    if (kind == CacheData::HandStrategy) {
        if (!data.isObject())
            return data.isUndefined() ? QString() : at(QString(), "is not an object");
        return objectProblem(data, keysOf(kind));
    }
    return listOfObjectsProblem(data, keysOf(kind));
}

QString cacheDataBoundsProblem(CacheData kind, const JsonValue &data, std::size_t actions)
{
    if (kind == CacheData::HandStrategy)
        return objectBoundsProblem(data, keysOf(kind), actions);
    // The list's own length is bounded first, by actions, hands or buckets. Then each row's lists
    // are checked, with the row index in front of any problem.
    if (QString problem = lengthProblem(QString(), data.size(), rowsLimitOf(kind), actions);
        !problem.isEmpty())
        return problem;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (QString problem = objectBoundsProblem(data.at(i), keysOf(kind), actions);
            !problem.isEmpty())
            return QStringLiteral("[%1]").arg(i) + problem;
    }
    return QString();
}

QString comboBoardProblem(const JsonValue &data, std::uint64_t board)
{
    for (qsizetype i = 0; i < data.size(); ++i) {
        const JsonValue combo = data.at(i);
        for (const char *card : {"c1", "c2"}) {
            // A card value that does not read as a card is skipped here. A hand card that lies on
            // the board gives, for example, "[4].c2 is a card of the board".
            const int code = cardCode(combo.member(card).utf8());
            if (code >= 0 && ((board >> code) & 1u))
                return QStringLiteral("[%1].%2 is a card of the board")
                    .arg(i)
                    .arg(QLatin1String(card));
        }
    }
    return QString();
}

const std::vector<ProjectField> &projectFields()
{
    using K = FieldKind;
    // The solver runs on at most this many threads of this machine; a file from a larger one
    // opens (the shell keeps the count within this machine's).
    constexpr double kMaxThreads = 8192;
    constexpr double kBoard = kMaxBoardTextBytes;
    constexpr double kRange = kMaxRangeTextBytes;
    constexpr double kSizes = kMaxSizingTextBytes;
    // Each entry gives a name, a kind and, for Text, Whole and Number, the range from low to high;
    // for Text that range bounds the UTF-8 length in bytes. Street and Flag entries have no range.
    static const std::vector<ProjectField> fields = {
        {"boardText", K::Text, 0, kBoard},
        {"oopRangeText", K::Text, 0, kRange},
        {"ipRangeText", K::Text, 0, kRange},
        {"betSizesText", K::Text, 0, kSizes},
        {"maxIterations", K::Whole, 0, kMaxIterationLimit},
        {"startingPot", K::Whole, 0, kMaxChips},
        {"effectiveStack", K::Whole, 0, kMaxChips},
        {"threadCount", K::Whole, 1, kMaxThreads},
        {"startingStreet", K::Street},
        {"targetExploitability", K::Number, 0, 100},
        {"rakePercent", K::Number, 0, 100},
        {"rakeCap", K::Whole, 0, 1000000},
        {"oopFlopBetSizesText", K::Text, 0, kSizes},
        {"oopTurnBetSizesText", K::Text, 0, kSizes},
        {"oopRiverBetSizesText", K::Text, 0, kSizes},
        {"oopFlopRaiseSizesText", K::Text, 0, kSizes},
        {"oopTurnRaiseSizesText", K::Text, 0, kSizes},
        {"oopRiverRaiseSizesText", K::Text, 0, kSizes},
        {"oopFlopAddAllIn", K::Flag},
        {"oopTurnAddAllIn", K::Flag},
        {"oopRiverAddAllIn", K::Flag},
        {"oopFlopDontDonk", K::Flag},
        {"oopTurnDontDonk", K::Flag},
        {"oopRiverDontDonk", K::Flag},
        {"ipFlopBetSizesText", K::Text, 0, kSizes},
        {"ipTurnBetSizesText", K::Text, 0, kSizes},
        {"ipRiverBetSizesText", K::Text, 0, kSizes},
        {"ipFlopRaiseSizesText", K::Text, 0, kSizes},
        {"ipTurnRaiseSizesText", K::Text, 0, kSizes},
        {"ipRiverRaiseSizesText", K::Text, 0, kSizes},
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
    // Writes the problem through the pointer, which is used without a null test, and returns an
    // invalid QVariant as the sign of refusal.
    const auto refuse = [&](const QString &text) {
        *problem = text;
        return QVariant();
    };
    const auto range = [&](const char *what) {
        // The 'g' format with precision 10 prints whole bounds without exponent or fraction, so
        // 8192 shows as 8192.
        return QStringLiteral("is not %1 from %2 to %3")
            .arg(QLatin1String(what))
            .arg(field.low, 0, 'g', 10)
            .arg(field.high, 0, 'g', 10);
    };
    switch (field.kind) {
    case FieldKind::Text:
        if (!value.isString())
            return refuse(QStringLiteral("is not a text"));
        // The bound counts UTF-8 bytes, not characters, so a text of multibyte characters reaches
        // it sooner.
        if (double(value.utf8().size()) > field.high)
            return refuse(QStringLiteral("is longer than such a text can be (at most %1 bytes)")
                              .arg(field.high, 0, 'g', 10));
        return value.toString();
    case FieldKind::Flag:
        if (!value.isBool())
            return refuse(QStringLiteral("is not true or false"));
        return value.toBool();
    case FieldKind::Street: {
        // The street is trimmed and lower-cased, so " Turn " is accepted and kept as "turn"; a
        // value that is not a string fails.
        const QString street = value.isString() ? value.toString().trimmed().toLower() : QString();
        if (street != QLatin1String("flop") && street != QLatin1String("turn") &&
            street != QLatin1String("river"))
            return refuse(QStringLiteral("is not flop, turn or river"));
        return street;
    }
    case FieldKind::Whole: {
        const double d = value.toDouble();
        // The negated range test also refuses NaN. For maxIterations, 2.5 fails as not whole, and
        // 8193 for threadCount fails its range.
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
    // Reached only for a kind outside the enum.
    return refuse(QStringLiteral("is not known"));
}

QString boardMismatchProblem(const QVariant &recordBoard, const QString &resultsBoard,
                             const QString &where)
{
    // An empty results board never conflicts; otherwise the record's board, normalized as in
    // normalizedBoard, must equal it exactly.
    if (resultsBoard.isEmpty() || normalizedBoard(recordBoard) == resultsBoard)
        return QString();
    return where + QStringLiteral(" is not the board of the results (%1)").arg(resultsBoard);
}

QString requestTextProblem(std::string_view key, std::string_view text, const QString &where)
{
    // Both range keys take the range bound, "board" takes the board bound, and every other key the
    // sizing bound; all of them count bytes.
    const std::size_t most = key == "oop_range" || key == "ip_range" ? kMaxRangeTextBytes
                             : key == "board"                        ? kMaxBoardTextBytes
                                                                     : kMaxSizingTextBytes;
    if (text.size() <= most)
        return QString();
    return where +
           QStringLiteral(" is longer than such a text can be (at most %1 bytes)").arg(most);
}

QString iterationLimitProblem(const JsonValue &limit, const QString &where)
{
    // A text is read as its number where the request is used; one that is no number is
    // refused there.
    bool isNumber = limit.isDouble();
    // A number, or a text that reads as one after trimming, is checked; " 500 " gives 500 and
    // passes, while "12.5" fails as not whole. Anything else passes here.
    const double d = isNumber ? limit.toDouble() : limit.toString().trimmed().toDouble(&isNumber);
    if (!isNumber)
        return QString();
    if (!(d >= 0.0 && d <= double(kMaxIterationLimit)) || d != std::floor(d))
        return at(where, "is not a whole number from 0 to 1000000");
    return QString();
}

} // namespace tarvena_app::project_checks
