/*
 * Checks the numeric kernels used by the solver, first against hand-computed tables and then bit
 * for bit against baseline_kernels. Every build from runnable_kernel_builds is run on the same
 * inputs. awkward_floats supplies inputs with signed zeros, subnormals, infinities, NaN and random
 * bit patterns, at sizes chosen to exercise loop tails. The fused node kernels,
 * regret_matched_reach and update_acting_node, are compared with a sequence of separate reference
 * kernels plus a lock overlay: regret matching, overlay, then weighting or accumulation. Lock
 * vectors treat an entry as locked when its sign bit is clear.
 */
#include "solver_engine/kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using tarvena::add_rows;
using tarvena::add_scaled;
using tarvena::discount_and_add_regrets;
using tarvena::multiply_elementwise;
using tarvena::regret_matching;
using tarvena::scale_and_add;
using tarvena::scale_into;
using tarvena::strategy_weighted_sum;
using tarvena::sum_rows_in_double;

// Shared quiet NaN for the tables; expect_same treats any NaN as a match.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares exactly; NaN matches NaN.
void expect_same(const std::vector<float> &actual, const std::vector<float> &expected,
                 const char *what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Any NaN matches any NaN, whatever its sign or payload. Other values must be exactly
        // equal, so -0 and +0 pass as equal.
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(actual[i])) << what << " entry " << i;
        else
            EXPECT_EQ(actual[i], expected[i]) << what << " entry " << i;
    }
}

TEST(Kernels, ElementwiseKernelsMatchHandComputedTables)
{
    struct Case {
        const char *name;
        std::vector<float> dst, src, other;
        float scalar;
        std::vector<float> expected;
    };
    // Traced values: add_scaled does dst += scalar * src (1 + 2*4 = 9). scale_and_add does dst =
    // dst * scalar + src (8*0.5 + 0.25 = 4.25). scale_into does dst = scalar * src (0.25*44 = 11).
    // multiply_elementwise does dst = src * other (0 * NaN = NaN).
    const std::vector<Case> cases = {
        {"add_scaled", {1, 2, 3}, {4, -5, 0.5f}, {}, 2.0f, {9, -8, 4}},
        // A zero factor must not turn an infinite source into NaN, nor touch a NaN destination.
        {"add_scaled alpha 0",
         {1, kNaN, 3},
         {std::numeric_limits<float>::infinity(), 1, 1},
         {},
         0.0f,
         {1, kNaN, 3}},
        {"scale_and_add", {2, -4, 8}, {1, 1, 0.25f}, {}, 0.5f, {2, -1, 4.25f}},
        {"scale_and_add weight 0 restarts",
         {7, 9, -3},
         {0.25f, 0.75f, 0},
         {},
         0.0f,
         {0.25f, 0.75f, 0}},
        {"scale_into", {9, 9, 9}, {1, -2, 44}, {}, 0.25f, {0.25f, -0.5f, 11}},
        {"multiply_elementwise", {9, 9, 9}, {0.5f, -2, 0}, {4, 3, kNaN}, 0, {2, -6, kNaN}},
    };
    for (const Case &c : cases) {
        std::vector<float> dst = c.dst;
        const std::string name = c.name;
        // Dispatch is by name prefix, because add_scaled takes (n, scalar) while scale_and_add and
        // scale_into take (scalar, n).
        if (name.rfind("add_scaled", 0) == 0)
            add_scaled(dst.data(), c.src.data(), dst.size(), c.scalar);
        else if (name.rfind("scale_and_add", 0) == 0)
            scale_and_add(dst.data(), c.src.data(), c.scalar, dst.size());
        else if (name == "scale_into")
            scale_into(dst.data(), c.src.data(), c.scalar, dst.size());
        else
            multiply_elementwise(dst.data(), c.src.data(), c.other.data(), dst.size());
        expect_same(dst, c.expected, c.name);
    }
}

TEST(Kernels, MatrixKernelsWorkActionMajor)
{
    // Two actions, three hands: entry a * 3 + h.
    const std::vector<float> strategy = {0.25f, 1, 0.5f, 0.75f, 0, 0.5f};
    const std::vector<float> values = {4, -3, 2, 8, 100, -6};

    // Prefilled with 99 so that an entry left unwritten would show.
    std::vector<float> weighted(3, 99);
    strategy_weighted_sum(weighted.data(), strategy.data(), values.data(), 2, 3);
    // out[h] = sum over a of strategy * value: hand 1 gives 1*(-3) + 0*100 = -3, and hand 2 gives
    // 0.5*2 + 0.5*(-6) = -2. The 0 weight keeps 100 out of the result.
    expect_same(weighted, {0.25f * 4 + 0.75f * 8, -3, 1 - 3}, "strategy_weighted_sum");

    std::vector<float> rows = {1, 1, 1};
    add_rows(rows.data(), values.data(), 2, 3);
    // Adds every action row to the existing values: 1 + 4 + 8 = 13, 1 - 3 + 100 = 98, and 1 + 2 -
    // 6 = -3.
    expect_same(rows, {13, 98, -3}, "add_rows");
}

TEST(Kernels, DiscountAndAddRegretsPicksTheDiscountBySign)
{
    // Regrets of two actions for two hands; -0 counts as non-negative.
    std::vector<float> regrets = {8, -4, 0, -0.0f};
    const std::vector<float> action_values = {1, 2, 3, 4};
    const std::vector<float> node_values = {0.5f, -1};
    // Positive regrets are scaled by 0.25 and negative ones by 0.5. Node values are subtracted per
    // hand, so hand 1 gains 1 from its node value of -1.
    discount_and_add_regrets(regrets.data(), action_values.data(), node_values.data(), 2, 2, 0.25f,
                             0.5f);
    // (d * r + v) - node
    expect_same(regrets, {(2 + 1) - 0.5f, (-2 + 2) + 1, (0 + 3) - 0.5f, (0 + 4) + 1},
                "mixed signs");

    // Positive discount 0 (the first two iterations): stored positive regrets are dropped,
    // negative ones halved.
    std::vector<float> fresh = {6, -6};
    const std::vector<float> zero_values = {0, 0};
    const std::vector<float> zero_node = {0};
    // One hand, two actions, everything else zero: 6 * 0 = 0 and -6 * 0.5 = -3.
    discount_and_add_regrets(fresh.data(), zero_values.data(), zero_node.data(), 2, 1, 0.0f, 0.5f);
    expect_same(fresh, {0, -3}, "positive discount 0");
}

TEST(Kernels, RegretMatchingTable)
{
    struct Case {
        const char *name;
        std::size_t actions;
        std::vector<float> regrets; // one hand
        std::vector<float> strategy;
        float sum;
    };
    // The sum is the total positive regret per hand. NaN counts as zero regret, and a non-positive
    // total gives the uniform 1/A.
    const std::vector<Case> cases = {
        {"proportional to positive regrets", 3, {3, -1, 1}, {0.75f, 0, 0.25f}, 4},
        {"one positive regret", 3, {-5, 2, 0}, {0, 1, 0}, 2},
        {"all non-positive gives uniform",
         4,
         {0, -1, -0.5f, -0.0f},
         {0.25f, 0.25f, 0.25f, 0.25f},
         0},
        {"NaN counts as zero", 2, {kNaN, 4}, {0, 1}, 4},
        {"only NaN gives uniform", 2, {kNaN, -1}, {0.5f, 0.5f}, 0},
        {"single action", 1, {-7}, {1}, 0},
    };
    for (const Case &c : cases) {
        // Lay the same hand out twice (H = 2) so that the action-major stride is exercised.
        const std::size_t hands = 2;
        std::vector<float> regrets(c.actions * hands);
        for (std::size_t a = 0; a < c.actions; ++a)
            for (std::size_t h = 0; h < hands; ++h)
                regrets[a * hands + h] = c.regrets[a];
        // Both outputs are prefilled with 99, so every entry must be written.
        std::vector<float> strategy(c.actions * hands, 99), sums(hands, 99);
        regret_matching(strategy.data(), sums.data(), regrets.data(), c.actions, hands);
        for (std::size_t h = 0; h < hands; ++h) {
            EXPECT_EQ(sums[h], c.sum) << c.name;
            for (std::size_t a = 0; a < c.actions; ++a)
                EXPECT_EQ(strategy[a * hands + h], c.strategy[a]) << c.name << " action " << a;
        }
    }
}

TEST(Kernels, ZeroLengthsTouchNothing)
{
    std::vector<float> dst = {5, 6};
    const std::vector<float> src = {1, 1};
    strategy_weighted_sum(dst.data(), src.data(), src.data(), 0, 2);
    strategy_weighted_sum(dst.data(), src.data(), src.data(), 2, 0);
    add_rows(dst.data(), src.data(), 0, 2);
    // Zero actions and one hand. sums points at dst[1], so the checks also show the sums output is
    // left alone.
    regret_matching(dst.data(), dst.data() + 1, src.data(), 0, 1);
    std::vector<float> regrets = {1, 1};
    // Zero actions with two hands: the regrets must stay untouched.
    discount_and_add_regrets(regrets.data(), src.data(), src.data(), 0, 2, 0.5f, 0.5f);
    add_scaled(dst.data(), src.data(), 0, 3.0f);
    scale_into(dst.data(), src.data(), 3.0f, 0);
    // Each call has a zero count somewhere, and none may write to dst.
    expect_same(dst, {5, 6}, "dst");
    expect_same(regrets, {1, 1}, "regrets");
}

// Bit patterns of every float the solver may meet: signed zeros, subnormals, infinities, NaN,
// values of every magnitude. The vector sizes are odd so that loop tails are exercised.
std::vector<float> awkward_floats(std::size_t n, std::uint32_t seed)
{
    // Draws a pick in 0..15 per value: 3 in 16 take a special value, 3 in 16 take raw random bits
    // copied into the float, and the rest are uniform in [-50, 50).
    std::mt19937 random(seed);
    const float specials[] = {0.0f,
                              -0.0f,
                              1e-40f,
                              -1e-40f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              kNaN,
                              1.0f,
                              -1.0f};
    std::vector<float> values(n);
    for (float &v : values) {
        const std::uint32_t pick = random() % 16;
        if (pick < 3) {
            v = specials[random() % std::size(specials)];
        } else if (pick < 6) {
            const std::uint32_t bits = random();
            // Raw bits can form any NaN payload, an infinity or a subnormal that the specials do
            // not cover.
            std::memcpy(&v, &bits, sizeof v);
        } else {
            v = std::uniform_real_distribution<float>(-50.0f, 50.0f)(random);
        }
    }
    return values;
}

// Identical bits, NaN payloads included.
void expect_same_bits(const std::vector<float> &actual, const std::vector<float> &expected,
                      const char *what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    // Compares bytes, so NaN payloads, NaN signs and the sign of zero must all match.
    EXPECT_EQ(std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(float)), 0)
        << what;
}

TEST(Kernels, SumRowsInDoubleRoundsOnce)
{
    // Per hand: 1e8 + 1 - 1e8 is 1 in double but 0 in float; the single rounding keeps it.
    const std::vector<float> rows = {1e8f, 0.5f, 1, 0.25f, -1e8f, 0.25f};
    std::vector<float> out(2, 99);
    sum_rows_in_double(out.data(), rows.data(), 3, 2);
    expect_same(out, {1, 1}, "sum_rows_in_double");

    // Every hand's rows added in row order from +0 (so rows of -0 only give +0), whether the
    // hand falls in a whole block of hands or in the tail after the last.
    for (const std::size_t hands : {1u, 15u, 16u, 17u, 40u}) {
        for (const std::size_t count : {1u, 2u, 5u}) {
            std::vector<float> src =
                awkward_floats(count * hands, static_cast<std::uint32_t>(hands));
            for (std::size_t r = 0; r < count; ++r)
                src[r * hands] = -0.0f;
            std::vector<float> expected(hands), actual(hands, 99);
            for (std::size_t h = 0; h < hands; ++h) {
                // The reference sums in double, in row order, from +0, and rounds to float only
                // once.
                double total = 0.0;
                for (std::size_t r = 0; r < count; ++r)
                    total += static_cast<double>(src[r * hands + h]);
                expected[h] = static_cast<float>(total);
            }
            sum_rows_in_double(actual.data(), src.data(), count, hands);
            expect_same_bits(actual, expected, "sum_rows_in_double");
            // Catches a sum that starts from -0 or keeps the sign of its first row.
            EXPECT_FALSE(std::signbit(actual[0]));
        }
    }
}

TEST(Kernels, BitPatternBoundsSkipPositiveZero)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        std::vector<float> x;
        std::uint32_t largest;
        std::uint32_t smallest_nonzero;
    };
    // Patterns are read as uint32: 2.0f is 0x40000000 and 1.0f is 0x3F800000. Negative values have
    // the sign bit set, so they compare above every positive value. Only pattern 0 (+0) is skipped
    // for the smallest; empty or all +0 input gives 0 for both.
    const std::vector<Case> cases = {
        {"empty", {}, 0, 0},
        {"all +0", {0.0f, 0.0f, 0.0f}, 0, 0},
        {"positive values around zeros", {0.0f, 2.0f, 0.0f, 1.0f, 0.0f}, 0x40000000u, 0x3F800000u},
        {"-0 is a pattern of its own", {0.0f, -0.0f}, 0x80000000u, 0x80000000u},
        {"negative above positive", {0.5f, -1.0f}, 0xBF800000u, 0x3F000000u},
        {"NaN", {1.0f, nan}, std::bit_cast<std::uint32_t>(nan), 0x3F800000u},
        {"smallest subnormal", {1e-45f, 3.0f}, 0x40400000u, 1u},
    };
    for (const Case &c : cases) {
        // Starting at 7 shows that both outputs are always written, even for empty input.
        std::uint32_t high = 7;
        std::uint32_t low = 7;
        tarvena::bit_pattern_bounds(c.x.data(), c.x.size(), high, low);
        EXPECT_EQ(high, c.largest) << c.name;
        EXPECT_EQ(low, c.smallest_nonzero) << c.name;
    }
}

TEST(Kernels, SixteenBitCodesRoundHalvesAwayFromZeroInEveryBuild)
{
    // The plain formula: std::round, the largest magnitude by float comparison skipping NaNs.
    std::vector<float> src = awkward_floats(997, 5);
    const float m = 3.0f;
    // Each value is chosen so that 32767 * x / m lands on a .5, testing that halves round away
    // from zero in both signs.
    for (const float half : {0.5f, 1.5f, 2.5f, 16383.5f, 32766.5f}) // codes exactly on a half
        for (const float sign : {1.0f, -1.0f})
            src.push_back(sign * half / 32767.0f * m);
    // Out-of-range values (7, -7, infinity) must clamp to the extreme codes, and NaN must give
    // code 0.
    src.insert(src.end(), {kNaN, 7.0f, -7.0f, std::numeric_limits<float>::infinity(), -0.0f});
    const tarvena::KernelBuild &ref = tarvena::baseline_kernels();
    float plain_m = 0.0f;
    // Largest magnitude by plain float comparison: a NaN never compares greater, so it is skipped.
    // The appended infinity makes plain_m infinite.
    for (const float x : src)
        plain_m = std::fabs(x) > plain_m ? std::fabs(x) : plain_m;
    for (const tarvena::KernelBuild *each : tarvena::runnable_kernel_builds()) {
        const tarvena::KernelBuild &build = *each;
        SCOPED_TRACE(build.name);
        EXPECT_EQ(build.largest_magnitude(src.data(), src.size()), plain_m);
        EXPECT_EQ(ref.largest_magnitude(src.data(), src.size()), plain_m);
        const float small[] = {kNaN, -2.0f, 1.0f, kNaN};
        // With NaN entries skipped, |-2| wins; over the first entry alone, only a NaN is seen, so
        // the result is 0.
        EXPECT_EQ(build.largest_magnitude(small, 4), 2.0f);
        EXPECT_EQ(build.largest_magnitude(small, 1), 0.0f);

        std::vector<std::int16_t> codes(src.size()), ref_codes(src.size());
        build.quantize_int16(codes.data(), src.data(), m, src.size());
        ref.quantize_int16(ref_codes.data(), src.data(), m, src.size());
        EXPECT_EQ(codes, ref_codes);
        for (std::size_t i = 0; i < src.size(); ++i) {
            const float q = src[i] / m;
            // Reference code: q = x / m clamped to [-1, 1], then std::round(32767 * q), which
            // rounds halves away from zero; NaN gives 0.
            const float c = q > 1.0f ? 1.0f : (q < -1.0f ? -1.0f : q);
            const auto expected = std::isnan(c)
                                      ? std::int16_t{0}
                                      : static_cast<std::int16_t>(std::round(32767.0f * c));
            EXPECT_EQ(codes[i], expected) << "entry " << i << " value " << src[i];
        }

        std::vector<float> back(src.size()), ref_back(src.size());
        build.dequantize_int16(back.data(), codes.data(), m, codes.size());
        ref.dequantize_int16(ref_back.data(), codes.data(), m, codes.size());
        expect_same_bits(back, ref_back, "dequantize_int16");
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(back[i], (static_cast<float>(codes[i]) / 32767.0f) * m) << i;

        // Lengths around the kernels' chunks of 64 entries: a short tail is as exact as the
        // whole chunks, and nothing past n is written.
        for (const std::size_t n : {1u, 63u, 64u, 65u, 130u}) {
            // One extra slot filled with 7 catches a write past n.
            std::vector<std::int16_t> part(n + 1, 7);
            // The inputs start at offset 3 so the pointers are not at the start of the buffer. The
            // result must equal the full run's codes from index 3.
            build.quantize_int16(part.data(), src.data() + 3, m, n);
            EXPECT_TRUE(std::equal(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(n),
                                   ref_codes.begin() + 3))
                << n;
            EXPECT_EQ(part[n], 7) << n;
            std::vector<float> part_back(n + 1, 7.0f);
            build.dequantize_int16(part_back.data(), codes.data() + 3, m, n);
            EXPECT_EQ(std::memcmp(part_back.data(), ref_back.data() + 3, n * sizeof(float)), 0)
                << n;
            EXPECT_EQ(part_back[n], 7.0f) << n;
        }
    }
}

TEST(Kernels, EveryBuildMatchesTheReferenceBitForBit)
{
    const tarvena::KernelBuild &ref = tarvena::baseline_kernels();
    for (const tarvena::KernelBuild *each : tarvena::runnable_kernel_builds()) {
        const tarvena::KernelBuild &build = *each;
        SCOPED_TRACE(build.name);
        // Action and hand counts include 1, a multiple of 16, and odd sizes for the loop tails;
        // each size pair gets its own seed.
        for (const std::size_t actions : {1u, 3u, 7u}) {
            for (const std::size_t hands : {1u, 13u, 16u, 131u}) {
                const std::uint32_t seed = static_cast<std::uint32_t>(actions * 1000 + hands);
                const std::size_t n = actions * hands;
                const std::vector<float> a = awkward_floats(n, seed);
                const std::vector<float> b = awkward_floats(n, seed + 1);
                const std::vector<float> c = awkward_floats(hands, seed + 2);
                // The scalars include 0 and a subnormal, where a build might take a shortcut or
                // flush to zero.
                for (const float scalar : {0.0f, 0.5f, -3.25f, 1e-40f}) {
                    std::vector<float> x = a, y = a;
                    build.add_scaled(x.data(), b.data(), n, scalar);
                    ref.add_scaled(y.data(), b.data(), n, scalar);
                    expect_same_bits(x, y, "add_scaled");
                    x = a, y = a;
                    build.scale_and_add(x.data(), b.data(), scalar, n);
                    ref.scale_and_add(y.data(), b.data(), scalar, n);
                    expect_same_bits(x, y, "scale_and_add");
                    // scale_into overwrites x and y completely, so no reset is needed after
                    // scale_and_add.
                    build.scale_into(x.data(), b.data(), scalar, n);
                    ref.scale_into(y.data(), b.data(), scalar, n);
                    expect_same_bits(x, y, "scale_into");
                    x = a, y = a;
                    // scalar is the positive-regret discount here; the negative discount stays at
                    // 0.5.
                    build.discount_and_add_regrets(x.data(), b.data(), c.data(), actions, hands,
                                                   scalar, 0.5f);
                    ref.discount_and_add_regrets(y.data(), b.data(), c.data(), actions, hands,
                                                 scalar, 0.5f);
                    expect_same_bits(x, y, "discount_and_add_regrets");
                }
                std::vector<float> x(n), y(n), xs(hands), ys(hands);
                build.multiply_elementwise(x.data(), a.data(), b.data(), n);
                ref.multiply_elementwise(y.data(), a.data(), b.data(), n);
                expect_same_bits(x, y, "multiply_elementwise");
                build.regret_matching(x.data(), xs.data(), a.data(), actions, hands);
                ref.regret_matching(y.data(), ys.data(), a.data(), actions, hands);
                expect_same_bits(x, y, "regret_matching strategy");
                expect_same_bits(xs, ys, "regret_matching sums");
                build.strategy_weighted_sum(xs.data(), a.data(), b.data(), actions, hands);
                ref.strategy_weighted_sum(ys.data(), a.data(), b.data(), actions, hands);
                expect_same_bits(xs, ys, "strategy_weighted_sum");
                // add_rows accumulates, so both outputs start from the same values c.
                xs = c, ys = c;
                build.add_rows(xs.data(), a.data(), actions, hands);
                ref.add_rows(ys.data(), a.data(), actions, hands);
                expect_same_bits(xs, ys, "add_rows");
                // Overwrites xs and ys with the double-precision row sums.
                build.sum_rows_in_double(xs.data(), a.data(), actions, hands);
                ref.sum_rows_in_double(ys.data(), a.data(), actions, hands);
                expect_same_bits(xs, ys, "sum_rows_in_double");
                // Index 0 holds the build's bounds and index 1 the reference's.
                std::uint32_t high[2], low[2];
                build.bit_pattern_bounds(a.data(), n, high[0], low[0]);
                ref.bit_pattern_bounds(a.data(), n, high[1], low[1]);
                EXPECT_EQ(high[0], high[1]);
                EXPECT_EQ(low[0], low[1]);
            }
        }
    }
}

// Lock vectors for A x H entries: none, every entry locked, a mix with -1 and -0 (not locked)
// and +0 (locked), and one shorter than A x H (only its entries apply).
std::vector<std::vector<float>> lock_table(std::size_t n, std::uint32_t seed)
{
    // all holds values in [0, 1), which are always locked. mixed draws from -1 and -0 (not locked)
    // and from +0, 0.375 and 1 (locked). shorter is the first half of mixed.
    std::mt19937 random(seed);
    std::vector<float> all(n), mixed(n);
    for (std::size_t i = 0; i < n; ++i) {
        all[i] = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
        const float choices[] = {-1.0f, -0.0f, 0.0f, 0.375f, 1.0f};
        mixed[i] = choices[random() % std::size(choices)];
    }
    std::vector<float> shorter(mixed.begin(), mixed.begin() + static_cast<std::ptrdiff_t>(n / 2));
    return {{}, all, mixed, shorter};
}

// Regret matching hand by hand, as written down: positive parts summed in action order from +0,
// each divided by the sum, or 1/A where the sum is not positive.
std::vector<float> plain_regret_matching(const std::vector<float> &regrets, std::size_t actions,
                                         std::size_t hands)
{
    std::vector<float> strategy(regrets.size());
    for (std::size_t h = 0; h < hands; ++h) {
        // Positive parts are summed in action order from +0. The fused kernels must reproduce this
        // order exactly, since the tests compare bits.
        float sum = 0.0f;
        for (std::size_t a = 0; a < actions; ++a)
            sum += regrets[a * hands + h] > 0.0f ? regrets[a * hands + h] : 0.0f;
        for (std::size_t a = 0; a < actions; ++a) {
            const float r = regrets[a * hands + h];
            // A hand with no positive regret gets 1/A for every action, for example 0.25 with four
            // actions.
            strategy[a * hands + h] =
                sum > 0.0f ? (r > 0.0f ? r : 0.0f) / sum : 1.0f / static_cast<float>(actions);
        }
    }
    return strategy;
}

// The separate kernels a node visit used to call, with the lock overlay between them.
void overlay(std::vector<float> &strategy, const std::vector<float> &lock)
{
    // Lock entries beyond the strategy's length are ignored, and so are strategy entries beyond a
    // short lock.
    for (std::size_t i = 0; i < std::min(strategy.size(), lock.size()); ++i)
        if (!std::signbit(lock[i]))
            strategy[i] = lock[i];
}

TEST(Kernels, NodeKernelsMatchTheSeparateKernelsBitForBit)
{
    // Every value the same bits; a NaN (only ever from NaN or infinite input, which a solve
    // never holds) may come out with the other sign, as operand order on two NaNs decides it.
    const tarvena::KernelBuild &ref = tarvena::baseline_kernels();
    // Hand counts around the block of 64 hands and the vector widths, for the tails.
    for (const std::size_t actions : {1u, 2u, 3u, 7u}) {
        for (const std::size_t hands : {1u, 7u, 63u, 64u, 65u, 131u, 509u}) {
            const std::size_t n = actions * hands;
            const std::uint32_t seed = static_cast<std::uint32_t>(actions * 7919 + hands);
            // Regrets with zeros of both signs, negatives, NaN, infinities and subnormals.
            const std::vector<float> regrets = awkward_floats(n, seed);
            const std::vector<float> cumulative = awkward_floats(n, seed + 1);
            const std::vector<float> action_values = awkward_floats(n, seed + 2);
            const std::vector<float> opp = awkward_floats(hands, seed + 3);
            for (const std::vector<float> &lock : lock_table(n, seed + 4)) {
                // An empty lock is passed as nullptr with length 0.
                const float *lock_data = lock.empty() ? nullptr : lock.data();
                std::vector<float> strategy(n), sums(hands);
                ref.regret_matching(strategy.data(), sums.data(), regrets.data(), actions, hands);
                // Checks the baseline's regret matching against the plain reference before using
                // it to build the expected results.
                expect_same_bits(strategy, plain_regret_matching(regrets, actions, hands),
                                 "regret_matching");
                overlay(strategy, lock);

                std::vector<float> reach(n), expected_reach(n), scratch(n);
                // Expected reach: for each action row, the locked strategy times the opponent's
                // reach for each hand.
                for (std::size_t a = 0; a < actions; ++a)
                    ref.multiply_elementwise(expected_reach.data() + a * hands,
                                             strategy.data() + a * hands, opp.data(), hands);
                for (const tarvena::KernelBuild *build : tarvena::runnable_kernel_builds()) {
                    // The fused kernel does regret matching, the lock overlay and the reach
                    // product in one call, using scratch as working space.
                    build->regret_matched_reach(reach.data(), scratch.data(), regrets.data(),
                                                opp.data(), lock_data, lock.size(), actions, hands);
                    expect_same(reach, expected_reach, build->name);
                }

                // Weight 0 restarts the cumulative strategy at the current strategy. Positive
                // discount 0 drops stored positive regrets.
                for (const float weight : {0.0f, 0.296f}) {
                    for (const float positive : {0.0f, 0.97f}) {
                        std::vector<float> node(hands), r = regrets, c = cumulative;
                        // The reference sequence is node values from the locked strategy, then the
                        // cumulative strategy scaled and added, then discounted regrets using
                        // those node values.
                        ref.strategy_weighted_sum(node.data(), strategy.data(),
                                                  action_values.data(), actions, hands);
                        ref.scale_and_add(c.data(), strategy.data(), weight, n);
                        ref.discount_and_add_regrets(r.data(), action_values.data(), node.data(),
                                                     actions, hands, positive, 0.5f);
                        for (const tarvena::KernelBuild *build :
                             tarvena::runnable_kernel_builds()) {
                            // fused_node is prefilled with 99, so every node value must be
                            // written.
                            std::vector<float> fused_node(hands, 99), fr = regrets, fc = cumulative;
                            // The fused kernel computes its own strategy from the regrets and the
                            // lock, so the lock must reach the same strategy the overlay produced.
                            build->update_acting_node(fr.data(), fc.data(), fused_node.data(),
                                                      scratch.data(), action_values.data(),
                                                      lock_data, lock.size(), actions, hands,
                                                      weight, positive, 0.5f);
                            SCOPED_TRACE(build->name);
                            expect_same(fused_node, node, "node values");
                            expect_same(fc, c, "strategy sums");
                            expect_same(fr, r, "regrets");
                        }
                    }
                }
            }
        }
    }
}

} // namespace
