#include "solver_engine/solver_storage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tarvena {

void pack_int16(std::span<const float> src, std::vector<std::int16_t> &dst, float &scale)
{
    if (src.empty()) {
        dst.clear();
        scale = 1.0f;
        return;
    }
    // A NaN never compares greater, so it leaves the maximum unchanged.
    float m = 0.0f;
    for (const float x : src) {
        const float a = std::fabs(x);
        if (a > m)
            m = a;
    }
    if (static_cast<double>(m) <= 1e-9) {
        scale = 1.0f;
        dst.assign(src.size(), 0);
        return;
    }
    scale = m;
    dst.resize(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const float q = src[i] / m;
        const float c = q > 1.0f ? 1.0f : (q < -1.0f ? -1.0f : q);
        // Converting NaN to an integer is undefined; a NaN entry carries no value, so store 0.
        if (std::isnan(c)) {
            dst[i] = 0;
            continue;
        }
        dst[i] = static_cast<std::int16_t>(std::round(kPackedUnit * c));
    }
}

void unpack_int16(StateFloats &dst, const std::vector<std::int16_t> &src, float scale,
                  std::uint64_t num_actions, std::uint64_t num_hands)
{
    const std::uint64_t n = num_actions * num_hands;
    dst.assign(n, 0.0f);
    if (src.empty() || !(scale > 0.0f) || num_actions == 0 || num_hands == 0 || src.size() < n)
        return;
    for (std::uint64_t i = 0; i < n; ++i)
        dst[i] = (static_cast<float>(src[i]) / kPackedUnit) * scale;
}

StateFloats &unpacked_regrets(NodeState &state, bool compress)
{
    if (compress && state.regrets.empty())
        unpack_int16(state.regrets, state.packed_regrets, state.regret_scale, state.num_actions,
                     state.num_hands);
    return state.regrets;
}

StateFloats &unpacked_strategy_sum(NodeState &state, bool compress)
{
    if (compress && state.cumulative_strategy.empty())
        unpack_int16(state.cumulative_strategy, state.packed_strategy, state.strategy_scale,
                     state.num_actions, state.num_hands);
    return state.cumulative_strategy;
}

void pack_regrets(NodeState &state, bool compress)
{
    if (!compress || state.regrets.empty())
        return;
    pack_int16(state.regrets, state.packed_regrets, state.regret_scale);
    StateFloats().swap(state.regrets);
}

void pack_strategy_sum(NodeState &state, bool compress)
{
    if (!compress || state.cumulative_strategy.empty())
        return;
    pack_int16(state.cumulative_strategy, state.packed_strategy, state.strategy_scale);
    StateFloats().swap(state.cumulative_strategy);
}

StateFloats &StateFloats::operator=(const StateFloats &other)
{
    if (this != &other)
        copy_from(other.data(), other.size());
    return *this;
}

StateFloats &StateFloats::operator=(StateFloats &&other) noexcept
{
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

StateFloats &StateFloats::operator=(std::initializer_list<float> values)
{
    copy_from(values.begin(), values.size());
    return *this;
}

StateFloats StateFloats::in_slot(float *slot, std::size_t capacity) noexcept
{
    StateFloats floats;
    if (slot != nullptr && capacity <= kMaxSize) {
        floats.data_ = slot;
        floats.capacity_ = static_cast<std::uint32_t>(capacity) | kSlotBit;
    }
    return floats;
}

void StateFloats::reserve_discarding(std::size_t n)
{
    if (n > kMaxSize)
        throw std::length_error("node state too large");
    if (n <= capacity())
        return;
    float *memory = new float[n];
    release();
    data_ = memory;
    capacity_ = static_cast<std::uint32_t>(n);
}

void StateFloats::assign(std::size_t n, float value)
{
    reserve_discarding(n);
    std::fill_n(data_, n, value);
    size_ = static_cast<std::uint32_t>(n);
}

void StateFloats::copy_from(const float *values, std::size_t n)
{
    reserve_discarding(n);
    std::copy_n(values, n, data_);
    size_ = static_cast<std::uint32_t>(n);
}

void StateFloats::swap(StateFloats &other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
}

void StateFloats::take(StateFloats &other) noexcept
{
    data_ = other.data_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.capacity_ = 0;
}

void StateFloats::release() noexcept
{
    if ((capacity_ & kSlotBit) == 0)
        delete[] data_;
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

bool operator==(const StateFloats &a, const StateFloats &b) noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

namespace {

// Large blocks start on a 2 MiB boundary, the size of a large page; small ones on a cache line.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLineBytes = 64;

} // namespace

bool StateBlock::reset(std::size_t floats)
{
    release();
    if (floats == 0)
        return true;
    if (floats > (SIZE_MAX - kLargePage) / sizeof(float))
        return false;
    // Small blocks are not worth a large page: rounding up to one would only waste memory.
    const bool large = floats * sizeof(float) >= 8 * kLargePage;
    const std::size_t align = large ? kLargePage : kLineBytes;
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
    std::free(data_);
    data_ = nullptr;
}

ScratchFrame &ScratchStack::frame(std::uint64_t depth)
{
    if (depth < kInlineFrames)
        return inline_[depth];
    const std::uint64_t k = depth - kInlineFrames;
    while (overflow_.size() <= k)
        overflow_.emplace_back();
    return overflow_[k];
}

} // namespace tarvena
