/*
 * Gives a renderer a hit look for a moment and then sets its normal look. The three public
 * functions differ only in the setter they hand to the shared Flash. The normal look is a fixed
 * value, not the one from before the hit.
 */
#include "Scripts/Global/Utilities/HitFlash.h"

namespace Qorbel::Lumvark::Global::Utilities {
namespace {

// `holder` is only touched before the wait, so it need not outlive the flash.
template <class R>
Task<> Flash(Ref<R> renderer, CancellationSource& holder, void (*setLook)(R& renderer, bool hit)) {
    if (!renderer) co_return;
    // Leaves a fresh source for this flash and cancels the previous one. Otherwise a flash begun
    // 60 ms earlier would end this one after 40 ms.
    std::exchange(holder, {}).Cancel();
    setLook(*renderer, true);
    co_await Delay(100ms, holder.Token());
    // The renderer may have been destroyed during the wait.
    if (renderer) setLook(*renderer, false);
}

}  // namespace

Task<> TakeRed(Ref<SpriteRenderer> renderer, CancellationSource& holder) {
    // R is spelled out because it cannot be deduced from a lambda.
    return Flash<SpriteRenderer>(
        renderer, holder, [](SpriteRenderer& sprite, bool hit) { sprite.color = hit ? Colors::Red : Colors::White; });
}

Task<> TakeWhite(Ref<MeshRenderer> renderer, CancellationSource& holder) {
    return Flash<MeshRenderer>(renderer, holder,
                               [](MeshRenderer& mesh, bool hit) { mesh.material = {.saturation = hit ? -0.75f : 0}; });
}

Task<> TakeWhite(Ref<SpriteRenderer> renderer, CancellationSource& holder) {
    return Flash<SpriteRenderer>(
        renderer, holder, [](SpriteRenderer& sprite, bool hit) { sprite.material.hitEffectBlend = hit ? 1 : 0; });
}

}  // namespace Qorbel::Lumvark::Global::Utilities
