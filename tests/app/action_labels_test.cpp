/*
 * Checks how the session names a plan action. Both label functions run over one table of kind,
 * amount and pot, so the short type text and the display text stay in step. actionTypeName is
 * checked on raw kinds. A second test deals card codes outside [0, 52) and expects one
 * std::out_of_range message for each.
 */
#include "app/session/action_labels.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Value-initialises the action so that every field but kind and amount is zero; only those two
// vary between cases.
tarvena::PlanAction action(std::uint8_t kind, std::int32_t amount)
{
    tarvena::PlanAction a{};
    a.kind = kind;
    a.amount = amount;
    return a;
}

} // namespace

TEST(ActionLabels, NameEveryKindWithItsSizeInWholePercentOfThePot)
{
    struct Case {
        std::uint8_t kind;
        std::int32_t amount;
        std::int32_t pot;
        const char *type;
        const char *label;
    };
    // A size is amount over pot in percent, rounded to a whole number: 2 of 3 is 66.7 and shows
    // 67, 1 of 8 is 12.5 and shows 12, and 3 of 8 is 37.5 and shows 38. A pot of zero or below
    // drops the percentage. Kind 7 takes the amount as a card code, and kinds 0 and 8 lie outside
    // the known kinds.
    const Case cases[] = {
        {1, 0, 100, "fold", "Fold"},
        {2, 0, 100, "check", "Check"},
        {3, 50, 100, "call", "Call"},
        {4, 75, 100, "bet 75%", "Bet 75%"},
        {4, 33, 100, "bet 33%", "Bet 33%"},
        {4, 2, 3, "bet 67%", "Bet 67%"},
        {4, 1, 8, "bet 12%", "Bet 12%"}, // 12.5 percent: an exact half goes to the even neighbour
        {4, 3, 8, "bet 38%", "Bet 38%"}, // 37.5 percent
        {4, 150, 100, "bet 150%", "Bet 150%"},
        {4, 250000, 10, "bet 2500000%", "Bet 2500000%"}, // no thousands separators
        {5, 300, 100, "raise 300%", "Raise 300%"},
        {4, 75, 0, "bet", "Bet"}, // no pot to measure against
        {5, 75, -5, "raise", "Raise"},
        {6, 900, 100, "allin", "All-In"},
        {6, 900, 0, "allin", "All-In"},
        {7, 50, 100, "chance", "Ah"},
        {7, 0, 0, "chance", "2c"},
        {0, 10, 100, "none", "Action"},
        {8, 10, 100, "none", "Action"},
    };
    // The streamed kind and amount name the failing row, because a loop over a table otherwise
    // reports only the line of the check.
    for (const Case &c : cases) {
        const tarvena::PlanAction a = action(c.kind, c.amount);
        EXPECT_EQ(tarvena_app::actionShortLabel(a, c.pot), c.type)
            << int(c.kind) << "/" << c.amount;
        EXPECT_EQ(tarvena_app::actionDisplayLabel(a, c.pot), c.label)
            << int(c.kind) << "/" << c.amount;
    }
    EXPECT_EQ(tarvena_app::actionTypeName(4), "bet");
    EXPECT_EQ(tarvena_app::actionTypeName(5), "raise");
    EXPECT_EQ(tarvena_app::actionTypeName(255), "none");
}

TEST(ActionLabels, ADealOfAnInvalidCardFails)
{
    // 306 is 50 past 256, so a code cut to 8 bits would read as a valid card; it must still fail,
    // as must -1 and 52, the first code past the deck.
    for (std::int32_t card : {52, 255, 256 + 50, -1}) {
        try {
            tarvena_app::actionDisplayLabel(action(7, card), 100);
            ADD_FAILURE() << "no error for card " << card;
        } catch (const std::out_of_range &error) {
            EXPECT_STREQ(error.what(), "Card code must be in [0, 52)");
        }
    }
}
