#include "solver_engine/range.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace tarvena {

namespace {

// White space and letters as the C locale defines them; never depends on the process locale.
constexpr bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Reads a weight the way the C runtime's string-to-float conversion does in the "C" locale
// (leading white space, one optional sign, a decimal or "0x" hexadecimal number, "inf", "nan"),
// but without consulting the process locale, so a decimal-comma locale cannot break "0.5".
// The messages are those of that conversion plus our own for trailing characters.
float parse_weight_text(std::string_view text)
{
    const char *pos = text.data();
    const char *const end = text.data() + text.size();
    while (pos != end && is_space(*pos)) {
        ++pos;
    }
    bool negative = false;
    if (pos != end && (*pos == '+' || *pos == '-')) {
        negative = *pos == '-';
        ++pos;
    }
    float magnitude = 0.0f;
    std::from_chars_result result{pos, std::errc::invalid_argument};
    // from_chars takes its own "-"; a second sign must not be accepted.
    if (pos != end && *pos != '+' && *pos != '-') {
        const bool hex = end - pos > 2 && pos[0] == '0' && (pos[1] == 'x' || pos[1] == 'X');
        if (hex) {
            result = std::from_chars(pos + 2, end, magnitude, std::chars_format::hex);
        }
        if (!hex || result.ptr == pos + 2) {
            result = std::from_chars(pos, end, magnitude, std::chars_format::general);
        }
    }
    if (result.ec == std::errc::invalid_argument) {
        throw std::invalid_argument("invalid stof argument");
    }
    // Overflow, underflow to zero and subnormal results are range errors, as in the C runtime.
    if (result.ec == std::errc::result_out_of_range ||
        (magnitude != 0.0f && std::isfinite(magnitude) &&
         magnitude < std::numeric_limits<float>::min())) {
        throw std::out_of_range("stof argument out of range");
    }
    if (result.ptr != end) {
        throw std::invalid_argument("Weight string contains invalid characters");
    }
    return negative ? -magnitude : magnitude;
}

PocketIndex checked_pocket_index(CardCode a, CardCode b)
{
    check_card_code(a);
    check_card_code(b);
    if (a == b) {
        throw std::invalid_argument("Cards must differ");
    }
    return pocket_index(a, b);
}

// The pattern with its ranks replaced, suitedness and exact suits kept.
ComboPattern with_ranks(const ComboPattern &pattern, std::uint32_t rank1, std::uint32_t rank2)
{
    ComboPattern step = pattern;
    step.rank1 = static_cast<std::uint8_t>(rank1);
    step.rank2 = static_cast<std::uint8_t>(rank2);
    return step;
}

// A card of a pattern; patterns built by hand may hold ranks or suits out of range.
CardCode pattern_card(std::uint32_t rank, std::uint32_t suit)
{
    if (rank >= kRankCount || suit >= kSuitCount) {
        throw std::out_of_range("Card code must be in [0, 52)");
    }
    return make_card(rank, suit);
}

} // namespace

void clear_range(RangeWeights &weights)
{
    weights.fill(0.0f);
}

RangeWeights parse_range(std::string_view text)
{
    RangeWeights weights{};
    const std::string compact = strip_whitespace(text);
    std::string_view rest = compact;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) {
            apply_range_piece(weights, piece);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    return weights;
}

std::string strip_whitespace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (!is_space(c)) {
            out.push_back(c);
        }
    }
    return out;
}

void apply_range_piece(RangeWeights &weights, std::string_view piece)
{
    float weight = 1.0f;
    std::string_view expression = piece;
    const std::size_t colon = piece.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view weight_text = piece.substr(colon + 1);
        if (weight_text.empty()) {
            throw std::invalid_argument("Weight string is empty");
        }
        weight = parse_weight_text(weight_text);
        check_weight(weight);
        expression = piece.substr(0, colon);
    }
    if (expression.empty()) {
        throw std::invalid_argument("Missing range expression");
    }
    if (expression.find('-') != std::string_view::npos) {
        apply_dash_range(weights, expression, weight);
    } else if (expression.back() == '+') {
        apply_plus_range(weights, expression, weight);
    } else {
        set_pattern_weight(weights, parse_combo_pattern(expression), weight);
    }
}

ComboPattern parse_combo_pattern(std::string_view text)
{
    if (text.empty()) {
        throw std::invalid_argument("Empty combo");
    }
    ComboPattern pattern;
    if (text.size() == 4 && is_letter(text[1]) && is_letter(text[3])) {
        const std::uint32_t rank1 = parse_rank(text[0]);
        const std::uint32_t suit1 = parse_suit(text[1]);
        const std::uint32_t rank2 = parse_rank(text[2]);
        const std::uint32_t suit2 = parse_suit(text[3]);
        if (rank1 < rank2) {
            throw std::invalid_argument("First rank must be >= second rank");
        }
        if (rank1 == rank2 && suit1 == suit2) {
            throw std::invalid_argument("Duplicate cards are not allowed");
        }
        pattern.rank1 = static_cast<std::uint8_t>(rank1);
        pattern.rank2 = static_cast<std::uint8_t>(rank2);
        pattern.suitedness = kExactCards;
        pattern.suit1 = static_cast<std::uint8_t>(suit1);
        pattern.suit2 = static_cast<std::uint8_t>(suit2);
        return pattern;
    }
    if (text.size() != 2 && text.size() != 3) {
        throw std::invalid_argument("Invalid combo pattern length");
    }
    const std::uint32_t rank1 = parse_rank(text[0]);
    const std::uint32_t rank2 = parse_rank(text[1]);
    if (text.size() == 3) {
        const char suffix = text[2];
        if (suffix == 's' || suffix == 'S') {
            pattern.suitedness = kSuited;
        } else if (suffix == 'o' || suffix == 'O') {
            pattern.suitedness = kOffsuit;
        } else {
            throw std::invalid_argument("Invalid suitedness suffix");
        }
    }
    if (rank1 < rank2) {
        throw std::invalid_argument("First rank must be >= second rank");
    }
    if (rank1 == rank2 && pattern.suitedness != kAnySuits) {
        throw std::invalid_argument("Pair cannot have suitedness suffix");
    }
    pattern.rank1 = static_cast<std::uint8_t>(rank1);
    pattern.rank2 = static_cast<std::uint8_t>(rank2);
    return pattern;
}

std::vector<PocketIndex> expand_combo_pattern(const ComboPattern &pattern)
{
    std::vector<PocketIndex> indices;
    const std::uint32_t rank1 = pattern.rank1;
    const std::uint32_t rank2 = pattern.rank2;
    if (pattern.suitedness == kExactCards) {
        indices.push_back(checked_pocket_index(pattern_card(rank1, pattern.suit1),
                                               pattern_card(rank2, pattern.suit2)));
        return indices;
    }
    if (rank1 == rank2) {
        if (pattern.suitedness != kAnySuits) {
            throw std::invalid_argument("Pair cannot be suited/offsuit");
        }
        for (std::uint32_t s1 = 0; s1 < kSuitCount; ++s1) {
            for (std::uint32_t s2 = s1 + 1; s2 < kSuitCount; ++s2) {
                indices.push_back(pocket_index(pattern_card(rank1, s1), pattern_card(rank2, s2)));
            }
        }
        return indices;
    }
    for (std::uint32_t s1 = 0; s1 < kSuitCount; ++s1) {
        for (std::uint32_t s2 = 0; s2 < kSuitCount; ++s2) {
            const bool suited = s1 == s2;
            if ((pattern.suitedness == kSuited && !suited) ||
                (pattern.suitedness == kOffsuit && suited)) {
                continue;
            }
            indices.push_back(pocket_index(pattern_card(rank1, s1), pattern_card(rank2, s2)));
        }
    }
    return indices;
}

void set_pattern_weight(RangeWeights &weights, const ComboPattern &pattern, float weight)
{
    for (const PocketIndex index : expand_combo_pattern(pattern)) {
        weights[index] = weight;
    }
}

void apply_plus_range(RangeWeights &weights, std::string_view text, float weight)
{
    if (text.size() <= 1 || text.back() != '+') {
        throw std::invalid_argument("Expected trailing '+'");
    }
    const ComboPattern base = parse_combo_pattern(text.substr(0, text.size() - 1));
    const std::uint32_t rank1 = base.rank1;
    const std::uint32_t rank2 = base.rank2;
    if (rank1 - rank2 > 1) {
        // "A2s+": the kicker climbs up to just below the first rank.
        for (std::uint32_t r = rank2; r < rank1; ++r) {
            set_pattern_weight(weights, with_ranks(base, rank1, r), weight);
        }
    } else {
        // "77+", "T9s+": both ranks climb together until the first reaches the ace.
        for (std::uint32_t k = 0; rank1 + k < kRankCount; ++k) {
            set_pattern_weight(weights, with_ranks(base, rank1 + k, rank2 + k), weight);
        }
    }
}

void apply_dash_range(RangeWeights &weights, std::string_view text, float weight)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        throw std::invalid_argument("Expected '-' in range");
    }
    const ComboPattern first = parse_combo_pattern(text.substr(0, dash));
    const ComboPattern second = parse_combo_pattern(text.substr(dash + 1));
    if (first.suitedness != second.suitedness) {
        throw std::invalid_argument("Suitedness mismatch in range");
    }
    const std::uint32_t gap1 = first.rank1 - first.rank2;
    const std::uint32_t gap2 = second.rank1 - second.rank2;
    if (gap1 != gap2) {
        // "A5s-A2s": same first rank, the second rank walks.
        if (first.rank1 != second.rank1) {
            throw std::invalid_argument("Unsupported range expression");
        }
        if (first.rank2 <= second.rank2) {
            throw std::invalid_argument("Range must be descending");
        }
        for (std::uint32_t r = second.rank2; r <= first.rank2; ++r) {
            set_pattern_weight(weights, with_ranks(first, first.rank1, r), weight);
        }
        return;
    }
    // "99-22", "KQs-65s": both ranks walk with a fixed gap.
    if (first.rank1 <= second.rank1) {
        throw std::invalid_argument("Range must be descending");
    }
    for (std::uint32_t r = second.rank1; r <= first.rank1; ++r) {
        set_pattern_weight(weights, with_ranks(first, r, r - gap1), weight);
    }
}

float range_weight(const RangeWeights &weights, CardCode a, CardCode b)
{
    return weights[checked_pocket_index(a, b)];
}

void set_range_weight(RangeWeights &weights, CardCode a, CardCode b, float weight)
{
    const PocketIndex index = checked_pocket_index(a, b);
    check_weight(weight);
    weights[index] = weight;
}

void check_weight(float weight)
{
    if (!(weight >= 0.0f && weight <= 1.0f)) {
        throw std::invalid_argument("Weight must be within [0, 1]");
    }
}

bool is_suit_swap_symmetric(const RangeWeights &weights, std::uint32_t s1, std::uint32_t s2)
{
    const auto swap_suit = [s1, s2](CardCode card) {
        const std::uint32_t suit = card_suit(card);
        const std::uint32_t swapped = suit == s1 ? s2 : (suit == s2 ? s1 : suit);
        return make_card(card_rank(card), swapped);
    };
    for (std::size_t index = 0; index < kPocketCount; ++index) {
        const HandCode hand = pocket_hand(static_cast<PocketIndex>(index));
        const float own = weights[index];
        const float mirrored =
            weights[pocket_index(swap_suit(hand_low(hand)), swap_suit(hand_high(hand)))];
        if (std::isnan(own) || std::isnan(mirrored) || own != mirrored) {
            return false;
        }
    }
    return true;
}

} // namespace tarvena
