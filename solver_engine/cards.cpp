/*
 * Turns card text into card codes and back. parse_rank and parse_suit map single characters to
 * indices, and make_card combines them into a code. parse_card, parse_flop and parse_board_cards
 * build on those two readers, while card_to_string reverses them through the same character
 * tables. Every error is thrown with a fixed message.
 */
#include "solver_engine/cards.h"

#include <algorithm>
#include <stdexcept>

namespace tarvena {

namespace {

// A rank index is the position of its character in this string, so 'T' is 8, matching parse_rank's
// cases.
constexpr std::string_view kRankChars = "23456789TJQKA";
constexpr std::string_view kSuitChars = "cdhs";

// White space as the C locale defines it; never depends on the process locale.
constexpr bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr char to_lower(char c)
{
    // ASCII shift, locale-free: 'A' (65) + 32 gives 'a' (97); characters outside A..Z pass through
    // unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

} // namespace

std::uint32_t parse_rank(char c)
{
    switch (to_lower(c)) {
    case 'a':
        return 12;
    case 'k':
        return 11;
    case 'q':
        return 10;
    case 'j':
        return 9;
    case 't':
        return 8;
    default:
        break;
    }
    // Digits are tested on the raw character, which to_lower would leave as it is anyway; '7' -
    // '2' gives rank 5.
    if (c >= '2' && c <= '9') {
        return static_cast<std::uint32_t>(c - '2');
    }
    throw std::invalid_argument("Invalid rank character");
}

std::uint32_t parse_suit(char c)
{
    switch (to_lower(c)) {
    case 'c':
        return 0;
    case 'd':
        return 1;
    case 'h':
        return 2;
    case 's':
        return 3;
    default:
        throw std::invalid_argument("Invalid suit character");
    }
}

char rank_char(std::uint32_t rank)
{
    if (rank >= kRankCount) {
        throw std::out_of_range("Rank is out of range");
    }
    return kRankChars[rank];
}

char suit_char(std::uint32_t suit)
{
    // Masking with 3 keeps any input inside the four-character table, so 5 reads as 'd'.
    return kSuitChars[suit & 3u];
}

void check_card_code(CardCode card)
{
    if (card >= kCardCount) {
        throw std::out_of_range("Card code must be in [0, 52)");
    }
}

CardCode parse_card(std::string_view token)
{
    if (token.size() != 2) {
        throw std::invalid_argument("Card token must consist of two characters");
    }
    const std::uint32_t rank = parse_rank(token[0]);
    const std::uint32_t suit = parse_suit(token[1]);
    return make_card(rank, suit);
}

std::array<CardCode, 3> parse_flop(std::string_view text)
{
    // White space is dropped before counting, so "Ah Kd 2c" compacts to the required six
    // characters.
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!is_space(c)) {
            compact.push_back(c);
        }
    }
    if (compact.size() != 6) {
        throw std::invalid_argument("Flop string must contain exactly three cards");
    }
    std::array<CardCode, 3> cards{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint32_t rank = parse_rank(compact[2 * i]);
        const std::uint32_t suit = parse_suit(compact[2 * i + 1]);
        cards[i] = make_card(rank, suit);
    }
    std::array<CardCode, 3> sorted = cards;
    // Sorting puts any duplicate next to its twin, so two neighbour comparisons cover all three
    // pairs.
    std::sort(sorted.begin(), sorted.end());
    if (sorted[0] == sorted[1] || sorted[1] == sorted[2]) {
        throw std::invalid_argument("Flop cards must be unique");
    }
    return cards;
}

BoardCards parse_board_cards(std::string_view text)
{
    if (text.size() != 6 && text.size() != 8 && text.size() != 10)
        throw std::invalid_argument("Board must have 6, 8 or 10 characters");
    const std::array<CardCode, 3> flop = parse_flop(text.substr(0, 6));
    BoardCards board{flop[0], flop[1], flop[2], kNoCard, kNoCard};
    // Turn and river are read as single cards and not checked against the flop or each other here.
    if (text.size() >= 8)
        board[3] = parse_card(text.substr(6, 2));
    if (text.size() >= 10)
        board[4] = parse_card(text.substr(8, 2));
    return board;
}

std::string card_to_string(CardCode card)
{
    // The check comes first, so kNoCard or any code from 52 up never indexes the rank table.
    check_card_code(card);
    return std::string{kRankChars[card_rank(card)], kSuitChars[card_suit(card)]};
}

} // namespace tarvena
