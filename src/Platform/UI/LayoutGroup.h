#pragma once

#include "Platform/UI/RectTransform.h"

namespace Platform {

/// Places the rectangles of its object's active children, in order, before each drawing. It sets their anchors and
/// positions; their scale and rotation stay theirs.
class LayoutGroup : public UIElement {
public:
    void Declare(Fields& fields) override { fields.Add("align", align); }
    virtual void Arrange() = 0;

protected:
    /// Where the children sit, as a block, in the group's rectangle: an anchor's name or point.
    Anchors align;

    /// Puts a child's top left corner `offset` right of and below that of a block of that size.
    void Put(RectTransform& child, Vec2 offset, Vec2 block) const;
};

/// Children one after the other, each at its own size.
class LineLayout : public LayoutGroup {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    int axis;
    float spacing = 0;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row by row from the top left. `align` also places a last row that is not full.
class GridLayout final : public LayoutGroup {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Arrange() override;

private:
    int columns = 1;
    Vec2 cellSize{100};
    Vec2 spacing{0};
};

}  // namespace Platform
