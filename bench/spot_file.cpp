/*
 * Parses a benchmark spot from `key=value` text one line at a time. Text after `#` is dropped and
 * blank lines are skipped. Size keys are stored as raw text, while numeric keys go through two
 * helpers that check bounds and throw std::invalid_argument prefixed with the line and key. Once
 * every line is read, the required keys are checked in a fixed order. load_spot feeds a whole file
 * to parse_spot, and engine_size_text rewrites a percent list into the engine's size grammar.
 */
#include "spot_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvena_bench {

namespace {

std::string trim(const std::string &text)
{
    const char *blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    // For "  ab \n", first is 2 and the last non-blank is 3, so substr(2, 2) gives "ab"; an
    // all-blank text returns empty.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string where(int line, const std::string &key)
{
    return "line " + std::to_string(line) + " (" + key + "): ";
}

long long read_integer(const std::string &key, const std::string &value, int line, long long low,
                       long long high)
{
    errno = 0;
    char *end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    // An empty value is rejected explicitly because strtoll would parse "" as 0 with end at the
    // terminator. A trailing "12x" leaves end on 'x', and overflow sets errno to ERANGE.
    if (value.empty() || *end != '\0' || errno != 0 || number < low || number > high)
        throw std::invalid_argument(where(line, key) + "'" + value + "' is not an integer in [" + std::to_string(low) + ", " +
                                    std::to_string(high) + "]");
    return number;
}

double read_number(const std::string &key, const std::string &value, int line)
{
    errno = 0;
    char *end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // strtod accepts "inf" and "nan", so isfinite is what rejects them; a negative value such as
    // "-1" also fails.
    if (value.empty() || *end != '\0' || errno != 0 || !std::isfinite(number) || number < 0)
        throw std::invalid_argument(where(line, key) + "'" + value +
                                    "' is not a finite non-negative number");
    return number;
}

} // namespace

BenchSpot parse_spot(const std::string &text)
{
    static const char *const kSizeKeys[6] = {"flop_bet",   "flop_raise", "turn_bet",
                                             "turn_raise", "river_bet",  "river_raise"};
    // One billion fits in int, so the static_cast of a value read within these bounds keeps it
    // unchanged.
    constexpr long long kMaxChips = 1000000000;
    // The largest std::uint32_t, so casting a value in [0, kMaxCount] to uint32_t loses nothing.
    constexpr long long kMaxCount = 0xFFFFFFFFll;

    BenchSpot spot;
    // stack may legitimately be 0, so the field's value cannot show whether the key appeared;
    // these flags record that.
    bool have_pot = false, have_stack = false;
    std::istringstream lines(text);
    std::string raw;
    int line = 0;
    while (std::getline(lines, raw)) {
        ++line;
        // The `#` cut applies anywhere on the line, so a value cannot contain `#`: "name=a#b"
        // yields name "a".
        const std::string content = trim(raw.substr(0, raw.find('#')));
        if (content.empty())
            continue;
        // Only the first `=` splits, so "board=a=b" gives the value "a=b".
        const std::size_t eq = content.find('=');
        if (eq == std::string::npos)
            throw std::invalid_argument("line " + std::to_string(line) + ": expected key=value, got '" +
                                        content + "'");
        const std::string key = trim(content.substr(0, eq));
        const std::string value = trim(content.substr(eq + 1));

        bool size_key = false;
        // A repeated key simply overwrites the earlier value, and size keys never reach the
        // unknown-key branch below.
        for (int i = 0; i < 6; ++i) {
            if (key == kSizeKeys[i]) {
                spot.sizes[i] = value;
                size_key = true;
            }
        }
        if (size_key)
            continue;
        if (key == "name") {
            spot.name = value;
        } else if (key == "board") {
            spot.board = value;
        } else if (key == "pot") {
            spot.pot = static_cast<int>(read_integer(key, value, line, 1, kMaxChips));
            have_pot = true;
        } else if (key == "stack") {
            spot.stack = static_cast<int>(read_integer(key, value, line, 0, kMaxChips));
            have_stack = true;
        } else if (key == "oop_range") {
            spot.oop_range = value;
        } else if (key == "ip_range") {
            spot.ip_range = value;
        } else if (key == "allin") {
            // Only 0 or 1 pass the bounds, mapping to false or true.
            spot.allin = read_integer(key, value, line, 0, 1) == 1;
        } else if (key == "target_pct") {
            spot.target_pct = read_number(key, value, line);
        } else if (key == "max_iter") {
            spot.max_iter = static_cast<std::uint32_t>(read_integer(key, value, line, 0, kMaxCount));
        } else if (key == "check_every") {
            spot.check_every = static_cast<std::uint32_t>(read_integer(key, value, line, 0, kMaxCount));
        } else if (key == "threads") {
            spot.threads = static_cast<std::uint32_t>(read_integer(key, value, line, 1, kMaxThreads));
        } else {
            throw std::invalid_argument(where(line, key) + "unknown key");
        }
    }
    // Only the first missing key in this order is reported; with both name and pot absent, the
    // error names "name".
    const char *missing = nullptr;
    if (spot.name.empty())
        missing = "name";
    else if (spot.board.empty())
        missing = "board";
    else if (!have_pot)
        missing = "pot";
    else if (!have_stack)
        missing = "stack";
    else if (spot.oop_range.empty())
        missing = "oop_range";
    else if (spot.ip_range.empty())
        missing = "ip_range";
    if (missing != nullptr)
        throw std::invalid_argument(std::string("missing key '") + missing + "'");
    return spot;
}

BenchSpot load_spot(const std::string &path)
{
    // Binary mode avoids newline translation; a leftover '\r' is removed later by trim.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read spot file '" + path + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return parse_spot(text.str());
}

std::string engine_size_text(const std::string &percent_list, bool allin)
{
    std::string out;
    std::istringstream pieces(percent_list);
    std::string piece;
    // "33, ,75" with allin gives "33%,75%,a": blank pieces are skipped and pieces are not checked
    // as numbers.
    while (std::getline(pieces, piece, ',')) {
        piece = trim(piece);
        if (piece.empty())
            continue;
        if (!out.empty())
            out += ',';
        out += piece;
        out += '%';
    }
    // An empty list with allin set yields just "a".
    if (allin)
        out += out.empty() ? "a" : ",a";
    return out;
}

} // namespace tarvena_bench
