/*
 * Tests text-to-card conversion for cards, flops and boards, along with the bit masks and two-card
 * indices built on card codes. The expected values show that a card's code is its rank times 4
 * plus its suit, with clubs, diamonds, hearts and spades as suits 0 to 3. Errors are checked by
 * exception type and by the exact message passed to expect_error.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "solver_engine/cards.h"
#include "tests/engine/engine_test_support.h"

namespace tarvena {
namespace {

using testing_support::expect_error;

TEST(Cards, ReadsBoardsOfThreeToFiveCards)
{
    // Worked example: Ah is rank 12 times 4 plus suit 2, giving 50. Board slots past the dealt
    // cards hold kNoCard.
    EXPECT_EQ(parse_board_cards("AhKsQd"), (BoardCards{50, 47, 41, kNoCard, kNoCard}));
    EXPECT_EQ(parse_board_cards("AhKsQd2c"), (BoardCards{50, 47, 41, 0, kNoCard}));
    EXPECT_EQ(parse_board_cards("AhKsQd2c3d"), (BoardCards{50, 47, 41, 0, 5}));
    // The lengths 5, 7, 9 and 12 all fail with the length message, so length is checked before any
    // character is parsed.
    for (const char *bad : {"AhKsQ", "AhKsQd2", "AhKsQd2c3", "AhKsQd2c3d4h"})
        expect_error<std::invalid_argument>([&] { parse_board_cards(bad); },
                                            "Board must have 6, 8 or 10 characters");
    // A board of valid length still fails at the card that has a bad suit.
    expect_error<std::invalid_argument>([] { parse_board_cards("AhKsQd2x"); },
                                        "Invalid suit character");
}

TEST(Cards, ParsesFlopsInTextOrderIgnoringWhiteSpaceAndCase)
{
    EXPECT_EQ(parse_flop("ah KS qd"), (std::array<CardCode, 3>{50, 47, 41}));
    // Tabs, newlines, carriage returns and trailing spaces between tokens are all skipped.
    EXPECT_EQ(parse_flop("\t2c\n3d\r4h "), (std::array<CardCode, 3>{0, 5, 10}));
}

TEST(Cards, RejectsBadFlopsWithTheirMessages)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // The "10" cases show that a ten must be written as T and that the first bad character reports
    // a rank error, not a count error.
    const Case cases[] = {
        {"AhAh2c", "Flop cards must be unique"},
        {"2cAhAh", "Flop cards must be unique"},
        {"AhKs", "Flop string must contain exactly three cards"},
        {"AhKsQd2c", "Flop string must contain exactly three cards"},
        {"", "Flop string must contain exactly three cards"},
        {"1hKsQd", "Invalid rank character"},
        {"AxKsQd", "Invalid suit character"},
        {"10hKsQ", "Invalid rank character"},
        {"Ah10Ks", "Invalid rank character"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // SCOPED_TRACE tags any failure with the input text that caused it.
        expect_error<std::invalid_argument>([&] { parse_flop(c.text); }, c.message);
    }
}

TEST(Cards, ReadsAndWritesEveryCard)
{
    // Round-trips all 52 codes through text and checks that each name is exactly two characters.
    for (std::uint32_t code = 0; code < 52; ++code) {
        const CardCode card = static_cast<CardCode>(code);
        const std::string text = card_to_string(card);
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(parse_card(text), card) << text;
        // Input is case-insensitive in both characters.
        const std::string flipped{static_cast<char>(std::tolower(text[0])),
                                  static_cast<char>(std::toupper(text[1]))};
        EXPECT_EQ(parse_card(flipped), card) << flipped;
    }
    EXPECT_EQ(card_to_string(0), "2c");
    EXPECT_EQ(card_to_string(51), "As");
    EXPECT_EQ(card_to_string(32), "Tc");
    // Tc is rank 8 times 4 plus suit 0, giving 32, and mixed case is accepted.
    EXPECT_EQ(parse_card("tC"), 32);
    EXPECT_EQ(rank_char(12), 'A');
    EXPECT_EQ(rank_char(0), '2');
}

TEST(Cards, RejectsBadCardsWithTheirMessages)
{
    expect_error<std::invalid_argument>([] { parse_card("T"); },
                                        "Card token must consist of two characters");
    expect_error<std::invalid_argument>([] { parse_card("Ah "); },
                                        "Card token must consist of two characters");
    expect_error<std::invalid_argument>([] { parse_card("xx"); }, "Invalid rank character");
    expect_error<std::invalid_argument>([] { parse_card("1c"); }, "Invalid rank character");
    expect_error<std::invalid_argument>([] { parse_card("0c"); }, "Invalid rank character");
    expect_error<std::invalid_argument>([] { parse_card("Ax"); }, "Invalid suit character");
    // Bad codes raise out_of_range, unlike bad text, which raises invalid_argument.
    expect_error<std::out_of_range>([] { card_to_string(52); }, "Card code must be in [0, 52)");
    expect_error<std::out_of_range>([] { card_to_string(255); }, "Card code must be in [0, 52)");
    expect_error<std::out_of_range>([] { check_card_code(255); }, "Card code must be in [0, 52)");
    expect_error<std::out_of_range>([] { rank_char(13); }, "Rank is out of range");
    EXPECT_NO_THROW(check_card_code(51));
}

TEST(Cards, CardBitIgnoresTheNoCardValue)
{
    // kNoCard maps to an empty mask, so empty board slots add no bit.
    EXPECT_EQ(card_bit(kNoCard), 0u);
    EXPECT_EQ(card_bit(51), CardMask{1} << 51);
    EXPECT_EQ(card_bit(0), 1u);
}

TEST(Cards, PocketIndexNumbersPairsLexicographically)
{
    EXPECT_EQ(pocket_index(0, 1), 0);
    // Card 0 pairs with cards 1 to 51 for indices 0 to 50, so the first pair of card 1, which is
    // (1, 2), gets index 51.
    EXPECT_EQ(pocket_index(0, 51), 50);
    EXPECT_EQ(pocket_index(1, 2), 51);
    EXPECT_EQ(pocket_index(50, 51), 1325);
    // Argument order does not matter: (51, 50) gives the same index as (50, 51).
    EXPECT_EQ(pocket_index(51, 50), 1325);

    // Walking pairs a < b in lexicographic order visits 0..1325 in turn, and every index
    // decodes back to its two cards.
    std::size_t expected = 0;
    for (CardCode a = 0; a < 52; ++a) {
        for (CardCode b = a + 1; b < 52; ++b) {
            ASSERT_EQ(pocket_index(a, b), expected);
            const HandCode hand = pocket_hand(static_cast<PocketIndex>(expected));
            EXPECT_EQ(hand_low(hand), a);
            EXPECT_EQ(hand_high(hand), b);
            // make_hand also puts the two cards in order, so reversed arguments give the same
            // hand.
            EXPECT_EQ(make_hand(b, a), hand);
            EXPECT_EQ(hand_pocket_index(hand), expected);
            ++expected;
        }
    }
    // 52 times 51 divided by 2 is 1326 pairs in total.
    EXPECT_EQ(expected, kPocketCount);
}

} // namespace
} // namespace tarvena
