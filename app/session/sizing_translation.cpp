#include "app/session/sizing_translation.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "solver_engine/bet_size.h"

namespace tarvena_app {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isUnitLetter(char c)
{
    switch (c) {
    case 'a':
    case 'A':
    case 'c':
    case 'C':
    case 'e':
    case 'E':
    case 'x':
    case 'X':
        return true;
    default:
        return false;
    }
}

bool isGrammarChar(char c)
{
    return (c >= '0' && c <= '9') || c == '%' || c == ',' || c == '.' || c == 'r' || c == 'R' ||
           isUnitLetter(c);
}

// The offending character as it stands in the text: a whole UTF-8 sequence for a non-ASCII
// character, so the message stays valid UTF-8.
std::string characterAt(std::string_view text, std::size_t pos)
{
    std::size_t end = pos + 1;
    if (static_cast<unsigned char>(text[pos]) >= 0xC0) {
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(pos, end - pos));
}

// `label` names the list in the bad-character error ("Sizing", or "OOP flop bet sizing").
std::string normalize(std::string_view text, bool addAllIn, std::string_view label)
{
    // 1. Drop white space; any character the size grammar does not know is an error, so that a
    //    text such as "3/4" is never read as a different size ("34").
    std::string filtered;
    filtered.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isBlank(c))
            continue;
        if (!isGrammarChar(c)) {
            throw std::invalid_argument(std::string(label) + ": invalid character '" +
                                        characterAt(text, i) + "' in '" + std::string(text) + "'");
        }
        filtered.push_back(c);
    }

    // 2. Pieces between commas, empty ones skipped; a piece without a unit is a pot percentage.
    std::string result;
    bool hasAllIn = false;
    std::size_t begin = 0;
    while (begin <= filtered.size()) {
        std::size_t end = filtered.find(',', begin);
        if (end == std::string::npos)
            end = filtered.size();
        const std::string_view piece = std::string_view(filtered).substr(begin, end - begin);
        begin = end + 1;
        if (piece.empty())
            continue;
        if (piece == "%") {
            throw std::invalid_argument(
                "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'");
        }
        if (piece.size() == 1 && isUnitLetter(piece[0]) && piece[0] != 'a' && piece[0] != 'A')
            throw std::invalid_argument("Sizing: invalid token '" + std::string(piece) + "'");
        if (piece == "a" || piece == "A")
            hasAllIn = true;
        if (!result.empty())
            result.push_back(',');
        result.append(piece);
        if (piece.back() != '%' && !isUnitLetter(piece.back()))
            result.push_back('%');
    }

    if (addAllIn && !hasAllIn) {
        if (!result.empty())
            result.push_back(',');
        result.push_back('a');
    }
    return result;
}

std::string seatLabel(std::string_view seat, std::string_view street, std::string_view list)
{
    return std::string(seat) + " " + std::string(street) + " " + std::string(list) + " sizing";
}

struct NormalizedTexts {
    std::string bet;
    std::string raise;
};

NormalizedTexts normalizeSeat(const StreetSizing &sizing, std::string_view seat,
                              std::string_view street)
{
    return {normalize(sizing.betSizes, sizing.addAllIn, seatLabel(seat, street, "bet")),
            normalize(sizing.raiseSizes, sizing.addAllIn, seatLabel(seat, street, "raise"))};
}

void fillOop(tarvena::StreetBetConfig &target, const StreetSizing &oop, const NormalizedTexts &n)
{
    target.seats[0] = tarvena::parse_bet_raise_sizes(n.bet, n.raise);
    if (oop.dontDonk)
        target.lead_sizes.emplace(); // present and empty: OOP may only check at a lead
    else
        target.lead_sizes = tarvena::parse_bet_sizes(n.bet);
}

void fillIp(tarvena::StreetBetConfig &target, const NormalizedTexts &n)
{
    target.seats[1] = tarvena::parse_bet_raise_sizes(n.bet, n.raise);
}

[[noreturn]] void rethrowWithContext(const std::exception &error, std::string_view seat,
                                     std::string_view street, const StreetSizing &sizing,
                                     const NormalizedTexts &n)
{
    throw std::invalid_argument(std::string(seat) + " " + std::string(street) + " sizing (bet='" +
                                sizing.betSizes + "', raise='" + sizing.raiseSizes +
                                "', bet_norm='" + n.bet + "', raise_norm='" + n.raise +
                                "'): " + error.what());
}

} // namespace

std::string normalizeSizingText(std::string_view text, bool addAllIn)
{
    return normalize(text, addAllIn, "Sizing");
}

void applyStreetSizing(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                       const StreetSizing &ip, std::string_view street)
{
    const NormalizedTexts oopTexts = normalizeSeat(oop, "OOP", street);
    try {
        fillOop(target, oop, oopTexts);
    } catch (const std::exception &error) {
        rethrowWithContext(error, "OOP", street, oop, oopTexts);
    }

    const NormalizedTexts ipTexts = normalizeSeat(ip, "IP", street);
    try {
        fillIp(target, ipTexts);
    } catch (const std::exception &error) {
        rethrowWithContext(error, "IP", street, ip, ipTexts);
    }
}

void applyStreetSizingForEstimate(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                                  const StreetSizing &ip, std::string_view street)
{
    const NormalizedTexts oopTexts = normalizeSeat(oop, "OOP", street);
    const NormalizedTexts ipTexts = normalizeSeat(ip, "IP", street);
    fillOop(target, oop, oopTexts);
    fillIp(target, ipTexts);
}

tarvena::RangeWeights rangeWeightsFromText(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const std::string_view trimmed = text.substr(first, last - first);

    const bool percentForm = trimmed.size() >= 2 && trimmed.back() == '%' &&
                             trimmed.find_first_not_of("0123456789.%") == std::string_view::npos &&
                             trimmed.find('%') == trimmed.size() - 1;
    if (!percentForm)
        return tarvena::parse_range(std::string(text));

    // The whole text before "%" must be one decimal number: "1.2.3%" is rejected rather than
    // read as 1.2%. from_chars is locale-independent, unlike strtod under a non-C locale.
    const std::string_view number = trimmed.substr(0, trimmed.size() - 1);
    double percent = 0.0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), percent);
    if (number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
        throw std::invalid_argument("Invalid percent range '" + std::string(trimmed) +
                                    "' (expected like '50%')");
    }

    const float weight = static_cast<float>(percent / 100.0);
    tarvena::RangeWeights weights{};
    tarvena::clear_range(weights);
    for (int a = 0; a < 52; ++a) {
        for (int b = a + 1; b < 52; ++b) {
            tarvena::set_range_weight(weights, static_cast<tarvena::CardCode>(a),
                                      static_cast<tarvena::CardCode>(b), weight);
        }
    }
    return weights;
}

std::uint32_t streetFromName(std::string_view name)
{
    if (name == "turn")
        return 1;
    if (name == "river")
        return 2;
    return 0;
}

} // namespace tarvena_app
