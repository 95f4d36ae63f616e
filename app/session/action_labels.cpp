#include "app/session/action_labels.h"

#include <charconv>
#include <stdexcept>

#include "solver_engine/cards.h"

namespace tarvena_app {

namespace {

// Action kinds of the betting tree.
constexpr std::uint8_t kFold = 1;
constexpr std::uint8_t kCheck = 2;
constexpr std::uint8_t kCall = 3;
constexpr std::uint8_t kBet = 4;
constexpr std::uint8_t kRaise = 5;
constexpr std::uint8_t kAllIn = 6;
constexpr std::uint8_t kDeal = 7;

// Size of a bet or raise in whole percent of the pot. Fixed notation with no decimals rounds an
// exact half to the even neighbour (12.5 -> 12, 37.5 -> 38).
std::string percentOfPot(std::int32_t amount, std::int32_t pot)
{
    const double percent = static_cast<double>(amount) / static_cast<double>(pot) * 100.0;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr) + "%";
}

} // namespace

std::string actionTypeName(std::uint8_t kind)
{
    switch (kind) {
    case kFold:
        return "fold";
    case kCheck:
        return "check";
    case kCall:
        return "call";
    case kBet:
        return "bet";
    case kRaise:
        return "raise";
    case kAllIn:
        return "allin";
    case kDeal:
        return "chance";
    default:
        return "none";
    }
}

std::string actionShortLabel(const tarvena::PlanAction &action, std::int32_t pot)
{
    if ((action.kind == kBet || action.kind == kRaise) && pot > 0)
        return actionTypeName(action.kind) + " " + percentOfPot(action.amount, pot);
    return actionTypeName(action.kind);
}

std::string actionDisplayLabel(const tarvena::PlanAction &action, std::int32_t pot)
{
    switch (action.kind) {
    case kFold:
        return "Fold";
    case kCheck:
        return "Check";
    case kCall:
        return "Call";
    case kBet:
        return pot > 0 ? "Bet " + percentOfPot(action.amount, pot) : "Bet";
    case kRaise:
        return pot > 0 ? "Raise " + percentOfPot(action.amount, pot) : "Raise";
    case kAllIn:
        return "All-In";
    case kDeal:
        // A deal's amount holds its card code; a value that does not fit a card byte must not
        // wrap onto a valid card.
        if (action.amount < 0 || action.amount >= 52)
            throw std::out_of_range("Card code must be in [0, 52)");
        return tarvena::card_to_string(static_cast<tarvena::CardCode>(action.amount));
    default:
        return "Action";
    }
}

} // namespace tarvena_app
