#pragma once

#include <any>
#include <functional>
#include <string>

#include "Platform/UI/LayoutFitter.h"
#include "common/Prelude.h"

class YwController;

using YwCallBackDelegate = std::function<void(YwController&)>;
using NoParamCallback = std::function<void()>;

/// What a scene does to the music when it opens.
enum class Bgm { NONE, SAME, PLAY, CUSTOM };

/// Base of the one component of a screen or popup that hears from `YwSceneManager`.
///
/// Opening: `OnActive`, enable, `OnSet`, the transition, `OnFocus(true)`, `OnShow`. On the first opening the scene is
/// enabled as it loads, and `OnSet` comes before `Start`.
/// Closing: `OnFocus(false)`, `OnHide`, the transition, `OnDeactive`, disable.
class YwController : public Component, public ILayoutFitter {
public:
    void Declare(Fields& fields) override { fields.Add("AutoAddUISaveZone", AutoAddUISaveZone); }
    /// Sets the music rule and `IsCache` to their defaults, which a subclass may then change.
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    virtual void OnStartWithoutSceneManager() {}
    /// Fits the scene to the screen: its canvas to the size, and its `YwMotion`'s object to the safe area.
    virtual void OnEnableFS();
    /// The scene as it shows once the manager has opened it and it has started: its `YwMotion` at rest, and fitted.
    void FitLayout() override;
    virtual void OnSet(const std::any& /*data*/) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Closes the front scene.
    virtual void OnKeyBack();

    /// Each is called once and forgotten.
    YwCallBackDelegate OnActive, OnDeactive;
    Bgm BgmType = Bgm::NONE;
    std::string BgmName;
    /// Whether the closed scene stays loaded for its next opening.
    bool IsCache = true;
    std::string CurrentBgm;
    bool IsStarted = false;
    bool AutoAddUISaveZone = true;
};
