/*
 * Breaks wire-frame shapes into straight segments for `DebugDraw::Line`, keeping no state between
 * calls. `Frame` gives directions at right angles to a shape's axis, and `Pen` draws arcs and
 * boxes. Larger shapes reuse smaller ones: a capsule is a cylinder with half circles at its ends,
 * and an arrow ends in a cone.
 */
#include "common/Debug/DebugExtension.h"

#include "Platform/Render/DebugDraw.h"

namespace Pellorin::Utilities::DebugExtensions::DebugExtension {
namespace {

constexpr int ArcSegments = 24;
constexpr std::array<Vec3, 3> Axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

/// Three unit vectors at right angles. Where `axis` lies in the screen's plane, `side` does too.
struct Frame {
    // An axis along Z gives a zero cross product, so X stands in as the side. For the axis (1, 0,
    // 0), the side is (0, -1, 0) and the depth (0, 0, -1).
    explicit Frame(Vec3 direction) : axis(Normalized(direction)), side(Normalized(glm::cross(axis, Axes[2]))) {
        if (side == Vec3(0)) side = Axes[0];
        depth = glm::cross(axis, side);
    }

    std::array<Vec3, 4> Spokes(float radius) const {
        return {side * radius, -side * radius, depth * radius, -depth * radius};
    }

    Vec3 axis, side, depth;
};

struct Pen {
    void Line(Vec3 from, Vec3 to) const { DebugDraw::Line(from, to, color, duration); }

    /// Turns the radius `from` towards the radius `towards`, which is at right angles to it.
    void Arc(Vec3 center, Vec3 from, Vec3 towards, float degrees) const {
        // Step 0 lies on `from`. A full circle advances 15 degrees a step, a half circle 7.5.
        const auto point = [&](int step) {
            const Vec2 turn = DirectionOf(degrees * static_cast<float>(step) / ArcSegments);
            return center + from * turn.x + towards * turn.y;
        };
        for (int step = 0; step < ArcSegments; ++step) Line(point(step), point(step + 1));
    }

    void Box(Vec3 center, Vec3 size, auto place) const {
        // Bits 0, 1 and 2 pick the side in x, y and z: corner 5 lies (0.5, -0.5, 0.5) times the
        // size from the center.
        const auto corner = [&](int bits) {
            return place(center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
        };
        // An edge is drawn only from the corner where its axis bit is clear: corner 0 draws three,
        // corner 7 none, 12 in all.
        for (int bits = 0; bits < 8; ++bits) {
            for (const int axis : {1, 2, 4})
                if (!(bits & axis)) Line(corner(bits), corner(bits | axis));
        }
    }

    Color color;
    float duration;
};

}  // namespace

void DebugPoint(Vec3 position, Color color, float scale, float duration, bool) {
    for (const Vec3& axis : Axes)
        DebugDraw::Line(position - axis * scale / 2.f, position + axis * scale / 2.f, color, duration);
}

void DebugBounds(Vec3 center, Vec3 size, Color color, float duration, bool) {
    Pen{color, duration}.Box(center, size, std::identity{});
}

void DebugLocalCube(const Transform& transform, Vec3 size, Color color, Vec3 center, float duration, bool) {
    Pen{color, duration}.Box(center, size, [&](Vec3 point) { return transform.TransformPoint(point); });
}

void DebugLocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center, float duration, bool) {
    // The 1 makes the matrix's translation count. The resulting w is dropped undivided, so the
    // matrix must be affine.
    Pen{color, duration}.Box(center, size, [&](Vec3 point) { return Vec3(space * glm::vec4(point, 1)); });
}

void DebugCircle(Vec3 position, Vec3 normal, Color color, float radius, float duration, bool) {
    const Frame frame(normal);
    Pen{color, duration}.Arc(position, frame.side * radius, frame.depth * radius, 360);
}

void DebugWireSphere(Vec3 position, Color color, float radius, float duration, bool) {
    for (const Vec3& axis : Axes) DebugCircle(position, axis, color, radius, duration);
}

void DebugCylinder(Vec3 start, Vec3 end, Color color, float radius, float duration, bool) {
    for (const Vec3& center : {start, end}) DebugCircle(center, end - start, color, radius, duration);
    for (const Vec3& spoke : Frame(end - start).Spokes(radius))
        DebugDraw::Line(start + spoke, end + spoke, color, duration);
}

void DebugCone(Vec3 position, Vec3 direction, Color color, float angle, float duration, bool) {
    // For a direction 2 long and an angle of 60, the base lies 1 along it with a radius of about
    // 1.73, so the rays are 2 long.
    const Vec2 opening = DirectionOf(angle);
    const Vec3 base = position + direction * opening.x;
    const float radius = glm::length(direction) * opening.y;
    DebugCircle(base, direction, color, radius, duration);
    for (const Vec3& spoke : Frame(direction).Spokes(radius)) DebugDraw::Line(position, base + spoke, color, duration);
}

void DebugArrow(Vec3 position, Vec3 direction, Color color, float duration, bool) {
    DebugDraw::Line(position, position + direction, color, duration);
    // The head opens backwards from the arrow's tip, with rays a third of its length.
    DebugCone(position + direction, -direction / 3.f, color, 15, duration);
}

void DebugCapsule(Vec3 start, Vec3 end, Color color, float radius, float duration, bool) {
    const Frame frame(end - start);
    // The limit keeps the centers from passing each other in a short capsule. With radius 1 and
    // tips 6 apart, the straight part is 4 long.
    const Vec3 inwards = frame.axis * std::min(radius, glm::distance(start, end) / 2);
    DebugCylinder(start + inwards, end - inwards, color, radius, duration);
    for (const Vec3& spoke : {frame.side * radius, frame.depth * radius}) {
        Pen{color, duration}.Arc(start + inwards, spoke, -frame.axis * radius, 180);
        Pen{color, duration}.Arc(end - inwards, spoke, frame.axis * radius, 180);
    }
}

std::string MethodsOfType(const ComponentType& type) {
    std::string names;
    if (type.hasStart) names += "Start\n";
    if (type.hasUpdate) names += "Update\n";
    if (type.hasLateUpdate) names += "LateUpdate\n";
    // Only an instance can declare its fields, so a temporary one is made for that.
    const std::unique_ptr<Component> sample(type.create());
    Fields fields;
    sample->Declare(fields);
    for (const Fields::Field& field : fields.All()) names.append(field.name) += '\n';
    return names;
}

}  // namespace Pellorin::Utilities::DebugExtensions::DebugExtension
