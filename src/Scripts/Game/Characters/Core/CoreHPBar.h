#pragma once

#include "Platform/UI/Image.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// Keeps a marker at the end of a radially filled arc.
class ArcPositionUI : public Component {
public:
    void UpdateLineByFill();
    Vec3 GetPointOnArc01(float t) const;

    void Declare(Fields& fields) override;
    void OnDrawGizmos() override;

private:
    Ref<Image> arcImage;
    Ref<Transform> line;
    Ref<Transform> center;
    float radius = 138;
    float minAngle = 124;
    float maxAngle = 56;
    float fillMin = 0.147f;
    float fillMax = 0.355f;
    bool hideOutsideRange = false;
};

/// The core's health and shield, as an arc: the part of a ring between `fillMin` and `fillMax`.
class CoreHPBar : public Component {
public:
    void UpdateHPBar(float curShield, float curHP, float maxHP);

    void Declare(Fields& fields) override;
    void OnEnable() override { fillStep = fillMax - fillMin; }

private:
    Ref<Image> imgIconShield;
    Ref<Image> imgHPFill;
    Ref<Image> imgShieldFill;
    Ref<ArcPositionUI> arcPositionUI;
    float fillMax = 0.355f;
    float fillMin = 0.147f;
    float fillStep = 0;
};

}  // namespace Qorbel::Lumvark::Global
