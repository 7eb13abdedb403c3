// What each request does to the stacks of screens and popups.

#include <fmt/format.h>

#include <algorithm>

#include "Plugins/YwSystem/YwApplication.h"
#include "Plugins/YwSystem/YwRoot.h"
#include "Plugins/YwSystem/YwSceneManager.h"

namespace {

bool Contains(const std::vector<std::string>& stack, const std::string& scene) {
    return std::ranges::find(stack, scene) != stack.end();
}

// The stack must not be empty. The name is moved out before its slot goes.
std::string Pop(std::vector<std::string>& stack) {
    std::string top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

// Hidden popups still count as popups, because ShowHidden may put them back on the stack.
YwSceneManager::Place YwSceneManager::PlaceOf(const std::string& scene) const {
    if (Contains(m_StackPopUp, scene) || Contains(hiddenPopUps, scene)) return Place::PopUp;
    for (const auto& [bottom, stack] : m_DictScreen)
        if (Contains(stack, scene)) return Place::Screen;
    return scene == m_Menu ? Place::Menu : Place::None;
}

// A scene has one place at a time: closing the popups would otherwise take away the screen in front, and a scene
// arranged for a second place takes the presses of the first.
void YwSceneManager::RefuseElsewhere(const std::string& scene, Place wanted) const {
    // Indexed by the value of Place, so the order of the texts must follow that enum.
    static constexpr const char* names[] = {"", "screen", "popup", "menu"};
    const Place place = PlaceOf(scene);
    if (place != Place::None && place != wanted)
        throw std::logic_error(fmt::format("The {} \"{}\" cannot also be a {}", names[static_cast<int>(place)], scene,
                                           names[static_cast<int>(wanted)]));
}

// Opening the current bottom screen goes back to it, and a scene standing higher in another stack
// is left alone. Otherwise the stacks are switched. If A's stack is [A, C] and B is current,
// opening A skips OpenCommon and brings C back, as C is on top.
Routine YwSceneManager::OpenScreen(Opening opening) {
    const std::string& scene = opening.scene;
    RefuseElsewhere(scene, Place::Screen);
    if (scene == currentBottom && !CurrentStack().empty()) {
        if (CurrentStack().size() > 1) co_await BackToScreen();
        co_return;
    }
    for (const auto& [bottom, stack] : m_DictScreen)
        if (bottom != scene && Contains(stack, scene)) co_return;

    // Switched before anything loads, so that CurrentStack and TopScreen speak of the new stack.
    // The catch block puts it back.
    const std::string previous = std::exchange(currentBottom, scene);
    if (CurrentStack().empty()) CurrentStack().push_back(scene);
    const std::string top = TopScreen();
    const bool hidesPrevious = previous != scene;
    onScreenStartChange.Emit(scene);
    if (m_ClearOnLoad && hidesPrevious) co_await HideStack(previous);

    try {
        co_await YwApplication::LoadRoot("YwEmpty", false, false);
        if (top == scene) co_await OpenCommon(opening, 0, true, "");
    } catch (...) {
        // When the scene is its own top, it is the only entry, so clearing undoes the push. A
        // stack with more screens on it stays whole.
        if (top == scene) CurrentStack().clear();
        currentBottom = previous;
        // Started rather than awaited, since C++ forbids co_await in a catch block. currentBottom
        // is already restored, so ShowHidden finds the old stack.
        if (m_ClearOnLoad && hidesPrevious) StartRoutine(ShowHidden());
        throw;
    }

    if (!m_ClearOnLoad && hidesPrevious) co_await HideStack(previous);
    // Only now, so that a screen that failed to open leaves the old one, and what was in front of it, to go back to.
    if (hidesPrevious && !IsCached(previous)) DestroyStack(m_DictScreen[previous]);
    ForgetHidden();
    if (top != scene) {
        SetSceneActive(top, true);
        FocusOnOpen(top, BgmOf(top));
    }
}

// With no screen open, the added one becomes a bottom screen. A scene already in one of the stacks
// is ignored.
Routine YwSceneManager::OpenAddedScreen(Opening opening) {
    RefuseElsewhere(opening.scene, Place::Screen);
    for (const auto& [bottom, stack] : m_DictScreen)
        if (Contains(stack, opening.scene)) co_return;
    if (CurrentStack().empty()) {
        co_await OpenScreen(opening);
        co_return;
    }

    const std::string below = TopScreen();
    CurrentStack().push_back(opening.scene);
    try {
        if (const auto root = RootOf(below)) ArrangeScene(*root, -1);  // makes room in front of it
        co_await OpenCommon(opening, 0, false, BgmOf(below));
    } catch (...) {
        CurrentStack().pop_back();
        if (const auto root = RootOf(below)) ArrangeScene(*root, 0);
        throw;
    }
    // The screen below is switched off only after the new one has finished its transition, so it
    // stays visible behind it until then.
    Unfocus(below);
    SetSceneActive(below, false);
}

Routine YwSceneManager::OpenPopUp(Opening opening) {
    // Even a hidden stack shows its screens again when its bottom one is opened.
    RefuseElsewhere(opening.scene, Place::PopUp);

    // The first popup has shield 0 and scene layer 1, the second has shield 1 and scene layer 2,
    // so each shield lies between its popup and what is behind.
    const int layer = static_cast<int>(m_StackPopUp.size());
    // Read before the push, so that it names the scene the popup will cover.
    const std::string behind = FrontScene();
    shields.Show(layer, m_DefaultShieldColor);
    m_StackPopUp.push_back(opening.scene);
    try {
        co_await OpenCommon(opening, layer + 1, false, BgmOf(behind));
    } catch (...) {
        m_StackPopUp.pop_back();
        shields.Hide(layer);
        throw;
    }
    Unfocus(behind);
}

// The scene named in the opening is replaced by the current bottom one. DestroyStack empties the
// stack first; otherwise OpenScreen would take its short way back and load nothing.
Routine YwSceneManager::ClearScreens(Opening opening) {
    co_await CloseAllPopUps();
    if (CurrentStack().empty()) co_return;
    opening.scene = currentBottom;
    DestroyStack(CurrentStack());
    co_await OpenScreen(opening);
}

// Closes one scene at most and never the last screen. When there is nothing to close, the callback
// is not called.
Routine YwSceneManager::CloseAny(bool immediate, NoParamCallback callback) {
    if (!m_StackPopUp.empty()) co_await ClosePopUp(immediate);
    else if (CurrentStack().size() > 1) co_await CloseScreen(immediate);
    else co_return;
    if (callback) callback();
}

// Needs an open popup. Pop runs before the size is read: with three popups, shields 0 to 2 are up,
// the size drops to 2 and shield 2 is hidden.
Routine YwSceneManager::ClosePopUp(bool immediate, bool keep) {
    co_await CloseCommon(Pop(m_StackPopUp), immediate, keep);
    shields.Hide(static_cast<int>(m_StackPopUp.size()));
    FocusOnClose(FrontScene());
}

// Needs at least two screens, which both callers check, because after the Pop the next one must be
// there to show again.
Routine YwSceneManager::CloseScreen(bool immediate) {
    const std::string top = Pop(CurrentStack());
    // The two transitions run side by side.
    const RoutineHandle leaving = StartRoutine(CloseCommon(top, immediate, false));
    const RoutineHandle returning = StartRoutine(ShowAgain(TopScreen(), immediate));
    while (leaving.IsRunning() || returning.IsRunning()) co_await NextFrame();
}

Routine YwSceneManager::CloseAllPopUps(bool keep) {
    while (!m_StackPopUp.empty()) co_await ClosePopUp(true, keep);
}

Routine YwSceneManager::BackToScreen() {
    co_await CloseAllPopUps();
    // Settled once, before the loop. With two screens the single close is animated; with four, all
    // three closes are immediate, including the last.
    const bool immediate = CurrentStack().size() > 2;
    while (CurrentStack().size() > 1) co_await CloseScreen(immediate);
}

Routine YwSceneManager::ShowAgain(std::string scene, bool immediate) {
    SetSceneActive(scene, true);
    co_await PlayTransition(scene, immediate ? AnimType::NO_ANIM : AnimType::SHOW_BACK);
    // OpenAddedScreen had moved this screen to layer -1. It returns to 0 only after the
    // transition, so it stays behind the one that is leaving.
    if (const auto root = RootOf(scene)) ArrangeScene(*root, 0);
    FocusOnClose(scene);
}

// The popups are copied first, as closing them empties their stack. Everything is kept loaded, so
// that a failed opening can be undone. Only the top screen needs closing, since those below it
// were switched off when others were added.
Routine YwSceneManager::HideStack(std::string bottom) {
    hiddenPopUps = m_StackPopUp;
    co_await CloseAllPopUps(true);
    const Stack& stack = m_DictScreen[bottom];
    if (!stack.empty()) co_await CloseCommon(stack.back(), true, true);
}

void YwSceneManager::ForgetHidden() {
    for (const std::string& popUp : std::exchange(hiddenPopUps, {}))
        if (!IsCached(popUp)) DestroyScene(popUp);
}

// Popups come back in their old order and so on their old layers. Focus goes once, at the end, to
// the scene in front.
Routine YwSceneManager::ShowHidden() {
    const std::string screen = TopScreen();
    SetSceneActive(screen, true);
    co_await PlayTransition(screen, AnimType::NO_ANIM);
    if (const auto root = RootOf(screen)) ArrangeScene(*root, 0);
    for (std::string& popUp : std::exchange(hiddenPopUps, {})) {
        const int layer = static_cast<int>(m_StackPopUp.size());
        shields.Show(layer, m_DefaultShieldColor);
        m_StackPopUp.push_back(popUp);
        SetSceneActive(popUp, true);
        co_await PlayTransition(popUp, AnimType::NO_ANIM);
        if (const auto root = RootOf(popUp)) ArrangeScene(*root, layer + 1);
    }
    FocusOnClose(FrontScene());
}

// Goes from the top down and destroys cached scenes too. The emptied stack itself remains.
void YwSceneManager::DestroyStack(Stack& stack) {
    while (!stack.empty()) DestroyScene(Pop(stack));
}
