/*
 * Decides a heads-up showdown from card text. It parses five board cards and two cards per seat,
 * refuses any card that repeats, ranks both hands with the engine's evaluator and names the
 * stronger one. A parse failure thrown from the card reader is caught and becomes the default
 * unknown outcome.
 */
#include "app/session/showdown_winner.h"

#include <array>
#include <exception>

#include "solver_engine/cards.h"
#include "solver_engine/evaluator.h"

namespace tarvena_app {

ShowdownOutcome showdownWinner(std::string_view board, std::string_view oop, std::string_view ip)
{
    ShowdownOutcome outcome;
    // Ten characters are five two-character cards, so shorter board text cannot hold a full board.
    if (board.size() < 10 || oop.size() < 4 || ip.size() < 4)
        return outcome;
    try {
        std::array<tarvena::CardCode, 5> cards{};
        for (std::size_t i = 0; i < 5; ++i)
            cards[i] = tarvena::parse_card(board.substr(2 * i, 2));
        const auto handOf = [](std::string_view text) {
            return std::array<tarvena::CardCode, 2>{tarvena::parse_card(text.substr(0, 2)),
                                                    tarvena::parse_card(text.substr(2, 2))};
        };
        const auto first = handOf(oop);
        const auto second = handOf(ip);
        // Nine different cards, or no comparison: a repeated card is no real showdown.
        tarvena::CardMask seen = 0;
        for (const tarvena::CardCode card : {cards[0], cards[1], cards[2], cards[3], cards[4],
                                             first[0], first[1], second[0], second[1]}) {
            if (seen & tarvena::card_bit(card))
                return outcome;
            seen |= tarvena::card_bit(card);
        }
        // The hand code carries the first card in its low byte and the second in the next byte.
        const tarvena::HandStrength a = tarvena::evaluate_hand(
            static_cast<tarvena::HandCode>(first[0] | (first[1] << 8)), cards);
        const tarvena::HandStrength b = tarvena::evaluate_hand(
            static_cast<tarvena::HandCode>(second[0] | (second[1] << 8)), cards);
        outcome.oopStrength = static_cast<std::int32_t>(a);
        outcome.ipStrength = static_cast<std::int32_t>(b);
        // The larger HandStrength wins, and equal strengths are a tie.
        outcome.winner = a > b ? "OOP" : a < b ? "IP" : "TIE";
    } catch (const std::exception &) {
        return ShowdownOutcome{};
    }
    return outcome;
}

} // namespace tarvena_app
