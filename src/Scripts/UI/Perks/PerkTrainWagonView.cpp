/*
 * Draws the wagons of the current level into a fixed number of slots, as they are at the time of
 * the call. Later changes show only after another ShowViews.
 */
#include "Scripts/UI/Perks/PerkTrainWagonView.h"

#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::UI {

void PerkTrainWagonView::Declare(Fields& fields) {
    fields.Require("resource", resource);
    fields.Require("imgWagons", imgWagons);
    fields.Require("imgFrames", imgFrames);
}

void PerkTrainWagonView::OnValidate() {
    // ShowViews indexes both lists with the same slot number.
    CheckField(imgWagons.size() == imgFrames.size(), "imgWagons", "needs one icon for each frame");
}

void PerkTrainWagonView::ShowViews() const {
    const auto& wagons = Gameplay::LevelController::Current().Carriages();
    for (size_t slot = 0; slot < imgFrames.size(); ++slot) {
        const bool filled = slot < wagons.size();
        // With four slots and two wagons, the second unarmed, slots 0 and 1 get the filled frame,
        // but only slot 0 an icon.
        const bool armed = filled && !wagons[slot]->Weapons().empty();
        imgFrames[slot]->sprite = filled ? resource->FramePerkChosen : resource->FrameAddPerk;
        imgWagons[slot]->GetObject().SetActive(armed);
        if (armed) imgWagons[slot]->sprite = resource->WagonIconOf(wagons[slot]->Weapons().front()->Data());
    }
}

}  // namespace Qorbel::Lumvark::UI
