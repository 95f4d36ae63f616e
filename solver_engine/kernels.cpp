#include "solver_engine/kernels.h"

#include <bit>
#include <cstdint>

namespace tarvena {

void add_scaled(float *__restrict dst, const float *__restrict src, std::size_t n, float alpha)
{
    if (alpha == 0.0f)
        return;
    for (std::size_t i = 0; i < n; ++i)
        dst[i] += alpha * src[i];
}

void strategy_weighted_sum(float *__restrict dst, const float *__restrict strategy,
                           const float *__restrict values, std::size_t num_actions,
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

void discount_and_add_regrets(float *__restrict regrets, const float *__restrict action_values,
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

void regret_matching(float *__restrict strategy, float *__restrict sums,
                     const float *__restrict regrets, std::size_t num_actions,
                     std::size_t num_hands)
{
    if (num_actions == 0 || num_hands == 0)
        return;
    for (std::size_t h = 0; h < num_hands; ++h)
        sums[h] = 0.0f;
    for (std::size_t a = 0; a < num_actions; ++a) {
        float *s = strategy + a * num_hands;
        const float *r = regrets + a * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h) {
            // "r > 0" is false for NaN, so a NaN regret counts as 0.
            const float p = r[h] > 0.0f ? r[h] : 0.0f;
            s[h] = p;
            sums[h] += p;
        }
    }
    // Branch-free selection: the quotient is computed for every entry (dividing by 1 where the
    // sum is not positive) and blended with 1/A through a bit mask. Written as a conditional, the
    // compiler moves the division under the condition and, since a division may trap, gives up
    // vectorising the loop.
    const float uniform = 1.0f / static_cast<float>(num_actions);
    const std::uint32_t uniform_bits = std::bit_cast<std::uint32_t>(uniform);
    for (std::size_t a = 0; a < num_actions; ++a) {
        float *s = strategy + a * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h) {
            const float sum = sums[h];
            const std::uint32_t keep = sum > 0.0f ? 0xFFFFFFFFu : 0u;
            const float divisor = sum > 0.0f ? sum : 1.0f;
            const std::uint32_t quotient = std::bit_cast<std::uint32_t>(s[h] / divisor);
            s[h] = std::bit_cast<float>((quotient & keep) | (uniform_bits & ~keep));
        }
    }
}

void multiply_elementwise(float *__restrict dst, const float *__restrict a,
                          const float *__restrict b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = a[i] * b[i];
}

void scale_and_add(float *__restrict dst, const float *__restrict src, float w, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = w * dst[i] + src[i];
}

void add_rows(float *__restrict dst, const float *__restrict src, std::size_t rows,
              std::size_t num_hands)
{
    if (rows == 0 || num_hands == 0)
        return;
    for (std::size_t r = 0; r < rows; ++r) {
        const float *row = src + r * num_hands;
        for (std::size_t h = 0; h < num_hands; ++h)
            dst[h] += row[h];
    }
}

void scale_into(float *__restrict dst, const float *__restrict src, float s, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = s * src[i];
}

} // namespace tarvena
