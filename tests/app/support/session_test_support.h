#pragma once

// Helpers shared by the session tests.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include <gtest/gtest.h>

#include "app/session/solve_records.h"
#include "app/session/solve_session.h"

namespace tarvena_app::testing_support {

// Gives every street of both seats the same bet and raise texts and add-all-in flag.
inline void setAllSizing(SolveConfig &config, const char *bets, const char *raises, bool allIn)
{
    for (SeatSizing *seat : {&config.oopSizing, &config.ipSizing}) {
        for (StreetSizing *street : {&seat->flop, &seat->turn, &seat->river})
            *street = {bets, raises, allIn, false};
    }
}

// A small spot with mixed ranges on `board` from `street`, every street sized with `bets`,
// 30 iterations without an exploitability target.
inline SolveConfig querySpot(const char *board, const char *street, const char *bets)
{
    SolveConfig config;
    config.board = board;
    config.startingStreet = street;
    config.startingPot = 100;
    config.effectiveStack = 300;
    config.oopRange = "AA,KQ,QJs,T9s,88,A5s,65s";
    config.ipRange = "KK,AK,QQ,JTs,76s,A4s,99";
    config.maxIterations = 30;
    config.targetExploitability = -1.0f;
    setAllSizing(config, bets, "", false);
    return config;
}

// Solves `config` on `session` and returns the final report (an empty one, with a test failure,
// when none arrives within five minutes).
inline SolveProgress solveToEnd(SolveSession &session, const SolveConfig &config)
{
    struct State {
        std::mutex mutex;
        std::condition_variable arrived;
        std::optional<SolveProgress> final;
    };
    const auto state = std::make_shared<State>();
    const bool started = session.start(config, [state](SolveProgress report) {
        if (!report.result)
            return;
        std::lock_guard lock(state->mutex);
        state->final = std::move(report);
        state->arrived.notify_all();
    });
    EXPECT_TRUE(started);
    std::unique_lock lock(state->mutex);
    EXPECT_TRUE(state->arrived.wait_for(lock, std::chrono::minutes(5),
                                        [&] { return state->final.has_value(); }));
    return state->final ? std::move(*state->final) : SolveProgress{};
}

} // namespace tarvena_app::testing_support
