// Checks of a project file's contents beyond a value's JSON type: whether the tree's child
// indexes form a tree from the root, whether the board of the results is the tree's own and the
// project record's, whether the rows of the per-node caches have the shapes the results page
// reads, whether each field of the project record holds what the setup page takes, and whether an
// iteration limit is one the interface can hold. Counts are held to what a spot of this program
// can have (the bounds below, from the game and not from the file), so that no accepted file
// holds more than a page can show at once. The reader refuses a file that fails one of them as
// damaged, and saving refuses what would fail them. Beside them, what the reader keeps of the
// cache rows (json_tree.h), from the same lists of keys.
//
// Each check answers an empty text when the value passes, else the place and the problem
// ("results.treeNodeActions[4][0].childIndex reaches node 2 a second time"), in English.
// The values are those of the project reader's parsed document (json_tree.h).
//
// Threads: any thread; no shared state.
#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/json_tree.h"
#include "app/session/node_meta_table.h"
#include "app/session/query_records.h"
#include "app/session/sizing_translation.h"

namespace tarvena_app::project_checks {

// The largest iteration limit the interface lets a user set.
inline constexpr int kMaxIterationLimit = 1'000'000;
// The setup page's largest starting pot and effective stack, in chips.
inline constexpr int kMaxChips = 100'000;

// --- bounds from the game ---------------------------------------------------------------------

// The most actions a decision has: check, or fold and call; a bet or a raise for each size of its
// list (kMaxSizesPerList, whichever list it is); and the all-in.
inline constexpr std::size_t kMaxDecisionActions = 2 + kMaxSizesPerList + 1;
// The most cards a chance node deals: every card a flop leaves. A node of any other kind has no
// more actions than this either.
inline constexpr std::size_t kMaxDeals = 52 - 3;
// The most hands listed at a node: every two cards a flop leaves, C(49, 2).
inline constexpr std::size_t kMaxHandsAtNode = kMaxDeals * (kMaxDeals - 1) / 2;
inline constexpr std::size_t kHandClasses = 169;

// The longest texts of a project record and of a solve request, in bytes (the setup page's
// fields hold ASCII). A range fits in this however it is written: every one of the 1,326 combos
// as a piece of its own, "AsKh:w, ", with a weight of up to 17 characters (the interface writes
// 7 significant digits, "0.000001234567" at the longest, and 9 keep every bit of the float the
// engine holds) takes 1,326 x 24 = 31,824 bytes.
inline constexpr std::size_t kMaxRangeTextBytes = 32 * 1024;
// A list of sizes: the ten sizes and the all-in, each of up to 64 characters with its comma and
// blanks (a size is a plain number with a unit or two, "33.333%", "2%150e", "50c3r").
inline constexpr std::size_t kMaxSizingTextBytes = 1024;
// A board: five cards, with blanks between and around them.
inline constexpr std::size_t kMaxBoardTextBytes = 64;

// The most actions node `nodeType` ("decision", "chance", ...) may have.
std::size_t maxActions(std::string_view nodeType);

// `where` and the problem when a node of `nodeType` has `count` actions, more than it may.
QString actionCountProblem(std::string_view nodeType, std::size_t count, const QString &where);

// Every node of the tree has no more actions than its kind may (maxActions); `where` names the
// results object.
QString actionBoundsProblem(const NodeMetaTable &tree, const QString &where);

// Every child index lies in the node list, and following them from node 0 reaches every node
// exactly once (so there is no cycle). `where` names the results object ("results").
QString treeProblem(const NodeMetaTable &tree, const QString &where);

// The tree as the tree of a spot on `board` (three to five cards as "KsQh7d"): a turn is dealt
// only to a flop, a river only to a turn, and some line reaches the river, so the board has as
// many cards as the tree leaves to deal; no dealt card is on the board or dealt before on its
// line; and every chance node deals every card left, or one that a swap of suits the board and
// the line's cards cannot tell apart makes of it (the tree deals one card of each such group).
// `boardWhere` names the board's member. Call only for a tree that passed treeProblem.
QString boardProblem(const NodeMetaTable &tree, const QString &board, const QString &boardWhere);

// A board as the interface reads it ("ks qh 7D": blanks dropped, ranks upper-case, suits
// lower-case), or the empty text when `board` is not a text.
QString normalizedBoard(const QVariant &board);

// A board as the solver writes it: three to five distinct cards, rank upper-case, suit
// lower-case, nothing else.
bool isBoardText(const QString &text);

// The board of results: the tree's own, which the results' board text says (as the solver writes
// it, empty in a file that has none) and which the record's board (`recordBoard`, as the
// interface holds it) must be. With a board text: it is a board of the tree (boardProblem) and
// the record's board is that board. Without one: the record's board is a board of the tree. The
// board found is the results' board text, else the record's board when a tree vouches for it,
// else empty (no tree, no board text: nothing to check). `resultsWhere` and `recordWhere` name
// the two members in a problem.
struct ResultsBoard {
    QString board;
    QString problem;
};
ResultsBoard resultsBoard(const NodeMetaTable *tree, const QString &resultsBoardText,
                          const QVariant &recordBoard, const QString &resultsWhere,
                          const QString &recordWhere);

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

// The "data" of a cache row of a node with `actions` actions, which passed cacheDataProblem,
// holds no longer lists than the node can have: one entry per action (the action statistics, a
// hand's or a bucket's probabilities and values, the action names), per hand class, per hand a
// node can list (kMaxHandsAtNode), per hand category (kHandBucketCount buckets, kComboTagCount
// tags of a hand). The place is relative to `data`, as for cacheDataProblem.
QString cacheDataBoundsProblem(CacheData kind, const JsonValue &data, std::size_t actions);

// The cards of the combos of a hand-combo row ("c1", "c2") that lie in `board` (a set of card
// codes, bit rank * 4 + suit): a hand listed at a node is one that can be dealt there. The place
// is relative to `data`, as for cacheDataProblem.
QString comboBoardProblem(const JsonValue &data, std::uint64_t board);

// The cards of a board text as "KsQh7d" as a set of card codes (bit rank * 4 + suit).
std::uint64_t boardCards(const QString &board);

// The fields of the interface's project record that a project file keeps, each with what it may
// hold: the kinds and ranges the setup and solve pages accept (a blank project's 0 for the pot,
// the stack and the iteration limit included).
enum class FieldKind {
    Text,   // a text of at most `high` bytes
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

// A text of the last solve request under `key` holds no more than such a text can: a range, a
// list of sizes, a board, or (any other key) a word or a number as long as a list of sizes.
QString requestTextProblem(std::string_view key, std::string_view text, const QString &where);

// An iteration limit given as a number (or a text holding one) must be a whole number from 0 to
// kMaxIterationLimit; anything else passes here (a missing limit, or one that is no number,
// which the solve request refuses).
QString iterationLimitProblem(const JsonValue &limit, const QString &where);

} // namespace tarvena_app::project_checks
