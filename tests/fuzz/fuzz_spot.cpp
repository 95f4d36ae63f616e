// Spot files of the benchmark: a refused file names its line or the missing key; an accepted one
// holds every required key within its bounds.
#include "fuzz_support.h"

#include "bench/spot_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    tarvena_bench::BenchSpot spot;
    if (!tarvena_fuzz::read_or_refuse([&] { spot = tarvena_bench::parse_spot(text); },
                                      {"line ", "missing key '"}))
        return 0;
    if (spot.name.empty() || spot.board.empty() || spot.oop_range.empty() ||
        spot.ip_range.empty())
        tarvena_fuzz::finding("accepted spot lacks a required key", text);
    if (spot.pot < 1 || spot.stack < 0 || spot.threads < 1 || spot.threads > 1024)
        tarvena_fuzz::finding("accepted spot has a number out of bounds", text);
    if (!std::isfinite(spot.target_pct) || spot.target_pct < 0)
        tarvena_fuzz::finding("accepted spot has a bad target", text);
    return 0;
}
