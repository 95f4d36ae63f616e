// Seeded Monte-Carlo showdown equity for the action statistics: the same request always gives
// the same numbers, on every platform (the generator and both draw mappings are fixed here).
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "solver_engine/cards.h"

namespace tarvena_app {

// MT19937 (standard seeding from one 32-bit value) with the two draws the sampler uses.
class EquityGenerator
{
public:
    explicit EquityGenerator(std::uint32_t seed) : m_engine(seed) {}

    std::uint32_t next() { return static_cast<std::uint32_t>(m_engine()); }
    // (r1 + r2 * 2^32) / 2^64 from two consecutive outputs, r1 first.
    double uniformReal();
    // An index below n (n >= 1): the multiply-and-shift draw, redrawn while the low half of the
    // product falls below (2^32 - n) mod n.
    std::uint32_t uniformIndex(std::uint32_t n);

private:
    std::mt19937 m_engine;
};

// Running sums of the clean (positive, finite) weights; a weight that is not clean repeats the
// previous sum, so it is never drawn (except a leading one by a draw of exactly 0).
struct CumulativeWeights {
    std::vector<double> prefix;
    double total = 0.0;
};

void cumulativeWeights(CumulativeWeights &out, std::span<const double> weights);

// A position drawn by weight: the first prefix not below u * total (the last position when
// none); -1 when there is nothing to draw.
std::int64_t pickWeighted(const CumulativeWeights &cum, EquityGenerator &generator);

// The hero's share of the pot at showdown against the villain, ties counting half, over
// `samples` trials: hero and villain hands drawn by weight (the villain's redrawn up to 32 times
// while it collides), the turn and river (kNoCard: still to come) dealt uniformly from the
// unused cards. NaN when no trial is valid or an input is empty or of the wrong length. `board`
// holds the flop cards.
double estimateEquity(EquityGenerator &generator, std::span<const tarvena::CardCode> board,
                      tarvena::CardCode turn, tarvena::CardCode river,
                      std::span<const tarvena::HandCode> heroHands,
                      std::span<const double> heroWeights,
                      std::span<const tarvena::HandCode> villainHands,
                      std::span<const float> villainWeights, std::uint64_t samples);

} // namespace tarvena_app
