#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// The circle that the train runs on.
class CirclePathSettings : public DataAsset {
public:
    void Declare(Fields& fields) override {
        fields.Add("radius", radius);
        fields.Add("segmentCount", segmentCount);
        fields.Add("center", center);
    }
    void OnValidate() override {
        // On a circle of no size the train would stand still, and the level never end.
        CheckField(radius > 0, "radius", "must be above 0");
        CheckField(segmentCount >= 3 && segmentCount <= 4096, "segmentCount", "must be from 3 to 4096");
    }

    Vec3 PointAt(float degrees) const { return PointOnCircle(center, radius, degrees); }

    float radius = 2;
    int segmentCount = 64;
    Vec3 center{0};
};

/// The zones, inactive at first, of which choosing a path perk switches one on.
struct PathPerkObjs {
    void Declare(Fields& fields) {
        fields.Require("perkId", perkId);
        fields.Add("perkObjects", perkObjects);
    }

    /// What a pick of the perk draws from: each zone that is not on yet, as often as the list names it.
    std::vector<Ref<SceneObject>> Unused() const {
        std::vector<Ref<SceneObject>> unused;
        for (const Ref<SceneObject>& zone : perkObjects)
            if (!zone->IsActive()) unused.push_back(zone);
        return unused;
    }
    /// How many more picks find a zone to switch on: each zone that is not on yet counts once.
    size_t PicksLeft() const {
        const std::vector<Ref<SceneObject>> unused = Unused();
        size_t distinct = 0;
        for (auto zone = unused.begin(); zone != unused.end(); ++zone)
            distinct += std::find(unused.begin(), zone, *zone) == zone;
        return distinct;
    }

    std::string perkId;
    std::vector<Ref<SceneObject>> perkObjects;
};

}  // namespace Qorbel::Lumvark::Gameplay
