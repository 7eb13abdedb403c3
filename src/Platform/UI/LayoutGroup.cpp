/*
 * Arranges the active children of a group that have a rectangle, in a line or a grid. Each
 * `Arrange` passes over them once to measure the block they form and again to hand each one's
 * offset to `Put`, which aligns that block in the group.
 */
#include "Platform/UI/LayoutGroup.h"

namespace Platform {
namespace {

void ForEachItem(const SceneObject& group, auto visit) {
    for (const SceneObject& child : group.Children())
        if (const auto rect = child.GetComponent<RectTransform>(); rect && child.IsActive()) visit(*rect);
}

}  // namespace

void LayoutGroup::Put(RectTransform& child, Vec2 offset, Vec2 block) const {
    // Both anchors share one point, so the child's size delta is its full size.
    const Anchors point{align.min, align.min};
    if (child.GetAnchors() != point) child.SetAnchors(point);
    const Vec2 size = child.SizeDelta();
    const Vec2 bottomLeftInBlock{offset.x, block.y - offset.y - size.y};
    // Offsets count downwards but y is up, hence the flip above. The first child of 100 in a
    // centred block of 300 lands at 0 + 50 - 150 = -100.
    child.SetAnchoredPosition(bottomLeftInBlock + size * child.Pivot() - block * align.min);
}

void LineLayout::Declare(Fields& fields) {
    LayoutGroup::Declare(fields);
    fields.Add("spacing", spacing);
}

void LineLayout::Arrange() {
    // There is one gap fewer than items: three of 100 with spacing 10 make 320.
    float length = -spacing;
    ForEachItem(GetObject(), [&](const RectTransform& item) { length += item.SizeDelta()[axis] + spacing; });
    Vec2 offset{0};
    ForEachItem(GetObject(), [&](RectTransform& item) {
        Vec2 block = item.SizeDelta();  // across the line each is aligned by itself
        block[axis] = length;
        Put(item, offset, block);
        offset[axis] += item.SizeDelta()[axis] + spacing;
    });
}

void GridLayout::Declare(Fields& fields) {
    LayoutGroup::Declare(fields);
    fields.Require("columns", columns);
    fields.Require("cellSize", cellSize);
    fields.Add("spacing", spacing);
}

void GridLayout::OnValidate() {
    LayoutGroup::OnValidate();
    CheckField(columns > 0, "columns", "must be above 0");
}

void GridLayout::Arrange() {
    int count = 0;
    ForEachItem(GetObject(), [&](const RectTransform&) { ++count; });
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cellSize + spacing;
    int index = 0;
    ForEachItem(GetObject(), [&](RectTransform& item) {
        // Seven items in three columns leave one in the last row, whose block is then one cell
        // wide and aligned by itself.
        const int row = index / columns, inRow = std::min(columns, count - row * columns);
        item.SetSizeDelta(cellSize);
        Put(item, Vec2(index % columns, row) * pitch, Vec2(inRow, rows) * pitch - spacing);
        ++index;
    });
}

}  // namespace Platform
