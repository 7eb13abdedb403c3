/*
 * Turns the frame's pointer events into clicks and press callbacks. `Press` remembers the control
 * under the finger, and `Handle` tracks whether the finger is still over it until the release.
 */
#include "Platform/UI/Pointer.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Hierarchy.h"

namespace Platform {
namespace {

Ref<SceneObject> ReceiverAt(Vec2 pixel) { return ReceiverAt(Canvases::Get().FrontToBack(), pixel); }

}  // namespace

Pointer::Pointer() {
    Runtime::Current().AddStep(Phase::Input, [this] {
        for (const PointerEvent& event : Runtime::Current().input.pointer) Handle(event);
    });
}

Ref<Control> Pointer::ControlAt(Vec2 pixel) {
    const Ref<SceneObject> receiver = ReceiverAt(pixel);
    const Ref<Control> control = receiver ? receiver->GetComponent<Control>() : nullptr;
    // A receiver that refuses presses yields null; nothing behind it is tried.
    return control && control->AcceptsPresses() ? control : nullptr;
}

void Pointer::Handle(const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Down) return Press(event);
    over = pressed && ControlAt(event.position) == pressed;
    if (event.kind == PointerEvent::Kind::Move) return;
    // Cleared before the click, so that code run by `Click` no longer finds the control held.
    // Kinds other than `Up` let go without clicking.
    const Ref<Control> released = std::exchange(pressed, nullptr);
    if (over && event.kind == PointerEvent::Kind::Up) released->Click();
}

void Pointer::Press(const PointerEvent& event) {
    pressed = ControlAt(event.position);
    over = true;
    const Ref<SceneObject> receiver = ReceiverAt(event.position);
    if (!receiver || (!pressed && receiver->GetComponent<Control>())) return;
    // Loops over a copy, since a handler may change the object's components.
    for (const Pin<Component>& component : std::vector(receiver->Components()))
        if (auto* handler = component->As<IPointerDownHandler>(); handler && component->IsActiveAndEnabled())
            Guarded([&] { handler->OnPointerDown(event); });
}

}  // namespace Platform
