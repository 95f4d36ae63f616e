#pragma once

#include <cstdint>
#include <string_view>

namespace tarvena_app::platform {

// Number of processors this process may run on (its affinity mask); 0 when unknown.
int activeProcessorCount();

// Total and available physical memory in bytes: from /proc/meminfo, else from sysinfo(2); 0 when
// unknown.
std::uint64_t totalPhysicalMemory();
std::uint64_t availablePhysicalMemory();

// The available memory a /proc/meminfo text tells of, in bytes: MemAvailable, or without it
// MemFree + Buffers + Cached; 0 when it has neither MemAvailable nor MemFree.
std::uint64_t availableMemoryFromMeminfo(std::string_view meminfo);

} // namespace tarvena_app::platform
