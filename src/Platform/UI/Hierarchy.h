#pragma once

#include "Platform/Scene/SceneObject.h"

// The walks over the active objects of one canvas.

namespace Platform {

class Canvas;
class DrawList;

/// Runs the layout groups and places the rectangles, parents first.
void LayOutHierarchy(const SceneObject& top);
/// Parents first. Leaves out the parts that have a canvas of their own.
void DrawHierarchy(const SceneObject& top, DrawList& list);
/// The front-most object whose control or blocking graphic covers the point; null when there is none.
SceneObject* HitInHierarchy(SceneObject& top, Vec2 worldPoint);
/// The front-most object in those canvases whose control or blocking graphic covers the point; null when there is none.
SceneObject* HitAt(const std::vector<Ref<Canvas>>& frontToBack, Vec2 worldPoint);
/// The nearest object at or above the front-most hit in those canvases that has a use for presses; null when none.
Ref<SceneObject> ReceiverAt(const std::vector<Ref<Canvas>>& frontToBack, Vec2 worldPoint);

}  // namespace Platform
