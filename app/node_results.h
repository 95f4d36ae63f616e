// What the interface asks about the nodes of the result it shows: the tree metadata of the
// result, kept in compact form and turned into maps one node at a time when asked.
//
// Threads: interface thread only. A replaced or dropped tree is released on the background
// release thread, so replacing a large result does not stall the caller.
#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "app/session/node_meta_table.h"

namespace tarvena_app {

class NodeResults
{
public:
    NodeResults() = default;
    ~NodeResults();

    NodeResults(const NodeResults &) = delete;
    NodeResults &operator=(const NodeResults &) = delete;

    // Shows `tree` (one entry per node) with `effectiveStack` on every node's map.
    void setTree(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack);
    // Drops the tree: no node has metadata any more.
    void clear();

    // Nodes of the tree; 0 without one.
    int nodeCount() const;
    // Actions of node `nodeIndex`, or -1 when there is no such node.
    int actionCount(int nodeIndex) const;

    // NodeMetaMap of the node, or an empty map for an index outside the tree.
    QVariantMap nodeMeta(int nodeIndex) const;
    // NodeActionMaps of the node, or an empty list for an index outside the tree.
    QVariantList nodeActions(int nodeIndex) const;

private:
    bool holds(int nodeIndex) const;

    std::shared_ptr<const NodeMetaTable> m_tree;
    int m_effectiveStack = 0;
};

} // namespace tarvena_app
