/*
 * Turns range text into 1,326 weights and reads or writes single weights. parse_range cuts the
 * text into pieces at separators and gives each to apply_range_piece. That function splits off an
 * optional ":weight" and sends the expression on by its shape: a "-" anywhere goes to
 * apply_dash_range, a trailing "+" to apply_plus_range, and anything else to parse_combo_pattern.
 * Every path ends in set_pattern_weight, which expands one pattern into pocket indices and
 * overwrites their weights, so pieces are applied in text order and a later one wins. Faults in
 * the text raise InputError, while bad card codes or weights passed in directly raise standard
 * exceptions.
 */
#include "solver_engine/range.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "solver_engine/bet_size.h"
#include "solver_engine/input_error.h"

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

constexpr bool is_separator(char c)
{
    return c == ',' || is_space(c);
}

// The weight after ":" of one piece: a plain decimal number (read_plain_number) in [0, 1].
// Compared in double precision before it is rounded to a float, so that "1.0000001" is refused
// here exactly as the interface's reader refuses it.
float read_piece_weight(std::string_view text, std::string_view expression)
{
    // Both strings are built before any check because every message below quotes them.
    const std::string weight(text);
    const std::string hand(expression);
    if (text.empty())
        throw InputError("weight of %1 is missing", {hand});
    // An empty optional means the text is not a plain decimal number at all.
    const std::optional<double> value = read_plain_number(text);
    if (!value)
        throw InputError("weight %1 of %2 is not a number", {weight, hand});
    if (*value > 1.0)
        throw InputError("weight %1 of %2 is above 1", {weight, hand});
    if (*value < 0.0)
        throw InputError("weight %1 of %2 is below 0", {weight, hand});
    return *value == 0.0 ? 0.0f : static_cast<float>(*value); // "-0" is stored as 0
}

// Rank and suit indices of the characters of a pattern, -1 for a character that is none.
int rank_of(char c)
{
    static constexpr std::string_view kRanks = "23456789TJQKA";
    // Only ASCII lowercase letters are raised, so "t" reads as "T"; '2' gives 0 and 'A' gives 12.
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const std::size_t at = kRanks.find(upper);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int suit_of(char c)
{
    static constexpr std::string_view kSuits = "cdhs";
    // 'H' and 'h' both give 2; c, d, h, s map to 0..3.
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t at = kSuits.find(lower);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

[[noreturn]] void throw_not_hand(std::string_view text)
{
    throw InputError("'%1' is not a hand", {std::string(text)});
}

PocketIndex checked_pocket_index(CardCode a, CardCode b)
{
    // Both codes are checked before they are compared, so an out-of-range card is reported as that
    // even when the two codes are equal.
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
    // The copy keeps suitedness and, for exact cards, both suits, so the walks in the "+" and "-"
    // forms keep the shape of their base pattern.
    ComboPattern step = pattern;
    step.rank1 = static_cast<std::uint8_t>(rank1);
    step.rank2 = static_cast<std::uint8_t>(rank2);
    return step;
}

// A card of a pattern; patterns built by hand may hold ranks or suits out of range.
CardCode pattern_card(std::uint32_t rank, std::uint32_t suit)
{
    // expand_combo_pattern is public and the walks build ranks by arithmetic, so the range is
    // checked here rather than trusted.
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
    // Value-initialised, so every combination no piece names stays at 0.
    RangeWeights weights{};
    std::size_t i = 0;
    // A run of separators is skipped one character at a time. A piece runs to the next separator,
    // so "AA, KK:0.5" gives "AA" and "KK:0.5". Empty text gives all zeros.
    while (i < text.size()) {
        if (is_separator(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !is_separator(text[end]))
            ++end;
        apply_range_piece(weights, text.substr(i, end - i));
        i = end;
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
    // Without a colon the piece sets full weight.
    float weight = 1.0f;
    std::string_view expression = piece;
    const std::size_t colon = piece.find(':');
    if (colon != std::string_view::npos) {
        expression = piece.substr(0, colon);
        // Checked before the weight is read, so ":0.5" reports the missing hand rather than
        // anything about its weight.
        if (expression.empty())
            throw InputError("'%1' names no hand", {std::string(piece)});
        weight = read_piece_weight(piece.substr(colon + 1), expression);
    }
    // This covers an empty piece without a colon from a direct caller. It must come before
    // expression.back(), which needs at least one character.
    if (expression.empty())
        throw InputError("'%1' names no hand", {std::string(piece)});
    // A dash anywhere selects the span form first, so "A2s+-A5s" is read as a span and never as a
    // "+" pattern.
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
    ComboPattern pattern;
    // Letters in the second and fourth places mark exact cards. "AhKd" gives ranks 12 and 11 with
    // suits 2 and 0. "AKso" also lands here and fails on suit_of('K').
    if (text.size() == 4 && is_letter(text[1]) && is_letter(text[3])) {
        const int rank1 = rank_of(text[0]);
        const int suit1 = suit_of(text[1]);
        const int rank2 = rank_of(text[2]);
        const int suit2 = suit_of(text[3]);
        if (rank1 < 0 || suit1 < 0 || rank2 < 0 || suit2 < 0)
            throw_not_hand(text);
        // The rank order is checked before the duplicate test, so "AhAh" gets past it and is
        // refused as the same card twice.
        if (rank1 < rank2)
            throw InputError("%1: write the higher rank first", {std::string(text)});
        if (rank1 == rank2 && suit1 == suit2)
            throw InputError("%1 holds the same card twice", {std::string(text)});
        pattern.rank1 = static_cast<std::uint8_t>(rank1);
        pattern.rank2 = static_cast<std::uint8_t>(rank2);
        pattern.suitedness = kExactCards;
        pattern.suit1 = static_cast<std::uint8_t>(suit1);
        pattern.suit2 = static_cast<std::uint8_t>(suit2);
        return pattern;
    }
    // What is left must be "AK" or "AK" plus a suitedness letter.
    if (text.size() != 2 && text.size() != 3)
        throw_not_hand(text);
    const int rank1 = rank_of(text[0]);
    const int rank2 = rank_of(text[1]);
    if (rank1 < 0 || rank2 < 0)
        throw_not_hand(text);
    if (text.size() == 3) {
        const char suffix = text[2];
        if (suffix == 's' || suffix == 'S')
            pattern.suitedness = kSuited;
        else if (suffix == 'o' || suffix == 'O')
            pattern.suitedness = kOffsuit;
        else
            throw_not_hand(text);
    }
    if (rank1 < rank2)
        throw InputError("%1: write the higher rank first", {std::string(text)});
    // "AAs" is refused. A two-character text keeps kAnySuits from the default.
    if (rank1 == rank2 && pattern.suitedness != kAnySuits)
        throw InputError("%1: a pair is neither suited nor offsuit", {std::string(text)});
    pattern.rank1 = static_cast<std::uint8_t>(rank1);
    pattern.rank2 = static_cast<std::uint8_t>(rank2);
    return pattern;
}

std::vector<PocketIndex> expand_combo_pattern(const ComboPattern &pattern)
{
    std::vector<PocketIndex> indices;
    const std::uint32_t rank1 = pattern.rank1;
    const std::uint32_t rank2 = pattern.rank2;
    // One combination. Its suits come from the caller, so the cards are checked and must differ.
    if (pattern.suitedness == kExactCards) {
        indices.push_back(checked_pocket_index(pattern_card(rank1, pattern.suit1),
                                               pattern_card(rank2, pattern.suit2)));
        return indices;
    }
    if (rank1 == rank2) {
        if (pattern.suitedness != kAnySuits) {
            throw std::invalid_argument("Pair cannot be suited/offsuit");
        }
        // Only s2 > s1 is taken, so each pair appears once: 6 combinations, such as cd, ch, cs,
        // dh, ds, hs.
        for (std::uint32_t s1 = 0; s1 < kSuitCount; ++s1) {
            for (std::uint32_t s2 = s1 + 1; s2 < kSuitCount; ++s2) {
                indices.push_back(pocket_index(pattern_card(rank1, s1), pattern_card(rank2, s2)));
            }
        }
        return indices;
    }
    // All 16 ordered suit pairs are valid because the ranks differ. Suited keeps the 4 with s1 ==
    // s2, offsuit the other 12, and any-suits all 16.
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
    // The weight replaces what the entry held; it is never added or combined.
    for (const PocketIndex index : expand_combo_pattern(pattern)) {
        weights[index] = weight;
    }
}

void apply_plus_range(RangeWeights &weights, std::string_view text, float weight)
{
    // "+" alone is refused here. apply_range_piece only sends texts ending in "+", but direct
    // callers may not.
    if (text.size() <= 1 || text.back() != '+')
        throw_not_hand(text);
    const ComboPattern base = parse_combo_pattern(text.substr(0, text.size() - 1));
    const std::uint32_t rank1 = base.rank1;
    const std::uint32_t rank2 = base.rank2;
    // parse_combo_pattern guarantees rank1 >= rank2, so this unsigned difference cannot wrap. For
    // "A2s+" (12, 0), r runs 0..11 and sets A2s through AKs.
    if (rank1 - rank2 > 1) {
        // "A2s+": the kicker climbs up to just below the first rank.
        for (std::uint32_t r = rank2; r < rank1; ++r) {
            set_pattern_weight(weights, with_ranks(base, rank1, r), weight);
        }
    } else {
        // "77+", "T9s+": both ranks climb together until the first reaches the ace.
        for (std::uint32_t k = 0; rank1 + k < kRankCount; ++k) {
            // For "77+" (5, 5), k runs 0..7 and sets 77 through AA. For "T9s+" (8, 7) it sets T9s,
            // JTs, QJs, KQs and AKs.
            set_pattern_weight(weights, with_ranks(base, rank1 + k, rank2 + k), weight);
        }
    }
}

void apply_dash_range(RangeWeights &weights, std::string_view text, float weight)
{
    const std::size_t dash = text.find('-');
    // Only the first dash splits the text, so "A-B-C" hands "B-C" to parse_combo_pattern, which
    // refuses it.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == text.size())
        throw InputError("'%1' is not a span", {std::string(text)});
    const ComboPattern first = parse_combo_pattern(text.substr(0, dash));
    const ComboPattern second = parse_combo_pattern(text.substr(dash + 1));
    // Suited may not be joined with offsuit; two exact-card ends share kExactCards and pass.
    if (first.suitedness != second.suitedness)
        throw InputError("'%1' is not a span", {std::string(text)});
    const std::uint32_t gap1 = first.rank1 - first.rank2;
    const std::uint32_t gap2 = second.rank1 - second.rank2;
    // For "A5s-A2s", the gaps 3 and 0 differ and both ends start with A, so r runs 0..3 and sets
    // A2s through A5s.
    if (gap1 != gap2) {
        // "A5s-A2s": same first rank, the second rank walks.
        if (first.rank1 != second.rank1)
            throw InputError("'%1' is not a span", {std::string(text)});
        if (first.rank2 <= second.rank2)
            throw InputError("%1: write the higher end of the span first", {std::string(text)});
        for (std::uint32_t r = second.rank2; r <= first.rank2; ++r) {
            set_pattern_weight(weights, with_ranks(first, first.rank1, r), weight);
        }
        return;
    }
    // "99-22", "KQs-65s": both ranks walk with a fixed gap.
    if (first.rank1 <= second.rank1)
        throw InputError("%1: write the higher end of the span first", {std::string(text)});
    // For "KQs-65s" (gap 1), r runs 4..11 and sets 65s through KQs. For "99-22" (gap 0) it sets 22
    // through 99.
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
    // The cards are checked before the weight, and nothing is written when either check throws.
    const PocketIndex index = checked_pocket_index(a, b);
    check_weight(weight);
    weights[index] = weight;
}

void check_weight(float weight)
{
    // Written as a negated conjunction so that NaN, which fails both comparisons, is refused.
    if (!(weight >= 0.0f && weight <= 1.0f)) {
        throw std::invalid_argument("Weight must be within [0, 1]");
    }
}

bool is_suit_swap_symmetric(const RangeWeights &weights, std::uint32_t s1, std::uint32_t s2)
{
    // The swap maps s1 to s2 and s2 to s1 and keeps every other suit. With s1 == s2 every card
    // maps to itself.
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
        // A NaN on either side makes the range count as not symmetric.
        if (std::isnan(own) || std::isnan(mirrored) || own != mirrored) {
            return false;
        }
    }
    return true;
}

} // namespace tarvena
