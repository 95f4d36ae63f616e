#pragma once

// CardContext: everything about a spot that depends only on the board and the two ranges.
//
// Index spaces:
//   - hand index: position in a seat's `hands` list (ascending PocketIndex of the combinations
//     with weight above 0 that avoid the board), at most 1,326, so 16 bits; 0xFFFF is never one;
//   - PocketIndex: two-card pairs (cards.h); run-outs (turn, river) are indexed by it too;
//   - CardCode for per-turn-card tables.
// Seat 0 is out of position, seat 1 in position.
//
// Construction validates the board (std::invalid_argument / std::out_of_range with fixed
// messages), may run on several threads (TARVENA_CARDCTX_MAX_WORKERS caps them; all are joined
// before the constructor returns or throws) and may copy its derived fields from another
// construction of the same spot that runs at the same time (artifact cache, suit_isomorphism.h).
// A finished context is immutable and may be read from any number of threads without locks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "solver_engine/cards.h"
#include "solver_engine/evaluator.h"
#include "solver_engine/range.h"
#include "solver_engine/suit_isomorphism.h"

namespace tarvena {

inline constexpr std::uint16_t kNoHand = 0xFFFF;

// One hand in a showdown order: key = HandStrength + 1 (sentinels 0 and 0xFFFFFFFF). The hand's
// two cards ride along in what would be padding (low < high; both 0 on a sentinel), so the
// sweeps over an order need not look the hand up.
struct ShowdownEntry {
    std::uint32_t key = 0;
    std::uint16_t hand = kNoHand;
    CardCode low = 0;
    CardCode high = 0;
};

inline constexpr std::uint32_t kShowdownLowSentinel = 0;
inline constexpr std::uint32_t kShowdownHighSentinel = 0xFFFFFFFF;

// Per seat, for one run-out: the sentinel (0, 0xFFFF), one entry per hand that avoids the
// run-out's cards in ascending (key, hand) order, then the sentinel (0xFFFFFFFF, 0xFFFF).
// Equal keys split the pot. Empty for pairs of cards that are not run-outs of the board.
using ShowdownOrder = std::array<std::vector<ShowdownEntry>, kSeatCount>;

using HandIndexList = std::vector<std::uint16_t>;
using SeatHandIndexLists = std::array<HandIndexList, kSeatCount>;

// The fields a card context derives from board and ranges, shared between constructions of the
// same spot that overlap in time. `board` and `ranges` identify the spot exactly.
struct CachedArtifacts {
    BoardCards board{};
    std::array<RangeWeights, kSeatCount> ranges{};
    std::array<std::vector<HandCode>, kSeatCount> hands;
    std::array<std::vector<float>, kSeatCount> weights;
    std::array<std::vector<float>, kSeatCount> initial_reach;
    std::array<std::vector<std::uint16_t>, kSeatCount> cross_index;
    std::vector<ShowdownOrder> showdown_orders;
    SuitIsomorphism suit_isomorphism;
    std::array<HandIndexList, kSeatCount> all_hand_indices;
    std::vector<SeatHandIndexLists> turn_hand_indices;
    std::vector<SeatHandIndexLists> runout_hand_indices;
    double total_pair_weight = 0.0;
};

// Threads a construction may use: TARVENA_CARDCTX_MAX_WORKERS when it begins with a positive
// base-10 integer (leading blanks and trailing characters ignored), else the hardware thread
// count; at least 1. Read anew at each call.
std::size_t card_context_workers();

class CardContext
{
public:
    // Throws the board errors ("Flop cards must be defined", "Card code must be in [0, 52)",
    // "Flop cards must be unique", "Turn conflicts with flop", "River conflicts with existing
    // cards", "River cannot be dealt without a turn"), std::invalid_argument "Player range empty
    // after filtering board cards", or std::system_error when a thread cannot be started.
    CardContext(const BoardCards &board, const RangeWeights &oop_range,
                const RangeWeights &ip_range);

    CardContext(CardContext &&) noexcept = default;
    CardContext &operator=(CardContext &&) noexcept = default;
    CardContext(const CardContext &) = delete;
    CardContext &operator=(const CardContext &) = delete;
    ~CardContext() = default;

    const BoardCards &board() const { return board_; }
    const RangeWeights &ranges(Seat seat) const { return ranges_[seat]; }
    std::span<const HandCode> hands(Seat seat) const { return hands_[seat]; }
    std::span<const float> weights(Seat seat) const { return weights_[seat]; }
    // Weight times the total weight of the opponent's hands that share no card with the hand.
    std::span<const float> initial_reach(Seat seat) const { return initial_reach_[seat]; }
    // Last dealt street of the board: 0 flop, 1 turn, 2 river.
    std::uint32_t street() const { return street_; }
    CardMask dead_mask() const { return dead_mask_; }
    // Flop cards, then the turn and river when dealt.
    std::span<const CardCode> board_cards() const { return board_cards_; }
    const SuitIsomorphism &suit_isomorphism() const { return suit_isomorphism_; }
    // 1,326 entries indexed by the PocketIndex of the run-out's (turn, river).
    std::span<const ShowdownOrder> showdown_orders() const { return showdown_orders_; }
    // The order of the run-out (turn, river), cards in either order. Either card kNoCard (or a
    // pair outside the table) gives a shared, always-empty order that lives for the process.
    const ShowdownOrder &showdown_order(CardCode turn, CardCode river) const;
    // Per hand, the index of the same two cards in the other seat's list, or kNoHand.
    std::span<const std::uint16_t> cross_index(Seat seat) const { return cross_index_[seat]; }
    std::span<const std::uint16_t> all_hand_indices(Seat seat) const
    {
        return all_hand_indices_[seat];
    }
    // Hands of the seat that do not hold `card`; filled for every possible turn card, empty for
    // any other card (and for codes outside 0..51).
    std::span<const std::uint16_t> turn_hand_indices(CardCode card, Seat seat) const;
    // Hands of the seat that hold neither card of the run-out (cards in either order); empty for
    // pairs that are not run-outs.
    std::span<const std::uint16_t> runout_hand_indices(CardCode turn, CardCode river,
                                                       Seat seat) const;
    std::uint64_t cache_key() const { return cache_key_; }
    // Sum over every OOP hand i and IP hand j that share no card of weights[0][i] * weights[1][j].
    double total_pair_weight() const { return total_pair_weight_; }

    // Bytes of element storage held by every list, the suit isomorphism's included.
    std::size_t memory_bytes() const;

private:
    void validate_board() const;
    void init_board();
    void rebuild_private();
    void filter_player(Seat seat);
    void compute_total_pair_weight();
    void build_cross_index(Seat from, Seat to);
    void build_showdown_orders();
    void process_runout(CardCode low, CardCode high, std::vector<std::uint64_t> &scratch);
    void build_hand_lists();
    void compute_initial_reach();
    void copy_from(const CachedArtifacts &artifacts);
    void move_from(CachedArtifacts &&artifacts);
    CachedArtifacts release_artifacts();

    BoardCards board_{};
    std::array<RangeWeights, kSeatCount> ranges_{};
    std::array<std::vector<HandCode>, kSeatCount> hands_;
    std::array<std::vector<float>, kSeatCount> weights_;
    std::array<std::vector<float>, kSeatCount> initial_reach_;
    std::uint32_t street_ = 0;
    CardMask dead_mask_ = 0;
    std::vector<CardCode> board_cards_;
    SuitIsomorphism suit_isomorphism_;
    std::vector<ShowdownOrder> showdown_orders_;
    std::array<std::vector<std::uint16_t>, kSeatCount> cross_index_;
    std::array<HandIndexList, kSeatCount> all_hand_indices_;
    std::vector<SeatHandIndexLists> turn_hand_indices_;
    std::vector<SeatHandIndexLists> runout_hand_indices_;
    std::uint64_t cache_key_ = 0;
    double total_pair_weight_ = 0.0;
};

} // namespace tarvena
