#pragma once
// Counts the heap allocations of the benchmark program, so a benchmark can
// report how many a step makes.
#include <cstdint>

namespace kivu::bench {

std::uint64_t AllocationCount();

}  // namespace kivu::bench
