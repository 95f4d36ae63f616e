/*
 * Turns the texts of a solve request into engine inputs: board text into cards, the starting
 * street checked against the board length, and the tree configuration with its sizes.
 * checkRequestTexts runs the same readers the worker uses and throws away their results, so a bad
 * request fails before anything large is built. treeConfigFromRequest picks one of two sizing
 * translators from its SizingErrors argument. currentRequestProblem sorts the exception in flight
 * into a kind and message, plus the sentence, arguments and place of an input error.
 */
#include "app/session/solve_setup.h"

#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/session/sizing_translation.h"
#include "solver_engine/input_error.h"

namespace tarvena_app {

namespace {

// An absent percent gives 0; otherwise it is divided by 100, so 25 gives 0.25 and -5 gives 0.
double jamThresholdFraction(const std::optional<double> &percent)
{
    if (!percent)
        return 0.0;
    const double fraction = *percent / 100.0;
    return fraction > 0.0 ? fraction : 0.0; // negative and NaN both give 0
}

} // namespace

tarvena::BoardCards boardFromText(std::string_view text)
{
    // Checked before the length rule, so a four-character "AhKs" gets the flop message rather than
    // the length message.
    if (text.size() < 6)
        throw std::invalid_argument("Board must include at least a flop (6 chars, e.g. AhKsQd)");
    // Extra characters are refused rather than ignored: a board such as "AhKsQd2" or a pasted
    // run-out with one card too many must not be solved as a different spot.
    if (text.size() != 6 && text.size() != 8 && text.size() != 10) {
        throw std::invalid_argument(
            "Board must have 6, 8 or 10 characters (flop, turn, river), got " +
            std::to_string(text.size()));
    }
    // The length is settled here; errors from reading the cards themselves pass through unchanged.
    return tarvena::parse_board_cards(text);
}

RequestProblem currentRequestProblem()
{
    RequestProblem problem;
    try {
        // Rethrows the exception being handled so the clauses below can sort it; the first
        // matching clause wins, so the specific types must stay ahead of std::exception and the
        // catch-all.
        throw;
    } catch (const tarvena::InputError &error) {
        problem.kind = RequestProblem::Kind::input;
        problem.message = error.what();
        problem.sentence = error.sentence();
        problem.args = error.args();
        problem.place = error.place();
    } catch (const std::bad_alloc &) {
        problem.kind = RequestProblem::Kind::outOfMemory;
        problem.message = "not enough memory";
    } catch (const std::length_error &error) {
        // A list asked to grow beyond what it can address: far beyond any memory.
        problem.kind = RequestProblem::Kind::outOfMemory;
        problem.message = error.what();
    } catch (const std::system_error &error) {
        // What the standard library throws when a thread cannot be started.
        problem.kind = RequestProblem::Kind::threads;
        problem.message = error.what();
    } catch (const std::exception &error) {
        problem.kind = RequestProblem::Kind::other;
        problem.message = error.what();
    } catch (...) {
        problem.kind = RequestProblem::Kind::other;
        problem.message = "Unknown error";
    }
    return problem;
}

void checkRequestTexts(const SolveConfig &config)
{
    checkStartingStreet(config);
    readRange(config.oopRange, "OOP range");
    readRange(config.ipRange, "IP range");
    // The result is discarded: only whether it throws matters. withContext makes its errors name
    // the seat and street.
    treeConfigFromRequest(config, SizingErrors::withContext);
}

void checkStartingStreet(const SolveConfig &config)
{
    const std::size_t length = config.board.size();
    // Other lengths are left to boardFromText, so a bad board is not reported twice.
    if (length != 6 && length != 8 && length != 10)
        return;
    // 6 characters give 0, 8 give 1 and 10 give 2, the same order as the tree's streets array,
    // where the flop is at index 0.
    const std::uint32_t boardStreet = static_cast<std::uint32_t>(length - 6) / 2;
    // An unknown street name is refused here, before streetFromName is asked about it.
    const bool named = config.startingStreet == "flop" || config.startingStreet == "turn" ||
                       config.startingStreet == "river";
    if (!named || streetFromName(config.startingStreet) != boardStreet) {
        // length / 2 is the card count, so 8 characters are reported as 4 cards.
        throw tarvena::InputError("the starting street %1 does not match a board of %2 cards",
                                  {config.startingStreet, std::to_string(length / 2)});
    }
}

tarvena::TreeConfig treeConfigFromRequest(const SolveConfig &config, SizingErrors errors)
{
    tarvena::TreeConfig tree;
    tree.starting_street = streetFromName(config.startingStreet);
    tree.starting_pot = config.startingPot;
    tree.effective_stack = config.effectiveStack;
    // A rakePercent of 5 becomes 0.05; unlike the jam thresholds it is not clamped.
    tree.rake_fraction = config.rakePercent / 100.0;
    tree.rake_cap = config.rakeCap;
    tree.jam_threshold = {jamThresholdFraction(config.oopJamThresholdPct),
                          jamThresholdFraction(config.ipJamThresholdPct)};
    tree.allin_conversion_ratio = 0.0;
    tree.min_size_gap = 0.0;

    // Both translators take the same arguments; the estimate's version leaves errors as the engine
    // raised them.
    const auto apply =
        errors == SizingErrors::withContext ? applyStreetSizing : applyStreetSizingForEstimate;
    // The last argument names the street, for use in error messages.
    apply(tree.streets[0], config.oopSizing.flop, config.ipSizing.flop, "flop");
    apply(tree.streets[1], config.oopSizing.turn, config.ipSizing.turn, "turn");
    apply(tree.streets[2], config.oopSizing.river, config.ipSizing.river, "river");
    return tree;
}

} // namespace tarvena_app
