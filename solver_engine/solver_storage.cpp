/*
 * Moves each node's regrets and cumulative strategy between float arrays and 16-bit codes with one
 * scale each, and provides the memory for that work. With compression on, a node holds only codes:
 * callers unpack into a buffer, work in floats and pack the result back. With compression off, the
 * unpacked_* functions return views of the node's own float arrays and the pack_* calls do
 * nothing. reset_state_values zeroes a node in whichever form is active, and can place its arrays
 * in slots the caller supplies. StateBlock owns one aligned allocation, and ScratchStack hands out
 * float buffers from a list of blocks it reuses.
 */
#include "solver_engine/solver_storage.h"

#include "solver_engine/kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tarvena {

namespace {

// Packs src into the n = src.size() codes `codes` gives room for; returns the scale.
template <typename Room> float pack_codes(std::span<const float> src, Room &&codes)
{
    // An empty input still calls codes(0), so the destination is left holding no codes, with scale
    // 1.
    if (src.empty()) {
        codes(0);
        return 1.0f;
    }
    const float m = largest_magnitude(src.data(), src.size());
    std::int16_t *dst = codes(src.size());
    // Magnitudes at or below 1e-9 give zero codes with scale 1, and those decode to zeros. This
    // includes all zeros, or all NaNs, for which largest_magnitude gives 0.
    if (static_cast<double>(m) <= 1e-9) {
        std::fill_n(dst, src.size(), std::int16_t{0});
        return 1.0f;
    }
    // The scale is m, so code 32767 decodes back to m. For {-2, 1}: m = 2, the codes are -32767
    // and 16384 (16383.5 rounded away from zero), and 16384 decodes to about 1.00003.
    quantize_int16(dst, src.data(), m, src.size());
    return m;
}

} // namespace

void pack_int16(std::span<const float> src, std::vector<std::int16_t> &dst, float &scale)
{
    scale = pack_codes(src, [&dst](std::size_t n) {
        dst.resize(n);
        return dst.data();
    });
}

void pack_int16(std::span<const float> src, StateCodes &dst, float &scale)
{
    scale = pack_codes(src, [&dst](std::size_t n) { return dst.overwrite(n).data(); });
}

std::span<float> unpack_int16(float *dst, std::span<const std::int16_t> src, float scale,
                              std::uint64_t num_actions, std::uint64_t num_hands)
{
    const std::uint64_t n = num_actions * num_hands;
    const std::span<float> out(dst, n);
    // Each of these cases gives zeros: no codes, a scale that is not positive or is NaN, an empty
    // shape, or fewer codes than A x H. dst must hold A x H floats in every case.
    if (src.empty() || !(scale > 0.0f) || num_actions == 0 || num_hands == 0 || src.size() < n) {
        std::fill(out.begin(), out.end(), 0.0f);
        return out;
    }
    dequantize_int16(dst, src.data(), scale, n);
    return out;
}

std::span<float> unpack_int16(std::vector<float> &buffer, std::span<const std::int16_t> src,
                              float scale, std::uint64_t num_actions, std::uint64_t num_hands)
{
    const std::uint64_t n = num_actions * num_hands;
    // The buffer only grows, never shrinks; the span returned covers just its first A x H floats.
    if (buffer.size() < n)
        buffer.resize(n);
    return unpack_int16(buffer.data(), src, scale, num_actions, num_hands);
}

std::span<float> unpacked_regrets(NodeState &state, bool compress, std::vector<float> &buffer)
{
    // Without compression the span is the node's own storage, so writes through it change the
    // state directly and the buffer is unused. With compression the values live in the buffer
    // until pack_regrets stores them back.
    if (!compress)
        return {state.regrets.data(), state.regrets.size()};
    return unpack_int16(buffer, state.packed_regrets, state.regret_scale, state.num_actions,
                        state.num_hands);
}

std::span<float> unpacked_strategy_sum(NodeState &state, bool compress,
                                       std::vector<float> &buffer)
{
    if (!compress)
        return {state.cumulative_strategy.data(), state.cumulative_strategy.size()};
    return unpack_int16(buffer, state.packed_strategy, state.strategy_scale, state.num_actions,
                        state.num_hands);
}

std::span<float> unpacked_regrets(NodeState &state, bool compress, float *buffer)
{
    if (!compress)
        return {state.regrets.data(), state.regrets.size()};
    // The raw buffer must hold num_actions x num_hands floats.
    return unpack_int16(buffer, state.packed_regrets, state.regret_scale, state.num_actions,
                        state.num_hands);
}

std::span<float> unpacked_strategy_sum(NodeState &state, bool compress, float *buffer)
{
    if (!compress)
        return {state.cumulative_strategy.data(), state.cumulative_strategy.size()};
    return unpack_int16(buffer, state.packed_strategy, state.strategy_scale, state.num_actions,
                        state.num_hands);
}

void pack_regrets(NodeState &state, bool compress, std::span<const float> values)
{
    // Without compression there is nothing to store, since the values were edited in place through
    // the span from unpacked_regrets.
    if (compress)
        pack_int16(values, state.packed_regrets, state.regret_scale);
}

void pack_strategy_sum(NodeState &state, bool compress, std::span<const float> values)
{
    if (compress)
        pack_int16(values, state.packed_strategy, state.strategy_scale);
}

void reset_state_values(NodeState &state, bool compress, void *regret_slot, void *strategy_slot)
{
    const std::size_t entries = std::size_t{state.num_actions} * state.num_hands;
    // Zero codes with scale 1 are what pack_codes produces for all-zero input, so both forms start
    // in the same state.
    state.regret_scale = 1.0f;
    state.strategy_scale = 1.0f;
    const bool slots = regret_slot != nullptr && strategy_slot != nullptr;
    if (compress) {
        // What packing A x H zeros gives.
        StateFloats().swap(state.regrets);
        StateFloats().swap(state.cumulative_strategy);
        // Slots are used only when both are given. Each must hold A x H entries of its type.
        if (slots) {
            state.packed_regrets =
                StateCodes::in_slot(static_cast<std::int16_t *>(regret_slot), entries);
            state.packed_strategy =
                StateCodes::in_slot(static_cast<std::int16_t *>(strategy_slot), entries);
        }
        state.packed_regrets.assign(entries, 0);
        state.packed_strategy.assign(entries, 0);
        return;
    }
    if (slots) {
        state.regrets = StateFloats::in_slot(static_cast<float *>(regret_slot), entries);
        state.cumulative_strategy =
            StateFloats::in_slot(static_cast<float *>(strategy_slot), entries);
    }
    state.regrets.assign(entries, 0.0f);
    state.cumulative_strategy.assign(entries, 0.0f);
    // The codes are released in the same way, so an uncompressed node holds only floats.
    StateCodes().swap(state.packed_regrets);
    StateCodes().swap(state.packed_strategy);
}

namespace {

// Large blocks start on a 2 MiB boundary, the size of a large page; small ones on a cache line.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLineBytes = 64;

} // namespace

bool StateBlock::reset(std::size_t floats)
{
    // Releasing first means a failed reset leaves the block empty. A size of 0 succeeds with no
    // memory.
    release();
    if (floats == 0)
        return true;
    // The limit keeps floats * 4 plus up to 2 MiB - 1 of rounding from overflowing size_t.
    if (floats > (SIZE_MAX - kLargePage) / sizeof(float))
        return false;
    // Small blocks are not worth a large page: rounding up to one would only waste memory.
    const bool large = floats * sizeof(float) >= 8 * kLargePage;
    const std::size_t align = large ? kLargePage : kLineBytes;
    // aligned_alloc needs a size that is a multiple of the alignment: 100 floats, or 400 bytes,
    // round up to 448.
    const std::size_t bytes = (floats * sizeof(float) + align - 1) / align * align;
    void *memory = std::aligned_alloc(align, bytes);
    if (memory == nullptr)
        return false;
#if defined(__linux__)
    // Only a hint: where large pages are not offered the block uses ordinary ones.
    if (large)
        madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    data_ = static_cast<float *>(memory);
    return true;
}

void StateBlock::release() noexcept
{
    // free accepts a null pointer, so release can run on an empty block or twice in a row.
    std::free(data_);
    data_ = nullptr;
}

ScratchStack::~ScratchStack()
{
    for (const Block &block : blocks_)
        std::free(block.memory);
}

float *ScratchStack::take(std::size_t n)
{
    // Requests are rounded up to whole alignment units, at least one. Every buffer then starts a
    // whole number of units into its block, and a request for 0 still gets its own room.
    n = std::max<std::size_t>((n + kAlignFloats - 1) / kAlignFloats * kAlignFloats, kAlignFloats);
    // The fast path bumps within the current block.
    if (!blocks_.empty() && blocks_[current_].size - used_ >= n) {
        float *p = blocks_[current_].data + used_;
        used_ += n;
        return p;
    }
    // The next block, unless there is none yet or it is too small: blocks past the current one
    // hold nothing anyone uses, so a small one is replaced.
    const std::size_t next = blocks_.empty() ? 0 : current_ + 1;
    if (next < blocks_.size() && blocks_[next].size < n) {
        std::free(blocks_[next].memory);
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(next));
    }
    if (next == blocks_.size() || blocks_[next].size < n) {
        const std::size_t size = std::max(n, kBlockFloats);
        // calloc: the system hands out zeroed pages and only those a buffer touches are used.
        // One alignment unit more, so that the block can start on a 64-byte boundary.
        void *memory = std::calloc(size + kAlignFloats, sizeof(float));
        if (memory == nullptr)
            throw std::bad_alloc();
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(memory);
        // Rounds the address up to the next multiple of 64, for example 0x1010 to 0x1040.
        const std::uintptr_t aligned = (address + 63) & ~std::uintptr_t{63};
        try {
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(next),
                           Block{memory, reinterpret_cast<float *>(aligned), size});
        } catch (...) {
            std::free(memory);
            throw;
        }
    }
    // Blocks before the new current one keep their buffers; the new block starts with only this
    // request in use.
    current_ = next;
    used_ = n;
    return blocks_[current_].data;
}

std::size_t ScratchStack::in_use() const
{
    if (blocks_.empty())
        return 0;
    // Blocks before the current one count in full, tails included; the current one counts only up
    // to used_.
    std::size_t total = used_;
    for (std::size_t b = 0; b < current_; ++b)
        total += blocks_[b].size;
    return total;
}

std::size_t ScratchStack::reserved() const
{
    std::size_t total = 0;
    // This counts usable floats only; the extra alignment unit of each block is left out.
    for (const Block &block : blocks_)
        total += block.size;
    return total;
}

} // namespace tarvena
