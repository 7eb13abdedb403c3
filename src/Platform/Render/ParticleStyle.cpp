/*
 * Computes a particle's look and place at a given age directly from its random numbers, without
 * keeping any state between calls. The particle's heading, birthplace and launch speed are drawn
 * first; a closed formula for drag and gravity then gives its path, and the curves over its life
 * give size and colour. The greatest reach comes from the same formula, taken at the longest
 * lifetime.
 */
#include "Platform/Render/ParticleStyle.h"

namespace Platform {
namespace {

template <class V>
V OverLife(const std::vector<V>& values, float life, V whenEmpty) {
    // With 3 values and a life of 0.75, the place is 1.5, halfway between the second and third. A
    // single value gives place 0 and is blended with itself.
    if (values.empty()) return whenEmpty;
    const float place = life * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

Vec2 Birthplace(const ParticleStyle& style, Vec2 heading, RandomStream& random) {
    switch (style.shape) {
        case ParticleShape::Point: break;
        // The root spreads births evenly over the area: a draw of 0.25 gives half the radius,
        // within which lies a quarter of the disc.
        case ParticleShape::Circle: return heading * style.radius * std::sqrt(random.Value());
        case ParticleShape::Ring: return heading * style.radius;
        case ParticleShape::Box: return style.box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    }
    return {0, 0};
}

/// What has become of a speed of 1, and of a pull of 1, after some time against drag.
struct Flight {
    Flight(float drag, float time) {
        // The formulas with drag divide by it, so below 0.01 the motion without drag stands in.
        // With a drag of 2, after 1 second about 0.135 of the speed is left, and the distance is
        // 0.865 / 2 = 0.43.
        const bool isFree = drag < 0.01f;
        speedLeft = std::exp(-drag * time);
        distance = isFree ? time : (1 - speedLeft) / drag;
        fall = isFree ? time * time / 2 : (time - distance) / drag;
    }

    float speedLeft, distance, fall;
};

}  // namespace

FloatRange Codec<FloatRange>::Read(const JsonNode& node) {
    // Only `min` is given here; `max` takes the same value through its default.
    if (node.IsNumber()) return {node.AsFloat()};
    const std::vector<float> ends = node.AsFloats(2, 2);
    return {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
}

void ParticleStyle::Declare(Fields& fields) {
    fields.Add("sprite", sprite);
    fields.Add("shape", shape);
    fields.Add("radius", radius);
    fields.Add("box", box);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("drag", drag);
    fields.Add("gravity", gravity);
    fields.Add("alignToVelocity", alignToVelocity);
    fields.Add("colors", colors);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Add("colorOverLife", colorOverLife);
}

// The stream comes by value, so each call repeats the same draws for the same seed. Their order is
// part of the result: adding or moving a draw changes every value drawn after it.
std::optional<Particle> ParticleStyle::At(RandomStream random, float age, const Affine& emitter) const {
    const float life = age / lifetime.Draw(random);
    // Past this line life is at least 0 and below 1, which keeps the index in `OverLife` within
    // its values.
    if (life < 0 || life >= 1) return std::nullopt;

    const Vec2 heading = DirectionOf(direction + spread * (random.Value() - 0.5f));
    const Vec2 birthplace = emitter.Point(Birthplace(*this, heading, random));
    const Vec2 launch = emitter.Direction(heading * speed.Draw(random));
    // The mean scale of both axes: 2 by 8 gives 4. The pull uses it without the emitter's
    // rotation, so it stays vertical.
    const float scale = std::sqrt(std::abs(emitter.Determinant()));
    const Vec2 pull(0, -gravity * scale);
    const Flight flight(drag, age);

    Vec2 facing = emitter.x;
    // A constant pull builds up speed under drag just as a launch speed builds up distance, hence
    // the same factor.
    if (alignToVelocity) facing = launch * flight.speedLeft + pull * flight.distance;
    // A particle without speed has no direction of flight, so it faces along its heading.
    if (facing == Vec2(0)) facing = emitter.Direction(heading);
    const float angle = AngleOf(facing) + rotation.Draw(random);
    const float width = size.Draw(random) * OverLife(sizeOverLife, life, 1.f) * scale;
    const Vec2 right = DirectionOf(angle + spin.Draw(random) * age) * width;

    Color color = OverLife(colorOverLife, life, Colors::White);
    if (!colors.empty()) color = color * random.Pick(colors);
    color.a *= OverLife(alphaOverLife, life, 1.f);
    return Particle{{right, {-right.y, right.x}, birthplace + launch * flight.distance + pull * flight.fall}, color};
}

float ParticleStyle::Reach() const {
    // Distance and fall both grow with time, so the longest lifetime bounds them. Speeds may be
    // negative: from -5 to 2, the fastest is 5.
    const Flight flight(drag, lifetime.max);
    const float largest = size.max * (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife));
    return radius + glm::length(box) + std::max(speed.max, -speed.min) * flight.distance +
           std::abs(gravity) * flight.fall + 2 * largest;
}

}  // namespace Platform
