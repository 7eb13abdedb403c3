#pragma once

#include <vector>

#include "Platform/UI/Image.h"
#include "Platform/UI/SkeletonGraphic.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// Whether the player has yet to reach the level at that position of the sheet.
bool IsLevelLocked(int levelIndex);

/// A level's picture in the home screen's carousel.
/// What `imgViews` and `zombies` list is hidden for good, so art that is to be seen stays out of them.
class LevelAvatar final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize(int index);
    void DisableView();
    void SetLock(bool isLock);
    bool IsLocked() const { return IsLevelLocked(levelIndex); }
    Ref<RectTransform> Rect() const { return rect; }
    const std::shared_ptr<const Sprite>& GetBgSprite() const { return bgSprite; }
    /// Fills the rectangle and both lists from what stands at and below the object.
    void GetRef();

private:
    Ref<RectTransform> rect;
    Ref<Image> imgLock;
    std::vector<Ref<Image>> imgViews;
    std::vector<Ref<SkeletonGraphic>> zombies;
    std::shared_ptr<const Sprite> bgSprite;
    int levelIndex = 0;
};

}  // namespace Qorbel::Lumvark::UI
