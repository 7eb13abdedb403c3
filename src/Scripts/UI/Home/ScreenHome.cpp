/*
 * Shows one level at a time out of a row of avatars, lets the player page along the row and starts
 * the level in the middle. OnEnable takes the level sheet, sizes the list of avatars and picks a
 * level before it starts the loads, so the rest has to cope with avatars that are still null.
 * JumpTo and Page change levelIndex, from which RestingX derives where an avatar stands and
 * UpdateView sets the name, the buttons, the lock and the background. An avatar that loads later
 * is put in place by the same index.
 */
#include "Scripts/UI/Home/ScreenHome.h"

#include "Platform/UI/UITweens.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/TalentCards/CardShop.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

namespace {
constexpr float OffScreenX = 1500;
constexpr float SlideSeconds = 0.25f;
}  // namespace

void ScreenHome::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("txtLevelName", txtLevelName);
    fields.Require("levelContainer", levelContainer);
    fields.Require("btnNext", btnNext);
    fields.Require("btnPrev", btnPrev);
    fields.Require("btnPlay", btnPlay);
    fields.Require("btnSettings", btnSettings);
    fields.Require("bg", bg);
    fields.Require("imgNoti", imgNoti);
    fields.Require("imgEarthLock", imgEarthLock);
    fields.Require("rectEarth", rectEarth);
}

void ScreenHome::OnValidate() {
    // UpdateView colours this Image without testing for it, so a button that has none is reported
    // here.
    CheckReferred(static_cast<bool>(btnPlay->GetComponent<Image>()), "btnPlay", btnPlay->GetObject(),
                  "has no Image to grey out");
    Utilities::CheckClearable(*this, *levelContainer, "levelContainer");
}

// What the template puts among the avatars goes as the screen opens. Play shows only for a level that is open, and the
// lock only for one that is not.
Showing ScreenHome::ShowingAround(const SceneObject& control) const {
    const auto ours = [&](const Ref<Button>& button) { return &control == &button->GetObject(); };
    if (!ours(btnNext) && !ours(btnPrev) && !ours(btnPlay) && !ours(btnSettings)) return {};
    Showing showing{.hidden = Utilities::ClearedFrom(*levelContainer)};
    if (!ours(btnPlay)) return showing;
    showing.shown.push_back(&btnPlay->GetObject());
    showing.hidden.push_back(&imgEarthLock->GetObject());
    return showing;
}

void ScreenHome::Awake() {
    YwController::Awake();
    btnNext->onClick.Connect(this, &ScreenHome::OnBtnNextClicked);
    btnPrev->onClick.Connect(this, &ScreenHome::OnBtnPrevClicked);
    btnPlay->onClick.Connect(this, &ScreenHome::OnBtnPlayClicked);
    btnSettings->onClick.Connect(this, &ScreenHome::OnBtnSettingsClicked);
}

void ScreenHome::OnEnable() {
    YwController::OnEnable();
    UpdateNotiImg();
    AudioManager::Instance().PlayMusic(AudioClipType::BGM_Home);

    levels = &GameManager::Instance().SheetGameData().Levels;
    // The references of an earlier visit are dropped here because LoadLevelAvatars clears their
    // objects away. Until its own load is done a slot stays null, which PutInPlace, Page and
    // UpdateView test for.
    levelViews.assign(levels->Count(), nullptr);
    UserData& user = UserData::Instance();
    user.SortUnlockedLevels();
    // The last unlocked index is held within the sheet, as a save may name a level that the sheet
    // lacks: with 5 levels LastLevel() is 4, so a stored 7 opens level 4.
    JumpTo(user.UnlockedLevels().empty() ? 0 : std::max(0, std::min(user.UnlockedLevels().back(), LastLevel())));
    LoadLevelAvatars().Forget();
}

Task<> ScreenHome::LoadLevelAvatars() {
    // Each load gets its own copy of this number, to compare with the member once its asset has
    // arrived.
    const int forVisit = ++visit;
    // The old ones go before this frame is drawn, so waiting for them would show a frame with no island.
    Utilities::ClearChildren(levelContainer).Forget();
    std::vector<Task<>> loads;
    for (int i = 0; i <= LastLevel(); ++i) loads.push_back(LoadLevelAvatar(i, forVisit));
    co_await WhenAll(std::move(loads));
}

Task<> ScreenHome::LoadLevelAvatar(int index, int forVisit) {
    const Prefab<LevelAvatar> avatar(co_await Assets::Load<Template>((*levels)[index].IconAddr));
    // If the screen was shown again during the wait, the container and the list belong to the
    // newer visit, whose own load fills this slot. Going on would put a second avatar of the same
    // level on the screen.
    if (forVisit != visit) co_return;
    levelViews[index] = avatar.Instantiate({.parent = levelContainer});
    levelViews[index]->Initialize(index);
    PutInPlace(index);
    // The background sprite comes from the avatar, so UpdateView could not set it while the level
    // in the middle was still loading.
    if (index == levelIndex) UpdateView();
}

void ScreenHome::JumpTo(int index) {
    levelIndex = index;
    for (int i = 0; i <= LastLevel(); ++i) PutInPlace(i);
    UpdateView();
}

void ScreenHome::Page(int step) {
    PlayTap();
    const int from = levelIndex;
    if (from + step < 0 || from + step > LastLevel()) return;
    levelIndex += step;
    // Only the avatar that leaves and the one that arrives change place. Going from level 2 to 3,
    // the avatar of 2 slides from 0 to -1500 and that of 3 from 1500 to 0, while 1 stays on the
    // left and 4 on the right.
    for (const int index : {from, levelIndex}) {
        if (!levelViews[index]) continue;
        // A second tap within the quarter second finds the last slide still running, and it would
        // go on pulling the avatar towards its former goal.
        Tweens::KillAll(levelViews[index]->Rect());
        Tweens::AnchoredMoveX(levelViews[index]->Rect(), RestingX(index), SlideSeconds);
    }
    UpdateView();
}

float ScreenHome::RestingX(int index) const {
    if (index == levelIndex) return 0;
    return index < levelIndex ? -OffScreenX : OffScreenX;
}

void ScreenHome::PutInPlace(int index) {
    if (!levelViews[index]) return;
    const Ref<RectTransform> rect = levelViews[index]->Rect();
    // A slide left running would overwrite the position set below.
    Tweens::KillAll(rect);
    rect->SetAnchoredPosition({RestingX(index), rect->AnchoredPosition().y});
}

void ScreenHome::OnBtnSettingsClicked() {
    PlayTap();
    YwSceneManager::Instance()->PopUp("PopupSettings");
}

void ScreenHome::OnBtnPlayClicked() {
    PlayTap();
    YwSceneManager::Instance()->Screen("ScreenGame");
    GameManager::Instance().StartGame((*levels)[levelIndex]).Forget();
}

void ScreenHome::UpdateView() {
    txtLevelName->text = (*levels)[levelIndex].Name;
    btnNext->GetObject().SetActive(levelIndex < LastLevel());
    btnPrev->GetObject().SetActive(levelIndex > 0);

    const bool locked = IsLevelLocked(levelIndex);
    btnPlay->GetComponent<Image>()->color = locked ? Color{0.5f, 0.5f, 0.5f, 1} : Colors::White;
    btnPlay->interactable = !locked;
    btnPlay->GetObject().SetActive(!locked);
    // While the avatar is still loading, the background that was there before stays.
    if (levelViews[levelIndex]) bg->sprite = levelViews[levelIndex]->GetBgSprite();
    imgEarthLock->GetObject().SetActive(locked);
    rectEarth->GetObject().SetActive(!locked);
}

void ScreenHome::UpdateNotiImg() {
    imgNoti->GetObject().SetActive(
        TalentCards::CardShop::CanDraw() ||
        TalentCards::TalentsCardModel::Instance().IsAnyCardCanUpgrade(TalentCards::CardShop::Catalogue()));
}

}  // namespace Qorbel::Lumvark::UI
