/*
 * Draws health and shield as fills of a partial ring and moves a marker along it. UpdateHPBar maps
 * each value into the ring's visible part; the marker then reads its image's fill back and turns
 * it into an angle and a point. Both classes hold their own copy of the fill range, and the two
 * must agree for the marker to meet the end of the fill.
 */
#include "Scripts/Game/Characters/Core/CoreHPBar.h"

#include "Platform/Render/DebugDraw.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Global {

void ArcPositionUI::Declare(Fields& fields) {
    fields.Add("arcImage", arcImage);
    fields.Add("line", line);
    fields.Add("center", center);
    fields.Add("radius", radius);
    fields.Add("minAngle", minAngle);
    fields.Add("maxAngle", maxAngle);
    fields.Add("fillMin", fillMin);
    fields.Add("fillMax", fillMax);
    fields.Add("hideOutsideRange", hideOutsideRange);
}

void ArcPositionUI::UpdateLineByFill() {
    if (!arcImage || !line || !center) return;
    // An empty or reversed range becomes the whole circle, which also keeps the division below
    // from being by zero.
    if (fillMin >= fillMax) fillMin = 0, fillMax = 1;
    const float fill = arcImage->FillAmount();
    if (hideOutsideRange && (fill < fillMin || fill > fillMax)) return line->GetObject().SetActive(false);
    // With the default range, a fill of 0.251 is halfway along, which gives the angle 90 between
    // 124 and 56.
    line->SetLocalPosition(GetPointOnArc01((fill - fillMin) / (fillMax - fillMin)));
    // The direction is read from the new position, so the move must come first.
    Utilities::LookAtDir(*line, Normalized(line->Position() - center->Position()), -90);
}

Vec3 ArcPositionUI::GetPointOnArc01(float t) const {
    return PointOnCircle(Vec3{0}, radius, Lerp(minAngle, maxAngle, Clamp01(t)));
}

void ArcPositionUI::OnDrawGizmos() {
    if (!center) return;
    constexpr int segments = 50;
    const auto point = [this](int i) {
        return center->TransformPoint(GetPointOnArc01(static_cast<float>(i) / segments));
    };
    for (int i = 0; i < segments; ++i) DebugDraw::Line(point(i), point(i + 1), Colors::Green);
}

void CoreHPBar::Declare(Fields& fields) {
    fields.Add("imgIconShield", imgIconShield);
    fields.Add("imgHPFill", imgHPFill);
    fields.Add("imgShieldFill", imgShieldFill);
    fields.Add("arcPositionUI", arcPositionUI);
    fields.Add("fillMax", fillMax);
    fields.Add("fillMin", fillMin);
}

void CoreHPBar::UpdateHPBar(float curShield, float curHP, float maxHP) {
    if (imgIconShield) imgIconShield->GetObject().SetActive(curShield > 0);
    // Half health gives 0.147 + 0.5 * 0.208 = 0.251. fillStep is set in OnEnable; until then the
    // fill stays at fillMin. maxHP must be above 0.
    if (imgHPFill) imgHPFill->SetFillAmount(fillMin + curHP / maxHP * fillStep);
    if (imgShieldFill) imgShieldFill->SetFillAmount(fillMin + curShield / maxHP * fillStep);
    if (arcPositionUI && imgIconShield && imgIconShield->GetObject().IsActiveInHierarchy())
        arcPositionUI->UpdateLineByFill();
}

}  // namespace Qorbel::Lumvark::Global
