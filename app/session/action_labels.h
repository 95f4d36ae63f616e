// Texts under which an action of the betting tree is shown: the action type (keys colours and
// action kinds in the interface, such as "bet 75%") and the display label (such as "Bet 75%").
// Pure functions, callable from any thread.
#pragma once

#include <cstdint>
#include <string>

#include "solver_engine/action_plan.h"

namespace tarvena_app {

// "fold", "check", "call", "bet", "raise", "allin", "chance", or "none" for any other kind.
std::string actionTypeName(std::uint8_t kind);

// Action type with its size: "bet 75%" / "raise 300%" when pot > 0 (size = amount / pot in whole
// percent, exact halves to even), else the bare type name. Pot in chips.
std::string actionShortLabel(const tarvena::PlanAction &action, std::int32_t pot);

// Display label: "Fold", "Check", "Call", "Bet 75%" ("Bet" when pot <= 0), "Raise 300%"
// ("Raise"), "All-In", the dealt card's text for a deal ("Ah"), "Action" otherwise.
// Throws std::out_of_range "Card code must be in [0, 52)" for a deal of an invalid card.
std::string actionDisplayLabel(const tarvena::PlanAction &action, std::int32_t pot);

} // namespace tarvena_app
