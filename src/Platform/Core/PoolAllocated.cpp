#include "Platform/Core/PoolAllocated.h"

#include <array>
#include <new>
#include <utility>

namespace Platform {
namespace {

constexpr size_t Grain = alignof(std::max_align_t), LargestBlock = 2048, ChunkSize = 32 << 10;

/// The blocks of one size.
class Shelf {
public:
    void* Take(size_t size) {
        if (freed) return std::exchange(freed, freed->next);
        if (left < size) {
            untouched = static_cast<std::byte*>(::operator new(ChunkSize));
            left = ChunkSize;
        }
        left -= size;
        return std::exchange(untouched, untouched + size);
    }

    void Return(void* block) { freed = new (block) FreeBlock{freed}; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    FreeBlock* freed = nullptr;
    std::byte* untouched = nullptr;
    size_t left = 0;
};

// Not part of any Runtime, since a pin may outlive its Runtime. Chunks are kept until the program ends.
std::array<Shelf, LargestBlock / Grain + 1> shelves;

size_t GrainsIn(size_t size) { return (size + Grain - 1) / Grain; }

// The address sanitizer can only watch over memory that it hands out itself.
bool IsPooled(size_t size) { return size <= LargestBlock && !__has_feature(address_sanitizer); }

}  // namespace

void* PoolAllocated::operator new(size_t size) {
    return IsPooled(size) ? shelves[GrainsIn(size)].Take(GrainsIn(size) * Grain) : ::operator new(size);
}

void PoolAllocated::operator delete(void* block, size_t size) {
    if (IsPooled(size)) shelves[GrainsIn(size)].Return(block);
    else ::operator delete(block);
}

}  // namespace Platform
