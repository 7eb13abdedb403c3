#pragma once

#include <vector>

#include "Scripts/Global/Definitions/DamageInfo.h"

namespace Qorbel::Lumvark::Gameplay {

/// Makes each attacker wait out its interval before it may hit the same unit again.
class HitGate {
public:
    bool Admits(const Global::DamageInfo& info) const {
        return std::ranges::count(waits, info.Attacker.GetHandle(), &Wait::attacker) == 0;
    }

    void Record(const Global::DamageInfo& info) {
        if (info.Interval >= 0) waits.push_back({info.Attacker.GetHandle(), info.Interval});
    }

    /// A wait of exactly 0 still refuses; one below 0, or of a destroyed attacker, is forgotten.
    void CountDown(float seconds) {
        for (Wait& wait : waits) wait.left -= seconds;
        std::erase_if(waits, [](const Wait& wait) { return wait.left < 0 || !wait.attacker.IsAlive(); });
    }

private:
    struct Wait {
        Platform::Handle attacker;
        float left;
    };
    std::vector<Wait> waits;
};

}  // namespace Qorbel::Lumvark::Gameplay
