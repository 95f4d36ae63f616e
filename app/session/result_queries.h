// Shared pieces of the result queries of SolveSession (the queries themselves are its members):
// the visible board of a node and the formulas that turn the solver's per-hand values into chips.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "solver_engine/action_plan.h"
#include "solver_engine/cards.h"

namespace tarvena {
class Game;
} // namespace tarvena

namespace tarvena_app {

// The board visible at `node`: the spot's flop, then the turn and river of the node's run-out as
// far as dealt, at most five cards.
std::vector<tarvena::CardCode> nodeBoard(const tarvena::Game &game, const tarvena::PlanNode &node);

// The weight of an opponent weight list that shares no card with a hand: built once per list,
// asked per own hand. Entries that are not positive and finite count as 0.
class CompatibleWeight
{
public:
    // `opponentWeights` per opponent hand (`opponentHands` order); `crossIndex` per own hand, the
    // position of the same two cards in the opponent's list or kNoHand.
    CompatibleWeight(std::span<const float> opponentWeights,
                     std::span<const tarvena::HandCode> opponentHands,
                     std::span<const std::uint16_t> crossIndex);
    // C(h) for own hand h (its cards and its position in the own hand list); 0 when the result is
    // not positive or not finite.
    double of(tarvena::HandCode hand, std::size_t h) const;

private:
    std::span<const float> m_weights;
    std::span<const std::uint16_t> m_crossIndex;
    double m_total = 0.0;
    std::array<double, tarvena::kCardCount> m_perCard{};
};

// A value of the solver's value queries (scaled by 1 / total pair weight) in chips against the
// compatible opponent weight c: v * (total / c) when both are above 0, else v unchanged.
double chipValue(double value, double totalPairWeight, double compatible);

// Half of the pot made of the starting pot and both seats' matched chips: added to finite values
// so that they read as chips taken from that pot.
double potOffset(const tarvena::Game &game, const tarvena::PlanNode &node);

// Whether bucket `a` comes before bucket `b` in the answer's fixed order (a name outside the 21
// buckets comes last).
bool bucketOrderLess(const std::string &a, const std::string &b);

// The pot that sizes a node's action labels: the node's pot when at least 1, else the starting pot.
std::int32_t labelPot(const tarvena::Game &game, const tarvena::PlanNode &node);

} // namespace tarvena_app
