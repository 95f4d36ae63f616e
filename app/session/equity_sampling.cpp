/*
 * Estimates hero's showdown equity against a villain range by Monte Carlo. Each trial draws a hero
 * hand and a villain hand by weight from prefix-sum tables, deals any missing turn and river from
 * the remaining deck, and compares the two hands' strengths. Trials that cannot be completed are
 * skipped and left out of the count. The answer is (wins + ties / 2) over completed trials, or NaN
 * when no trial completes or the inputs are unusable.
 */
#include "app/session/equity_sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver_engine/evaluator.h"

namespace tarvena_app {

namespace {

// Only positive, finite weights count; zero, negative, NaN and infinite weights act as zero.
bool clean(double value)
{
    return value > 0.0 && std::isfinite(value);
}

} // namespace

double EquityGenerator::uniformReal()
{
    const double r1 = next();
    const double r2 = next();
    // Combines two draws as the low and high 32-bit halves and divides by 2^64, giving a value in
    // [0, 1) when next() yields 32-bit values.
    return (r1 + r2 * 4294967296.0) / 18446744073709551616.0;
}

std::uint32_t EquityGenerator::uniformIndex(std::uint32_t n)
{
    // Multiply-shift mapping: the high 32 bits of next() * n fall in [0, n). Low parts below t =
    // 2^32 mod n are redrawn to remove bias; for n = 3, t = 1, so only a low part of 0 is
    // rejected.
    std::uint64_t m = std::uint64_t(next()) * n;
    if (static_cast<std::uint32_t>(m) < n) {
        const std::uint32_t t = (0u - n) % n;
        while (static_cast<std::uint32_t>(m) < t)
            m = std::uint64_t(next()) * n;
    }
    return static_cast<std::uint32_t>(m >> 32);
}

void cumulativeWeights(CumulativeWeights &out, std::span<const double> weights)
{
    out.prefix.clear();
    out.prefix.reserve(weights.size());
    out.total = 0.0;
    for (const double weight : weights) {
        if (clean(weight))
            out.total += weight;
        // An entry is pushed for every weight, clean or not, so prefix stays index-aligned with
        // the input; a rejected weight repeats the previous sum.
        out.prefix.push_back(out.total);
    }
}

std::int64_t pickWeighted(const CumulativeWeights &cum, EquityGenerator &generator)
{
    if (!(cum.total > 0.0) || cum.prefix.empty())
        return -1;
    const double x = generator.uniformReal() * cum.total;
    // Example: weights {2, 0, 3} give prefix {2, 2, 5}; x = 3.5 picks index 2 and x = 1 picks
    // index 0, and the zero-weight index 1 is not reached for any x above 0. An x above every
    // prefix falls back to the last index.
    const auto found = std::lower_bound(cum.prefix.begin(), cum.prefix.end(), x);
    if (found == cum.prefix.end())
        return static_cast<std::int64_t>(cum.prefix.size()) - 1;
    return found - cum.prefix.begin();
}

double estimateEquity(EquityGenerator &generator, std::span<const tarvena::CardCode> board,
                      tarvena::CardCode turn, tarvena::CardCode river,
                      std::span<const tarvena::HandCode> heroHands,
                      std::span<const double> heroWeights,
                      std::span<const tarvena::HandCode> villainHands,
                      std::span<const float> villainWeights, std::uint64_t samples)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (samples == 0 || heroHands.empty() || villainHands.empty() ||
        heroWeights.size() != heroHands.size() || villainWeights.size() != villainHands.size())
        return kNaN;

    tarvena::CardMask dead = 0;
    for (const tarvena::CardCode card : board)
        dead |= tarvena::card_bit(card);
    if (turn != tarvena::kNoCard)
        dead |= tarvena::card_bit(turn);
    if (river != tarvena::kNoCard)
        dead |= tarvena::card_bit(river);

    // Villain weights arrive as floats; this copy converts them to doubles for cumulativeWeights,
    // with unclean ones zeroed.
    std::vector<double> villainClean(villainWeights.size());
    for (std::size_t j = 0; j < villainWeights.size(); ++j)
        villainClean[j] = clean(villainWeights[j]) ? villainWeights[j] : 0.0;
    CumulativeWeights heroTable;
    CumulativeWeights villainTable;
    cumulativeWeights(heroTable, heroWeights);
    cumulativeWeights(villainTable, villainClean);
    if (!(heroTable.total > 0.0) || !(villainTable.total > 0.0))
        return kNaN;

    std::uint64_t valid = 0;
    double wins = 0.0;
    double ties = 0.0;
    std::vector<tarvena::CardCode> unused;
    unused.reserve(tarvena::kCardCount);
    std::vector<tarvena::CardCode> fullBoard;
    fullBoard.reserve(5);
    for (std::uint64_t i = 0; i < samples; ++i) {
        // 1. Hero by weight; a hand that holds a dead card skips the trial.
        const std::int64_t h = pickWeighted(heroTable, generator);
        if (h < 0 || static_cast<std::size_t>(h) >= heroHands.size())
            continue;
        const tarvena::HandCode hero = heroHands[static_cast<std::size_t>(h)];
        const tarvena::CardMask heroMask = tarvena::hand_mask(hero);
        if (heroMask & dead)
            continue;

        // 2. Villain: up to 32 draws for one that collides with nothing.
        std::int64_t v = -1;
        // The redraw limit stops a villain range that hero's cards almost fully block from looping
        // for long; after 32 misses the trial is skipped.
        for (int attempt = 0; attempt < 32; ++attempt) {
            const std::int64_t pick = pickWeighted(villainTable, generator);
            if (pick < 0 || static_cast<std::size_t>(pick) >= villainHands.size())
                continue;
            const tarvena::CardMask mask =
                tarvena::hand_mask(villainHands[static_cast<std::size_t>(pick)]);
            if (!(mask & heroMask) && !(mask & dead)) {
                v = pick;
                break;
            }
        }
        if (v < 0)
            continue;
        const tarvena::HandCode villain = villainHands[static_cast<std::size_t>(v)];

        // 3. The cards still to come, from the unused ones in ascending order.
        tarvena::CardMask used = dead | heroMask | tarvena::hand_mask(villain);
        tarvena::CardCode dealtTurn = turn;
        tarvena::CardCode dealtRiver = river;
        bool dealt = true;
        for (tarvena::CardCode *card : {&dealtTurn, &dealtRiver}) {
            if (*card != tarvena::kNoCard)
                continue;
            unused.clear();
            // Rebuilt for each missing card: once the turn is dealt its bit is in used, so the
            // river cannot repeat it.
            for (tarvena::CardCode c = 0; c < tarvena::kCardCount; ++c) {
                if (!(used & tarvena::card_bit(c)))
                    unused.push_back(c);
            }
            if (unused.empty()) {
                dealt = false;
                break;
            }
            *card = unused[generator.uniformIndex(static_cast<std::uint32_t>(unused.size()))];
            used |= tarvena::card_bit(*card);
        }
        if (!dealt)
            continue;

        // 4. Showdown on the five-card board.
        fullBoard.assign(board.begin(), board.end());
        fullBoard.push_back(dealtTurn);
        fullBoard.push_back(dealtRiver);
        const tarvena::HandStrength heroStrength = tarvena::evaluate_hand(hero, fullBoard);
        const tarvena::HandStrength villainStrength = tarvena::evaluate_hand(villain, fullBoard);
        ++valid;
        if (heroStrength > villainStrength)
            wins += 1.0;
        else if (heroStrength == villainStrength)
            ties += 1.0;
    }
    // Example: 100 completed trials with 60 wins and 20 ties give 0.7.
    return valid > 0 ? (ties * 0.5 + wins) / static_cast<double>(valid) : kNaN;
}

} // namespace tarvena_app
