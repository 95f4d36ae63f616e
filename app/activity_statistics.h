#pragma once

#include <QDate>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace tarvena_app {

// Counters that outlive the process, kept in the settings store: the trainer's hands, mistakes
// and lost value (all time and per day), and the solve activity per day. Each call opens the
// store, reads or writes its keys and closes it. The day a value is booked under is the local
// date when it is booked. Interface thread only.
class ActivityStatistics
{
public:
    // `today` replaces the local date (tests); an empty one reads the clock on every call.
    explicit ActivityStatistics(std::function<QDate()> today = {});

    // Counts one trainer hand. A loss that is not finite or not positive counts as 0; a positive
    // loss makes the hand a mistake.
    void recordPlayVsSolutionHand(bool isMistake, double evLoss) const;
    // "totalHands", "totalMistakes", "totalAccuracyPct", "totalAvgEvLoss" and the same four with
    // "today" in place of "total".
    QVariantMap playVsSolutionStats() const;
    // Forgets every trainer counter; leaves the solve activity.
    void clearPlayVsSolutionStats() const;

    // Adds one finished solve to today's activity; a non-finite exploitability adds 0.
    void recordSolveActivity(int iterations, double exploitability) const;
    // 364 day cells, 52 weeks of Monday to Sunday from the oldest, the last week holding today.
    QVariantList solveActivityGridLastYear() const;
    int solvesToday() const;

private:
    QDate today() const;

    std::function<QDate()> m_today;
};

} // namespace tarvena_app
