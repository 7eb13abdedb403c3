/*
 * Places a pooled orb before starting its animation, because `ShowViews` reads the orb's position
 * as the path's start.
 */
#include "Scripts/Game/ExpDrop/ExpController.h"

#include "Scripts/Global/Pool/XqPool.h"

namespace Qorbel::Lumvark::Gameplay {

void ExpController::SpawnExp(Vec3 position, int amount) {
    const Ref<ExpItem> orb = XqPool::Spawn(expPrefab, GetTransform(), false);
    orb->GetTransform().SetPosition(position);
    orb->ShowViews(amount);
}

}  // namespace Qorbel::Lumvark::Gameplay
