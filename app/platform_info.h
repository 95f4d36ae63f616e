#pragma once

#include <cstdint>

namespace tarvena_app::platform {

// Number of processors this process may run on (its affinity mask); 0 when unknown.
int activeProcessorCount();

// Total and available physical memory in bytes from /proc/meminfo; 0 when unknown.
std::uint64_t totalPhysicalMemory();
std::uint64_t availablePhysicalMemory();

} // namespace tarvena_app::platform
