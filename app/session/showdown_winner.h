// Which of two hands wins at showdown on a complete board: the core of the controller's
// showdownWinner, free of Qt so that it can be tested on its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvena_app {

struct ShowdownOutcome {
    std::string winner = "UNKNOWN"; // "OOP", "IP", "TIE" or "UNKNOWN"
    std::int32_t oopStrength = 0;   // HandStrength of the first hand, 0 when unknown
    std::int32_t ipStrength = 0;
};

// `board` (at least five cards; bytes after the fifth card ignored), `oop` and `ip` (two cards
// each; bytes after the fourth ignored) as compact card text without blanks. "UNKNOWN" with both
// strengths 0 when a text is too short, a pair of characters is not a card, or a card repeats
// among the nine.
ShowdownOutcome showdownWinner(std::string_view board, std::string_view oop, std::string_view ip);

} // namespace tarvena_app
