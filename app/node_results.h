// What the interface asks about the nodes of the result it shows: the tree metadata of the
// result, kept in compact form and turned into maps one node at a time when asked, and the
// session's result queries with their per-node caches.
//
// Caches: an answer computed by the session is kept per node and served for every later call
// about that node until the result changes (setTree, clear and clearCaches empty them), so the
// page's repeated questions on node changes and hovers cost one computation. Without a live
// result the caches are all there is (a project loaded from a file).
//
// Errors: nothing leaves these methods. A query that fails (an allocation failure, say) logs a
// warning and answers empty.
//
// Threads: interface thread only. A replaced or dropped tree is released on the background
// release thread, so replacing a large result does not stall the caller.
#pragma once

#include <QHash>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "app/session/node_meta_table.h"
#include "app/session/solve_session.h"

namespace tarvena_app {

// The per-node answers kept for one result, by node index. Hand buckets are kept without their
// display names.
struct NodeCaches {
    QHash<int, QVariantMap> handStrategy;
    QHash<int, QVariantList> actionStats;
    QHash<int, QVariantList> handCombos;
    QHash<int, QVariantList> handBuckets;
    QHash<int, QVariantList> seatHandCombosOop;
    QHash<int, QVariantList> seatHandCombosIp;
};

class NodeResults
{
public:
    explicit NodeResults(const SolveSession &session) : m_session(session) {}
    ~NodeResults();

    NodeResults(const NodeResults &) = delete;
    NodeResults &operator=(const NodeResults &) = delete;

    // Shows `tree` (one entry per node) with `effectiveStack` on every node's map.
    void setTree(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack);
    // Drops the tree and the caches: no node has data any more.
    void clear();
    // Empties the per-node caches.
    void clearCaches();

    // The answers a solve made for some nodes of `tree`, converted as the queries' own answers
    // are. Any thread (the solve's worker converts them, so the interface thread does not).
    static NodeCaches convert(const std::vector<NodeAnswers> &answers, const NodeMetaTable &tree);
    // Adds converted answers to the caches; call after setTree.
    void seed(const NodeCaches &answers);

    // Shows `tree` with the answers kept for it (a project read from a file): the caches are
    // replaced by `caches`.
    void restore(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack, NodeCaches caches);

    // The tree on show (null without one) and the effective stack its maps carry.
    const std::shared_ptr<const NodeMetaTable> &tree() const { return m_tree; }
    int effectiveStack() const { return m_effectiveStack; }
    // A copy of the caches (the lists are shared, not copied).
    NodeCaches caches() const;

    // Whether the per-node queries can answer at node `nodeIndex` of the tree: a solved game is
    // held, or the caches hold the node's answers (a decision node: its action statistics, hand
    // strategy, combos and buckets; any other node: both seats' hands). False outside the tree.
    bool answersAvailable(int nodeIndex) const;

    // Nodes of the tree; 0 without one.
    int nodeCount() const;
    // Actions of node `nodeIndex`, or -1 when there is no such node.
    int actionCount(int nodeIndex) const;

    // NodeMetaMap of the node, or an empty map for an index outside the tree.
    QVariantMap nodeMeta(int nodeIndex) const;
    // NodeActionMaps of the node, or an empty list for an index outside the tree.
    QVariantList nodeActions(int nodeIndex) const;

    // ActionStatsMaps of a decision node; empty without an answer.
    QVariantList nodeActionStats(int nodeIndex);
    // HandStrategyMap of a decision node; empty without an answer.
    QVariantMap nodeHandStrategy(int nodeIndex);
    // HandBucketMaps of a decision node, "displayName" in the language now installed.
    QVariantList nodeHandBuckets(int nodeIndex);

    // HandComboMaps of the acting seat at a decision node.
    QVariantList nodeHandCombos(int nodeIndex);
    // SeatHandComboMaps of `player` ("IP", trimmed and in any case, else OOP) at any node.
    QVariantList nodeSeatHandCombos(int nodeIndex, const QString &player);
    // Each action's value for one pocket of `player`: from the live result (not cached), else
    // from the node's cached combos, which hold the acting seat's pockets only.
    QVariantList nodePocketActionEvs(int nodeIndex, const QString &player, const QString &c1,
                                     const QString &c2);

private:
    bool holds(int nodeIndex) const;
    // With a live result, the answers of a decision node not yet cached are made together (one
    // walk to the node, one evaluation of its values) and all cached: the page asks for all four
    // of the node on show.
    void answerLive(int nodeIndex);
    // The cached answer of node `nodeIndex`, else the session's answer converted (and cached),
    // else an empty value.
    template <typename Value, typename Query, typename Convert>
    Value cached(QHash<int, Value> &cache, int nodeIndex, const char *what, Query query,
                 Convert convert);

    const SolveSession &m_session;
    QHash<int, QVariantMap> m_handStrategyByNode;
    QHash<int, QVariantList> m_actionStatsByNode;
    QHash<int, QVariantList> m_handCombosByNode;
    QHash<int, QVariantList> m_handBucketsByNode;
    QHash<int, QVariantList> m_seatHandCombosOopByNode;
    QHash<int, QVariantList> m_seatHandCombosIpByNode;

    std::shared_ptr<const NodeMetaTable> m_tree;
    int m_effectiveStack = 0;
};

} // namespace tarvena_app
