/*
 * Decides which progress lines reach the log. Iteration reports are kept only on every kEvery-th
 * iteration, and the newest skipped one is held back to be released just before the next report
 * that is not an iteration.
 */
#include "app/progress_log.h"

#include <cstdlib>

namespace tarvena_app {

namespace {

// The iteration number of an "Iter <n> ..." status, or -1.
long iterationOf(const std::string &status)
{
    static const std::string prefix = "Iter ";
    if (status.compare(0, prefix.size(), prefix) != 0)
        return -1;
    char *end = nullptr;
    const long n = std::strtol(status.c_str() + prefix.size(), &end, 10);
    // When no digits follow the prefix, strtol leaves end at its start, so "Iter x" counts as no
    // iteration and is always logged.
    return end == status.c_str() + prefix.size() ? -1 : n;
}

} // namespace

std::vector<std::string> ProgressLogThrottle::take(const std::string &status, std::string line)
{
    std::vector<std::string> lines;
    const long iteration = iterationOf(status);
    if (iteration >= 0) {
        if (iteration % kEvery == 0) {
            m_heldBack.clear();
            lines.push_back(std::move(line));
        } else {
            m_heldBack = std::move(line);
        }
        return lines;
    }
    if (!m_heldBack.empty())
        lines.push_back(std::move(m_heldBack));
    m_heldBack.clear();
    lines.push_back(std::move(line));
    return lines;
}

} // namespace tarvena_app
