/*
 * Ties the alpha of the graphic's parent to the toggle's value.
 */
#include "Scripts/UI/Widgets/CustomToggle.h"

namespace Qorbel::Lumvark::UI {

void CustomToggle::Awake() {
    if (graphic) background = graphic->GetObject().Parent()->GetComponent<Graphic>();
    onValueChanged.Connect(this, &CustomToggle::SetBackgroundAlpha);
    // The connection reports later changes, so the starting state is applied by hand.
    SetBackgroundAlpha(IsOn());
    Toggle::Awake();
}

void CustomToggle::SetBackgroundAlpha(bool on) {
    if (background) background->color.a = on ? 0 : 1;
}

}  // namespace Qorbel::Lumvark::UI
