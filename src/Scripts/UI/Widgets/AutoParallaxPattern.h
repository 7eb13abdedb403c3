/*
 * Shifts the y origin of an image's UV rect each frame, working on a copy taken at Start.
 */
#pragma once

#include "Platform/UI/RawImage.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// Scrolls a repeating background.
class AutoParallaxPattern final : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Require("patternIm", patternIm);
        fields.Add("scrollSpeed", scrollSpeed);
    }

    void Start() override { _cacheUvRect = patternIm->uvRect; }

    void Update() override {
        // Frame time keeps the speed independent of the frame rate: 0.5 repeats per second over a
        // 0.02 s frame adds 0.01.
        _cacheUvRect.min.y += scrollSpeed * Time::Delta();
        patternIm->uvRect = _cacheUvRect;
    }

private:
    Ref<RawImage> patternIm;
    float scrollSpeed = 0;  ///< Repeats per second.
    Rect _cacheUvRect;
};

}  // namespace Qorbel::Lumvark::UI
