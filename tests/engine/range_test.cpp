/*
 * Tests the range reader and the weight table it fills. parse_range reads hand pieces separated by
 * commas or blanks, spans written with '-' or '+', and ':' weights, and it stores one float per
 * two-card combo in a RangeWeights table. The tests check combo counts, single weights, the exact
 * refusal sentences, weight reading under a decimal-comma locale, single-combo access, and
 * suit-swap symmetry. The two helpers below read the table through parse_card and range_weight.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

#include "solver_engine/range.h"
#include "tests/engine/decimal_comma_locale.h"
#include "tests/engine/engine_test_support.h"

namespace tarvena {
namespace {

// Counts the combos with a nonzero weight, so a combo set back to 0 counts as absent:
// "AA:0.25,AA:0" gives 0.
int combo_count(const RangeWeights &weights)
{
    return static_cast<int>(
        std::count_if(weights.begin(), weights.end(), [](float w) { return w != 0.0f; }));
}

// Takes cards as text; the order of the two cards does not matter, as the single-combo test shows.
float weight_of(const RangeWeights &weights, const char *a, const char *b)
{
    return range_weight(weights, parse_card(a), parse_card(b));
}

TEST(Range, GivesTheKnownComboCounts)
{
    struct Case {
        const char *text;
        int combos;
    };
    // Counts follow from 6 pairs, 4 suited or 12 offsuit combos per hand. "22+" is 13 pairs times
    // 6, which is 78. "AA-A2" is 12 unpaired aces times 16 plus 6 for AA, which is 198. "AKs
    // QQ\t,\nKd2c" is 4 + 6 + 1, which is 11.
    const Case cases[] = {
        {"AA", 6},        {"AKs", 4},          {"AKo", 12},     {"AK", 16},
        {"AhKd", 1},      {"AsAh", 1},         {"22+", 78},     {"A2s+", 48},
        {"A2o+", 144},    {"A2+", 192},        {"77+", 48},     {"T9s+", 20},
        {"AK+", 16},      {"K9o+", 48},        {"Ah2d+", 12},   {"A5s-A2s", 16},
        {"99-22", 48},    {"KQs-65s", 32},     {"AA-A2", 198},  {"AA,KK:0.5", 12},
        {"AK,AKs:0", 12}, {",,AA,,", 6},        {"", 0},         {"AA:0.25,AA:0", 0},
        {"aks,kQo", 16},  {"AA:1", 6},         {"QQ+,AKs", 22}, {"AKs QQ\t,\nKd2c", 11},
    };
    for (const Case &c : cases) {
        // Names the failing row's text in the failure output, since all rows share one loop.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(combo_count(parse_range(c.text)), c.combos);
    }
}

TEST(Range, SetsTheNamedCombinationsAndWeights)
{
    const RangeWeights mixed = parse_range("AA,KK:0.5");
    EXPECT_EQ(weight_of(mixed, "Ac", "Ad"), 1.0f);
    EXPECT_EQ(weight_of(mixed, "Ks", "Kh"), 0.5f);

    // A later piece overwrites: only the twelve offsuit AK remain.
    const RangeWeights offsuit = parse_range("AK,AKs:0");
    EXPECT_EQ(weight_of(offsuit, "Ah", "Kh"), 0.0f);
    EXPECT_EQ(weight_of(offsuit, "Ah", "Kd"), 1.0f);

    // The walk of "AA-A2" runs from the deuce up to the ace: A2..AK and AA.
    const RangeWeights aces = parse_range("AA-A2");
    EXPECT_EQ(weight_of(aces, "Ac", "2c"), 1.0f);
    EXPECT_EQ(weight_of(aces, "As", "Kd"), 1.0f);
    EXPECT_EQ(weight_of(aces, "As", "Ad"), 1.0f);
    EXPECT_EQ(weight_of(aces, "Ks", "Kd"), 0.0f);

    // "Ah2d+" keeps the exact suits on every step.
    const RangeWeights exact = parse_range("Ah2d+");
    EXPECT_EQ(weight_of(exact, "Ah", "Kd"), 1.0f);
    EXPECT_EQ(weight_of(exact, "Ah", "Ks"), 0.0f);

    // "T9s+" climbs both ranks: T9s, JTs, QJs, KQs, AKs.
    const RangeWeights connectors = parse_range("T9s+");
    EXPECT_EQ(weight_of(connectors, "Kc", "Qc"), 1.0f);
    EXPECT_EQ(weight_of(connectors, "Kc", "Jc"), 0.0f);

    // The expansion lists the four same-suit pairs in order: aces are codes 48 to 51 and kings 44
    // to 47, so each ace goes with the king four codes below it.
    EXPECT_EQ(expand_combo_pattern(parse_combo_pattern("AKs")),
              (std::vector<PocketIndex>{pocket_index(48, 44), pocket_index(49, 45),
                                        pocket_index(50, 46), pocket_index(51, 47)}));
}

using testing_support::expect_error;

TEST(Range, ReportsEveryErrorOfTheReader)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // Every refusal is an InputError, a sentence about the text (the reader-case table holds
    // more of them, shared with the interface's reader).
    const Case invalid[] = {
        {"AA:1.5", "weight 1.5 of AA is above 1"},
        {"AA:-0.5", "weight -0.5 of AA is below 0"},
        {"AA:nan", "weight nan of AA is not a number"},
        {"AA:inf", "weight inf of AA is not a number"},
        {"AK:1e40", "weight 1e40 of AK is above 1"},
        {"AA:0x1p-1", "weight 0x1p-1 of AA is not a number"},
        {"AK:", "weight of AK is missing"},
        {":", "':' names no hand"},
        {":0.5", "':0.5' names no hand"},
        {"AK:abc", "weight abc of AK is not a number"},
        {"AK:--1", "weight --1 of AK is not a number"},
        {"AK:+-1", "weight +-1 of AK is not a number"},
        {"AK:-", "weight - of AK is not a number"},
        {"AK:50%", "weight 50% of AK is not a number"},
        {"AK:0,5", "'5' is not a hand"}, // the comma splits the piece
        {"AK:0.5:0.5", "weight 0.5:0.5 of AK is not a number"},
        {"AAs", "AAs: a pair is neither suited nor offsuit"},
        {"AKx", "'AKx' is not a hand"},
        {"A", "'A' is not a hand"},
        {"AKQJT", "'AKQJT' is not a hand"},
        {"AKQJ", "'AKQJ' is not a hand"},
        {"KdAh", "KdAh: write the higher rank first"},
        {"KA", "KA: write the higher rank first"},
        {"AhAh", "AhAh holds the same card twice"},
        {"1K", "'1K' is not a hand"},
        {"+", "'+' is not a hand"},
        {"A5s-", "'A5s-' is not a span"},
        {"-A5s", "'-A5s' is not a span"},
        {"22-99", "22-99: write the higher end of the span first"},
        {"A2s-A5s", "A2s-A5s: write the higher end of the span first"},
        {"AKs-AQo", "'AKs-AQo' is not a span"},
        {"AQ-K9", "'AQ-K9' is not a span"},
        {"AK+-AQ", "'AK+' is not a hand"},
        {"A K s", "'A' is not a hand"}, // blanks separate pieces, as commas do
    };
    // Each text must raise an InputError whose message matches the sentence exactly.
    for (const Case &c : invalid) {
        SCOPED_TRACE(c.text);
        expect_error<InputError>([&] { parse_range(c.text); }, c.message);
    }

    ComboPattern suited_pair = parse_combo_pattern("AA");
    // parse_range refuses "AAs" on its own, so a suited pair is only reachable by editing a parsed
    // pattern. The expander then throws std::invalid_argument, not InputError.
    suited_pair.suitedness = kSuited;
    expect_error<std::invalid_argument>([&] { expand_combo_pattern(suited_pair); },
                                        "Pair cannot be suited/offsuit");
    expect_error<InputError>(
        [] {
            RangeWeights w{};
            // A piece with no '-' is refused as a span even though it is a valid hand.
            apply_dash_range(w, "AKs", 1);
        },
        "'AKs' is not a span");
    // parse_combo_pattern refuses an empty text, while parse_range("") gives an empty table.
    expect_error<InputError>([] { parse_combo_pattern(""); }, "'' is not a hand");
}

TEST(Range, ReadsWeightNumbersInAllTheirForms)
{
    struct Case {
        const char *text;
        float weight;
    };
    // Weights are compared exactly. "1e-50" underflows a float to 0, "1e-40" is kept as the small
    // float 1e-40f, and 0.99999999999999999 rounds to 1.0f.
    const Case cases[] = {
        {"AA:0.5", 0.5f},  {"AA:.25", 0.25f},   {"AA:1.", 1.0f},   {"AA:1e-1", 0.1f},
        {"AA:+0.5", 0.5f}, {"AA:0", 0.0f},      {"AA:1E0", 1.0f},  {"AA:1e-50", 0.0f},
        {"AA:-0", 0.0f},   {"AA:1e-40", 1e-40f}, {"AA:0.99999999999999999", 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(weight_of(parse_range(c.text), "Ac", "Ad"), c.weight);
    }
    // "-0" is kept as 0, not as a negative zero.
    EXPECT_FALSE(std::signbit(weight_of(parse_range("AA:-0"), "Ac", "Ad")));
}

// Makes a decimal-comma locale current for the test's duration; skips when that is impossible.
class DecimalCommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skips rather than fails when the locale cannot be set up, so machines without it still
        // pass.
        if (!tarvena_test::useDecimalCommaLocale()) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not available and could not be generated";
        }
        // Without this check, the test could pass while the decimal point is still '.', proving
        // nothing.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    // Puts the "C" locale back so that later tests do not run under the comma locale.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, RangeWeightsReadTheSame)
{
    // The C runtime's conversion would stop at the "." here.
    ASSERT_EQ(std::strtof("0.5", nullptr), 0.0f);
    // The weights must come out the same as in the "C" locale, so the reader cannot rest on the
    // locale-dependent strtof checked just above.
    const RangeWeights weights = parse_range("AA:0.5,KK:.25,QQ:1e-1");
    EXPECT_EQ(weight_of(weights, "Ac", "Ad"), 0.5f);
    EXPECT_EQ(weight_of(weights, "Kc", "Kd"), 0.25f);
    EXPECT_EQ(weight_of(weights, "Qc", "Qd"), 0.1f);
    // The comma still splits pieces under this locale, so "0,5:1" yields a piece "5:1" whose hand
    // '5' is refused.
    expect_error<InputError>([] { parse_range("AA:0,5:1"); }, "'5' is not a hand");
    expect_error<InputError>([] { parse_range("AA:1,5"); }, "'5' is not a hand");
}

TEST(Range, ReadsAndSetsSingleCombos)
{
    RangeWeights weights{};
    // The cards are given high first here and read back low first below; both orders reach the
    // same slot.
    set_range_weight(weights, 51, 50, 0.75f);
    EXPECT_EQ(range_weight(weights, 50, 51), 0.75f);
    // Slot 1325 is the last of 1326, that is 52 times 51 over 2, and holds the pair of the two
    // highest cards, 50 and 51.
    EXPECT_EQ(weights[1325], 0.75f);

    expect_error<std::invalid_argument>([&] { range_weight(weights, 5, 5); }, "Cards must differ");
    expect_error<std::out_of_range>([&] { range_weight(weights, 52, 1); },
                                    "Card code must be in [0, 52)");
    expect_error<std::invalid_argument>(
        [&] { set_range_weight(weights, 0, 1, std::numeric_limits<float>::quiet_NaN()); },
        "Weight must be within [0, 1]");
    expect_error<std::invalid_argument>([&] { set_range_weight(weights, 0, 1, 1.5f); },
                                        "Weight must be within [0, 1]");
    // The refused sets on cards 0 and 1 left slot 0 at zero, so a refusal writes nothing.
    EXPECT_EQ(weights[0], 0.0f);

    clear_range(weights);
    EXPECT_EQ(combo_count(weights), 0);
    // Blanks, tabs, carriage returns and newlines are removed everywhere, not only at the ends.
    EXPECT_EQ(strip_whitespace(" A K\ts ,\nQ Q\r"), "AKs,QQ");
}

TEST(Range, DetectsSuitSwapSymmetry)
{
    const RangeWeights one = parse_range("AhKh");
    // A single suited combo survives a swap only when neither swapped suit is its own. The three
    // results place hearts at suit 2.
    EXPECT_FALSE(is_suit_swap_symmetric(one, 2, 3));
    EXPECT_FALSE(is_suit_swap_symmetric(one, 0, 2));
    EXPECT_TRUE(is_suit_swap_symmetric(one, 0, 1));
    EXPECT_TRUE(is_suit_swap_symmetric(one, 1, 0));

    const RangeWeights classes = parse_range("AA,KQs:0.5,T9o");
    // Whole hand classes give every suit variant the same weight, so every swap holds, including a
    // suit swapped with itself.
    for (std::uint32_t s1 = 0; s1 < 4; ++s1) {
        for (std::uint32_t s2 = 0; s2 < 4; ++s2) {
            EXPECT_TRUE(is_suit_swap_symmetric(classes, s1, s2));
        }
    }

    RangeWeights with_nan = classes;
    // NaN equals no weight, itself included, so one NaN pocket makes the check report asymmetry.
    with_nan[pocket_index(0, 1)] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(is_suit_swap_symmetric(with_nan, 2, 3));
}

} // namespace
} // namespace tarvena
