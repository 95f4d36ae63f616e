#include "solver_engine/tree_config.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace tarvena {

void validate_tree_config(const TreeConfig &config)
{
    if (config.starting_pot <= 0)
        throw std::invalid_argument("Starting pot must be positive");
    if (config.effective_stack <= 0)
        throw std::invalid_argument("Effective stack must be positive");
    // The largest pot of the tree is the starting pot with both stacks in; every pot, amount and
    // pot-after-call below it then fits in 32 bits.
    const std::int64_t largest_pot = static_cast<std::int64_t>(config.starting_pot) +
                                     2 * static_cast<std::int64_t>(config.effective_stack);
    if (largest_pot > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument(
            "Starting pot plus both stacks must not exceed 2147483647 chips");
}

std::int32_t clamp_rounded_amount(double amount, std::int32_t min_amount, std::int32_t allin_amount)
{
    if (std::isnan(amount))
        return min_amount;
    // std::round rounds halves away from zero (lrint/nearbyint would follow the rounding mode).
    const double rounded = std::round(amount);
    const double capped = std::min(rounded, static_cast<double>(allin_amount));
    const double clamped = std::max(static_cast<double>(min_amount), capped);
    // `clamped` lies between two i32 values, so the conversion is exact and defined.
    return static_cast<std::int32_t>(clamped);
}

std::int32_t bet_amount(const SizeSpec &size, const BetSizingContext &context)
{
    const double pot_if_call = context.pot_if_call;
    const double level = context.current_level;
    switch (size.kind) {
    case kSizePotFraction:
        return clamp_rounded_amount(size.value * pot_if_call, context.min_amount,
                                    context.allin_amount);
    case kSizeRelativeRaise:
        return clamp_rounded_amount(size.value * level, context.min_amount, context.allin_amount);
    case kSizeFixed:
        // Both terms are i32, so their sum is exact in double.
        return clamp_rounded_amount(static_cast<double>(size.amount) + level, context.min_amount,
                                    context.allin_amount);
    case kSizeGeometric: {
        const std::int32_t streets = size.streets != 0 ? size.streets : context.streets_left;
        if (streets <= 0)
            return context.min_amount;
        // The pot fraction g that, bet and called on each of `streets` streets, puts the
        // remaining stack in exactly: (1 + 2g)^n = 1 + 2 x stack_to_pot.
        double fraction =
            (std::pow(2.0 * context.stack_to_pot + 1.0, 1.0 / static_cast<double>(streets)) - 1.0) /
            2.0;
        if (std::isfinite(size.limit))
            fraction = std::min(size.limit, fraction);
        return clamp_rounded_amount(pot_if_call * fraction, context.min_amount,
                                    context.allin_amount);
    }
    case kSizeAllIn:
        return context.allin_amount;
    default:
        return context.min_amount;
    }
}

} // namespace tarvena
