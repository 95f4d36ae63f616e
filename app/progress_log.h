#pragma once

#include <string>
#include <vector>

namespace tarvena_app {

// Thins out the log lines of a solve's progress reports: a report per iteration would flood the
// log on a long solve. An iteration report (status "Iter <n> | ...") is logged when n is a
// multiple of kEvery; the last one before any other report is logged in front of that report.
// Every other report is logged. Interface thread only.
class ProgressLogThrottle
{
public:
    static constexpr long kEvery = 50;

    // The lines to log for one report, in order (none, one or two).
    std::vector<std::string> take(const std::string &status, std::string line);

private:
    std::string m_heldBack; // the newest iteration line not logged yet
};

} // namespace tarvena_app
