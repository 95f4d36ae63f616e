#include "app/session/solve_setup.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/session/sizing_translation.h"

namespace tarvena_app {

namespace {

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
    if (text.size() < 6)
        throw std::invalid_argument("Board must include at least a flop (6 chars, e.g. AhKsQd)");
    // Extra characters are refused rather than ignored: a board such as "AhKsQd2" or a pasted
    // run-out with one card too many must not be solved as a different spot.
    if (text.size() != 6 && text.size() != 8 && text.size() != 10) {
        throw std::invalid_argument(
            "Board must have 6, 8 or 10 characters (flop, turn, river), got " +
            std::to_string(text.size()));
    }
    return tarvena::parse_board_cards(text);
}

tarvena::TreeConfig treeConfigFromRequest(const SolveConfig &config, SizingErrors errors)
{
    tarvena::TreeConfig tree;
    tree.starting_street = streetFromName(config.startingStreet);
    tree.starting_pot = config.startingPot;
    tree.effective_stack = config.effectiveStack;
    tree.rake_fraction = config.rakePercent / 100.0;
    tree.rake_cap = config.rakeCap;
    tree.jam_threshold = {jamThresholdFraction(config.oopJamThresholdPct),
                          jamThresholdFraction(config.ipJamThresholdPct)};
    tree.allin_conversion_ratio = 0.0;
    tree.min_size_gap = 0.0;

    const auto apply =
        errors == SizingErrors::withContext ? applyStreetSizing : applyStreetSizingForEstimate;
    apply(tree.streets[0], config.oopSizing.flop, config.ipSizing.flop, "flop");
    apply(tree.streets[1], config.oopSizing.turn, config.ipSizing.turn, "turn");
    apply(tree.streets[2], config.oopSizing.river, config.ipSizing.river, "river");
    return tree;
}

} // namespace tarvena_app
