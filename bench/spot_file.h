// Reader of the benchmark's spot files: `key=value` lines, `#` starts a comment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvena_bench {

// Most solver threads a spot or the command line may ask for.
inline constexpr std::uint32_t kMaxThreads = 1024;

struct BenchSpot {
    std::string name;
    std::string board; // board text; its length decides the starting street
    int pot = 0;       // chips
    int stack = 0;     // chips behind for each seat
    std::string oop_range;
    std::string ip_range;
    // Comma-separated sizes in percent of the pot, indexed street * 2 + (0 bet, 1 raise); the
    // same for both seats.
    std::array<std::string, 6> sizes;
    bool allin = false;    // add an all-in to every bet and raise list
    double target_pct = 0; // stop at this exploitability in percent of the starting pot
    std::uint32_t max_iter = 0;
    std::uint32_t check_every = 0;
    std::uint32_t threads = 1;
};

// Reads a spot from its text. Throws std::invalid_argument naming the line (and the key) for a
// line without "=", an unknown key or a value that is not a number within its bounds where one is
// needed, and naming the key when name, board, pot, stack or a range is missing.
BenchSpot parse_spot(const std::string &text);

// Reads the file at path; throws std::runtime_error when it cannot be read.
BenchSpot load_spot(const std::string &path);

// "33,75" -> "33%,75%", with ",a" appended when allin is set: the engine's size grammar reads a
// bare number as chips.
std::string engine_size_text(const std::string &percent_list, bool allin);

} // namespace tarvena_bench
