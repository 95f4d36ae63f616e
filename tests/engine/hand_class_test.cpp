/*
 * Checks the 169 hand-class labels. The tests cover their order on a 13 by 13 grid, that every
 * pocket falls into exactly one class with the right number of combos, and the labels of single
 * combos, including a rejected card code.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "solver_engine/hand_class.h"

namespace tarvena {
namespace {

HandCode hand_of(const char *first, const char *second)
{
    return make_hand(parse_card(first), parse_card(second));
}

TEST(HandClass, LabelsFollowTheGridRowByRow)
{
    // Row-major grid: entry 13 * i + j, with ranks ordered A down to 2.
    const std::vector<std::string> &labels = handClassLabels();
    ASSERT_EQ(labels.size(), 169u);
    EXPECT_EQ(labels[0], "AA");
    EXPECT_EQ(labels[1], "AKs");
    EXPECT_EQ(labels[2], "AQs");
    EXPECT_EQ(labels[12], "A2s");
    EXPECT_EQ(labels[13 * 1 + 0], "AKo");
    EXPECT_EQ(labels[13 * 1 + 1], "KK");
    EXPECT_EQ(labels[13 * 4 + 5], "T9s");
    EXPECT_EQ(labels[13 * 5 + 4], "T9o");
    EXPECT_EQ(labels[13 * 12 + 0], "A2o");
    EXPECT_EQ(labels[167], "32o");
    EXPECT_EQ(labels[168], "22");

    // Cell (i, j) and (j, i) hold the suited and offsuit class of the same two ranks.
    const std::string ranks = "AKQJT98765432";
    for (std::size_t i = 0; i < 13; ++i) {
        for (std::size_t j = 0; j < 13; ++j) {
            const std::string &label = labels[13 * i + j];
            const char high = ranks[std::min(i, j)];
            const char low = ranks[std::max(i, j)];
            // The diagonal holds pairs, cells above it suited hands, and cells below it offsuit
            // hands. For example, i = 4 (T) and j = 5 (9) give "T9s", and the mirror cell gives
            // "T9o".
            const std::string expected = i == j  ? std::string{high, low}
                                         : i < j ? std::string{high, low, 's'}
                                                 : std::string{high, low, 'o'};
            EXPECT_EQ(label, expected) << i << "," << j;
        }
    }
}

TEST(HandClass, EveryComboFallsIntoOneClassWithTheRightCount)
{
    std::map<std::string, int> counts;
    // Every pocket index below kPocketCount is labelled and counted.
    for (std::size_t index = 0; index < kPocketCount; ++index) {
        ++counts[comboClassLabel(pocket_hand(static_cast<PocketIndex>(index)))];
    }
    const std::vector<std::string> &labels = handClassLabels();
    ASSERT_EQ(counts.size(), 169u);
    for (const std::string &label : labels) {
        // Two-character labels are pairs with 6 combos; suited labels have 4 and offsuit labels
        // 12.
        const int expected = label.size() == 2 ? 6 : (label[2] == 's' ? 4 : 12);
        EXPECT_EQ(counts[label], expected) << label;
    }
}

TEST(HandClass, LabelsSingleCombos)
{
    EXPECT_EQ(comboClassLabel(hand_of("7h", "7c")), "77");
    EXPECT_EQ(comboClassLabel(hand_of("As", "5s")), "A5s");
    // The higher rank is written first whatever the card order.
    EXPECT_EQ(comboClassLabel(hand_of("5s", "Ad")), "A5o");
    EXPECT_EQ(comboClassLabel(hand_of("2c", "3d")), "32o");
    // A hand code built with card value 52 is rejected with out_of_range.
    EXPECT_THROW(comboClassLabel(static_cast<HandCode>(0 | (52 << 8))), std::out_of_range);
}

} // namespace
} // namespace tarvena
