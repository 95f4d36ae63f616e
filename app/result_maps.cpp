#include "app/result_maps.h"

#include <QString>

#include <algorithm>

namespace tarvena_app::result_maps {

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

QVariantList rootActionList(const ResultSnapshot &result, bool *mismatch)
{
    const std::size_t n = std::min({result.rootActionNames.size(), result.rootActionTypes.size(),
                                    result.rootFrequencies.size()});
    if (mismatch) {
        *mismatch = result.rootActionNames.size() != n || result.rootActionTypes.size() != n ||
                    result.rootFrequencies.size() != n;
    }
    QVariantList list;
    list.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        QVariantMap action;
        action.insert(QStringLiteral("name"), text(result.rootActionNames[i]));
        action.insert(QStringLiteral("actionType"), text(result.rootActionTypes[i]));
        action.insert(QStringLiteral("frequency"), result.rootFrequencies[i]);
        list.append(action);
    }
    return list;
}

QVariantMap nodeMetaMap(const NodeMetaTable &table, std::size_t i, int effectiveStack)
{
    const NodeMetaTable::Node &node = table.node(i);
    QVariantMap meta;
    meta.insert(QStringLiteral("nodeType"), text(table.text(node.nodeType)));
    meta.insert(QStringLiteral("chanceDeal"), text(table.text(node.chanceDeal)));
    meta.insert(QStringLiteral("player"), text(table.text(node.player)));
    meta.insert(QStringLiteral("pot"), node.pot);
    meta.insert(QStringLiteral("effectiveStack"), effectiveStack);
    meta.insert(QStringLiteral("investedOop"), node.investedOop);
    meta.insert(QStringLiteral("investedIp"), node.investedIp);
    meta.insert(QStringLiteral("hasChildren"), node.actionCount > 0);
    return meta;
}

QVariantList nodeActionList(const NodeMetaTable &table, std::size_t i)
{
    QVariantList list;
    const auto actions = table.actions(i);
    list.reserve(static_cast<qsizetype>(actions.size()));
    for (const NodeMetaTable::Action &a : actions) {
        QVariantMap action;
        action.insert(QStringLiteral("name"), text(table.text(a.name)));
        action.insert(QStringLiteral("actionType"), text(table.text(a.actionType)));
        action.insert(QStringLiteral("frequency"), a.frequency);
        action.insert(QStringLiteral("childIndex"), a.childIndex);
        list.append(action);
    }
    return list;
}

} // namespace tarvena_app::result_maps
