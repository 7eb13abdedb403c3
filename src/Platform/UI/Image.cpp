/*
 * Turns a sprite, or a plain colour, into shapes for a `DrawList`. `AddShapes` first drops what
 * would not show, sends radial fills to `AddRadial`, and draws the rest in the manner that
 * `EffectiveType` picks. For straight fills `FilledPart` gives a fraction of the unit square,
 * which `PartOf` applies to the layout area and, for simple and tiled images, to the sprite
 * coordinates too, so that the picture is cut rather than squeezed.
 */
#include "Platform/UI/Image.h"

#include <array>

#include "Platform/Assets/Assets.h"
#include "Platform/Render/DrawList.h"

namespace Platform {
namespace {

// `fraction` counts in units of `whole`: the right half, {0.5, 0} with size {0.5, 1}, of a
// rectangle at x 10 and 200 wide starts at x 110 and is 100 wide.
Rect PartOf(const Rect& whole, const Rect& fraction) {
    return {whole.min + whole.size * fraction.min, whole.size * fraction.size};
}

/// Where the three slices of one axis begin and end, in the layout and in the sprite.
struct Cuts {
    std::array<float, 4> at, uv;
};

// Only the layout cuts scale; the sprite cuts stay at the border. With borders of 20 on a sprite
// 64 long, a length of 100 is cut at 0, 20, 80, 100. A length of 30 scales the borders by 0.75 and
// is cut at 0, 15, 15, 30, which leaves no middle.
Cuts CutAxis(float start, float length, float before, float after, float spriteLength, float pixelScale) {
    // Borders that do not fit shrink together.
    const float scale = before + after > 0 ? std::min(pixelScale, length / (before + after)) : 0;
    return {{start, start + before * scale, start + length - after * scale, start + length},
            {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

/// Where the ray from the centre of the unit square leaves it.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction = DirectionOf(degrees);
    // Dividing by the larger component stretches the direction until it meets a side: 0 degrees
    // gives (1, 0.5), and 45 degrees gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float AngleOfSide(FillOrigin side) {
    // In the order of `FillOrigin`, counterclockwise from the right; a change to the enum's order
    // must be made here too.
    constexpr float angles[] = {180, 0, 270, 90};
    return angles[static_cast<int>(side)];
}

}  // namespace

void Image::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Add("sprite", sprite);
    fields.Add("type", type);
    fields.Add("preserveAspect", preserveAspect);
    fields.Add("pixelScale", pixelScale);
    fields.Add("fillMethod", fillMethod);
    fields.Add("fillOrigin", fillOrigin);
    fields.Add("fillClockwise", fillClockwise);
    fields.Add("fillAmount", fillAmount);
}

void Image::OnValidate() {
    CheckField(pixelScale > 0, "pixelScale", "must be above 0");
    CheckField(fillAmount >= 0 && fillAmount <= 1, "fillAmount", "must be between 0 and 1");
    const RectTransform& rect = GetRectTransform();
    // With both anchors at one point the size delta is the whole size, so zero would leave nothing
    // to draw.
    if (rect.SizeDelta() == Vec2{0} && rect.GetAnchors().min == rect.GetAnchors().max) SetNativeSize();
}

bool Image::AnimateProperty(std::string_view name, std::optional<float> value) {
    if (name != "fillAmount") return Graphic::AnimateProperty(name, value);
    // The setter clamps, so a clip that overshoots cannot break the range. Without a value the
    // name is still claimed but nothing changes.
    if (value) SetFillAmount(*value);
    return true;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    // Adding the difference also works between stretching anchors: a delta of -100 that gives a
    // size of 200 becomes -236 for a sprite of 64.
    rect.SetSizeDelta(rect.SizeDelta() + sprite->Size() - rect.Size());
}

void Image::AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) {
    // Without a fill method the amount is ignored, so an image with amount 0 is then drawn whole.
    if (area.size.x <= 0 || area.size.y <= 0 || (fillMethod != FillMethod::None && fillAmount <= 0)) return;
    if (!list.IsVisible(BoundsOf(pose, area))) return;
    if (fillMethod == FillMethod::Radial360) return AddRadial(list, pose, FitAspect(area), paint);

    const Rect filled = FilledPart();
    switch (EffectiveType()) {
        case ImageType::Sliced: return AddSliced(list, pose, PartOf(area, filled), paint);
        case ImageType::Tiled: {
            // Counts the repeats: an area of 200 by 100 with a sprite of 50 by 50 at scale 2 holds
            // 2 by 1 tiles. Cutting this by the same fraction as the area keeps tiles at their
            // size and place while the fill changes.
            const Rect tiles{{0, 0}, area.size / (sprite->Size() * pixelScale)};
            return list.AddRepeated(*sprite, pose, PartOf(area, filled), PartOf(tiles, filled), paint);
        }
        default: return list.AddQuad(sprite.get(), pose, PartOf(FitAspect(area), filled), filled, paint);
    }
}

ImageType Image::EffectiveType() const {
    // Comes before the chosen type, because the sliced and tiled branches dereference the sprite.
    if (!sprite) return ImageType::Simple;
    if (type != ImageType::Auto) return type;
    return sprite->GetBorder().IsEmpty() ? ImageType::Simple : ImageType::Sliced;
}

Rect Image::FilledPart() const {
    const float rest = 1 - fillAmount;
    // An amount of 0.3 from the right starts at 0.7 and is 0.3 wide.
    if (fillMethod == FillMethod::Horizontal) return {{fillOrigin == FillOrigin::Right ? rest : 0, 0}, {fillAmount, 1}};
    if (fillMethod == FillMethod::Vertical) return {{0, fillOrigin == FillOrigin::Top ? rest : 0}, {1, fillAmount}};
    return DrawList::WholeSprite;
}

Rect Image::FitAspect(const Rect& area) const {
    if (!preserveAspect || !sprite) return area;
    const Vec2 ratio = area.size / sprite->Size();
    const Vec2 size = sprite->Size() * std::min(ratio.x, ratio.y);
    // The pivot shares out the room left over: a square sprite in 200 by 100 becomes 100 by 100,
    // and a pivot of 0.5 moves it 50 to the right.
    return {area.min + (area.size - size) * GetRectTransform().Pivot(), size};
}

void Image::AddSliced(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) const {
    const Border& border = sprite->GetBorder();
    const Cuts x = CutAxis(area.min.x, area.size.x, border.left, border.right, sprite->Size().x, pixelScale);
    // Bottom comes first because y is up.
    const Cuts y = CutAxis(area.min.y, area.size.y, border.bottom, border.top, sprite->Size().y, pixelScale);
    const auto between = [](const auto& xs, const auto& ys, int column, int row) {
        return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
    };
    // Slices no thicker than 0.001 are skipped, such as those of a missing border or a middle that
    // shrunken borders have used up.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (const Rect cell = between(x.at, y.at, column, row); cell.size.x > 1e-3f && cell.size.y > 1e-3f)
                list.AddQuad(sprite.get(), pose, cell, between(x.uv, y.uv, column, row), paint);
}

void Image::AddRadial(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) const {
    const auto corner = [&](Vec2 uv) { return Corner{area.min + area.size * uv, uv}; };
    const auto edge = [&](float swept) {
        // Angles grow counterclockwise, so a clockwise fill subtracts.
        return corner(EdgePoint(AngleOfSide(fillOrigin) + (fillClockwise ? -swept : swept)));
    };
    // One triangle per eighth, so that none spans a corner of the rectangle.
    const float sweep = fillAmount * 360;
    // Starting from the middle of a side, steps of 45 degrees land on each corner. An amount of
    // 0.3 sweeps 108 degrees in three triangles, the last from 90 to 108.
    for (int degrees = 0; degrees < sweep; degrees += 45) {
        const auto from = static_cast<float>(degrees);
        list.AddTriangle(sprite.get(), pose, {corner({0.5f, 0.5f}), edge(from), edge(std::min(from + 45, sweep))},
                         paint);
    }
}

}  // namespace Platform
