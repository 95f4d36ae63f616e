/*
 * Hashes every observable field of a CardContext into one 64-bit value, so tests can compare whole
 * contexts built with different worker counts, after a move, or from the artifact cache. FieldHash
 * mixes the raw bytes of each value in call order, and lists are prefixed with their length.
 * hash_fields_but_total covers everything except the total pair weight, and hash_all_fields adds
 * that weight on top. Cache tests can thus confirm that copied fields match while a poisoned total
 * reveals that a copy happened.
 */
#pragma once

// Helpers shared by the card-context and suit-isomorphism tests.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "solver_engine/card_context.h"
#include "tests/engine/engine_test_support.h"

namespace tarvena::testing_support {


// FNV-1a over the values of every field of a context, list lengths included.
class FieldHash
{
public:
    // Mixes each byte of v's object representation by xor then multiply, so both byte order and
    // call order change the result.
    template <typename T> void value(const T &v)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (const unsigned char b : bytes) {
            h_ = (h_ ^ b) * 0x100000001B3ull;
        }
    }
    template <typename T> void list(std::span<const T> items)
    {
        // Hashing the length first keeps differently split lists with the same elements from
        // hashing alike.
        value(items.size());
        for (const T &item : items) {
            value(item);
        }
    }
    void showdown(const std::vector<ShowdownEntry> &entries)
    {
        value(entries.size());
        for (const ShowdownEntry &entry : entries) {
            value(entry.key);
            value(entry.hand);
        }
    }
    void swaps(const SwapPairList &pairs)
    {
        value(pairs.size());
        for (const SwapPair &pair : pairs) {
            value(pair.first);
            value(pair.second);
        }
    }
    std::uint64_t result() const { return h_; }

private:
    // Fixed starting state, so equal field sequences always give equal results.
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

inline void hash_isomorphism(FieldHash &hash, const SuitIsomorphism &iso)
{
    // Fields are hashed in a fixed order; any reordering changes every hash the tests compare.
    hash.list<std::uint8_t>(iso.turn_representative_child);
    hash.list<CardCode>(iso.turn_non_representatives);
    for (const SeatSwapPairs &seats : iso.turn_swap_pairs) {
        hash.swaps(seats[0]);
        hash.swaps(seats[1]);
    }
    for (const auto &children : iso.river_representative_child) {
        hash.list<std::uint8_t>(children);
    }
    for (const auto &cards : iso.river_non_representatives) {
        hash.list<CardCode>(cards);
    }
    for (const auto &per_suit : iso.river_swap_pairs) {
        for (const SeatSwapPairs &seats : per_suit) {
            hash.swaps(seats[0]);
            hash.swaps(seats[1]);
        }
    }
}

// Every field but total_pair_weight, which the cache tests poison on purpose.
inline std::uint64_t hash_fields_but_total(const CardContext &context)
{
    FieldHash hash;
    hash.value(context.board());
    hash.value(context.street());
    hash.value(context.dead_mask());
    hash.list(context.board_cards());
    hash.value(context.cache_key());
    for (Seat seat = 0; seat < kSeatCount; ++seat) {
        hash.value(context.ranges(seat));
        hash.list(context.hands(seat));
        hash.list(context.weights(seat));
        hash.list(context.initial_reach(seat));
        hash.list(context.cross_index(seat));
        hash.list(context.all_hand_indices(seat));
        for (CardCode card = 0; card < kCardCount; ++card) {
            hash.list(context.turn_hand_indices(card, seat));
        }
    }
    hash.value(context.showdown_orders().size());
    for (const ShowdownOrder &order : context.showdown_orders()) {
        hash.showdown(order[0]);
        hash.showdown(order[1]);
    }
    // Visits each unordered pair of run-out cards once, with a < b.
    for (CardCode a = 0; a < kCardCount; ++a) {
        for (CardCode b = a + 1; b < kCardCount; ++b) {
            hash.list(context.runout_hand_indices(a, b, 0));
            hash.list(context.runout_hand_indices(a, b, 1));
        }
    }
    hash_isomorphism(hash, context.suit_isomorphism());
    return hash.result();
}

inline std::uint64_t hash_all_fields(const CardContext &context)
{
    FieldHash hash;
    // Feeds in the partial hash, so two contexts with equal all-field hashes in practice agree on
    // both parts.
    hash.value(hash_fields_but_total(context));
    hash.value(context.total_pair_weight());
    return hash.result();
}

} // namespace tarvena::testing_support
