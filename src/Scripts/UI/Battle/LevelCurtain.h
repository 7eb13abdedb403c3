#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutFitter.h"
#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::UI {

/// Covers the battle screen while there is no level under it, and fades away once the city stands.
/// The screen and the level come and go side by side, so either can be there without the other.
class LevelCurtain final : public Component, public ILayoutFitter {
public:
    void Declare(Fields& fields) override { fields.Require("image", image); }
    void OnEnable() override { image->color.a = 1; }
    void LateUpdate() override;
    /// Once the city stands, it has faded away.
    void FitLayout() override { image->SetEnabled(false); }

private:
    Ref<Image> image;
};

}  // namespace Qorbel::Lumvark::UI
