/*
 * Turns each posted hit into a pooled number that animates itself and then goes back to the pool.
 * The handler listens only while it is enabled; it spawns a DamageTextTween and passes on
 * position, text and colour. From there the tween's own sequence drives the number, and its
 * completion is what despawns it.
 */
#include "Scripts/Global/TextDamage/DamageText.h"

#include <fmt/format.h>

#include "Platform/Tween/Tweens.h"
#include "Scripts/Global/Pool/XqPool.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Global {

void DamageTextTween::Declare(Fields& fields) {
    fields.Require("damageTextPrefab", damageTextPrefab);
    fields.Add("moveDistance", moveDistance);
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("moveDuration", moveDuration);
    fields.Add("waitDuration", waitDuration);
}

void DamageTextTween::SpawnDamageText(Vec3 spawnPos, std::string damageValue, Color color) {
    Transform& number = GetTransform();
    number.SetPosition(spawnPos);
    damageTextPrefab->text = std::move(damageValue);
    damageTextPrefab->color = color;

    RandomStream& random = Random::Cosmetic();
    // With the default fields the rise is 0.75 to 1.25 and the size 1.35 to 1.65, so that numbers
    // from one spot spread out.
    const float rise = random.Range(moveDistance - 0.25f, moveDistance + 0.25f);
    const float drift = random.Range(-0.5f, 0.5f);
    const float size = scaleFactor + random.Range(-0.15f, 0.15f);
    // A sequence left from an earlier use would go on moving this object and could despawn it in
    // the middle of the new run.
    _sequence.Kill();
    // With the defaults: 0.5 s up, 1 s still, 0.5 s down. The shrinking takes half of the way
    // down, so the number is gone from sight after 1.75 s and despawns at 2 s.
    _sequence = Tweens::NewSequence(this)
                    .Append(Tweens::Move(number, spawnPos + Vec3{drift, rise, 0}, moveDuration).SetEase(Ease::OutQuad))
                    .Join(Tweens::Scale(number, size, moveDuration).SetEase(Ease::OutQuad))
                    .AppendInterval(waitDuration)
                    .Append(Tweens::Move(number, spawnPos, moveDuration).SetEase(Ease::InQuad))
                    .Join(Tweens::Scale(number, 0.f, moveDuration * 0.5f).SetEase(Ease::InQuad))
                    .OnComplete([this] { XqPool::DeSpawn(Ref(this), 0); });
}

void DamageTextHandler::OnEnable() {
    EventDispatcher::Instance().Register<GameEvents::OnTakenDamage>(this, &DamageTextHandler::OnTakenDamage);
}

void DamageTextHandler::OnDisable() {
    EventDispatcher::Instance().Unregister<GameEvents::OnTakenDamage>(this, &DamageTextHandler::OnTakenDamage);
}

void DamageTextHandler::OnTakenDamage(GameEvents::OnTakenDamage hit) {
    // Rounding first sends halves away from zero: 2.5 shows as 3, where the format alone would
    // give 2.
    XqPool::Spawn(damageNormal, hit.SpawnPos, NoRotation, GetTransform())
        ->SpawnDamageText(hit.SpawnPos, fmt::format("{:.0f}", std::round(hit.Damage)),
                          hit.IsCritical ? Colors::Red : Colors::White);
}

}  // namespace Qorbel::Lumvark::Global
