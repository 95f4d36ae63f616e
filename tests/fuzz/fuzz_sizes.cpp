// Bet-size texts: the engine's grammar and the session's sizing normaliser. The first byte picks
// the list kind and the all-in flag; the rest is the text. Accepted sizes set only their own
// kind's fields, normalising twice changes nothing, and a normalised text either reads or is
// refused with the grammar's own messages.
#include "fuzz_support.h"

#include "app/session/sizing_translation.h"
#include "solver_engine/bet_size.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::initializer_list<std::string_view> kSizeMessages = {
    "Empty bet size token",
    "Relative raise (x) is not allowed in this context",
    "Relative raise must exceed 1.0x",
    "Raise cap is only valid for raises",
    "Raise cap must end with 'r'",
    "Raise cap must be positive",
    "Geometric streets must be positive",
    "Failed to parse floating-point number from '",
    "Failed to parse integer from '",
    "Integer value is out of range",
};

// The grammar leaves signs and magnitudes to the tree builder (which clamps amounts); what it
// must hold is that each kind sets only its own fields and that the numbers it read are finite.
void check_sizes(const std::vector<tarvena::SizeSpec> &sizes, std::string_view text)
{
    for (const tarvena::SizeSpec &size : sizes) {
        const bool pot = size.kind == tarvena::kSizePotFraction;
        const bool relative = size.kind == tarvena::kSizeRelativeRaise;
        const bool fixed = size.kind == tarvena::kSizeFixed;
        const bool geometric = size.kind == tarvena::kSizeGeometric;
        if (size.kind > tarvena::kSizeAllIn)
            tarvena_fuzz::finding("unknown size kind", text);
        if (!std::isfinite(size.value) || ((pot || relative) ? false : size.value != 0.0))
            tarvena_fuzz::finding("value not finite or set by the wrong kind", text);
        if (relative && !(size.value > 1.0))
            tarvena_fuzz::finding("relative raise not above 1x", text);
        if ((!fixed && (size.amount != 0 || size.raise_cap != 0)) || size.raise_cap < 0)
            tarvena_fuzz::finding("amount or raise cap set by the wrong kind", text);
        if (geometric ? (size.streets < 0 || std::isnan(size.limit))
                      : (size.streets != 0 || size.limit != 0.0))
            tarvena_fuzz::finding("geometric fields wrong", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool raise_list = (data[0] & 1) != 0;
    const bool add_all_in = (data[0] & 2) != 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    std::vector<tarvena::SizeSpec> sizes;
    if (tarvena_fuzz::read_or_refuse([&] { sizes = tarvena::parse_size_list(text, raise_list); },
                                     kSizeMessages))
        check_sizes(sizes, text);

    std::string normalised;
    if (!tarvena_fuzz::read_or_refuse(
            [&] { normalised = tarvena_app::normalizeSizingText(text, add_all_in); },
            kSizeMessages))
        return 0;
    std::string twice;
    if (!tarvena_fuzz::read_or_refuse(
            [&] { twice = tarvena_app::normalizeSizingText(normalised, add_all_in); },
            kSizeMessages))
        tarvena_fuzz::finding("normalised text is refused by the normaliser", normalised);
    if (twice != normalised)
        tarvena_fuzz::finding("normalising twice changes the text", normalised);
    if (tarvena_fuzz::read_or_refuse(
            [&] { sizes = tarvena::parse_size_list(normalised, raise_list); }, kSizeMessages))
        check_sizes(sizes, normalised);
    return 0;
}
