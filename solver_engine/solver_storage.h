// Per-node solver state, its optional 16-bit packing, and the scratch memory of the recursive
// passes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

namespace tarvena {

// An array of a node state (floats, or 16-bit codes when packed): it owns heap memory, or it
// lives in a place given to it in advance (a slot of a StateBlock) until it outgrows it, and
// never frees a slot. Sixteen bytes, so that the states of nodes holding nothing (most nodes of a
// tree) stay small. Copies always own heap memory.
template <typename T> class StateArray
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T *;
    using const_iterator = const T *;

    StateArray() noexcept = default;
    StateArray(std::size_t n, T value) { assign(n, value); }
    StateArray(std::initializer_list<T> values) { copy_from(values.begin(), values.size()); }
    StateArray(const StateArray &other) { copy_from(other.data(), other.size()); }
    StateArray(StateArray &&other) noexcept { take(other); }
    StateArray &operator=(const StateArray &other)
    {
        if (this != &other)
            copy_from(other.data(), other.size());
        return *this;
    }
    StateArray &operator=(StateArray &&other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    StateArray &operator=(std::initializer_list<T> values)
    {
        copy_from(values.begin(), values.size());
        return *this;
    }
    ~StateArray() { release(); }

    // Empty, with room for `capacity` entries at `slot`, which outlives it.
    static StateArray in_slot(T *slot, std::size_t capacity) noexcept
    {
        StateArray array;
        if (slot != nullptr && capacity <= kMaxSize) {
            array.data_ = slot;
            array.capacity_ = static_cast<std::uint32_t>(capacity) | kSlotBit;
        }
        return array;
    }

    // n copies of value, in the memory held when it is large enough, else in new heap memory.
    // Raises std::length_error beyond 2^31 - 1 entries.
    void assign(std::size_t n, T value)
    {
        std::fill_n(overwrite(n).data(), n, value);
    }
    // n entries whose contents the caller overwrites (what was held is not kept), in the memory
    // held when it is large enough, else in new heap memory.
    std::span<T> overwrite(std::size_t n)
    {
        reserve_discarding(n);
        size_ = static_cast<std::uint32_t>(n);
        return {data_, n};
    }
    void clear() noexcept { size_ = 0; }
    void swap(StateArray &other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    T *data() noexcept { return data_; }
    const T *data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    T &operator[](std::size_t i) noexcept { return data_[i]; }
    const T &operator[](std::size_t i) const noexcept { return data_[i]; }
    T *begin() noexcept { return data_; }
    T *end() noexcept { return data_ + size_; }
    const T *begin() const noexcept { return data_; }
    const T *end() const noexcept { return data_ + size_; }

    friend bool operator==(const StateArray &a, const StateArray &b) noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::uint32_t kSlotBit = 0x80000000u; // in capacity_: memory is a slot
    static constexpr std::size_t kMaxSize = 0x7FFFFFFF;

    std::size_t capacity() const noexcept { return capacity_ & ~kSlotBit; }
    // Room for n entries (contents not kept), heap memory when what is held is too small.
    void reserve_discarding(std::size_t n)
    {
        if (n > kMaxSize)
            throw std::length_error("node state too large");
        if (n <= capacity())
            return;
        T *memory = new T[n];
        release();
        data_ = memory;
        capacity_ = static_cast<std::uint32_t>(n);
    }
    void copy_from(const T *values, std::size_t n)
    {
        reserve_discarding(n);
        std::copy_n(values, n, data_);
        size_ = static_cast<std::uint32_t>(n);
    }
    void take(StateArray &other) noexcept
    {
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        other.size_ = 0;
        other.capacity_ = 0;
    }
    void release() noexcept
    {
        if ((capacity_ & kSlotBit) == 0)
            delete[] data_;
        data_ = nullptr;
        size_ = 0;
        capacity_ = 0;
    }

    T *data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

using StateFloats = StateArray<float>;
using StateCodes = StateArray<std::int16_t>;

// One block of memory for the arrays of every node state, so that they lie in node order
// (the passes visit nodes in ascending index order, which the hardware prefetchers follow) and
// the system can back them with large pages (far fewer page faults while the states are set up,
// far fewer address-translation misses while they are walked).
class StateBlock
{
public:
    // Floats per slot are rounded up to this, so every float slot starts on a 32-byte boundary,
    // the width of the vector kernels' loads.
    static constexpr std::size_t kSlotAlign = 8;
    static constexpr std::size_t kSlotBytes = kSlotAlign * sizeof(float);

    StateBlock() = default;
    StateBlock(const StateBlock &) = delete;
    StateBlock &operator=(const StateBlock &) = delete;
    ~StateBlock() { release(); }

    // Releases the old block and reserves room for `floats` floats, untouched until used. False
    // when the memory cannot be had (the arrays then live on the heap).
    bool reset(std::size_t floats);
    void release() noexcept;
    float *data() const { return data_; }

    // Floats an array of n entries takes in the block.
    static constexpr std::size_t slot_floats(std::size_t n)
    {
        return (n + kSlotAlign - 1) / kSlotAlign * kSlotAlign;
    }
    // Bytes an array of n entries takes in the block: floats rounded up to whole slots of
    // kSlotAlign, 16-bit codes back to back (their kernels load and store them unaligned, and
    // rounding every array up to 32 bytes would cost a compressed solve about half a percent of
    // its memory).
    static constexpr std::size_t slot_bytes(std::size_t n, bool codes)
    {
        return codes ? n * sizeof(std::int16_t) : slot_floats(n) * sizeof(float);
    }

private:
    float *data_ = nullptr;
};

// The solver's state at one game node. Regrets and cumulative strategy are A x H floats,
// action-major (entry a * H + h for action a and hand h of the acting seat's hand list).
//
// Storage: with compression off the packed vectors stay empty and the float vectors hold the
// values. With compression on the float vectors stay empty and the values live in the packed
// copies and their scales only: a pass unpacks them into its scratch memory for the length of a
// visit (see unpacked_regrets), so between visits each value takes two bytes.
//
// The members are ordered so that the struct has no padding holes (one per decision node of
// the tree).
struct NodeState {
    std::uint32_t num_hands = 0;
    std::uint16_t num_actions = 0;
    std::uint8_t player = 0; // seat acting at the node, 0 out of position, 1 in position
    bool prepared = false;   // decision node with at least one action
    StateFloats regrets;
    StateFloats cumulative_strategy;
    StateCodes packed_regrets;
    StateCodes packed_strategy;
    float regret_scale = 1.0f;
    float strategy_scale = 1.0f;
};

// Largest int16 code; codes are symmetric, so -32768 never occurs.
inline constexpr float kPackedUnit = 32767.0f;

// Packs src into dst with one scale: scale = the largest magnitude m, dst[i] = round(32767 *
// clamp(src[i] / m, -1, 1)) with halves away from zero. An empty src gives an empty dst and
// scale 1; m <= 1e-9 gives all zeros and scale 1. A NaN entry packs as 0.
void pack_int16(std::span<const float> src, std::vector<std::int16_t> &dst, float &scale);

// The same into a state's packed copy (its memory reused when large enough).
void pack_int16(std::span<const float> src, StateCodes &dst, float &scale);

// Unpacks A x H values into the first A x H entries of buffer (grown when shorter, never shrunk)
// and returns them: (src[i] / 32767) * scale when src holds at least A x H codes and scale, A
// and H are positive; otherwise all zero.
std::span<float> unpack_int16(std::vector<float> &buffer, std::span<const std::int16_t> src,
                              float scale, std::uint64_t num_actions, std::uint64_t num_hands);
// The same into room for A x H floats at dst.
std::span<float> unpack_int16(float *dst, std::span<const std::int16_t> src, float scale,
                              std::uint64_t num_actions, std::uint64_t num_hands);

// The state's regrets as floats for one visit. Without compression: the state's own float
// vector. With compression: the packed copy unpacked into buffer (scratch memory of the caller),
// A x H entries; the state itself is not changed.
std::span<float> unpacked_regrets(NodeState &state, bool compress, std::vector<float> &buffer);
std::span<float> unpacked_strategy_sum(NodeState &state, bool compress,
                                       std::vector<float> &buffer);
// The same with room for A x H floats at buffer (taken from a ScratchStack, say); buffer may be
// null without compression.
std::span<float> unpacked_regrets(NodeState &state, bool compress, float *buffer);
std::span<float> unpacked_strategy_sum(NodeState &state, bool compress, float *buffer);

// With compression on: packs a visit's updated values (A x H floats) into the state's packed
// copy and scale. With compression off: nothing (the visit updated the state's floats in place).
void pack_regrets(NodeState &state, bool compress, std::span<const float> values);
void pack_strategy_sum(NodeState &state, bool compress, std::span<const float> values);

// A prepared state's storage of A x H zeros: float vectors, or with compression packed zeros
// with scale 1; in the given slots of a StateBlock (room for A x H floats, or codes) when there
// are any, else on the heap.
void reset_state_values(NodeState &state, bool compress, void *regret_slot, void *strategy_slot);

// The scratch memory of the recursive passes on one thread: a stack of float buffers taken and
// given back in last-in, first-out order. A step takes the buffers it needs (ScratchScope) and
// gives them back when it returns, so the memory held is that of the deepest chain of steps
// alive at once, not a frame per depth sized for the largest node at that depth. Lanes that a
// waiting thread runs meanwhile take their buffers on top of the waiting step's and give them
// back before the wait goes on, so one stack serves every nesting level of a thread.
//
// Memory comes in blocks that never move; a buffer never spans two blocks. Blocks are zeroed by
// the system and only touched where used; they are kept for reuse until the stack goes.
// Buffers hold whatever an earlier step left in them: a step writes before it reads.
class ScratchStack
{
public:
    // Buffers start on 64-byte boundaries (16 floats).
    static constexpr std::size_t kAlignFloats = 16;
    // Floats of a block, unless a single buffer needs more.
    static constexpr std::size_t kBlockFloats = std::size_t{1} << 20;

    struct Mark {
        std::size_t block = 0;
        std::size_t used = 0;
    };

    ScratchStack() = default;
    ~ScratchStack();
    ScratchStack(const ScratchStack &) = delete;
    ScratchStack &operator=(const ScratchStack &) = delete;

    // Room for n floats above everything taken so far. Raises std::bad_alloc when a block
    // cannot be had.
    float *take(std::size_t n);
    Mark mark() const { return {current_, used_}; }
    // Gives back everything taken since m.
    void release(Mark m)
    {
        current_ = m.block;
        used_ = m.used;
    }
    // Floats taken right now (counted in whole aligned buffers, gaps at block ends included).
    std::size_t in_use() const;
    // Floats held in blocks.
    std::size_t reserved() const;

private:
    struct Block {
        void *memory = nullptr; // as allocated
        float *data = nullptr;  // its first 64-byte boundary
        std::size_t size = 0;
    };
    std::vector<Block> blocks_;
    std::size_t current_ = 0; // block buffers are taken from
    std::size_t used_ = 0;    // floats taken in it
};

// Takes buffers from a ScratchStack and gives them all back when it goes out of scope.
class ScratchScope
{
public:
    explicit ScratchScope(ScratchStack &stack) : stack_(stack), mark_(stack.mark()) {}
    ~ScratchScope() { stack_.release(mark_); }
    ScratchScope(const ScratchScope &) = delete;
    ScratchScope &operator=(const ScratchScope &) = delete;

    float *take(std::size_t n) { return stack_.take(n); }
    ScratchStack &stack() { return stack_; }

private:
    ScratchStack &stack_;
    ScratchStack::Mark mark_;
};

} // namespace tarvena
