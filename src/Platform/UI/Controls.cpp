/*
 * Turns taps into signals and press state into a tint. `Click` drops a tap unless the control is
 * interactable, active and enabled, then leaves the reaction to the subclass's `OnClick`. `Tint`
 * is what the drawing walk lays over the graphics.
 */
#include "Platform/UI/Controls.h"

#include <fmt/format.h>

#include "Platform/UI/Pointer.h"

namespace Platform {

void Control::Declare(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("pressedTint", pressedTint);
    fields.Add("dimmedTint", dimmedTint);
}

Color Control::Tint() const {
    if (!interactable) return dimmedTint;
    return Pointer::Get().IsHolding(*this) ? pressedTint : Colors::White;
}

void Control::Click() {
    if (AcceptsPresses()) OnClick();
}

void CheckTakesPresses(const Control& control, const SceneObject& top, const std::string& field,
                       const Showing& showing) {
    CheckCanShow(control.GetObject(), top, field, showing);
    const std::string& kind = control.Type().name;
    CheckReferred(control.interactable, field, control.GetObject(),
                  fmt::format("has {} that is not interactable, so it takes no press", WithArticle(kind)));
    CheckReferred(control.IsEnabled() || showing.enabled, field, control.GetObject(),
                  fmt::format("has {} that is disabled, so it takes no press", WithArticle(kind)));
}

void Toggle::Declare(Fields& fields) {
    Control::Declare(fields);
    fields.Add("graphic", graphic);
    fields.Add("isOn", isOn);
}

void Toggle::Awake() {
    Control::Awake();
    // Brings the checkmark in line with the initial `isOn` without emitting a signal.
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    // The new value is stored before anything is emitted, so listeners of `onValueChanged` already
    // see it in `IsOn`.
    if (std::exchange(isOn, value) == value) return;
    ShowState();
    onValueChanged.Emit(isOn);
}

void Toggle::OnClick() {
    SetIsOn(!isOn);
    onClick.Emit();
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn);
}

}  // namespace Platform
