/*
 * Checks the app layer that turns typed sizing, range and street texts into engine structures.
 * normalizeSizingText adds units and an all-in token, applyStreetSizing and
 * applyStreetSizingForEstimate fill a StreetBetConfig's two seats and its lead list,
 * rangeWeightsFromText handles a lone percentage, and streetFromName picks a street index. Where
 * possible, expected values come from the engine's own parsers, so the app output is compared with
 * the engine reader rather than with hand-written numbers. Errors are compared by their exact
 * std::invalid_argument text.
 */
#include "app/session/sizing_translation.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver_engine/bet_size.h"
#include "solver_engine/cards.h"
#include "solver_engine/range.h"

using tarvena_app::normalizeSizingText;

namespace {

// The message of the std::invalid_argument that `fn` throws; fails the test for anything else.
template <typename Fn> std::string invalidArgumentMessage(Fn fn)
{
    // Only std::invalid_argument yields a message. Any other std::exception records a failure and
    // returns empty, so a wrong exception kind cannot pass as a match.
    try {
        fn();
    } catch (const std::invalid_argument &error) {
        return error.what();
    } catch (const std::exception &error) {
        ADD_FAILURE() << "unexpected exception kind: " << error.what();
        return {};
    }
    // Reached only when fn returned without throwing.
    ADD_FAILURE() << "no exception";
    return {};
}

// The flags default to false, so most cases pass only the bet and raise texts; the braces fill
// StreetSizing's fields in this order.
tarvena_app::StreetSizing sizing(std::string bet, std::string raise, bool allIn = false,
                                 bool dontDonk = false)
{
    return {std::move(bet), std::move(raise), allIn, dontDonk};
}

} // namespace

TEST(SizingNormalizer, AddsUnitsAndTheAllInTokenOnce)
{
    struct Case {
        const char *text;
        bool addAllIn;
        const char *expected;
    };
    // Worked example: "33, 75" with addAllIn gives "33%,75%,a". Bare numbers get "%" and empty
    // entries are dropped. A lone "a" already present, in either case and at any position, is not
    // added twice. The units x, c and e keep their case.
    const Case cases[] = {
        {"33, 75", false, "33%,75%"},
        {"33, 75", true, "33%,75%,a"},
        {"", false, ""},
        {"", true, "a"},
        {" \t ", true, "a"},
        {"33,,75,", false, "33%,75%"},
        {",,", false, ""},
        {"50 %", false, "50%"},
        {"2.5x, 100c, 2e, 50%", false, "2.5x,100c,2e,50%"},
        {"2.5X, 100C, 2E", false, "2.5X,100C,2E"},
        {"75, a", true, "75%,a"},
        {"75, A", true, "75%,A"},
        {"a, 75", true, "a,75%"},
        {"2a", true, "2a,a"}, // only a lone "a" counts as the all-in token already present
        {"50c3r", false, "50c3r"},
        {"1e-9", false, "1e-9%"},
        // A full list with the switch's all-in reads again as the same list.
        {"1,2,3,4,5,6,7,8,9,10", true, "1%,2%,3%,4%,5%,6%,7%,8%,9%,10%,a"},
        {"1%,2%,3%,4%,5%,6%,7%,8%,9%,10%,a", true, "1%,2%,3%,4%,5%,6%,7%,8%,9%,10%,a"},
        {"1e2%", false, "1e2%"},
    };
    // The streamed text names the failing input, since every case shares one loop.
    for (const Case &c : cases)
        EXPECT_EQ(normalizeSizingText(c.text, c.addAllIn), c.expected) << "text '" << c.text << "'";
}

TEST(SizingNormalizer, RejectsCharactersOutsideTheGrammarAndLoneUnits)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // When only one entry is bad, the message quotes just that entry ("33, 7b" gives '7b'). Text
    // that does not split into entries at commas is quoted whole, as with "33 75".
    const Case cases[] = {
        // A dropped character would turn these into different sizes (34%, 5%, 33%...).
        {"3/4", "'3/4' is not a size"},
        {"-5", "size -5 is not a positive number"},
        {"33;75", "'33;75' is not a size"},
        {"33 75", "'33 75' is not a size"},
        {"1/2 pot", "'1/2 pot' is not a size"},
        {"33, 7b", "'7b' is not a size"},
        {"\xC2\xBD", "'\xC2\xBD' is not a size"}, // one half sign
        {"%", "'%' is not a size"},
        {"33, %", "'%' is not a size"},
        {"x", "'x' is not a size"},
        {"C", "'C' is not a size"},
        {"33, e", "'e' is not a size"},
        {"3r", "'3r' is not a size"},
    };
    for (const Case &c : cases) {
        // addAllIn is true, so the rejection holds even when the all-in token is asked for.
        EXPECT_EQ(invalidArgumentMessage([&] { normalizeSizingText(c.text, true); }), c.message)
            << "text '" << c.text << "'";
    }
}

TEST(StreetSizing, FillsBothSeatsAndTheLeadList)
{
    tarvena::StreetBetConfig block{};
    // OOP's all-in switch adds "a" to both of its lists, giving 3 bets ("33%,75%,a") and 2 raises
    // ("60%,a"). IP has no all-in and keeps one entry in each list.
    tarvena_app::applyStreetSizing(block, sizing("33, 75", "60", true), sizing("50", "2.5x"),
                                   "flop");

    // Every list is what the engine reader makes of the normalised text.
    const tarvena::SeatBetSizes oop = tarvena::parse_bet_raise_sizes("33%,75%,a", "60%,a");
    const tarvena::SeatBetSizes ip = tarvena::parse_bet_raise_sizes("50%", "2.5x");
    ASSERT_EQ(block.seats[0].bets.size(), 3u);
    ASSERT_EQ(block.seats[0].raises.size(), 2u);
    ASSERT_EQ(block.seats[1].bets.size(), 1u);
    ASSERT_EQ(block.seats[1].raises.size(), 1u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(block.seats[0].bets[i].kind, oop.bets[i].kind);
        EXPECT_EQ(block.seats[0].bets[i].value, oop.bets[i].value);
    }
    // Index 1 of "60%,a" is the appended all-in entry, whose kind is 4; lead_sizes[2] below
    // carries the same kind.
    EXPECT_EQ(block.seats[0].raises[1].kind, 4u);
    // "50" becomes "50%", stored as the fraction 0.5.
    EXPECT_DOUBLE_EQ(block.seats[1].bets[0].value, 0.5);
    EXPECT_EQ(block.seats[1].raises[0].kind, ip.raises[0].kind);
    EXPECT_DOUBLE_EQ(block.seats[1].raises[0].value, 2.5);

    // With leading bets allowed, the lead list copies OOP's bet list: 3 entries, 0.75 from "75%"
    // at index 1, and the all-in entry last.
    ASSERT_TRUE(block.lead_sizes.has_value());
    ASSERT_EQ(block.lead_sizes->size(), 3u);
    EXPECT_DOUBLE_EQ((*block.lead_sizes)[1].value, 0.75);
    EXPECT_EQ((*block.lead_sizes)[2].kind, 4u);

    // No leading bet: the lead list is present and empty; IP's flag is never read.
    tarvena::StreetBetConfig noDonk{};
    // Both seats set dontDonk. The lead list still exists but is empty, and each seat keeps its
    // one bet size.
    tarvena_app::applyStreetSizing(noDonk, sizing("75", "", false, true),
                                   sizing("75", "", false, true), "turn");
    ASSERT_TRUE(noDonk.lead_sizes.has_value());
    EXPECT_TRUE(noDonk.lead_sizes->empty());
    EXPECT_EQ(noDonk.seats[0].bets.size(), 1u);
    EXPECT_EQ(noDonk.seats[1].bets.size(), 1u);
}

TEST(StreetSizing, NamesSeatStreetAndTextsInErrors)
{
    struct Case {
        tarvena_app::StreetSizing oop;
        tarvena_app::StreetSizing ip;
        const char *street;
        const char *message;
    };
    // Each message starts with seat, street and list. "2.5x" fails among bet sizes only. Eleven
    // entries exceed the limit of 10, while the normaliser test accepts exactly 10.
    const Case cases[] = {
        {sizing("2.5x", ""), sizing("50", ""), "flop",
         "OOP flop bet sizes: relative raise 2.5x is only allowed among raise sizes"},
        {sizing("50", "1x", true), sizing("50", ""), "turn",
         "OOP turn raise sizes: relative raise 1x must be above 1x"},
        {sizing("50", ""), sizing("75", "50c0r"), "river",
         "IP river raise sizes: raise cap of 50c0r must be at least 1"},
        {sizing("50", ""), sizing("1e999", ""), "flop",
         "IP flop bet sizes: size 1e999 is too large"},
        {sizing("50", "3/4"), sizing("50", ""), "turn",
         "OOP turn raise sizes: '3/4' is not a size"},
        {sizing("50", ""), sizing("1;2", ""), "river", "IP river bet sizes: '1;2' is not a size"},
        {sizing("%", ""), sizing("50", ""), "flop", "OOP flop bet sizes: '%' is not a size"},
        {sizing("1,2,3,4,5,6,7,8,9,10,11", ""), sizing("50", ""), "flop",
         "OOP flop bet sizes: too many sizes: 11 (at most 10)"},
    };
    for (const Case &c : cases) {
        tarvena::StreetBetConfig block{};
        // A fresh block for each case keeps one case's partial fill out of the next.
        EXPECT_EQ(invalidArgumentMessage(
                      [&] { tarvena_app::applyStreetSizing(block, c.oop, c.ip, c.street); }),
                  c.message);
    }
}

TEST(StreetSizing, EstimateTranslationReadsAsTheSolveDoes)
{
    tarvena::StreetBetConfig block{};
    // The estimate variant rejects the same text with the same message.
    EXPECT_EQ(invalidArgumentMessage([&] {
                  tarvena_app::applyStreetSizingForEstimate(block, sizing("2.5x", ""),
                                                            sizing("50", ""), "flop");
              }),
              "OOP flop bet sizes: relative raise 2.5x is only allowed among raise sizes");

    tarvena::StreetBetConfig ok{};
    // OOP's dontDonk leaves the lead list empty. IP's "50, 100" plus all-in gives 3 bets, and "3x"
    // plus all-in gives 2 raises.
    tarvena_app::applyStreetSizingForEstimate(ok, sizing("33", "", false, true),
                                              sizing("50, 100", "3x", true), "river");
    ASSERT_TRUE(ok.lead_sizes.has_value());
    EXPECT_TRUE(ok.lead_sizes->empty());
    EXPECT_EQ(ok.seats[1].bets.size(), 3u);
    EXPECT_EQ(ok.seats[1].raises.size(), 2u);
}

TEST(RangeText, LonePercentageGivesEveryPocketThatWeight)
{
    struct Case {
        const char *text;
        float weight;
    };
    // The weight is the percentage over 100, so "12.5%" gives 0.125. Surrounding whitespace and a
    // space before "%" are accepted, and ".5" and "7." read as 0.5 and 7.
    const Case cases[] = {{" 50% ", 0.5f},   {"100%", 1.0f},  {"0%", 0.0f},
                          {"12.5%", 0.125f}, {".5%", 0.005f}, {"\t7.%\n", 0.07f},
                          {"12.5 %", 0.125f}};
    for (const Case &c : cases) {
        const tarvena::RangeWeights weights = tarvena_app::rangeWeightsFromText(c.text);
        int matching = 0;
        // The loops cover every unordered pair of distinct card codes, 52*51/2 = 1326 pairs, and
        // each must carry exactly this weight under an exact float comparison.
        for (int a = 0; a < 52; ++a) {
            for (int b = a + 1; b < 52; ++b) {
                matching += tarvena::range_weight(weights, static_cast<tarvena::CardCode>(a),
                                                  static_cast<tarvena::CardCode>(b)) == c.weight;
            }
        }
        EXPECT_EQ(matching, 1326) << "text '" << c.text << "'";
    }
}

TEST(RangeText, RejectsAPercentageThatIsNotOneNumber)
{
    struct Case {
        const char *text;
        const char *message;
    };
    // More than one dot, a doubled "%", or a value outside 0 to 100 inclusive is rejected, with
    // the text quoted as typed once trimmed.
    const Case cases[] = {
        {"1.2.3%", "'1.2.3%' is not a percentage"},
        {" 5..0% ", "'5..0%' is not a percentage"},
        {".%", "'.%' is not a percentage"},
        {"50%%", "'50%%' is not a percentage"},
        {"150%", "percentage 150% is above 100%"},
        {"100.001%", "percentage 100.001% is above 100%"},
        {"-1%", "percentage -1% is below 0%"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(invalidArgumentMessage([&] { tarvena_app::rangeWeightsFromText(c.text); }),
                  c.message);
    }
}

TEST(RangeText, OtherTextGoesToTheEngineReader)
{
    // Same weights, or the same error, as the engine's own reader.
    for (const char *text : {"AA,KK:0.5", "AKs, QQ", "AKs QQ", "50", "AK:50%", "50%, AA"}) {
        std::string expectedError;
        tarvena::RangeWeights expected{};
        // Whether the engine reader succeeds decides which branch checks the app function.
        try {
            expected = tarvena::parse_range(text);
        } catch (const std::exception &error) {
            expectedError = error.what();
        }
        if (expectedError.empty()) {
            const tarvena::RangeWeights actual = tarvena_app::rangeWeightsFromText(text);
            for (int a = 0; a < 52; ++a) {
                for (int b = a + 1; b < 52; ++b) {
                    const auto ca = static_cast<tarvena::CardCode>(a);
                    const auto cb = static_cast<tarvena::CardCode>(b);
                    ASSERT_EQ(tarvena::range_weight(actual, ca, cb),
                              tarvena::range_weight(expected, ca, cb))
                        << text;
                }
            }
        } else {
            // Any std::exception is accepted here; only its what() text must equal the engine's.
            try {
                tarvena_app::rangeWeightsFromText(text);
                ADD_FAILURE() << "no error for '" << text << "'";
            } catch (const std::exception &error) {
                EXPECT_EQ(error.what(), expectedError) << text;
            }
        }
    }
}

TEST(StreetName, OnlyExactLowerCaseNamesSelectLaterStreets)
{
    struct Case {
        const char *name;
        std::uint32_t street;
    };
    // Only the exact lowercase "turn" and "river" select 1 and 2. Wrong case, a trailing space,
    // the empty text and "flop" all give 0.
    const Case cases[] = {{"flop", 0},  {"turn", 1}, {"river", 2}, {"Turn", 0},
                          {"RIVER", 0}, {"", 0},     {"turn ", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(tarvena_app::streetFromName(c.name), c.street) << c.name;
}
