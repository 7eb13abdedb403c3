/*
 * Replaces a bitmap's alpha shape by a signed distance field in place. Each pixel first gets a
 * far-off point as its nearest edge; pixels on the outline then get a real one, estimated from
 * their coverage, and two sweeps, down and then up, pass these points on to neighbours. The last
 * loop turns the distances into grey levels, with the sign taken from the old alpha.
 */
#include "Platform/Host/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Math.h"

namespace Platform {
namespace {

/// For every pixel, the nearest point of the shape's edge found so far.
class NearestEdge {
public:
    explicit NearestEdge(const Bitmap& shape) : width(shape.width), points(shape.pixels.size(), Vec2(1e4f)) {}

    float SquaredDistance(int x, int y) const { return Squared(points[y * width + x], x, y); }
    void Offer(int x, int y, Vec2 point) {
        if (Squared(point, x, y) < SquaredDistance(x, y)) points[y * width + x] = point;
    }
    // The neighbour's point is measured anew from this pixel, so distances stay true lengths
    // rather than sums of steps.
    void AskNeighbour(int x, int y, int dx, int dy) { Offer(x, y, points[(y + dy) * width + x + dx]); }

private:
    static float Squared(Vec2 point, int x, int y) {
        const Vec2 way = point - Vec2(x, y);
        return glm::dot(way, way);
    }

    int width;
    std::vector<Vec2> points;
};

/// Places the edge within the pixels it passes through, from their coverage and its slope.
void FindEdge(const Bitmap& shape, NearestEdge& edge) {
    const auto cover = [&](int x, int y) { return static_cast<float>(shape.At(x, y).a) / 255; };
    for (int y = 1; y + 1 < shape.height; ++y) {
        for (int x = 1; x + 1 < shape.width; ++x) {
            const float own = cover(x, y);
            // A fully covered pixel counts only beside an empty one, where the edge runs between
            // the two; others lie inside.
            const bool touchesNothing = cover(x - 1, y) * cover(x + 1, y) * cover(x, y - 1) * cover(x, y + 1) == 0;
            if (own == 0 || (own == 1 && !touchesNothing)) continue;
            Vec2 inwards(0);
            for (const int side : {-1, 0, 1}) {
                inwards += Vec2(cover(x + 1, y + side) - cover(x - 1, y + side),
                                cover(x + side, y + 1) - cover(x + side, y - 1)) *
                           (side == 0 ? 1.414f : 1.f);
            }
            // A pixel covered by a quarter has its edge 0.25 px from its centre towards the
            // inside; a full one has it 0.5 px outwards. The lower bound on the length avoids
            // dividing by zero where the slope cancels out.
            edge.Offer(x, y, Vec2(x, y) + inwards * (0.5f - own) / std::max(glm::length(inwards), 1e-6f));
        }
    }
}

/// Hands the edge points on from row to row, downwards (`step` 1) or upwards (-1).
void Sweep(const Bitmap& shape, NearestEdge& edge, int step) {
    for (int y = step > 0 ? 1 : shape.height - 2; y > 0 && y + 1 < shape.height; y += step) {
        for (int x = 1; x + 1 < shape.width; ++x) {
            for (const int dx : {-1, 0, 1}) edge.AskNeighbour(x, y, dx, -step);
            edge.AskNeighbour(x, y, -1, 0);
        }
        // The row is walked back so that a point can also travel left through the whole of it.
        for (int x = shape.width - 2; x > 0; --x) edge.AskNeighbour(x, y, 1, 0);
    }
}

}  // namespace

void MakeDistanceField(Bitmap& bitmap, float spread) {
    NearestEdge edge(bitmap);
    FindEdge(bitmap, edge);
    Sweep(bitmap, edge, 1);
    Sweep(bitmap, edge, -1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float depth = std::sqrt(edge.SquaredDistance(x, y)) * (bitmap.At(x, y).a >= 128 ? 1.f : -1.f);
            // With a spread of 8, a pixel 4 px outside gets 128 - 63.75, stored as 64; one 8 px
            // inside reaches 255.5 and is clamped to 255.
            const auto value = static_cast<uint8_t>(std::clamp(128 + 127.5f * depth / spread, 0.f, 255.f));
            bitmap.At(x, y) = {value, value, value, value};
        }
    }
}

}  // namespace Platform
