/*
 * Flies a pooled orb from where it stands to the core, returns it to the pool and posts its amount
 * as an event, so experience counts only on arrival.
 */
#include "Scripts/Game/ExpDrop/ExpItem.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Pool/XqPool.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Gameplay {

void ExpItem::ShowViews(int amount) {
    Transform& orb = GetTransform();
    // A reused orb ended its last flight at alpha 0; full white makes it visible again.
    view->color = Colors::White;
    const Vec3 start = orb.Position();
    const Vec3 end = LevelController::Current().Core()->Position();
    const Vec3 path[] = {start, (start + end) / 2.f + Vec3{0, 0.5f, 0}, end};
    const float distance = glm::distance(start, end);
    orb.SetLocalScale(0);

    // A sequence still running from earlier would drive the same scale, position and alpha as the
    // new one.
    _expSequence.Kill();
    const Tween fade = Tweens::To(
        this, [this] { return view->color.a; }, [this](float alpha) { view->color.a = alpha; }, 0,
        std::max(distance * 0.15f, 0.05f));
    // At distance 4 the flight takes 1 s; the fade starts 0.5 s into it and lasts 0.6 s.
    _expSequence = Tweens::NewSequence(this)
                       .Append(Tweens::Scale(orb, 1.2f, 0.25f))
                       .Append(Tweens::Scale(orb, 1.f, 0.1f))
                       .AppendInterval(0.4f)
                       .Append(Tweens::Path(orb, path, distance * 0.25f))
                       .Join(fade.SetEase(Ease::OutQuad).SetDelay(distance * 0.125f))
                       .OnComplete([this, amount] { Arrive(amount); });
}

void ExpItem::Arrive(int amount) {
    XqPool::DeSpawn(GetObject());
    AudioManager::Instance().PlayAudio(AudioClipType::Collect_Exp);
    EventDispatcher::Instance().Post(GameEvents::OnReceiveExp{amount});
}

}  // namespace Qorbel::Lumvark::Gameplay
