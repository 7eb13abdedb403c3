/*
 * Turns events from the bus into what the player sees during a level: the experience bar, the wave
 * count, a health bar for each boss and the warning that announces one. OnEnable registers the
 * handlers and resets the view, and OnDisable takes the handlers off again. The wave number links
 * the parts: UpdateWave stores it, and ShowWarning marks it as announced, which keeps later bosses
 * of that wave quiet. The experience bar gives way while a boss is announced and comes back when a
 * boss dies.
 */
#include "Scripts/UI/Battle/ScreenGame.h"

#include <fmt/format.h>

#include "Platform/UI/UITweens.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Global/Utilities/Rewards.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;
using Gameplay::LevelController;

namespace {
constexpr float ExpFillSeconds = 0.15f;
// Only x is animated, so the y given here is the height at which the banner stays throughout.
constexpr Vec2 BannerOffScreen{2000, 250};
constexpr float BannerSlideSeconds = 0.5f;
constexpr float BackdropAlpha = 0.8f;
constexpr float BackdropFadeSeconds = 0.25f;
}  // namespace

void ScreenGame::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("levelTxt", levelTxt);
    fields.Require("expFillImg", expFillImg);
    fields.Require("waveTxt", waveTxt);
    fields.Require("bossHPBarContainer", bossHPBarContainer);
    fields.Require("bossHPBarPrefab", bossHPBarPrefab);
    fields.Require("imgWarningBG", imgWarningBG);
    fields.Require("rectWarning", rectWarning);
    fields.Require("fr_exp", fr_exp);
    fields.Require("btnPause", btnPause);
}

void ScreenGame::OnValidate() { Utilities::CheckClearable(*this, *bossHPBarContainer, "bossHPBarContainer"); }

void ScreenGame::Awake() {
    YwController::Awake();
    btnPause->onClick.Connect(this, &ScreenGame::OnBtnPauseClicked);
}

void ScreenGame::OnEnable() {
    YwController::OnEnable();
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.Register<GameEvents::OnPlayerTakeExp>(this, &ScreenGame::UpdateExp);
    bus.Register<GameEvents::OnStartWave>(this, &ScreenGame::UpdateWave);
    bus.Register<GameEvents::OnZombieSpawned>(this, &ScreenGame::UpdateZombieSpawned);
    bus.Register<GameEvents::OnZombieDied>(this, &ScreenGame::UpdateViewOnBossDie);
    // The level may not exist yet when the screen opens, so the first wave text is left to a
    // routine that waits for it.
    StartRoutine(InitWave());
    // The made-up event empties the bar: 0 / 1 fills nothing, where a threshold of 0 would divide
    // by zero. CurLevel 0 normally reads "Lv.1".
    UpdateExp({.CurExp = 0, .ExpToNextLevel = 1, .CurLevel = 0});
    Utilities::Show(fr_exp);
    InitBoss();
}

void ScreenGame::OnDisable() {
    YwController::OnDisable();
    EventDispatcher& bus = EventDispatcher::Instance();
    // These mirror the registrations in OnEnable. An event added there needs its line here too, or
    // the bus would go on calling a closed screen.
    bus.Unregister<GameEvents::OnPlayerTakeExp>(this, &ScreenGame::UpdateExp);
    bus.Unregister<GameEvents::OnStartWave>(this, &ScreenGame::UpdateWave);
    bus.Unregister<GameEvents::OnZombieSpawned>(this, &ScreenGame::UpdateZombieSpawned);
    bus.Unregister<GameEvents::OnZombieDied>(this, &ScreenGame::UpdateViewOnBossDie);
}

Routine ScreenGame::InitWave() {
    co_await WaitUntil(&LevelController::IsExist);
    const auto waves = Utilities::GetWaves(LevelController::Current().LevelData());
    UpdateWave({.CurWave = 1, .MaxWave = static_cast<int>(waves.size())});
}

void ScreenGame::InitBoss() {
    // With both at -1, CanShowWarning is false until a wave has been set. Wave 1 then makes it
    // true, since -1 < 1.
    curWave = lastWaveShowWarning = -1;
    Utilities::Hide(imgWarningBG);
    Utilities::ClearChildren(bossHPBarContainer).Forget();
    Utilities::Hide(rectWarning);
}

// What the template puts among the bosses' bars goes as the screen opens. So do the warning's backdrop and banner,
// which show again only while the warning holds the battle, when Pause does nothing.
Showing ScreenGame::ShowingAround(const SceneObject& control) const {
    if (&control != &btnPause->GetObject()) return {};
    Showing showing{.hidden = Utilities::ClearedFrom(*bossHPBarContainer)};
    showing.hidden.insert(showing.hidden.end(), {&imgWarningBG->GetObject(), &rectWarning->GetObject()});
    return showing;
}

void ScreenGame::UpdateExp(GameEvents::OnPlayerTakeExp event) {
    const auto level = LevelController::Existing();
    // Levels count from 0, so with 10 thresholds the last level is 9. The signed size turns an
    // empty list into -1 instead of wrapping round to a huge number. Without a level there is no
    // maximum to compare with, and the plain "Lv." text is used.
    const bool isMax = level && std::ssize(level->LevelData().ExpThreshold) - 1 == event.CurLevel;
    levelTxt->text = isMax ? "Max Level" : fmt::format("Lv.{}", event.CurLevel + 1);
    // At the last level the bar is simply full, and the event's threshold is not used as a
    // divisor.
    const float fill = isMax ? 1 : static_cast<float>(event.CurExp) / static_cast<float>(event.ExpToNextLevel);
    // Experience can arrive faster than the bar fills. The running tween is stopped first, so that
    // two of them never pull the bar towards different values.
    Tweens::KillAll(expFillImg);
    Tweens::Fill(expFillImg, fill, ExpFillSeconds);
}

void ScreenGame::UpdateWave(GameEvents::OnStartWave event) {
    waveTxt->text = fmt::format("Wave {}/{}", event.CurWave, event.MaxWave);
    curWave = event.CurWave;
}

void ScreenGame::UpdateZombieSpawned(GameEvents::OnZombieSpawned event) {
    if (!event.Boss) return;
    // Each boss gets a bar of its own, even when the warning is not shown again for its wave.
    bossHPBarPrefab.Instantiate({.parent = bossHPBarContainer})->Initialize(event.Boss);
    if (CanShowWarning()) StartRoutine(ShowWarning());
}

void ScreenGame::UpdateViewOnBossDie(GameEvents::OnZombieDied event) {
    // ShowWarning hid the experience bar, and nothing in the warning itself brings it back; the
    // death of a boss does.
    if (event.ZombieData->CharacterTypes == CharacterTypes::BOSS_ZOMBIE) Utilities::Show(fr_exp);
}

// By the durations given, the banner slides in over 0.5 s and leaves at 2 s, and the backdrop
// starts to fade at 2.25 s. Both are gone at 2.5 s, and the game resumes at 2.75 s. The last two
// waits must outlast the closing tweens if play is not to start behind the warning.
Routine ScreenGame::ShowWarning() {
    AudioManager::Instance().PlayAudio(AudioClipType::UI_Warning);
    GameManager::Instance().PauseWhileShown(rectWarning->GetObject());
    // This comes before the first wait, so a second boss that spawns while the banner is up finds
    // the wave already announced: in wave 3, 3 < 3 is false.
    lastWaveShowWarning = curWave;

    // The backdrop starts black and fully transparent, so that the fade to 0.8 begins from nothing
    // even if an earlier warning left another alpha.
    imgWarningBG->color = {0, 0, 0, 0};
    Utilities::Show(imgWarningBG);
    Tweens::Fade(imgWarningBG, BackdropAlpha, BackdropFadeSeconds);
    Utilities::Hide(fr_exp);
    rectWarning->SetAnchoredPosition(BannerOffScreen);
    Utilities::Show(rectWarning);
    Tweens::AnchoredMoveX(rectWarning, 0, BannerSlideSeconds).SetEase(Ease::OutBack);
    co_await Delay(2000ms);

    // The callback holds its own copy of the reference to the banner instead of `this`, so it does
    // not reach into the screen when the slide ends. The backdrop's callback below does the same.
    Tweens::AnchoredMoveX(rectWarning, BannerOffScreen.x, BannerSlideSeconds)
        .SetEase(Ease::InBack)
        .OnComplete([banner = rectWarning] { Utilities::Hide(banner); });
    co_await Delay(250ms);
    Tweens::Fade(imgWarningBG, 0, BackdropFadeSeconds).OnComplete([backdrop = imgWarningBG] {
        Utilities::Hide(backdrop);
    });
    co_await Delay(500ms);
    GameManager::Instance().ResumeGame();
}

void ScreenGame::OnBtnPauseClicked() {
    // Outside PLAY a tap makes no sound, pauses nothing and opens no popup.
    if (GameManager::Instance().GameState() != GameState::PLAY) return;
    PlayTap();
    GameManager::Instance().PauseGame();
    YwSceneManager::Instance()->PopUp("PopupPause");
}

}  // namespace Qorbel::Lumvark::UI
