#pragma once

#include <vector>

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// Lays out one volley. Every weapon that names the same address shares the one asset.
class IProjectilePattern : public DataAsset {
public:
    /// May give more or fewer points than asked for.
    virtual std::vector<Vec3> CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const = 0;
};

/// Has no layout: using it is an error.
class ArcPattern : public IProjectilePattern {
public:
    std::vector<Vec3> CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const override;
};

/// Evenly around the origin, counter-clockwise from its right.
class CirclePattern : public IProjectilePattern {
public:
    void Declare(Fields& fields) override { fields.Add("radius", radius); }
    std::vector<Vec3> CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const override;
    void SetRadius(float value) { radius = value; }

private:
    float radius = 0;
};

/// Fixed offsets that do not turn with the weapon.
class CustomPattern : public IProjectilePattern {
public:
    void Declare(Fields& fields) override { fields.Add("offsets", offsets); }
    std::vector<Vec3> CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const override;

private:
    std::vector<Vec3> offsets;
};

/// A row across the aim, centred on the origin.
class LinePattern : public IProjectilePattern {
public:
    void Declare(Fields& fields) override { fields.Add("space", space); }
    std::vector<Vec3> CreatePattern(Vec3 origin, Vec3 eulerAngles, int projectileNumber) const override;

private:
    float space = 0;
};

}  // namespace Qorbel::Lumvark::Gameplay
