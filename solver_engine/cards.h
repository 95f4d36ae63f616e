#pragma once

// Cards, two-card hands, boards and card text.
//
// Card code layout (one byte):
//
//     code = rank * 4 + suit        rank 0..12 = "23456789TJQKA", suit 0..3 = "cdhs"
//     0 = 2c, 1 = 2d, ..., 51 = As; 255 = no card (a turn or river not dealt)
//
// Every function here is pure and may be called from any thread. Errors are raised as
// std::invalid_argument or std::out_of_range with fixed English messages.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvena {

using CardCode = std::uint8_t;

// Two hole cards: the lower card code in the low byte, the higher one in the high byte.
using HandCode = std::uint16_t;

// A set of cards: bit `code` set for each card in the set.
using CardMask = std::uint64_t;

// Flop card 1, flop card 2, flop card 3 (in the order the board text gives them), turn, river;
// kNoCard where not dealt.
using BoardCards = std::array<CardCode, 5>;

// Index 0..1325 of an unordered pair of two different cards (see pocket_index).
using PocketIndex = std::uint16_t;

// The two players: 0 out of position, 1 in position. Every per-seat array is indexed by it.
using Seat = std::uint32_t;

inline constexpr CardCode kNoCard = 255;
inline constexpr std::size_t kCardCount = 52;
inline constexpr std::size_t kRankCount = 13;
inline constexpr std::size_t kSuitCount = 4;
inline constexpr std::size_t kPocketCount = 1326;
inline constexpr Seat kSeatOop = 0;
inline constexpr Seat kSeatIp = 1;
inline constexpr std::size_t kSeatCount = 2;

constexpr std::uint32_t card_rank(CardCode card)
{
    return card >> 2;
}
constexpr std::uint32_t card_suit(CardCode card)
{
    return card & 3u;
}
constexpr CardCode make_card(std::uint32_t rank, std::uint32_t suit)
{
    return static_cast<CardCode>(rank * 4 + suit);
}

// The mask holding only `card`; 0 for kNoCard. Callers pass 0..51 or kNoCard.
constexpr CardMask card_bit(CardCode card)
{
    return card < kCardCount ? CardMask{1} << card : CardMask{0};
}

// Rank character "2".."9", "T", "J", "Q", "K", "A" (either case) -> rank index 0..12.
// Throws std::invalid_argument "Invalid rank character".
std::uint32_t parse_rank(char c);

// Suit character "c", "d", "h", "s" (either case) -> suit index 0..3.
// Throws std::invalid_argument "Invalid suit character".
std::uint32_t parse_suit(char c);

// Upper-case rank character of a rank index. Throws std::out_of_range "Rank is out of range".
char rank_char(std::uint32_t rank);

// Lower-case suit character of a suit index 0..3 (callers pass valid suits).
char suit_char(std::uint32_t suit);

// Throws std::out_of_range "Card code must be in [0, 52)" for 52..255 (kNoCard included).
void check_card_code(CardCode card);

// Exactly two characters, rank then suit, not trimmed.
// Throws std::invalid_argument "Card token must consist of two characters", then the rank and
// suit errors.
CardCode parse_card(std::string_view token);

// Three cards written rank-suit, white space anywhere ignored; returned in text order.
// Throws std::invalid_argument "Flop string must contain exactly three cards" or
// "Flop cards must be unique", and the rank and suit errors.
std::array<CardCode, 3> parse_flop(std::string_view text);

// Board text of exactly 6, 8 or 10 characters (flop, turn, river): the flop is read with
// parse_flop, the turn and river with parse_card; turn and river are kNoCard when absent.
// Throws invalid_argument "Board must have 6, 8 or 10 characters" for any other length, and the
// card readers' errors.
BoardCards parse_board_cards(std::string_view text);

// Two characters, upper-case rank then lower-case suit ("Tc").
// Throws std::out_of_range "Card code must be in [0, 52)".
std::string card_to_string(CardCode card);

// Pocket index of two different cards given in either order:
//     a < b:  a * (101 - a) / 2 - 1 + b
// so (0, 1) = 0, (0, 51) = 50, (1, 2) = 51, (50, 51) = 1325 (lexicographic order of (a, b)).
constexpr PocketIndex pocket_index(CardCode a, CardCode b)
{
    if (a > b) {
        const CardCode t = a;
        a = b;
        b = t;
    }
    return static_cast<PocketIndex>(a * (101 - a) / 2 - 1 + b);
}

namespace detail {
constexpr std::array<HandCode, kPocketCount> make_pocket_hands()
{
    std::array<HandCode, kPocketCount> table{};
    std::size_t index = 0;
    for (std::uint32_t a = 0; a < kCardCount; ++a) {
        for (std::uint32_t b = a + 1; b < kCardCount; ++b) {
            table[index++] = static_cast<HandCode>(a | (b << 8));
        }
    }
    return table;
}
inline constexpr std::array<HandCode, kPocketCount> kPocketHands = make_pocket_hands();
} // namespace detail

constexpr HandCode make_hand(CardCode a, CardCode b)
{
    return a < b ? static_cast<HandCode>(a | (b << 8)) : static_cast<HandCode>(b | (a << 8));
}
constexpr CardCode hand_low(HandCode hand)
{
    return static_cast<CardCode>(hand & 0xFF);
}
constexpr CardCode hand_high(HandCode hand)
{
    return static_cast<CardCode>(hand >> 8);
}
constexpr CardMask hand_mask(HandCode hand)
{
    return card_bit(hand_low(hand)) | card_bit(hand_high(hand));
}

// The hand (lower card low, higher card high) of a pocket index 0..1325.
constexpr HandCode pocket_hand(PocketIndex index)
{
    return detail::kPocketHands[index];
}
constexpr PocketIndex hand_pocket_index(HandCode hand)
{
    return pocket_index(hand_low(hand), hand_high(hand));
}

} // namespace tarvena
