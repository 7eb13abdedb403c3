/*
 * Fills a progress bar in two stretches and then hands over to the main scene. Start runs
 * GotoMainScene, which begins preloading and moves the bar by the clock up to `percentFakeLoad`;
 * IELoadScene then ties the rest of the bar to the real load. The screen survives that load and
 * destroys itself once the screen manager has something to show. Preloading runs alongside, and
 * the bar does not wait for it.
 */
#include "Scripts/UI/Boot/SceneLoading.h"

#include <fmt/format.h>

#include "GameData/Scripts/Container/SheetContainer.h"
#include "Platform/Assets/ContentFolder.h"
#include "Platform/Scene/Scenes.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Global/Definitions/Constants.h"
#include "common/Tablora/TabloraController.h"

namespace {

/// Keeps the icons loaded for the home screen.
struct LevelIcons {
    // These belong to a service of the runtime, because the loading screen that asks for them is
    // destroyed before the home screen needs them.
    std::vector<AssetHandle<Template>> handles;
};

// True while no screen is open or the manager is still busy with one. Without a manager it is
// false, so the wait in IELoadScene ends instead of going on for ever.
bool IsFirstScreenToCome() {
    const auto screens = YwSceneManager::Instance();
    return screens && (screens->TopScreen().empty() || screens->IsBusy());
}

}  // namespace

void SceneLoading::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("txtLoadStatus", txtLoadStatus);
    fields.Require("imProgress", imProgress);
    fields.Require("mainScene", mainScene);
    fields.Add("fakeLoadTime1", fakeLoadTime1);
    fields.Add("percentFakeLoad", percentFakeLoad);
}

// GotoMainScene divides each frame's time by this.
void SceneLoading::OnValidate() { CheckField(fakeLoadTime1 > 0, "fakeLoadTime1", "must be above 0"); }

void SceneLoading::Start() { StartRoutine(GotoMainScene()); }

void SceneLoading::SetProgressJoinScene(float progress) {
    // The cap holds the text at "99.9%" even for a progress of 1.
    const float shown = std::clamp(progress, 0.f, 0.999f);
    imProgress->SetFillAmount(shown);
    txtLoadStatus->text = fmt::format("{:.1f}%", shown * 100);
}

Task<> SceneLoading::PreloadLevels() {
    using namespace Qorbel::Lumvark;
    using Pellorin::Mostavi::Tablora::Implementation::TabloraController;
    const auto sheets = co_await TabloraController::Instance().LoadContainerAsync<Data::SheetContainer>(
        Global::TravuneAddr::SHEET_CONTAINER);

    std::vector<AssetHandle<Template>> icons;
    // Each icon is requested before the first one is awaited, so the loads can overlap.
    for (const auto& level : sheets->Levels) icons.push_back(Assets::Load<Template>(level.IconAddr));
    Runtime::Current().Service<LevelIcons>().handles = icons;
    for (const auto& icon : icons) co_await icon;
}

Routine SceneLoading::GotoMainScene() {
    PreloadLevels().Forget();
    SetProgressJoinScene(0);
    // At the defaults this takes 0.7 * 2 = 1.4 seconds, as a frame of 0.02 s adds 0.01. The last
    // step may pass the mark by a fraction of a frame.
    for (float progress = 0; progress < percentFakeLoad;) {
        co_await NextFrame();
        progress += Time::Delta() / fakeLoadTime1;
        SetProgressJoinScene(progress);
    }
    sceneLoad.Stop();
    sceneLoad = StartRoutine(IELoadScene());
}

Routine SceneLoading::IELoadScene() {
    GetObject().KeepAcrossLoads();
    const auto load = Scenes::LoadAsync(mainScene, LoadSceneMode::Additive);
    while (!load->IsDone()) {
        // The load's own progress is squeezed into what is left of the bar: half loaded gives 0.7
        // + 0.5 * 0.3 = 0.85.
        SetProgressJoinScene(percentFakeLoad + load->Progress() * (1 - percentFakeLoad));
        co_await NextFrame();
    }
    // After a failed load there is no scene to reveal, so the routine ends here and leaves the
    // loading screen standing.
    if (load->Error()) {
        Runtime::Current().Fail(BadContentExitCode, Describe(load->Error()));
        co_return;
    }
    SetProgressJoinScene(1);
    // Going now would leave the window blank until the first screen has loaded.
    while (IsFirstScreenToCome()) co_await NextFrame();
    // This stays last, since the routine runs on the object that it destroys.
    Destroy(GetObject());
}
