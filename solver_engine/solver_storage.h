// Per-node solver state, its optional 16-bit packing, and the per-depth scratch memory of the
// recursive passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

namespace tarvena {

// The float array of a node state: it owns heap memory, or it lives in a place given to it in
// advance (a slot of a StateBlock) until it outgrows it, and never frees a slot. Sixteen bytes,
// so that the states of nodes holding nothing (most nodes of a tree) stay small. Copies always
// own heap memory.
class StateFloats
{
public:
    using value_type = float;
    using size_type = std::size_t;
    using iterator = float *;
    using const_iterator = const float *;

    StateFloats() noexcept = default;
    StateFloats(std::size_t n, float value) { assign(n, value); }
    StateFloats(std::initializer_list<float> values) { copy_from(values.begin(), values.size()); }
    StateFloats(const StateFloats &other) { copy_from(other.data(), other.size()); }
    StateFloats(StateFloats &&other) noexcept { take(other); }
    StateFloats &operator=(const StateFloats &other);
    StateFloats &operator=(StateFloats &&other) noexcept;
    StateFloats &operator=(std::initializer_list<float> values);
    ~StateFloats() { release(); }

    // Empty, with room for `capacity` floats at `slot`, which outlives it.
    static StateFloats in_slot(float *slot, std::size_t capacity) noexcept;

    // n copies of value, in the memory held when it is large enough, else in new heap memory.
    // Raises std::length_error beyond 2^31 - 1 floats.
    void assign(std::size_t n, float value);
    void clear() noexcept { size_ = 0; }
    void swap(StateFloats &other) noexcept;

    float *data() noexcept { return data_; }
    const float *data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    float &operator[](std::size_t i) noexcept { return data_[i]; }
    const float &operator[](std::size_t i) const noexcept { return data_[i]; }
    float *begin() noexcept { return data_; }
    float *end() noexcept { return data_ + size_; }
    const float *begin() const noexcept { return data_; }
    const float *end() const noexcept { return data_ + size_; }

    friend bool operator==(const StateFloats &a, const StateFloats &b) noexcept;

private:
    static constexpr std::uint32_t kSlotBit = 0x80000000u; // in capacity_: memory is a slot
    static constexpr std::size_t kMaxSize = 0x7FFFFFFF;

    std::size_t capacity() const noexcept { return capacity_ & ~kSlotBit; }
    // Room for n floats (contents not kept), heap memory when what is held is too small.
    void reserve_discarding(std::size_t n);
    void copy_from(const float *values, std::size_t n);
    void take(StateFloats &other) noexcept;
    void release() noexcept;

    float *data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

// One block of memory for the float arrays of every node state, so that they lie in node order
// (the passes visit nodes in ascending index order, which the hardware prefetchers follow) and
// the system can back them with large pages (far fewer page faults while the states are set up,
// far fewer address-translation misses while they are walked).
class StateBlock
{
public:
    // Floats per slot are rounded up to this, so every slot starts on a 32-byte boundary, the
    // width of the vector kernels' loads.
    static constexpr std::size_t kSlotAlign = 8;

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

private:
    float *data_ = nullptr;
};

// The solver's state at one game node. Regrets and cumulative strategy are A x H floats,
// action-major (entry a * H + h for action a and hand h of the acting seat's hand list).
//
// Storage: with compression off the packed vectors stay empty and the float vectors hold the
// values. With compression on, a float vector that is not empty holds the current values (its
// packed copy may be older); an empty float vector means the values live in the packed copy and
// its scale.
//
// The members are ordered so that the struct has no padding holes (one per node of the tree).
struct NodeState {
    std::uint64_t num_actions = 0;
    std::uint64_t num_hands = 0;
    StateFloats regrets;
    StateFloats cumulative_strategy;
    std::vector<std::int16_t> packed_regrets;
    std::vector<std::int16_t> packed_strategy;
    float regret_scale = 1.0f;
    float strategy_scale = 1.0f;
    std::uint8_t player = 0; // seat acting at the node, 0 out of position, 1 in position
    bool prepared = false;   // decision node with at least one action
};

// Largest int16 code; codes are symmetric, so -32768 never occurs.
inline constexpr float kPackedUnit = 32767.0f;

// Packs src into dst with one scale: scale = the largest magnitude m, dst[i] = round(32767 *
// clamp(src[i] / m, -1, 1)) with halves away from zero. An empty src gives an empty dst and
// scale 1; m <= 1e-9 gives all zeros and scale 1. A NaN entry packs as 0.
void pack_int16(std::span<const float> src, std::vector<std::int16_t> &dst, float &scale);

// dst = A x H zeros, then dst[i] = (src[i] / 32767) * scale when src holds at least A x H codes
// and scale, A and H are positive; otherwise dst stays all zero.
void unpack_int16(StateFloats &dst, const std::vector<std::int16_t> &src, float scale,
                  std::uint64_t num_actions, std::uint64_t num_hands);

// The state's regrets as floats, unpacking them in place first when compression is on and the
// float vector is empty (the packed copy stays). Without compression: the float vector as is.
StateFloats &unpacked_regrets(NodeState &state, bool compress);
StateFloats &unpacked_strategy_sum(NodeState &state, bool compress);

// With compression on and a non-empty float vector: packs it and releases the float storage (the
// memory saving is the point of packing). With compression off: nothing.
void pack_regrets(NodeState &state, bool compress);
void pack_strategy_sum(NodeState &state, bool compress);

// Temporaries of one recursion depth. Buffers start empty and are only grown (see grow_buffer);
// only the first n entries a step asks for are meaningful.
struct ScratchFrame {
    std::vector<float> reach;
    std::vector<float> child_values;
    std::vector<float> chance_sum;
    std::vector<float> permuted_row;
    std::vector<float> action_values;
    std::vector<float> strategy;
    std::vector<float> strategy_sums;
    std::vector<float> opponent_strategy;
    std::vector<float> opponent_sums;
    std::vector<float> action_reach;
};

// Grows buf to at least n entries (never shrinks it) and returns its data. New entries are 0;
// old ones keep whatever an earlier step left there.
inline float *grow_buffer(std::vector<float> &buf, std::size_t n)
{
    if (buf.size() < n)
        buf.resize(n);
    return buf.data();
}

// One frame per recursion depth, owned by one thread at a time. Depths below kInlineFrames use
// frames held inline; deeper ones are created on demand in an overflow sequence. A frame never
// moves once created: a pass keeps using the frame of its depth while deeper levels ask for
// theirs.
class ScratchStack
{
public:
    static constexpr std::size_t kInlineFrames = 32;

    ScratchStack() = default;
    ScratchStack(const ScratchStack &) = delete;
    ScratchStack &operator=(const ScratchStack &) = delete;

    // The frame of `depth`, creating overflow frames up to it when needed. Raises
    // std::bad_alloc when a frame cannot be created.
    ScratchFrame &frame(std::uint64_t depth);

    // Overflow frames created so far (depths kInlineFrames and deeper).
    std::size_t overflow_size() const { return overflow_.size(); }

private:
    std::array<ScratchFrame, kInlineFrames> inline_{};
    std::deque<ScratchFrame> overflow_; // push_back never relocates existing elements
};

} // namespace tarvena
