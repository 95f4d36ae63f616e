// Strict number readers and the bet-size grammar.
//
// A seat's bet or raise sizes for one street arrive as a comma-separated text such as
// "33%, 75%, a" or "2.5x, 50c3r". This file reads such a text into `SizeSpec` records; what a
// size means in chips at a decision is `bet_amount`'s business (tree_config.h).
//
// Numbers are read in the "C" manner whatever the process locale (the application switches to
// the user's locale at start-up, and a decimal-comma locale must not turn "0.5" into an error).
// All functions are pure and may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvena {

// Values of `SizeSpec::kind`.
inline constexpr std::uint32_t kSizePotFraction = 0;   // "75%": fraction of the pot after a call
inline constexpr std::uint32_t kSizeRelativeRaise = 1; // "2.5x": multiple of the open bet
inline constexpr std::uint32_t kSizeFixed = 2;         // "50c", "50", "50c3r": chips
inline constexpr std::uint32_t kSizeGeometric = 3;     // "3e", "2%150e", "e"
inline constexpr std::uint32_t kSizeAllIn = 4;         // "a"

// One parsed size. Fields a kind does not use are 0 (`limit` included, except for kind 3).
struct SizeSpec {
    std::uint32_t kind = kSizePotFraction;
    double value = 0.0;      // kind 0: pot fraction (percent / 100); kind 1: the multiplier
    double limit = 0.0;      // kind 3: cap as a pot fraction, +infinity when none
    std::int32_t amount = 0; // kind 2: chips added on top of the open bet
    std::int32_t raise_cap =
        0;                    // kind 2: offered only while bets+raises on the street < cap; 0 none
    std::int32_t streets = 0; // kind 3: streets to spread the stack over, 0 = streets that remain

    bool operator==(const SizeSpec &) const = default;
};

// The sizes of one seat on one street: opening bets, then raises.
struct SeatBetSizes {
    std::vector<SizeSpec> bets;
    std::vector<SizeSpec> raises;

    bool operator==(const SeatBetSizes &) const = default;
};

// Result of scanning a number off the front of a text in the "C" manner.
enum class NumberScanStatus : std::uint8_t {
    ok,
    no_number,    // no number begins the text (after white space and a sign)
    out_of_range, // the value overflows the type (floating point: or underflows to zero)
};

template <typename T> struct NumberScan {
    T value{};
    std::size_t consumed = 0; // characters used, leading white space and sign included
    NumberScanStatus status = NumberScanStatus::no_number;
};

// Reads a decimal floating-point number (optional fraction and exponent) from the front of the
// text: leading white space (" \t\n\v\f\r") and one "+" or "-" are accepted. Like the C library's
// conversion in the "C" locale, it also reads "inf", "infinity" and "nan" (callers that want
// finite numbers test the value). Hexadecimal forms are not read.
NumberScan<double> scan_c_double(std::string_view text);

// Reads a base-10 integer from the front of the text with the same white-space and sign rules;
// out_of_range when it does not fit in 64 bits.
NumberScan<std::int64_t> scan_c_integer(std::string_view text);

// A whole text that is one plain decimal number: an optional sign, digits with an optional
// fraction ("5", "5.", "5.25") or a fraction alone (".5"), then an optional exponent ("1e-9");
// nothing else, no blanks, no "inf", "nan" or hexadecimal. Gives the value, +-infinity when it
// overflows and +-0 when it underflows, or nothing when the text is not of that form. The
// interface's readers take exactly the same form, so both refuse the same numbers.
std::optional<double> read_plain_number(std::string_view text);

// The whole text must be one finite number (white space allowed in front only).
// Throws std::invalid_argument "Failed to parse floating-point number from '<text>' (hex=<bytes as
// lower-case hex>)" when no number begins the text, it overflows or underflows, it is not finite,
// or characters are left over.
double parse_double_strict(std::string_view text);

// The whole text must be one base-10 integer (white space allowed in front only).
// Throws std::invalid_argument "Failed to parse integer from '<text>'" when no number begins the
// text, it does not fit in 64 bits or characters are left over; std::out_of_range "Integer value
// is out of range" when it fits in 64 bits but not in 32.
std::int32_t parse_int_strict(std::string_view text);

// One token of a size list (see the grammar in bet_size.cpp). `raise_list` allows the relative
// ("x") and raise-capped ("50c3r") forms. Throws std::invalid_argument with a fixed message, or
// std::out_of_range "Integer value is out of range".
SizeSpec parse_size_token(std::string_view token, bool raise_list);

// A comma-separated list; empty pieces are skipped, so "" and ", ," give an empty list. The first
// bad token's error ends the call.
std::vector<SizeSpec> parse_size_list(std::string_view text, bool raise_list);

// Bets (read first, so its error wins when both texts are bad), then raises.
SeatBetSizes parse_bet_raise_sizes(std::string_view bet_text, std::string_view raise_text);

// A bet list on its own (the out-of-position seat's leading bets).
std::vector<SizeSpec> parse_bet_sizes(std::string_view bet_text);

} // namespace tarvena
