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
#include "tests/engine/engine_test_support.h"

namespace tarvena {
namespace {

int combo_count(const RangeWeights &weights)
{
    return static_cast<int>(
        std::count_if(weights.begin(), weights.end(), [](float w) { return w != 0.0f; }));
}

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
    const Case cases[] = {
        {"AA", 6},        {"AKs", 4},          {"AKo", 12},     {"AK", 16},
        {"AhKd", 1},      {"AsAh", 1},         {"22+", 78},     {"A2s+", 48},
        {"A2o+", 144},    {"A2+", 192},        {"77+", 48},     {"T9s+", 20},
        {"AK+", 16},      {"K9o+", 48},        {"Ah2d+", 12},   {"A5s-A2s", 16},
        {"99-22", 48},    {"KQs-65s", 32},     {"AA-A2", 198},  {"AA,KK:0.5", 12},
        {"AK,AKs:0", 12}, {"A K s , Q Q", 10}, {",,AA,,", 6},   {"", 0},
        {"aks,kQo", 16},  {"AA:1", 6},         {"QQ+,AKs", 22}, {"AA:0.25,AA:0", 0},
    };
    for (const Case &c : cases) {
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
    const Case invalid[] = {
        {"AA:1.5", "Weight must be within [0, 1]"},
        {"AA:-0.5", "Weight must be within [0, 1]"},
        {"AA:nan", "Weight must be within [0, 1]"},
        {"AA:inf", "Weight must be within [0, 1]"},
        {"AK:", "Weight string is empty"},
        {":", "Weight string is empty"},
        {":0.5", "Missing range expression"},
        {"AK:abc", "invalid stof argument"},
        {"AK:--1", "invalid stof argument"},
        {"AK:+-1", "invalid stof argument"},
        {"AK:-", "invalid stof argument"},
        {"AK:50%", "Weight string contains invalid characters"},
        {"AK:0,5", "Invalid combo pattern length"}, // the comma splits the piece
        {"AK:0.5:0.5", "Weight string contains invalid characters"},
        {"AAs", "Pair cannot have suitedness suffix"},
        {"AKx", "Invalid suitedness suffix"},
        {"A", "Invalid combo pattern length"},
        {"AKQJT", "Invalid combo pattern length"},
        {"AKQJ", "Invalid suit character"},
        {"KdAh", "First rank must be >= second rank"},
        {"KA", "First rank must be >= second rank"},
        {"AhAh", "Duplicate cards are not allowed"},
        {"1K", "Invalid rank character"},
        {"+", "Expected trailing '+'"},
        {"A5s-", "Empty combo"},
        {"-A5s", "Empty combo"},
        {"22-99", "Range must be descending"},
        {"A2s-A5s", "Range must be descending"},
        {"AKs-AQo", "Suitedness mismatch in range"},
        {"AQ-K9", "Unsupported range expression"},
        {"AK+-AQ", "Invalid suitedness suffix"},
    };
    for (const Case &c : invalid) {
        SCOPED_TRACE(c.text);
        expect_error<std::invalid_argument>([&] { parse_range(c.text); }, c.message);
    }
    const Case out_of_range[] = {
        {"AK:1e40", "stof argument out of range"},
        {"AK:1e-50", "stof argument out of range"},
        {"AK:1e-40", "stof argument out of range"}, // subnormal, as the C runtime reports
    };
    for (const Case &c : out_of_range) {
        SCOPED_TRACE(c.text);
        expect_error<std::out_of_range>([&] { parse_range(c.text); }, c.message);
    }

    ComboPattern suited_pair = parse_combo_pattern("AA");
    suited_pair.suitedness = kSuited;
    expect_error<std::invalid_argument>([&] { expand_combo_pattern(suited_pair); },
                                        "Pair cannot be suited/offsuit");
    expect_error<std::invalid_argument>(
        [] {
            RangeWeights w{};
            apply_dash_range(w, "AKs", 1);
        },
        "Expected '-' in range");
    expect_error<std::invalid_argument>([] { parse_combo_pattern(""); }, "Empty combo");
}

TEST(Range, ReadsWeightNumbersInAllTheirForms)
{
    struct Case {
        const char *text;
        float weight;
    };
    const Case cases[] = {
        {"AA:0.5", 0.5f},  {"AA:.25", 0.25f}, {"AA:1.", 1.0f},     {"AA:1e-1", 0.1f},
        {"AA:+0.5", 0.5f}, {"AA:0", 0.0f},    {"AA:0x1p-1", 0.5f}, {"AA:1E0", 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(weight_of(parse_range(c.text), "Ac", "Ad"), c.weight);
    }
    // apply_range_piece keeps the conversion's own leading white space.
    RangeWeights weights{};
    apply_range_piece(weights, "AA: 0.75");
    EXPECT_EQ(weight_of(weights, "Ac", "Ad"), 0.75f);
}

// Makes a decimal-comma locale current for the test's duration, generating it when the system
// lacks it; skips when that is impossible.
class DecimalCommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            // Not installed: compile a private copy once and find it through LOCPATH (set only
            // afterwards, as the C library remembers a failed lookup per path).
            const std::filesystem::path dir =
                std::filesystem::temp_directory_path() / "tarvena-range-test-locales";
            const std::filesystem::path locale = dir / "de_DE.UTF-8";
            if (!std::filesystem::exists(locale / "LC_NUMERIC")) {
                std::filesystem::create_directories(dir);
                const std::string command =
                    "localedef -i de_DE -f UTF-8 '" + locale.string() + "' >/dev/null 2>&1";
                [[maybe_unused]] const int status = std::system(command.c_str());
            }
            ::setenv("LOCPATH", dir.c_str(), 1);
        }
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not available and could not be generated";
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, RangeWeightsReadTheSame)
{
    // The C runtime's conversion would stop at the "." here.
    ASSERT_EQ(std::strtof("0.5", nullptr), 0.0f);
    const RangeWeights weights = parse_range("AA:0.5,KK:.25,QQ:1e-1");
    EXPECT_EQ(weight_of(weights, "Ac", "Ad"), 0.5f);
    EXPECT_EQ(weight_of(weights, "Kc", "Kd"), 0.25f);
    EXPECT_EQ(weight_of(weights, "Qc", "Qd"), 0.1f);
    expect_error<std::invalid_argument>([] { parse_range("AA:0,5:1"); },
                                        "Invalid combo pattern length");
    expect_error<std::invalid_argument>([] { parse_range("AA:1,5"); },
                                        "Invalid combo pattern length");
}

TEST(Range, ReadsAndSetsSingleCombos)
{
    RangeWeights weights{};
    set_range_weight(weights, 51, 50, 0.75f);
    EXPECT_EQ(range_weight(weights, 50, 51), 0.75f);
    EXPECT_EQ(weights[1325], 0.75f);

    expect_error<std::invalid_argument>([&] { range_weight(weights, 5, 5); }, "Cards must differ");
    expect_error<std::out_of_range>([&] { range_weight(weights, 52, 1); },
                                    "Card code must be in [0, 52)");
    expect_error<std::invalid_argument>(
        [&] { set_range_weight(weights, 0, 1, std::numeric_limits<float>::quiet_NaN()); },
        "Weight must be within [0, 1]");
    expect_error<std::invalid_argument>([&] { set_range_weight(weights, 0, 1, 1.5f); },
                                        "Weight must be within [0, 1]");
    EXPECT_EQ(weights[0], 0.0f);

    clear_range(weights);
    EXPECT_EQ(combo_count(weights), 0);
    EXPECT_EQ(strip_whitespace(" A K\ts ,\nQ Q\r"), "AKs,QQ");
}

TEST(Range, DetectsSuitSwapSymmetry)
{
    const RangeWeights one = parse_range("AhKh");
    EXPECT_FALSE(is_suit_swap_symmetric(one, 2, 3));
    EXPECT_FALSE(is_suit_swap_symmetric(one, 0, 2));
    EXPECT_TRUE(is_suit_swap_symmetric(one, 0, 1));
    EXPECT_TRUE(is_suit_swap_symmetric(one, 1, 0));

    const RangeWeights classes = parse_range("AA,KQs:0.5,T9o");
    for (std::uint32_t s1 = 0; s1 < 4; ++s1) {
        for (std::uint32_t s2 = 0; s2 < 4; ++s2) {
            EXPECT_TRUE(is_suit_swap_symmetric(classes, s1, s2));
        }
    }

    RangeWeights with_nan = classes;
    with_nan[pocket_index(0, 1)] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(is_suit_swap_symmetric(with_nan, 2, 3));
}

} // namespace
} // namespace tarvena
