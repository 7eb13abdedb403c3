#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/PoolAllocated.h"

namespace Platform {

/// Names one life of one slot in the table of objects; stale as soon as that object is destroyed.
class Handle {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    // Not part of any Runtime, so that a handle which outlives its Runtime is simply stale.
    static inline std::vector<uint32_t> generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Base of everything that a `Ref` or a `Pin` can point at: scene objects and their components.
///
/// Being destroyed and being freed are separate. The scene destroys an object; its memory goes with the last pin.
class Object : public PoolAllocated {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never reused, and larger for an object made later.
    uint64_t Id() const { return id; }
    Handle GetHandle() const { return handle; }
    bool IsDestroyed() const { return !handle.IsAlive(); }

protected:
    void MarkDestroyed();
    void Retain() const { ++pins; }
    void Release() const {
        if (--pins == 0) delete this;
    }

private:
    template <class>
    friend class Pin;

    uint64_t id;
    Handle handle;
    mutable uint32_t pins = 0;
};

}  // namespace Platform
