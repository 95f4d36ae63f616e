// Pieces the benchmark programs share that need no Qt: the machine's load, the command line and
// the gaps of an interface-thread tick.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarvena_bench {

// The first three fields of /proc/loadavg ("0.52 0.61 0.70"): the machine's load while the
// figures were taken.
std::string load_average();

// A count option's value: a whole number from 1 to 1000000. Throws std::invalid_argument
// ("--threads needs a positive integer") otherwise.
int parse_positive_count(const char *option, const char *text);

// The value after the option at argv[i]; throws std::invalid_argument ("--dir needs a value")
// when the option is the last word.
const char *option_value(int argc, char **argv, int i);

// Reads --threads or --iterations with its value into `threads` or `iterations`; answers false
// for any other option (and leaves both alone).
bool read_solve_option(const char *option, const char *value, int &threads, int &iterations);

// Longest gap (ms) between two consecutive ticks (ms, ascending) among the gaps that overlap
// [from, to].
double longest_gap(const std::vector<double> &ticks, double from, double to);

// Runs `run` and answers its exit code; an exception is printed as "program: what" on stderr and
// answers 1.
int run_reporting_errors(const char *program, const std::function<int(int, char **)> &run,
                         int argc, char **argv);

} // namespace tarvena_bench
