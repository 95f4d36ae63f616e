// Checks of a project file's contents beyond a value's JSON type: whether the tree's child
// indexes form a tree from the root, whether the results board is the tree's board and the
// project record's, whether the rows of the per-node caches have the shapes the results page
// reads, whether each field of the project record holds what the setup page takes, and whether an
// iteration limit is one the interface can hold. The reader refuses a file that fails one of them
// as damaged. Beside them, what the reader keeps of the cache rows (json_tree.h), from the same
// lists of keys.
//
// Each check answers an empty text when the value passes, else the place and the problem
// ("results.treeNodeActions[4][0].childIndex reaches node 2 a second time"), in English.
// The values are those of the project reader's parsed document (json_tree.h).
//
// Threads: any thread; no shared state.
#pragma once

#include <QString>
#include <QVariant>

#include <string_view>
#include <vector>

#include "app/json_tree.h"
#include "app/session/node_meta_table.h"

namespace tarvena_app::project_checks {

// The largest iteration limit the interface lets a user set.
inline constexpr int kMaxIterationLimit = 1'000'000;

// Every child index lies in the node list, and following them from node 0 reaches every node
// exactly once (so there is no cycle). `where` names the results object ("results").
QString treeProblem(const NodeMetaTable &tree, const QString &where);

// A tree dealt on `board` (three to five cards as "KsQh7d"): a turn is dealt only to a flop, a
// river only to a flop or a turn, and no dealt card is on the board or dealt twice on one path.
// `boardWhere` names the board's member. Call only for a tree that passed treeProblem.
QString boardProblem(const NodeMetaTable &tree, const QString &board, const QString &boardWhere);

// The kinds of cache rows, by what their "data" holds.
enum class CacheData {
    HandStrategy,   // one HandStrategyMap object
    ActionStats,    // a list of ActionStatsMap objects
    HandCombos,     // a list of HandComboMap objects
    HandBuckets,    // a list of HandBucketMap objects
    SeatHandCombos, // a list of SeatHandComboMap objects
};

// What the reader keeps of a cache row's "data": the known keys below, each as deep as its type
// goes. Other keys are never built.
const JsonKeep *cacheDataKeep(CacheData kind);

// What the reader keeps of a value that must be plain (a text, a number, true or false, null): a
// container only as its kind.
const JsonKeep &plainKeep();

// The "data" of a cache row: every known key holds the type the results page reads (a number may
// be null, what a value that was not finite is written as). Missing keys pass.
// The place in the answer is relative to `data`, to be put after the data's own place:
// "[3].c1 has the wrong type", or " is not a list" for the data itself. Called for every row,
// it builds no text unless a row fails.
QString cacheDataProblem(CacheData kind, const JsonValue &data);

// The fields of the interface's project record that a project file keeps, each with what it may
// hold: the kinds and ranges the setup and solve pages accept (a blank project's 0 for the pot,
// the stack and the iteration limit included).
enum class FieldKind {
    Text,   // any text
    Flag,   // true or false
    Street, // "flop", "turn" or "river" (blanks around and case ignored, as the shell reads it)
    Whole,  // a whole number from `low` to `high`
    Number, // a number from `low` to `high`
};
struct ProjectField {
    std::string_view name;
    FieldKind kind;
    double low = 0.0;
    double high = 0.0;
};
const std::vector<ProjectField> &projectFields();

// `value` as the field holds it (QString, bool, int or double), or an invalid QVariant with the
// problem in `*problem` ("is not a whole number from 1 to 8192"). Null is not handled here.
QVariant projectFieldValue(const ProjectField &field, const JsonValue &value, QString *problem);

// A project record's board (`recordBoard`, as the interface holds it: blanks and case free) must
// be the board of its results (`resultsBoard`, as the solver writes it, "KsQh7d"): the results
// belong to the spot the record describes. Empty when they agree or there is no results board;
// else `where` and the problem.
QString boardMismatchProblem(const QVariant &recordBoard, const QString &resultsBoard,
                             const QString &where);

// An iteration limit given as a number (or a text holding one) must be a whole number from 0 to
// kMaxIterationLimit; anything else passes here (a missing limit, or one that is no number,
// which the solve request refuses).
QString iterationLimitProblem(const JsonValue &limit, const QString &where);

} // namespace tarvena_app::project_checks
