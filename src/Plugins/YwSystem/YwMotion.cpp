/*
 * Starts a transition and returns its length, and moves a scene's object out of sight and back
 * through its x position alone.
 */
#include "Plugins/YwSystem/YwMotion.h"

#include "Platform/UI/RectTransform.h"

namespace {
constexpr float ParkedX = 99999;
}

float YwMotion::Play(AnimType kind) {
    switch (kind) {
        case AnimType::SHOW: PlayShow(); return TimeShow();
        case AnimType::SHOW_BACK: PlayShowBack(); return TimeShowBack();
        case AnimType::HIDE: PlayHide(); return TimeHide();
        case AnimType::HIDE_BACK: PlayHideBack(); return TimeHideBack();
        case AnimType::NO_ANIM: break;
    }
    return 0;
}

void YwMotion::Park() {
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({ParkedX, rect.AnchoredPosition().y});
}

// The x from before parking is not remembered: an object that rested at 20 comes back at 0, so it
// should be laid out to rest there.
void YwMotion::Unpark() {
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}
