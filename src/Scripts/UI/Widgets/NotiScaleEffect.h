#pragma once

#include "Platform/UI/Image.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// Makes a badge pulse for as long as it is shown.
class NotiScaleEffect final : public Component {
public:
    using Needs = Siblings<Image>;

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float baseScale = 1;
    float scaleFactor = 1.2f;
    float duration = 0.2f;
    Ref<Image> _image;
};

}  // namespace Qorbel::Lumvark::UI
