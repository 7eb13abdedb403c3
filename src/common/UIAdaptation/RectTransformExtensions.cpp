/*
 * Turns presets into anchor and pivot coordinates, and inward edge distances into rect offsets.
 * The number of a preset is the lookup: the first nine are computed as grid points, and the later
 * anchor presets index a table.
 */
#include "common/UIAdaptation/RectTransformExtensions.h"

namespace Pellorin::Utilities::RectTransformExtensions {
namespace {

/// Both kinds of preset begin with the nine points, row by row from the top left.
constexpr int PointCount = 9;

// The rows count down from the top while y grows upwards. Index 5 is column 2, row 1, which gives
// (2, 1) / 2 = (1, 0.5), the middle right.
Vec2 Point(int index) { return Vec2(index % 3, 2 - index / 3) / 2.f; }

// The rows follow the enum from its tenth value on. StretchAll is 16, so it takes row 16 - 9 = 7,
// the last.
constexpr Anchors Stretched[] = {
    {{0, 0}, {1, 0}},        // BottomStretch
    {{0, 0}, {0, 1}},        // VertStretchLeft
    {{1, 0}, {1, 1}},        // VertStretchRight
    {{0.5f, 0}, {0.5f, 1}},  // VertStretchCenter
    {{0, 1}, {1, 1}},        // HorStretchTop
    {{0, 0.5f}, {1, 0.5f}},  // HorStretchMiddle
    {{0, 0}, {1, 0}},        // HorStretchBottom
    {{0, 0}, {1, 1}},        // StretchAll
};

}  // namespace

void SetAnchor(RectTransform& rect, AnchorPresets preset, int offsetX, int offsetY) {
    rect.SetAnchoredPosition(Vec2(offsetX, offsetY));
    // A number without a name could index outside the table, so the anchors stay as they are; the
    // position above is set regardless.
    if (EnumName(preset).empty()) return;
    const int index = static_cast<int>(preset);
    rect.SetAnchors(index < PointCount ? Anchors{Point(index), Point(index)} : Stretched[index - PointCount]);
}

void SetPivot(RectTransform& rect, PivotPresets preset) {
    if (!EnumName(preset).empty()) rect.SetPivot(Point(static_cast<int>(preset)));
}

void SetOffset(RectTransform& rect, float left, float right, float top, float bottom) {
    // The upper right corner's offset points outwards, so inward distances change sign: a right
    // distance of 10 becomes -10.
    rect.SetOffsets({left, bottom}, {-right, -top});
}

// These four read the corner back first, so that its other coordinate is kept.
void SetOffsetLeft(RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.OffsetMin().y}); }
void SetOffsetRight(RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.OffsetMax().y}); }
void SetOffsetTop(RectTransform& rect, float top) { rect.SetOffsetMax({rect.OffsetMax().x, -top}); }
void SetOffsetBottom(RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.OffsetMin().x, bottom}); }

}  // namespace Pellorin::Utilities::RectTransformExtensions
