#pragma once

// Suit isomorphism of a spot and the process-wide artifact cache of card contexts.
//
// Two suits are interchangeable for a deal when exchanging them leaves both ranges unchanged and
// the board shows the same ranks in both. A chance node then deals only the representative of
// each group of same-rank cards in interchangeable suits: the card of the lowest suit (clubs,
// diamonds, hearts, spades), which is the group's lowest card code. The children of a chance
// node are the live representative cards in ascending card order, so child k is the k-th of them.
//
// For every card left out, the isomorphism gives the child index of its representative and, per
// seat, the hand-index swap pairs (i, j), i < j, that turn the representative's per-hand values
// into the card's: hand j is hand i with the two suits exchanged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "solver_engine/cards.h"
#include "solver_engine/range.h"

namespace tarvena {

// Two hand indices (i, j), i < j, of one seat's hand list.
using SwapPair = std::pair<std::uint16_t, std::uint16_t>;
using SwapPairList = std::vector<SwapPair>;
using SeatSwapPairs = std::array<SwapPairList, kSeatCount>;

// Per suit: the lower suit it is mapped to for a deal, or kUnmappedSuit.
using SuitMap = std::array<std::uint8_t, kSuitCount>;
inline constexpr std::uint8_t kUnmappedSuit = 255;

struct SuitIsomorphism {
    // Dealing the turn (filled only when the board has no turn): for each live card that is not a
    // representative, ascending, the child index of its representative.
    std::vector<std::uint8_t> turn_representative_child;
    // Dealing the turn: the live cards that are not representatives, ascending.
    std::vector<CardCode> turn_non_representatives;
    // [suit][seat]: for a suit mapped to a lower one, the swap pairs of that exchange.
    std::array<SeatSwapPairs, kSuitCount> turn_swap_pairs;
    // Dealing the river after a turn card (filled only when the board has no river), indexed by
    // the turn card.
    std::array<std::vector<std::uint8_t>, kCardCount> river_representative_child;
    // Dealing the river, indexed by the suit of the turn card.
    std::array<std::vector<CardCode>, kSuitCount> river_non_representatives;
    // [suit of the turn card][suit][seat].
    std::array<std::array<SeatSwapPairs, kSuitCount>, kSuitCount> river_swap_pairs;

    // Bytes of element storage held by all lists (capacity times element size).
    std::size_t memory_bytes() const;
};

// Builds the isomorphism of a board (flop, turn, river; kNoCard where not dealt) and both
// ranges; `hands` are the two seats' hand lists of the card context (seat 0 first).
SuitIsomorphism build_suit_isomorphism(const RangeWeights &oop_range, const RangeWeights &ip_range,
                                       std::array<std::vector<HandCode>, kSeatCount> hands,
                                       const std::array<CardCode, 3> &flop, CardCode turn,
                                       CardCode river);

// Fills `out` (only when it is empty) with the pairs (i, j), i < j, where hand j is hand i with
// suits s and t exchanged. `scratch` maps PocketIndex to hand index; its contents are replaced.
void swap_pairs(SwapPairList &out, std::array<std::uint16_t, kPocketCount> &scratch,
                std::uint32_t s, std::uint32_t t, std::span<const HandCode> hands);

// Walks the live cards (not in `dead`) ascending: a card whose suit is mapped appends the child
// index of the card of its rank in the mapped suit to `children` (and itself to `cards` when
// `cards` was empty on entry); any other card is the next representative.
void assign_representatives(std::vector<std::uint8_t> &children, std::vector<CardCode> &cards,
                            CardMask dead, const SuitMap &map);

// 64-bit hash of a range's weight bit patterns (never 0 for a range of zeros).
std::uint64_t hash_range(const RangeWeights &weights);

// The artifact-cache key of a board and the two ranges (seat 0 first).
std::uint64_t cache_key(const BoardCards &board, const RangeWeights &oop_range,
                        const RangeWeights &ip_range);

// Everything a card context derives from its board and ranges (card_context.h).
struct CachedArtifacts;

// The live artifacts published under `key` whose board and ranges equal the given ones, or null.
// The key alone is never trusted: two spots whose keys collide cannot share artifacts. Expired
// entries are dropped. Thread-safe.
std::shared_ptr<const CachedArtifacts>
find_cached(std::uint64_t key, const BoardCards &board,
            const std::array<RangeWeights, kSeatCount> &ranges);

// Makes the cache's entry for `key` a weak reference to `artifacts` (replacing an earlier one)
// and drops expired entries. The cache owns nothing: the artifacts live while a holder of
// the shared reference does. Thread-safe.
void publish_artifacts(std::uint64_t key, const std::shared_ptr<const CachedArtifacts> &artifacts);

// Removes the entry for `key` when it refers to `artifacts`, so that no further construction
// can take a reference to them (those already taken stay valid). Thread-safe.
void withdraw_artifacts(std::uint64_t key, const std::shared_ptr<const CachedArtifacts> &artifacts);

// Number of entries in the cache map, expired ones included (for diagnostics and tests).
std::size_t artifact_cache_entry_count();

} // namespace tarvena
