#pragma once

#include <string>

#include "Platform/Render/TextRenderer.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// One damage number: it rises, holds, falls back while shrinking, and returns to the pool.
class DamageTextTween : public Component {
public:
    void SpawnDamageText(Vec3 spawnPos, std::string damageValue, Color color);
    void Declare(Fields& fields) override;

private:
    Ref<TextRenderer> damageTextPrefab;
    float moveDistance = 1;
    float scaleFactor = 1.5f;
    float moveDuration = 0.5f;
    float waitDuration = 1;
    Sequence _sequence;
};

/// Shows a number for every hit that is posted.
class DamageTextHandler : public Component {
public:
    void Declare(Fields& fields) override { fields.Require("damageNormal", damageNormal); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTakenDamage(GameEvents::OnTakenDamage hit);

    Prefab<DamageTextTween> damageNormal;
};

}  // namespace Qorbel::Lumvark::Global
