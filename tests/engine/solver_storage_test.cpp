/*
 * Exercises the solver's compact storage. Float vectors are packed into int16 codes that share one
 * scale, then unpacked into a caller buffer. With compression on, a node state's regrets and
 * strategy sums exist only as packed codes between visits. Small float vectors sit in fixed slots
 * of an aligned block until they grow. Scratch scopes hand buffers back last in, first out.
 * Packing always rewrites the scale, and unpacking returns a span of actions × hands values over
 * the caller's buffer.
 */
#include "solver_engine/solver_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

using namespace tarvena;

TEST(PackInt16, PacksAndUnpacksTheReferenceVectors)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        std::vector<float> src;
        float scale;
        std::vector<std::int16_t> codes;
        std::vector<float> unpacked;
    };
    // The scale is the largest magnitude, with NaN ignored, and each code is value/scale × 32767
    // rounded half away from zero. So 0.5 gives 16383.5 → 16384, which unpacks to ≈ 0.5000153.
    // With scale 2, -1 gives -16384, which unpacks to ≈ -1.0000305. Tiny and empty inputs still
    // report scale 1.
    const std::vector<Case> cases = {
        {"halves round away from zero",
         {0.5f, -1.0f, 0.25f},
         1.0f,
         {16384, -32767, 8192},
         {0.50001526f, -1.0f, 0.25000763f}},
        {"tiny magnitude packs to zeros", {1e-10f, -5e-11f}, 1.0f, {0, 0}, {0.0f, 0.0f}},
        {"empty", {}, 1.0f, {}, {}},
        {"NaN packs as zero",
         {nan, 2.0f, -1.0f},
         2.0f,
         {0, 32767, -16384},
         {0.0f, 2.0f, -1.00003052f}},
        {"largest magnitude negative", {-4.0f, 1.0f}, 4.0f, {-32767, 8192}, {-4.0f, 1.00003052f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int16_t> codes = {7, 7, 7, 7, 7}; // stale content must go
        // A negative starting scale shows that pack_int16 overwrites the scale rather than reading
        // it.
        float scale = -3.0f;
        pack_int16(c.src, codes, scale);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(codes, c.codes);

        // The one-element buffer is both stale and too short, yet the returned span must still
        // cover 1 × n values.
        std::vector<float> buffer = {9.0f};
        const std::span<float> back = unpack_int16(buffer, codes, scale, 1, c.src.size());
        ASSERT_EQ(back.size(), c.unpacked.size());
        for (std::size_t i = 0; i < back.size(); ++i)
            EXPECT_FLOAT_EQ(back[i], c.unpacked[i]) << i;
    }
}

TEST(PackInt16, RoundTripErrorIsAtMostHalfAStep)
{
    std::vector<float> src;
    // Every seventh sample is scaled by 250, so a few large values set the scale and the small
    // ones fall on a coarse grid.
    for (int i = 0; i < 600; ++i)
        src.push_back(std::sin(0.37f * i) * (i % 7 == 0 ? 250.0f : 3.0f));
    std::vector<std::int16_t> codes;
    float scale = 0.0f;
    pack_int16(src, codes, scale);
    std::vector<float> buffer;
    // Two actions by 300 hands matches the 600 samples.
    const std::span<float> back = unpack_int16(buffer, codes, scale, 2, 300);
    ASSERT_EQ(back.size(), src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        EXPECT_LE(std::fabs(back[i] - src[i]), scale / 32767.0f * 0.5f + 1e-4f) << i;
}

TEST(PackInt16, UnusableCopyUnpacksToZeros)
{
    const std::vector<std::int16_t> codes = {100, -200, 300, 400};
    struct Case {
        const char *name;
        std::vector<std::int16_t> src;
        float scale;
        std::uint64_t actions;
        std::uint64_t hands;
    };
    // Each case is unusable in one way. Four codes cannot fill 2 × 3 entries, and a zero, negative
    // or NaN scale gives the codes no meaning; every case must unpack to zeros.
    const std::vector<Case> cases = {
        {"copy shorter than A x H", codes, 1.0f, 2, 3},
        {"zero scale", codes, 0.0f, 2, 2},
        {"negative scale", codes, -1.0f, 2, 2},
        {"NaN scale", codes, std::numeric_limits<float>::quiet_NaN(), 2, 2},
        {"empty copy", {}, 1.0f, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> buffer(8, 5.0f); // longer than needed: only A x H entries are written
        const std::span<float> dst = unpack_int16(buffer, c.src, c.scale, c.actions, c.hands);
        EXPECT_EQ(std::vector<float>(dst.begin(), dst.end()),
                  std::vector<float>(c.actions * c.hands, 0.0f));
        // The eighth float lies past every case's A × H (4 or 6), so it keeps its 5.
        EXPECT_EQ(buffer[7], 5.0f);
    }
    std::vector<float> buffer = {5.0f};
    // Zero actions means zero entries, whatever the codes hold.
    EXPECT_TRUE(unpack_int16(buffer, codes, 1.0f, 0, 4).empty());
}

TEST(NodeStateStorage, CompressedValuesLiveOnlyInThePackedCopyBetweenVisits)
{
    // Two actions by two hands gives four values per array.
    NodeState state;
    state.prepared = true;
    state.num_actions = 2;
    state.num_hands = 2;
    std::vector<float> scratch;

    // Without compression the visit works on the state's own floats; packing changes nothing.
    reset_state_values(state, false, nullptr, nullptr);
    EXPECT_EQ(state.regrets, StateFloats(4, 0.0f));
    std::span<float> regrets = unpacked_regrets(state, false, scratch);
    EXPECT_EQ(regrets.data(), state.regrets.data());
    regrets[1] = -2.0f;
    pack_regrets(state, false, regrets);
    EXPECT_EQ(state.regrets[1], -2.0f);
    EXPECT_TRUE(state.packed_regrets.empty());
    EXPECT_TRUE(scratch.empty());

    // With compression a prepared state holds packed zeros and no floats.
    reset_state_values(state, true, nullptr, nullptr);
    EXPECT_TRUE(state.regrets.empty());
    EXPECT_TRUE(state.cumulative_strategy.empty());
    // Four zero codes with scale 1 stand for four zero floats.
    EXPECT_EQ(state.packed_regrets, (StateCodes{0, 0, 0, 0}));
    EXPECT_EQ(state.packed_strategy, (StateCodes{0, 0, 0, 0}));
    EXPECT_EQ(state.regret_scale, 1.0f);

    // A visit unpacks into scratch, updates there and packs back; the state keeps no floats.
    regrets = unpacked_regrets(state, true, scratch);
    ASSERT_EQ(regrets.size(), 4u);
    EXPECT_EQ(regrets.data(), scratch.data());
    const float updated[] = {1.0f, -2.0f, 0.5f, 4.0f};
    std::copy(std::begin(updated), std::end(updated), regrets.begin());
    pack_regrets(state, true, regrets);
    pack_strategy_sum(state, true, std::vector<float>{0.0f, 3.0f, 3.0f, 0.0f});
    EXPECT_TRUE(state.regrets.empty());
    EXPECT_TRUE(state.cumulative_strategy.empty());
    // The scale is the largest magnitude, 4. So 1 → 8191.75 → 8192, -2 → -16383.5 → -16384, 0.5 →
    // 4096 and 4 → 32767.
    EXPECT_EQ(state.regret_scale, 4.0f);
    EXPECT_EQ(state.packed_regrets, (StateCodes{8192, -16384, 4096, 32767}));
    // The strategy sum gets its own scale, 3, so 3 packs to the top code.
    EXPECT_EQ(state.strategy_scale, 3.0f);
    EXPECT_EQ(state.packed_strategy, (StateCodes{0, 32767, 32767, 0}));

    // The next visit sees the packed values, whatever the scratch held meanwhile.
    std::fill(scratch.begin(), scratch.end(), 9.0f);
    regrets = unpacked_regrets(state, true, scratch);
    // 8192 × 4/32767 ≈ 1.00006, hence the tolerance, while the top code unpacks to exactly the
    // scale, so 4 compares equal.
    EXPECT_NEAR(regrets[0], 1.0f, 1e-3f);
    EXPECT_NEAR(regrets[1], -2.0f, 1e-3f);
    EXPECT_EQ(regrets[3], 4.0f);
    // The strategy sum is unpacked into the same scratch, so its exact 0s and 3s also come from
    // the packed copy.
    const std::span<float> sums = unpacked_strategy_sum(state, true, scratch);
    EXPECT_EQ(std::vector<float>(sums.begin(), sums.end()),
              (std::vector<float>{0.0f, 3.0f, 3.0f, 0.0f}));
}

TEST(StateBlock, FloatsStayInTheirSlotUntilTheyOutgrowIt)
{
    EXPECT_EQ(sizeof(StateFloats), 16u);
    StateBlock block;
    ASSERT_TRUE(block.reset(2 * StateBlock::slot_floats(5)));
    // The block's storage is 64-byte aligned, and a five-float slot takes eight floats, so the
    // second slot starts 32 bytes in.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % 64, 0u);
    float *const first = block.data();
    float *const second = first + StateBlock::slot_floats(5);
    EXPECT_EQ(StateBlock::slot_floats(5), 8u);

    StateFloats a = StateFloats::in_slot(first, 5);
    a.assign(5, 1.5f);
    EXPECT_EQ(a.data(), first);
    StateFloats b = StateFloats::in_slot(second, 5);
    // Three values fit the five-float slot, so b stays in place.
    b.assign(3, 2.0f);
    EXPECT_EQ(b.data(), second);

    // A copy lives on the heap; growing past the slot moves to the heap for good.
    const StateFloats copy = a;
    EXPECT_NE(copy.data(), first);
    EXPECT_EQ(copy, a);
    // Six values outgrow the five-float slot and move to the heap, and shrinking to two later
    // keeps them there.
    a = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    EXPECT_NE(a.data(), first);
    EXPECT_EQ(a, (StateFloats{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}));
    a.assign(2, 4.0f);
    EXPECT_EQ(a, (StateFloats{4.0f, 4.0f}));
    // Moving a out of its slot leaves b's slot and values untouched.
    EXPECT_EQ(b, (StateFloats{2.0f, 2.0f, 2.0f}));

    // Swapping and moving carry the slot along with the values; releasing it frees nothing.
    StateFloats c = std::move(b);
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(c.data(), second);
    // Swapping with an empty temporary hands the slot to the temporary, which drops it at the end
    // of the line without touching the block's floats.
    StateFloats().swap(c);
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(second[0], 2.0f); // the block still holds what was written

    // 2^31 floats is more than the vector accepts, which is reported as std::length_error.
    EXPECT_THROW(StateFloats().assign(std::size_t{1} << 31, 0.0f), std::length_error);
}

TEST(ScratchStack, BuffersAreGivenBackLastInFirstOutAndNeverMove)
{
    ScratchStack stack;
    EXPECT_EQ(stack.in_use(), 0u);
    float *outer = nullptr;
    float *inner = nullptr;
    {
        // Each scope gives back, on destruction, everything it took.
        ScratchScope scope(stack);
        outer = scope.take(5);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(outer) % 64, 0u);
        outer[4] = 2.5f;
        {
            ScratchScope nested(stack);
            inner = nested.take(3);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(inner) % 64, 0u);
            EXPECT_GE(inner, outer + 5); // no overlap
            // A buffer larger than what is left of the block comes from a block of its own; the
            // buffers taken before keep their place and contents.
            float *large = nested.take(ScratchStack::kBlockFloats + 1);
            large[ScratchStack::kBlockFloats] = 1.0f;
            // This counts the first block plus the large buffer, whose kBlockFloats + 1 floats
            // round up by one alignment step.
            EXPECT_EQ(stack.reserved(), 2 * ScratchStack::kBlockFloats + ScratchStack::kAlignFloats);
            EXPECT_EQ(outer[4], 2.5f);
        }
        // Only outer is still taken, and its five floats occupy one alignment unit of
        // kAlignFloats.
        EXPECT_EQ(stack.in_use(), ScratchStack::kAlignFloats);
        // What the nested scope gave back is taken again at the same place.
        EXPECT_EQ(scope.take(3), inner);
        // The large block is reused, not allocated again.
        scope.take(ScratchStack::kBlockFloats);
        EXPECT_EQ(stack.reserved(), 2 * ScratchStack::kBlockFloats + ScratchStack::kAlignFloats);
    }
    EXPECT_EQ(stack.in_use(), 0u);
    // With everything given back, the next take starts again at the start of the first block.
    EXPECT_EQ(ScratchScope(stack).take(1), outer);
}

