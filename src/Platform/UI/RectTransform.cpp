/*
 * Keeps an object's local position in step with a rectangle that hangs in its parent's. `Place`
 * writes the sum of `Reference` and the anchored position to the transform and remembers it in
 * `placedAt`. A local position that differs from `placedAt` was set from elsewhere, and
 * `AnchoredPosition` turns it back into an anchored one. Changes of size, anchors or pivot move
 * the reference points of the rectangles below, so their setters place those again.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Render/DrawList.h"

namespace Platform {
namespace {

constexpr Anchors Stretch{{0, 0}, {1, 1}};

constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }

constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"Center", At(0.5f, 0.5f)},
    {"Top", At(0.5f, 1)},
    {"Bottom", At(0.5f, 0)},
    {"Left", At(0, 0.5f)},
    {"Right", At(1, 0.5f)},
    {"TopLeft", At(0, 1)},
    {"TopRight", At(1, 1)},
    {"BottomLeft", At(0, 0)},
    {"BottomRight", At(1, 0)},
    {"Stretch", Stretch},
    {"StretchTop", {{0, 1}, {1, 1}}},
    {"StretchMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},
    {"StretchCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"StretchRight", {{1, 0}, {1, 1}}},
};

// Goes on through children without a rectangle, because `ParentRect` looks past them too.
void PlaceBelow(const SceneObject& object) {
    for (const SceneObject& child : object.Children()) {
        if (const auto rect = child.GetComponent<RectTransform>()) rect->Place();
        PlaceBelow(child);
    }
}

}  // namespace

Anchors Codec<Anchors>::Read(const JsonNode& node) {
    if (node.IsText()) {
        std::vector<std::string_view> names;
        for (const auto& named : NamedAnchors) names.push_back(named.first);
        // The index found in `names` is used on the table, so both must keep the same order.
        return NamedAnchors[node.AsOneOf(names)].second;
    }
    const auto n = node.AsFloats(2, 4);
    // The range from two to four lets three through.
    if (n.size() == 3) node.Fail("expected two or four numbers");
    return n.size() == 2 ? At(n[0], n[1]) : Anchors{{n[0], n[1]}, {n[2], n[3]}};
}

Margins Codec<Margins>::Read(const JsonNode& node) {
    const auto n = node.IsNumber() ? std::vector(4, node.AsFloat()) : node.AsFloats(4, 4);
    return {n[0], n[1], n[2], n[3]};
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto own = object.GetComponent<RectTransform>()) return *own;
    RectTransform& added = *object.AddComponent<RectTransform>();
    // The default anchors are a point, which with a zero size delta would give an empty rectangle.
    added.SetAnchors(Stretch);
    return added;
}

void RectTransform::Declare(Fields& fields) {
    fields.Add("anchor", anchors);
    fields.Add("pivot", pivot);
    fields.Add("position", anchoredPosition);
    fields.Add("size", sizeDelta);
    fields.Add("margins", margins);
}

void RectTransform::OnValidate() {
    if (!margins) return;
    // Set before the offsets, which are placed by these anchors. Margins of 10 all round give
    // offsets of (10, 10) and (-10, -10), so a size delta of -20 each way, replacing any position
    // and size from the content.
    anchors = Stretch;
    SetOffsets({margins->left, margins->bottom}, {-margins->right, -margins->top});
}

void RectTransform::OnEnable() { Place(); }

bool RectTransform::AnimateProperty(std::string_view name, std::optional<float> value) {
    if (name == "anchoredX") {
        if (value) SetAnchoredPosition({*value, AnchoredPosition().y});
    } else if (name == "anchoredY") {
        if (value) SetAnchoredPosition({AnchoredPosition().x, *value});
    } else if (name == "width") {
        // Drives the size delta, which is the real width only when the anchors do not stretch
        // across.
        if (value) SetSizeDelta({*value, sizeDelta.y});
    } else if (name == "height") {
        if (value) SetSizeDelta({sizeDelta.x, *value});
    } else {
        return false;
    }
    return true;
}

void RectTransform::SetAnchors(Anchors value) {
    // Must come before the anchors change: a move made from elsewhere is still to be measured from
    // the old reference point.
    anchoredPosition = AnchoredPosition();
    anchors = value;
    PlaceWithDescendants();
}

void RectTransform::SetPivot(Vec2 value) {
    // The pivot shifts the reference point between stretching anchors, so a pending move is taken
    // in first here too.
    anchoredPosition = AnchoredPosition();
    pivot = value;
    PlaceWithDescendants();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = GetTransform().LocalPosition();
    // With the reference at 100 and an anchored position of 20 the object stands at 120; if other
    // code moves it to 150, this gives 50.
    return local == placedAt ? anchoredPosition : local - Reference();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    // Marks the present position as known, or `Place` would take it for a move from elsewhere and
    // overwrite the new value.
    placedAt = GetTransform().LocalPosition();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // The object stands on its pivot, so its own size does not move it, only what hangs below.
    if (std::exchange(sizeDelta, value) != value) PlaceBelow(GetObject());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 RectTransform::Size() const {
    // Point anchors span nothing, so the parent is not asked. Otherwise a parent 400 wide, full
    // stretch and a delta of -20 give 380.
    const RectTransform* parent = anchors.min == anchors.max ? nullptr : ParentRect();
    return parent ? parent->Size() * (anchors.max - anchors.min) + sizeDelta : sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size};
}

Rect RectTransform::WorldRect() const { return BoundsOf(GetTransform().LocalToWorld(), LocalRect()); }

bool RectTransform::Contains(Vec2 worldPoint) const {
    const Affine pose = GetTransform().LocalToWorld();
    // A pose scaled to zero has no inverse and contains no point.
    return pose.Determinant() != 0 && LocalRect().Contains(pose.Inverse().Point(worldPoint));
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>().Get() : nullptr;
}

void RectTransform::Place() {
    // Takes in any move from elsewhere before `placedAt` is overwritten.
    anchoredPosition = AnchoredPosition();
    placedAt = Reference() + anchoredPosition;
    const Vec3 local = GetTransform().LocalPosition();
    if (Vec2(local) != placedAt) GetTransform().SetLocalPosition({placedAt, local.z});
}

Vec2 RectTransform::Reference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vec2{0};
    const Rect area = parent->LocalRect();
    // In a parent 400 wide with a centred pivot, x runs from -200 to 200, so an anchor at 1 gives
    // 200.
    return area.min + area.size * (anchors.min + (anchors.max - anchors.min) * pivot);
}

void RectTransform::PlaceWithDescendants() {
    placedAt = GetTransform().LocalPosition();
    Place();
    PlaceBelow(GetObject());
}

}  // namespace Platform
