#pragma once

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

class DrawList;
struct Paint;

/// Something that a canvas draws in its object's rectangle.
/// Clips can drive its "alpha" and its material's numbers, such as "_HitEffectBlend".
class Graphic : public UIElement, public IAnimatable {
public:
    void Declare(Fields& fields) override;

    /// `tint` is what the groups and controls above lay over it.
    void Draw(DrawList& list, Color tint);

    Color color = Colors::White;
    Material material;
    /// Adds light in place of covering what is behind.
    bool additive = false;
    /// Whether a press on its rectangle ends here, however transparent it is. The press goes to the nearest control
    /// at or above it, if any.
    bool blocksPointer = true;

protected:
    bool AnimateProperty(std::string_view name, std::optional<float> value) override;
    /// `area` is in the object's own space, which `pose` takes to the world.
    virtual void AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) = 0;
};

}  // namespace Platform
