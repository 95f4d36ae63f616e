// Float vector kernels shared by the solver's passes.
//
// Every kernel works on plain float arrays with explicit lengths. Per-action matrices are
// action-major: A rows of H floats, entry (a, h) at a * H + h (h indexes the seat's hand list).
// Each multiplication and each addition is its own float operation (the engine is built with
// -ffp-contract=off), so results do not depend on how the compiler vectorises the loops. A length
// of 0 does nothing. The arrays passed to one call must not overlap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvena {

// dst[i] += alpha * src[i]; alpha == 0 leaves dst untouched (also its NaNs and infinities).
void add_scaled(float *dst, const float *src, std::size_t n, float alpha);

// dst[h] = sum over a of strategy[a][h] * values[a][h], accumulated in float in action order.
void strategy_weighted_sum(float *dst, const float *strategy, const float *values,
                           std::size_t num_actions, std::size_t num_hands);

// Every regret r[a][h] becomes (d * r + action_values[a][h]) - node_values[h], with
// d = positive_discount for r >= 0 and negative_discount for r < 0.
void discount_and_add_regrets(float *regrets, const float *action_values, const float *node_values,
                              std::size_t num_actions, std::size_t num_hands,
                              float positive_discount, float negative_discount);

// Regret matching: strategy[a][h] = max(r[a][h], 0) / sums[h] (a NaN regret counts as 0), or
// 1/A for a hand whose positive regrets sum to 0. sums[h] receives that sum.
void regret_matching(float *strategy, float *sums, const float *regrets, std::size_t num_actions,
                     std::size_t num_hands);

// One visit's update at a node where the seat being solved acts, done per block of hands while
// the block's entries stay in the nearest cache: the strategy by regret matching of `regrets`
// (into `strategy`, room for A x H floats), entries i < lock_size whose lock[i] has a clear sign
// bit (+0 and above) replaced by lock[i], node_values[h] = sum over a of strategy * action_values
// (as strategy_weighted_sum), cumulative = strategy_weight * cumulative + strategy (as
// scale_and_add), and the regrets discounted and advanced (as discount_and_add_regrets against
// node_values). Bit for bit what those kernels give called one after another in that order
// (where a NaN comes out, its sign may differ: which NaN an operation passes on depends on the
// order of its operands).
void update_acting_node(float *regrets, float *cumulative, float *node_values, float *strategy,
                        const float *action_values, const float *lock, std::size_t lock_size,
                        std::size_t num_actions, std::size_t num_hands, float strategy_weight,
                        float positive_discount, float negative_discount);

// Reach rows at a node where the other seat acts: reach[a][h] = strategy[a][h] * opp[h] with the
// strategy of regret matching of `regrets` and the locks applied as in update_acting_node
// (strategy: room for A x H floats, left holding it). Bit for bit regret_matching, the lock
// overlay and multiply_elementwise per action.
void regret_matched_reach(float *reach, float *strategy, const float *regrets, const float *opp,
                          const float *lock, std::size_t lock_size, std::size_t num_actions,
                          std::size_t num_hands);

// dst[i] = a[i] * b[i].
void multiply_elementwise(float *dst, const float *a, const float *b, std::size_t n);

// dst[i] = w * dst[i] + src[i].
void scale_and_add(float *dst, const float *src, float w, std::size_t n);

// dst[h] += src[r][h] for r = 0 .. rows - 1 in order.
void add_rows(float *dst, const float *src, std::size_t rows, std::size_t num_hands);

// dst[i] = s * src[i].
void scale_into(float *dst, const float *src, float s, std::size_t n);

// dst[h] = src[0][h] + ... + src[rows - 1][h], accumulated in double in row order and rounded to
// float once.
void sum_rows_in_double(float *dst, const float *src, std::size_t rows, std::size_t num_hands);

// The largest bit pattern of the n floats (read as unsigned 32-bit integers) into largest, and the
// smallest pattern other than 0 (+0) into smallest_nonzero, which is 0 when every pattern is 0.
void bit_pattern_bounds(const float *x, std::size_t n, std::uint32_t &largest,
                        std::uint32_t &smallest_nonzero);

// The largest magnitude |x[i]| of the n floats, NaNs left out; 0 when there is none above 0.
float largest_magnitude(const float *x, std::size_t n);

// 16-bit codes of n floats against the magnitude m > 0: round(32767 * clamp(src[i] / m, -1, 1)),
// halves away from zero; a NaN gives 0.
void quantize_int16(std::int16_t *dst, const float *src, float m, std::size_t n);

// dst[i] = (src[i] / 32767) * scale, each operation in float.
void dequantize_int16(float *dst, const std::int16_t *src, float scale, std::size_t n);

// The instruction sets the kernels are built for.
enum class KernelIsa { baseline, avx2, avx512 };

// The one the kernels above run, chosen once by what the processor supports (other vector code
// of the engine follows the same choice).
KernelIsa kernel_isa();

// One build of the kernels above: the same bodies compiled for one instruction set. Every build
// gives the same bits (see the notes on NaN above).
struct KernelBuild {
    void (*add_scaled)(float *dst, const float *src, std::size_t n, float alpha);
    void (*strategy_weighted_sum)(float *dst, const float *strategy, const float *values,
                                  std::size_t num_actions, std::size_t num_hands);
    void (*discount_and_add_regrets)(float *regrets, const float *action_values,
                                     const float *node_values, std::size_t num_actions,
                                     std::size_t num_hands, float positive_discount,
                                     float negative_discount);
    void (*regret_matching)(float *strategy, float *sums, const float *regrets,
                            std::size_t num_actions, std::size_t num_hands);
    void (*update_acting_node)(float *regrets, float *cumulative, float *node_values,
                               float *strategy, const float *action_values, const float *lock,
                               std::size_t lock_size, std::size_t num_actions,
                               std::size_t num_hands, float strategy_weight,
                               float positive_discount, float negative_discount);
    void (*regret_matched_reach)(float *reach, float *strategy, const float *regrets,
                                 const float *opp, const float *lock, std::size_t lock_size,
                                 std::size_t num_actions, std::size_t num_hands);
    void (*multiply_elementwise)(float *dst, const float *a, const float *b, std::size_t n);
    void (*scale_and_add)(float *dst, const float *src, float w, std::size_t n);
    void (*add_rows)(float *dst, const float *src, std::size_t rows, std::size_t num_hands);
    void (*scale_into)(float *dst, const float *src, float s, std::size_t n);
    void (*sum_rows_in_double)(float *dst, const float *src, std::size_t rows,
                               std::size_t num_hands);
    void (*bit_pattern_bounds)(const float *x, std::size_t n, std::uint32_t &largest,
                               std::uint32_t &smallest_nonzero);
    float (*largest_magnitude)(const float *x, std::size_t n);
    void (*quantize_int16)(std::int16_t *dst, const float *src, float m, std::size_t n);
    void (*dequantize_int16)(float *dst, const std::int16_t *src, float scale, std::size_t n);
    const char *name; // "baseline", "avx2" or "avx512"
};

// The builds this processor runs: the one in use first, the baseline last (tests compare them).
std::vector<const KernelBuild *> runnable_kernel_builds();

// The kernels compiled for the baseline instruction set: the fallback on processors without
// AVX2 and the reference every other build must match bit for bit.
const KernelBuild &baseline_kernels();

} // namespace tarvena
