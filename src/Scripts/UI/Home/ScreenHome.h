#pragma once

#include <vector>

#include "GameData/Scripts/Schemas/LevelSheet.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Text.h"
#include "Plugins/YwSystem/YwController.h"
#include "Scripts/UI/Home/LevelAvatar.h"

namespace Qorbel::Lumvark::UI {

/// Where the player pages through the levels and starts one.
/// Its controls work from the moment it is shown; the avatars take their places as they load.
class ScreenHome final : public YwController, public IShowsControls {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    Showing ShowingAround(const SceneObject& control) const override;
    void Awake() override;
    void OnEnable() override;

    void JumpTo(int index);
    void OnBtnNextClicked() { Page(1); }
    void OnBtnPrevClicked() { Page(-1); }
    void OnBtnSettingsClicked();
    void OnBtnPlayClicked();

private:
    Task<> LoadLevelAvatars();
    Task<> LoadLevelAvatar(int index, int forVisit);
    void Page(int step);
    /// Where the avatar of a level belongs: in the middle, or off the screen to either side.
    float RestingX(int index) const;
    void PutInPlace(int index);
    void UpdateView();
    void UpdateNotiImg();
    int LastLevel() const { return levels->Count() - 1; }

    Ref<Text> txtLevelName;
    Ref<Transform> levelContainer;
    Ref<Button> btnNext, btnPrev, btnPlay, btnSettings;
    Ref<Image> bg;
    Ref<Image> imgNoti;
    Ref<Image> imgEarthLock;
    Ref<RectTransform> rectEarth;
    int levelIndex = 0;
    const Data::LevelSheet* levels = nullptr;
    /// One for each level, empty until it has loaded.
    std::vector<Ref<LevelAvatar>> levelViews;
    /// Counts the times it was shown, so that the slow loads of an earlier visit add nothing to this one.
    int visit = 0;
};

}  // namespace Qorbel::Lumvark::UI
