#include "Platform/UI/Controls.h"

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

void Toggle::Declare(Fields& fields) {
    Control::Declare(fields);
    fields.Add("graphic", graphic);
    fields.Add("isOn", isOn);
}

void Toggle::Awake() {
    Control::Awake();
    ShowState();
}

void Toggle::SetIsOn(bool value) {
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
