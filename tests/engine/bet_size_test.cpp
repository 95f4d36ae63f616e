/*
 * Checks the bet-size grammar: single tokens, comma-separated lists, the reader for a seat's bet
 * and raise lists, and the strict and plain number readers they build on. A table of TokenCase
 * rows drives parse_size_token. Each row gives either the exact SizeSpec fields or the exception
 * type and message it expects, and expect_failure checks both. The token and strict-number checks
 * are plain functions so the locale test can run them again after switching the process to a
 * decimal-comma locale. That shows their results do not depend on the C locale.
 */
#include "solver_engine/bet_size.h"
#include "tests/engine/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tarvena;

namespace {

// Geometric tokens written without a '%' limit report this infinite limit.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Which exception a case must throw; `no` means the call must return normally.
enum class Fails { no, invalid_argument, out_of_range };

// One grammar case. raise_list selects the raise-list context, the only one that accepts 'x'
// multipliers and 'r' raise caps.
struct TokenCase {
    std::string token;
    bool raise_list;
    SizeSpec expected; // when it does not fail
    Fails fails;
    std::string message;
};

// Arguments follow SizeSpec's aggregate field order, which is also the order check_token_table
// compares them in.
SizeSpec size_spec(std::uint32_t kind, double value, double limit, std::int32_t amount,
                   std::int32_t raise_cap, std::int32_t streets)
{
    return SizeSpec{kind, value, limit, amount, raise_cap, streets};
}

// Placeholder expectation for failing rows, whose expected field is never read.
const SizeSpec kNone{};

// Pot fractions divide the number before '%' by 100: "75%" gives 0.75, "1e2%" gives 1.0 and "+.5%"
// gives 0.005. Whitespace is trimmed from the whole token but not inside it, so "  33%\t" parses
// while "5 %" fails and quotes '5 '. Numbers that overflow or underflow a double, inf and nan are
// rejected rather than clamped. Relative raises need raise_list and a multiplier strictly above 1,
// so "1x" and "1.0x" fail.
std::vector<TokenCase> token_cases()
{
    // Fixed chips take an optional 'c' and, in raise lists only, a positive 'Nr' cap after it;
    // "3r" alone fails as a bad integer. A count past 32 bits but within 64 bits throws
    // out_of_range, while one past 64 bits is a parse error. Geometric tokens read
    // 'streets[%limit]e': "2%150e" gives 2 streets and limit 1.5, and a bare "e" gives 0 streets
    // and an infinite limit, yet an explicit "0e" is rejected. Suffix letters match in either
    // case, and the prefix of "2a" is ignored.
    return {
        // Pot fractions.
        {"75%", false, size_spec(kSizePotFraction, 0.75, 0, 0, 0, 0), Fails::no, ""},
        {"10.5%", true, size_spec(kSizePotFraction, 0.105, 0, 0, 0, 0), Fails::no, ""},
        {"1e2%", false, size_spec(kSizePotFraction, 1.0, 0, 0, 0, 0), Fails::no, ""},
        {"  33%\t", false, size_spec(kSizePotFraction, 0.33, 0, 0, 0, 0), Fails::no, ""},
        {"+.5%", false, size_spec(kSizePotFraction, 0.005, 0, 0, 0, 0), Fails::no, ""},
        {"-50%", false, size_spec(kSizePotFraction, -0.5, 0, 0, 0, 0), Fails::no,
         ""}, // no range test
        {"1.5.5%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '1.5.5' (hex=312e352e35)"},
        {"%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '' (hex=)"},
        {"1e400%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '1e400' (hex=3165343030)"},
        {"1e-400%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '1e-400' (hex=31652d343030)"},
        {"inf%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from 'inf' (hex=696e66)"},
        {"nan%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from 'nan' (hex=6e616e)"},
        {"--5%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '--5' (hex=2d2d35)"},
        {"5 %", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '5 ' (hex=3520)"},
        {"\xc3\xa9%", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '\xc3\xa9' (hex=c3a9)"},
        // Relative raises.
        {" 2.5x ", true, size_spec(kSizeRelativeRaise, 2.5, 0, 0, 0, 0), Fails::no, ""},
        {"3X", true, size_spec(kSizeRelativeRaise, 3.0, 0, 0, 0, 0), Fails::no, ""},
        {" 2.5x ", false, kNone, Fails::invalid_argument,
         "Relative raise (x) is not allowed in this context"},
        {"1x", true, kNone, Fails::invalid_argument, "Relative raise must exceed 1.0x"},
        {"1.0x", true, kNone, Fails::invalid_argument, "Relative raise must exceed 1.0x"},
        {"x", true, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '' (hex=)"},
        // Fixed chips and raise caps.
        {"50", false, size_spec(kSizeFixed, 0, 0, 50, 0, 0), Fails::no, ""},
        {"50c", false, size_spec(kSizeFixed, 0, 0, 50, 0, 0), Fails::no, ""},
        {"50C", true, size_spec(kSizeFixed, 0, 0, 50, 0, 0), Fails::no, ""},
        {"-20c", false, size_spec(kSizeFixed, 0, 0, -20, 0, 0), Fails::no, ""}, // builder clamps
        {"50c3r", true, size_spec(kSizeFixed, 0, 0, 50, 3, 0), Fails::no, ""},
        {"50C3R", true, size_spec(kSizeFixed, 0, 0, 50, 3, 0), Fails::no, ""},
        {"50c3r", false, kNone, Fails::invalid_argument, "Raise cap is only valid for raises"},
        {"50c0r", true, kNone, Fails::invalid_argument, "Raise cap must be positive"},
        {"50c3c", true, kNone, Fails::invalid_argument, "Raise cap must end with 'r'"},
        {"50cr", true, kNone, Fails::invalid_argument, "Failed to parse integer from ''"},
        {"3r", true, kNone, Fails::invalid_argument, "Failed to parse integer from '3r'"},
        {"1e5", false, kNone, Fails::invalid_argument, "Failed to parse integer from '1e5'"},
        {"3000000000", false, kNone, Fails::out_of_range, "Integer value is out of range"},
        {"3000000000c", false, kNone, Fails::out_of_range, "Integer value is out of range"},
        {"99999999999999999999", false, kNone, Fails::invalid_argument,
         "Failed to parse integer from '99999999999999999999'"},
        {"2147483647c", false, size_spec(kSizeFixed, 0, 0, 2147483647, 0, 0), Fails::no, ""},
        // Geometric.
        {"3e", false, size_spec(kSizeGeometric, 0, kInf, 0, 0, 3), Fails::no, ""},
        {"e", true, size_spec(kSizeGeometric, 0, kInf, 0, 0, 0), Fails::no, ""},
        {"2%150e", false, size_spec(kSizeGeometric, 0, 1.5, 0, 0, 2), Fails::no, ""},
        {"%50E", false, size_spec(kSizeGeometric, 0, 0.5, 0, 0, 0), Fails::no, ""},
        {"0e", false, kNone, Fails::invalid_argument, "Geometric streets must be positive"},
        {"2%e", false, kNone, Fails::invalid_argument,
         "Failed to parse floating-point number from '' (hex=)"},
        {"1.5e", false, kNone, Fails::invalid_argument, "Failed to parse integer from '1.5'"},
        // All-in.
        {"a", false, size_spec(kSizeAllIn, 0, 0, 0, 0, 0), Fails::no, ""},
        {"A", true, size_spec(kSizeAllIn, 0, 0, 0, 0, 0), Fails::no, ""},
        {"2a", false, size_spec(kSizeAllIn, 0, 0, 0, 0, 0), Fails::no, ""},
        // Empty.
        {"  ", false, kNone, Fails::invalid_argument, "Empty bet size token"},
    };
}

// Runs fn and requires it to throw one of the two standard exceptions with exactly the given
// message and the matching Fails kind. A normal return is recorded as a failure, and any other
// exception type escapes to gtest, which fails the test.
template <typename Fn> void expect_failure(Fn &&fn, Fails fails, const std::string &message)
{
    try {
        fn();
        // Non-fatal, so the remaining table rows still run.
        ADD_FAILURE() << "expected an error: " << message;
    } catch (const std::out_of_range &error) {
        EXPECT_EQ(fails, Fails::out_of_range) << error.what();
        EXPECT_EQ(error.what(), message);
    } catch (const std::invalid_argument &error) {
        EXPECT_EQ(fails, Fails::invalid_argument) << error.what();
        EXPECT_EQ(error.what(), message);
    }
}

void check_token_table()
{
    for (const TokenCase &c : token_cases()) {
        // The same token appears with both raise_list values, so the trace names both to identify
        // the failing row.
        SCOPED_TRACE("token '" + c.token + "' raise_list=" + std::to_string(c.raise_list));
        if (c.fails == Fails::no) {
            const SizeSpec got = parse_size_token(c.token, c.raise_list);
            EXPECT_EQ(got.kind, c.expected.kind);
            // A tolerant compare, because scaled values such as 10.5 / 100 may round; limit is
            // compared exactly, which also works for the infinite limit.
            EXPECT_DOUBLE_EQ(got.value, c.expected.value);
            EXPECT_EQ(got.limit, c.expected.limit);
            EXPECT_EQ(got.amount, c.expected.amount);
            EXPECT_EQ(got.raise_cap, c.expected.raise_cap);
            EXPECT_EQ(got.streets, c.expected.streets);
        } else {
            // Only whether the call throws matters; the parsed result is discarded.
            expect_failure([&] { parse_size_token(c.token, c.raise_list); }, c.fails, c.message);
        }
    }
}

// value is checked only when ok is true.
struct StrictCase {
    std::string text;
    bool ok;
    double value;
};

// parse_double_strict must consume the whole text. Leading whitespace is accepted but trailing
// whitespace is not, "1e308" is read while "-1e309" is rejected as overflow, and hex and
// "infinity" are refused. Only the exception type is checked here, not the message.
void check_strict_numbers()
{
    const std::vector<StrictCase> doubles = {
        {"0.5", true, 0.5},      {" \t1.25", true, 1.25}, {"+2", true, 2.0},
        {"-3.5e1", true, -35.0}, {".5", true, 0.5},       {"5.", true, 5.0},
        {"1e", false, 0},        {"", false, 0},          {"+-1", false, 0},
        {"1.5 ", false, 0},      {"0x10", false, 0},      {"infinity", false, 0},
        {"1e308", true, 1e308},  {"-1e309", false, 0},
    };
    for (const StrictCase &c : doubles) {
        SCOPED_TRACE("double '" + c.text + "'");
        if (c.ok)
            EXPECT_EQ(parse_double_strict(c.text), c.value);
        else
            EXPECT_THROW(parse_double_strict(c.text), std::invalid_argument);
    }

    struct IntCase {
        std::string text;
        Fails fails;
        std::int32_t value;
    };
    // The 32-bit limits parse exactly. "-9223372036854775808" fits in 64 bits and so throws
    // out_of_range, while "9223372036854775808" is one past the 64-bit maximum and is a plain
    // parse error.
    const std::vector<IntCase> ints = {
        {"42", Fails::no, 42},
        {"  -7", Fails::no, -7},
        {"+8", Fails::no, 8},
        {"-2147483648", Fails::no, std::numeric_limits<std::int32_t>::min()},
        {"2147483647", Fails::no, std::numeric_limits<std::int32_t>::max()},
        {"2147483648", Fails::out_of_range, 0},
        {"-9223372036854775808", Fails::out_of_range, 0}, // fits in 64 bits
        {"9223372036854775808", Fails::invalid_argument, 0},
        {"7 ", Fails::invalid_argument, 0},
        {"0x10", Fails::invalid_argument, 0},
        {"1.0", Fails::invalid_argument, 0},
        {"--1", Fails::invalid_argument, 0},
        {"", Fails::invalid_argument, 0},
    };
    // Out-of-range failures carry a fixed message, and parse failures quote the input text.
    for (const IntCase &c : ints) {
        SCOPED_TRACE("int '" + c.text + "'");
        if (c.fails == Fails::no)
            EXPECT_EQ(parse_int_strict(c.text), c.value);
        else if (c.fails == Fails::out_of_range)
            expect_failure([&] { parse_int_strict(c.text); }, c.fails,
                           "Integer value is out of range");
        else
            expect_failure([&] { parse_int_strict(c.text); }, c.fails,
                           "Failed to parse integer from '" + c.text + "'");
    }
}

} // namespace

TEST(BetSizeGrammar, ParsesEveryTokenFormOrFailsWithItsMessage)
{
    check_token_table();
}

TEST(BetSizeGrammar, StrictReadersUseWholeTextAndCFormat)
{
    check_strict_numbers();
}

TEST(BetSizeGrammar, ListsSkipEmptyPiecesAndStopAtFirstBadToken)
{
    // The empty piece between the two commas is skipped, not reported.
    const std::vector<SizeSpec> two = parse_size_list("50%,,75%", false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_DOUBLE_EQ(two[0].value, 0.5);
    EXPECT_DOUBLE_EQ(two[1].value, 0.75);
    // Pieces holding only whitespace are skipped too, so the list comes back empty without an
    // error.
    EXPECT_TRUE(parse_size_list(",, ,", true).empty());
    EXPECT_TRUE(parse_size_list("", false).empty());

    // "0,5%" is two tokens: 0 chips, then 5 percent.
    const std::vector<SizeSpec> comma = parse_size_list("0,5%", false);
    ASSERT_EQ(comma.size(), 2u);
    EXPECT_EQ(comma[0].kind, kSizeFixed);
    EXPECT_EQ(comma[1].kind, kSizePotFraction);

    // " x" trims to "x", which has no number before the multiplier, so the message quotes an empty
    // string.
    expect_failure([] { parse_size_list("50%, x", true); }, Fails::invalid_argument,
                   "Failed to parse floating-point number from '' (hex=)");
    // Tokens are read in order and the first failure is thrown, so the bad "0e" after it is never
    // reached.
    expect_failure([] { parse_size_list("1e5, 0e", false); }, Fails::invalid_argument,
                   "Failed to parse integer from '1e5'");

    // Bets are read first: with both lists bad, the bet list's error wins.
    expect_failure([] { parse_bet_raise_sizes("2x", "0e"); }, Fails::invalid_argument,
                   "Relative raise (x) is not allowed in this context");
    // The bet list is read without raise context and the raise list with it, so "2.5x" and "50c3r"
    // are accepted only in the second argument.
    const SeatBetSizes seat = parse_bet_raise_sizes("33%, a", "2.5x, 50c3r");
    ASSERT_EQ(seat.bets.size(), 2u);
    ASSERT_EQ(seat.raises.size(), 2u);
    EXPECT_EQ(seat.bets[1].kind, kSizeAllIn);
    EXPECT_EQ(seat.raises[1].raise_cap, 3);
    // parse_bet_sizes yields the same specs as the bet half of the pair reader.
    EXPECT_EQ(parse_bet_sizes("33%, a"), seat.bets);
    expect_failure([] { parse_bet_sizes("3x"); }, Fails::invalid_argument,
                   "Relative raise (x) is not allowed in this context");
}

// The application runs under the user's locale; a decimal-comma locale must not change how "0.5"
// is read.
TEST(BetSizeGrammar, ReadsTheSameUnderADecimalCommaLocale)
{
    // The helper switches the whole process's C locale, so everything below runs under it.
    if (!tarvena_test::useDecimalCommaLocale())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not available and could not be generated";
    // Confirms the switch took effect before the results are trusted.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // The C library's own reader now stops at the ".", which is what the grammar must not do.
    char *end = nullptr;
    // The library's strtod stops at the '.', so the call returns 0.0.
    EXPECT_EQ(std::strtod("0.5", &end), 0.0);

    // Both tables are rerun unchanged; any locale dependence would change a parsed value or a
    // message.
    check_token_table();
    check_strict_numbers();
    EXPECT_EQ(parse_double_strict("0.5"), 0.5);
    // The grammar accepts only '.' as the decimal point, even under this locale.
    EXPECT_THROW(parse_double_strict("0,5"), std::invalid_argument);

    // Restores the C locale so later tests in the same process read numbers as before.
    std::setlocale(LC_ALL, "C");
}

namespace tarvena {
namespace {

// The plain number form that the typed-text readers share with the interface.
TEST(PlainNumber, ReadsDecimalsAndTellsOverflowFromUnderflow)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *text;
        double value;
    };
    // Overflow yields a signed infinity and underflow yields 0, neither failing. The mantissa
    // counts toward the magnitude: "1000e306" overflows while "0.0001e310" gives 1e306. A zero
    // mantissa with a huge exponent still reads as 0.
    const Case taken[] = {
        {"5", 5.0},        {"5.", 5.0},          {".5", 0.5},         {"+0.25", 0.25},
        {"-2", -2.0},      {"1e2", 100.0},       {"1E-1", 0.1},       {"1e309", inf},
        {"-1e309", -inf},  {"1000e306", inf},    {"0.0001e310", 1e306}, {"1e-400", 0.0},
        {"1000e-330", 0.0}, {"0.000e999999999999", 0.0}, {"00012", 12.0},
    };
    for (const Case &c : taken) {
        SCOPED_TRACE(c.text);
        // An empty optional means the text is not a number in this form.
        const std::optional<double> value = read_plain_number(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
    // Rejected: surrounding whitespace, a decimal comma, a lone sign or dot, an exponent without
    // digits, named values, hex, doubled signs and trailing characters.
    for (const char *text : {"", ".", "+", "-", "e5", "1e", "1e+", " 5", "5 ", "1,5", "1.5.5",
                             "inf", "nan", "Infinity", "0x10", "--1", "5%", "1e5.5"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_plain_number(text).has_value());
    }
}

} // namespace
} // namespace tarvena
