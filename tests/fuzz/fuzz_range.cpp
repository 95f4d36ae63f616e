// Range text, through the engine's strict reader and the session's reader (which also takes a
// lone percentage). Refusals of the text are InputError sentences about it. Accepted text gives finite weights in [0, 1], both readers agree on text that
// is not a percentage, and the weights written back as exact-card pieces read back bit for bit.
#include "fuzz_support.h"

#include "app/session/sizing_translation.h"
#include "solver_engine/cards.h"
#include "solver_engine/range.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr std::initializer_list<std::string_view> kRangeMessages = {
    "Board must have 6, 8 or 10 characters",
    "Card token must consist of two characters",
    "Invalid rank character",
    "Invalid suit character",
    "Cards must differ",
    "Duplicate cards are not allowed",
    "Card code must be in [0, 52)",
    "Rank is out of range",
};

void check_weights(const tarvena::RangeWeights &weights, std::string_view text)
{
    for (float weight : weights) {
        if (!std::isfinite(weight) || weight < 0.0f || weight > 1.0f)
            tarvena_fuzz::finding("weight outside [0, 1]", text);
    }
}

// Every pocket with a weight as "AhKd:w", the weight printed with enough digits to read back
// the same float.
std::string write_exact(const tarvena::RangeWeights &weights)
{
    std::string text;
    char number[32];
    for (tarvena::PocketIndex index = 0; index < tarvena::kPocketCount; ++index) {
        if (weights[index] == 0.0f)
            continue;
        const tarvena::HandCode hand = tarvena::pocket_hand(index);
        if (!text.empty())
            text += ',';
        text += tarvena::card_to_string(tarvena::hand_high(hand));
        text += tarvena::card_to_string(tarvena::hand_low(hand));
        std::snprintf(number, sizeof number, ":%.9g", static_cast<double>(weights[index]));
        text += number;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    tarvena::RangeWeights strict{};
    const bool strict_ok =
        tarvena_fuzz::read_or_refuse([&] { strict = tarvena::parse_range(text); }, kRangeMessages);
    tarvena::RangeWeights lenient{};
    const bool lenient_ok = tarvena_fuzz::read_or_refuse(
        [&] { lenient = tarvena_app::rangeWeightsFromText(text); }, kRangeMessages);

    // The session reader only adds the lone percentage; any other text reads as the engine's.
    const bool percentage = text.find('%') != std::string_view::npos;
    if (!percentage && (strict_ok != lenient_ok || (strict_ok && strict != lenient)))
        tarvena_fuzz::finding("the two range readers disagree", text);

    if (strict_ok) {
        check_weights(strict, text);
        const std::string written = write_exact(strict);
        tarvena::RangeWeights again{};
        if (!tarvena_fuzz::read_or_refuse([&] { again = tarvena::parse_range(written); },
                                          kRangeMessages))
            tarvena_fuzz::finding("written range is refused", written);
        if (again != strict)
            tarvena_fuzz::finding("written range reads differently", written);
    }
    if (lenient_ok)
        check_weights(lenient, text);
    return 0;
}
