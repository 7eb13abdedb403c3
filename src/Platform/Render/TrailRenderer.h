#pragma once

#include <vector>

#include "Platform/Render/RibbonRenderer.h"

namespace Platform {

/// The path its object took in the last `time` seconds, starting at the object.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override { DrawRibbon(list, false); }

    /// Forgets the path so far, as after a jump.
    void Clear() { marks.clear(); }

    float time = 0.3f;
    float minVertexDistance = 0.1f;

private:
    struct Mark {
        Vec2 position{0};
        double made;
    };

    void Trace() const override;

    /// Oldest first.
    std::vector<Mark> marks;
};

}  // namespace Platform
