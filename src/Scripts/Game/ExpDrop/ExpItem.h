#pragma once

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::Gameplay {

/// An orb: it pops up, waits, curves into the core while it fades, and then hands its experience over.
class ExpItem : public Component {
public:
    void ShowViews(int amount);
    void Declare(Fields& fields) override { fields.Require("view", view); }

private:
    void Arrive(int amount);

    Ref<SpriteRenderer> view;
    Sequence _expSequence;
};

}  // namespace Qorbel::Lumvark::Gameplay
