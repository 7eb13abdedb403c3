/*
 * Publishes a unit's visible parts as named fields and can pick them up from the object itself.
 */
#include "Scripts/Game/Characters/CharacterView.h"

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Renderer.h"

namespace Qorbel::Lumvark::Gameplay {

void CharacterView::Declare(Fields& fields) {
    fields.Add("anim", anim);
    fields.Add("render", render);
    fields.Add("colli", colli);
    fields.Add("rotateView", rotateView);
}

// A part this object lacks keeps its present reference, so one set from another object survives.
void CharacterView::GetRef() {
    const auto take = [this]<class T>(Ref<T>& part) {
        if (const Ref<T> own = GetComponent<T>()) part = own;
    };
    take(anim);
    take(render);
    take(colli);
    take(rotateView);
}

}  // namespace Qorbel::Lumvark::Gameplay
