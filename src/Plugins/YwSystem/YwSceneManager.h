#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "Plugins/YwSystem/YwController.h"
#include "Plugins/YwSystem/YwMotion.h"
#include "Plugins/YwSystem/YwShields.h"

/// When to give up on the loading cover, and what to do then.
struct CallbackData {
    float TimeOut = 0;
    NoParamCallback Callback;
};

/// Runs the screens and popups. Each is a scene whose one root bears the scene's name and carries a `YwRoot`, with a
/// `YwController` at or below it. Popups stack above a stack of screens.
///
/// Requests run one at a time in the order they came, at once when nothing else is running, and presses and the back
/// key are ignored meanwhile. A hook that throws or a scene that cannot be loaded is logged and holds nothing up.
/// A scene has one place at a time, as a screen, a popup or the menu: opening it in another place than the one where it
/// stands, even in a hidden stack of screens, is refused and logged.
class YwSceneManager : public Component {
public:
    /// The step in camera depth and sorting order from one layer to the next. Screens are layer 0, popups 1 and up.
    static constexpr int DEPTH_DISTANCE = 10;
    static constexpr int SHIELD_TOP_INDEX = 9;

    /// Empty until a manager wakes.
    static Ref<YwSceneManager> Instance();

    void Declare(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// Changes to that screen, closing all popups and unloading everything that does not survive scene loads.
    virtual void Screen(std::string sceneName, std::any data = {}, YwCallBackDelegate onActive = {},
                        YwCallBackDelegate onDeactive = {});
    /// Opens a screen in front of the current one, to which `Close` returns.
    virtual void AddScreen(std::string sceneName, std::any data = {}, YwCallBackDelegate onActive = {},
                           YwCallBackDelegate onDeactive = {});
    /// When that popup is open already, this and all later requests but `Close` wait until it has closed.
    virtual void PopUp(std::string sceneName, std::any data = {}, YwCallBackDelegate onActive = {},
                       YwCallBackDelegate onDeactive = {});
    /// Closes the front popup, or else an added screen. With neither it does nothing and does not call back.
    virtual void Close(bool immediate = false, NoParamCallback callback = {});
    /// Destroys the current stack of screens and opens its bottom one afresh.
    virtual void Clear(std::any data = {}, YwCallBackDelegate onActive = {}, YwCallBackDelegate onDeactive = {});
    /// Opens a scene that stands in no stack, in front of the popups, without waiting for its turn. It takes the menu
    /// before it down first, and a scene that is closing only once it has gone.
    virtual void LoadMenu(std::string sceneName, YwCallBackDelegate onActive = {}, YwCallBackDelegate onDeactive = {});
    /// Changes to the home screen ahead of all waiting requests; quits when there is none or it is showing.
    virtual void GoHome();
    /// The cover stays until each `ShowLoading` has had its `HideLoading` or has timed out.
    void ShowLoading(std::optional<CallbackData> timeOut = {});
    void HideLoading();

    /// Whether an open or a close is running.
    bool IsBusy() const { return m_IsBusy; }
    /// The name of the visible screen; empty before the first.
    std::string TopScreen() const;
    /// From back to front. One that is opening is listed, one that is closing is not.
    const std::vector<std::string>& OpenPopUps() const { return m_StackPopUp; }
    /// The name of the front popup, or else of the top screen.
    std::string FrontScene() const { return m_StackPopUp.empty() ? TopScreen() : m_StackPopUp.back(); }
    /// Whether a popup is open, opening or waiting for its turn. One that is closing does not count.
    bool HasPopUp() const;
    /// From its `OnFocus(false)` to the end of its disable handlers.
    bool IsClosing(std::string_view sceneName) const { return std::ranges::count(closing, sceneName) > 0; }
    /// Of a loaded scene, shown or cached; otherwise empty.
    Ref<YwController> ControllerOf(const std::string& sceneName) const;

    Signal<const std::string&> onScreenStartChange, onSceneFocus;

    std::string m_LoadingSceneName, m_FirstSceneName, m_HomeSceneName;
    Color m_DefaultShieldColor{0, 0, 0, 0.25f};
    int m_SceneDistance = 10;
    bool m_IsLoadAsync = false;
    /// Hides the old screen before, rather than after, the new one shows.
    bool m_ClearOnLoad = false;
    bool m_IsAllAdditive = false;
    bool IsUseKeyback = true;
    /// Scenes that load in single mode and are destroyed when closed, unless `m_IsAllAdditive`.
    std::vector<std::string> m_NotAdditiveSceneList;
    /// When set, overrides every scene's music rule.
    std::string m_GlobalBgm;

protected:
    virtual void CreateLoadingsThenLoadFirstScene();
    virtual void OnFirstSceneLoad();
    virtual void Quit() {}
    virtual void PlayBGM(const std::string& /*name*/) {}
    virtual void StopBGM() {}
    virtual void OnSceneLoad(SceneObject& /*root*/) {}
    virtual void OnSceneUnload(SceneObject& /*root*/) {}
    virtual void OnAnimationFinish(const std::string& /*sceneName*/) {}

private:
    /// Scene names from bottom to top.
    using Stack = std::vector<std::string>;

    enum class Place { None, Screen, PopUp, Menu };

    struct Opening {
        std::string scene;
        std::any data;
        YwCallBackDelegate onActive, onDeactive;
    };

    struct Request {
        std::function<Routine()> run;
        /// The popup that it opens, if any.
        std::string popUp;
        bool closes = false;
    };

    // Taking turns: YwSceneManager.cpp
    void Enqueue(Request request);
    std::optional<Request> TakeNextRequest();
    Routine ServeRequests();
    Routine OpenMenu(Opening opening);
    Routine LoadCover();
    Routine TimeOutLoading(CallbackData timeOut);

    // The stacks: YwSceneManagerStacks.cpp
    Stack& CurrentStack() { return m_DictScreen[currentBottom]; }
    Place PlaceOf(const std::string& scene) const;
    /// Throws when the scene stands in another place than the one it is to be opened in.
    void RefuseElsewhere(const std::string& scene, Place wanted) const;
    Routine OpenScreen(Opening opening);
    Routine OpenAddedScreen(Opening opening);
    Routine OpenPopUp(Opening opening);
    Routine ClearScreens(Opening opening);
    Routine CloseAny(bool immediate, NoParamCallback callback);
    /// A kept popup is left loaded even when it is not cached.
    Routine ClosePopUp(bool immediate, bool keep = false);
    Routine CloseScreen(bool immediate);
    Routine CloseAllPopUps(bool keep = false);
    Routine BackToScreen();
    Routine ShowAgain(std::string scene, bool immediate);
    /// Hides the popups too, keeping them until `ForgetHidden` or `ShowHidden`.
    Routine HideStack(std::string bottom);
    /// Once the new screen shows: unloads the hidden popups that are not cached.
    void ForgetHidden();
    /// When the new screen failed: brings back the current stack's top screen and the popups in front of it.
    Routine ShowHidden();
    void DestroyStack(Stack& stack);

    // One scene: YwSceneManagerScenes.cpp
    Ref<SceneObject> RootOf(const std::string& scene) const;
    bool IsAdditive(const std::string& scene) const;
    bool IsCached(const std::string& scene) const;
    /// Throws when the scene cannot be loaded.
    Routine OpenCommon(Opening opening, int layer, bool immediate, std::string currentBgm);
    Routine CloseCommon(std::string scene, bool immediate, bool keep);
    Routine PlayTransition(std::string scene, AnimType kind);
    void SetSceneActive(const std::string& scene, bool active);
    void DestroyScene(const std::string& scene);
    std::string BgmOf(const std::string& scene) const;
    void FocusOnOpen(const std::string& scene, const std::string& currentBgm);
    void FocusOnClose(const std::string& scene);
    void Unfocus(const std::string& scene) const;

    std::deque<Request> requests;
    bool m_IsBusy = false;
    /// A menu may be taken down while a popup or a screen closes.
    std::vector<std::string> closing;
    Stack m_StackPopUp;
    /// Those that a screen change has hidden, from back to front, until the new screen shows or the old one is back.
    Stack hiddenPopUps;
    /// One stack for each screen that founded one, under that screen's name.
    std::map<std::string, Stack> m_DictScreen;
    /// The key of the current stack.
    std::string currentBottom;
    std::map<std::string, Ref<SceneObject>> m_DictAllScene;
    /// The scene opened by `LoadMenu`, from the start of its opening.
    std::string m_Menu;
    bool menuOpening = false;
    Ref<SceneObject> m_Scenes, m_LoadingTop, m_SolidCamera;
    YwShields shields;
    int m_LoadingCount = 0;
    std::vector<RoutineHandle> loadingTimeOuts;
};
