#pragma once

// Helpers shared by the session tests.

#include "app/session/solve_records.h"

namespace tarvena_app::testing_support {

// Gives every street of both seats the same bet and raise texts and add-all-in flag.
inline void setAllSizing(SolveConfig &config, const char *bets, const char *raises, bool allIn)
{
    for (SeatSizing *seat : {&config.oopSizing, &config.ipSizing}) {
        for (StreetSizing *street : {&seat->flop, &seat->turn, &seat->river})
            *street = {bets, raises, allIn, false};
    }
}

} // namespace tarvena_app::testing_support
