/*
 * Reads the processor count from the process's affinity mask, and physical memory from
 * /proc/meminfo with sysinfo(2) as the fallback when the file yields nothing. The meminfo parsing
 * takes a plain text, so a given meminfo can be examined without the file. Each getter returns 0
 * when neither source answers.
 */
#include "app/platform_info.h"

#include <sched.h>
#include <sys/sysinfo.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace tarvena_app::platform {

int activeProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return 0;
    return CPU_COUNT(&set);
}

namespace {

// The whole of /proc/meminfo; empty when it cannot be read.
std::string readMeminfo()
{
    // The "e" mode flag (a glibc extension) opens the file close-on-exec, so a child process
    // started later does not inherit the descriptor.
    std::FILE *file = std::fopen("/proc/meminfo", "re");
    if (!file)
        return std::string();
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        text.append(chunk, got);
    std::fclose(file);
    return text;
}

// The value of one "Key:   123 kB" line in bytes; false when the line is missing.
bool meminfoField(std::string_view meminfo, std::string_view key, std::uint64_t *bytes)
{
    // Scans line by line, and a key matches only when a ':' follows it at once, so looking for
    // "MemFree" skips any longer name that merely starts with it.
    std::size_t at = 0;
    while (at < meminfo.size()) {
        std::size_t end = meminfo.find('\n', at);
        if (end == std::string_view::npos)
            end = meminfo.size();
        const std::string_view line = meminfo.substr(at, end - at);
        at = end + 1;
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':')
            continue;
        const std::string value(line.substr(key.size() + 1));
        unsigned long long kib = 0;
        // sscanf skips the spaces before the number and stops at " kB": "MemTotal:   16 kB" gives
        // 16 * 1024 = 16384 bytes. A line with no number there ends the search as missing.
        if (std::sscanf(value.c_str(), "%llu", &kib) != 1)
            return false;
        *bytes = static_cast<std::uint64_t>(kib) * 1024u;
        return true;
    }
    return false;
}

} // namespace

std::uint64_t availableMemoryFromMeminfo(std::string_view meminfo)
{
    std::uint64_t available = 0;
    if (meminfoField(meminfo, "MemAvailable", &available))
        return available;
    // Kernels before 3.14 have no MemAvailable: free memory plus what the page cache and the
    // buffers give back is the usual stand-in.
    std::uint64_t free = 0, buffers = 0, cached = 0;
    if (!meminfoField(meminfo, "MemFree", &free))
        return 0;
    meminfoField(meminfo, "Buffers", &buffers);
    meminfoField(meminfo, "Cached", &cached);
    return free + buffers + cached;
}

std::uint64_t totalPhysicalMemory()
{
    std::uint64_t total = 0;
    // A MemTotal of 0 counts as unknown and falls through to sysinfo, whose totalram is in units
    // of mem_unit bytes.
    if (meminfoField(readMeminfo(), "MemTotal", &total) && total > 0)
        return total;
    struct sysinfo info;
    if (::sysinfo(&info) != 0)
        return 0;
    return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

std::uint64_t availablePhysicalMemory()
{
    const std::uint64_t available = availableMemoryFromMeminfo(readMeminfo());
    if (available > 0)
        return available;
    struct sysinfo info;
    if (::sysinfo(&info) != 0)
        return 0;
    return (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
}

} // namespace tarvena_app::platform
