#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/TextLayout.h"
#include "Platform/Render/TextStyle.h"

namespace Platform {

class Sprite;
class TextureSource;
struct TextureRegion;

/// How a shape is coloured.
struct Paint {
    /// Multiplies the picture; the letters' colour for text.
    Color color{1, 1, 1, 1};
    Material material{};
    /// Adds light in place of covering what is behind.
    bool additive = false;
};

/// A corner of a textured triangle.
struct Corner {
    Vec2 position{};
    Vec2 uv{};
};

/// A point along a ribbon's centre line.
struct RibbonPoint {
    Vec2 position{};
    float width = 0;
    Color color{1, 1, 1, 1};
};

/// The smallest upright rectangle around a rectangle that is moved by `pose`.
inline Rect BoundsOf(const Affine& pose, const Rect& local) {
    const Vec2 size = glm::abs(pose.x * local.size.x) + glm::abs(pose.y * local.size.y);
    return {pose.Point(local.Center()) - size / 2.f, size};
}

/// Collects one frame's shapes, back to front, into a batched mesh. Shapes are given in local coordinates (y up) with
/// the `pose` that takes them into the space being drawn: the world, or screen pixels from the bottom left corner.
/// Texture coordinates run over a sprite's canvas from (0, 0) at the bottom left to (1, 1). No sprite is plain white.
class DrawList {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    DrawList(TextureSource& textures, Font& font) : textures(textures), font(font) {}

    /// A sprite at its natural size in the world, its pivot at the local origin.
    void AddSprite(const Sprite& sprite, const Affine& pose, const Paint& paint);
    /// The part `uv` of a sprite, stretched over `area`.
    void AddQuad(const Sprite* sprite, const Affine& pose, const Rect& area, const Rect& uv, const Paint& paint);
    void AddTriangle(const Sprite* sprite, const Affine& pose, const std::array<Corner, 3>& corners,
                     const Paint& paint);
    /// Like `AddQuad`, but `uv` may leave the unit square and the sprite repeats. Costs a draw call of its own.
    void AddRepeated(const Sprite& sprite, const Affine& pose, const Rect& area, const Rect& uv, const Paint& paint);
    /// A band through the points, which are in the space being drawn.
    void AddRibbon(std::span<const RibbonPoint> points, bool closed, const Paint& paint);
    void AddText(std::string_view text, const TextStyle& style, const Affine& pose, const Rect& box,
                 const Paint& paint);

    /// Starts a frame for a target of that many pixels.
    void Begin(Vec2 targetSize);
    /// Wipes the target, and with it everything added so far.
    void Clear(Color color);
    /// Sets the space of the shapes that follow by its mapping to the target's pixels.
    void SetView(const Affine& spaceToPixels);
    /// Whether any of a rectangle of the space being drawn is on the target.
    bool IsVisible(const Rect& bounds) const { return visible.Overlaps(bounds); }
    /// The size of one target pixel in the space being drawn.
    float PixelSize() const { return pixelSize; }
    const Mesh& GetMesh() const { return mesh; }

private:
    void AddRegion(const TextureRegion& region, const Affine& toPixels, const Rect& area, const Rect& uv,
                   const Vertex& look);
    void AddGlyphs(const Affine& toPixels, Paint paint, float grow, const Color* outlineColor);
    /// Room for the four corners of one more quad.
    std::span<Vertex, 4> NewQuad(TextureId texture, const Vertex& look);

    TextureSource& textures;
    Font& font;
    TextLayout layout;
    Mesh mesh;
    Affine view;
    Rect visible;
    float pixelSize = 1;
};

}  // namespace Platform
