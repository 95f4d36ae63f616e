#include "app/node_results.h"

#include <utility>

#include "app/result_maps.h"
#include "app/session/background_release.h"

namespace tarvena_app {

NodeResults::~NodeResults()
{
    releaseInBackground(std::move(m_tree));
}

void NodeResults::setTree(std::shared_ptr<const NodeMetaTable> tree, int effectiveStack)
{
    std::shared_ptr<const NodeMetaTable> old = std::exchange(m_tree, std::move(tree));
    m_effectiveStack = effectiveStack;
    releaseInBackground(std::move(old));
}

void NodeResults::clear()
{
    setTree(nullptr, 0);
}

bool NodeResults::holds(int nodeIndex) const
{
    return m_tree && nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < m_tree->size();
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

} // namespace tarvena_app
