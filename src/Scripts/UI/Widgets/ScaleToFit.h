#pragma once

#include "Platform/UI/Canvas.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// Scales a block of fixed size evenly to the room that its parent has on this screen.
class ScaleToFit final : public UIElement, public ILayoutFitter {
public:
    void Declare(Fields& fields) override { fields.Add("maxScale", maxScale); }
    void LateUpdate() override { FitLayout(); }

    void FitLayout() override {
        const RectTransform& rect = GetRectTransform();
        if (!rect.ParentRect()) return;
        const Vec2 fit = rect.ParentRect()->Size() / rect.Size();
        GetTransform().SetLocalScale(std::min({fit.x, fit.y, maxScale}));
    }

private:
    float maxScale = 1;
};

}  // namespace Qorbel::Lumvark::UI
