#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/UI/Controls.h"
#include "Plugins/YwSystem/YwController.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/UI/Battle/BossHPBar.h"

namespace Qorbel::Lumvark::UI {

/// What lies over a running level: experience, the wave, the bosses' bars and warning, and the pause button.
/// It learns everything from the event bus.
class ScreenGame final : public YwController, public IShowsControls {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    Showing ShowingAround(const SceneObject& control) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBtnPauseClicked();
    /// Only the first boss of a wave is announced.
    bool CanShowWarning() const { return lastWaveShowWarning < curWave; }
    /// The screen shows no count of kills.
    void UpdateKilledEnemy(int /*killCount*/) {}

private:
    Routine InitWave();
    void InitBoss();
    void UpdateExp(Global::GameEvents::OnPlayerTakeExp event);
    void UpdateWave(Global::GameEvents::OnStartWave event);
    void UpdateZombieSpawned(Global::GameEvents::OnZombieSpawned event);
    void UpdateViewOnBossDie(Global::GameEvents::OnZombieDied event);
    /// A routine, so that leaving the screen ends it.
    Routine ShowWarning();

    Ref<Text> levelTxt;
    Ref<Image> expFillImg;
    Ref<Text> waveTxt;
    Ref<Transform> bossHPBarContainer;
    Prefab<BossHPBar> bossHPBarPrefab;
    Ref<Image> imgWarningBG;
    Ref<RectTransform> rectWarning;
    /// The experience bar, which makes way for the bosses' bars.
    Ref<RectTransform> fr_exp;
    Ref<Button> btnPause;
    int curWave = -1;
    int lastWaveShowWarning = -1;
};

}  // namespace Qorbel::Lumvark::UI
