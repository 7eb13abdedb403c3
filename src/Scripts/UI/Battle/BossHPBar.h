#pragma once

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Game/Gameplay.h"

namespace Qorbel::Lumvark::UI {

/// The name and health of one boss, for as long as it exists.
class BossHPBar final : public Component {
public:
    void Initialize(Ref<Gameplay::Character> boss);

    void Declare(Fields& fields) override;
    void LateUpdate() override;

private:
    Ref<Image> imgHPFill;
    Ref<Text> tmpName;
    Ref<Gameplay::Character> owner;
    float maxHp = 0;
};

}  // namespace Qorbel::Lumvark::UI
