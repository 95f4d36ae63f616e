/*
 * Turns the interface's sizing and range texts into engine values. A sizing list is split on
 * commas into trimmed pieces. sizeToken compacts and checks each piece and returns an engine
 * token, and readSizingList then hands each token to the engine's parser. applyStreetSizing reads
 * a street's four lists through readList, which adds the list's place to any InputError. Range
 * text goes to the engine reader unless it is a lone percentage, which gives every pocket one
 * weight.
 */
#include "app/session/sizing_translation.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

namespace tarvena_app {

namespace {

using tarvena::InputError;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Characters a size may be written with: digits, the decimal point, signs and the exponent of
// a number, "%" and the unit letters.
bool isSizeChar(char c)
{
    // Lowering the character lets the unit letters be written in either case; digits fall through
    // to the default.
    switch (lower(c)) {
    case '.':
    case '%':
    case '+':
    case '-':
    case 'a':
    case 'c':
    case 'e':
    case 'r':
    case 'x':
        return true;
    default:
        return isDigit(c);
    }
}

std::string_view trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // Example: " \t75% " gives "75%", and text made only of blanks gives an empty view.
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The pieces of a list between commas, trimmed, empty ones left out.
std::vector<std::string_view> piecesOf(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    // The `<=` visits the text after the last comma, or an empty text, once. Example: "33,,75,"
    // gives "33" and "75", and begin ends at size() + 1.
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view piece = trimmed(text.substr(begin, end - begin));
        if (!piece.empty())
            pieces.push_back(piece);
        begin = end + 1;
    }
    return pieces;
}

[[noreturn]] void notASize(std::string_view piece)
{
    throw InputError("'%1' is not a size", {std::string(piece)});
}

// A positive number of a size: "size %1 is not a positive number" for 0 and below, "size %1 is
// too large" when it overflows.
double positiveNumber(std::string_view text, std::string_view piece)
{
    const std::optional<double> value = tarvena::read_plain_number(text);
    if (!value)
        notASize(piece);
    // Only positive infinity counts as too large. A NaN, zero, negative numbers and negative
    // infinity all fail the next test, since any comparison with NaN is false.
    if (*value == std::numeric_limits<double>::infinity())
        throw InputError("size %1 is too large", {std::string(piece)});
    if (!(*value > 0.0))
        throw InputError("size %1 is not a positive number", {std::string(piece)});
    return *value;
}

// A whole number of a size: digits with an optional sign, within 32 bits.
std::int64_t wholeNumber(std::string_view text, std::string_view piece)
{
    // A lone sign leaves i at the end and is refused. All digits are checked before any is summed,
    // so "1x2" is not a size rather than too large.
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i >= text.size())
        notASize(piece);
    for (std::size_t k = i; k < text.size(); ++k) {
        if (!isDigit(text[k]))
            notASize(piece);
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        // Checking after each digit keeps the sum far inside 64 bits. The bound is the same for
        // both signs, so "-2147483648" is refused as too large.
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            throw InputError("size %1 is too large", {std::string(piece)});
    }
    return text[0] == '-' ? -value : value;
}

// One piece as the engine's size token ("75" -> "75%"), after every test of the interface's
// grammar; `piece` is the trimmed text as written, which the messages quote.
std::string sizeToken(std::string_view piece, bool raiseList)
{
    // Blanks are dropped and every other character must be a size character, so the unit tests
    // below see only digits, signs, points, "%" and unit letters.
    std::string compact;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (!isBlank(c)) {
            if (!isSizeChar(c))
                notASize(piece);
            compact.push_back(c);
            continue;
        }
        // Blanks between two digits would join two sizes into one number.
        std::size_t next = i;
        while (next < piece.size() && isBlank(piece[next]))
            ++next;
        const char before = compact.empty() ? ' ' : compact.back();
        const char after = next < piece.size() ? piece[next] : ' ';
        // Example: in "33 75" the blank has '3' before it and '7' after it, so the piece is
        // refused. "50 %" continues because '%' follows, and gives "50%".
        if ((isDigit(before) || before == '.') && (isDigit(after) || after == '.'))
            notASize(piece);
        // This moves i to the last blank of the run, so the loop's ++i lands on the next character
        // that is not blank.
        i = next - 1;
    }
    // The piece is trimmed and not empty, so compact holds at least one character and q.back()
    // exists.
    const std::string_view q = compact;
    const char last = lower(q.back());
    const std::string_view body = q.substr(0, q.size() - 1);
    // This is the position of the first 'c' or 'C', or npos. It marks the end of a chip amount and
    // the start of a raise cap.
    const std::size_t firstC = [&] {
        for (std::size_t i = 0; i < q.size(); ++i)
            if (lower(q[i]) == 'c')
                return i;
        return std::string_view::npos;
    }();

    // A trailing 'a' keeps the compact text as it is. Only parse_size_token in readSizingList
    // looks at what comes before it.
    if (last == 'a')
        return compact;
    if (last == 'x') {
        if (!raiseList)
            throw InputError("relative raise %1 is only allowed among raise sizes",
                             {std::string(piece)});
        // "1x" and below are refused. "2.5x" passes with body "2.5".
        if (!(positiveNumber(body, piece) > 1.0))
            throw InputError("relative raise %1 must be above 1x", {std::string(piece)});
        return compact;
    }
    // Chips end in 'c' ("100c"). An 'r' ending after an earlier 'c' is chips with a raise cap
    // ("50c3r"). An 'r' without any 'c' falls to the last test, which reads the whole text as a
    // number.
    if (last == 'c' || (last == 'r' && firstC != std::string_view::npos)) {
        const std::string_view amount = q.substr(0, firstC);
        if (!tarvena::read_plain_number(amount))
            notASize(piece);
        // An amount that reads as a number but contains '.', 'e' or 'E' is refused as not whole,
        // for example "1.5c".
        const bool whole = !amount.empty() && amount.find_first_of(".eE") == std::string_view::npos;
        if (!whole)
            throw InputError("chip amount %1 must be a whole number", {std::string(piece)});
        if (wholeNumber(amount, piece) <= 0)
            throw InputError("size %1 is not a positive number", {std::string(piece)});
        // Characters after the first 'c' make a cap. "100cc" gets past this raise-list test only
        // to be refused because it does not end in 'r'.
        if (firstC + 1 < q.size()) {
            if (!raiseList)
                throw InputError("raise cap %1 is only allowed among raise sizes",
                                 {std::string(piece)});
            if (last != 'r')
                notASize(piece);
            // The cap text lies between the first 'c' and the trailing 'r': "50c3r" gives "3".
            // "50cr" gives empty text, which wholeNumber refuses as not a size.
            if (wholeNumber(q.substr(firstC + 1, q.size() - firstC - 2), piece) < 1)
                throw InputError("raise cap of %1 must be at least 1", {std::string(piece)});
        }
        return compact;
    }
    if (last == 'e') {
        if (body.empty())
            notASize(piece); // a lone "e" is a slip more often than "the streets that remain"
        // "2e" has streets "2". In "2%150e" the number after '%' ("150") must be positive, and
        // streets is "2". In "%150e" streets is empty, which passes the test below.
        std::string_view streets = body;
        const std::size_t percent = body.find('%');
        if (percent != std::string_view::npos) {
            positiveNumber(body.substr(percent + 1), piece);
            streets = body.substr(0, percent);
        }
        if (!streets.empty() && wholeNumber(streets, piece) < 1)
            throw InputError("geometric size %1 needs at least one street", {std::string(piece)});
        return compact;
    }
    if (last == '%') {
        positiveNumber(body, piece);
        return compact;
    }
    // Only a number that read_plain_number accepts gets here without a throw. "75" returns "75%".
    positiveNumber(q, piece); // a bare number: a pot percentage
    return compact + "%";
}

std::vector<std::string> tokensOf(std::string_view text, bool raiseList, bool addAllIn)
{
    const std::vector<std::string_view> pieces = piecesOf(text);
    // The all-in is not counted: it adds one action however many sizes there are, and the
    // Add All-In switch appends it to a full list.
    const auto sizeCount = static_cast<std::size_t>(std::count_if(
        pieces.begin(), pieces.end(), [](std::string_view p) { return p != "a" && p != "A"; }));
    if (sizeCount > kMaxSizesPerList) {
        throw InputError("too many sizes: %1 (at most %2)",
                         {std::to_string(sizeCount), std::to_string(kMaxSizesPerList)});
    }
    std::vector<std::string> tokens;
    bool hasAllIn = false;
    for (const std::string_view piece : pieces) {
        tokens.push_back(sizeToken(piece, raiseList));
        // The test runs on the compacted token, so a piece written " a " also counts as the
        // all-in.
        hasAllIn = hasAllIn || tokens.back() == "a" || tokens.back() == "A";
    }
    // The appended all-in comes last, after every written size.
    if (addAllIn && !hasAllIn)
        tokens.emplace_back("a");
    return tokens;
}

const char *listPlace(std::string_view seat, std::string_view street, bool raiseList)
{
    // The places are fixed sentences, so the interface can translate them as they stand.
    static const char *const kPlaces[2][3][2] = {
        {{"OOP flop bet sizes", "OOP flop raise sizes"},
         {"OOP turn bet sizes", "OOP turn raise sizes"},
         {"OOP river bet sizes", "OOP river raise sizes"}},
        {{"IP flop bet sizes", "IP flop raise sizes"},
         {"IP turn bet sizes", "IP turn raise sizes"},
         {"IP river bet sizes", "IP river raise sizes"}}};
    // Any seat other than "IP" counts as OOP, and streetFromName maps unknown names to 0, so both
    // indices stay inside the table.
    return kPlaces[seat == "IP" ? 1 : 0][streetFromName(street)][raiseList ? 1 : 0];
}

std::vector<tarvena::SizeSpec> readList(const std::string &text, bool raiseList, bool addAllIn,
                                        std::string_view seat, std::string_view street)
{
    try {
        return readSizingList(text, raiseList, addAllIn);
    } catch (const InputError &error) {
        // Only InputError gets the place. Any other exception passes through as it is.
        throw error.at(listPlace(seat, street, raiseList));
    }
}

} // namespace

std::vector<tarvena::SizeSpec> readSizingList(std::string_view text, bool raiseList, bool addAllIn)
{
    std::vector<tarvena::SizeSpec> sizes;
    // tokensOf runs every interface check first. Should the engine parser still throw, the message
    // quotes the compacted token, not the piece as written.
    for (const std::string &token : tokensOf(text, raiseList, addAllIn)) {
        try {
            sizes.push_back(tarvena::parse_size_token(token, raiseList));
        } catch (const std::exception &) {
            // Every test above matches the engine's grammar; this only keeps a drift between
            // the two from reaching the user as the grammar's own wording.
            notASize(token);
        }
    }
    return sizes;
}

std::string normalizeSizingText(std::string_view text, bool addAllIn)
{
    std::string result;
    // Reading as a raise list lets "x" and cap sizes through. Only the interface checks run here;
    // parse_size_token is not called.
    for (const std::string &token : tokensOf(text, /*raiseList=*/true, addAllIn)) {
        if (!result.empty())
            result.push_back(',');
        result += token;
    }
    return result;
}

void applyStreetSizing(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                       const StreetSizing &ip, std::string_view street)
{
    // OOP's bets are read first so the lead list below can copy the parsed sizes.
    target.seats[0].bets = readList(oop.betSizes, false, oop.addAllIn, "OOP", street);
    target.seats[0].raises = readList(oop.raiseSizes, true, oop.addAllIn, "OOP", street);
    if (oop.dontDonk)
        target.lead_sizes.emplace(); // present and empty: OOP may only check at a lead
    else
        target.lead_sizes = target.seats[0].bets;
    // IP's lists are read after OOP's. If one fails, OOP's entries are already written and IP's
    // keep their old values.
    target.seats[1].bets = readList(ip.betSizes, false, ip.addAllIn, "IP", street);
    target.seats[1].raises = readList(ip.raiseSizes, true, ip.addAllIn, "IP", street);
}

void applyStreetSizingForEstimate(tarvena::StreetBetConfig &target, const StreetSizing &oop,
                                  const StreetSizing &ip, std::string_view street)
{
    applyStreetSizing(target, oop, ip, street);
}

tarvena::RangeWeights rangeWeightsFromText(std::string_view text)
{
    std::string compact;
    for (const char c : text) {
        if (!isBlank(c))
            compact.push_back(c);
    }
    // Example: "50%" is percent form. "AA:50%" contains ':' and goes to parse_range with the
    // original text, blanks and all.
    const bool percentForm = !compact.empty() && compact.back() == '%' &&
                             compact.find_first_of(",:") == std::string::npos;
    if (!percentForm)
        return tarvena::parse_range(text);

    const std::optional<double> percent =
        tarvena::read_plain_number(std::string_view(compact).substr(0, compact.size() - 1));
    if (!percent)
        throw InputError("'%1' is not a percentage", {compact});
    if (*percent > 100.0)
        throw InputError("percentage %1 is above 100%", {compact});
    if (*percent < 0.0)
        throw InputError("percentage %1 is below 0%", {compact});

    // Example: "50%" gives 0.5. "-0%" passes the range checks because -0.0 < 0.0 is false, and it
    // becomes +0.
    const float weight = *percent == 0.0 ? 0.0f : static_cast<float>(*percent / 100.0);
    tarvena::RangeWeights weights{};
    weights.fill(weight);
    return weights;
}

tarvena::RangeWeights readRange(std::string_view text, const char *place)
{
    try {
        return rangeWeightsFromText(text);
    } catch (const InputError &error) {
        throw error.at(place);
    }
}

std::uint32_t streetFromName(std::string_view name)
{
    // Matching is exact and case-sensitive, so "Turn" gives 0.
    if (name == "turn")
        return 1;
    if (name == "river")
        return 2;
    return 0;
}

} // namespace tarvena_app
