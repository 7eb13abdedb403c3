// The steps of one scene's life, whichever stack it stands in.

#include <algorithm>

#include "Plugins/YwSystem/YwApplication.h"
#include "Plugins/YwSystem/YwRoot.h"
#include "Plugins/YwSystem/YwSceneManager.h"

// Null means the scene is not loaded: OpenCommon enters a root once it is loaded, and DestroyScene
// takes it out. A closed scene that is kept still has its root here.
Ref<SceneObject> YwSceneManager::RootOf(const std::string& scene) const {
    const auto found = m_DictAllScene.find(scene);
    return found == m_DictAllScene.end() ? nullptr : found->second;
}

// Inactive::Include matters, because a scene that was closed but kept is switched off and its
// controller must still be found. Null covers both a scene that is not loaded and one without a
// controller.
Ref<YwController> YwSceneManager::ControllerOf(const std::string& sceneName) const {
    const auto root = RootOf(sceneName);
    return root ? root->GetComponentInChildren<YwController>(Inactive::Include) : nullptr;
}

bool YwSceneManager::IsAdditive(const std::string& scene) const {
    return m_IsAllAdditive || std::ranges::count(m_NotAdditiveSceneList, scene) == 0;
}

// A scene without a controller, or not loaded at all, counts as cached as long as it is additive.
// One that is not additive is never cached, whatever its IsCache says.
bool YwSceneManager::IsCached(const std::string& scene) const {
    const auto controller = ControllerOf(scene);
    return IsAdditive(scene) && (!controller || controller->IsCache);
}

// The coroutine owns its Opening, so the reference to the scene name holds across the waits. A
// kept scene skips the load and OnSceneLoad, but still gets fresh callbacks, data, layer and
// focus.
Routine YwSceneManager::OpenCommon(Opening opening, int layer, bool immediate, std::string currentBgm) {
    const std::string& scene = opening.scene;
    Ref<SceneObject> root = RootOf(scene);
    const bool loads = !root;
    if (loads) {
        root = co_await YwApplication::LoadRoot(scene, m_IsLoadAsync, IsAdditive(scene));
        if (const auto motion = root->GetComponentInChildren<YwMotion>()) motion->Park();
        // Entered before ControllerOf and SetSceneActive, which find the scene by its name here.
        m_DictAllScene[scene] = root;
        root->SetParent(m_Scenes, false);
    }

    const auto controller = ControllerOf(scene);
    if (controller) {
        // Stored before SetSceneActive, which takes OnActive out and calls it.
        controller->OnActive = std::move(opening.onActive);
        controller->OnDeactive = std::move(opening.onDeactive);
    }
    SetSceneActive(scene, true);
    if (loads) Guarded([&] { OnSceneLoad(*root); });
    ArrangeScene(*root, layer);
    if (controller) Guarded([&] { controller->OnSet(opening.data); });
    co_await PlayTransition(scene, immediate ? AnimType::NO_ANIM : AnimType::SHOW);
    FocusOnOpen(scene, currentBgm);
}

// The name is a copy, since the stack it came from may change during the transition. With `keep`
// even an uncached scene stays loaded, which lets ShowHidden bring it back.
Routine YwSceneManager::CloseCommon(std::string scene, bool immediate, bool keep) {
    closing.push_back(scene);
    Unfocus(scene);
    if (const auto controller = ControllerOf(scene)) Guarded([&] { controller->OnHide(); });
    else LogError("The scene \"" + scene + "\" is closed, but has no controller");
    co_await PlayTransition(scene, immediate ? AnimType::NO_ANIM : AnimType::HIDE);
    SetSceneActive(scene, false);
    closing.erase(std::ranges::find(closing, scene));
    if (!keep && !IsCached(scene)) DestroyScene(scene);
}

// Failures are logged and end here, so callers go on to their next step. A scene without a motion
// returns at once.
Routine YwSceneManager::PlayTransition(std::string scene, AnimType kind) {
    const auto root = RootOf(scene);
    const auto motion = root ? root->GetComponentInChildren<YwMotion>() : nullptr;
    if (!motion) co_return;
    try {
        motion->Reset(kind);
        if (kind == AnimType::NO_ANIM) {
            motion->Unpark();
            co_return;
        }
        co_await NextFrame();
        motion->Unpark();
        // Play gives the seconds to wait. They are unscaled, so the transition also ends when game
        // time stands still.
        co_await WaitSeconds(motion->Play(kind), TimeMode::Unscaled);
        co_await NextFrame();
        co_await EndOfFrame();
        OnAnimationFinish(scene);
    } catch (...) {
        LogException();
        // A motion that failed halfway must not stay parked.
        if (motion) motion->Unpark();
    }
}

// The callback is taken out before it is called, so it runs at most once per opening, and it runs
// before the root changes its state.
void YwSceneManager::SetSceneActive(const std::string& scene, bool active) {
    if (const auto controller = ControllerOf(scene))
        if (const auto callback = std::exchange(active ? controller->OnActive : controller->OnDeactive, nullptr))
            Guarded([&] { callback(*controller); });
    if (const auto root = RootOf(scene)) root->SetActive(active);
}

void YwSceneManager::DestroyScene(const std::string& scene) {
    if (const auto root = RootOf(scene)) {
        Guarded([&] { OnSceneUnload(*root); });
        Destroy(root);
    }
    m_DictAllScene.erase(scene);
}

std::string YwSceneManager::BgmOf(const std::string& scene) const {
    const auto controller = ControllerOf(scene);
    return controller ? controller->CurrentBgm : "";
}

// The global music wins over every rule of the scene. With SAME, a popup over a screen whose
// CurrentBgm is "a" records "a" as its own, so FocusOnClose can play it again later. SAME with
// nothing below leaves the music as it is.
void YwSceneManager::FocusOnOpen(const std::string& scene, const std::string& currentBgm) {
    const auto controller = ControllerOf(scene);
    if (controller) {
        Guarded([&] { controller->OnFocus(true); });
        Guarded([&] { controller->OnShow(); });
    }
    onSceneFocus.Emit(scene);

    Guarded([&] {
        if (!m_GlobalBgm.empty()) return PlayBGM(m_GlobalBgm);
        if (!controller) return;
        const Bgm rule = controller->BgmType;
        if (rule == Bgm::NONE || rule == Bgm::CUSTOM) StopBGM();
        if (rule == Bgm::NONE) return;
        controller->CurrentBgm = rule == Bgm::SAME ? currentBgm : controller->BgmName;
        if (rule == Bgm::CUSTOM || !controller->CurrentBgm.empty()) PlayBGM(controller->CurrentBgm);
    });
}

// Unlike FocusOnOpen this calls no OnShow and settles no rule anew: it replays the CurrentBgm
// recorded at opening.
void YwSceneManager::FocusOnClose(const std::string& scene) {
    if (!RootOf(scene)) return;
    const auto controller = ControllerOf(scene);
    if (controller) Guarded([&] { controller->OnFocus(true); });
    onSceneFocus.Emit(scene);

    Guarded([&] {
        if (!m_GlobalBgm.empty() || !controller) return;
        if (controller->BgmType == Bgm::NONE) StopBGM();
        else if (!controller->CurrentBgm.empty()) PlayBGM(controller->CurrentBgm);
    });
}

void YwSceneManager::Unfocus(const std::string& scene) const {
    if (const auto controller = ControllerOf(scene)) Guarded([&] { controller->OnFocus(false); });
}
