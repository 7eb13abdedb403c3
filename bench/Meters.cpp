/*
 * Reads the clocks and counts allocations by replacing the global operator new, or by the
 * sanitizer's hook where that is in use. Both ways add to one counter per thread. A reading
 * therefore shows nothing of the work on other threads.
 */
#include "Meters.h"

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local int64_t allocations = 0;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double Bench::CpuMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double Bench::WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }
int64_t Bench::Allocations() { return allocations; }

#if __has_feature(address_sanitizer)

// The sanitizer has its own allocator, and calls this from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so it must go back through free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
