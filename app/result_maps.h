// The one place where the session's result records become the interface's maps and lists.
// Key names and value types are part of the interface: "frequency" travels as a single-precision
// float, chips as int, and so on, exactly as the QML pages read them.
//
// Threads: pure functions of their arguments; called on the interface thread.
#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <cstddef>

#include "app/session/query_records.h"
#include "app/session/showdown_winner.h"
#include "app/session/solve_records.h"

namespace tarvena_app::result_maps {

// The root actions of an ok snapshot ("name", "actionType", "frequency"), cut to the shortest of
// the three root lists; `mismatch` (when not null) is set when their lengths differ.
QVariantList rootActionList(const ResultSnapshot &result, bool *mismatch);

// Node i of the table as a NodeMetaMap ("nodeType", "chanceDeal", "player", "pot",
// "effectiveStack", "investedOop", "investedIp", "hasChildren"); i must be below the table size.
QVariantMap nodeMetaMap(const NodeMetaTable &table, std::size_t i, int effectiveStack);

// The actions of node i as NodeActionMaps ("name", "actionType", "frequency", "childIndex").
QVariantList nodeActionList(const NodeMetaTable &table, std::size_t i);

// One ActionStatsMap per action ("name", "actionType", "frequency" float, "combos", "equity",
// "ev" doubles), cut to the shortest of the record's six lists.
QVariantList actionStatsList(const ActionStats &stats);

// The HandStrategyMap of a grid: "weights" and "dominantActionTypes" by class label,
// "actionNames", "actionTypeList" (one entry per action name: the "actionType" of the node's
// stored action of that position when `storedActions` has one entry per name, else "none") and
// "actionProbs" by class label (empty unless the grid holds 169 x A probabilities).
QVariantMap handStrategyMap(const HandStrategyGrid &grid, const QVariantList &storedActions);

// One map per bucket: "name", "combos" (double) and "actionProbs" (floats). The cached form: the
// display names are added per answer (withDisplayNames).
QVariantList handBucketList(const std::vector<HandBucket> &buckets);

// A copy of a bucket list with "displayName" set to each name translated in the context
// "HandBuckets" under the language now installed.
QVariantList withDisplayNames(const QVariantList &buckets);

// One HandComboMap per row ("c1", "c2", "weight", "ev", "actionEvs" doubles, "buckets"
// strings, "actionProbs" floats), in the rows' order.
QVariantList handComboList(const std::vector<ComboRow> &rows);

// One SeatHandComboMap per row: "c1", "c2" and "weight" only.
QVariantList seatHandComboList(const std::vector<ComboRow> &rows);

// A ShowdownWinnerMap: "winner", "oopStrength", "ipStrength".
QVariantMap showdownWinnerMap(const ShowdownOutcome &outcome);

} // namespace tarvena_app::result_maps
