/*
 * Tracks which clones are at rest in a bit set that their marks update when enabled or disabled.
 * The search for a free clone reads only set bits, and slots are renumbered once too many are
 * known to be empty.
 */
#include "common/Pool/CloneList.h"

#include <bit>

namespace {
constexpr size_t WordBits = 64;
}

void PooledClone::OnEnable() {
    if (const auto owner = List()) owner->SetResting(slot, false);
}

void PooledClone::OnDisable() {
    if (const auto owner = List()) owner->SetResting(slot, true);
}

void CloneList::Add(SceneObject& clone) {
    PooledClone& mark = *clone.AddComponent<PooledClone>();
    // Until this is set, the mark's callbacks find no list; `Append` then reads the current state
    // itself.
    mark.list = weak_from_this();
    Append(mark);
}

void CloneList::Remove(PooledClone& clone) {
    clones[clone.slot] = nullptr;
    // The set bit lets `FirstFree` come across the empty slot and count it as a gap.
    SetResting(clone.slot, true);
    clone.list.reset();
    RemoveComponent(clone);
}

Ref<SceneObject> CloneList::FirstFree() {
    if (gaps * 2 > clones.size()) DropDestroyed();
    for (size_t word = 0; word < resting.size(); ++word) {
        // `bits` is a copy, so clearing a slot's bit does not disturb the loop. Bit 3 of word 1 is
        // slot 67.
        for (uint64_t bits = resting[word]; bits != 0; bits &= bits - 1) {
            // A resting clone may also have been destroyed, or be in use under an inactive parent.
            const size_t slot = word * WordBits + std::countr_zero(bits);
            if (!clones[slot]) {
                SetResting(slot, false);
                ++gaps;
            } else if (!clones[slot]->GetObject().IsActive()) {
                return clones[slot]->GetObject();
            }
        }
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> CloneList::All() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<PooledClone>& clone : clones)
        if (clone) objects.emplace_back(clone->GetObject());
    return objects;
}

void CloneList::DropDestroyed() {
    resting.clear();
    gaps = 0;
    for (const Ref<PooledClone>& clone : std::exchange(clones, {}))
        if (clone) Append(*clone);
}

void CloneList::Append(PooledClone& clone) {
    clone.slot = clones.size();
    clones.emplace_back(clone);
    // Slot 63 still fits in one word; slot 64 needs a second.
    resting.resize(clone.slot / WordBits + 1);
    SetResting(clone.slot, !clone.IsActiveAndEnabled());
}

void CloneList::SetResting(size_t slot, bool isResting) {
    const uint64_t bit = uint64_t{1} << (slot % WordBits);
    uint64_t& word = resting[slot / WordBits];
    word = isResting ? word | bit : word & ~bit;
}
