// What the benchmarks that go through the application share: a benchmark spot in the forms the
// application takes it (the controller's solve request, the shell's project record), the event
// loop run for a while, and a core application whose settings stay out of the user's.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QVariantMap>

#include "bench/spot_file.h"

namespace tarvena_bench {

// The request AppController::startSolveWithConfig takes for the spot: its board, ranges, pot,
// stack and sizes for both seats, no rake, no target (the solve runs `iterations` iterations).
QVariantMap request_of(const BenchSpot &spot, int threads, int iterations);

// The shell's project record of the spot (what applyProjectState takes): the board spaced into
// cards, the starting street from the board, the sizes of both seats, no rake, no target.
QVariantMap project_state_of(const BenchSpot &spot, int threads, int iterations);

// Runs the event loop for `ms` milliseconds.
void run_events_for(int ms);

// A QCoreApplication named "TarvenaBench" whose settings and statistics go to a temporary folder
// of their own (standard paths in test mode), with info logging off. `argc` must outlive it.
class BenchCoreApplication
{
public:
    BenchCoreApplication(int &argc, char **argv);

private:
    QTemporaryDir m_settingsDir;
    bool m_isolated;
    QCoreApplication m_app;
};

} // namespace tarvena_bench
