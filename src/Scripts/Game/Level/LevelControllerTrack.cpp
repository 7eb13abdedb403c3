/*
 * Turns the circle settings into the train's track and places zones, wagons and screen borders.
 * CreateCirclePath samples the circle into pathPoints, which the railway line, the zones and each
 * new wagon then share, so it has to run before PlaceZones and before a wagon is connected.
 * SwitchOnZone later activates one of the zones placed there, while InitBorder works from the main
 * camera alone.
 */
#include "Platform/Render/Camera.h"
#include "Platform/Render/DebugDraw.h"
#include "Platform/Render/LineRenderer.h"
#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/Knockback.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

constexpr size_t ZoneSlots = 6;
constexpr float WagonDegreesPerSecond = 60;

}  // namespace

void LevelController::OnValidate() {
    size_t zones = 0;
    for (const PathPerkObjs& entry : pathPerkObjs) zones += entry.perkObjects.size();
    // PlaceZones cuts the path into ZoneSlots parts, so a seventh zone, slot 6, would index one
    // past the end of pathPoints.
    CheckField(zones <= ZoneSlots, "pathPerkObjs", "the track has room for six zones");
}

void LevelController::CreateCirclePath() {
    HideLineRenderer();
    pathPoints.clear();
    for (int i = 0; i < circlePath->segmentCount; ++i)
        pathPoints.push_back(circlePath->PointAt(360.f / circlePath->segmentCount * i));
    // The loop stops one segment short of 360 degrees, so a looped path repeats its first point to
    // close the ring: 64 segments give 65 points.
    if (isPathLooped) pathPoints.push_back(pathPoints.front());
    if (railway) railway->points = pathPoints;
    PlaceZones();
}

void LevelController::HideLineRenderer() const {
    if (railway) railway->startColor.a = railway->endColor.a = 0;
}

void LevelController::PlaceZones() const {
    size_t slot = 0;
    for (const PathPerkObjs& entry : pathPerkObjs) {
        for (const Ref<SceneObject>& zone : entry.perkObjects) {
            // Multiplying before the whole-number division keeps the rounding from adding up: with
            // 65 points, slot 3 gets index 195 / 6 = 32, while 65 / 6 * 3 would give 30.
            zone->SetPosition(pathPoints[slot * pathPoints.size() / ZoneSlots]);
            zone->SetAngle(360.f / circlePath->segmentCount * slot * pathPoints.size() / ZoneSlots);
            ++slot;
        }
    }
}

const PathPerkObjs* LevelController::ZonesOf(std::string_view perkId) const {
    const auto entry = std::ranges::find(pathPerkObjs, perkId, &PathPerkObjs::perkId);
    return entry == pathPerkObjs.end() ? nullptr : &*entry;
}

bool LevelController::SwitchOnZone(const PerkRow& perk) const {
    const PathPerkObjs* zones = ZonesOf(perk.Id);
    if (!zones) return false;
    // Once the zones are all on, nothing changes, yet the result stays true: false means only that
    // no entry has this perk's id.
    if (const auto unused = zones->Unused(); !unused.empty()) Random::Pick(unused)->SetActive(true);
    return true;
}

void LevelController::InitBorder() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 center{Vec2(camera->Position()), 0};
    // The masks drop the sideways part of up and the vertical part of right. At orthographicSize 5
    // and aspect 2, an unrotated camera puts the borders 5 above and below its center and 10 to
    // either side.
    const Vec3 up = camera->GetTransform().Up() * Vec3{0, 1, 1} * camera->orthographicSize;
    const Vec3 right = camera->GetTransform().Right() * Vec3{1, 0, 1} * camera->orthographicSize * camera->Aspect();
    if (borderTop) borderTop->SetPosition(center + up);
    if (borderDown) borderDown->SetPosition(center - up);
    if (borderLeft) borderLeft->SetPosition(center - right);
    if (borderRight) borderRight->SetPosition(center + right);
}

void LevelController::SetEngineShown(bool shown) const {
    if (engineView) engineView->GetObject().SetActive(shown);
    if (trainKnockback) trainKnockback->GetObject().SetActive(shown);
}

Task<> LevelController::SpawnCarriageNewPath(const CharacterRow& row) {
    if (spawner->IsMaxCarriages()) co_return;
    const Ref<Carriage> wagon = (co_await spawner->SpawnCharacter(row, {}, {})).As<Carriage>();
    if (!wagon) co_return;

    // The newcomer joins the list before the loop, which spaces the whole train evenly again: a
    // third wagon changes the angles from 0 and 180 to 0, 120 and 240.
    carriages.push_back(wagon);
    for (size_t i = 0; i < carriages.size(); ++i) {
        const float angle = 360.f / carriages.size() * i;
        carriages[i]->GetTransform().SetPosition(circlePath->PointAt(angle));
        carriages[i]->SetStartAngle(angle, circlePath->radius, circlePath->center, WagonDegreesPerSecond);
    }
    wagon->Connect(pathPoints, 0.01f);
    wagon->GetTransform().SetParent(engine->GetTransform().Parent());
}

void LevelController::OnDrawGizmos() {
    if (!showDebug) return;
    const Vec2 screen = Runtime::Current().display.size;
    const float x = orthographicSize * screen.x / screen.y, y = orthographicSize;
    const Vec3 corners[] = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    // The remainder joins the fourth corner back to the first.
    for (size_t i = 0; i < 4; ++i)
        DebugDraw::Line(Position() + corners[i], Position() + corners[(i + 1) % 4], Colors::Green);
    DebugDraw::Circle(Position(), Constants::ZOMBIE_SPAWN_RANGE.x, Colors::Red);
    DebugDraw::Circle(Position(), Constants::ZOMBIE_SPAWN_RANGE.y, Colors::Red);
}

}  // namespace Qorbel::Lumvark::Gameplay
