/*
 * Compares the physics queries with a slow, independent calculation on a random scene. Bodies pair
 * a real collider with a Figure that describes the same shape, and Disturb changes both together
 * so that they stay in agreement. CheckRandomQuery then casts a random shape through the engine
 * and judges each hit or miss by Gap and Travel, which work on the figures alone. Since most
 * changes are queried without a frame in between, the queries must see a moved, switched or
 * relayered collider at once.
 */
#include <complex>

#include "Platform/Physics/Physics.h"
#include "Support/RuntimeTest.h"

using namespace Platform;

namespace {

using Point = std::complex<double>;

/// A second opinion that shares no geometry with the engine: a point or four corners, padded by a radius.
struct Figure {
    // A radius above zero makes the figure a circle, whose size is zero. Otherwise it is a box of
    // this full size, turned by the angle in degrees.
    Point center, size;
    double radius = 0, angle = 0;

    // A box gains the amount on both sides, hence twice in its size. A negative amount shrinks the
    // figure and must stay below its radius or half its smaller side.
    Figure Grown(double by) const {
        return radius > 0 ? Figure{center, {}, radius + by} : Figure{center, size + Point(by, by) * 2., 0, angle};
    }
    double Reach() const { return radius + std::abs(size) / 2; }
    std::vector<Point> Corners() const {
        if (radius > 0) return {center};
        // Complex multiplication turns and halves the diagonals in one go. A 2 by 4 box at angle 0
        // has a = (1, 2) and b = (1, -2), so the corners run (1, 2), (-1, 2), (-1, -2), (1, -2).
        // Gap needs this counter-clockwise order to tell inside from outside.
        const Point turn = std::polar(0.5, angle * DegToRad), a = size * turn, b = std::conj(size) * turn;
        return {center + a, center - b, center - a, center + b};
    }
};

// Positive where b points to the left of a, which is the inner side of a counter-clockwise edge.
double Cross(Point a, Point b) { return (std::conj(a) * b).imag(); }

// Distance between the outlines, zero or less on contact. Two convex shapes are apart exactly if
// an edge of one has the whole other shape on its outer side. The nearest corner-to-edge distance
// alone would not do: two bars laid as a cross have no corner inside each other, yet they overlap.
double Gap(const Figure& first, const Figure& second) {
    double nearest = INFINITY;
    bool apart = false;
    const auto a = first.Corners(), b = second.Corners();
    for (const auto& [edges, points] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (size_t i = 0; i < edges->size(); ++i) {
            const Point from = (*edges)[i], edge = (*edges)[(i + 1) % edges->size()] - from;
            // A circle's centre gives a single edge of no length, which separates nothing from a
            // box. Between two circles it counts as separating, so that the distance of the
            // centres is used.
            bool allOutside = edges->size() > 1 || points->size() == 1;
            for (Point point : *points) {
                // The real part of the quotient is how far along the edge the point projects, from
                // 0 to 1. An edge without length would divide by zero.
                const double along = edge == 0. ? 0 : std::clamp(((point - from) / edge).real(), 0., 1.);
                nearest = std::min(nearest, std::abs(point - from - edge * along));
                allOutside &= edge == 0. || Cross(edge, point - from) < 0;
            }
            apart |= allOutside;
        }
    }
    return (apart ? nearest : 0) - first.radius - second.radius;
}

/// Creeps forward by the gap that is left, which can never jump over a contact.
double Travel(Figure moving, Point direction, double distance, const Figure& still) {
    // Too far apart to meet on any course, which spares most pairs the creeping.
    if (std::abs(moving.center - still.center) > distance + moving.Reach() + still.Reach()) return INFINITY;
    for (double travel = 0; travel <= distance;) {
        const double gap = Gap(moving, still);
        // Steps shrink towards a contact without quite arriving, so a small gap counts as
        // touching. It also bounds the loop, since a step that goes on covers at least this much.
        if (gap < 1e-4) return travel;
        travel += gap;
        moving.center += direction * gap;
    }
    return INFINITY;
}

Vec2 ToVec(Point point) { return {point.real(), point.imag()}; }

class BruteForceTest : public RuntimeTest {
protected:
    struct Body {
        Ref<Collider> collider;
        Figure figure;
    };

    Figure RandomFigure() {
        // Clusters one period of the grid apart share cells.
        const Point center(random.Range(-7.f, 7.f) + 128.f * random.Range(0, 2), random.Range(-7.f, 7.f));
        // One figure in ten may be large, the others stay within 0.8.
        const float largest = random.Range(0, 10) == 0 ? 4 : 0.8f;
        if (random.Range(0, 2)) return {center, {}, random.Range(0.05f, largest)};
        return {center, Point(random.Range(0.1f, largest), random.Range(0.1f, largest)), 0,
                random.Range(-2, 13) * 22.5};
    }

    Body RandomBody() {
        const Figure figure = RandomFigure();
        const auto object = SceneObject::Create();
        object->SetLayer(random.Range(0, 30) == 0 ? 2 : random.Range(0, 2));  // one layer holds only a few
        object->SetPosition({ToVec(figure.center), 0});
        object->SetAngle(figure.angle);
        // An unscaled circle collider has radius 0.5 and an unscaled box has sides of 1, so the
        // scale alone gives the figure's size.
        object->SetLocalScale(figure.radius > 0 ? Vec3(figure.radius * 2) : Vec3(ToVec(figure.size), 1));
        if (figure.radius > 0) return {object->AddComponent<CircleCollider>(), figure};
        return {object->AddComponent<BoxCollider>(), figure};
    }

    void Disturb(Body& body) {
        switch (random.Range(0, 12)) {
            // Destruction waits for the end of a frame, and frames are rare here. Disabling takes
            // the old collider out of the queries right away.
            case 0: Destroy(body.collider), body.collider->SetEnabled(false), body = RandomBody(); break;
            case 1: body.collider->SetEnabled(!body.collider->IsEnabled()); break;
            case 2: body.collider->GetObject().SetLayer(body.collider->GetObject().Layer() == 0); break;
            default:
                body.figure.center += Point(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
                body.collider->GetTransform().SetPosition({ToVec(body.figure.center), 0});
        }
    }

    void CheckRandomQuery() {
        const Figure shape = RandomFigure();
        const LayerMask mask = random.Range(1, 8);
        const Point direction = random.Range(0, 6) ? std::polar(1., random.Range(0, 32) * Pi / 16.) : 0;
        // Without a direction the cast is a plain overlap, whatever distance was asked for. The
        // engine still gets the asked one.
        const float asked = random.Range(0, 4) ? random.Range(0.f, 5.f) : 0, distance = direction == 0. ? 0 : asked;
        // The direction is passed three units long, so a hit distance scaled by its length would
        // show up.
        const Vec2 at = ToVec(shape.center), size = ToVec(shape.size), way = ToVec(direction * 3.);
        const auto cast = [&](size_t room) {
            std::vector<CastHit> hits(room);
            hits.resize(shape.radius > 0 ? Physics::CircleCast(at, shape.radius, way, asked, hits, mask)
                                         : Physics::BoxCast(at, size, shape.angle, way, asked, hits, mask));
            return hits;
        };

        const std::vector<CastHit> hits = cast(bodies.size());
        size_t accounted = 0;
        for (const Body& body : bodies) {
            if (!body.collider->IsEnabled() || !(mask >> body.collider->GetObject().Layer() & 1)) continue;
            // A graze may go either way, so the answer has to lie between those for a larger and a smaller shape.
            const double latest = Travel(shape.Grown(-Slack), direction, distance, body.figure);
            const auto hit = std::ranges::find(hits, body.collider, &CastHit::collider);
            if (hit == hits.end()) {
                // An unreported body must also be missed by the smaller shape.
                ASSERT_EQ(latest, INFINITY);
                continue;
            }
            ++accounted;
            ASSERT_LE(hit->distance, std::min<double>(latest, distance));
            // Travel is infinite when even the larger shape misses, so this refuses invented hits
            // too.
            ASSERT_GE(hit->distance, Travel(shape.Grown(Slack), direction, distance, body.figure));

            Figure arrived = shape;
            arrived.center += direction * double{hit->distance};
            const Figure point{Point(hit->point.x, hit->point.y), {}, Slack};
            ASSERT_LE(Gap(point, body.figure), 0);
            // At distance zero the shapes may overlap deeply, and the point need only lie on the
            // body.
            if (hit->distance > 0) ASSERT_LE(Gap(point, arrived), 0);
            ++(hit->distance > 0 ? sweptHits : startingHits);
        }
        // A disabled, masked-out or repeated collider among the hits would make them outnumber
        // those accounted for.
        ASSERT_EQ(accounted, hits.size());
        ASSERT_TRUE(std::ranges::is_sorted(hits, {}, &CastHit::distance));

        // A small buffer must hold the same first hits in the same order, ties included.
        const std::vector<CastHit> nearest = cast(3);
        ASSERT_EQ(nearest.size(), std::min<size_t>(3, hits.size()));
        for (size_t i = 0; i < nearest.size(); ++i) ASSERT_EQ(nearest[i].collider, hits[i].collider);

        std::vector<Ref<Collider>> overlaps(bodies.size());
        overlaps.resize(shape.radius > 0 ? Physics::OverlapCircle(at, shape.radius, overlaps, mask)
                                         : Physics::OverlapBox(at, size, shape.angle, overlaps, mask));
        ASSERT_EQ(std::ssize(overlaps), std::ranges::count(hits, 0.f, &CastHit::distance));
        for (size_t i = 0; i < overlaps.size(); ++i) ASSERT_EQ(overlaps[i], hits[i].collider);
    }

    static constexpr double Slack = 2e-3;
    RandomStream random{7};
    std::vector<Body> bodies;
    int sweptHits = 0, startingHits = 0;
};

TEST_F(BruteForceTest, QueriesAgreeOnARandomSceneThatKeepsChanging) {
    for (int i = 0; i < 300; ++i) bodies.push_back(RandomBody());
    for (int query = 0; query < 600; ++query) {
        for (int i = 0; i < 8; ++i) Disturb(bodies[random.Range(0, 300)]);
        if (query % 50 == 0) Step();
        // A failed ASSERT leaves just the helper it stands in. This wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(CheckRandomQuery()) << "query " << query;
    }
    // Guards against a scene so sparse that the comparisons above prove little.
    EXPECT_GT(sweptHits, 300);
    EXPECT_GT(startingHits, 300);
}

}  // namespace
