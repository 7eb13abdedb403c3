#include "Scripts/UI/Home/OvalOrbit.h"

namespace Qorbel::Lumvark::UI {

void OvalOrbit::Declare(Fields& fields) {
    fields.Require("radii", radii);
    fields.Add("secondsPerLap", secondsPerLap);
    fields.Add("startAngle", startAngle);
}

// Both are divided by.
void OvalOrbit::OnValidate() {
    CheckField(secondsPerLap != 0, "secondsPerLap", "must not be 0");
    CheckField(radii.x + radii.y != 0, "radii", "must not add up to 0");
}

void OvalOrbit::Update() {
    const float lap = static_cast<float>(std::fmod(Time::Now() / secondsPerLap, 1.0));
    const float even = startAngle * DegToRad + lap * 2 * Pi;
    // Hurrying round the tight ends evens out the speed, so that the wagons keep their distance.
    const float angle = even + 0.5f * (radii.x - radii.y) / (radii.x + radii.y) * std::sin(2 * even);
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    GetRectTransform().SetAnchoredPosition(radii * outward);
    GetTransform().SetLocalRotation(RotationZ(AngleOf(radii * Vec2{-outward.y, outward.x})));
}

}  // namespace Qorbel::Lumvark::UI
