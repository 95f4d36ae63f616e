// Terminal payoffs of the game: folds, showdowns on a full board, and all-ins before the river
// averaged over every completion of the board.
//
// Every evaluation is a sweep over hand lists with per-card sums: the opponent reach compatible
// with hand (c1, c2) is total - sum[c1] - sum[c2] + same, where `same` is the reach of the
// opponent's hand holding both cards, which both card sums removed. Showdowns walk the card
// context's showdown orders, sorted by strength, so the reach below each strength is a running
// sum. Values are chips relative to an even split of the pot, divided by the total pair weight N.
//
// A showdown of pot P with rake R (R = 0 without rake), for own hand h against the compatible
// opponent reach W below its strength, L at or below it and A in all:
//     win x (P/2 - R) + tie x (-R/2) + lose x (-P/2),  win = W, tie = L - W, lose = A - L
//   = (P/2 - R/2) x (W + L) - (P/2) x A.
// So one ascending walk that notes the running sums at the start and at the end of each group of
// equal strength gives W + L, and A comes from the completed sums. For an all-in the sum of A
// over the run-outs is known without any walk: every compatible pair of hands sees the same
// number of completions, so it is that number times the compatible reach on the node's board.

#include <algorithm>
#include <array>
#include <bit>
#include <immintrin.h>
#include <vector>

#include "solver_engine/game.h"
#include "solver_engine/kernels.h"
#include "solver_engine/worker_pool.h"

namespace tarvena {

namespace {

// A rake at or below this counts as none.
constexpr double kRakeEpsilon = 1e-9;

// rake(P) = min(cap, P x fraction), 0 when at most kRakeEpsilon; a cap of 0 means no rake.
double rake_of(const TreeConfig &config, double pot)
{
    const double rake = std::min(config.rake_cap, pot * config.rake_fraction);
    return rake > kRakeEpsilon ? rake : 0.0;
}

// Opponent reach summed in total and per card. The sums start at +0 and so can never be -0
// (round to nearest gives +0 for an exact cancellation), which makes adding a zero reach of
// either sign leave them unchanged: zero entries are added like any other instead of being
// tested for, a test that mispredicts often once strategies turn pure.
struct ReachSums {
    double total = 0.0;
    std::array<double, kCardCount> card{};

    void add(float r, CardCode low, CardCode high)
    {
        total += r;
        card[low] += r;
        card[high] += r;
    }
    // Adds reach[j] for every j of `list` (in list order; entries beyond reach are skipped).
    // The same additions in the same order as add() per entry, but the low card's sum is kept in
    // a register while consecutive hands share it (hand lists in pocket order do), instead of
    // going through memory once per hand.
    void add_list(std::span<const std::uint16_t> list, std::span<const float> reach,
                  std::span<const HandCode> hands)
    {
        CardCode current = kCardCount;
        double run = 0.0;
        for (const std::uint16_t j : list) {
            if (j >= reach.size())
                continue;
            const float r = reach[j];
            const HandCode hand = hands[j];
            const CardCode low = hand_low(hand);
            total += r;
            if (low != current) {
                if (current < kCardCount)
                    card[current] = run;
                current = low;
                run = card[low];
            }
            run += r;
            // A hand's high card differs from its low card, which is `current`.
            card[hand_high(hand)] += r;
        }
        if (current < kCardCount)
            card[current] = run;
    }
    // The reach compatible with `hand`, less the reach of the hand with the same two cards.
    double excluding(HandCode hand) const { return excluding(hand_low(hand), hand_high(hand)); }
    double excluding(CardCode low, CardCode high) const { return total - card[low] - card[high]; }
    double excluding(const ShowdownEntry &entry) const { return excluding(entry.low, entry.high); }
};

// Every terminal value is one amount in chips times reach, X, computed in double and scaled by
// the reciprocal of the total pair weight N once: float(X x (1/N)). Values that are equal
// amounts (a call that gains exactly what a fold gives up, say) are then equal floats, so such
// ties stay exact instead of being decided by rounding.
struct ChipScale {
    ChipScale(double half, double pair_weight) : half_pot(half), per_pair(1.0 / pair_weight) {}
    double half_pot; // P/2 of a showdown
    double per_pair; // 1/N
    float value(double chips_times_reach) const
    {
        return static_cast<float>(chips_times_reach * per_pair);
    }
};

// The two seats' showdown orders of one run-out (each with both sentinels: key 0 first, key
// 0xFFFFFFFF last, real keys in between) and what the walk reads per hand.
struct Sweep {
    const std::vector<ShowdownEntry> &own;
    const std::vector<ShowdownEntry> &opp;
    const float *reach; // per opponent hand
};

// Walks both orders upwards once, each group of own hands of equal strength at a time: `add`
// takes every opponent hand below the group's strength, then `below(k)` sees each own entry k of
// the group, then `add` takes the opponent hands of that strength, then `at_or_below(k)` sees
// each entry again. Returns the index of the first opponent entry not taken (stronger than every
// own hand).
template <typename Add, typename Below, typename AtOrBelow>
std::size_t walk_strength_groups(const std::vector<ShowdownEntry> &own,
                                 const std::vector<ShowdownEntry> &opp, Add &&add, Below &&below,
                                 AtOrBelow &&at_or_below)
{
    const std::size_t own_end = own.size() - 1;
    std::size_t j = 1;
    std::size_t k = 1;
    while (k < own_end) {
        const std::uint32_t key = own[k].key;
        while (opp[j].key < key)
            add(opp[j++]);
        std::size_t group_end = k;
        do
            below(group_end);
        while (own[++group_end].key == key);
        while (opp[j].key == key)
            add(opp[j++]);
        for (; k < group_end; ++k)
            at_or_below(k);
    }
    return j;
}

// For every own hand h of the order adds W + L - same(h) to acc[h] (W, L as above; the hand with
// h's cards has h's strength, so the card sums remove it twice from L's set and never touch
// W's). With `complete`, `sums` ends holding the whole opponent order; otherwise only the part
// up to the strongest own hand.
void sweep_below_and_at_or_below(const Sweep &sweep, double *acc, ReachSums &sums, bool complete)
{
    const std::vector<ShowdownEntry> &own = sweep.own;
    const std::vector<ShowdownEntry> &opp = sweep.opp;
    auto add = [&](const ShowdownEntry &entry) {
        sums.add(sweep.reach[entry.hand], entry.low, entry.high);
    };
    auto accumulate = [&](std::size_t k) { acc[own[k].hand] += sums.excluding(own[k]); };
    std::size_t j = walk_strength_groups(own, opp, add, accumulate, accumulate);
    if (complete) {
        const std::size_t opp_end = opp.size() - 1;
        while (j < opp_end)
            add(opp[j++]);
    }
}

// Without rake a showdown is worth (P/2) x (W - (A - L)): the reach below minus the reach above.
// Two walks, one upwards and one downwards, give both terms without the tie bookkeeping; the
// upward one keeps W per entry of the own order in `below`. The hand with h's cards ties h and
// so never enters either running sum.
void sweep_below_then_above(const Sweep &sweep, float *output, const ChipScale &scale,
                            double *below_sums)
{
    const std::vector<ShowdownEntry> &own = sweep.own;
    const std::vector<ShowdownEntry> &opp = sweep.opp;
    auto add = [&](const ShowdownEntry &entry, ReachSums &sums) {
        sums.add(sweep.reach[entry.hand], entry.low, entry.high);
    };
    const std::size_t own_last = own.size() - 2;
    ReachSums below;
    std::size_t j = 1;
    for (std::size_t k = 1; k <= own_last; ++k) {
        const ShowdownEntry &entry = own[k];
        while (opp[j].key < entry.key)
            add(opp[j++], below);
        below_sums[k] = below.excluding(entry);
    }
    ReachSums above;
    j = opp.size() - 2;
    for (std::size_t k = own_last; k >= 1; --k) {
        const ShowdownEntry &entry = own[k];
        while (opp[j].key > entry.key)
            add(opp[j--], above);
        output[entry.hand] = scale.value((below_sums[k] - above.excluding(entry)) * scale.half_pot);
    }
}

// True when every sum the showdown walks form from `reach` is exact in double, whatever the
// order of its terms: every entry is +0 or a positive normal float, and the binary exponents of
// the entries other than +0 lie so close together that each is a whole multiple of the smallest
// one's unit u while their total stays below 2^51 u (two bits to spare for differences of such
// sums, which a double then holds exactly as well). Walks that would only reorder or regroup
// additions then give the same bits; reach vectors usually qualify, and when one does not the
// walks keep their fixed order.
bool reach_sums_exact(std::span<const float> reach)
{
    std::uint32_t high = 0; // largest bit pattern: its exponent, and the sign and NaN checks
    std::uint32_t low = 0;  // smallest pattern other than +0
    bit_pattern_bounds(reach.data(), reach.size(), high, low);
    if (high == 0)
        return true; // all +0
    // Patterns from 0x7F800000 up are infinities, NaNs and negative numbers (-0 included);
    // exponent field 0 is a subnormal, whose unit is not 2^-23 times its exponent.
    const std::uint32_t top = high >> 23;
    const std::uint32_t bottom = low >> 23;
    if (high >= 0x7F800000u || bottom == 0)
        return false;
    // Entries are below 2^(top - 126), multiples of u = 2^(bottom - 150), at most n of them:
    // the total is below n x 2^(top - 126) <= 2^51 u when (top - bottom) + bits(n) <= 27.
    const auto count_bits = static_cast<std::uint32_t>(std::bit_width(reach.size()));
    return (top - bottom) + count_bits <= 27;
}

// The showdown without rake in one upward walk, for reach vectors whose sums are exact (see
// reach_sums_exact): gives the same bits as sweep_below_then_above. The reach above a hand is
// the compatible reach of the whole order less the one at or below its strength; with exact sums
// both forms hold the same number, so the downward walk is not needed. `at_or_below` has room
// for one double per entry of the own order.
//
// With a FoldOutput, the walk also gives the values of a fold on the same board: what a fold
// pays for is the compatible reach of the whole order (the fold's hand lists are the orders'
// hands, and exact sums do not depend on the order of their terms). Its reach is the showdown's
// own, or, with kFoldReachOfItsOwn, another exact vector summed alongside.
struct FoldOutput {
    float *output;
    double chips; // what the fold pays per unit of compatible reach, in chips
    std::span<const std::uint16_t> cross; // own hand -> opponent hand with the same cards
    std::span<const float> reach;
};

template <bool kFoldReachOfItsOwn>
void sweep_exact(const Sweep &sweep, float *output, const ChipScale &scale, double *at_or_below,
                 double *below_sums, const FoldOutput *fold)
{
    const std::vector<ShowdownEntry> &own = sweep.own;
    const std::vector<ShowdownEntry> &opp = sweep.opp;
    ReachSums sums;
    ReachSums fold_sums;
    auto add = [&](const ShowdownEntry &entry) {
        sums.add(sweep.reach[entry.hand], entry.low, entry.high);
        if constexpr (kFoldReachOfItsOwn)
            fold_sums.add(fold->reach[entry.hand], entry.low, entry.high);
    };
    std::size_t j = walk_strength_groups(
        own, opp, add,
        [&](std::size_t k) { below_sums[k] = sums.excluding(own[k]); },
        [&](std::size_t k) { at_or_below[k] = sums.excluding(own[k]); });
    const std::size_t own_end = own.size() - 1;
    const std::size_t opp_end = opp.size() - 1;
    while (j < opp_end)
        add(opp[j++]);
    const ReachSums &paid = kFoldReachOfItsOwn ? fold_sums : sums;
    // A fold against no reach at all pays nothing (+0 everywhere, not 0 times the payoff).
    if (fold != nullptr && paid.total != 0.0) {
        const std::span<const float> fold_reach = fold->reach;
        for (std::size_t k = 1; k < own_end; ++k) {
            const ShowdownEntry &entry = own[k];
            const double compatible = sums.excluding(entry);
            const double above = compatible - at_or_below[k];
            output[entry.hand] = scale.value((below_sums[k] - above) * scale.half_pot);
            const std::uint16_t twin = fold->cross[entry.hand];
            const double same = twin < fold_reach.size() ? fold_reach[twin] : 0.0;
            const double paid_for = kFoldReachOfItsOwn ? paid.excluding(entry) : compatible;
            fold->output[entry.hand] = scale.value((paid_for + same) * fold->chips);
        }
        return;
    }
    for (std::size_t k = 1; k < own_end; ++k) {
        const ShowdownEntry &entry = own[k];
        const double above = sums.excluding(entry) - at_or_below[k];
        output[entry.hand] = scale.value((below_sums[k] - above) * scale.half_pot);
    }
}

// True when both orders can be walked (each holds a hand besides the sentinels).
bool orders_usable(const ShowdownOrder &order, Seat seat)
{
    return order[seat].size() >= 3 && order[1 - seat].size() >= 3;
}

// Per-thread accumulator of the showdown walks, one double per own hand; grows once to the
// largest hand list the thread sees.
thread_local std::vector<double> t_accumulator;

// Per-thread rows of the all-in run-outs walked in parallel (one row of doubles per run-out).
thread_local std::vector<double> t_runout_rows;

double *accumulator(std::size_t n)
{
    std::vector<double> &acc = t_accumulator;
    if (acc.size() < n)
        acc.resize(n);
    return acc.data();
}

double *zeroed_accumulator(std::size_t n)
{
    double *acc = accumulator(n);
    std::fill_n(acc, n, 0.0);
    return acc;
}

// A showdown of pot P and rake R on the run-out (turn, river) into output; false when either
// order is empty or too short. Hands missing from the own order are left alone.
bool showdown_into(const CardContext &context, Seat seat, std::span<const float> reach,
                   std::span<float> output, CardCode turn, CardCode river, double pot, double rake)
{
    const ShowdownOrder &order = context.showdown_order(turn, river);
    const std::span<const std::uint16_t> cross = context.cross_index(seat);
    if (!orders_usable(order, seat) || cross.size() != output.size())
        return false;
    const double pair_weight = context.total_pair_weight();
    if (!(pair_weight > 0.0))
        return true; // every payoff factor is 0
    const Seat opp = 1 - seat;
    const Sweep sweep{order[seat], order[opp], reach.data()};
    const ChipScale scale{pot / 2.0, pair_weight};
    if (rake == 0.0) {
        const std::size_t entries = order[seat].size();
        double *sums = accumulator(2 * entries);
        if (reach_sums_exact(reach))
            sweep_exact<false>(sweep, output.data(), scale, sums, sums + entries, nullptr);
        else
            sweep_below_then_above(sweep, output.data(), scale, sums);
        return true;
    }
    double *acc = zeroed_accumulator(output.size());
    ReachSums sums;
    sweep_below_and_at_or_below(sweep, acc, sums, /*complete=*/true);

    const double both = pot / 2.0 - rake / 2.0;
    const std::vector<ShowdownEntry> &own = order[seat];
    for (std::size_t k = 1; k + 1 < own.size(); ++k) {
        const std::uint16_t h = own[k].hand;
        const double same = cross[h] == kNoHand ? 0.0 : reach[cross[h]];
        const double compatible = sums.excluding(own[k]) + same;
        output[h] = scale.value((acc[h] + same) * both - compatible * scale.half_pot);
    }
    return true;
}

// Several reach vectors walked at once: kBatchWidth vectors side by side, laid out per opponent
// hand ([hand][vector]) so that one hand's entries are read together. Each vector's sums are
// exact (reach_sums_exact), so forming them next to the others' gives the numbers its own walk
// gives.
constexpr std::size_t kBatchWidth = 8;

struct BatchSums {
    alignas(64) double total[kBatchWidth];
    alignas(64) double card[kCardCount][kBatchWidth];
};

// Up to kBatchWidth terminals valued from one batch walk at once: slot s holds the terminal
// whose reach is lane lane[s] of the walk, a fold (what it pays per unit of compatible reach in
// `factor`) or a showdown (P/2 in `factor`); slots without an output are skipped.
struct BatchOutputs {
    std::array<float *, kBatchWidth> output{};
    alignas(64) std::int64_t lane[kBatchWidth]{};
    alignas(64) double factor[kBatchWidth]{};
    std::uint8_t fold = 0; // bit s set: slot s is a fold
    double per_pair = 0.0;
};


// The walk of sweep_exact for kBatchWidth vectors: for own entry k and vector v,
// below[k][v] and at_or_below[k][v] as there, and `sums` ends holding the whole opponent order.
void batch_walk_plain(const std::vector<ShowdownEntry> &own, const std::vector<ShowdownEntry> &opp,
                      const float *reach, BatchSums &sums, double *below, double *at_or_below)
{
    for (std::size_t v = 0; v < kBatchWidth; ++v)
        sums.total[v] = 0.0;
    for (CardCode c = 0; c < kCardCount; ++c)
        for (std::size_t v = 0; v < kBatchWidth; ++v)
            sums.card[c][v] = 0.0;
    auto add = [&](const ShowdownEntry &entry) {
        const float *r = reach + std::size_t{entry.hand} * kBatchWidth;
        double *low = sums.card[entry.low];
        double *high = sums.card[entry.high];
        for (std::size_t v = 0; v < kBatchWidth; ++v) {
            const double x = r[v];
            sums.total[v] += x;
            low[v] += x;
            high[v] += x;
        }
    };
    auto excluding_into = [&](std::size_t k, double *dst) {
        const double *low = sums.card[own[k].low];
        const double *high = sums.card[own[k].high];
        double *row = dst + k * kBatchWidth;
        for (std::size_t v = 0; v < kBatchWidth; ++v)
            row[v] = sums.total[v] - low[v] - high[v];
    };
    std::size_t j = walk_strength_groups(
        own, opp, add, [&](std::size_t k) { excluding_into(k, below); },
        [&](std::size_t k) { excluding_into(k, at_or_below); });
    const std::size_t opp_end = opp.size() - 1;
    while (j < opp_end)
        add(opp[j++]);
}

// The same walk with the lanes' sums in vector registers: the same additions per lane. The
// walk of walk_strength_groups is written out (callbacks would not inherit the target); ADD(e)
// takes opponent entry e, EXCLUDING(k, dst) notes own entry k's sums.
#define TARVENA_BATCH_WALK(ADD, EXCLUDING)                                                         \
    do {                                                                                           \
        const std::size_t own_end = own.size() - 1;                                                \
        const std::size_t opp_end = opp.size() - 1;                                                \
        std::size_t j = 1;                                                                         \
        std::size_t k = 1;                                                                         \
        while (k < own_end) {                                                                      \
            const std::uint32_t key = own[k].key;                                                  \
            for (; opp[j].key < key; ++j)                                                          \
                ADD(opp[j]);                                                                       \
            std::size_t group_end = k;                                                             \
            do                                                                                     \
                EXCLUDING(group_end, below);                                                       \
            while (own[++group_end].key == key);                                                   \
            for (; opp[j].key == key; ++j)                                                         \
                ADD(opp[j]);                                                                       \
            for (; k < group_end; ++k)                                                             \
                EXCLUDING(k, at_or_below);                                                         \
        }                                                                                          \
        for (; j < opp_end; ++j)                                                                   \
            ADD(opp[j]);                                                                           \
    } while (false)

[[gnu::target("avx2")]] void batch_walk_avx2(const std::vector<ShowdownEntry> &own,
                                             const std::vector<ShowdownEntry> &opp,
                                             const float *reach, BatchSums &sums, double *below,
                                             double *at_or_below)
{
    static_assert(kBatchWidth == 8);
    __m256d total0 = _mm256_setzero_pd();
    __m256d total1 = _mm256_setzero_pd();
    for (CardCode c = 0; c < kCardCount; ++c) {
        _mm256_store_pd(sums.card[c], total0);
        _mm256_store_pd(sums.card[c] + 4, total0);
    }
#define ADD(entry)                                                                                 \
    do {                                                                                           \
        const float *r = reach + std::size_t{(entry).hand} * kBatchWidth;                          \
        const __m256d x0 = _mm256_cvtps_pd(_mm_loadu_ps(r));                                       \
        const __m256d x1 = _mm256_cvtps_pd(_mm_loadu_ps(r + 4));                                   \
        total0 = _mm256_add_pd(total0, x0);                                                        \
        total1 = _mm256_add_pd(total1, x1);                                                        \
        double *low = sums.card[(entry).low];                                                      \
        double *high = sums.card[(entry).high];                                                    \
        _mm256_store_pd(low, _mm256_add_pd(_mm256_load_pd(low), x0));                              \
        _mm256_store_pd(low + 4, _mm256_add_pd(_mm256_load_pd(low + 4), x1));                      \
        _mm256_store_pd(high, _mm256_add_pd(_mm256_load_pd(high), x0));                            \
        _mm256_store_pd(high + 4, _mm256_add_pd(_mm256_load_pd(high + 4), x1));                    \
    } while (false)
#define EXCLUDING(index, dst)                                                                      \
    do {                                                                                           \
        const double *low = sums.card[own[index].low];                                             \
        const double *high = sums.card[own[index].high];                                           \
        double *row = (dst) + (index)*kBatchWidth;                                                 \
        _mm256_storeu_pd(                                                                          \
            row, _mm256_sub_pd(_mm256_sub_pd(total0, _mm256_load_pd(low)), _mm256_load_pd(high))); \
        _mm256_storeu_pd(row + 4, _mm256_sub_pd(_mm256_sub_pd(total1, _mm256_load_pd(low + 4)),    \
                                                _mm256_load_pd(high + 4)));                        \
    } while (false)
    TARVENA_BATCH_WALK(ADD, EXCLUDING);
#undef ADD
#undef EXCLUDING
    _mm256_store_pd(sums.total, total0);
    _mm256_store_pd(sums.total + 4, total1);
}

// GCC 12's AVX-512 headers start some intrinsics from an undefined register, which its
// uninitialised-use warnings take for a fault.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

[[gnu::target("avx2,avx512f,avx512vl")]] void
batch_walk_avx512(const std::vector<ShowdownEntry> &own, const std::vector<ShowdownEntry> &opp,
                  const float *reach, BatchSums &sums, double *below, double *at_or_below)
{
    __m512d total = _mm512_setzero_pd();
    for (CardCode c = 0; c < kCardCount; ++c)
        _mm512_store_pd(sums.card[c], total);
#define ADD(entry)                                                                                 \
    do {                                                                                           \
        const __m512d x =                                                                          \
            _mm512_cvtps_pd(_mm256_loadu_ps(reach + std::size_t{(entry).hand} * kBatchWidth));     \
        total = _mm512_add_pd(total, x);                                                           \
        double *low = sums.card[(entry).low];                                                      \
        double *high = sums.card[(entry).high];                                                    \
        _mm512_store_pd(low, _mm512_add_pd(_mm512_load_pd(low), x));                               \
        _mm512_store_pd(high, _mm512_add_pd(_mm512_load_pd(high), x));                             \
    } while (false)
#define EXCLUDING(index, dst)                                                                      \
    _mm512_storeu_pd(                                                                              \
        (dst) + (index)*kBatchWidth,                                                               \
        _mm512_sub_pd(_mm512_sub_pd(total, _mm512_load_pd(sums.card[own[index].low])),             \
                      _mm512_load_pd(sums.card[own[index].high])))
    TARVENA_BATCH_WALK(ADD, EXCLUDING);
#undef ADD
#undef EXCLUDING
    _mm512_store_pd(sums.total, total);
}

#pragma GCC diagnostic pop

#undef TARVENA_BATCH_WALK

void batch_walk(const std::vector<ShowdownEntry> &own, const std::vector<ShowdownEntry> &opp,
                const float *reach, BatchSums &sums, double *below, double *at_or_below)
{
    switch (kernel_isa()) {
    case KernelIsa::avx512:
        batch_walk_avx512(own, opp, reach, sums, below, at_or_below);
        return;
    case KernelIsa::avx2:
        batch_walk_avx2(own, opp, reach, sums, below, at_or_below);
        return;
    case KernelIsa::baseline:
        batch_walk_plain(own, opp, reach, sums, below, at_or_below);
        return;
    }
}

thread_local std::vector<float> t_batch_reach;
thread_local std::vector<double> t_batch_walk;
thread_local std::vector<std::uint32_t> t_batch_lane;

// What each slot's terminal gives own entry k: sweep_exact's showdown and fold values. `reach`
// is the walk's reach rows ([hand][lane]).
void batch_outputs_plain(const std::vector<ShowdownEntry> &own, const BatchSums &sums,
                         const double *below, const double *at_or_below, const float *reach,
                         std::span<const std::uint16_t> cross, std::size_t opp_hands,
                         const BatchOutputs &out)
{
    const std::size_t own_end = own.size() - 1;
    for (std::size_t s = 0; s < kBatchWidth; ++s) {
        float *output = out.output[s];
        if (output == nullptr)
            continue;
        const auto v = static_cast<std::size_t>(out.lane[s]);
        const bool fold = (out.fold >> s & 1) != 0;
        for (std::size_t k = 1; k < own_end; ++k) {
            const ShowdownEntry &entry = own[k];
            const double compatible =
                sums.total[v] - sums.card[entry.low][v] - sums.card[entry.high][v];
            double chips;
            if (fold) {
                const std::uint16_t twin = cross[entry.hand];
                const double same =
                    twin < opp_hands ? reach[std::size_t{twin} * kBatchWidth + v] : 0.0;
                chips = (compatible + same) * out.factor[s];
            } else {
                const double above = compatible - at_or_below[k * kBatchWidth + v];
                chips = (below[k * kBatchWidth + v] - above) * out.factor[s];
            }
            output[entry.hand] = static_cast<float>(chips * out.per_pair);
        }
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

[[gnu::target("avx2,avx512f,avx512vl")]] void
batch_outputs_avx512(const std::vector<ShowdownEntry> &own, const BatchSums &sums,
                     const double *below, const double *at_or_below, const float *reach,
                     std::span<const std::uint16_t> cross, std::size_t opp_hands,
                     const BatchOutputs &out)
{
    const std::size_t own_end = own.size() - 1;
    const __m512i lanes = _mm512_load_si512(out.lane);
    const __m256i lanes32 = _mm512_cvtepi64_epi32(lanes);
    const __m512d total = _mm512_permutexvar_pd(lanes, _mm512_load_pd(sums.total));
    const __m512d factor = _mm512_load_pd(out.factor);
    const __m512d per_pair = _mm512_set1_pd(out.per_pair);
    const __mmask8 fold = out.fold;
    alignas(32) float value[kBatchWidth];
    for (std::size_t k = 1; k < own_end; ++k) {
        const ShowdownEntry &entry = own[k];
        const __m512d low = _mm512_permutexvar_pd(lanes, _mm512_load_pd(sums.card[entry.low]));
        const __m512d high = _mm512_permutexvar_pd(lanes, _mm512_load_pd(sums.card[entry.high]));
        const __m512d compatible = _mm512_sub_pd(_mm512_sub_pd(total, low), high);
        const __m512d above = _mm512_sub_pd(
            compatible,
            _mm512_permutexvar_pd(lanes, _mm512_loadu_pd(at_or_below + k * kBatchWidth)));
        const __m512d shown = _mm512_sub_pd(
            _mm512_permutexvar_pd(lanes, _mm512_loadu_pd(below + k * kBatchWidth)), above);
        const std::uint16_t twin = cross[entry.hand];
        __m512d same = _mm512_setzero_pd();
        if (twin < opp_hands)
            same = _mm512_cvtps_pd(_mm256_permutevar8x32_ps(
                _mm256_loadu_ps(reach + std::size_t{twin} * kBatchWidth), lanes32));
        const __m512d folded = _mm512_add_pd(compatible, same);
        const __m512d chips = _mm512_mul_pd(_mm512_mask_blend_pd(fold, shown, folded), factor);
        _mm256_store_ps(value, _mm512_cvtpd_ps(_mm512_mul_pd(chips, per_pair)));
        for (std::size_t s = 0; s < kBatchWidth; ++s)
            if (out.output[s] != nullptr)
                out.output[s][entry.hand] = value[s];
    }
}

#pragma GCC diagnostic pop

void batch_outputs(const std::vector<ShowdownEntry> &own, const BatchSums &sums,
                   const double *below, const double *at_or_below, const float *reach,
                   std::span<const std::uint16_t> cross, std::size_t opp_hands,
                   const BatchOutputs &out)
{
    if (kernel_isa() == KernelIsa::avx512)
        batch_outputs_avx512(own, sums, below, at_or_below, reach, cross, opp_hands, out);
    else
        batch_outputs_plain(own, sums, below, at_or_below, reach, cross, opp_hands, out);
}

} // namespace

void Game::terminal_values(const GameNode &node, Seat seat, std::span<const float> opponent_reach,
                           std::span<float> output) const
{
    terminal_values(node, seat, opponent_reach, output, nullptr, 1);
}

void Game::terminal_values(const GameNode &node, Seat seat, std::span<const float> opponent_reach,
                           std::span<float> output, ThreadPool *pool, std::uint64_t threads) const
{
    std::fill(output.begin(), output.end(), 0.0f);
    const Seat opp = 1 - seat;
    if (opponent_reach.size() != context_.hands(opp).size() ||
        output.size() != context_.hands(seat).size())
        return;

    if (node.last_betting_action == kActionFold) {
        fold_values(node, seat, fold_chips(node, seat), opponent_reach, output);
        return;
    }

    if (node.turn != kNoCard && node.river != kNoCard) {
        if (rake_of(config_, node.pot) > 0.0)
            showdown_values_raked(node, seat, opponent_reach, output);
        else
            showdown_values_plain(node, seat, opponent_reach, output);
        return;
    }

    allin_runout_values(node, seat, opponent_reach, output, pool, threads);
}

bool Game::fold_and_showdown_values(const GameNode &fold, const GameNode &showdown, Seat seat,
                                    std::span<const float> fold_reach,
                                    std::span<const float> showdown_reach,
                                    std::span<float> fold_output,
                                    std::span<float> showdown_output) const
{
    const Seat opp = 1 - seat;
    if (fold.last_betting_action != kActionFold || showdown.last_betting_action == kActionFold ||
        showdown.turn == kNoCard || showdown.river == kNoCard || fold.turn != showdown.turn ||
        fold.river != showdown.river || rake_of(config_, showdown.pot) > 0.0)
        return false;
    const std::size_t own_hands = context_.hands(seat).size();
    const std::size_t opp_hands = context_.hands(opp).size();
    if (fold_reach.size() != opp_hands || showdown_reach.size() != opp_hands ||
        fold_output.size() != own_hands || showdown_output.size() != own_hands)
        return false;
    const ShowdownOrder &order = context_.showdown_order(showdown.turn, showdown.river);
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    const double pair_weight = context_.total_pair_weight();
    const bool same_reach = fold_reach.data() == showdown_reach.data();
    // The fold's hand lists must hold exactly the orders' hands (the orders never hold more).
    if (!orders_usable(order, seat) || cross.size() != own_hands || !(pair_weight > 0.0) ||
        board_hand_list(fold, seat).size() + 2 != order[seat].size() ||
        board_hand_list(fold, opp).size() + 2 != order[opp].size() ||
        !reach_sums_exact(showdown_reach) || (!same_reach && !reach_sums_exact(fold_reach)))
        return false;

    std::fill(fold_output.begin(), fold_output.end(), 0.0f);
    std::fill(showdown_output.begin(), showdown_output.end(), 0.0f);
    const ChipScale scale{showdown.pot / 2.0, pair_weight};
    const FoldOutput fold_values{fold_output.data(), fold_chips(fold, seat), cross, fold_reach};
    const Sweep sweep{order[seat], order[opp], showdown_reach.data()};
    const std::size_t entries = order[seat].size();
    double *sums = accumulator(2 * entries);
    if (same_reach)
        sweep_exact<false>(sweep, showdown_output.data(), scale, sums, sums + entries,
                           &fold_values);
    else
        sweep_exact<true>(sweep, showdown_output.data(), scale, sums, sums + entries,
                          &fold_values);
    return true;
}

double Game::fold_chips(const GameNode &node, Seat seat) const
{
    // The pot without the unmatched part of the last bet.
    const double pot = static_cast<double>(config_.starting_pot) + 2.0 * node.matched;
    return seat == node.last_actor ? -(pot / 2.0) : pot / 2.0 - rake_of(config_, pot);
}

std::span<const std::uint16_t> Game::board_hand_list(const GameNode &node, Seat seat) const
{
    if (node.turn == kNoCard)
        return context_.all_hand_indices(seat);
    // A pair that is a run-out of this board has a showdown order (at least the two sentinels);
    // its hand list is then authoritative even when empty (every hand blocked).
    if (node.river != kNoCard && context_.showdown_order(node.turn, node.river)[seat].size() >= 2)
        return context_.runout_hand_indices(node.turn, node.river, seat);
    const CardCode board_turn = context_.board()[3];
    const bool possible_turn =
        node.turn < kCardCount &&
        (board_turn == kNoCard ? (context_.dead_mask() & card_bit(node.turn)) == 0
                               : board_turn == node.turn);
    if (possible_turn)
        return context_.turn_hand_indices(node.turn, seat);
    return context_.all_hand_indices(seat);
}

void Game::fold_values(const GameNode &node, Seat seat, double chips,
                       std::span<const float> reach, std::span<float> output) const
{
    const double pair_weight = context_.total_pair_weight();
    if (!(pair_weight > 0.0))
        return; // every payoff factor is 0
    const ChipScale scale{0.0, pair_weight};
    const Seat opp = 1 - seat;
    const std::span<const HandCode> opp_hands = context_.hands(opp);
    ReachSums sums;
    sums.add_list(board_hand_list(node, opp), reach, opp_hands);
    if (sums.total == 0.0)
        return;

    const std::span<const HandCode> own_hands = context_.hands(seat);
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    for (const std::uint16_t i : board_hand_list(node, seat)) {
        if (i >= output.size())
            continue;
        const std::uint16_t twin = i < cross.size() ? cross[i] : kNoHand;
        const double same = twin < reach.size() ? reach[twin] : 0.0;
        output[i] = scale.value((sums.excluding(own_hands[i]) + same) * chips);
    }
}

bool Game::showdown_values_plain(const GameNode &node, Seat seat, std::span<const float> reach,
                                 std::span<float> output) const
{
    return showdown_into(context_, seat, reach, output, node.turn, node.river, node.pot, 0.0);
}

bool Game::showdown_values_raked(const GameNode &node, Seat seat, std::span<const float> reach,
                                 std::span<float> output) const
{
    return showdown_into(context_, seat, reach, output, node.turn, node.river, node.pot,
                         rake_of(config_, node.pot));
}

void Game::allin_runout_values(const GameNode &node, Seat seat, std::span<const float> reach,
                               std::span<float> output, ThreadPool *pool,
                               std::uint64_t threads) const
{
    // 1. Live cards: everything but the starting board and the node's dealt cards.
    const CardMask dead = context_.dead_mask() | card_bit(node.turn) | card_bit(node.river);
    const int live = static_cast<int>(kCardCount) - std::popcount(dead);

    // 2. Every pair of compatible hands (four more cards gone) sees the same number of
    //    completions: C(live - 4, 2) when turn and river are to come (990 after a flop), live - 4
    //    when only the river is (44 after a turn). Completions that hit a hole card give that
    //    pair nothing and are not part of its average. A single hand is live in C(live - 2, 2)
    //    or live - 2 completions.
    const bool deal_turn = node.turn == kNoCard;
    const double per_pair = deal_turn ? (live - 4) * (live - 5) / 2.0 : live - 4.0;
    const double per_hand = deal_turn ? (live - 2) * (live - 3) / 2.0 : live - 2.0;
    const double pair_weight = context_.total_pair_weight();
    const Seat opp = 1 - seat;
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    if (!(per_pair > 0.0) || !(pair_weight > 0.0) || cross.size() != output.size())
        return;

    // 3. Walk every completion: (turn, river) pairs t < r ascending, or every river with the
    //    node's turn, summing W + L - same per own hand.
    const std::span<const HandCode> own_hands = context_.hands(seat);
    const std::span<const HandCode> opp_hands = context_.hands(opp);
    std::array<std::pair<CardCode, CardCode>, kPocketCount> runouts;
    std::size_t runout_count = 0;
    for (CardCode a = 0; a < kCardCount; ++a) {
        if ((dead & card_bit(a)) != 0)
            continue;
        if (!deal_turn) {
            runouts[runout_count++] = {node.turn, a};
            continue;
        }
        for (CardCode b = a + 1; b < kCardCount; ++b) {
            if ((dead & card_bit(b)) == 0)
                runouts[runout_count++] = {a, b};
        }
    }
    const std::size_t hands = output.size();
    double *acc = zeroed_accumulator(hands);
    std::uint64_t evaluated = 0;
    // One run-out's walk added into `into` (its own sums); false when its orders are unusable.
    auto run_out = [&](std::size_t r, double *into) {
        const ShowdownOrder &order = context_.showdown_order(runouts[r].first, runouts[r].second);
        if (!orders_usable(order, seat))
            return false;
        ReachSums walk_sums;
        sweep_below_and_at_or_below({order[seat], order[opp], reach.data()}, into, walk_sums,
                                    /*complete=*/false);
        return true;
    };
    if (pool == nullptr || threads <= 1 || runout_count < 2) {
        for (std::size_t r = 0; r < runout_count; ++r)
            evaluated += run_out(r, acc) ? 1 : 0;
    } else {
        // Blocks of run-outs, each walked into a zeroed row of its own on any thread, then the
        // rows added to acc in run-out order: acc receives the same additions in the same order
        // as in the serial walk. Entries a walk does not touch add +0, which leaves acc as it is
        // (acc starts at +0, so it is never -0), and a walked entry is 0 + x = x (or +0 for
        // x = -0, which adds the same).
        constexpr std::size_t kBlock = 64;
        std::vector<double> &rows = t_runout_rows;
        if (rows.size() < std::min(kBlock, runout_count) * hands)
            rows.resize(std::min(kBlock, runout_count) * hands);
        std::array<std::uint8_t, kBlock> usable{};
        for (std::size_t first = 0; first < runout_count; first += kBlock) {
            const std::size_t count = std::min(kBlock, runout_count - first);
            double *block = rows.data();
            parallel_for(pool, threads, count, [&](std::uint64_t begin, std::uint64_t end) {
                for (std::uint64_t i = begin; i < end; ++i) {
                    double *row = block + i * hands;
                    std::fill_n(row, hands, 0.0);
                    usable[i] = run_out(first + i, row) ? 1 : 0;
                }
            });
            for (std::size_t i = 0; i < count; ++i) {
                if (usable[i] == 0)
                    continue;
                ++evaluated;
                const double *row = block + i * hands;
                for (std::size_t h = 0; h < hands; ++h)
                    acc[h] += row[h];
            }
        }
    }
    if (evaluated == 0)
        return;

    // 4. The mean over the completions each pair sees. The sum of A over the completions is
    //    per_pair times the reach compatible on the node's board; each walk's L lacked `same`
    //    once, in every one of the per_hand completions where the hand is live.
    ReachSums node_sums;
    node_sums.add_list(board_hand_list(node, opp), reach, opp_hands);
    const double pot = node.pot;
    const ChipScale scale{pot / 2.0, pair_weight};
    const double both = (pot / 2.0 - rake_of(config_, pot) / 2.0) / per_pair;
    for (const std::uint16_t h : board_hand_list(node, seat)) {
        const double same = cross[h] == kNoHand ? 0.0 : reach[cross[h]];
        const double compatible = node_sums.excluding(own_hands[h]) + same;
        output[h] =
            scale.value((acc[h] + per_hand * same) * both - compatible * scale.half_pot);
    }
}

void Game::terminal_values_batch(Seat seat, std::span<const TerminalJob> jobs) const
{
    const Seat opp = 1 - seat;
    const std::size_t own_hands = context_.hands(seat).size();
    const std::size_t opp_hands = context_.hands(opp).size();
    const std::span<const std::uint16_t> cross = context_.cross_index(seat);
    const double pair_weight = context_.total_pair_weight();

    // The run-out of the batch: that of the first terminal on a full board.
    CardCode turn = kNoCard;
    CardCode river = kNoCard;
    for (const TerminalJob &job : jobs)
        if (job.node->turn != kNoCard && job.node->river != kNoCard) {
            turn = job.node->turn;
            river = job.node->river;
            break;
        }
    const ShowdownOrder *order = turn != kNoCard ? &context_.showdown_order(turn, river) : nullptr;
    const bool walkable = order != nullptr && orders_usable(*order, seat) &&
                          cross.size() == own_hands && pair_weight > 0.0;

    // Lanes of the walks: the distinct reach vectors (told apart by address) of the unraked
    // showdowns on the batch's run-out whose sums are exact, then those of the folds there that
    // no showdown shares. Every other terminal is valued on its own.
    constexpr std::uint32_t kSingle = 0xFFFFFFFF;
    constexpr std::size_t kMaxLanes = 64;
    std::array<const float *, kMaxLanes> lane_reach{};
    std::array<const float *, kMaxLanes> inexact{};
    std::size_t lanes = 0;
    std::size_t inexact_count = 0;
    auto lane_of = [&](std::size_t job) {
        const float *reach = jobs[job].reach;
        for (std::size_t l = 0; l < lanes; ++l)
            if (lane_reach[l] == reach)
                return static_cast<std::uint32_t>(l);
        if (lanes == kMaxLanes || inexact_count == kMaxLanes ||
            std::find(inexact.begin(), inexact.begin() + inexact_count, reach) !=
                inexact.begin() + inexact_count)
            return kSingle;
        if (!reach_sums_exact({reach, opp_hands})) {
            inexact[inexact_count++] = reach;
            return kSingle;
        }
        lane_reach[lanes] = reach;
        return static_cast<std::uint32_t>(lanes++);
    };
    auto on_run_out = [&](const GameNode &node) {
        return walkable && node.turn == turn && node.river == river;
    };
    std::vector<std::uint32_t> &job_lane = t_batch_lane;
    job_lane.assign(jobs.size(), kSingle);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const GameNode &node = *jobs[i].node;
        if (node.last_betting_action != kActionFold && on_run_out(node) &&
            rake_of(config_, node.pot) == 0.0)
            job_lane[i] = lane_of(i);
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const GameNode &node = *jobs[i].node;
        // The fold's hand lists must hold exactly the orders' hands (the orders never hold
        // more), as in fold_and_showdown_values.
        if (node.last_betting_action == kActionFold && on_run_out(node) &&
            board_hand_list(node, seat).size() + 2 == (*order)[seat].size() &&
            board_hand_list(node, opp).size() + 2 == (*order)[opp].size())
            job_lane[i] = lane_of(i);
        if (job_lane[i] == kSingle)
            terminal_values(node, seat, {jobs[i].reach, opp_hands}, {jobs[i].output, own_hands});
        else
            std::fill_n(jobs[i].output, own_hands, 0.0f);
    }
    if (lanes == 0)
        return;

    const std::vector<ShowdownEntry> &own = (*order)[seat];
    const std::vector<ShowdownEntry> &opp_order = (*order)[opp];
    std::vector<float> &reach_rows = t_batch_reach;
    if (reach_rows.size() < opp_hands * kBatchWidth)
        reach_rows.resize(opp_hands * kBatchWidth);
    std::vector<double> &walk_rows = t_batch_walk;
    if (walk_rows.size() < 2 * own.size() * kBatchWidth)
        walk_rows.resize(2 * own.size() * kBatchWidth);
    double *below = walk_rows.data();
    double *at_or_below = below + own.size() * kBatchWidth;
    BatchSums sums;

    for (std::size_t first = 0; first < lanes; first += kBatchWidth) {
        const std::size_t width = std::min(kBatchWidth, lanes - first);
        float *rows = reach_rows.data();
        for (std::size_t h = 0; h < opp_hands; ++h) {
            float *row = rows + h * kBatchWidth;
            for (std::size_t v = 0; v < kBatchWidth; ++v)
                row[v] = v < width ? lane_reach[first + v][h] : 0.0f;
        }
        batch_walk(own, opp_order, rows, sums, below, at_or_below);

        // The terminals of these lanes, kBatchWidth at a time.
        BatchOutputs group;
        std::size_t filled = 0;
        auto flush = [&] {
            if (filled == 0)
                return;
            group.per_pair = 1.0 / pair_weight;
            batch_outputs(own, sums, below, at_or_below, rows, cross, opp_hands, group);
            group = BatchOutputs{};
            filled = 0;
        };
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const std::uint32_t lane = job_lane[i];
            if (lane == kSingle || lane < first || lane >= first + width)
                continue;
            const std::uint32_t v = lane - static_cast<std::uint32_t>(first);
            const GameNode &node = *jobs[i].node;
            const bool fold = node.last_betting_action == kActionFold;
            // A fold against no reach at all pays nothing (+0 everywhere).
            if (fold && sums.total[v] == 0.0)
                continue;
            group.output[filled] = jobs[i].output;
            group.lane[filled] = v;
            group.factor[filled] = fold ? fold_chips(node, seat) : node.pot / 2.0;
            if (fold)
                group.fold |= static_cast<std::uint8_t>(1u << filled);
            if (++filled == kBatchWidth)
                flush();
        }
        flush();
    }
}

} // namespace tarvena
