// The one place where the session's result records become the interface's maps and lists.
// Key names and value types are part of the interface: "frequency" travels as a single-precision
// float, chips as int, and so on, exactly as the QML pages read them.
//
// Threads: pure functions of their arguments; called on the interface thread.
#pragma once

#include <QVariantList>
#include <QVariantMap>

#include <cstddef>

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

} // namespace tarvena_app::result_maps
