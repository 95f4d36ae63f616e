/*
 * Turns the session's result records into QVariant maps and lists keyed by the field names the
 * interface reads, converting each std::string through one helper. Where a record keeps parallel
 * vectors, a function walks only the shortest of them, so a short list drops trailing entries
 * instead of reading past an end. The node-table functions resolve names through the table's own
 * text lookup. The bucket list is built once and gets display names later in a separate pass under
 * the current translator. Every function builds fresh containers from its arguments alone.
 */
#include "app/result_maps.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace tarvena_app::result_maps {

namespace {

// Single conversion point for record strings; QString::fromStdString reads the bytes as UTF-8.
QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

QVariantList rootActionList(const ResultSnapshot &result, bool *mismatch)
{
    // Example: 4 names, 4 types and 3 frequencies give n = 3, so the fourth name and type are left
    // out and the mismatch flag becomes true.
    const std::size_t n = std::min({result.rootActionNames.size(), result.rootActionTypes.size(),
                                    result.rootFrequencies.size()});
    // A null pointer only skips the length check; the list built below is the same either way.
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
    // nodeType, chanceDeal and player are not strings in the node; each is resolved through
    // table.text before conversion.
    meta.insert(QStringLiteral("nodeType"), text(table.text(node.nodeType)));
    meta.insert(QStringLiteral("chanceDeal"), text(table.text(node.chanceDeal)));
    meta.insert(QStringLiteral("player"), text(table.text(node.player)));
    meta.insert(QStringLiteral("pot"), node.pot);
    // The effective stack comes from the caller, not from the node record.
    meta.insert(QStringLiteral("effectiveStack"), effectiveStack);
    meta.insert(QStringLiteral("investedOop"), node.investedOop);
    meta.insert(QStringLiteral("investedIp"), node.investedIp);
    // Derived from the action count alone: a node with at least one action reports children,
    // whatever its actions' childIndex values are.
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

namespace {

// Copies values[from, from + count) as float QVariants, clamped to the vector's end; the default
// count std::size_t(-1) means up to the end. Example: with 10 values, from 6 and count 3 give
// entries 6, 7 and 8, while from 9 and count 3 give only entry 9.
QVariantList floatList(const std::vector<float> &values, std::size_t from = 0,
                       std::size_t count = std::size_t(-1))
{
    QVariantList list;
    const std::size_t end =
        std::min(values.size(), count == std::size_t(-1) ? values.size() : from + count);
    for (std::size_t i = from; i < end; ++i)
        list.append(values[i]);
    return list;
}

} // namespace

QVariantList actionStatsList(const ActionStats &stats)
{
    // Cut to the shortest of the six lists, as in rootActionList, but with no flag to report a
    // mismatch.
    const std::size_t n =
        std::min({stats.names.size(), stats.types.size(), stats.frequencies.size(),
                  stats.combos.size(), stats.equity.size(), stats.ev.size()});
    QVariantList list;
    for (std::size_t a = 0; a < n; ++a) {
        QVariantMap action;
        action.insert(QStringLiteral("name"), text(stats.names[a]));
        action.insert(QStringLiteral("actionType"), text(stats.types[a]));
        action.insert(QStringLiteral("frequency"), stats.frequencies[a]);
        action.insert(QStringLiteral("combos"), stats.combos[a]);
        action.insert(QStringLiteral("equity"), stats.equity[a]);
        action.insert(QStringLiteral("ev"), stats.ev[a]);
        list.append(action);
    }
    return list;
}

QVariantMap handStrategyMap(const HandStrategyGrid &grid, const QVariantList &storedActions)
{
    QVariantMap weights;
    QVariantMap dominant;
    const std::size_t n =
        std::min({grid.labels.size(), grid.weights.size(), grid.dominantActionTypes.size()});
    // Labels key both maps, and insert replaces an existing key, so a repeated label keeps only
    // the values of its last occurrence.
    for (std::size_t i = 0; i < n; ++i) {
        weights.insert(text(grid.labels[i]), grid.weights[i]);
        dominant.insert(text(grid.labels[i]), text(grid.dominantActionTypes[i]));
    }
    QVariantList names;
    for (const std::string &name : grid.actionNames)
        names.append(text(name));
    QVariantList types;
    // storedActions is used only when its length equals the number of action names; then entry a
    // supplies the type of action a, otherwise every entry is "none".
    const bool matches = storedActions.size() == names.size();
    for (qsizetype a = 0; a < names.size(); ++a) {
        types.append(matches ? storedActions[a].toMap().value(QStringLiteral("actionType"))
                             : QVariant(QStringLiteral("none")));
    }
    QVariantMap probs;
    const std::size_t actions = grid.actionNames.size();
    const std::size_t labels = grid.labels.size();
    // actionProbs is read as one row of A values per label, in label order; any other length
    // leaves the map empty. Example: 169 labels and 3 actions need 507 values, and label 2 gets
    // values 6, 7 and 8.
    if (actions > 0 && labels > 0 && grid.actionProbs.size() == labels * actions) {
        for (std::size_t c = 0; c < labels; ++c)
            probs.insert(text(grid.labels[c]), floatList(grid.actionProbs, c * actions, actions));
    }
    QVariantMap map;
    map.insert(QStringLiteral("weights"), weights);
    map.insert(QStringLiteral("dominantActionTypes"), dominant);
    map.insert(QStringLiteral("actionNames"), names);
    map.insert(QStringLiteral("actionTypeList"), types);
    map.insert(QStringLiteral("actionProbs"), probs);
    return map;
}

QVariantList handBucketList(const std::vector<HandBucket> &buckets)
{
    QVariantList list;
    for (const HandBucket &bucket : buckets) {
        QVariantMap map;
        map.insert(QStringLiteral("name"), text(bucket.name));
        map.insert(QStringLiteral("combos"), bucket.combos);
        map.insert(QStringLiteral("actionProbs"), floatList(bucket.actionProbs));
        list.append(map);
    }
    return list;
}

QVariantList withDisplayNames(const QVariantList &buckets)
{
    QVariantList list;
    for (const QVariant &entry : buckets) {
        // Each entry is copied before displayName is added, so the cached input list is left
        // without it.
        QVariantMap map = entry.toMap();
        // The name's UTF-8 bytes serve as the translation source text; when no translation is
        // installed for it, translate returns that text, so displayName equals name.
        const QByteArray name = map.value(QStringLiteral("name")).toString().toUtf8();
        map.insert(QStringLiteral("displayName"),
                   QCoreApplication::translate("HandBuckets", name.constData()));
        list.append(map);
    }
    return list;
}

QVariantList handComboList(const std::vector<ComboRow> &rows)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (const ComboRow &row : rows) {
        // Per-action EVs stay doubles, while the per-action probabilities go through floatList as
        // floats.
        QVariantList evs;
        for (const double ev : row.actionEvs)
            evs.append(ev);
        QVariantList buckets;
        for (const std::string &bucket : row.buckets)
            buckets.append(text(bucket));
        QVariantMap map;
        map.insert(QStringLiteral("c1"), text(row.c1));
        map.insert(QStringLiteral("c2"), text(row.c2));
        map.insert(QStringLiteral("weight"), row.weight);
        map.insert(QStringLiteral("ev"), row.ev);
        map.insert(QStringLiteral("actionEvs"), evs);
        map.insert(QStringLiteral("buckets"), buckets);
        map.insert(QStringLiteral("actionProbs"), floatList(row.actionProbs));
        list.append(map);
    }
    return list;
}

QVariantList seatHandComboList(const std::vector<ComboRow> &rows)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    // Only the two cards and the weight of each row are kept; every other ComboRow field is
    // dropped.
    for (const ComboRow &row : rows) {
        QVariantMap map;
        map.insert(QStringLiteral("c1"), text(row.c1));
        map.insert(QStringLiteral("c2"), text(row.c2));
        map.insert(QStringLiteral("weight"), row.weight);
        list.append(map);
    }
    return list;
}

QVariantMap showdownWinnerMap(const ShowdownOutcome &outcome)
{
    QVariantMap map;
    map.insert(QStringLiteral("winner"), text(outcome.winner));
    map.insert(QStringLiteral("oopStrength"), outcome.oopStrength);
    map.insert(QStringLiteral("ipStrength"), outcome.ipStrength);
    return map;
}

} // namespace tarvena_app::result_maps
