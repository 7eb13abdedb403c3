#pragma once

#include <cstddef>

namespace Platform {

/// Base of small things that come and go by the thousand, on the game's thread. Those of one size lie side by side in
/// memory, which the processor reads far faster in a pass over all enemies, and a freed one's place is used again.
struct PoolAllocated {
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);
};

}  // namespace Platform
