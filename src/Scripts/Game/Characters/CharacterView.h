#pragma once

#include "Scripts/Game/Characters/RotateView.h"
#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// The visible parts of a unit. Any of them may be absent.
class CharacterView : public Component {
public:
    Ref<SkeletonAnimation> Anim() const { return anim; }
    Ref<Renderer> Render() const { return render; }
    Ref<Collider> Colli() const { return colli; }
    Ref<Gameplay::RotateView> RotateView() const { return rotateView; }

    void Declare(Fields& fields) override;

private:
    /// A set-up aid: takes each part from this object, where it has one.
    void GetRef();

    Ref<SkeletonAnimation> anim;
    Ref<Renderer> render;
    Ref<Collider> colli;
    Ref<Gameplay::RotateView> rotateView;
};

}  // namespace Qorbel::Lumvark::Gameplay
