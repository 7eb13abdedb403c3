/*
 * Groups the zombies by grid cell, so that a search looks only at nearby ones. Each update records
 * their positions; the first lookup after it sorts them, and later lookups reuse the result.
 * Initialize must come first, as it sets the origin and the list to read.
 */
#include "Scripts/Game/TargetingStrategy/GridController.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"

namespace Qorbel::Lumvark::Global {

void GridController::Declare(Fields& fields) {
    fields.Add("gridSize", gridSize);
    fields.Add("cellSize", cellSize);
}

void GridController::OnValidate() { CheckField(cellSize > 0, "cellSize", "must be above 0"); }

void GridController::Initialize(Vec3 center) {
    origin = center;
    sightings.clear();
    gridZombies.clear();
    const Gameplay::Spawner& spawner = *Gameplay::LevelController::Current().Spawner();
    zombies = {&spawner.Zombies(), spawner};
}

void GridController::ExecuteUpdate() {
    sightings.clear();
    // Being empty tells GetZombies to sort again. The spans that it gave out point into this
    // vector, so they must not be kept across an update.
    gridZombies.clear();
    if (!zombies) return;
    for (const Ref<Gameplay::Character>& zombie : *zombies)
        if (zombie) sightings.push_back({zombie, zombie->Position()});
}

Vec2Int GridController::GetGridPos(Vec3 worldPoint) const {
    // Flooring first keeps cells equally wide on both sides of the origin: with a cellSize of 2,
    // an offset of -1 becomes -0.5 and falls in cell -1, not 0.
    const Vec3 cells = glm::floor((worldPoint - Origin()) / cellSize);
    return {RoundToInt(cells.x), RoundToInt(cells.y)};
}

std::span<const Ref<Gameplay::Character>> GridController::GetZombies(Vec2Int cell) const {
    if (gridZombies.empty()) SortByCell();
    // SortByCell fills both vectors in the same order, so a range of filings has the same indices
    // in gridZombies.
    const auto found = std::ranges::equal_range(filings, Key(cell), {}, &Filing::cell);
    return std::span(gridZombies).subspan(found.begin() - filings.begin(), found.size());
}

GridController::Zombies GridController::GetNearbyZombies(const Transform& around) const {
    const Vec2Int center = GetGridPos(around.Position());
    Zombies nearby;
    // The block of 3 by 3 cells reaches at least one cellSize from the point along each axis.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) std::ranges::copy(GetZombies(center + Vec2Int{x, y}), std::back_inserter(nearby));
    return nearby;
}

GridController::Zombies GridController::GetNearbyZombies(const Gameplay::Character& around) const {
    return GetNearbyZombies(around.GetTransform());
}

uint64_t GridController::Key(Vec2Int cell) {
    // The casts to 32 bits keep the sign of a negative y from spilling into the half that holds x.
    return uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
}

void GridController::SortByCell() const {
    filings.clear();
    // The size before the push is the index of the current sighting.
    for (const Sighting& each : sightings) filings.push_back({Key(GetGridPos(each.position)), filings.size()});
    std::ranges::sort(filings);
    for (const Filing& each : filings) gridZombies.push_back(sightings[each.sighting].zombie);
}

}  // namespace Qorbel::Lumvark::Global
