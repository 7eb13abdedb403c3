#pragma once

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// One hit, handed to its target.
struct DamageInfo {
    Ref<Component> Attacker;  ///< A projectile, an effect, a weapon or a unit; may be empty.
    float Damage = 0;
    bool IsCritical = false;
    float Interval = 0;  ///< Seconds for which the target then refuses this attacker.
};

}  // namespace Qorbel::Lumvark::Global
