/*
 * Builds a spot's suit isomorphism and keeps the process-wide cache of card-context artifacts. The
 * builder first puts suits into classes by range symmetry. For the turn deal (no turn on the
 * board) and for each possible river deal (no river), it then maps every suit to the lowest lower
 * suit with equal board ranks and the same class, records the per-seat swap pairs of that exchange
 * and numbers the representative cards. The cache maps a hash of board and ranges to weak
 * references: lookups confirm the match bit for bit, publishing replaces, withdrawing removes only
 * the same record, and each lookup, publish and withdraw prunes expired entries under one mutex.
 */
#include "solver_engine/suit_isomorphism.h"

#include <cassert>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "solver_engine/card_context.h"

namespace tarvena {

namespace {

// The FNV-1a 64-bit offset basis and prime, two mix constants that stand in for the prime at a
// weight's last byte and for each board card, and the 64-bit golden-ratio constant of
// hash_combine.
constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
constexpr std::uint64_t kRangeByteMix = 0x0CAEE32A7D4F6A63ull;
constexpr std::uint64_t kBoardByteMix = 0x1EFAC7090AEF4A21ull;
constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ull;

// Order-dependent: combining a then b gives a different h than b then a, so the order of the calls
// that build a key is part of the key.
constexpr void hash_combine(std::uint64_t &h, std::uint64_t v)
{
    h ^= v + kGoldenRatio + (h << 6) + (h >> 2);
}

// 64-bit FNV-1a over the eight bytes of a value, lowest byte first.
constexpr std::uint64_t fnv1a_u64(std::uint64_t value)
{
    std::uint64_t h = kFnvOffset;
    for (int i = 0; i < 8; ++i) {
        h ^= (value >> (8 * i)) & 0xFF;
        h *= kFnvPrime;
    }
    return h;
}

// Counts capacity, not size, so room reserved but unused is included.
template <std::size_t N> std::size_t list_bytes(const std::array<SwapPairList, N> &lists)
{
    std::size_t bytes = 0;
    for (const SwapPairList &list : lists) {
        bytes += list.capacity() * sizeof(SwapPair);
    }
    return bytes;
}

// Exchanges suits s and t and leaves the other two suits alone; calling it twice with the same s
// and t gives back the card.
CardCode swap_card_suit(CardCode card, std::uint32_t s, std::uint32_t t)
{
    const std::uint32_t suit = card_suit(card);
    const std::uint32_t swapped = suit == s ? t : (suit == t ? s : suit);
    return make_card(card_rank(card), swapped);
}

// The process-wide cache. Allocated once and never destroyed, so that a detached thread still
// constructing a card context while the process exits never meets a destroyed mutex.
struct ArtifactCache {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, std::weak_ptr<const CachedArtifacts>> entries;
};

ArtifactCache &artifact_cache()
{
    // Deliberately leaked; the function-local static is initialised once even when several threads
    // call this together.
    static ArtifactCache *const cache = new ArtifactCache();
    return *cache;
}

void drop_expired_entries(ArtifactCache &cache)
{
    std::erase_if(cache.entries, [](const auto &entry) { return entry.second.expired(); });
}

bool same_spot(const CachedArtifacts &artifacts, const BoardCards &board,
               const std::array<RangeWeights, kSeatCount> &ranges)
{
    // Bit patterns are compared, so the test is exact and total (NaN included).
    return artifacts.board == board &&
           std::memcmp(artifacts.ranges.data(), ranges.data(), sizeof(ranges)) == 0;
}

} // namespace

std::size_t SuitIsomorphism::memory_bytes() const
{
    std::size_t bytes = turn_representative_child.capacity() * sizeof(std::uint8_t) +
                        turn_non_representatives.capacity() * sizeof(CardCode);
    for (const SeatSwapPairs &seats : turn_swap_pairs) {
        bytes += list_bytes(seats);
    }
    for (const auto &children : river_representative_child) {
        bytes += children.capacity() * sizeof(std::uint8_t);
    }
    for (const auto &cards : river_non_representatives) {
        bytes += cards.capacity() * sizeof(CardCode);
    }
    for (const auto &per_suit : river_swap_pairs) {
        for (const SeatSwapPairs &seats : per_suit) {
            bytes += list_bytes(seats);
        }
    }
    return bytes;
}

void swap_pairs(SwapPairList &out, std::array<std::uint16_t, kPocketCount> &scratch,
                std::uint32_t s, std::uint32_t t, std::span<const HandCode> hands)
{
    if (!out.empty()) {
        return;
    }
    // kNoHand marks pockets absent from the hand list; a swapped hand that lands on such a pocket
    // gets no pair.
    scratch.fill(kNoHand);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        scratch[hand_pocket_index(hands[i])] = static_cast<std::uint16_t>(i);
    }
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const CardCode low = swap_card_suit(hand_low(hands[i]), s, t);
        const CardCode high = swap_card_suit(hand_high(hands[i]), s, t);
        const std::uint16_t j = scratch[pocket_index(low, high)];
        // i < j records each exchanged pair once and skips hands without suit s or t, which map to
        // themselves (i == j).
        if (j != kNoHand && i < j) {
            out.emplace_back(static_cast<std::uint16_t>(i), j);
        }
    }
}

void assign_representatives(std::vector<std::uint8_t> &children, std::vector<CardCode> &cards,
                            CardMask dead, const SuitMap &map)
{
    // The card list is shared by every turn card of one suit, so only the first call for that suit
    // fills it, while children is filled on every call.
    const bool fill_cards = cards.empty();
    std::array<std::uint8_t, kCardCount> child_of{};
    // 0xFF marks cards that are dead, mapped or not yet reached; representatives are numbered 0,
    // 1, 2 … in ascending card order, so child k is the k-th live representative.
    child_of.fill(0xFF);
    std::uint8_t representatives = 0;
    for (std::uint32_t c = 0; c < kCardCount; ++c) {
        const CardCode card = static_cast<CardCode>(c);
        if ((dead & card_bit(card)) != 0) {
            continue;
        }
        const std::uint8_t target = map[card_suit(card)];
        if (target != kUnmappedSuit) {
            // The representative has the same rank in a lower suit, so it was numbered already;
            // it is live because the two suits show the same ranks on the board.
            const std::uint8_t child = child_of[make_card(card_rank(card), target)];
            assert(child != 0xFF);
            children.push_back(child);
            if (fill_cards) {
                cards.push_back(card);
            }
        } else {
            child_of[c] = representatives++;
        }
    }
}

SuitIsomorphism build_suit_isomorphism(const RangeWeights &oop_range, const RangeWeights &ip_range,
                                       std::array<std::vector<HandCode>, kSeatCount> hands,
                                       const std::array<CardCode, 3> &flop, CardCode turn,
                                       CardCode river)
{
    SuitIsomorphism iso;

    // 1. Suit classes: suits whose exchange leaves both ranges unchanged share a class.
    std::array<std::uint32_t, kSuitCount> suit_class{};
    std::uint32_t next_class = 1;
    for (std::uint32_t s = 1; s < kSuitCount; ++s) {
        bool found = false;
        for (std::uint32_t t = 0; t < s && !found; ++t) {
            if (is_suit_swap_symmetric(oop_range, t, s) && is_suit_swap_symmetric(ip_range, t, s)) {
                suit_class[s] = suit_class[t];
                found = true;
            }
        }
        if (!found) {
            suit_class[s] = next_class++;
        }
    }

    // 2. Rank masks of each suit on the flop.
    std::array<std::uint32_t, kSuitCount> flop_ranks{};
    // Bit r of flop_ranks[s] is set when the flop holds rank r in suit s.
    CardMask flop_mask = 0;
    for (const CardCode card : flop) {
        flop_ranks[card_suit(card)] |= std::uint32_t{1} << card_rank(card);
        flop_mask |= card_bit(card);
    }

    // One scratch table serves every swap_pairs call; each call refills it.
    std::array<std::uint16_t, kPocketCount> scratch{};

    // 3. Turn deal.
    if (turn == kNoCard) {
        SuitMap map{};
        map.fill(kUnmappedSuit);
        for (std::uint32_t s = 1; s < kSuitCount; ++s) {
            for (std::uint32_t t = 0; t < s; ++t) {
                // Because equal ranks and equal classes are both transitive, the first match is
                // the lowest matching suit, and it is itself unmapped, so every target suit holds
                // the representatives that assign_representatives looks up.
                if (flop_ranks[t] == flop_ranks[s] && suit_class[t] == suit_class[s]) {
                    map[s] = static_cast<std::uint8_t>(t);
                    break;
                }
            }
            if (map[s] != kUnmappedSuit) {
                for (Seat seat = 0; seat < kSeatCount; ++seat) {
                    swap_pairs(iso.turn_swap_pairs[s][seat], scratch, s, map[s], hands[seat]);
                }
            }
        }
        assign_representatives(iso.turn_representative_child, iso.turn_non_representatives,
                               flop_mask, map);
    }

    // 4. River deal after each possible turn card (only the dealt one on a turn board).
    if (river == kNoCard) {
        for (std::uint32_t c = 0; c < kCardCount; ++c) {
            const CardCode card = static_cast<CardCode>(c);
            // Flop cards are dead; on a turn board only the dealt turn card is walked.
            if ((flop_mask & card_bit(card)) != 0 || (turn != kNoCard && card != turn)) {
                continue;
            }
            std::array<std::uint32_t, kSuitCount> ranks = flop_ranks;
            ranks[card_suit(card)] |= std::uint32_t{1} << card_rank(card);
            const CardMask dead = flop_mask | card_bit(card);
            const std::uint32_t turn_suit = card_suit(card);
            SuitMap map{};
            map.fill(kUnmappedSuit);
            for (std::uint32_t s = 1; s < kSuitCount; ++s) {
                for (std::uint32_t t = 0; t < s; ++t) {
                    // On a flop board two suits must match on the flop alone and again with the
                    // turn card added: suits 0 and 1 with no flop cards stop matching once the
                    // turn is dealt in suit 0. On a turn board ranks already holds the turn, so
                    // only that test applies.
                    const bool flop_equal = turn != kNoCard || flop_ranks[t] == flop_ranks[s];
                    if (flop_equal && ranks[t] == ranks[s] && suit_class[t] == suit_class[s]) {
                        map[s] = static_cast<std::uint8_t>(t);
                        break;
                    }
                }
                if (map[s] != kUnmappedSuit) {
                    for (Seat seat = 0; seat < kSeatCount; ++seat) {
                        swap_pairs(iso.river_swap_pairs[turn_suit][s][seat], scratch, s, map[s],
                                   hands[seat]);
                    }
                }
            }
            // Children are kept per turn card, non-representatives per suit of the turn card.
            assign_representatives(iso.river_representative_child[c],
                                   iso.river_non_representatives[turn_suit], dead, map);
        }
    }
    return iso;
}

std::uint64_t hash_range(const RangeWeights &weights)
{
    // Weights are hashed as bit patterns, so 0.0 and -0.0 give different keys; every weight passes
    // through hash_combine, so the weight order matters.
    std::uint64_t h = kPocketCount;
    for (const float weight : weights) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &weight, sizeof(bits));
        std::uint64_t x = kFnvOffset;
        for (int i = 0; i < 4; ++i) {
            x ^= (bits >> (8 * i)) & 0xFF;
            x *= i < 3 ? kFnvPrime : kRangeByteMix;
        }
        hash_combine(h, x);
    }
    return h;
}

std::uint64_t cache_key(const BoardCards &board, const RangeWeights &oop_range,
                        const RangeWeights &ip_range)
{
    std::uint64_t h = 0;
    for (const CardCode card : board) {
        // Board cards go in first, then a fixed separator, then seat 0's range before seat 1's, so
        // exchanging the two ranges changes the key.
        hash_combine(h, (std::uint64_t{card} ^ kFnvOffset) * kBoardByteMix);
    }
    hash_combine(h, fnv1a_u64(1));
    hash_combine(h, fnv1a_u64(hash_range(oop_range)));
    hash_combine(h, fnv1a_u64(hash_range(ip_range)));
    return h;
}

std::shared_ptr<const CachedArtifacts>
find_cached(std::uint64_t key, const BoardCards &board,
            const std::array<RangeWeights, kSeatCount> &ranges)
{
    ArtifactCache &cache = artifact_cache();
    std::shared_ptr<const CachedArtifacts> found;
    {
        // The lock covers only the map; the shared pointer keeps the artifacts alive once it is
        // released.
        std::lock_guard lock(cache.mutex);
        drop_expired_entries(cache);
        const auto it = cache.entries.find(key);
        if (it != cache.entries.end()) {
            // lock() yields null when the last holder let go after the prune above.
            found = it->second.lock();
        }
    }
    // The artifacts are immutable once published, so the comparison needs no lock; a colliding
    // key of another spot is a miss.
    if (found && !same_spot(*found, board, ranges)) {
        found.reset();
    }
    return found;
}

void publish_artifacts(std::uint64_t key, const std::shared_ptr<const CachedArtifacts> &artifacts)
{
    ArtifactCache &cache = artifact_cache();
    std::lock_guard lock(cache.mutex);
    drop_expired_entries(cache);
    // Inserts or replaces; the map keeps only a weak reference.
    cache.entries[key] = artifacts;
}

void withdraw_artifacts(std::uint64_t key, const std::shared_ptr<const CachedArtifacts> &artifacts)
{
    ArtifactCache &cache = artifact_cache();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.entries.find(key);
    // Owner equality: the entry was made from this very record.
    if (it != cache.entries.end() && !it->second.owner_before(artifacts) &&
        !artifacts.owner_before(it->second)) {
        cache.entries.erase(it);
    }
    drop_expired_entries(cache);
}

std::size_t artifact_cache_entry_count()
{
    ArtifactCache &cache = artifact_cache();
    std::lock_guard lock(cache.mutex);
    // Entries that expired since the last prune still count.
    return cache.entries.size();
}

} // namespace tarvena
