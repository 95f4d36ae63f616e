// Which hand wins at showdown: the strengths of the evaluator, and "UNKNOWN" whenever the texts
// do not describe nine different readable cards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/showdown_winner.h"
#include "solver_engine/cards.h"
#include "solver_engine/evaluator.h"

namespace {

struct ShowdownCase {
    const char *board;
    const char *oop;
    const char *ip;
    const char *winner;
};

std::int32_t strengthOf(const char *hand, const char *board)
{
    const std::string h(hand);
    const std::string b(board);
    std::vector<tarvena::CardCode> cards;
    for (std::size_t i = 0; i < 10; i += 2)
        cards.push_back(tarvena::parse_card(b.substr(i, 2)));
    return static_cast<std::int32_t>(
        tarvena::evaluate_hand(tarvena::make_hand(tarvena::parse_card(h.substr(0, 2)),
                                                  tarvena::parse_card(h.substr(2, 2))),
                               cards));
}

} // namespace

TEST(ShowdownWinner, ComparesTheTwoHandsOnTheBoard)
{
    const ShowdownCase cases[] = {
        {"AhKsQdJc2h", "Tc9c", "2c2d", "OOP"}, // straight against three of a kind
        {"AhKsQdJc2h", "2c2d", "Tc9c", "IP"},
        {"AhKsQdJc2h", "3c4d", "3d4c", "TIE"},     // both play the board's ace high
        {"ahksqdjc2h", "tC9C", "2c2d", "OOP"},     // either case
        {"AhKsQdJc2h7s8s", "Tc9c", "2c2d", "OOP"}, // cards beyond the fifth are ignored
        {"AhKsQdJc2h", "Tc9cAs", "2c2dKh", "OOP"}, // and beyond a hand's second
    };
    for (const ShowdownCase &c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + c.oop + " " + c.ip);
        const tarvena_app::ShowdownOutcome outcome =
            tarvena_app::showdownWinner(c.board, c.oop, c.ip);
        EXPECT_EQ(outcome.winner, c.winner);
        EXPECT_EQ(outcome.oopStrength, strengthOf(c.oop, "AhKsQdJc2h"));
        EXPECT_EQ(outcome.ipStrength, strengthOf(c.ip, "AhKsQdJc2h"));
        EXPECT_GT(outcome.oopStrength, 0);
    }
}

TEST(ShowdownWinner, AnythingButNineDifferentReadableCardsIsUnknown)
{
    const ShowdownCase cases[] = {
        {"AhKsQd", "Tc9c", "2c2d", ""},     // flop only
        {"AhKsQdJc", "Tc9c", "2c2d", ""},   // no river
        {"AhKsQdJcXx", "Tc9c", "2c2d", ""}, // fifth card unreadable
        {"AhKsQdJc2h", "Tc9", "2c2d", ""},  // a hand too short
        {"AhKsQdJc2h", "Tc9x", "2c2d", ""}, // a suit that is no suit
        {"AhKsQdJc2h", "Tc9c",
         "2c\x01"
         "d",
         ""},                               // a byte that is no card
        {"AhKsQdJc2h", "AhTc", "2c2d", ""}, // a hole card on the board
        {"AhKsQdJc2h", "Tc9c", "Tc2d", ""}, // a card in both hands
        {"AhKsQdJc2h", "TcTc", "2c2d", ""}, // a card twice in one hand
        {"AhKsAhJc2h", "Tc9c", "2c2d", ""}, // a card twice on the board
        {"", "", "", ""},
    };
    for (const ShowdownCase &c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + c.oop + " " + c.ip);
        const tarvena_app::ShowdownOutcome outcome =
            tarvena_app::showdownWinner(c.board, c.oop, c.ip);
        EXPECT_EQ(outcome.winner, "UNKNOWN");
        EXPECT_EQ(outcome.oopStrength, 0);
        EXPECT_EQ(outcome.ipStrength, 0);
    }
}
