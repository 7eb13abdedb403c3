#pragma once

#include <memory>
#include <vector>

#include "Platform/Assets/Fields.h"
#include "Platform/Core/Random.h"
#include "Platform/Render/Sprite.h"

namespace Platform {

/// A number that each particle draws for itself. In content: one number, or [min, max].
struct FloatRange {
    float min = 0, max = min;

    float Draw(RandomStream& random) const { return random.Range(min, max); }
};

template <>
struct Codec<FloatRange> {
    static FloatRange Read(const JsonNode& node);
};

/// Where particles are born.
enum class ParticleShape {
    Point,
    /// Anywhere within `radius`, on the line along which it flies off.
    Circle,
    /// The same, at exactly `radius`.
    Ring,
    /// Anywhere in a rectangle of the size `box`.
    Box,
};

/// One particle at one moment.
struct Particle {
    /// Its origin is the particle's place, and its x axis is as long as the particle is wide.
    Affine pose;
    Color color;
};

/// How particles are born, move and look. Lengths are in the emitter's units, angles in degrees anticlockwise.
/// A particle's whole life follows from its random numbers, so nothing is simulated in frames that are not drawn.
struct ParticleStyle {
    void Declare(Fields& fields);
    /// The particle with these random numbers at that age; nothing once its life is over.
    std::optional<Particle> At(RandomStream random, float age, const Affine& emitter) const;
    /// How far from the emitter any part of a particle can get.
    float Reach() const;

    /// A white disc when empty.
    std::shared_ptr<const Sprite> sprite;
    ParticleShape shape = ParticleShape::Point;
    float radius = 0;
    Vec2 box{0};
    /// Particles fly off within a fan that is `spread` wide, centred on `direction` (0 is the emitter's right).
    float direction = 90, spread = 360;
    FloatRange lifetime{0.5f}, speed{1};
    /// The width of the picture.
    FloatRange size{0.2f};
    /// Degrees, and degrees per second.
    FloatRange rotation, spin;
    /// The speed falls to 37 % every 1 / `drag` seconds.
    float drag = 0;
    /// Acceleration down the screen; negative rises.
    float gravity = 0;
    /// Turns the picture's right side the way it flies, and then by `rotation`.
    bool alignToVelocity = false;
    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// Multipliers, spread evenly from birth to death and blended in between.
    std::vector<float> sizeOverLife, alphaOverLife;
    std::vector<Color> colorOverLife;
};

}  // namespace Platform
