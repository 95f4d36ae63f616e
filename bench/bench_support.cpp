/*
 * Qt-free helpers the benchmark programs share: the load average, strict parsing of count options,
 * an option's value, the longest tick gap, and a wrapper that turns a thrown exception into a
 * message and exit code 1.
 */
#include "bench/bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace tarvena_bench {

std::string load_average()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    // If the file cannot be read, the fields stay empty and the answer is two spaces.
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

int parse_positive_count(const char *option, const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Empty text and trailing characters ("4x") are refused. The range is checked on the long, so
    // the cast cannot overflow.
    if (*text == '\0' || *end != '\0' || value < 1 || value > 1000000)
        throw std::invalid_argument(std::string(option) + " needs a positive integer");
    return static_cast<int>(value);
}

const char *option_value(int argc, char **argv, int i)
{
    if (i + 1 >= argc)
        throw std::invalid_argument(std::string(argv[i]) + " needs a value");
    return argv[i + 1];
}

bool read_solve_option(const char *option, const char *value, int &threads, int &iterations)
{
    if (std::strcmp(option, "--threads") == 0)
        threads = parse_positive_count(option, value);
    else if (std::strcmp(option, "--iterations") == 0)
        iterations = parse_positive_count(option, value);
    else
        return false;
    return true;
}

double longest_gap(const std::vector<double> &ticks, double from, double to)
{
    double longest = 0.0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        // A gap is skipped only when it ends before `from` or starts after `to`: ticks {0, 10, 30}
        // with [12, 20] skip 0-10 and answer 20.
        if (ticks[i] < from || ticks[i - 1] > to)
            continue;
        longest = std::max(longest, ticks[i] - ticks[i - 1]);
    }
    return longest;
}

int run_reporting_errors(const char *program, const std::function<int(int, char **)> &run,
                         int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

} // namespace tarvena_bench
