/*
 * Checks the hand classifier on fixed cases and against the evaluator. comboTags must give tags
 * for hands on flop, turn and river boards. madeHandCategory must agree with the seven-card
 * evaluator's category on random hands. pairClassText must name the board position of a paired
 * rank. cards reads back-to-back two-character card codes, and hand makes a HandCode from the
 * first two of them.
 */
#include "solver_engine/hand_category.h"

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver_engine/cards.h"
#include "solver_engine/evaluator.h"

using tarvena::CardCode;

namespace {

// Reads two characters at a time; a trailing odd character is ignored.
std::vector<CardCode> cards(const std::string &text)
{
    std::vector<CardCode> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(tarvena::parse_card(text.substr(i, 2)));
    return out;
}

tarvena::HandCode hand(const std::string &text)
{
    const std::vector<CardCode> two = cards(text);
    return tarvena::make_hand(two[0], two[1]);
}

} // namespace

TEST(HandCategory, TagsHandMadeBoardsOfEveryCategory)
{
    struct Case {
        const char *hand;
        const char *board;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        // Flop.
        {"AhKh", "QhJh2c", {"flush draw", "gutter"}},
        {"8c8d", "Ks7h2c", {"dry pair"}},
        {"AcAd", "Ks7h2c", {"overpair"}},
        {"Kc5d", "Ks7h2c", {"top pair"}},
        {"7c5d", "Ks7h2c", {"middle pair"}},
        {"2s5d", "Ks7h2c", {"bottom pair"}},
        {"7c7d", "7sKh2c", {"set"}},
        {"Kc7d", "7sKh2c", {"two pair"}},
        {"9c8d", "7s6h2c", {"open ended straight draw"}},
        {"9c8d", "7s5h2c", {"gutter"}},
        {"AcKd", "QsJhTc", {"straight"}},
        {"9h4d", "Kh7h2c", {"back door flush draw"}},
        {"AhKh", "Qh7h2h", {"flush"}},
        {"7c7d", "7s7hKc", {"quads"}},
        {"KcKd", "Ks7h7c", {"full house"}},
        {"Ac5d", "7s7h7c", {"trips"}}, // the board's trips: not a set
        {"9h8h", "7h6h5h", {"straight flush"}},
        {"AcJd", "QsQh7c", {"air"}}, // the pair is the board's
        // Turn: no back-door draws after the flop; a pair between top and bottom is "pair".
        {"JsTs", "9s8c2s3d", {"flush draw", "open ended straight draw"}},
        {"Ah2h", "KhQd3c4s", {"gutter"}},
        {"7d6c", "KsQh7c2d", {"pair"}},
        // River: missed draws only for hands that add nothing to the board.
        {"9h8h", "Kh4h2c3dJc", {"missed FD"}},
        {"AcKd", "Qs7h2c5d3h", {"air"}},
        {"Ac2d", "QsQh7c5d3h", {"air"}},
        {"9c8d", "7s6h2cKdKs", {"missed OESD"}},
        {"9c8d", "7s5h2cKdAs", {"missed gutter"}},
        {"9c9d", "7s5h2cKdAs", {"dry pair"}},
    };
    for (const Case &c : cases) {
        // Tags are compared as an ordered vector, so both which tags appear and their order count.
        EXPECT_EQ(tarvena::comboTags(cards(c.board), hand(c.hand)), c.tags)
            << c.hand << " on " << c.board;
    }
    // Boards that are not 3 to 5 cards have no tags.
    EXPECT_TRUE(tarvena::comboTags(cards("Ks7h"), hand("AcAd")).empty());
    // A six-card board is out of range and gives no tags.
    EXPECT_TRUE(tarvena::comboTags(cards("Ks7h2c3d4d5s"), hand("AcAd")).empty());
}

TEST(HandCategory, MadeCategoryAgreesWithTheSevenCardEvaluator)
{
    // A fixed seed keeps the 200000 trials reproducible.
    std::mt19937 random(7);
    std::array<CardCode, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[i] = static_cast<CardCode>(i);
    for (int trial = 0; trial < 200000; ++trial) {
        // Partial shuffle, so deck[0..6] are seven distinct random cards.
        for (int i = 0; i < 7; ++i)
            std::swap(deck[i], deck[i + random() % (52 - i)]);
        // The first seven shuffled cards are passed as a fixed-size span to both classifiers.
        const std::span<const CardCode, 7> seven(deck.data(), 7);
        ASSERT_EQ(tarvena::madeHandCategory(seven),
                  tarvena::strength_category(tarvena::evaluate_seven(seven)))
            << trial;
    }
    // With only four cards the category is 0, even though the four cards are quads.
    EXPECT_EQ(tarvena::madeHandCategory(cards("AcAdAhAs")), 0u);   // four cards
    // Five cards forming the wheel give category 4, the straight category.
    EXPECT_EQ(tarvena::madeHandCategory(cards("2c3d4h5sAc")), 4u); // the wheel
    const std::vector<CardCode> invalid = {0, 1, 2, 3, 52};
    // Card code 52 makes the classifier throw out_of_range.
    EXPECT_THROW(tarvena::madeHandCategory(invalid), std::out_of_range);
}

TEST(HandCategory, PairClassFollowsThePositionOfThePairedRank)
{
    const std::vector<CardCode> board = cards("KsQh7c2d");
    // Distinct board ranks, highest first, with rank 0 as the deuce: K, Q, 7, 2 give {11, 10, 5,
    // 0}.
    const std::vector<std::uint32_t> ranks = tarvena::boardRanksDescending(board);
    EXPECT_EQ(ranks, (std::vector<std::uint32_t>{11, 10, 5, 0}));
    // pairClassText takes per-rank board counts as a separate argument, built here from the same
    // board.
    std::array<std::uint32_t, tarvena::kRankCount> counts{};
    for (const CardCode card : board)
        ++counts[tarvena::card_rank(card)];
    EXPECT_EQ(tarvena::pairClassText(hand("Kc3d"), ranks, counts), "top pair");
    EXPECT_EQ(tarvena::pairClassText(hand("Qc3d"), ranks, counts), "middle pair");
    EXPECT_EQ(tarvena::pairClassText(hand("7d3c"), ranks, counts), "pair");
    EXPECT_EQ(tarvena::pairClassText(hand("2c3d"), ranks, counts), "bottom pair");
    // A hand matching no board rank gives an empty string.
    EXPECT_EQ(tarvena::pairClassText(hand("4c3d"), ranks, counts), "");
    // A pocket pair not above the top board rank gives "dry pair", even when it matches that rank.
    EXPECT_EQ(tarvena::pairClassText(hand("KcKd"), ranks, counts), "dry pair");
    EXPECT_EQ(tarvena::pairClassText(hand("AcAd"), ranks, counts), "overpair");
    // On a two-rank board the second rank is both middle and last: "middle pair".
    const std::vector<std::uint32_t> two = {11, 5};
    // Only the ranks argument changes, and the 7 now sits second of two.
    EXPECT_EQ(tarvena::pairClassText(hand("7d3c"), two, counts), "middle pair");
}
