/*
 * Sets the curtain's opacity anew each frame from the state of the level.
 */
#include "Scripts/UI/Battle/LevelCurtain.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Level/LevelController.h"

namespace Qorbel::Lumvark::UI {
namespace {
constexpr float FadeSeconds = 0.25f;
}

void LevelCurtain::LateUpdate() {
    const auto level = Gameplay::LevelController::Existing();
    const bool isBuilt = level && level->IsActiveAndEnabled() && (level->Core() || level->HasResult());
    // Covers at once but clears gradually: at 60 frames per second alpha drops by about 0.067 a
    // frame.
    image->color.a = isBuilt ? std::max(0.f, image->color.a - Time::Delta() / FadeSeconds) : 1;
    image->SetEnabled(image->color.a > 0);
}

}  // namespace Qorbel::Lumvark::UI
