/*
 * Drives the scene manager through screens, popups, menus and loading covers and checks what the
 * player could tap and which hooks ran. Small scenes are written as files, each a single button
 * under a controller that logs its hooks to a journal, and the fixture opens Home before a test
 * starts. Tests then make requests, often several at once, let them play out and compare the
 * journal, the lists of the manager and the scene under the middle of the screen. Reading the
 * journal empties it, so each comparison covers only what came since the last.
 */
#include "Plugins/YwSystem/YwSceneManager.h"

#include <fmt/format.h>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Pointer.h"
#include "Plugins/Types.h"
#include "Plugins/YwSystem/YwApplication.h"
#include "Plugins/YwSystem/YwRoot.h"
#include "Support/RuntimeTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A service of the current Runtime, so the controllers, which scenes create by name, can reach it
// without being handed a pointer.
struct Journal {
    static Journal& Get() { return Runtime::Current().Service<Journal>(); }

    std::string text;
    bool hooksThrow = false;
};

// Writes "Scene.hook " for each hook. Awake, OnEnable and OnKeyBack also run the base class's
// part, which the manager's behaviour depends on.
class Spy final : public YwController {
public:
    void Awake() override { YwController::Awake(), Note("wake"); }
    void OnEnable() override { YwController::OnEnable(), Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnSet(const std::any& data) override {
        // The data has to be an int or empty, for any_cast throws on other types. 1 gives "set1",
        // nothing gives "set".
        Note(data.has_value() ? fmt::format("set{}", std::any_cast<int>(data)) : "set");
    }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    // Noted before the base acts, so "back" stands ahead of the hooks of the closing it sets off.
    void OnKeyBack() override { Note("back"), YwController::OnKeyBack(); }

private:
    void Note(const std::string& hook) {
        // Written before the throw below, so a hook that fails still leaves its entry.
        Journal::Get().text += GetObject().Name() + "." + hook + " ";
        if (Journal::Get().hooksThrow) throw std::runtime_error("broken hook");
    }
};

// Replaces the playing of music by a log: a name for each start and "stop" for each stop.
class MusicalManager final : public YwSceneManager {
public:
    std::string music;

private:
    void PlayBGM(const std::string& name) override { music += name + " "; }
    void StopBGM() override { music += "stop "; }
};

class Screens : public RuntimeTest {
protected:
    Screens() {
        // Types and scene files must be in place before the manager is spawned, since its JSON
        // names its type and it then opens Home.
        RegisterPluginTypes(TypeRegistry::Get());
        TypeRegistry::Get().Add<Spy, MusicalManager>();
        for (const char* name : {"Home", "Game", "Shop"}) AddScene(name, "YwVelticHorizontalSlideAnimation");
        for (const char* name : {"A", "B"}) AddScene(name, "YwVelticScaleAnimation");
        manager =
            Spawn(R"({"components": {"MusicalManager": {"m_FirstSceneName": "Home", "m_HomeSceneName": "Home"}}})")
                ->GetComponent<MusicalManager>();
        // Waits for Home to open and throws its hooks away, so a test begins with an empty
        // journal.
        Settle();
    }

    /// A scene that is one button.
    static void AddScene(const std::string& name, const std::string& motion, const std::string& controller = "Spy") {
        // The root object bears the scene's name, which the journal and Tappable report. The
        // button sits in the middle of the canvas, 200 by 200, where Tappable probes. Another
        // controller type can be passed to leave the Spy out.
        AddFile("Scenes/" + name + ".scene.json", R"({"children": {")" + name + R"(": {
            "components": {"YwRoot": {}, ")" + controller +
                                                      R"(": {}},
            "children": {"Canvas": {"components": {"Canvas": {}, "CanvasScaler": {}}, "children": {
                "Panel": {"components": {")" + motion +
                                                      R"(": {}}, "children": {
                    "Button": {"components": {"RectTransform": {"size": [200, 200]}, "Button": {}}}}}}}}}}})");
    }

    /// Runs until the manager is free, and gives the hooks called since the last time.
    std::string Settle() {
        // A manager that stays busy for 5 seconds fails the test here instead of hanging it.
        EXPECT_TRUE(RunUntil([&] { return !manager->IsBusy(); }, 5));
        Step();
        return std::exchange(Journal::Get().text, {});
    }
    void Back() {
        runtime->input.backPressed = true;
        Step();
    }
    /// The scene whose button a tap would reach.
    static std::string Tappable() {
        // An empty name means that nothing can be tapped there, whether for a shield, a cover or a
        // transition. A control that is found must have a YwController above it.
        const auto control = Pointer::ControlAt({540, 960});
        return control ? control->GetObject().GetComponentInParent<YwController>()->GetObject().Name() : "";
    }
    template <class T>
    Ref<T> In(const std::string& scene) {
        // The scene must be loaded and have a controller, as the result is used unchecked.
        return manager->ControllerOf(scene)->GetObject().GetComponentInChildren<T>();
    }

    Ref<MusicalManager> manager;
};

TEST_F(Screens, HooksComeInOrderAndACachedPopupIsNotLoadedAgain) {
    // Takes whatever arguments come, so one helper serves callbacks of different signatures.
    const auto note = [](const char* text) { return [text](auto&&...) { Journal::Get().text += text; }; };
    manager->PopUp("A", 1);
    EXPECT_EQ(Settle(), "A.wake A.enable A.set1 A.focus A.show Home.blur ");
    manager->Close(false, note("closed "));
    // Both answers change at once, long before the closing has played out.
    EXPECT_TRUE(manager->IsClosing("A"));
    EXPECT_FALSE(manager->HasPopUp());
    EXPECT_EQ(Settle(), "A.blur A.hide A.disable Home.focus closed ");

    // The requests are made in one frame and still play out in order. The second opening has no
    // "wake", since the cached scene was kept, and the last Close finds no popup and drops its
    // callback.
    manager->PopUp("A", 2, note("active "), note("inactive "));
    manager->Close();
    manager->Close(false, note("nothing left to close "));
    EXPECT_EQ(Settle(), "active A.enable A.set2 A.focus A.show Home.blur A.blur A.hide inactive A.disable Home.focus ");
}

TEST_F(Screens, AScreenChangeClosesPopupsAndUnloadsLooseObjects) {
    // Asking for the screen that is already on top does nothing at all.
    manager->Screen("Home");
    EXPECT_EQ(Settle(), "");

    const auto loose = SceneObject::Create();
    manager->PopUp("A");
    Settle();
    manager->Screen("Game");
    // Without m_ClearOnLoad the new screen shows first and only then do the popup and the old
    // screen go. Game gets its focus a second time once the popup is gone.
    EXPECT_EQ(Settle(),
              "Game.wake Game.enable Game.set Game.focus Game.show A.blur A.hide A.disable Game.focus "
              "Home.blur Home.hide Home.disable ");
    // A Ref turns false when its object is destroyed. This one belonged to no scene file and went
    // with the change of screen.
    EXPECT_FALSE(loose);
    EXPECT_EQ(Tappable(), "Game");

    manager->m_ClearOnLoad = true;
    manager->GoHome();
    // With m_ClearOnLoad the order is reversed: Game is fully gone before Home is enabled. Home
    // has no "wake", as it was only hidden.
    EXPECT_EQ(Settle(), "Game.blur Game.hide Game.disable Home.enable Home.set Home.focus Home.show ");
}

TEST_F(Screens, OnlyTheFrontSceneTakesInputAndNoneDuringATransition) {
    manager->PopUp("A");
    while (manager->IsBusy()) {
        ASSERT_EQ(Tappable(), "");
        Back();
    }
    EXPECT_NEAR(Time::Now(), 0.35, 0.1);
    manager->PopUp("B");
    // The journal was not read after A, so this also covers the back presses made in the loop
    // above, none of which may have reached a scene.
    EXPECT_THAT(Settle(), testing::Not(HasSubstr("back")));
    EXPECT_EQ(Tappable(), "B");
    EXPECT_EQ(In<Canvas>("B")->sortingOrder, 20);

    // Takes away the front button but not its popup, so only the shield stands between the tap and
    // A.
    In<Button>("B")->GetObject().SetActive(false);
    EXPECT_EQ(Tappable(), "") << "the shield covers the popup behind";
    Back();
    // The back key goes to the front scene even with no button to tap, and A gets the focus only
    // after B is disabled.
    EXPECT_EQ(Settle(), "B.back B.blur B.hide B.disable A.focus ");
    EXPECT_EQ(Tappable(), "A");

    manager->IsUseKeyback = false;
    Back();
    EXPECT_EQ(Settle(), "");
}

TEST_F(Screens, APopupThatIsOpenWaitsForItsClosing) {
    manager->PopUp("A", 1);
    manager->PopUp("A", 2);
    manager->PopUp("B");
    // The second A and B are held back until the open A closes. The manager must count as free
    // meanwhile, or Settle would run out of time.
    Settle();
    EXPECT_THAT(manager->OpenPopUps(), ElementsAre("A"));
    EXPECT_EQ(Tappable(), "A");

    Back();
    // Holds on the very frame of the back press, while A is closing with its second opening still
    // to come.
    EXPECT_TRUE(manager->HasPopUp());
    // The scene is disabled and enabled again in turn, so the data 2 arrives in a new opening and
    // not in the one that was showing.
    EXPECT_THAT(Settle(), HasSubstr("A.disable Home.focus A.enable A.set2"));
    EXPECT_THAT(manager->OpenPopUps(), ElementsAre("A", "B"));
}

TEST_F(Screens, ScenesThatAreNotCachedAreDestroyed) {
    manager->PopUp("A");
    Settle();
    // Kept to see the instance die: the later check on it must find it gone although a scene named
    // A is open again.
    const auto first = manager->ControllerOf("A");
    first->IsCache = false;
    // B stays cached by its own setting; being on this list is what has it destroyed on closing.
    manager->m_NotAdditiveSceneList = {"B"};
    manager->Close(true);
    manager->PopUp("A");
    manager->PopUp("B");
    manager->Close();
    Settle();
    EXPECT_FALSE(first);
    EXPECT_FALSE(manager->ControllerOf("B"));
    EXPECT_EQ(Tappable(), "A");

    manager->Clear(7);
    // "Home.wake" shows that Clear loaded Home anew instead of enabling the hidden one, and the
    // argument reached it as its data.
    EXPECT_THAT(Settle(), HasSubstr("Home.disable Home.wake Home.enable Home.set7"));
    EXPECT_EQ(Tappable(), "Home");

    // A screen change that hides the popups before the new screen shows keeps them only until it has shown.
    for (const bool clearOnLoad : {false, true}) {
        manager->m_ClearOnLoad = clearOnLoad;
        manager->PopUp("A");
        Settle();
        manager->ControllerOf("A")->IsCache = false;
        // Alternates, because asking for the screen already shown would change nothing and leave
        // the popup open.
        manager->Screen(clearOnLoad ? "Home" : "Game");
        Settle();
        EXPECT_FALSE(manager->ControllerOf("A")) << clearOnLoad;
    }
}

TEST_F(Screens, AddedScreensStayWithTheirStack) {
    manager->AddScreen("Shop");
    manager->Screen("Game");
    // Shop already lies on top of Home's stack, so it cannot be the start of another one and Game
    // stays.
    manager->Screen("Shop");
    Settle();
    EXPECT_EQ(Tappable(), "Game");

    // Going back to a stack brings up its top, here Shop. Asking for Home once more, with its
    // stack in front, takes Shop off.
    manager->Screen("Home");
    Settle();
    EXPECT_EQ(Tappable(), "Shop");
    manager->Screen("Home");
    // Home is enabled before Shop is disabled, and it gets no "set" or "show", as it is uncovered
    // rather than opened.
    EXPECT_EQ(Settle(), "Shop.blur Shop.hide Home.enable Shop.disable Home.focus ");
    EXPECT_EQ(Tappable(), "Home");
}

TEST_F(Screens, ASceneThatCannotBeOpenedLeavesAllAsItWas) {
    // A file that loads but holds no objects, to fail later than "Missing", which has no file.
    AddFile("Scenes/Rootless.scene.json", "{}");
    const std::function<void(const char*)> opens[] = {
        [&](const char* name) { manager->Screen(name); }, [&](const char* name) { manager->AddScreen(name); },
        [&](const char* name) { manager->PopUp(name); }, [&](const char* name) { manager->LoadMenu(name), Step(); }};
    // Scenes that are not cached are gone once hidden, so they must not be hidden for one that fails.
    for (const bool cached : {true, false})
        for (const bool clearOnLoad : {false, true})
            for (const std::vector<std::string>& popUps : {std::vector<std::string>{}, {"A"}, {"A", "B"}})
                for (const char* name : {"Missing", "Rootless"})
                    for (const auto& open : opens) {
                        const std::string row =
                            fmt::format("{} {} {} {}", cached, clearOnLoad, fmt::join(popUps, "+"), name);
                        manager->m_ClearOnLoad = clearOnLoad;
                        for (const std::string& popUp : popUps) manager->PopUp(popUp);
                        Settle();
                        // Set anew in each round once its popups are open; scenes without a
                        // controller are passed over.
                        for (const char* scene : {"Home", "A", "B"})
                            if (const auto controller = manager->ControllerOf(scene)) controller->IsCache = cached;
                        open(name);
                        Settle();
                        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(name))) << row;
                        EXPECT_EQ(manager->TopScreen(), "Home") << row;
                        EXPECT_EQ(manager->OpenPopUps(), popUps) << row;
                        // Each popup is back in its place, in front of its own shield.
                        for (auto popUp = popUps.rbegin(); popUp != popUps.rend(); ++popUp) {
                            EXPECT_EQ(Tappable(), *popUp) << row;
                            const auto button = In<Button>(*popUp);
                            button->GetObject().SetActive(false);
                            EXPECT_EQ(Tappable(), "") << row << ": a shield covers what is behind " << *popUp;
                            button->GetObject().SetActive(true);
                            manager->Close();
                            Settle();
                        }
                        EXPECT_EQ(Tappable(), "Home") << row << ": the popups' shields are gone with them";
                    }
}

TEST_F(Screens, ASceneIsAScreenOrAPopupButNeverBoth) {
    manager->Screen("Game");
    manager->PopUp("Home");  // its stack is hidden, not gone
    manager->PopUp("A");
    manager->Screen("A");
    manager->AddScreen("A");
    Settle();
    // The requests are taken in order, and so are the refusals. None of them may stop the requests
    // that follow or cost A its place as a popup.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(R"("Home" cannot also be a popup)"), HasSubstr(R"("A" cannot also be a screen)"),
                            HasSubstr(R"("A" cannot also be a screen)")));
    EXPECT_EQ(Tappable(), "A");
    Back();
    Settle();
    EXPECT_EQ(Tappable(), "Game");
    // Having been refused as a popup, Home must still open as a screen.
    manager->Screen("Home");
    Settle();
    EXPECT_EQ(Tappable(), "Home");
}

TEST_F(Screens, AMenuTakesNoSceneFromAStackOrThePopupsAndGivesNoneToThem) {
    manager->Screen("Game");
    manager->Screen("Home");
    manager->PopUp("A");
    Settle();
    // One scene for each way of being taken: the top screen, a screen in a hidden stack and an
    // open popup.
    for (const char* taken : {"Home", "Game", "A"}) {
        manager->LoadMenu(taken);
        RunFor(1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fmt::format(R"("{}" cannot also be a menu)", taken))));
        EXPECT_EQ(Tappable(), "A") << taken;
    }

    manager->LoadMenu("Shop");
    RunFor(1);
    // The rule holds the other way round too: while Shop is the menu, it can be neither a screen
    // nor a popup.
    manager->Screen("Shop");
    manager->AddScreen("Shop");
    manager->PopUp("Shop");
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"("Shop" cannot also be a screen)"),
                                          HasSubstr(R"("Shop" cannot also be a screen)"),
                                          HasSubstr(R"("Shop" cannot also be a popup)")));
    EXPECT_EQ(Tappable(), "Shop");
    EXPECT_THAT(manager->OpenPopUps(), ElementsAre("A"));
    EXPECT_EQ(manager->TopScreen(), "Home");
}

TEST_F(Screens, BrokenScenesHoldNothingUp) {
    // Its controller is of a type that is no YwController, so the popup has none. It must still
    // open and close on the back key, with one error.
    AddScene("Bare", "YwMotion", "YwAutoSceneManager");
    manager->PopUp("Bare");
    Settle();
    Back();
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no controller")));

    Journal::Get().hooksThrow = true;
    manager->PopUp("A");
    // Hooks and a callback all throw during these three requests; each error is reported, and the
    // next step of the transition runs regardless.
    manager->Close(false, [] { throw std::runtime_error("broken callback"); });
    manager->Screen("Game");
    Settle();
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("broken")));
    EXPECT_THAT(manager->OpenPopUps(), IsEmpty());
    EXPECT_EQ(Tappable(), "Game");
    Journal::Get().hooksThrow = false;
}

TEST_F(Screens, EachSceneHasItsMusicRule) {
    // Opened once beforehand, because ControllerOf can only give a controller that has been
    // loaded.
    manager->PopUp("A");
    manager->Close();
    Settle();
    manager->ControllerOf("A")->BgmType = Bgm::SAME;
    const auto home = manager->ControllerOf("Home");
    home->BgmType = Bgm::CUSTOM;
    home->BgmName = "waltz";
    // Drops what was logged by Home's first opening and by A.
    manager->music.clear();
    manager->Screen("Game");
    manager->Screen("Home");
    manager->PopUp("A");
    manager->Close();
    Settle();
    // Game has no rule set here and brings only stops. Home plays its own tune, again after A
    // closes, and A, set to SAME, neither stops it nor brings another.
    EXPECT_EQ(manager->music, "stop stop waltz waltz waltz ");
}

TEST_F(Screens, TheLoadingCoverBlocksUntilHiddenOrTimedOut) {
    int timeOuts = 0;
    manager->ShowLoading();
    manager->ShowLoading(CallbackData{1, [&] { ++timeOuts; }});
    // Just past the limit of 1 second, so the callback has come. The cover still blocks, and a
    // single HideLoading ends it although it was asked for twice.
    RunFor(1.1f);
    EXPECT_EQ(Tappable(), "");
    manager->HideLoading();
    EXPECT_EQ(Tappable(), "Home");

    manager->ShowLoading(CallbackData{1, [&] { ++timeOuts; }});
    manager->HideLoading();
    RunFor(2);
    // Still 1: hiding the cover in time cancels the callback of the second round.
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(Screens, ACoverSceneLoadsBeforeTheFirstScreenAndShowsInFrontOfEverything) {
    // The fixture's manager has to go first, since this test needs one that is configured with a
    // cover scene from its start.
    Destroy(manager);
    Step();
    manager = Spawn(R"({"components": {"MusicalManager": {"m_LoadingSceneName": "B", "m_FirstSceneName": "Game"}}})")
                  ->GetComponent<MusicalManager>();
    Step();
    Settle();
    EXPECT_EQ(Tappable(), "Game");
    manager->ShowLoading();
    Step();
    // One frame is enough because B was loaded beforehand; a tap now reaches the cover's own
    // button.
    EXPECT_EQ(Tappable(), "B");
    manager->HideLoading();
    EXPECT_EQ(Tappable(), "Game");
}

TEST_F(Screens, AMenuOpensInFrontOfThePopupsAndJoinsNoStack) {
    manager->PopUp("A");
    Settle();
    manager->LoadMenu("Shop");
    RunFor(1);
    EXPECT_EQ(Settle(), "Shop.wake Shop.enable Shop.set Shop.focus Shop.show ");
    EXPECT_EQ(Tappable(), "Shop");
    // Shop takes the taps, but the manager still names A as its front scene, and A got neither a
    // blur nor a hide.
    EXPECT_EQ(manager->FrontScene(), "A");
}

TEST_F(Screens, AMenuTakesAClosingPopupOnceItHasGoneAndTakesTheOldMenuDownFirst) {
    AddScene("C", "YwMotion");  // shows long before a popup has closed
    // Asks for all the names in one frame, runs long enough for them to follow each other, and
    // gives the hooks of the whole run.
    const auto menus = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) manager->LoadMenu(name);
        RunFor(2);
        return Settle();
    };
    manager->PopUp("A");
    Settle();
    manager->Close();
    // A is still closing when it is asked for as a menu, so it must be disabled, and Home focused,
    // before it is enabled again.
    EXPECT_EQ(menus({"A"}), "A.blur A.hide A.disable Home.focus A.enable A.set A.focus A.show ");
    EXPECT_EQ(Tappable(), "A");

    // Each menu takes the one before it down first, even when both are asked for in one frame.
    EXPECT_EQ(menus({"Shop", "B"}),
              "A.blur A.hide A.disable Shop.wake Shop.enable Shop.set Shop.focus Shop.show "
              "Shop.blur Shop.hide Shop.disable B.wake B.enable B.set B.focus B.show ");
    EXPECT_EQ(Tappable(), "B");

    // The old menu is a popup like any other now, and one that closes while the menu changes is still waited for.
    manager->PopUp("A");
    Settle();
    EXPECT_THAT(manager->OpenPopUps(), ElementsAre("A"));
    manager->Close();
    // C does not wait for A's closing and shows before "A.disable". A then needs both: its own
    // closing finished and C taken down.
    EXPECT_EQ(menus({"C", "A"}),
              "A.blur A.hide B.blur B.hide B.disable C.wake C.enable C.set C.focus C.show A.disable Home.focus "
              "C.blur C.hide C.disable A.enable A.set A.focus A.show ");
    EXPECT_EQ(Tappable(), "A");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // One that cannot be opened leaves no menu, and holds no place.
    menus({"Missing"});
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Missing")));
    // The old menu A was taken down for the one that failed, so Home is what remains.
    EXPECT_EQ(Tappable(), "Home");
    // A was the menu until then. That it opens as a popup, and Shop as a menu after it, shows that
    // neither failure nor removal keeps a name taken.
    manager->PopUp("A");
    menus({"Shop"});
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(manager->OpenPopUps(), ElementsAre("A"));
    EXPECT_EQ(Tappable(), "Shop");
}

TEST_F(Screens, CamerasKeepTheirOrderAndClearOnlyAsAScreen) {
    AddFile("Scenes/Map.scene.json", R"({"children": {"Map": {
        "components": {"YwRoot": {"m_Cameras": ["Near", "Far"]}, "YwController": {}},
        "children": {"Near": {"components": {"Camera": {"depth": 5}}},
                     "Far": {"components": {"Camera": {"depth": -5}}}}}}})");
    // Pairs depth and clear flags in the order of m_Cameras, Near before Far.
    const auto cameras = [&] {
        Settle();
        std::vector<std::pair<float, ClearFlags>> states;
        for (const auto& camera : In<YwRoot>("Map")->Cameras()) states.emplace_back(camera->depth, camera->clearFlags);
        return states;
    };
    using testing::Pair;
    manager->PopUp("Map");
    // The depths 5 and -5 are replaced by neighbouring ones that keep Near in front. As a popup
    // they start at 10 and clear depth only, so what is behind stays visible.
    EXPECT_THAT(cameras(), ElementsAre(Pair(11, ClearFlags::DepthOnly), Pair(10, ClearFlags::DepthOnly)));
    manager->Close();
    manager->Screen("Map");
    // As a screen the same cameras start at 0 and clear to a colour.
    EXPECT_THAT(cameras(), ElementsAre(Pair(1, ClearFlags::SolidColor), Pair(0, ClearFlags::SolidColor)));
}

TEST_F(Screens, ASecondLoadOfAPendingSceneIsIgnored) {
    int reports = 0;
    // Both calls come before any frame has run, so the second finds A pending. Its callback is
    // dropped along with it, not added to the first.
    for (int i = 0; i < 2; ++i) YwApplication::LoadLevel("A", true, true, [&](SceneObject&) { ++reports; });
    Step(5);
    EXPECT_EQ(reports, 1);
}

}  // namespace
