/*
 * Shows or hides the pictures of one level and tells from the saved list of unlocked levels
 * whether a level is locked. Initialize stores the index that IsLocked asks about, so until it has
 * run the answer is the one for level 0.
 */
#include "Scripts/UI/Home/LevelAvatar.h"

#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::UI {

bool IsLevelLocked(int levelIndex) {
    // Membership decides, not the highest entry: with 0 and 2 unlocked, level 1 still counts as
    // locked.
    return std::ranges::count(UserData::Instance().UnlockedLevels(), levelIndex) == 0;
}

void LevelAvatar::Declare(Fields& fields) {
    fields.Require("rect", rect);
    fields.Require("imgLock", imgLock);
    fields.Add("imgViews", imgViews);
    fields.Add("zombies", zombies);
    fields.Require("bgSprite", bgSprite);
}

void LevelAvatar::Initialize(int index) {
    levelIndex = index;
    DisableView();
}

void LevelAvatar::DisableView() {
    Global::Utilities::Hide(imgLock);
    for (const Ref<Image>& image : imgViews) Global::Utilities::Hide(image);
    for (const Ref<SkeletonGraphic>& zombie : zombies) Global::Utilities::Hide(zombie);
}

void LevelAvatar::SetLock(bool isLock) {
    imgLock->GetObject().SetActive(isLock);
    // Half grey dims the art while locked, and white gives it back its own colours.
    const Color tint = isLock ? Color{0.5f, 0.5f, 0.5f, 1} : Colors::White;
    for (const Ref<Image>& image : imgViews) image->color = tint;
    for (const Ref<SkeletonGraphic>& zombie : zombies) zombie->color = tint;
}

void LevelAvatar::GetRef() {
    rect = GetComponent<RectTransform>();
    imgViews = GetObject().GetComponentsInChildren<Image>();
    zombies = GetObject().GetComponentsInChildren<SkeletonGraphic>();
}

}  // namespace Qorbel::Lumvark::UI
