#pragma once

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/UI/Perks/PerkTierResource.h"

/// The game's screen manager. It holds the first screen back until there is data to show on it.
class SceneManager final : public YwSceneManager {
public:
    void Declare(Fields& fields) override;

protected:
    void OnFirstSceneLoad() override;

private:
    Routine OpenFirstScreen();

    /// Checked against the sheets before the first screen opens.
    std::shared_ptr<const Qorbel::Lumvark::UI::PerkTierResource> perkArt;
};
