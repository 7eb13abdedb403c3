#pragma once

#include <optional>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// Where a rectangle hangs in its parent's, from (0, 0) at the bottom left to (1, 1).
/// In content: [x, y], [minX, minY, maxX, maxY], or one of "Center", "Top", "Bottom", "Left", "Right", "TopLeft",
/// "TopRight", "BottomLeft", "BottomRight", "Stretch", the bands across "StretchTop", "StretchMiddle", "StretchBottom"
/// and the upright bands "StretchLeft", "StretchCenter", "StretchRight".
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    bool operator==(const Anchors&) const = default;
};

/// Distances inwards from the four edges. In content: [left, top, right, bottom], or one number for all.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// clang-format off
template <> struct Codec<Anchors> { static Anchors Read(const JsonNode& node); };
template <> struct Codec<Margins> { static Margins Read(const JsonNode& node); };
// clang-format on

/// Gives its object a rectangle that hangs in the nearest rectangle above it, and places the object on its pivot.
/// y is up. Moving the object itself moves the anchored position with it.
///
///     "RectTransform": {"anchor": "TopLeft", "position": [100, -100], "size": [120, 120]}
///     "RectTransform": {"anchor": "StretchBottom", "pivot": [0.5, 0], "size": [0, 190]}
///     "RectTransform": {"margins": [10, 10, 10, 10]}
///
/// "anchor" and "pivot" are the centre by default, and "size" adds to the span between the anchors. "margins" stands
/// for anchor, position and size at once: the parent's rectangle less those distances.
/// Clips can drive "anchoredX", "anchoredY", "width" and "height".
class RectTransform final : public Component, public IAnimatable {
public:
    /// The object's rectangle. One that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;

    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(Anchors value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// By how much the rectangle is larger than the span between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright box around it in world space, which under a `Canvas` is screen pixels.
    Rect WorldRect() const;
    bool Contains(Vec2 worldPoint) const;
    /// The nearest rectangle above; null when there is none.
    RectTransform* ParentRect() const;

    /// Moves the object to where its anchors now put it. Canvases do this for all they hold before each drawing.
    void Place();

private:
    bool AnimateProperty(std::string_view name, std::optional<float> value) override;
    /// The point between the anchors that the anchored position counts from.
    Vec2 Reference() const;
    void PlaceWithDescendants();

    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    std::optional<Margins> margins;
    /// The local position last given to the object; any other was set by someone else.
    Vec2 placedAt{0};
};

/// Base of the components that work in their object's rectangle. Content may leave the `RectTransform` out, and the
/// element then fills its parent.
class UIElement : public Component {
public:
    void OnValidate() override { GetRectTransform(); }
    void Awake() override { GetRectTransform(); }

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }
};

}  // namespace Platform
