#include "Platform/Animation/SkeletonClocks.h"

namespace Platform {

SkeletonClocks::SkeletonClocks() {
    Runtime::Current().AddStep(Phase::Skeletons, [this] { Tick(); });
}

int SkeletonClocks::Add(const Slot& slot) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(slots.size()));
        slots.emplace_back();
        freeSlots.reserve(slots.capacity());
        dueNow.reserve(slots.capacity());
    }
    const int index = freeSlots.back();
    freeSlots.pop_back();
    slots[index] = slot;
    return index;
}

void SkeletonClocks::Remove(int index) {
    slots[index] = {};
    freeSlots.push_back(index);
}

void SkeletonClocks::Tick() {
    // All clocks move before any handler runs, so what a handler starts on another skeleton begins at this moment.
    const float delta = Time::Delta();
    for (Slot& slot : slots) {
        slot.now += delta * slot.speed;
        if (slot.now >= slot.due) dueNow.emplace_back(slot.owner);
    }
    for (size_t i = 0; i < dueNow.size(); ++i)  // by index: a handler may enable more skeletons
        if (dueNow[i]) dueNow[i]->CatchUp();
    dueNow.clear();
}

}  // namespace Platform
