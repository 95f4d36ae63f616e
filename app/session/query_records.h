// Records of the result queries over a finished solve (SolveSession::nodeActionStats and the
// queries after it). Plain values; A is the node's action count, in the node's action order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvena_app {

// The hand categories a node's buckets are made of (result_queries.cpp names them); a
// combination's tags are among them.
inline constexpr std::size_t kHandBucketCount = 22;
inline constexpr std::size_t kComboTagCount = kHandBucketCount;

// One line per action of a decision node.
struct ActionStats {
    std::vector<std::string> names; // display labels
    std::vector<std::string> types; // action types
    std::vector<float> frequencies; // how often the acting seat takes the action
    std::vector<double> combos;     // weighted combinations of the acting range taking it
    // Equity in [0, 1] and expected value in chips of the deals in which the action is taken
    // (each hand weighs its reach x p(action | hand) x the opponent's reach sharing no card with
    // it); NaN for an action taken by fewer than kReachedCombos combos, or without a deal.
    std::vector<double> equity;
    std::vector<double> ev;
};

// The acting range folded into the 169 hand classes.
struct HandStrategyGrid {
    std::vector<std::string> labels;              // 169 class labels in grid order
    std::vector<float> weights;                   // per label
    std::vector<std::string> dominantActionTypes; // per label; empty for a class of weight 0
    std::vector<std::string> actionNames;         // A display labels
    std::vector<float> actionProbs;               // 169 x A, label-major (c * A + a)
};

// The acting range's combinations of one hand category.
struct HandBucket {
    std::string name;
    double combos = 0.0;            // total range weight of the bucket's combinations
    std::vector<float> actionProbs; // A probabilities
};

// One combination of a seat at a node.
struct ComboRow {
    std::string c1; // lower card, such as "7d"
    std::string c2; // higher card
    double weight = 0.0;
    double ev = 0.0;                  // chips at the node
    std::vector<double> actionEvs;    // chips per action
    std::vector<std::string> buckets; // hand-category tags
    std::vector<float> actionProbs;   // per action
};

} // namespace tarvena_app
