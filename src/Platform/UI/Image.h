#pragma once

#include <memory>

#include "Platform/Render/Sprite.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

enum class ImageType {
    /// Sliced when the sprite has a border, otherwise simple.
    Auto,
    Simple,
    /// The sprite's border keeps its size while the rest stretches.
    Sliced,
    /// Repeats at its own size from the bottom left corner.
    Tiled,
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class FillOrigin { Left, Right, Bottom, Top };

/// A sprite in a rectangle, whole or filled up to a fraction; without a sprite, a plain colour.
///
///     "Image": {"sprite": "Art/UI/BarFillCyan.svg", "fillMethod": "Horizontal", "fillAmount": 0.5}
///     "Image": {"sprite": "Art/UI/Circle.svg", "fillMethod": "Radial360", "fillOrigin": "Left"}
class Image : public Graphic {
public:
    void Declare(Fields& fields) override;
    /// A rectangle that is given neither a size nor stretching anchors takes the sprite's size.
    void OnValidate() override;
    float FillAmount() const { return fillAmount; }
    /// Kept between 0 and 1; not a number counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Auto;
    /// For a simple image: the largest picture of the sprite's proportions that fits the rectangle.
    bool preserveAspect = false;
    /// Layout units per sprite pixel, for borders and tiles.
    float pixelScale = 1;
    /// A straight fill cuts the image off, except that a sliced one is shortened and so keeps its rounded end.
    /// A radial fill always shows a simple image.
    FillMethod fillMethod = FillMethod::None;
    /// The side where the fill begins. Horizontal fills begin left unless it is `Right`, vertical ones at the bottom
    /// unless it is `Top`.
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

protected:
    /// Adds "fillAmount".
    bool AnimateProperty(std::string_view name, std::optional<float> value) override;
    void AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) override;

private:
    ImageType EffectiveType() const;
    /// The part of the unit square that a straight fill shows.
    Rect FilledPart() const;
    Rect FitAspect(const Rect& area) const;
    void AddSliced(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) const;
    void AddRadial(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) const;

    float fillAmount = 1;
};

}  // namespace Platform
