#pragma once

#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/Runtime.h"
#include "Platform/Render/Drawable.h"
#include "Platform/UI/LayoutFitter.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

enum class RenderMode {
    /// Over the cameras' picture, taking presses. The canvas fits its rectangle to the screen, so that world positions
    /// below it are pixels from the bottom left corner.
    ScreenSpace,
    /// Among the world's renderers, taking no presses. At a "scale" of 0.01 its sprites are as large as the world's.
    WorldSpace,
};

/// Shows the graphics and renderers at and below its object, parents first.
/// A canvas inside another keeps its rectangle and only gives its part a sorting order of its own.
class Canvas final : public Drawable {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override { RectTransform::Of(GetObject()); }
    void OnEnable() override;
    void OnDisable() override;

    bool IsScreenSpace() const override { return Outermost().renderMode == RenderMode::ScreenSpace; }
    bool DrawsDescendants() const override { return true; }
    void Draw(DrawList& list) override;

    /// Screen pixels per unit of the layout.
    float ScaleFactor() const;
    /// Brings all its rectangles in line with the screen now, rather than before the next drawing.
    void LayOut();

    RenderMode renderMode = RenderMode::ScreenSpace;

private:
    const Canvas& Outermost() const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Says how large the canvas on its object draws.
class CanvasScaler final : public Component {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;

    float ScaleFactor() const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    /// 0 makes the reference width fill the screen, 1 the reference height.
    float matchWidthOrHeight = 0;
};

/// Fades everything at and below its object as one. Clips can drive its "alpha".
class CanvasGroup final : public Component, public IAnimatable {
public:
    void Declare(Fields& fields) override {
        fields.Add("alpha", alpha);
        fields.Add("blocksPointer", blocksPointer);
    }

    float alpha = 1;
    /// When false, presses pass through all of it.
    bool blocksPointer = true;

private:
    bool AnimateProperty(std::string_view name, std::optional<float> value) override;
};

/// The enabled canvases. It lays them out each frame, after the late calls.
class Canvases {
public:
    Canvases();
    static Canvases& Get() { return Runtime::Current().Service<Canvases>(); }

    /// Those in screen space.
    std::vector<Ref<Canvas>> FrontToBack() const;
    /// Those of `canvases` in screen space, as they would take presses if they were the enabled ones.
    static std::vector<Ref<Canvas>> FrontToBack(std::vector<Ref<Canvas>> canvases);

private:
    friend Canvas;

    std::vector<Ref<Canvas>> enabled;
};

}  // namespace Platform
