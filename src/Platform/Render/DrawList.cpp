/*
 * Turns sprites, triangles, ribbons and text into textured quads in target pixels. A frame starts
 * with `Begin`; `SetView` then fixes the mapping that each later shape is combined with, so a
 * change of view leaves earlier shapes alone. Every shape ends in `NewQuad`, which keeps the order
 * of the calls and joins neighbours of one texture into a batch. Pictures are requested at the
 * scale at which they will be shown, and only their trimmed part is drawn.
 */
#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "Platform/Render/Sprite.h"
#include "Platform/Render/TextureSource.h"

namespace Platform {
namespace {

/// How far the outline of text hangs below its letters, as a share of its width.
constexpr float OutlineDrop = 0.5f;
/// How much of a negative saturation turns into white.
constexpr float Bleach = 0.9f;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too frequent for a call of lround
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }
// The lower limit of 1 keeps a letter's edge and blur from being stored as zero.
uint16_t ToWord(float value) { return static_cast<uint16_t>(std::clamp(value * 65535, 1.f, 65535.f)); }
std::array<uint8_t, 4> ToBytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A vertex with everything but its place. The material's two kinds of whitening fold into its overlay.
Vertex LookOf(const Paint& paint) {
    const Material& material = paint.material;
    Color overlay = material.overlayColor;
    // White is laid over the overlay. With `white` 0.5 on a black overlay of alpha 0.5, `under` is
    // 0.25, `alpha` 0.75 and each channel 0.5 / 0.75 = 0.67. The test above zero also keeps
    // `alpha` from being a zero divisor.
    if (const float white = std::max(material.hitEffectBlend, -material.saturation * Bleach); white > 0) {
        const float under = overlay.a * (1 - white), alpha = under + white;
        const auto blend = [&](float channel) { return (channel * under + white) / alpha; };
        overlay = {blend(overlay.r), blend(overlay.g), blend(overlay.b), alpha};
    }
    // Saturation is packed from -1..1 into a byte, so an unchanged picture, at 0, is stored as
    // 128.
    return {.color = ToBytes(paint.color),
            .overlay = ToBytes(overlay),
            .saturation = ToByte((material.saturation + 1) / 2),
            .fade = ToByte(material.fadeAmount),
            .additive = ToByte(paint.additive ? 1 : 0)};
}

/// Target pixels per SVG px. A nine-sliced picture is as fine as its corners, however far its middle is stretched.
float ShownScale(const Sprite& sprite, const Affine& toPixels, Vec2 localPerCanvas) {
    const Vec2 pixelsPerLocal(glm::length(toPixels.x), glm::length(toPixels.y));
    // `localPerCanvas` is the local size that the whole canvas would cover; it is negative when
    // mirrored, hence the `abs`. A 100 by 50 sprite shown on 200 by 200 pixels has scales 2 and 4,
    // and the lesser is used.
    const Vec2 scale = pixelsPerLocal * glm::abs(localPerCanvas) / sprite.Size();
    const float least = std::min(scale.x, scale.y);
    return sprite.GetBorder().IsEmpty() ? least : std::min(least, pixelsPerLocal.y);
}

/// A convex shape with room for a triangle cut by the four sides of a rectangle.
struct Polygon {
    // Each of the four cuts adds at most one corner to a convex shape, so a triangle ends with
    // seven at most.
    std::array<Corner, 8> corners;
    size_t count = 0;

    /// The part whose texture coordinate on `axis` lies beyond `limit` in the direction of `side`.
    Polygon Clipped(int axis, float limit, float side) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Corner &from = corners[i], &to = corners[(i + 1) % count];
            // Signed distances from the limit, positive on the kept side. An edge with a = 0.3 and
            // b = -0.1 gets a new corner at t = 0.3 / 0.4 = 0.75 of its length. A corner exactly
            // on the limit is kept once, since the product is then zero.
            const float a = (from.uv[axis] - limit) * side, b = (to.uv[axis] - limit) * side;
            if (a >= 0) kept.Add(from);
            if (a * b >= 0) continue;
            const float t = a / (a - b);
            kept.Add({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
        return kept;
    }

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

}  // namespace

void DrawList::Begin(Vec2 targetSize) {
    // Must come before `SetView`, which works out the visible area from it.
    mesh.targetSize = targetSize;
    Clear({0, 0, 0, 1});
    SetView({});
}

void DrawList::Clear(Color color) {
    mesh.background = color;
    mesh.vertices.clear();
    mesh.batches.clear();
}

void DrawList::SetView(const Affine& spaceToPixels) {
    view = spaceToPixels;
    // An upright box around the target as seen from the drawn space. Under a turned view it is
    // larger than the target, so `IsVisible` may accept a shape just outside but does not reject
    // one that shows.
    visible = BoundsOf(view.Inverse(), {{0, 0}, mesh.targetSize});
    pixelSize = 1 / glm::length(view.y);
}

std::span<Vertex, 4> DrawList::NewQuad(TextureId texture, const Vertex& look) {
    // Batches count in quads, so vertices must be added four at a time. The returned span is good
    // only until the next quad, which may move the vertices.
    if (mesh.batches.empty() || mesh.batches.back().texture != texture)
        mesh.batches.push_back({texture, static_cast<uint32_t>(mesh.vertices.size() / 4), 0});
    ++mesh.batches.back().quads;
    for (int corner = 0; corner < 4; ++corner) mesh.vertices.push_back(look);
    return std::span(mesh.vertices).last<4>();
}

void DrawList::AddRegion(const TextureRegion& region, const Affine& toPixels, const Rect& area, const Rect& uv,
                         const Vertex& look) {
    // A mirrored `uv` has a negative size, so its ends are put in order before it is cut to the
    // trimmed part.
    const Vec2 low = glm::max(glm::min(uv.min, uv.Max()), region.trimmed.min);
    const Vec2 high = glm::min(glm::max(uv.min, uv.Max()), region.trimmed.Max());
    if (low.x >= high.x || low.y >= high.y) return;

    const Vec2 localPerCanvas = area.size / uv.size;
    const std::array<Vec2, 4> corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    const std::span quad = NewQuad(region.texture, look);
    for (size_t i = 0; i < 4; ++i) {
        // Measured from `uv.min` with the signed scale, which keeps mirroring and shrinks the quad
        // with the cut. For `uv` 0.5 to 1 over an area from 0 to 2, the scale is 4 and a corner at
        // 0.75 lands at 1.
        quad[i].position = toPixels.Point(area.min + (corners[i] - uv.min) * localPerCanvas);
        quad[i].uv = region.ToTexture(corners[i]);
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& pose, const Paint& paint) {
    AddQuad(&sprite, pose, sprite.LocalBounds(), WholeSprite, paint);
}

void DrawList::AddQuad(const Sprite* sprite, const Affine& pose, const Rect& area, const Rect& uv, const Paint& paint) {
    if (paint.color.a <= 0) return;
    const Affine toPixels = view * pose;
    if (!sprite) return AddRegion(textures.White(), toPixels, area, WholeSprite, LookOf(paint));
    // Both sizes are divisors below.
    if (uv.size.x == 0 || uv.size.y == 0) return;
    const float scale = ShownScale(*sprite, toPixels, area.size / uv.size);
    if (scale > 0) AddRegion(textures.Picture(*sprite, scale), toPixels, area, uv, LookOf(paint));
}

void DrawList::AddRepeated(const Sprite& sprite, const Affine& pose, const Rect& area, const Rect& uv,
                           const Paint& paint) {
    if (paint.color.a <= 0 || uv.size.x == 0 || uv.size.y == 0) return;
    const Affine toPixels = view * pose;
    TextureRegion region = textures.RepeatingPicture(sprite, ShownScale(sprite, toPixels, area.size / uv.size));
    // Widens the trimmed part to all that was asked for, so that `AddRegion` does not cut the
    // repeats away.
    region.trimmed = {glm::min(uv.min, uv.Max()), glm::abs(uv.size)};
    AddRegion(region, toPixels, area, uv, LookOf(paint));
}

void DrawList::AddTriangle(const Sprite* sprite, const Affine& pose, const std::array<Corner, 3>& corners,
                           const Paint& paint) {
    const auto& [a, b, c] = corners;
    // Twice the signed area; zero means that the corners lie on one line and nothing would show.
    const float area = Cross(b.position - a.position, c.position - a.position);
    if (paint.color.a <= 0 || area == 0) return;
    const Affine toPixels = view * pose;
    Polygon shape{{a, b, c}, 3};
    TextureRegion region = textures.White();
    if (sprite) {
        const Vec2 size = sprite->Size();
        // The root of the ratio of areas gives one average scale for a skewed triangle: four times
        // the area means a stretch of 2.
        const float stretch = std::sqrt(std::abs(area / Cross((b.uv - a.uv) * size, (c.uv - a.uv) * size)));
        region = textures.Picture(*sprite, ShownScale(*sprite, toPixels, size * stretch));
        if (region.trimmed.size.x == 0) return;
        // Cuts the triangle to the trimmed part. Positions are cut along with the texture
        // coordinates, so the picture is not squeezed.
        for (const int axis : {0, 1}) {
            const float low = region.trimmed.min[axis];
            shape = shape.Clipped(axis, low, 1).Clipped(axis, low + region.trimmed.size[axis], -1);
        }
    }
    // A fan around corner 0, two triangles to a quad. Five corners give 0 1 2 3 and 0 3 4 4, where
    // the repeated corner makes an empty triangle. Fewer than three corners give nothing.
    for (size_t first = 1; first + 1 < shape.count; first += 2) {
        const std::span quad = NewQuad(region.texture, LookOf(paint));
        for (size_t i = 0; i < 4; ++i) {
            const Corner& corner = shape.corners[i == 0 ? 0 : std::min(first + i - 1, shape.count - 1)];
            quad[i].position = toPixels.Point(corner.position);
            quad[i].uv = region.ToTexture(corner.uv);
        }
    }
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points, bool closed, const Paint& paint) {
    const size_t count = points.size();
    if (count < 2) return;
    const TextureRegion white = textures.White();
    Vertex look = LookOf(paint);
    look.uv = white.offset;

    // A cut across the ribbon at one point. The outer two vertices are clear, which smooths the edges.
    const auto cutAt = [&](size_t i) {
        const size_t before = closed ? (i + count - 1) % count : std::max<size_t>(i, 1) - 1;
        const size_t after = closed ? (i + 1) % count : std::min(i + 1, count - 1);
        // The direction runs between both neighbours, which turns the cut halfway at a bend; an
        // open end uses itself as the missing one. The small divisor limit covers points that
        // coincide.
        const Vec2 along = view.Direction(points[after].position - points[before].position);
        const Vec2 across = Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
        // In pixels: width 3 gives offsets -2, -1, 1 and 2. Below one pixel `inner` is 0 and the
        // alpha shrinks instead, so a line of width 0.5 is drawn at half strength.
        const float width = points[i].width / pixelSize, inner = std::max(width - 1, 0.f) / 2;
        const std::array offsets{-inner - 1, -inner, inner, inner + 1};
        const Color color = points[i].color * paint.color;
        std::array<Vertex, 4> cut{look, look, look, look};
        for (size_t j = 0; j < 4; ++j) {
            const float alpha = j == 0 || j == 3 ? 0 : color.a * std::min(width, 1.f);
            cut[j].position = view.Point(points[i].position) + across * offsets[j];
            cut[j].color = ToBytes(color.WithAlpha(alpha));
        }
        return cut;
    };
    std::array from = cutAt(0);
    // A closed ribbon takes one more step, back to point 0.
    for (size_t i = 1; i < count + (closed ? 1 : 0); ++i) {
        const std::array to = cutAt(i % count);
        for (size_t j = 0; j < 3; ++j)
            std::ranges::copy(std::array{from[j], to[j], to[j + 1], from[j + 1]}, NewQuad(white.texture, look).begin());
        from = to;
    }
}

void DrawList::AddText(std::string_view text, const TextStyle& style, const Affine& pose, const Rect& box,
                       const Paint& paint) {
    const Affine toPixels = view * pose;
    if (text.empty() || paint.color.a <= 0 || style.fontSize * glm::length(toPixels.y) < 1) return;
    // `AddGlyphs` reads this shared layout, so it must be set first.
    layout.Set(text, style, box, font);
    // All outlines go first, or one letter's would cover its neighbour.
    if (style.outlineWidth > 0) AddGlyphs(toPixels, paint, style.outlineWidth, &style.outlineColor);
    AddGlyphs(toPixels, paint, 0, nullptr);
}

void DrawList::AddGlyphs(const Affine& toPixels, Paint paint, float grow, const Color* outlineColor) {
    const Color base = paint.color;
    // The field changes by 0.5 over `Spread`, or 2.67 per em. `blur` is its change over one target
    // pixel: about 0.067 for letters 40 pixels high.
    const float size = layout.FontSize(), fieldPerEm = 0.5f / Font::Spread;
    const float blur = fieldPerEm / (size * glm::length(toPixels.y));
    for (const auto& [letter, pen] : layout.Letters()) {
        paint.color = outlineColor ? *outlineColor : letter.color.value_or(base.WithAlpha(1));
        // The outline fades sooner than the letters, through which it would otherwise show.
        paint.color.a *= outlineColor ? base.a * base.a : base.a;
        Vertex look = LookOf(paint);
        // Lowering the threshold moves the edge outwards: growing by 0.05 em takes it from 0.5 to
        // 0.37. The floor of half the blur keeps the soft edge from reaching below zero.
        look.edge = ToWord(std::max(0.5f - (grow + (letter.bold ? TextLayout::BoldGrowth : 0)) * fieldPerEm, blur / 2));
        look.edgeBlur = ToWord(blur);
        const GlyphPicture glyph = font.Glyph(letter.code);
        const Rect area{pen + (glyph.area.min - Vec2(0, grow * OutlineDrop)) * size, glyph.area.size * size};
        AddRegion(glyph.region, toPixels, area, WholeSprite, look);
    }
}

}  // namespace Platform
