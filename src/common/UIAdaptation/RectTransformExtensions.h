/*
 * Declares anchor and pivot presets, and setters that place the edges of a rect. The order of the
 * enumerators carries meaning, because the implementation calculates with their numbers.
 */
#pragma once

#include "Platform/UI/RectTransform.h"
#include "common/Prelude.h"

namespace Pellorin::Utilities::RectTransformExtensions {

// clang-format off
enum class AnchorPresets {
    // These nine stay first and in the same order as in PivotPresets, since one function turns
    // both into points: 4 is the centre in either.
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottonCenter, BottomRight, BottomStretch,
    // Each preset after BottomRight needs a table row at the matching position in the
    // implementation.
    VertStretchLeft, VertStretchRight, VertStretchCenter,
    HorStretchTop, HorStretchMiddle, HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

/// Also sets the anchored position.
void SetAnchor(RectTransform& rect, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
// A value that has no enumerator leaves the pivot unchanged.
void SetPivot(RectTransform& rect, PivotPresets preset);

// These distances count inwards from the anchors.
void SetOffset(RectTransform& rect, float left, float right, float top, float bottom);
// Each of these moves one edge and keeps the offsets of the other three.
void SetOffsetLeft(RectTransform& rect, float left);
void SetOffsetRight(RectTransform& rect, float right);
void SetOffsetTop(RectTransform& rect, float top);
void SetOffsetBottom(RectTransform& rect, float bottom);

}  // namespace Pellorin::Utilities::RectTransformExtensions
