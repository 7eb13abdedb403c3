/*
 * Maps a share of time to a share of progress, with both ends pinned before a formula runs.
 */
#include "Platform/Tween/Ease.h"

#include "Platform/Core/Math.h"

namespace Platform {
namespace {

float InBack(float t) {
    constexpr float pull = 1.70158f;  // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return InBack(t);
        // InBack run backwards from the end: it rises above 1 before settling there.
        case Ease::OutBack: return 1 - InBack(1 - t);
        // A triangle wave: t = 1/3 gives 1, t = 2/3 gives 0, then it climbs to 1 again.
        case Ease::Flash: return 1 - std::abs(1 - std::fmod(3 * t, 2.f));
    }
    return t;
}

}  // namespace Platform
