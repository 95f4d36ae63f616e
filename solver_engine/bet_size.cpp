/*
 * Turns seat bet-size texts into SizeSpec records and supplies the locale-independent number
 * readers they rely on. parse_bet_raise_sizes and parse_bet_sizes hand each text to
 * parse_size_list. That function cuts the text at commas and passes every non-empty piece to
 * parse_size_token, which picks a form from the token's last character and reads its numbers
 * through parse_double_strict and parse_int_strict. Those two wrap scan_c_double and
 * scan_c_integer, which skip white space and a sign by hand and leave the digits to
 * std::from_chars or to an overflow-checked loop, so no locale setting is consulted.
 * read_plain_number applies a tighter whole-text grammar of its own, and no function keeps state
 * between calls.
 */
#include "solver_engine/bet_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace tarvena {

namespace {

// White space as the "C" locale's isspace sees it.
bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

char to_lower_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Drops C white space from both ends; an empty or all-blank text gives an empty view, because
// begin reaches end before the second loop starts.
std::string_view trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_c_space(text[begin]))
        ++begin;
    while (end > begin && is_c_space(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Index just past leading white space and one optional sign; `negative` tells the sign.
std::size_t skip_space_and_sign(std::string_view text, bool &negative)
{
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

// Gives two lower-case hex digits per byte, high nibble first, so n bytes become 2n characters;
// the byte is read as unsigned so both shifts index within the 16-entry table.
std::string hex_bytes(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0xF]);
    }
    return out;
}

// The message carries the text twice, as written and as hex, so bytes that do not print can still
// be told apart in the error.
[[noreturn]] void throw_bad_double(std::string_view text)
{
    throw std::invalid_argument("Failed to parse floating-point number from '" + std::string(text) +
                                "' (hex=" + hex_bytes(text) + ")");
}

[[noreturn]] void throw_bad_integer(std::string_view text)
{
    throw std::invalid_argument("Failed to parse integer from '" + std::string(text) + "'");
}

} // namespace

// Checks the whole grammar by hand before converting, because std::from_chars alone would also
// take "inf" and "nan"; only the digits from mantissa_begin on are handed over, and the sign is
// applied at the end.
std::optional<double> read_plain_number(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa_begin = i;
    std::size_t int_digits = 0;
    std::size_t frac_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
        ++int_digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
            ++frac_digits;
        }
    }
    // A lone sign, a lone point or "e5" has no mantissa digits and is refused here.
    if (int_digits + frac_digits == 0)
        return std::nullopt;
    const std::size_t mantissa_end = i;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are refused.
        if (i >= text.size() || !is_digit(text[i]))
            return std::nullopt;
        for (; i < text.size() && is_digit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        if (exponent_negative)
            exponent = -exponent;
    }
    // Anything after the number, trailing blanks included, makes the whole text not a number.
    if (i != text.size())
        return std::nullopt;

    double value = 0.0;
    const char *first = text.data() + mantissa_begin;
    const auto [ptr, ec] =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Overflow or underflow: the decimal order of the first significant digit tells which.
        std::int64_t order = 0;
        bool found = false;
        // position counts down from the number of integer digits, so the first digit has order
        // int_digits - 1 and digits after the point go negative. Example: "0.001e-400" gives
        // orders 0, -1, -2, -3, the '1' sets order -3, and -3 + -400 < 0 gives 0; "1e400" gives
        // order 0, and 0 + 400 > 0 gives +infinity.
        std::int64_t position = static_cast<std::int64_t>(int_digits); // digits before the point
        for (std::size_t k = mantissa_begin; k < mantissa_end && !found; ++k) {
            if (text[k] == '.')
                continue;
            --position;
            if (text[k] != '0') {
                order = position;
                found = true;
            }
        }
        value = found && order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    // The sign is applied last, so an overflowing "-1e400" gives -infinity and an underflowing
    // "-1e-400" gives -0.0.
    return negative ? -value : value;
}

// Reports how far it read instead of failing on trailing text. consumed counts from the start of
// text, leading blanks and sign included, so callers compare it with text.size() to demand a
// whole-text number. Example: "  -2.5kg" gives -2.5 with consumed 6 and status ok.
NumberScan<double> scan_c_double(std::string_view text)
{
    NumberScan<double> scan;
    bool negative = false;
    const std::size_t start = skip_space_and_sign(text, negative);
    // std::from_chars takes its own "-"; a second sign after ours is not a number.
    if (start >= text.size() || text[start] == '+' || text[start] == '-')
        return scan;
    double value = 0.0;
    const char *first = text.data() + start;
    const char *last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Only a missing number leaves status no_number and consumed 0; an out-of-range result still
    // reports how many characters it spans, with value left at 0.
    if (ec == std::errc::invalid_argument)
        return scan;
    scan.consumed = static_cast<std::size_t>(ptr - text.data());
    if (ec == std::errc::result_out_of_range) {
        scan.status = NumberScanStatus::out_of_range;
        return scan;
    }
    // from_chars was started past our sign, so the sign is applied here, which also keeps "-inf"
    // and "-0" negative.
    scan.value = negative ? -value : value;
    scan.status = NumberScanStatus::ok;
    return scan;
}

NumberScan<std::int64_t> scan_c_integer(std::string_view text)
{
    NumberScan<std::int64_t> scan;
    bool negative = false;
    std::size_t i = skip_space_and_sign(text, negative);
    if (i >= text.size() || !is_digit(text[i]))
        return scan;
    // Magnitude limit: 2^63 - 1, or 2^63 for a negative number.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // magnitude > (limit - digit) / 10 is the same test as magnitude * 10 + digit > limit,
        // without computing the product. Example for a positive number: at magnitude
        // 922337203685477580, digit 7 still fits and gives the int64 maximum, while digit 8 sets
        // overflow.
        if (magnitude > (limit - digit) / 10)
            overflow = true; // keep consuming digits, as the C conversion does
        else
            magnitude = magnitude * 10 + digit;
    }
    // On overflow consumed still covers the whole digit run, so a 20-digit number followed by
    // other text reports all 20 digits and out_of_range.
    scan.consumed = i;
    if (overflow) {
        scan.status = NumberScanStatus::out_of_range;
        return scan;
    }
    if (negative)
        scan.value = magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    else
        scan.value = static_cast<std::int64_t>(magnitude);
    scan.status = NumberScanStatus::ok;
    return scan;
}

// consumed must equal the full size, so trailing blanks fail; isfinite refuses the "inf" and "nan"
// that scan_c_double accepts.
double parse_double_strict(std::string_view text)
{
    const NumberScan<double> scan = scan_c_double(text);
    if (scan.status != NumberScanStatus::ok || scan.consumed != text.size() ||
        !std::isfinite(scan.value))
        throw_bad_double(text);
    return scan.value;
}

// Range is checked in two stages so callers can tell the errors apart: past 64 bits is a parse
// failure (invalid_argument), past 32 bits only is out_of_range. Example: "3000000000" fits in
// int64 and throws out_of_range.
std::int32_t parse_int_strict(std::string_view text)
{
    const NumberScan<std::int64_t> scan = scan_c_integer(text);
    if (scan.status != NumberScanStatus::ok || scan.consumed != text.size())
        throw_bad_integer(text);
    if (scan.value < std::numeric_limits<std::int32_t>::min() ||
        scan.value > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("Integer value is out of range");
    return static_cast<std::int32_t>(scan.value);
}

// Grammar of one token, decided by its last character (either case):
//   "<n>x"            relative raise (raise lists only), n > 1
//   "<n>c", "<n>"     fixed chips; "<n>c<k>r" adds a raise cap k >= 1 (raise lists only)
//   "<k>e", "<k>%<p>e", "e"  geometric over k streets (0 = those left), capped at p percent
//   "a"               all-in (anything before the "a" is ignored)
//   "<p>%"            p percent of the pot after a call
SizeSpec parse_size_token(std::string_view token, bool raise_list)
{
    token = trim(token);
    if (token.empty())
        throw std::invalid_argument("Empty bet size token");

    SizeSpec parsed;
    // Lower-casing the last character makes "2.5X" and "50C" take the same branches as "2.5x" and
    // "50c"; body is the token without that character.
    const char last = to_lower_ascii(token.back());
    const std::string_view body = token.substr(0, token.size() - 1);
    // first_c is searched over the whole token, so for "50c3r" it is 2 even though the token ends
    // in 'r'.
    std::size_t first_c = std::string_view::npos;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (to_lower_ascii(token[i]) == 'c') {
            first_c = i;
            break;
        }
    }

    if (last == 'x') {
        if (!raise_list)
            throw std::invalid_argument("Relative raise (x) is not allowed in this context");
        const double multiplier = parse_double_strict(body);
        // A multiplier of exactly 1.0 is refused too, so "1x" throws.
        if (!(multiplier > 1.0))
            throw std::invalid_argument("Relative raise must exceed 1.0x");
        parsed.kind = kSizeRelativeRaise;
        parsed.value = multiplier;
    } else if (last == 'c' || (last == 'r' && first_c != std::string_view::npos)) {
        // first_c is never npos here, since either the last character is 'c' or the 'r' test
        // required a 'c'. Example "50c3r": amount reads "50", and because first_c + 1 = 3 lies
        // before the end, a cap follows.
        parsed.kind = kSizeFixed;
        parsed.amount = parse_int_strict(token.substr(0, first_c));
        // A bare "50c" has its first 'c' at the end, so first_c + 1 equals the size and no cap is
        // read; "50c3c" enters this block and fails one of the two tests below.
        if (first_c + 1 < token.size()) {
            if (!raise_list)
                throw std::invalid_argument("Raise cap is only valid for raises");
            if (last != 'r')
                throw std::invalid_argument("Raise cap must end with 'r'");
            // The length size - first_c - 2 takes everything after the 'c' except the final 'r';
            // for "50c3r" that is substr(3, 1), "3".
            const std::string_view cap = token.substr(first_c + 1, token.size() - first_c - 2);
            parsed.raise_cap = parse_int_strict(cap);
            if (parsed.raise_cap < 1)
                throw std::invalid_argument("Raise cap must be positive");
        }
    } else if (last == 'e') {
        parsed.kind = kSizeGeometric;
        parsed.limit = std::numeric_limits<double>::infinity();
        std::string_view streets = body;
        // Example "2%150e": body is "2%150", the cap reads "150" as 1.5 and streets reads "2". For
        // "e" and "%150e" the streets text is empty, so streets stays 0.
        const std::size_t percent = body.find('%');
        if (percent != std::string_view::npos) {
            parsed.limit = parse_double_strict(body.substr(percent + 1)) / 100.0;
            streets = body.substr(0, percent);
        }
        if (!streets.empty()) {
            parsed.streets = parse_int_strict(streets);
            if (parsed.streets < 1)
                throw std::invalid_argument("Geometric streets must be positive");
        }
    } else if (last == 'a') {
        // Nothing before the 'a' is read or checked, so "5a" is all-in too.
        parsed.kind = kSizeAllIn;
    } else if (last == '%') {
        parsed.kind = kSizePotFraction;
        // The percentage is stored as a fraction: "75%" gives 0.75 and "150%" gives 1.5.
        parsed.value = parse_double_strict(body) / 100.0;
    } else {
        // Any other last character means plain chips, so the whole token must be an integer; "50r"
        // with no 'c' lands here and fails.
        parsed.kind = kSizeFixed;
        parsed.amount = parse_int_strict(token);
    }
    return parsed;
}

std::vector<SizeSpec> parse_size_list(std::string_view text, bool raise_list)
{
    std::vector<SizeSpec> sizes;
    std::size_t begin = 0;
    // Looping while begin <= size reads the piece after the last comma, and an empty text runs
    // once with an empty piece. Example "33%, ,a": the pieces are "33%", " " (empty after
    // trimming, skipped) and "a".
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = trim(text.substr(begin, end - begin));
        if (!piece.empty())
            sizes.push_back(parse_size_token(piece, raise_list));
        begin = end + 1;
    }
    return sizes;
}

SeatBetSizes parse_bet_raise_sizes(std::string_view bet_text, std::string_view raise_text)
{
    SeatBetSizes sizes;
    sizes.bets = parse_size_list(bet_text, /*raise_list=*/false);
    sizes.raises = parse_size_list(raise_text, /*raise_list=*/true);
    return sizes;
}

std::vector<SizeSpec> parse_bet_sizes(std::string_view bet_text)
{
    return parse_size_list(bet_text, /*raise_list=*/false);
}

} // namespace tarvena
