#pragma once

#include <glm/mat4x4.hpp>
#include <string>

#include "common/Prelude.h"

/// Wire-frame shapes for the development overlay. Angles are in degrees.
namespace Pellorin::Utilities::DebugExtensions::DebugExtension {

// These can be called at any time and stay for `duration` seconds. Nothing in a flat world can hide them, so
// `depthTest` changes nothing.

void DebugPoint(Vec3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true);
void DebugBounds(Vec3 center, Vec3 size, Color color, float duration = 0, bool depthTest = true);
void DebugLocalCube(const Transform& transform, Vec3 size, Color color, Vec3 center = {}, float duration = 0,
                    bool depthTest = true);
void DebugLocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center = {}, float duration = 0,
                    bool depthTest = true);
void DebugCircle(Vec3 position, Vec3 normal, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DebugWireSphere(Vec3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DebugCylinder(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
/// The rays are as long as `direction` and lie at `angle` to it.
void DebugCone(Vec3 position, Vec3 direction, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void DebugArrow(Vec3 position, Vec3 direction, Color color, float duration = 0, bool depthTest = true);
/// `start` and `end` are its two tips.
void DebugCapsule(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);

// These are for `OnDrawGizmos`.

inline void DrawPoint(Vec3 position, Color color, float scale = 1) { DebugPoint(position, color, scale); }
inline void DrawBounds(Vec3 center, Vec3 size, Color color) { DebugBounds(center, size, color); }
inline void DrawLocalCube(const Transform& transform, Vec3 size, Color color, Vec3 center = {}) {
    DebugLocalCube(transform, size, color, center);
}
inline void DrawLocalCube(const glm::mat4& space, Vec3 size, Color color, Vec3 center = {}) {
    DebugLocalCube(space, size, color, center);
}
inline void DrawCircle(Vec3 position, Vec3 normal, Color color, float radius = 1) {
    DebugCircle(position, normal, color, radius);
}
inline void DrawCylinder(Vec3 start, Vec3 end, Color color, float radius = 1) {
    DebugCylinder(start, end, color, radius);
}
inline void DrawCone(Vec3 position, Vec3 direction, Color color, float angle = 45) {
    DebugCone(position, direction, color, angle);
}
inline void DrawCone(Vec3 position, Vec3 direction, float angle = 45) {
    DrawCone(position, direction, Colors::White, angle);
}
inline void DrawArrow(Vec3 position, Vec3 direction, Color color) { DebugArrow(position, direction, color); }
inline void DrawCapsule(Vec3 start, Vec3 end, Color color, float radius = 1) {
    DebugCapsule(start, end, color, radius);
}

/// The members that the engine knows of a component class, one a line: its frame calls, then its declared fields.
std::string MethodsOfType(const ComponentType& type);
inline std::string MethodsOfObject(const Component& component) { return MethodsOfType(component.Type()); }

}  // namespace Pellorin::Utilities::DebugExtensions::DebugExtension
