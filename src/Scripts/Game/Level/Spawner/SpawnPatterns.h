#pragma once

#include <vector>

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// The rectangle that enemies enter from, relative to the spawner.
class Spawner_SO : public DataAsset {
public:
    Vec2 SpawnPatternRangeMin() const { return spawnPatternRangeMin; }
    Vec2 SpawnPatternRangeMax() const { return spawnPatternRangeMax; }
    void Declare(Fields& fields) override;

private:
    Vec2 spawnPatternRangeMin{-5, -5};
    Vec2 spawnPatternRangeMax{5, 5};
};

/// A formation, laid out with +y pointing away from the field and then turned by `angle` degrees about `origin`.
class ISpawnEnemiesPattern : public DataAsset {
public:
    virtual std::vector<Vec3> GetPositions(Vec3 origin, int count, float angle) const = 0;
};

class LineSpawnPattern : public ISpawnEnemiesPattern {
public:
    std::vector<Vec3> GetPositions(Vec3 origin, int count, float angle) const override;
    void Declare(Fields& fields) override;

private:
    float space = 1;
    Vec3 direction{1, 0, 0};
};

/// With its tip toward the field.
class VSpawnPattern : public ISpawnEnemiesPattern {
public:
    std::vector<Vec3> GetPositions(Vec3 origin, int count, float angle) const override;
    void Declare(Fields& fields) override { fields.Add("spacing", spacing); }

private:
    float spacing = 1;
};

/// An outer row of `columns`, and the rest staggered in front of it.
class WSpawnPattern : public ISpawnEnemiesPattern {
public:
    std::vector<Vec3> GetPositions(Vec3 origin, int count, float angle) const override;
    void Declare(Fields& fields) override;
    void OnValidate() override { CheckField(columns >= 2, "columns", "must be at least 2"); }

private:
    int columns = 3;
    float spacing = 1;
};

}  // namespace Qorbel::Lumvark::Gameplay
