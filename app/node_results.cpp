/*
 * Answers the interface's per-node questions about the result on show, from a compact tree of node
 * metadata plus one cache per kind of answer. The queries first serve a cached answer, then ask
 * the session and cache the converted answer; with a live result, answerLive fills all four
 * decision-node caches in one session call. Replacing the tree through setTree empties every cache
 * and hands the old tree to the background release thread. A solve's worker can convert answers
 * ahead of time with convert, and seed adds them after setTree, keeping only nodes inside the
 * tree.
 */
#include "app/node_results.h"

#include <QDebug>

#include <exception>
#include <utility>

#include "app/result_maps.h"
#include "app/session/background_release.h"

namespace tarvena_app {

NodeResults::~NodeResults()
{
    // The last tree goes to the release thread too, so destroying a large result does not stall
    // the caller.
    releaseInBackground(std::move(m_tree));
}

void NodeResults::setTree(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack)
{
    // The new tree is in place before the caches are emptied and the old tree is released, so
    // nothing here reads the old tree afterwards.
    std::shared_ptr<const NodeMetaTable> old = std::exchange(m_tree, std::move(tree));
    m_effectiveStack = effectiveStack;
    clearCaches();
    releaseInBackground(std::move(old));
}

void NodeResults::clear()
{
    // A null tree makes holds false for every index, so nodeCount answers 0 and every query
    // answers empty.
    setTree(nullptr, 0);
}

void NodeResults::clearCaches()
{
    m_handStrategyByNode.clear();
    m_actionStatsByNode.clear();
    m_handCombosByNode.clear();
    m_handBucketsByNode.clear();
    m_seatHandCombosOopByNode.clear();
    m_seatHandCombosIpByNode.clear();
}

void NodeResults::restore(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack,
                          NodeCaches caches)
{
    // setTree empties the caches first; filling them from `caches` afterwards is what keeps them.
    // The other order would leave them empty.
    setTree(std::move(tree), effectiveStack);
    m_handStrategyByNode = std::move(caches.handStrategy);
    m_actionStatsByNode = std::move(caches.actionStats);
    m_handCombosByNode = std::move(caches.handCombos);
    m_handBucketsByNode = std::move(caches.handBuckets);
    m_seatHandCombosOopByNode = std::move(caches.seatHandCombosOop);
    m_seatHandCombosIpByNode = std::move(caches.seatHandCombosIp);
}

NodeCaches NodeResults::convert(const std::vector<NodeAnswers> &answers, const NodeMetaTable &tree)
{
    NodeCaches caches;
    for (const NodeAnswers &node : answers) {
        // Answers for indices past the tree's end are skipped, so the int cast below cannot take
        // an out-of-range value.
        if (node.node >= tree.size())
            continue;
        const int index = static_cast<int>(node.node);
        if (node.actionStats)
            caches.actionStats.insert(index, result_maps::actionStatsList(*node.actionStats));
        if (node.handStrategy)
            caches.handStrategy.insert(
                index, result_maps::handStrategyMap(*node.handStrategy,
                                                    result_maps::nodeActionList(tree, node.node)));
        if (node.handBuckets)
            caches.handBuckets.insert(index, result_maps::handBucketList(*node.handBuckets));
        if (node.handCombos)
            caches.handCombos.insert(index, result_maps::handComboList(*node.handCombos));
    }
    return caches;
}

void NodeResults::seed(const NodeCaches &answers)
{
    // One generic lambda serves all four caches. It inserts only nodes the tree holds, and an
    // existing entry for the same node is overwritten. The seat combo caches are never seeded.
    const auto add = [this](auto &cache, const auto &more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it) {
            if (holds(it.key()))
                cache.insert(it.key(), it.value());
        }
    };
    add(m_actionStatsByNode, answers.actionStats);
    add(m_handStrategyByNode, answers.handStrategy);
    add(m_handBucketsByNode, answers.handBuckets);
    add(m_handCombosByNode, answers.handCombos);
}

NodeCaches NodeResults::caches() const
{
    // The fields are listed in NodeCaches' declaration order: strategy, stats, combos, buckets,
    // then OOP and IP seats.
    return NodeCaches{m_handStrategyByNode, m_actionStatsByNode,       m_handCombosByNode,
                      m_handBucketsByNode,  m_seatHandCombosOopByNode, m_seatHandCombosIpByNode};
}

bool NodeResults::holds(int nodeIndex) const
{
    // The negative test comes before the cast: -1 cast to size_t would become a huge index, not a
    // negative one.
    return m_tree && nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < m_tree->size();
}

bool NodeResults::answersAvailable(int nodeIndex) const
{
    if (!holds(nodeIndex))
        return false;
    // A live result can answer any node in the tree, whatever the caches hold.
    if (m_session.holdsResult())
        return true;
    // Without a live result, a decision node needs all four decision caches. Any other node type
    // needs both seats' combos.
    if (m_tree->text(m_tree->node(static_cast<std::size_t>(nodeIndex)).nodeType) == "decision")
        return m_actionStatsByNode.contains(nodeIndex) &&
               m_handStrategyByNode.contains(nodeIndex) && m_handCombosByNode.contains(nodeIndex) &&
               m_handBucketsByNode.contains(nodeIndex);
    return m_seatHandCombosOopByNode.contains(nodeIndex) &&
           m_seatHandCombosIpByNode.contains(nodeIndex);
}

int NodeResults::nodeCount() const
{
    return m_tree ? static_cast<int>(m_tree->size()) : 0;
}

int NodeResults::actionCount(int nodeIndex) const
{
    return holds(nodeIndex) ? static_cast<int>(m_tree->node(nodeIndex).actionCount) : -1;
}

QVariantMap NodeResults::nodeMeta(int nodeIndex) const
{
    if (!holds(nodeIndex))
        return QVariantMap();
    return result_maps::nodeMetaMap(*m_tree, static_cast<std::size_t>(nodeIndex), m_effectiveStack);
}

QVariantList NodeResults::nodeActions(int nodeIndex) const
{
    if (!holds(nodeIndex))
        return QVariantList();
    return result_maps::nodeActionList(*m_tree, static_cast<std::size_t>(nodeIndex));
}

template <typename Value, typename Query, typename Convert>
Value NodeResults::cached(QHash<int, Value> &cache, int nodeIndex, const char *what, Query query,
                          Convert convert)
{
    // A negative index answers empty without asking the session.
    if (nodeIndex < 0)
        return Value();
    const auto hit = cache.constFind(nodeIndex);
    if (hit != cache.constEnd())
        return hit.value();
    try {
        const auto record = query(static_cast<std::uint64_t>(nodeIndex));
        // An empty record caches nothing, so the next call asks the session again.
        if (!record)
            return Value();
        Value value = convert(*record);
        cache.insert(nodeIndex, value);
        return value;
    } catch (const std::exception &error) {
        // A throwing query or conversion is logged and answers empty. Nothing is cached, so a
        // later call retries.
        qWarning().noquote() << what << "failed for node" << nodeIndex << ":" << error.what();
    } catch (...) {
        qWarning().noquote() << what << "failed for node" << nodeIndex;
    }
    return Value();
}

void NodeResults::answerLive(int nodeIndex)
{
    // Returns at once outside the tree, without a live result, or once all four caches hold the
    // node.
    if (!holds(nodeIndex) || !m_session.holdsResult() ||
        (m_actionStatsByNode.contains(nodeIndex) && m_handStrategyByNode.contains(nodeIndex) &&
         m_handBucketsByNode.contains(nodeIndex) && m_handCombosByNode.contains(nodeIndex)))
        return;
    try {
        // The one-element vector goes through the same convert and seed path as a solve's answers.
        // If this throws, each query still falls back to its own session call in cached.
        seed(convert({m_session.nodeAnswers(static_cast<std::uint64_t>(nodeIndex))}, *m_tree));
    } catch (const std::exception &error) {
        qWarning().noquote() << "nodeAnswers failed for node" << nodeIndex << ":" << error.what();
    } catch (...) {
        qWarning().noquote() << "nodeAnswers failed for node" << nodeIndex;
    }
}

QVariantList NodeResults::nodeActionStats(int nodeIndex)
{
    answerLive(nodeIndex);
    return cached(
        m_actionStatsByNode, nodeIndex, "nodeActionStats",
        [&](std::uint64_t i) { return m_session.nodeActionStats(i); },
        [](const ActionStats &stats) { return result_maps::actionStatsList(stats); });
}

QVariantMap NodeResults::nodeHandStrategy(int nodeIndex)
{
    answerLive(nodeIndex);
    return cached(
        m_handStrategyByNode, nodeIndex, "nodeHandStrategy",
        [&](std::uint64_t i) { return m_session.nodeHandStrategy(i); },
        [&](const HandStrategyGrid &grid) {
            // The strategy map is labelled with this node's actions, read from the tree.
            return result_maps::handStrategyMap(grid, nodeActions(nodeIndex));
        });
}

QVariantList NodeResults::nodeHandBuckets(int nodeIndex)
{
    answerLive(nodeIndex);
    const QVariantList buckets = cached(
        m_handBucketsByNode, nodeIndex, "nodeHandBuckets",
        [&](std::uint64_t i) { return m_session.nodeHandBuckets(i); },
        [](const std::vector<HandBucket> &list) { return result_maps::handBucketList(list); });
    // Display names are added after the cache lookup, so the cache stays name-free and each call
    // names the buckets in the language installed at that time.
    return result_maps::withDisplayNames(buckets);
}

namespace {

tarvena::Seat seatOf(const QString &player)
{
    // " ip" or "Ip" gives IP. Anything else, the empty string included, gives OOP.
    return player.trimmed().toUpper() == QStringLiteral("IP") ? tarvena::kSeatIp
                                                              : tarvena::kSeatOop;
}

} // namespace

QVariantList NodeResults::nodeHandCombos(int nodeIndex)
{
    answerLive(nodeIndex);
    return cached(
        m_handCombosByNode, nodeIndex, "nodeHandCombos",
        [&](std::uint64_t i) { return m_session.nodeHandCombos(i); },
        [](const std::vector<ComboRow> &rows) { return result_maps::handComboList(rows); });
}

QVariantList NodeResults::nodeSeatHandCombos(int nodeIndex, const QString &player)
{
    const tarvena::Seat seat = seatOf(player);
    // There is no answerLive here: seat combos come only from their own cache or the session's own
    // query.
    return cached(
        seat == tarvena::kSeatIp ? m_seatHandCombosIpByNode : m_seatHandCombosOopByNode, nodeIndex,
        "nodeSeatHandCombos",
        [&](std::uint64_t i) { return m_session.nodeSeatHandCombos(i, seat); },
        [](const std::vector<ComboRow> &rows) { return result_maps::seatHandComboList(rows); });
}

QVariantList NodeResults::nodePocketActionEvs(int nodeIndex, const QString &player,
                                              const QString &c1, const QString &c2)
{
    if (nodeIndex < 0)
        return QVariantList();
    const tarvena::Seat seat = seatOf(player);
    try {
        // The live answer is returned as plain doubles and is not cached. An empty answer falls
        // through to the cached combos below.
        const auto evs = m_session.nodePocketActionEvs(static_cast<std::uint64_t>(nodeIndex), seat,
                                                       c1.toStdString(), c2.toStdString());
        if (evs) {
            QVariantList list;
            for (const double ev : *evs)
                list.append(ev);
            return list;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "nodePocketActionEvs failed for node" << nodeIndex << ":"
                             << error.what();
        // A throwing live query answers empty and does not fall back to the cache.
        return QVariantList();
    } catch (...) {
        qWarning().noquote() << "nodePocketActionEvs failed for node" << nodeIndex;
        return QVariantList();
    }
    // The cached rows are the acting seat's: the other seat's pocket has no values there.
    const QString acting = nodeMeta(nodeIndex).value(QStringLiteral("player")).toString();
    // Cached combo rows belong to the acting seat, so a request for the other seat answers empty,
    // e.g. "IP" when the node's player is "OOP".
    if (acting != (seat == tarvena::kSeatIp ? QStringLiteral("IP") : QStringLiteral("OOP")))
        return QVariantList();
    const auto rows = m_handCombosByNode.constFind(nodeIndex);
    if (rows == m_handCombosByNode.constEnd())
        return QVariantList();
    const QString a = c1.trimmed().toLower();
    const QString b = c2.trimmed().toLower();
    for (const QVariant &entry : rows.value()) {
        const QVariantMap row = entry.toMap();
        const QString x = row.value(QStringLiteral("c1")).toString().trimmed().toLower();
        const QString y = row.value(QStringLiteral("c2")).toString().trimmed().toLower();
        // Cards match in either order and in any case: c1 "Ah", c2 "kd" finds a row holding c1
        // "Kd", c2 "ah".
        if ((x == a && y == b) || (x == b && y == a))
            return row.value(QStringLiteral("actionEvs")).toList();
    }
    return QVariantList();
}

} // namespace tarvena_app
