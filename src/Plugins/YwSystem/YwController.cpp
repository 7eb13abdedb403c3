/*
 * Fits a scene to the display when it starts and on each later enable, and turns the back key into
 * a close.
 */
#include "Plugins/YwSystem/YwController.h"

#include "Platform/UI/Canvas.h"
#include "Plugins/YwSystem/YwMotion.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "common/UIAdaptation/UIAdaptation.h"

using namespace Pellorin::Utilities::UIAdaptation;

void YwController::Awake() {
    BgmType = Bgm::NONE;
    BgmName.clear();
    IsCache = true;
}

void YwController::Start() {
    if (!YwSceneManager::Instance()) OnStartWithoutSceneManager();
    OnEnableFS();
    IsStarted = true;
}

void YwController::OnEnable() {
    // The enable before `Start` is passed over because `Start` does the fitting itself, so a first
    // opening fits once.
    if (IsStarted) OnEnableFS();
}

void YwController::OnEnableFS() {
    const SceneObject& object = GetObject();
    if (const auto canvasScaler = object.GetComponentInChildren<CanvasScaler>()) {
        // A `UIScaler` that is there already is reused, so that repeated enables do not pile them
        // up.
        const auto scaler = canvasScaler->GetComponent<UIScaler>();
        (scaler ? scaler : canvasScaler->GetObject().AddComponent<UIScaler>())->Setup();
    }

    auto zone = object.GetComponentInChildren<UISaveZone>();
    const auto motion = object.GetComponentInChildren<YwMotion>();
    if (!zone && motion && AutoAddUISaveZone) zone = motion->GetObject().AddComponent<UISaveZone>();
    if (zone) zone->Setup();
}

void YwController::FitLayout() {
    if (const auto motion = GetObject().GetComponentInChildren<YwMotion>()) {
        // The order matters: the clip's last sample may set x, then `Unpark` puts it at 0, and the
        // fitting comes last, on the object's final place.
        motion->Reset(AnimType::NO_ANIM);
        motion->Unpark();
    }
    OnEnableFS();
}

void YwController::OnKeyBack() { YwSceneManager::Instance()->Close(); }
