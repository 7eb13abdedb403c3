#pragma once

#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "common/Prelude.h"

/// Components that fit the portrait layout to the device's screen. Once set up, each follows later changes of it.
namespace Pellorin::Utilities::UIAdaptation {

/// Scales the canvas on its object so that the whole base layout fits the screen.
class UIScaler final : public Component, public ILayoutFitter {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Awake() override { FitLayout(); }
    void FitLayout() override {
        if (setupOnAwake) Setup();
    }
    void Update() override;
    void Setup();

    bool setupOnAwake = true;
    float baseWidth = 1080, baseHeight = 1920;

private:
    std::optional<Vec2Int> fittedTo;
};

/// Anchors its rectangle to the part of the screen that no notch or system bar covers.
class UISaveZone final : public UIElement, public ILayoutFitter {
public:
    void Declare(Fields& fields) override { fields.Add("isSetupOnAwake", isSetupOnAwake); }
    void Awake() override { FitLayout(); }
    void FitLayout() override {
        if (isSetupOnAwake) Setup();
    }
    void Update() override;
    void Setup();

    bool isSetupOnAwake = true;

private:
    bool following = false;
};

/// Keeps a camera's view as wide as it is on a screen of the reference resolution.
class PersistentOrthographicCamera final : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void Update() override;
    /// Takes the camera's present size for the one meant for the reference resolution.
    void ResizeCamera();

    bool activateOnAwake = true;
    /// The main camera when empty.
    Ref<Camera> mainCamera;
    Vec2 referenceResolution{1080, 1920};

private:
    /// The screen's height over its width when the camera was last fitted.
    std::optional<float> fittedTallness;
};

/// Makes its image cover the parent's rectangle, centred and in proportion.
class UIBackground final : public UIElement {
public:
    void Declare(Fields& fields) override { fields.Add("setupOnAwake", setupOnAwake); }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Setup();

    Vec2 GetSize() const { return GetRectTransform().Size(); }
    /// The size once it is set up, or as it is after `timeout` seconds.
    Task<Vec2> GetSetupSize(float timeout);

    bool setupOnAwake = true;

private:
    bool isSetupComplete = false;
};

}  // namespace Pellorin::Utilities::UIAdaptation
