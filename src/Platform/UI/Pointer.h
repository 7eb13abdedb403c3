#pragma once

#include "Platform/Core/Runtime.h"
#include "Platform/UI/Controls.h"

namespace Platform {

/// Takes the finger's events to the controls, at the start of each frame. The front-most control or blocking graphic
/// under the finger decides who gets a press. Pixels count from the bottom left corner.
class Pointer {
public:
    Pointer();
    static Pointer& Get() { return Runtime::Current().Service<Pointer>(); }

    /// The control that would accept a press at that pixel now; empty when none would.
    static Ref<Control> ControlAt(Vec2 pixel);
    /// Whether a press on the control's centre would reach it.
    static bool CanTap(const Control& control) { return ControlAt(control.ScreenCenter()).Get() == &control; }

    /// Whether the finger went down on the control and is still over it.
    bool IsHolding(const Control& control) const { return over && pressed.Get() == &control; }

private:
    void Handle(const PointerEvent& event);
    void Press(const PointerEvent& event);

    Ref<Control> pressed;
    bool over = false;
};

}  // namespace Platform
