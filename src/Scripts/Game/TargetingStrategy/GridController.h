#pragma once

#include <span>
#include <vector>

#include "Scripts/Game/ManuallyUpdated.h"

namespace Qorbel::Lumvark::Global {

/// The live zombies by square cell around the core, as they stood at its last update. Cells go on without bound.
class GridController : public Gameplay::ManuallyUpdated<> {
public:
    using Zombies = std::vector<Ref<Gameplay::Character>>;

    Vec2Int GridSize() const { return gridSize; }
    float CellSize() const { return cellSize; }
    /// The lower left corner of cell (0, 0).
    Vec3 Origin() const { return origin - Vec3{Vec2(gridSize) * cellSize / 2.f, 0}; }

    void Initialize(Vec3 center);
    Vec2Int GetGridPos(Vec3 worldPoint) const;
    /// In the spawner's order. Good until the next update.
    std::span<const Ref<Gameplay::Character>> GetZombies(Vec2Int cell) const;
    /// The zombies of the three by three cells around it.
    Zombies GetNearbyZombies(const Transform& around) const;
    Zombies GetNearbyZombies(const Gameplay::Character& around) const;

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void ExecuteUpdate() override;

private:
    struct Sighting {
        Ref<Gameplay::Character> zombie;
        Vec3 position;
    };
    struct Filing {
        uint64_t cell;
        size_t sighting;

        auto operator<=>(const Filing&) const = default;
    };

    static uint64_t Key(Vec2Int cell);
    void SortByCell() const;

    Vec2Int gridSize{10, 10};
    float cellSize = 1;
    Vec3 origin{0};
    Ref<const Zombies> zombies;
    std::vector<Sighting> sightings;
    // Most frames nobody asks, so the sightings are only sorted into these by the first question.
    mutable std::vector<Filing> filings;
    mutable Zombies gridZombies;
};

}  // namespace Qorbel::Lumvark::Global
