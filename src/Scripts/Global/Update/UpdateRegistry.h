#pragma once

#include <vector>

#include "Scripts/Global/Update/IManualUpdate.h"

namespace Qorbel::Lumvark::Global {

/// The members of one pass. Joining and leaving take effect at the next pass, so a pass never changes under itself;
/// of several requests for one object, the last wins. A newcomer takes the slot that was freed most recently.
template <class Member>
class UpdateRegistry {
public:
    void Add(Ref<Member> member) {
        member->membership.wanted = true;
        waitToAdd.push_back(member);
    }

    void Remove(Ref<Member> member) {
        member->membership.wanted = false;
        if (member->membership.slot >= 0) waitToRemove.push_back({member, member->membership.slot});
    }

    /// An exception from a member ends this pass.
    void Run(void (Member::*step)()) {
        ApplyRequests();
        for (size_t slot = 0; slot < slots.size(); ++slot)
            if (Member* member = slots[slot].Get()) (member->*step)();
            else if (slots[slot] != Ref<Member>{}) Free(static_cast<int>(slot));
    }

private:
    struct Removal {
        Ref<Member> member;
        int slot;
    };

    void ApplyRequests() {
        for (const Ref<Member>& member : waitToAdd)
            if (member && member->membership.wanted && member->membership.slot < 0) Seat(member);
        waitToAdd.clear();
        for (const auto& [member, slot] : waitToRemove)
            if (slots[slot] == member && !(member && member->membership.wanted)) Free(slot);
        waitToRemove.clear();
    }

    void Seat(Ref<Member> member) {
        if (freeSlots.empty()) {
            freeSlots.push_back(static_cast<int>(slots.size()));
            slots.emplace_back();
        }
        member->membership.slot = freeSlots.back();
        slots[freeSlots.back()] = member;
        freeSlots.pop_back();
    }

    void Free(int slot) {
        if (slots[slot]) slots[slot]->membership.slot = -1;
        slots[slot] = nullptr;
        freeSlots.push_back(slot);
    }

    std::vector<Ref<Member>> slots;
    std::vector<int> freeSlots;
    std::vector<Ref<Member>> waitToAdd;
    std::vector<Removal> waitToRemove;
};

}  // namespace Qorbel::Lumvark::Global
