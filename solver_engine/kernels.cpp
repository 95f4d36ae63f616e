#include "solver_engine/kernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

// Each kernel is written once, as an always-inlined body, and compiled three times: for the
// baseline instruction set (the reference and fallback), for AVX2 and for AVX-512 with 512-bit
// vectors; the widest the processor supports is chosen once at start-up. Every build performs
// the same float operations on every element in the same order (the loops are elementwise across
// hands; the only sums run over actions or rows per element, in the written order), so they give
// identical bits. No fused multiply-add is enabled (-ffp-contract=off holds for every target).

namespace tarvena {

namespace {

[[gnu::always_inline]] inline void
add_scaled_body(float *__restrict dst, const float *__restrict src, std::size_t n, float alpha)
{
    if (alpha == 0.0f)
        return;
    for (std::size_t i = 0; i < n; ++i)
        dst[i] += alpha * src[i];
}

[[gnu::always_inline]] inline void strategy_weighted_sum_body(float *__restrict dst,
                                                              const float *__restrict strategy,
                                                              const float *__restrict values,
                                                              std::size_t num_actions,
                                                              std::size_t num_hands)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    for (std::size_t h = 0; h < num_hands; ++h)
        dst[h] = strategy[h] * values[h];
    for (std::size_t a = 1; a < num_actions; ++a) {
        const float *s = strategy + a * num_hands;
        const float *v = values + a * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h)
            dst[h] += s[h] * v[h];
    }
}

[[gnu::always_inline]] inline void
discount_and_add_regrets_body(float *__restrict regrets, const float *__restrict action_values,
                              const float *__restrict node_values, std::size_t num_actions,
                              std::size_t num_hands, float positive_discount,
                              float negative_discount)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    for (std::size_t a = 0; a < num_actions; ++a) {
        float *r = regrets + a * num_hands;
        const float *v = action_values + a * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h) {
            const float d = r[h] >= 0.0f ? positive_discount : negative_discount;
            r[h] = (d * r[h] + v[h]) - node_values[h];
        }
    }
}

// Hands per block of the node kernels: a block's entries of every array stay in the nearest
// cache from the first kernel step to the last.
constexpr std::size_t kHandBlock = 64;

// Regret matching of hands h0 .. h0 + width - 1 (width <= kHandBlock) into strategy, then the
// locked entries: entry i < lock_size applies when lock[i] has a clear sign bit.
[[gnu::always_inline]] inline void
regret_match_block(float *__restrict strategy, float *__restrict sums,
                   const float *__restrict regrets, const float *__restrict lock,
                   std::size_t lock_size, std::size_t num_actions, std::size_t num_hands,
                   std::size_t h0, std::size_t width)
{
    // Each sum starts from +0. The first action's entry p is +0 or above and never NaN, so
    // 0 + p is p itself: the first action stores p, which spares zeroing the sums first.
    for (std::size_t a = 0; a < num_actions; ++a) {
        float *s = strategy + a * num_hands + h0;
        const float *r = regrets + a * num_hands + h0;
        // The regrets of the block after the next are on their way while this one computes.
        if (h0 + 2 * kHandBlock < num_hands)
            for (std::size_t j = 0; j < kHandBlock; j += 16)
                __builtin_prefetch(r + 2 * kHandBlock + j, 0, 3);
        for (std::size_t j = 0; j < width; ++j) {
            // "r > 0" is false for NaN, so a NaN regret counts as 0.
            const float p = r[j] > 0.0f ? r[j] : 0.0f;
            s[j] = p;
            sums[j] = a == 0 ? p : sums[j] + p;
        }
    }
    // Branch-free selection: the quotient is computed for every entry (dividing by 1 where the
    // sum is not positive) and blended with 1/A through a bit mask. Written as a conditional, the
    // compiler moves the division under the condition and, since a division may trap, gives up
    // vectorising the loop.
    const float uniform = 1.0f / static_cast<float>(num_actions);
    const std::uint32_t uniform_bits = std::bit_cast<std::uint32_t>(uniform);
    for (std::size_t a = 0; a < num_actions; ++a) {
        float *s = strategy + a * num_hands + h0;
        for (std::size_t j = 0; j < width; ++j) {
            const float sum = sums[j];
            const std::uint32_t keep = sum > 0.0f ? 0xFFFFFFFFu : 0u;
            const float divisor = sum > 0.0f ? sum : 1.0f;
            const std::uint32_t quotient = std::bit_cast<std::uint32_t>(s[j] / divisor);
            s[j] = std::bit_cast<float>((quotient & keep) | (uniform_bits & ~keep));
        }
    }
    if (lock_size == 0)
        return;
    for (std::size_t a = 0; a < num_actions; ++a) {
        const std::size_t first = a * num_hands + h0;
        const std::size_t end = std::min(first + width, std::max(lock_size, first));
        for (std::size_t i = first; i < end; ++i)
            if (!std::signbit(lock[i]))
                strategy[i] = lock[i];
    }
}

// Calls block(h0, width) over hands 0 .. num_hands - 1 in blocks of kHandBlock: the whole blocks
// with the constant width, so that their loops compile to whole vectors. A kernel whose blocks
// only read its inputs and write its outputs (`idempotent`) ends with the last whole block of
// hands, overlapping the one before: the entries computed twice come out the same. Otherwise the
// hands past the last whole block form a narrower block.
template <typename Block>
[[gnu::always_inline]] inline void over_hand_blocks(std::size_t num_hands, bool idempotent,
                                                    Block &&block)
{
    std::size_t h0 = 0;
    for (; h0 + kHandBlock <= num_hands; h0 += kHandBlock)
        block(h0, kHandBlock);
    if (h0 == num_hands)
        return;
    if (idempotent && num_hands >= kHandBlock)
        block(num_hands - kHandBlock, kHandBlock);
    else
        block(h0, num_hands - h0);
}

[[gnu::always_inline]] inline void regret_matching_body(float *__restrict strategy,
                                                        float *__restrict sums,
                                                        const float *__restrict regrets,
                                                        std::size_t num_actions,
                                                        std::size_t num_hands)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    over_hand_blocks(
        num_hands, true, [&](std::size_t h0, std::size_t width) __attribute__((always_inline)) {
            regret_match_block(strategy, sums + h0, regrets, nullptr, 0, num_actions, num_hands, h0,
                               width);
        });
}

[[gnu::always_inline]] inline void
update_acting_node_body(float *__restrict regrets, float *__restrict cumulative,
                        float *__restrict node_values, float *__restrict strategy,
                        const float *__restrict action_values, const float *__restrict lock,
                        std::size_t lock_size, std::size_t num_actions, std::size_t num_hands,
                        float strategy_weight, float positive_discount, float negative_discount)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    float sums[kHandBlock];
    // Updates in place: a block must not run twice.
    over_hand_blocks(
        num_hands, false, [&](std::size_t h0, std::size_t width) __attribute__((always_inline)) {
            regret_match_block(strategy, sums, regrets, lock, lock_size, num_actions, num_hands, h0,
                               width);
            float *out = node_values + h0;
            for (std::size_t j = 0; j < width; ++j)
                out[j] = strategy[h0 + j] * action_values[h0 + j];
            for (std::size_t a = 1; a < num_actions; ++a) {
                const float *s = strategy + a * num_hands + h0;
                const float *v = action_values + a * num_hands + h0;
                for (std::size_t j = 0; j < width; ++j)
                    out[j] += s[j] * v[j];
            }
            for (std::size_t a = 0; a < num_actions; ++a) {
                const float *s = strategy + a * num_hands + h0;
                float *c = cumulative + a * num_hands + h0;
                if (h0 + 2 * kHandBlock < num_hands)
                    for (std::size_t j = 0; j < kHandBlock; j += 16)
                        __builtin_prefetch(c + 2 * kHandBlock + j, 1, 3);
                for (std::size_t j = 0; j < width; ++j)
                    c[j] = strategy_weight * c[j] + s[j];
            }
            for (std::size_t a = 0; a < num_actions; ++a) {
                float *r = regrets + a * num_hands + h0;
                const float *v = action_values + a * num_hands + h0;
                for (std::size_t j = 0; j < width; ++j) {
                    const float d = r[j] >= 0.0f ? positive_discount : negative_discount;
                    r[j] = (d * r[j] + v[j]) - out[j];
                }
            }
        });
}

[[gnu::always_inline]] inline void
regret_matched_reach_body(float *__restrict reach, float *__restrict strategy,
                          const float *__restrict regrets, const float *__restrict opp,
                          const float *__restrict lock, std::size_t lock_size,
                          std::size_t num_actions, std::size_t num_hands)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    float sums[kHandBlock];
    over_hand_blocks(
        num_hands, true, [&](std::size_t h0, std::size_t width) __attribute__((always_inline)) {
            regret_match_block(strategy, sums, regrets, lock, lock_size, num_actions, num_hands, h0,
                               width);
            for (std::size_t a = 0; a < num_actions; ++a) {
                const float *s = strategy + a * num_hands + h0;
                float *out = reach + a * num_hands + h0;
                for (std::size_t j = 0; j < width; ++j)
                    out[j] = s[j] * opp[h0 + j];
            }
        });
}

[[gnu::always_inline]] inline void multiply_elementwise_body(float *__restrict dst,
                                                             const float *__restrict a,
                                                             const float *__restrict b,
                                                             std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = a[i] * b[i];
}

[[gnu::always_inline]] inline void
scale_and_add_body(float *__restrict dst, const float *__restrict src, float w, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = w * dst[i] + src[i];
}

[[gnu::always_inline]] inline void add_rows_body(float *__restrict dst, const float *__restrict src,
                                                 std::size_t rows, std::size_t num_hands)
{
    if (rows == 0 || num_hands == 0)
        return;
    for (std::size_t r = 0; r < rows; ++r) {
        const float *row = src + r * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h)
            dst[h] += row[h];
    }
}

[[gnu::always_inline]] inline void
scale_into_body(float *__restrict dst, const float *__restrict src, float s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = s * src[i];
}

[[gnu::always_inline]] inline void sum_rows_in_double_body(float *__restrict dst,
                                                           const float *__restrict src,
                                                           std::size_t rows, std::size_t num_hands)
{
    if (num_hands == 0)
        return;
    if (rows == 0) {
        for (std::size_t h = 0; h < num_hands; ++h)
            dst[h] = 0.0f;
        return;
    }
    // Blocks of kWidth hands whose double accumulators stay in registers while the rows go by:
    // every hand still adds its rows in row order starting from +0 (written 0.0 + x, which is
    // not x itself when x is -0). The hands past the last whole block go one by one.
    constexpr std::size_t kWidth = 16;
    std::size_t h0 = 0;
    for (; h0 + kWidth <= num_hands; h0 += kWidth) {
        double total[kWidth];
        for (std::size_t j = 0; j < kWidth; ++j)
            total[j] = 0.0 + static_cast<double>(src[h0 + j]);
        for (std::size_t r = 1; r < rows; ++r) {
            const float *row = src + r * num_hands + h0;
            for (std::size_t j = 0; j < kWidth; ++j)
                total[j] += static_cast<double>(row[j]);
        }
        for (std::size_t j = 0; j < kWidth; ++j)
            dst[h0 + j] = static_cast<float>(total[j]);
    }
    for (std::size_t h = h0; h < num_hands; ++h) {
        double total = 0.0;
        for (std::size_t r = 0; r < rows; ++r)
            total += static_cast<double>(src[r * num_hands + h]);
        dst[h] = static_cast<float>(total);
    }
}

[[gnu::always_inline]] inline void bit_pattern_bounds_body(const float *__restrict x, std::size_t n,
                                                           std::uint32_t &largest,
                                                           std::uint32_t &smallest_nonzero)
{
    // Pattern 0 becomes the largest unsigned value after subtracting 1, so the minimum of
    // pattern - 1 skips it; adding 1 back gives 0 when every pattern was 0.
    std::uint32_t high = 0;
    std::uint32_t low = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(x[i]);
        high = bits > high ? bits : high;
        const std::uint32_t less = bits - 1u;
        low = less < low ? less : low;
    }
    largest = high;
    smallest_nonzero = low + 1u;
}

[[gnu::always_inline]] inline float largest_magnitude_body(const float *__restrict x, std::size_t n)
{
    // Magnitudes compare like their bit patterns with the sign cleared; patterns above
    // infinity's are NaNs and count as 0. Masks instead of conditionals keep the loop vectorised.
    constexpr std::uint32_t kInfinity = 0x7F800000u;
    std::uint32_t high = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(x[i]) & 0x7FFFFFFFu;
        const std::uint32_t keep = 0u - static_cast<std::uint32_t>(bits <= kInfinity);
        const std::uint32_t magnitude = bits & keep;
        high = magnitude > high ? magnitude : high;
    }
    return std::bit_cast<float>(high);
}

[[gnu::always_inline]] inline void quantize_chunk(std::int16_t *__restrict dst,
                                                  const float *__restrict src, double reciprocal,
                                                  std::size_t n)
{
    // code = round(32767 * c) with c = q = src / m clamped to [-1, 1], halves away from zero,
    // and 0 for NaN. Inside the range 32767 * c is 32767 * q; outside it (or for NaN) the
    // product is masked to 0 and the code is the clamped end (or 0). Rounding without a library
    // call: truncate (|x| <= 32767, so the conversion and the difference are exact), then step
    // away from zero on a half or more. Masks instead of conditionals keep the loop vectorised.
    // src / m through the double reciprocal of m: the quotient of two floats lies too far from
    // any point halfway between two floats (about 2^-49 relative at least) for the product's
    // error (below 2^-51) to change its rounding to float, so q is the float quotient exactly,
    // at the cost of a multiplication instead of a division.
    for (std::size_t i = 0; i < n; ++i) {
        const float q = static_cast<float>(static_cast<double>(src[i]) * reciprocal);
        const std::int32_t above = static_cast<std::int32_t>(q > 1.0f);
        const std::int32_t below = static_cast<std::int32_t>(q < -1.0f);
        const std::uint32_t inside = 0u - static_cast<std::uint32_t>(static_cast<int>(q <= 1.0f) &
                                                                     static_cast<int>(q >= -1.0f));
        const float x = std::bit_cast<float>(std::bit_cast<std::uint32_t>(32767.0f * q) & inside);
        std::int32_t t = static_cast<std::int32_t>(x);
        const float fraction = x - static_cast<float>(t);
        t += static_cast<std::int32_t>(fraction >= 0.5f) -
             static_cast<std::int32_t>(fraction <= -0.5f);
        t += 32767 * (above - below);
        dst[i] = static_cast<std::int16_t>(t);
    }
}

// Runs body(dst, src, n) over whole chunks of kChunk entries and once more over the rest, copied
// into a chunk of its own: the chunk's constant length is done in full vectors, where a loop's
// tail after its last vector would go entry by entry (a third of the time for a few hundred
// entries). Every entry is computed on its own, so the chunking changes no result.
constexpr std::size_t kChunk = 64;
template <typename Out, typename In, typename Body>
[[gnu::always_inline]] inline void in_whole_chunks(Out *__restrict dst, const In *__restrict src,
                                                   std::size_t n, Body &&body)
{
    const std::size_t whole = n - n % kChunk;
    for (std::size_t i = 0; i < whole; i += kChunk)
        body(dst + i, src + i, kChunk);
    if (whole == n)
        return;
    In in[kChunk] = {};
    Out out[kChunk];
    std::copy(src + whole, src + n, in);
    body(out, in, kChunk);
    std::copy(out, out + (n - whole), dst + whole);
}

[[gnu::always_inline]] inline void quantize_int16_body(std::int16_t *__restrict dst,
                                                       const float *__restrict src, float m,
                                                       std::size_t n)
{
    const double reciprocal = 1.0 / static_cast<double>(m);
    in_whole_chunks(
        dst, src, n,
        [reciprocal](std::int16_t *__restrict out, const float *__restrict in, std::size_t count)
            __attribute__((always_inline)) { quantize_chunk(out, in, reciprocal, count); });
}

[[gnu::always_inline]] inline void dequantize_int16_body(float *__restrict dst,
                                                         const std::int16_t *__restrict src,
                                                         float scale, std::size_t n)
{
    // code / 32767 in float, through a double product: checked for every int16 code to give the
    // float quotient exactly, and a multiplication is far cheaper than a division.
    constexpr double kReciprocal = 1.0 / 32767.0;
    in_whole_chunks(
        dst, src, n,
        [scale](float *__restrict out, const std::int16_t *__restrict in, std::size_t count)
            __attribute__((always_inline)) {
                for (std::size_t i = 0; i < count; ++i)
                    out[i] = static_cast<float>(static_cast<double>(in[i]) * kReciprocal) * scale;
            });
}

} // namespace

// The entry points of one build of the kernels: every body above compiled with ATTRIBUTES (an
// instruction set, or nothing for the baseline).
#define TARVENA_KERNEL_BUILD(ATTRIBUTES)                                                           \
    ATTRIBUTES void add_scaled(float *dst, const float *src, std::size_t n, float alpha)           \
    {                                                                                              \
        add_scaled_body(dst, src, n, alpha);                                                       \
    }                                                                                              \
    ATTRIBUTES void strategy_weighted_sum(float *dst, const float *strategy, const float *values,  \
                                          std::size_t num_actions, std::size_t num_hands)          \
    {                                                                                              \
        strategy_weighted_sum_body(dst, strategy, values, num_actions, num_hands);                 \
    }                                                                                              \
    ATTRIBUTES void discount_and_add_regrets(float *regrets, const float *action_values,           \
                                             const float *node_values, std::size_t num_actions,    \
                                             std::size_t num_hands, float positive_discount,       \
                                             float negative_discount)                              \
    {                                                                                              \
        discount_and_add_regrets_body(regrets, action_values, node_values, num_actions, num_hands, \
                                      positive_discount, negative_discount);                       \
    }                                                                                              \
    ATTRIBUTES void regret_matching(float *strategy, float *sums, const float *regrets,            \
                                    std::size_t num_actions, std::size_t num_hands)                \
    {                                                                                              \
        regret_matching_body(strategy, sums, regrets, num_actions, num_hands);                     \
    }                                                                                              \
    ATTRIBUTES void update_acting_node(                                                            \
        float *regrets, float *cumulative, float *node_values, float *strategy,                    \
        const float *action_values, const float *lock, std::size_t lock_size,                      \
        std::size_t num_actions, std::size_t num_hands, float strategy_weight,                     \
        float positive_discount, float negative_discount)                                          \
    {                                                                                              \
        update_acting_node_body(regrets, cumulative, node_values, strategy, action_values, lock,   \
                                lock_size, num_actions, num_hands, strategy_weight,                \
                                positive_discount, negative_discount);                             \
    }                                                                                              \
    ATTRIBUTES void regret_matched_reach(                                                          \
        float *reach, float *strategy, const float *regrets, const float *opp, const float *lock,  \
        std::size_t lock_size, std::size_t num_actions, std::size_t num_hands)                     \
    {                                                                                              \
        regret_matched_reach_body(reach, strategy, regrets, opp, lock, lock_size, num_actions,     \
                                  num_hands);                                                      \
    }                                                                                              \
    ATTRIBUTES void multiply_elementwise(float *dst, const float *a, const float *b,               \
                                         std::size_t n)                                            \
    {                                                                                              \
        multiply_elementwise_body(dst, a, b, n);                                                   \
    }                                                                                              \
    ATTRIBUTES void scale_and_add(float *dst, const float *src, float w, std::size_t n)            \
    {                                                                                              \
        scale_and_add_body(dst, src, w, n);                                                        \
    }                                                                                              \
    ATTRIBUTES void add_rows(float *dst, const float *src, std::size_t rows,                       \
                             std::size_t num_hands)                                                \
    {                                                                                              \
        add_rows_body(dst, src, rows, num_hands);                                                  \
    }                                                                                              \
    ATTRIBUTES void scale_into(float *dst, const float *src, float s, std::size_t n)               \
    {                                                                                              \
        scale_into_body(dst, src, s, n);                                                           \
    }                                                                                              \
    ATTRIBUTES void sum_rows_in_double(float *dst, const float *src, std::size_t rows,             \
                                       std::size_t num_hands)                                      \
    {                                                                                              \
        sum_rows_in_double_body(dst, src, rows, num_hands);                                        \
    }                                                                                              \
    ATTRIBUTES void bit_pattern_bounds(const float *x, std::size_t n, std::uint32_t &largest,      \
                                       std::uint32_t &smallest_nonzero)                            \
    {                                                                                              \
        bit_pattern_bounds_body(x, n, largest, smallest_nonzero);                                  \
    }                                                                                              \
    ATTRIBUTES float largest_magnitude(const float *x, std::size_t n)                              \
    {                                                                                              \
        return largest_magnitude_body(x, n);                                                       \
    }                                                                                              \
    ATTRIBUTES void quantize_int16(std::int16_t *dst, const float *src, float m, std::size_t n)    \
    {                                                                                              \
        quantize_int16_body(dst, src, m, n);                                                       \
    }                                                                                              \
    ATTRIBUTES void dequantize_int16(float *dst, const std::int16_t *src, float scale,             \
                                     std::size_t n)                                                \
    {                                                                                              \
        dequantize_int16_body(dst, src, scale, n);                                                 \
    }

namespace {

namespace baseline {
TARVENA_KERNEL_BUILD()
} // namespace baseline

#define TARVENA_KERNEL_TABLE(NS, NAME)                                                             \
    {                                                                                              \
        &NS::add_scaled, &NS::strategy_weighted_sum, &NS::discount_and_add_regrets,                \
            &NS::regret_matching, &NS::update_acting_node, &NS::regret_matched_reach,              \
            &NS::multiply_elementwise, &NS::scale_and_add, &NS::add_rows, &NS::scale_into,         \
            &NS::sum_rows_in_double, &NS::bit_pattern_bounds, &NS::largest_magnitude,              \
            &NS::quantize_int16, &NS::dequantize_int16, NAME                                       \
    }

#if defined(__x86_64__) || defined(__i386__)
#define TARVENA_KERNELS_X86 1
namespace avx2 {
TARVENA_KERNEL_BUILD([[gnu::target("avx2")]])
} // namespace avx2
// 512-bit vectors: the same operations on twice the entries per instruction.
namespace avx512 {
TARVENA_KERNEL_BUILD(
    [[gnu::target("avx2,avx512f,avx512vl,avx512bw,avx512dq,prefer-vector-width=512")]])
} // namespace avx512
#endif

const KernelBuild kBaselineBuild = TARVENA_KERNEL_TABLE(baseline, "baseline");
#ifdef TARVENA_KERNELS_X86
const KernelBuild kAvx2Build = TARVENA_KERNEL_TABLE(avx2, "avx2");
const KernelBuild kAvx512Build = TARVENA_KERNEL_TABLE(avx512, "avx512");
#endif

// The builds this processor runs, widest first.
std::vector<const KernelBuild *> find_builds()
{
    std::vector<const KernelBuild *> builds;
#ifdef TARVENA_KERNELS_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq"))
        builds.push_back(&kAvx512Build);
    if (__builtin_cpu_supports("avx2"))
        builds.push_back(&kAvx2Build);
#endif
    builds.push_back(&kBaselineBuild);
    return builds;
}

const std::vector<const KernelBuild *> &builds()
{
    static const std::vector<const KernelBuild *> all = find_builds();
    return all;
}

const KernelBuild &kernels()
{
    return *builds().front();
}

} // namespace

std::vector<const KernelBuild *> runnable_kernel_builds()
{
    return builds();
}

const KernelBuild &baseline_kernels()
{
    return kBaselineBuild;
}

KernelIsa kernel_isa()
{
#ifdef TARVENA_KERNELS_X86
    if (&kernels() == &kAvx512Build)
        return KernelIsa::avx512;
    if (&kernels() == &kAvx2Build)
        return KernelIsa::avx2;
#endif
    return KernelIsa::baseline;
}

void add_scaled(float *dst, const float *src, std::size_t n, float alpha)
{
    kernels().add_scaled(dst, src, n, alpha);
}

void strategy_weighted_sum(float *dst, const float *strategy, const float *values,
                           std::size_t num_actions, std::size_t num_hands)
{
    kernels().strategy_weighted_sum(dst, strategy, values, num_actions, num_hands);
}

void discount_and_add_regrets(float *regrets, const float *action_values, const float *node_values,
                              std::size_t num_actions, std::size_t num_hands,
                              float positive_discount, float negative_discount)
{
    kernels().discount_and_add_regrets(regrets, action_values, node_values, num_actions, num_hands,
                                       positive_discount, negative_discount);
}

void regret_matching(float *strategy, float *sums, const float *regrets, std::size_t num_actions,
                     std::size_t num_hands)
{
    kernels().regret_matching(strategy, sums, regrets, num_actions, num_hands);
}

void update_acting_node(float *regrets, float *cumulative, float *node_values, float *strategy,
                        const float *action_values, const float *lock, std::size_t lock_size,
                        std::size_t num_actions, std::size_t num_hands, float strategy_weight,
                        float positive_discount, float negative_discount)
{
    kernels().update_acting_node(regrets, cumulative, node_values, strategy, action_values, lock,
                                 lock_size, num_actions, num_hands, strategy_weight,
                                 positive_discount, negative_discount);
}

void regret_matched_reach(float *reach, float *strategy, const float *regrets, const float *opp,
                          const float *lock, std::size_t lock_size, std::size_t num_actions,
                          std::size_t num_hands)
{
    kernels().regret_matched_reach(reach, strategy, regrets, opp, lock, lock_size, num_actions,
                                   num_hands);
}

void multiply_elementwise(float *dst, const float *a, const float *b, std::size_t n)
{
    kernels().multiply_elementwise(dst, a, b, n);
}

void scale_and_add(float *dst, const float *src, float w, std::size_t n)
{
    kernels().scale_and_add(dst, src, w, n);
}

void add_rows(float *dst, const float *src, std::size_t rows, std::size_t num_hands)
{
    kernels().add_rows(dst, src, rows, num_hands);
}

void scale_into(float *dst, const float *src, float s, std::size_t n)
{
    kernels().scale_into(dst, src, s, n);
}

void sum_rows_in_double(float *dst, const float *src, std::size_t rows, std::size_t num_hands)
{
    kernels().sum_rows_in_double(dst, src, rows, num_hands);
}

void bit_pattern_bounds(const float *x, std::size_t n, std::uint32_t &largest,
                        std::uint32_t &smallest_nonzero)
{
    kernels().bit_pattern_bounds(x, n, largest, smallest_nonzero);
}

float largest_magnitude(const float *x, std::size_t n)
{
    return kernels().largest_magnitude(x, n);
}

void quantize_int16(std::int16_t *dst, const float *src, float m, std::size_t n)
{
    kernels().quantize_int16(dst, src, m, n);
}

void dequantize_int16(float *dst, const std::int16_t *src, float scale, std::size_t n)
{
    kernels().dequantize_int16(dst, src, scale, n);
}

} // namespace tarvena
