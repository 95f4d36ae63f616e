// Plain records passed between the application controller, the solve session and its worker:
// the solve request, progress reports, the outcome of a solve and the memory estimate.
//
// They hold standard-library values only (no Qt, no pointers to other objects), so they can be
// copied across threads by value. Chip amounts are whole chips; exploitability and EVs are in
// chips per deal as the solver reports them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/session/node_meta_table.h"
#include "app/session/query_records.h"

namespace tarvena_app {

// Sizing of one seat on one street, in the interface's sizing text: comma-separated sizes where a
// bare number is a percentage of the pot (normalizeSizingText turns it into the engine grammar).
struct StreetSizing {
    std::string betSizes;
    std::string raiseSizes;
    bool addAllIn = false; // add the all-in token to both lists of this street
    bool dontDonk = false; // no OOP leading bet on this street; read for OOP only
};

struct SeatSizing {
    StreetSizing flop;
    StreetSizing turn;
    StreetSizing river;
};

// One forced strategy of a re-solve: every combo of hand class `hand` at node `nodeIndex` plays
// action `actionIndex` with `actionProb`; the node's other actions share the rest evenly.
struct NodeLock {
    std::uint64_t nodeIndex = 0;
    std::string hand; // handLabel169, such as "AKs"
    std::uint64_t actionIndex = 0;
    float actionProb = 0.0f; // in [0, 1]
};

// One solve request. Default construction gives the defaults the controller starts from.
struct SolveConfig {
    std::string board;                   // boardText: flop, optionally turn and river
    std::int32_t startingPot = 100;      // chips in the pot when the starting street begins
    std::int32_t effectiveStack = 100;   // chips behind each player
    double rakePercent = 0.0;            // percent of the pot
    double rakeCap = 0.0;                // chips; 0 means no rake
    std::string startingStreet = "flop"; // "flop", "turn" or "river"; anything else is the flop
    std::uint32_t maxIterations = 2000;
    float targetExploitability = 0.1f; // chips per deal
    std::uint64_t threadCount = 1;     // solver threads, the calling thread included
    bool compress = false;             // keep per-node vectors int16-packed between visits
    std::string oopRange;              // rangeText or a lone percentage such as "50%"
    std::string ipRange;
    SeatSizing oopSizing;
    SeatSizing ipSizing;
    std::optional<double> oopJamThresholdPct; // percent; absent when the option is off
    std::optional<double> ipJamThresholdPct;
    std::vector<NodeLock> nodeLocks; // only for a re-solve with stored locks
};

// The answers of the result queries at one node, made by the worker while the solve finishes, so
// that the interface's first questions about a new result are answered at once. Each is absent
// where the query has no answer.
struct NodeAnswers {
    std::uint64_t node = 0;
    std::optional<ActionStats> actionStats;
    std::optional<HandStrategyGrid> handStrategy;
    std::optional<std::vector<HandBucket>> handBuckets;
    std::optional<std::vector<ComboRow>> handCombos;
};

// Why a request cannot be estimated or solved. A refusal of typed text (a range, a size list,
// the starting street) keeps the reader's sentence, its pieces and where the text was
// (tarvena::InputError), so that the application can translate it; running out of memory and a
// thread the system would not start are kinds of their own (the library's texts for them are
// not the user's words); anything else keeps only the engine's English message.
struct RequestProblem {
    enum class Kind { none, input, outOfMemory, threads, other };
    Kind kind = Kind::none;
    std::string message; // the English text, as the error said it
    std::string sentence;
    std::vector<std::string> args;
    std::string place;

    bool operator==(const RequestProblem &) const = default;
};

// Outcome of one solve. With ok true the root lists have one entry per root action and `nodes`
// one entry per tree node (nodes[0] is the root); otherwise only error, board and the numbers
// filled in before the solve stopped are meaningful. A large result is meant to be moved: the
// node table of a flop tree holds tens of megabytes.
struct ResultSnapshot {
    bool ok = false;
    std::string error;      // empty when ok; "Cancelled", the error message or "Unknown error"
    RequestProblem problem; // why a solve that was not cancelled failed; none otherwise
    std::string board;
    std::int32_t startingPot = 0;
    std::int32_t effectiveStack = 0;
    std::int32_t iterations = 0;
    float exploitability = 0.0f; // chips per deal, the last measurement
    float evOop = 0.0f;          // chips per deal at the root
    float evIp = 0.0f;
    std::vector<std::string> rootActionNames;
    std::vector<std::string> rootActionTypes;
    std::vector<float> rootFrequencies; // shares of the range's combos, as in nodes[0]
    NodeMetaTable nodes;
    // The answers at the root, first, and at the other decisions before the first deal (every
    // decision of a river spot).
    std::vector<NodeAnswers> nodeAnswers;
};

// One progress report; `result` is present only in the final report of a solve.
struct SolveProgress {
    double progress = 0.0; // fraction done, 0 to 1
    std::string status;
    std::optional<ResultSnapshot> result;
};

// Result of a solve-memory estimate. When ok is false only the error text returned beside it is
// meaningful.
struct MemoryEstimate {
    std::uint64_t totalBytes = 0; // 1.1 x (cardContextBytes + treeBytes + strategyBytes)
    std::uint64_t cardContextBytes = 0;
    // The betting tree and the result's node table.
    std::uint64_t treeBytes = 0;
    // The solver's per-node state, its per-hand, per-action vectors (packed storage counted at
    // its peak, with both forms) and its scratch frames.
    std::uint64_t strategyBytes = 0;
    std::uint64_t nodeCount = 0;
    std::uint64_t decisionNodeCount = 0; // decision nodes with at least one action
    std::uint64_t oopHands = 0;
    std::uint64_t ipHands = 0;
    bool ok = false;
    RequestProblem problem; // why not, when ok is false
};

} // namespace tarvena_app
