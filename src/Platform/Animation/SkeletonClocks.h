#pragma once

#include <vector>

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Core/Runtime.h"

namespace Platform {

/// The time of every enabled skeleton, side by side, so that a frame touches only those with something due.
class SkeletonClocks {
public:
    struct Slot {
        double now = 0, due = SkeletonTrack::Never;
        float speed = 0;
        SkeletonAnimation* owner = nullptr;
    };

    SkeletonClocks();
    static SkeletonClocks& Get() { return Runtime::Current().Service<SkeletonClocks>(); }

    int Add(const Slot& slot);
    void Remove(int index);
    Slot& operator[](int index) { return slots[index]; }

private:
    void Tick();

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<Ref<SkeletonAnimation>> dueNow;
};

}  // namespace Platform
