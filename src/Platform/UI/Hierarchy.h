#pragma once

#include "Platform/Scene/SceneObject.h"

// The walks over the active objects of one canvas.

namespace Platform {

class DrawList;

/// Runs the layout groups and places the rectangles, parents first.
void LayOutHierarchy(const SceneObject& top);
/// Parents first. Leaves out the parts that have a canvas of their own.
void DrawHierarchy(const SceneObject& top, DrawList& list);
/// The front-most object whose control or blocking graphic covers the point; null when there is none.
SceneObject* HitInHierarchy(SceneObject& top, Vec2 worldPoint);

}  // namespace Platform
