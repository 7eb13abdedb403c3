#pragma once

#include <cstdint>

namespace Bench {

/// The processor time that this thread has used. Other programs disturb it far less than they do the clock.
double CpuMilliseconds();
double WallMilliseconds();
/// How often this thread has allocated memory.
int64_t Allocations();

}  // namespace Bench
