/*
 * Checks bet sizing and tree-config validation against hand-worked numbers. Two base contexts, one
 * with no bet open and one facing a bet, are copied and altered into a table of size specs and
 * expected chip amounts. Another test sizes strings through parse_size_list, and a third checks
 * which starting pot and stack pairs validate_tree_config accepts and the exact message it throws
 * for the rest.
 */
#include "solver_engine/tree_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tarvena;

namespace {

// Serves both as an uncapped geometric limit and as an infinite pot fraction that must still land
// on the all-in.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMaxI32 = std::numeric_limits<std::int32_t>::max();

// A decision with no bet open: pot after call 100, 450 behind the opponent.
BetSizingContext open_context()
{
    BetSizingContext c;
    c.pot_if_call = 100;
    c.current_level = 0;
    c.to_call = 0;
    c.allin_amount = 450;
    c.min_amount = 1;
    c.streets_left = 3;
    c.bets_this_street = 0;
    // Kept equal to allin_amount / pot_if_call, 450 / 100; the geometric expectations are worked
    // from this ratio.
    c.stack_to_pot = 4.5;
    return c;
}

// Facing a bet of 40 into 100: pot after call 180, the opponent has 410 behind.
BetSizingContext facing_context()
{
    BetSizingContext c;
    c.pot_if_call = 180;
    c.current_level = 40;
    c.to_call = 40;
    c.allin_amount = 450;
    // 80 is the bet of 40 plus a raise of the same size, so smaller raises are lifted to 80.
    c.min_amount = 80;
    c.streets_left = 2;
    c.bets_this_street = 1;
    // About 2.278: the 410 the opponent has behind after calling, over the 180 pot.
    c.stack_to_pot = 410.0 / 180.0;
    return c;
}

SizeSpec pot_fraction(double value)
{
    return SizeSpec{kSizePotFraction, value, 0, 0, 0, 0};
}
SizeSpec relative(double value)
{
    return SizeSpec{kSizeRelativeRaise, value, 0, 0, 0, 0};
}
SizeSpec fixed(std::int32_t amount)
{
    return SizeSpec{kSizeFixed, 0, 0, amount, 0, 0};
}
SizeSpec geometric(std::int32_t streets, double limit)
{
    // Streets 0 falls back to the context's streets_left, as the first geometric row works out
    // over 3 streets.
    return SizeSpec{kSizeGeometric, 0, limit, 0, 0, streets};
}
SizeSpec allin()
{
    return SizeSpec{kSizeAllIn, 0, 0, 0, 0, 0};
}

struct AmountCase {
    std::string name;
    SizeSpec size;
    BetSizingContext context;
    std::int32_t expected;
};

std::vector<AmountCase> amount_cases()
{
    BetSizingContext pot30 = open_context();
    pot30.pot_if_call = 30;
    BetSizingContext no_stack = open_context();
    no_stack.allin_amount = 0;
    no_stack.stack_to_pot = 0.0;
    BetSizingContext deep = open_context();
    deep.stack_to_pot = 13.0;
    deep.allin_amount = 1300;
    BetSizingContext crossed = facing_context();
    crossed.min_amount = 500; // above the all-in amount: the minimum wins
    BetSizingContext last_street = open_context();
    last_street.streets_left = 0;
    BetSizingContext high_level = facing_context();
    // Any fixed amount added to this level passes the 32-bit limit, so the row using it expects
    // the result to stop at the all-in of kMaxI32.
    high_level.current_level = kMaxI32 - 10;
    high_level.min_amount = kMaxI32 - 5;
    high_level.allin_amount = kMaxI32;

    // Rows expect fractions of pot_if_call and multiples of current_level rounded half away from
    // zero, fixed amounts added to current_level (40 + 30 = 70, lifted to 80), and results clamped
    // to min_amount and allin_amount, with the minimum winning when they cross. Geometric sizing
    // is the pot times g = ((2 x stack_to_pot + 1)^(1/streets) - 1) / 2, capped at the limit; over
    // one street g = (10 - 1) / 2 = 4.5, the 450 all-in.
    return {
        {"half away from zero: 0.75 x 30 = 22.5", pot_fraction(0.75), pot30, 23},
        {"33% of 100", pot_fraction(0.33), open_context(), 33},
        {"0.5% of 100 is 0.5, rounds up to 1", pot_fraction(0.005), open_context(), 1},
        {"0.4% rounds to 0, gives the minimum", pot_fraction(0.004), open_context(), 1},
        {"zero fraction gives the minimum", pot_fraction(0.0), open_context(), 1},
        {"negative fraction gives the minimum", pot_fraction(-0.5), open_context(), 1},
        {"above the stack gives the all-in", pot_fraction(10.0), open_context(), 450},
        {"huge percentage", pot_fraction(1e300), open_context(), 450},
        {"infinite fraction", pot_fraction(kInf), open_context(), 450},
        {"NaN fraction", pot_fraction(std::nan("")), open_context(), 1},
        {"fraction with the bounds crossed", pot_fraction(0.5), crossed, 500},
        {"2.5x of 40", relative(2.5), facing_context(), 100},
        {"1.5x of 40 is below the minimum raise", relative(1.5), facing_context(), 80},
        {"huge multiple", relative(1e308), facing_context(), 450},
        {"fixed 30 on top of 40", fixed(30), facing_context(), 80},
        {"fixed 100 on top of 40", fixed(100), facing_context(), 140},
        {"fixed past the stack", fixed(1000), facing_context(), 450},
        {"fixed near the 32-bit limit on top of the bet", fixed(kMaxI32), facing_context(), 450},
        {"fixed on a level near the 32-bit limit", fixed(kMaxI32), high_level, kMaxI32},
        {"negative fixed", fixed(-1000000), facing_context(), 80},
        {"fixed with the bounds crossed", fixed(10), crossed, 500},
        // (2 x 4.5 + 1)^(1/3) = 10^(1/3) = 2.1544; g = 0.5772 -> 57.72 of 100.
        {"geometric over the streets left", geometric(0, kInf), open_context(), 58},
        // (10)^(1/2) = 3.1623; g = 1.0811.
        {"geometric over two streets", geometric(2, kInf), open_context(), 108},
        {"geometric over one street is the all-in", geometric(1, kInf), open_context(), 450},
        // 27^(1/3) = 3: g = 1, capped at 0.5.
        {"geometric, stack 13 pots, 3 streets", geometric(3, kInf), deep, 100},
        {"geometric capped at half the pot", geometric(3, 0.5), deep, 50},
        {"geometric with no stack behind", geometric(0, kInf), no_stack, 1},
        {"geometric with no street left", geometric(0, kInf), last_street, 1},
        {"geometric, negative cap", geometric(2, -1.0), open_context(), 1},
        {"all-in", allin(), open_context(), 450},
        {"all-in is not clamped", allin(), crossed, 450},
        {"unknown kind gives the minimum, unclamped", SizeSpec{9, 5, 0, 0, 0, 0}, crossed, 500},
    };
}

} // namespace

TEST(BetAmount, MatchesTheWorkedTable)
{
    for (const AmountCase &c : amount_cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bet_amount(c.size, c.context), c.expected);
    }
}

TEST(BetAmount, WorksOnParsedSizes)
{
    const BetSizingContext context = facing_context();
    // Judging by the expected amounts, the five entries parse in order to a pot fraction, a
    // relative raise, a fixed 50 on top of the bet, a two-street geometric size and the all-in.
    const std::vector<SizeSpec> raises = parse_size_list("60%, 2.5x, 50c3r, 2%150e, a", true);
    std::vector<std::int32_t> amounts;
    for (const SizeSpec &size : raises)
        amounts.push_back(bet_amount(size, context));
    // 0.6 x 180 = 108; 2.5 x 40; 40 + 50; two streets: g = (sqrt(2 x 410/180 + 1) - 1) / 2.
    const double g = (std::sqrt(2.0 * 410.0 / 180.0 + 1.0) - 1.0) / 2.0;
    // Built from the same floating-point formula rather than a literal; it comes to 180 x 0.6785 =
    // 122.1, so 122.
    const auto geometric_amount = static_cast<std::int32_t>(std::round(180.0 * g));
    EXPECT_EQ(amounts, (std::vector<std::int32_t>{108, 100, 90, geometric_amount, 450}));
}

TEST(TreeConfigValidation, RejectsDegenerateOrOverflowingPotsAndStacks)
{
    struct Case {
        std::int32_t pot;
        std::int32_t stack;
        std::string message; // empty: accepted
    };
    // Starting pot plus twice the effective stack must stay within 2^31 - 1; the pot 2 row sums to
    // 2 + 2147483646 = 2147483648, one chip too many.
    const std::vector<Case> cases = {
        {100, 450, ""},
        {1, 1, ""},
        {1, 1073741823, ""}, // 1 + 2 x 1073741823 = 2^31 - 1
        {0, 450, "Starting pot must be positive"},
        {-5, 450, "Starting pot must be positive"},
        {100, 0, "Effective stack must be positive"},
        {100, -1, "Effective stack must be positive"},
        {2, 1073741823, "Starting pot plus both stacks must not exceed 2147483647 chips"},
        {kMaxI32, kMaxI32, "Starting pot plus both stacks must not exceed 2147483647 chips"},
    };
    // A fresh TreeConfig per row leaves every other field at its default, so only pot and stack
    // decide the outcome.
    for (const Case &c : cases) {
        TreeConfig config;
        config.starting_pot = c.pot;
        config.effective_stack = c.stack;
        SCOPED_TRACE(std::to_string(c.pot) + " / " + std::to_string(c.stack));
        if (c.message.empty()) {
            EXPECT_NO_THROW(validate_tree_config(config));
        } else {
            // try and ADD_FAILURE rather than EXPECT_THROW, so the exact message can be compared
            // as well as the type.
            try {
                validate_tree_config(config);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument &error) {
                // EXPECT_EQ compares the const char* from what() with a std::string, so the text
                // is compared, not the pointer.
                EXPECT_EQ(error.what(), c.message);
            }
        }
    }
}
