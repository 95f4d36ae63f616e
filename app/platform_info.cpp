#include "app/platform_info.h"

#include <sched.h>

#include <cstdio>
#include <cstring>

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

// Reads one "Key:   123 kB" line of /proc/meminfo as bytes.
std::uint64_t meminfoBytes(const char *key)
{
    std::FILE *file = std::fopen("/proc/meminfo", "re");
    if (!file)
        return 0;
    char line[256];
    std::uint64_t bytes = 0;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof(line), file)) {
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            unsigned long long kib = 0;
            if (std::sscanf(line + keyLength + 1, "%llu", &kib) == 1)
                bytes = static_cast<std::uint64_t>(kib) * 1024u;
            break;
        }
    }
    std::fclose(file);
    return bytes;
}

} // namespace

std::uint64_t totalPhysicalMemory()
{
    return meminfoBytes("MemTotal");
}

std::uint64_t availablePhysicalMemory()
{
    return meminfoBytes("MemAvailable");
}

} // namespace tarvena_app::platform
