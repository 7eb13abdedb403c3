/*
 * Flashes a skeleton white through the overlay colour of its renderer's material. SkeletonFading
 * keeps one routine handle per skeleton in a runtime service and runs the flash on the shared
 * Executors, not on the skeleton.
 */
#include "Scripts/Global/Utilities/FadingUtils.h"

#include "Platform/Render/Renderer.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Global/Utilities/Executors.h"

namespace Qorbel::Lumvark::Global::FadingUtils {
namespace {

constexpr int FADING_COUNT = 1;
constexpr float WaitForSecond = 0.2f;
constexpr Color HitColorWhite{1, 1, 1, 204 / 255.f};
// White with no alpha, so the fade from HitColorWhite changes alpha alone, from 0.8 to 0, and the
// tint does not darken.
constexpr Color None{1, 1, 1, 0};
constexpr std::string_view OverlayColor = "_OverlayColor";

struct RunningFlashes {
    /// By the skeleton's id.
    std::map<uint64_t, RoutineHandle> CacheSkeleton;
};

Routine Flash(Ref<Renderer> renderer) {
    for (int round = 0; round < FADING_COUNT && renderer; ++round) {
        renderer->material.SetColor(OverlayColor, HitColorWhite);
        co_await WaitSeconds(WaitForSecond);
        const auto get = [renderer] { return renderer->material.GetColor(OverlayColor); };
        const auto set = [renderer](Color color) { renderer->material.SetColor(OverlayColor, color); };
        Tweens::To(renderer, get, set, None, 0.2f).SetUnscaled();
        // Lasts as long as the fade, so a further round would start only after it.
        co_await WaitSeconds(WaitForSecond);
    }
}

}  // namespace

void SkeletonFading(SkeletonAnimation& skeleton) {
    RoutineHandle& running = Runtime::Current().Service<RunningFlashes>().CacheSkeleton[skeleton.Id()];
    // Stopped before the new one starts, or the older routine could begin its fade while the new
    // flash still holds white.
    Executors::StopIEnumerator(running);
    running = Executors::RunCoroutineWithReturn(Flash(skeleton.GetComponent<Renderer>()));
}

}  // namespace Qorbel::Lumvark::Global::FadingUtils
