// Per-node solver state, its optional 16-bit packing, and the per-depth scratch memory of the
// recursive passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace tarvena {

// Allocator of a vector that may be given one place of its own in advance (a slot of a
// StateBlock): the first allocation that fits takes the slot, everything else comes from the
// heap. Releasing the slot only marks it free again; the block owns the memory. Copies of a
// vector never share its slot.
template <typename T> class SlotAllocator
{
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    SlotAllocator() noexcept = default;
    SlotAllocator(T *slot, std::size_t capacity) noexcept : slot_(slot), capacity_(capacity) {}
    template <typename U> SlotAllocator(const SlotAllocator<U> &) noexcept {}

    T *allocate(std::size_t n)
    {
        if (slot_ != nullptr && !taken_ && n <= capacity_) {
            taken_ = true;
            return slot_;
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (p != nullptr && p == slot_) {
            taken_ = false;
            return;
        }
        std::allocator<T>().deallocate(p, n);
    }
    SlotAllocator select_on_container_copy_construction() const noexcept { return {}; }

    friend bool operator==(const SlotAllocator &a, const SlotAllocator &b) noexcept
    {
        return a.slot_ == b.slot_;
    }

private:
    T *slot_ = nullptr;
    std::size_t capacity_ = 0;
    bool taken_ = false;
};

// The float vectors of the node states.
using StateFloats = std::vector<float, SlotAllocator<float>>;

// One block of memory for the float vectors of every node state, so that they lie in node order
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
    // when the memory cannot be had (the vectors then live on the heap as usual).
    bool reset(std::size_t floats);
    void release() noexcept;
    float *data() const { return data_; }

    // Floats a vector of n entries takes in the block.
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
