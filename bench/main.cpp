// tarvena_bench: solves one benchmark spot and prints its figures.
//
//   tarvena_bench SPOT [--threads N] [--check-every N] [--max-iter N] [--target-pct X]
//                      [--compress]
//
// --compress keeps regrets and strategy sums packed in 16 bits between visits.
// Prints one line per exploitability measurement and, last, one RESULT line whose keys and order
// other tools rely on.
#include "bench_support.h"
#include "spot_file.h"

#include "solver_engine/card_context.h"
#include "solver_engine/cards.h"
#include "solver_engine/dcfr_solver.h"
#include "solver_engine/game.h"
#include "solver_engine/range.h"
#include "solver_engine/tree_config.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    // Elapsed seconds on the steady clock, which changes to the wall clock do not move.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Peak resident set of the process in MiB (ru_maxrss is in KiB on Linux).
long peak_rss_mib()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    // Rounds up, so 1025 KiB answers 2 MiB. A failed getrusage answers -1, which the RESULT line
    // prints as it is.
    return static_cast<long>((usage.ru_maxrss + 1023) / 1024);
}

tarvena::TreeConfig tree_config_of(const tarvena_bench::BenchSpot &spot)
{
    tarvena::TreeConfig config;
    // Counts two characters a card beyond the three-card flop: 6 characters give 0, 8 give 1 and
    // 10 give 2.
    config.starting_street = static_cast<std::uint32_t>((spot.board.size() - 6) / 2);
    config.starting_pot = spot.pot;
    config.effective_stack = spot.stack;
    for (std::size_t street = 0; street < 3; ++street) {
        const std::string bets =
            tarvena_bench::engine_size_text(spot.sizes[street * 2], spot.allin);
        const std::string raises =
            tarvena_bench::engine_size_text(spot.sizes[street * 2 + 1], spot.allin);
        tarvena::StreetBetConfig &block = config.streets[street];
        // Both seats get the same bet and raise sizes, made from the spot's texts together with
        // its all-in setting.
        for (tarvena::Seat seat = 0; seat < 2; ++seat)
            block.seats[seat] = tarvena::parse_bet_raise_sizes(bets, raises);
        // OOP may lead with its ordinary bet sizes on every street.
        block.lead_sizes = tarvena::parse_bet_sizes(bets);
    }
    return config;
}

std::uint32_t parse_count(const char *option, const char *text)
{
    char *end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // strtoul would accept a minus sign and wrap the value, so a leading '-' is refused
    // explicitly. Unlike parse_positive_count, 0 is allowed, and the upper bound is 32 bits.
    if (*text == '\0' || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFul)
        throw std::invalid_argument(std::string(option) + " needs a non-negative integer");
    return static_cast<std::uint32_t>(value);
}

constexpr const char *kUsage =
    "usage: %s SPOT [--threads N] [--check-every N] [--max-iter N] [--target-pct X] [--compress]\n"
    "  SPOT           a spot file (key=value lines)\n"
    "  --threads N    solver threads, 1 to %u (default: the spot's threads)\n"
    "  --check-every N  measure the exploitability every N iterations; 0 = after the last only\n"
    "  --max-iter N   iteration limit (default: the spot's max_iter)\n"
    "  --target-pct X stop once the exploitability is at most X %% of the pot\n"
    "  --compress     keep regrets and strategy sums packed in 16 bits between visits\n";

int run(int argc, char **argv)
{
    // --help anywhere on the line wins before the spot is loaded, printing the usage on stdout and
    // answering 0. A misuse below prints the usage on stderr and answers 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(kUsage, argv[0], tarvena_bench::kMaxThreads);
            return 0;
        }
    }
    // The spot file must be the first argument.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, kUsage, argv[0], tarvena_bench::kMaxThreads);
        return 2;
    }
    // Loaded before the options, so that each option overrides the spot's own value.
    tarvena_bench::BenchSpot spot = tarvena_bench::load_spot(argv[1]);
    bool compress = false;
    for (int i = 2; i < argc; ++i) {
        const char *option = argv[i];
        if (std::strcmp(option, "--compress") == 0) {
            compress = true;
            continue;
        }
        // The option name is checked before its value is taken, so an unknown option fails even
        // when it is the last word.
        if (std::strcmp(option, "--threads") != 0 && std::strcmp(option, "--check-every") != 0 &&
            std::strcmp(option, "--max-iter") != 0 && std::strcmp(option, "--target-pct") != 0)
            throw std::invalid_argument(std::string("unknown option ") + option +
                                        " (--help lists the options)");
        if (i + 1 >= argc)
            throw std::invalid_argument(std::string(option) + " needs a value");
        // Advances past the value, so the loop resumes at the next option.
        const char *value = argv[++i];
        if (std::strcmp(option, "--threads") == 0) {
            spot.threads = parse_count(option, value);
            // 0 and any value above kMaxThreads are refused after parsing.
            if (spot.threads == 0 || spot.threads > tarvena_bench::kMaxThreads)
                throw std::invalid_argument("--threads must be between 1 and " +
                                            std::to_string(tarvena_bench::kMaxThreads));
        } else if (std::strcmp(option, "--check-every") == 0) {
            spot.check_every = parse_count(option, value);
        } else if (std::strcmp(option, "--max-iter") == 0) {
            spot.max_iter = parse_count(option, value);
        } else if (std::strcmp(option, "--target-pct") == 0) {
            char *end = nullptr;
            spot.target_pct = std::strtod(value, &end);
            // Rejects empty text, trailing characters, "inf", "nan" and negative numbers.
            if (*value == '\0' || *end != '\0' || !std::isfinite(spot.target_pct) ||
                spot.target_pct < 0)
                throw std::invalid_argument("--target-pct needs a finite non-negative number");
        }
    }

    // 1. Set-up: card context, tree and game.
    const Clock::time_point build_start = Clock::now();
    // The set-up time covers parsing, the card context and building the game; the context is moved
    // into the game.
    const tarvena::BoardCards board = tarvena::parse_board_cards(spot.board);
    const tarvena::RangeWeights oop = tarvena::parse_range(spot.oop_range);
    const tarvena::RangeWeights ip = tarvena::parse_range(spot.ip_range);
    tarvena::CardContext context(board, oop, ip);
    const tarvena::Game game(tree_config_of(spot), std::move(context));
    const double build_s = seconds_since(build_start);

    std::uint64_t decision_nodes = 0;
    for (const tarvena::GameNode &node : game.nodes())
        decision_nodes += node.kind == 0 ? 1 : 0;
    std::printf("spot %s: %zu nodes, %llu decision nodes, hands %zu/%zu, set-up %.3f s\n",
                spot.name.c_str(), game.nodes().size(),
                static_cast<unsigned long long>(decision_nodes), game.context().hands(0).size(),
                game.context().hands(1).size(), build_s);
    // Flushed so that the line shows before the solve starts when stdout is a pipe.
    std::fflush(stdout);

    // 2. Solve, printing each measurement.
    const double pot = static_cast<double>(spot.pot);
    tarvena::SolverConfig config;
    config.iterations = spot.max_iter;
    // Turns the percentage of the pot into chips: 0.5 with a pot of 100 gives a target of 0.5
    // chips.
    config.target_exploitability = static_cast<float>(spot.target_pct / 100.0 * pot);
    config.check_interval = spot.check_every;
    config.threads = spot.threads;
    config.compress = compress;
    Clock::time_point solve_start;
    // solve() first prepares the node states (allocating every regret and strategy sum); its
    // time is the time to the first report less that iteration's own time.
    double prepare_s = -1.0;
    bool any_measurement = false; // the solver reports 0 until it has measured
    // The first report fixes the preparation time: a first report 2.5 s after solve_start for an
    // iteration of 300 ms gives 2.2 s. Only measured iterations are printed: with check_every 10
    // and max_iter 25, these are 10, 20 and 25.
    config.progress = [&](std::uint32_t iteration, float exploitability, double millis) {
        if (prepare_s < 0.0)
            prepare_s = seconds_since(solve_start) - millis / 1000.0;
        const bool measured = iteration == spot.max_iter ||
                              (spot.check_every > 0 && iteration % spot.check_every == 0);
        if (!measured)
            return;
        any_measurement = true;
        std::printf("iter %u  t=%.3f s  exploitability=%.6f chips  %.4f%% of pot\n", iteration,
                    seconds_since(solve_start), exploitability,
                    static_cast<double>(exploitability) / pot * 100.0);
        std::fflush(stdout);
    };
    tarvena::DiscountedCfr solver(std::move(config));
    // Set after the solver is built and read by the callback through its reference capture, so
    // construction is not counted in the solve time.
    solve_start = Clock::now();
    solver.solve(game);
    const double solve_s = seconds_since(solve_start);

    // prepare_s stays -1 when no report came.
    if (prepare_s >= 0.0)
        std::printf("state preparation %.3f s of the solve time\n", prepare_s);
    // Without an iteration there is no strategy to value and no exploitability: say "none"
    // rather than print figures that were never computed.
    char expl[32] = "none", ev_oop[32] = "none", ev_ip[32] = "none";
    if (any_measurement)
        std::snprintf(expl, sizeof expl, "%.4f",
                      static_cast<double>(solver.exploitability) / pot * 100.0);
    else
        std::printf("no exploitability measured (no iteration ran)\n");
    // Expected values are computed only when an iteration ran; otherwise the RESULT line prints
    // "none" for both.
    if (solver.iterations_done > 0) {
        const std::array<float, 2> ev = solver.expected_values(game);
        std::snprintf(ev_oop, sizeof ev_oop, "%.4f", static_cast<double>(ev[0]));
        std::snprintf(ev_ip, sizeof ev_ip, "%.4f", static_cast<double>(ev[1]));
    }
    // Prints solver.iterations_done, not the iteration limit.
    std::printf("RESULT name=%s threads=%u iterations=%u build_s=%.3f solve_s=%.3f "
                "expl_pct_pot=%s ev_oop=%s ev_ip=%s decision_nodes=%llu peak_rss_mib=%ld\n",
                spot.name.c_str(), spot.threads, solver.iterations_done, build_s, solve_s, expl,
                ev_oop, ev_ip, static_cast<unsigned long long>(decision_nodes), peak_rss_mib());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Any std::exception from run, such as a bad option, prints "tarvena_bench: message" on stderr
    // and exits with 1.
    return tarvena_bench::run_reporting_errors("tarvena_bench", run, argc, argv);
}
