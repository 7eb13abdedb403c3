/*
 * Serves requests to open and close scenes one after another, and runs the menu and the loading
 * cover beside that queue. The public calls pack their arguments into a `Request`; `Enqueue`
 * starts `ServeRequests` unless it is running, and that routine awaits each request until there is
 * none it can take. `m_IsBusy` keeps a second server from starting and also silences the back key.
 * The menu has a flag of its own, `menuOpening`, and the cover a count of the calls that want it
 * shown.
 */
#include "Plugins/YwSystem/YwSceneManager.h"

#include <algorithm>

#include "Plugins/YwSystem/YwApplication.h"
#include "Plugins/YwSystem/YwRoot.h"

namespace {

struct CurrentManager {
    Ref<YwSceneManager> m_Instance;
};

/// In front of the popups, and behind the shield that blocks input.
constexpr int MenuLayer = YwSceneManager::SHIELD_TOP_INDEX - 2;

}  // namespace

Ref<YwSceneManager> YwSceneManager::Instance() { return Runtime::Current().Service<CurrentManager>().m_Instance; }

void YwSceneManager::Declare(Fields& fields) {
    fields.Add("m_LoadingSceneName", m_LoadingSceneName);
    fields.Add("m_FirstSceneName", m_FirstSceneName);
    fields.Add("m_HomeSceneName", m_HomeSceneName);
    fields.Add("m_DefaultShieldColor", m_DefaultShieldColor);
    fields.Add("m_SceneDistance", m_SceneDistance);
    fields.Add("m_IsLoadAsync", m_IsLoadAsync);
    fields.Add("m_ClearOnLoad", m_ClearOnLoad);
    fields.Add("m_IsAllAdditive", m_IsAllAdditive);
    fields.Add("IsUseKeyback", IsUseKeyback);
    fields.Add("m_NotAdditiveSceneList", m_NotAdditiveSceneList);
}

void YwSceneManager::Awake() {
    // Set before any scene is loaded, since a `YwRoot` reports itself only when there is an
    // instance.
    Runtime::Current().Service<CurrentManager>().m_Instance = this;
    m_GlobalBgm.clear();
    m_SolidCamera = Assets::LoadNow<Template>("Resources/SolidCamera.prefab")->Instantiate({.parent = GetObject()});
    // With the default distance of 10 this is x = -(9 + 0.5) * 10 = -95.
    m_SolidCamera->SetLocalPosition({-(SHIELD_TOP_INDEX + 0.5f) * static_cast<float>(m_SceneDistance), 0, 0});
    m_Scenes = SceneObject::Create("Scenes", GetObject());
    shields = YwShields(SceneObject::Create("Shields", GetObject()));
    GetObject().KeepAcrossLoads();
    // Comes last because serving the first screen uses the shields made above.
    CreateLoadingsThenLoadFirstScene();
}

void YwSceneManager::Update() {
    // A scene that is still loading cannot answer the key yet, and one on its way out already has.
    if (!IsUseKeyback || !Runtime::Current().input.backPressed || m_IsBusy) return;
    if (const auto controller = ControllerOf(FrontScene())) controller->OnKeyBack();
    else Close();
}

void YwSceneManager::Screen(std::string sceneName, std::any data, YwCallBackDelegate onActive,
                            YwCallBackDelegate onDeactive) {
    const Opening opening{std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)};
    // The lambda owns a copy of the arguments, which have to last until the request's turn comes.
    Enqueue({.run = [this, opening] { return OpenScreen(opening); }});
}

void YwSceneManager::AddScreen(std::string sceneName, std::any data, YwCallBackDelegate onActive,
                               YwCallBackDelegate onDeactive) {
    const Opening opening{std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)};
    Enqueue({.run = [this, opening] { return OpenAddedScreen(opening); }});
}

void YwSceneManager::PopUp(std::string sceneName, std::any data, YwCallBackDelegate onActive,
                           YwCallBackDelegate onDeactive) {
    const Opening opening{std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)};
    // The name lets `TakeNextRequest` hold the request back while that popup is open, and lets
    // `HasPopUp` count it while it waits.
    Enqueue({.run = [this, opening] { return OpenPopUp(opening); }, .popUp = opening.scene});
}

void YwSceneManager::Close(bool immediate, NoParamCallback callback) {
    Enqueue({.run = [this, immediate, callback = std::move(callback)] { return CloseAny(immediate, callback); },
             .closes = true});
}

void YwSceneManager::Clear(std::any data, YwCallBackDelegate onActive, YwCallBackDelegate onDeactive) {
    const Opening opening{{}, std::move(data), std::move(onActive), std::move(onDeactive)};
    Enqueue({.run = [this, opening] { return ClearScreens(opening); }});
}

void YwSceneManager::LoadMenu(std::string sceneName, YwCallBackDelegate onActive, YwCallBackDelegate onDeactive) {
    StartRoutine(OpenMenu({std::move(sceneName), {}, std::move(onActive), std::move(onDeactive)}));
}

void YwSceneManager::GoHome() {
    if (m_HomeSceneName.empty() || TopScreen() == m_HomeSceneName) return Quit();
    // Goes ahead of what waits, but a request that is running still finishes first.
    requests.push_front({.run = [this] { return OpenScreen({.scene = m_HomeSceneName}); }});
    if (!m_IsBusy) StartRoutine(ServeRequests());
}

std::string YwSceneManager::TopScreen() const {
    const auto stack = m_DictScreen.find(currentBottom);
    return stack == m_DictScreen.end() || stack->second.empty() ? "" : stack->second.back();
}

bool YwSceneManager::HasPopUp() const {
    return !m_StackPopUp.empty() ||
           std::ranges::any_of(requests, [](const Request& request) { return !request.popUp.empty(); });
}

void YwSceneManager::Enqueue(Request request) {
    requests.push_back(std::move(request));
    if (!m_IsBusy) StartRoutine(ServeRequests());
}

// With popup A in front and the requests A, screen B and a close waiting, the close is taken
// first; once A has left the stack, the next calls take A and then B.
std::optional<YwSceneManager::Request> YwSceneManager::TakeNextRequest() {
    auto next = requests.begin();
    // A popup that waits for its own closing lets the closes behind it pass.
    if (next != requests.end() && std::ranges::count(m_StackPopUp, next->popUp) > 0)
        next = std::ranges::find_if(requests, &Request::closes);
    // Also reached when a popup is held back and no close is waiting. The popup then stays queued,
    // and the next `Enqueue` starts the serving again.
    if (next == requests.end()) return std::nullopt;
    Request request = std::move(*next);
    requests.erase(next);
    return request;
}

Routine YwSceneManager::ServeRequests() {
    shields.ShowEmpty();
    // Set before the first wait, so that a request made by a hook joins this loop instead of
    // starting a second one.
    m_IsBusy = true;
    while (const auto request = TakeNextRequest()) {
        // Caught inside the loop, since an exception that got out would leave `m_IsBusy` set and
        // the shield up.
        try {
            co_await request->run();
        } catch (...) {
            LogException();
        }
    }
    m_IsBusy = false;
    shields.HideEmpty();
}

Routine YwSceneManager::OpenMenu(Opening opening) {
    co_await EndOfFrame();
    // One menu comes in at a time, and a scene on its way out of another place is taken once it has gone.
    while (menuOpening || IsClosing(opening.scene)) co_await EndOfFrame();
    // There is no wait between the check above and this line, so two menus that wake in the same
    // frame cannot both go on.
    menuOpening = true;
    shields.ShowEmpty();
    try {
        // Checked before `m_Menu` changes, so that a refused scene leaves the menu before it
        // standing.
        RefuseElsewhere(opening.scene, Place::Menu);
        const std::string previous = std::exchange(m_Menu, opening.scene);
        if (!previous.empty() && previous != opening.scene) co_await CloseCommon(previous, true, false);
        co_await OpenCommon(opening, MenuLayer, false, BgmOf(FrontScene()));
    } catch (...) {
        // After a refusal the old menu still has its root and keeps its name here; after a failed
        // load there is no root, and the name is cleared.
        if (!RootOf(m_Menu)) m_Menu.clear();
        LogException();
    }
    menuOpening = false;
    shields.HideEmpty();
}

void YwSceneManager::CreateLoadingsThenLoadFirstScene() {
    if (m_LoadingSceneName.empty() || m_LoadingTop) OnFirstSceneLoad();
    else StartRoutine(LoadCover());
}

void YwSceneManager::OnFirstSceneLoad() {
    if (!m_FirstSceneName.empty()) Screen(m_FirstSceneName);
}

Routine YwSceneManager::LoadCover() {
    try {
        m_LoadingTop = co_await YwApplication::LoadRoot(m_LoadingSceneName, false, true);
        m_LoadingTop->SetParent(GetObject(), false);
        // One layer above the top shield: the cover's numbers start at 10 * 10 = 100, those of
        // layer 9 at 90.
        ArrangeScene(*m_LoadingTop, SHIELD_TOP_INDEX + 1);
        // `ShowLoading` may have been called while the cover was still loading, so the count
        // decides whether it shows.
        m_LoadingTop->SetActive(m_LoadingCount > 0);
    } catch (...) {
        LogException();
    }
    // Stands outside the `try`, so that a cover that cannot be loaded does not keep the first
    // screen from opening.
    OnFirstSceneLoad();
}

void YwSceneManager::ShowLoading(std::optional<CallbackData> timeOut) {
    ++m_LoadingCount;
    shields.Show(SHIELD_TOP_INDEX, m_DefaultShieldColor);
    if (m_LoadingTop) m_LoadingTop->SetActive(true);
    if (timeOut) loadingTimeOuts.push_back(StartRoutine(TimeOutLoading(std::move(*timeOut))));
}

void YwSceneManager::HideLoading() {
    // A surplus call is ignored; a count of -1 would make the next `ShowLoading` bring it only to
    // 0.
    if (m_LoadingCount == 0) return;
    if (--m_LoadingCount > 0) return;
    // Only the hide that brings the count to 0 gets here. It stops the time-outs still waiting, so
    // that none of them lowers the count of a cover shown later.
    for (const RoutineHandle& timeOut : std::exchange(loadingTimeOuts, {})) timeOut.Stop();
    shields.Hide(SHIELD_TOP_INDEX);
    if (m_LoadingTop) m_LoadingTop->SetActive(false);
}

Routine YwSceneManager::TimeOutLoading(CallbackData timeOut) {
    // Unscaled, so that the cover times out even while game time is slowed or stopped.
    co_await WaitSeconds(timeOut.TimeOut, TimeMode::Unscaled);
    HideLoading();
    if (timeOut.Callback) timeOut.Callback();
}
