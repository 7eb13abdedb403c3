#pragma once

#include "Platform/Core/Device.h"
#include "Platform/Core/Signal.h"
#include "Platform/Scene/Showing.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

/// For a component that hears of presses on its object or below it, unless a nearer object takes them.
/// On a control's object it hears only of the presses that the control accepts.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Reacts to a press and a release that both land on it. Its whole rectangle takes presses, drawn or not, and so do
/// the blocking graphics below it. A disabled control looks as ever and swallows presses without reacting.
class Control : public UIElement {
public:
    void Declare(Fields& fields) override;

    bool AcceptsPresses() const { return interactable && IsActiveAndEnabled(); }
    /// In pixels from the bottom left corner.
    Vec2 ScreenCenter() const { return GetRectTransform().WorldRect().Center(); }
    /// What its state lays over the graphics at and below it.
    Color Tint() const;
    /// What a tap does; nothing unless it accepts presses.
    void Click();

    /// When false it is dimmed and does not react.
    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color dimmedTint{0.55f, 0.55f, 0.6f, 1};

protected:
    virtual void OnClick() = 0;
};

/// For `OnValidate`, of a control that the code needs a press on: as `CheckCanShow`, and the control must be left
/// interactable, and enabled unless the code enables it.
void CheckTakesPresses(const Control& control, const SceneObject& top, const std::string& field,
                       const Showing& showing = {});

class Button : public Control {
public:
    Signal<> onClick;

protected:
    void OnClick() override { onClick.Emit(); }
};

/// A switch that each tap flips. Its checkmark is drawn only while it is on.
class Toggle : public Control {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    bool IsOn() const { return isOn; }
    /// Emits `onValueChanged` when that is a change.
    void SetIsOn(bool value);

    /// The checkmark; may be empty.
    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;
    /// After a tap has flipped it, and never for `SetIsOn`.
    Signal<> onClick;

protected:
    void OnClick() override;

private:
    void ShowState();

    bool isOn = false;
};

}  // namespace Platform
