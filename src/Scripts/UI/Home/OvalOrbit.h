#pragma once

#include "Platform/UI/RectTransform.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// Drives a picture that faces right round an oval about its anchor, anticlockwise: a wagon on a level's island.
class OvalOrbit final : public UIElement {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Vec2 radii{100};
    float secondsPerLap = 10;
    float startAngle = 0;
};

}  // namespace Qorbel::Lumvark::UI
